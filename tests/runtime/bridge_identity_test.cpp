// One wrapper per managed object while references live; foreign interface pointers travel in and out
// unchanged, held by a managed holder that owns one reference.
#include <atomic>

#include <gtest/gtest.h>

#include "bridge_fixture.h"

namespace velorin::test {
namespace {

// An IDispatch that is not ours, counting its references.
class ForeignObject final : public IDispatch {
  public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
        if (ppv == nullptr) return E_POINTER;
        if (riid == IID_IUnknown || riid == IID_IDispatch) {
            *ppv = static_cast<IDispatch*>(this);
            AddRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs; }
    ULONG STDMETHODCALLTYPE Release() override { return --refs; }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return DISP_E_MEMBERNOTFOUND;
    }

    std::atomic<ULONG> refs{1};
};

TEST_F(BridgeTest, TheSameObjectGivesTheSamePointer) {
    auto keeper = Fixture("Keeper");
    auto values = Fixture("Values");
    ASSERT_TRUE(keeper && values);
    ASSERT_EQ(CallByName(keeper.Get(), "Keep", {Disp(values.Get())}).hr, S_OK);
    auto first = DispatchOf(CallByName(keeper.Get(), "Kept"));
    auto second = DispatchOf(CallByName(keeper.Get(), "Kept"));
    EXPECT_EQ(first.Get(), values.Get());
    EXPECT_EQ(second.Get(), values.Get());
    // Our own wrapper given back to managed code is the very object.
    CallResult same = CallByName(values.Get(), "IsSame", {Disp(values.Get()), Disp(first.Get())});
    EXPECT_EQ(same.value->boolVal, VARIANT_TRUE);
    EXPECT_EQ(TextOf(CallByName(keeper.Get(), "KeptType")), "BridgeFixture.Values");
    // IUnknown identity: every interface of the object answers with the same IUnknown.
    automation::ComPtr<IUnknown> a, b;
    ASSERT_EQ(first->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&a)), S_OK);
    ASSERT_EQ(values->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&b)), S_OK);
    EXPECT_EQ(a.Get(), b.Get());
}

TEST_F(BridgeTest, AReleasedObjectIsWrappedAgainOnDemand) {
    auto keeper = Fixture("Keeper");
    ASSERT_TRUE(keeper);
    {
        auto values = Fixture("Values");
        ASSERT_EQ(CallByName(keeper.Get(), "Keep", {Disp(values.Get())}).hr, S_OK);
    }
    // Every native reference is gone; the managed object lives on in the keeper.
    auto again = DispatchOf(CallByName(keeper.Get(), "Kept"));
    ASSERT_TRUE(again);
    EXPECT_EQ(CallByName(again.Get(), "ReturnInt32").value->lVal, -70000);
}

TEST_F(BridgeTest, ForeignPointersTravelThroughUnchanged) {
    auto keeper = Fixture("Keeper");
    auto lifetime = Fixture("Lifetime");
    ASSERT_TRUE(keeper && lifetime);
    ForeignObject foreign;
    ASSERT_EQ(CallByName(keeper.Get(), "Keep", {Disp(&foreign)}).hr, S_OK);
    EXPECT_EQ(TextOf(CallByName(keeper.Get(), "KeptType")), "VURurOrodozi.Interop.ComObjectHolder");
    EXPECT_GT(foreign.refs.load(), 1u);  // the holder owns a reference
    {
        CallResult back = CallByName(keeper.Get(), "Kept");
        ASSERT_EQ(back.value->vt, VT_DISPATCH);
        EXPECT_EQ(back.value->pdispVal, static_cast<IDispatch*>(&foreign));
    }
    // Dropped and collected, the holder releases its reference.
    ASSERT_EQ(CallByName(keeper.Get(), "Drop").hr, S_OK);
    for (int attempt = 0; attempt < 10 && foreign.refs.load() != 1; ++attempt)
        ASSERT_EQ(CallByName(lifetime.Get(), "Collect").hr, S_OK);
    EXPECT_EQ(foreign.refs.load(), 1u);
}

TEST_F(BridgeTest, NumbersThatAreNoInterfacePointersAreRefusedNotDereferenced) {
    constexpr DISPID kGetObject = 48;
    // Readable memory without a vtable, and an address nothing is mapped at.
    static void* zeros[4] = {};
    for (LONGLONG number :
         {static_cast<LONGLONG>(reinterpret_cast<intptr_t>(&zeros[0])), LONGLONG{0x7ff000001000}}) {
        SCOPED_TRACE(number);
        CallResult r = Invoke(Host().Get(), kGetObject, DISPATCH_METHOD, {I8(number)});
        EXPECT_EQ(r.hr, DISP_E_EXCEPTION);
        EXPECT_NE(r.description.find("Invalid Object Handle"), std::string::npos) << r.description;
    }
}

TEST_F(BridgeTest, ReferenceCountsAreTheCallersToOwn) {
    auto values = Fixture("Values");
    ASSERT_TRUE(values);
    IDispatch* raw = values.Get();
    EXPECT_EQ(raw->AddRef(), 2u);
    EXPECT_EQ(raw->Release(), 1u);
    automation::ComPtr<IDispatch> viaQuery;
    ASSERT_EQ(raw->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&viaQuery)), S_OK);
    EXPECT_EQ(viaQuery.Get(), raw);
    EXPECT_EQ(raw->QueryInterface(IID_IDispatch, nullptr), E_POINTER);
    UINT count = 9;
    EXPECT_EQ(raw->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 0u);
}

}  // namespace
}  // namespace velorin::test
