// Identity with many live wrappers: a hundred thousand objects each keep their own pointer while
// collections move them, and pointers freed by releases never answer for another object.
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "bridge_fixture.h"

namespace velorin::test {
namespace {

class ManyWrappersTest : public BridgeTest {
  protected:
    void SetUp() override {
        BridgeTest::SetUp();
        lifetime_ = Fixture("Lifetime");
        keeper_ = Fixture("Keeper");
        ASSERT_TRUE(lifetime_ && keeper_);
        create_ = IdOf(lifetime_.Get(), "Create");
        keep_ = IdOf(keeper_.Get(), "Keep");
        kept_ = IdOf(keeper_.Get(), "Kept");
    }

    // A new managed object (BridgeFixture.Tracked) whose Value is value.
    automation::ComPtr<IDispatch> Create(int value) {
        auto object = DispatchOf(Invoke(lifetime_.Get(), create_, DISPATCH_METHOD));
        if (object && value_ == DISPID_UNKNOWN) value_ = IdOf(object.Get(), "Value");
        if (object) Invoke(object.Get(), value_, DISPATCH_PROPERTYPUT, {}, {{DISPID_PROPERTYPUT, I4(value)}});
        return object;
    }

    // Whether the object given to managed code and handed back is the very same pointer, holding value.
    bool KeepsItsIdentity(IDispatch* object, int value) {
        Invoke(keeper_.Get(), keep_, DISPATCH_METHOD, {Disp(object)});
        CallResult back = Invoke(keeper_.Get(), kept_, DISPATCH_METHOD);
        if (back.value->vt != VT_DISPATCH || back.value->pdispVal != object) return false;
        CallResult held = Invoke(object, value_, DISPATCH_PROPERTYGET);
        return held.value->vt == VT_I4 && held.value->lVal == value;
    }

    void Collect() { ASSERT_EQ(CallByName(lifetime_.Get(), "Collect").hr, S_OK); }

    static size_t DistinctPointers(const std::vector<automation::ComPtr<IDispatch>>& objects) {
        std::unordered_set<IDispatch*> distinct;
        for (const auto& object : objects) distinct.insert(object.Get());
        return distinct.size();
    }

    automation::ComPtr<IDispatch> lifetime_, keeper_;
    DISPID create_ = DISPID_UNKNOWN, keep_ = DISPID_UNKNOWN, kept_ = DISPID_UNKNOWN, value_ = DISPID_UNKNOWN;
};

TEST_F(ManyWrappersTest, EachOfManyLiveObjectsKeepsItsPointerAcrossCollections) {
    constexpr int kLive = 100000;
    std::vector<automation::ComPtr<IDispatch>> live;
    live.reserve(kLive);
    for (int i = 0; i < kLive; ++i) live.push_back(Create(i));
    ASSERT_EQ(DistinctPointers(live), static_cast<size_t>(kLive));
    Collect();
    int lost = 0;
    for (int i = 0; i < kLive; ++i) {
        if (!KeepsItsIdentity(live[i].Get(), i)) ++lost;
    }
    EXPECT_EQ(lost, 0);
}

TEST_F(ManyWrappersTest, ReleasedSlotsNeverAnswerForAnotherObject) {
    constexpr int kLive = 50000;
    std::vector<automation::ComPtr<IDispatch>> live;
    for (int i = 0; i < kLive; ++i) live.push_back(Create(i));
    // Every other object loses its last native reference; new objects take the freed slots.
    for (int i = 1; i < kLive; i += 2) live[i] = nullptr;
    ASSERT_EQ(CallByName(keeper_.Get(), "Drop").hr, S_OK);
    Collect();
    for (int i = 1; i < kLive; i += 2) live[i] = Create(i);
    ASSERT_EQ(DistinctPointers(live), static_cast<size_t>(kLive));
    Collect();
    int lost = 0;
    for (int i = 0; i < kLive; ++i) {
        if (!KeepsItsIdentity(live[i].Get(), i)) ++lost;
    }
    EXPECT_EQ(lost, 0);
}

}  // namespace
}  // namespace velorin::test
