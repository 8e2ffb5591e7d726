// Released wrappers let their objects go: 10^5 wrappers created and released, the managed objects
// collected and the resident set stable.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "bridge_fixture.h"

namespace velorin::test {
namespace {

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

TEST_F(BridgeTest, ReleasedWrappersLetTheirObjectsBeCollected) {
    auto lifetime = Fixture("Lifetime");
    ASSERT_TRUE(lifetime);
    DISPID create = IdOf(lifetime.Get(), "Create");
    DISPID value = IdOf(Fixture("Lifetime").Get(), "Create");
    ASSERT_EQ(create, value);
    constexpr int kRound = 100000;
    auto round = [&] {
        for (int i = 0; i < kRound; ++i) {
            CallResult r = Invoke(lifetime.Get(), create, DISPATCH_METHOD);
            ASSERT_EQ(r.value->vt, VT_DISPATCH);
            // Touch the wrapper once so it is a working object, then let it go.
            ASSERT_EQ(PutByName(r.value->pdispVal, "Value", I4(i)).hr, S_OK);
        }
        ASSERT_EQ(CallByName(lifetime.Get(), "Collect").hr, S_OK);
    };
    LONG finalizedBefore = CallByName(lifetime.Get(), "Finalized").value->lVal;
    round();
    long residentAfterFirst = ResidentKilobytes();
    round();
    ASSERT_EQ(CallByName(lifetime.Get(), "Collect").hr, S_OK);
    long residentAfterSecond = ResidentKilobytes();
    LONG finalized = CallByName(lifetime.Get(), "Finalized").value->lVal - finalizedBefore;
    // A conservative stack scan may keep a handful alive; nothing more.
    EXPECT_GE(finalized, 2 * kRound - 100);
    EXPECT_LT(residentAfterSecond - residentAfterFirst, 16 * 1024)
        << "resident set grew by " << residentAfterSecond - residentAfterFirst << " kB over a second round";
}

}  // namespace
}  // namespace velorin::test
