// Live counts of BSTRs, SAFEARRAYs, native wrappers and GC handles follow what crosses the bridge, and
// the out-of-memory paths of value conversion and wrapper creation report E_OUTOFMEMORY and leak
// nothing.
#include <dlfcn.h>

#include <cstdint>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "bridge_fixture.h"
#include "live_counts.h"

namespace velorin::test {
namespace {

// Compares snapshots of live BSTRs, SAFEARRAYs, wrappers and GC handles taken before, during and
// after calls across the bridge. Results live in inner blocks, so their destructors run before the
// closing snapshot and whatever is still counted was leaked. The out-of-memory tests arm a number
// of failing allocations just before a call. TearDown disarms them before the base class cleans
// up, because a failed ASSERT can leave a test while they are still armed.
class LiveCountsTest : public BridgeTest {
  protected:
    static LiveCountsSnapshot Now() { return LiveCountsSnapshot::Take(true); }
    void TearDown() override {
        FailNextBstrAllocations(0);
        if (RuntimeTestHooks() != nullptr) FailNextWrapperCreations(0);
        BridgeTest::TearDown();
    }
};

TEST_F(LiveCountsTest, TheRuntimeLibraryOffersItsTestHooks) {
    const VelorinRuntimeTestHooks* hooks = RuntimeTestHooks();
    ASSERT_NE(hooks, nullptr);
    // A library with a larger table is accepted, while a smaller one would lack members this test
    // was compiled to use.
    EXPECT_GE(hooks->size, sizeof(VelorinRuntimeTestHooks));
    // The session's own ClrHost is one wrapper over one GC handle at least.
    EXPECT_GE(hooks->liveWrappers(), 1);
    EXPECT_GE(hooks->liveGcHandles(), 1);
}

TEST_F(LiveCountsTest, AWrapperAndItsHandleLiveAsLongAsTheNativeReference) {
    LiveCountsSnapshot before = Now();
    auto values = Fixture("Values");
    ASSERT_TRUE(values);
    LiveCountsSnapshot held = Now();
    EXPECT_EQ(held.wrappers, before.wrappers + 1);
    EXPECT_EQ(held.gcHandles, before.gcHandles + 1);
    // Drops the only native reference, after which all counts, not just wrappers and handles, must
    // be back where they began.
    values = nullptr;
    EXPECT_EQ(Now(), before);
}

TEST_F(LiveCountsTest, ResultsCountUntilTheCallerFreesThem) {
    auto values = Fixture("Values");
    ASSERT_TRUE(values);
    // Identifiers are resolved before the snapshot, so the counts that follow reflect the Invoke
    // calls alone.
    DISPID returnString = IdOf(values.Get(), "ReturnString");
    DISPID returnStringArray = IdOf(values.Get(), "ReturnStringArray");
    LiveCountsSnapshot before = Now();
    {
        CallResult text = Invoke(values.Get(), returnString, DISPATCH_METHOD);
        ASSERT_EQ(text.hr, S_OK) << text.description;
        EXPECT_EQ(Now().bstrs, before.bstrs + 1);
    }
    EXPECT_EQ(Now(), before);
    {
        // {"a", null, "c"}: one descriptor, two strings.
        CallResult array = Invoke(values.Get(), returnStringArray, DISPATCH_METHOD);
        ASSERT_EQ(array.hr, S_OK) << array.description;
        LiveCountsSnapshot held = Now();
        EXPECT_EQ(held.safeArrays, before.safeArrays + 1);
        // The null element has no BSTR, so three elements add only two strings.
        EXPECT_EQ(held.bstrs, before.bstrs + 2);
    }
    EXPECT_EQ(Now(), before);
}

struct OutOfMemoryCase {
    const char* what;
    const char* member;
    // How many BSTR allocations fail in a row. With 1, the result's string uses up the failure and
    // the error description can still be allocated; higher counts reach the error texts too.
    std::uint32_t failingBstrs;
    std::uint32_t failingWrappers;
    // Whether the caller still receives a description. When its own allocation fails it is empty,
    // but the error code must arrive all the same.
    bool describesTheFailure;
};

const OutOfMemoryCase kOutOfMemoryCases[] = {
    {"a string result", "ReturnString", 1, 0, true},
    {"a string result and the failure's texts", "ReturnString", 3, 0, false},
    {"the first string of an array result", "ReturnStringArray", 1, 0, true},
    {"the first string of an array result and the failure's description", "ReturnStringArray", 2, 0, false},
    {"the strings of an object array result", "ReturnObjectArray", 1, 0, true},
    {"the wrapper of an object result", "ReturnObject", 0, 1, true},
    {"the wrapper of an object result and the failure's texts", "ReturnObject", 2, 1, false},
};

TEST_F(LiveCountsTest, OutOfMemoryGivesEOutOfMemoryAndLeaksNothing) {
    auto values = Fixture("Values");
    ASSERT_TRUE(values);
    for (const OutOfMemoryCase& c : kOutOfMemoryCases) {
        SCOPED_TRACE(c.what);
        DISPID member = IdOf(values.Get(), c.member);
        ASSERT_NE(member, DISPID_UNKNOWN);
        LiveCountsSnapshot before = Now();
        {
            // Armed directly before the call and disarmed directly after it, so neither the lookup
            // above nor the checks below can use up a failure.
            FailNextBstrAllocations(c.failingBstrs);
            FailNextWrapperCreations(c.failingWrappers);
            CallResult r = Invoke(values.Get(), member, DISPATCH_METHOD);
            FailNextBstrAllocations(0);
            FailNextWrapperCreations(0);
            EXPECT_EQ(r.hr, DISP_E_EXCEPTION);
            // The failure travels as an exception: the HRESULT is DISP_E_EXCEPTION and the memory
            // error is in its scode.
            EXPECT_EQ(r.scode, E_OUTOFMEMORY);
            EXPECT_EQ(r.value->vt, VT_EMPTY);
            EXPECT_EQ(!r.description.empty(), c.describesTheFailure) << r.description;
        }
        // Taken after the block has destroyed the result, so the error texts it held are no longer
        // counted.
        EXPECT_EQ(Now(), before);
        // And the same call works again.
        CallResult again = Invoke(values.Get(), member, DISPATCH_METHOD);
        EXPECT_EQ(again.hr, S_OK) << again.description;
    }
}

TEST_F(LiveCountsTest, AHostWithoutMemoryForItsWrapperIsRefused) {
    using EntryPoint = HRESULT(STDCALL*)(IDispatch**);
    auto entry = reinterpret_cast<EntryPoint>(dlsym(RuntimeLibraryHandle(), "GetClrHostEntryPoint"));
    ASSERT_NE(entry, nullptr);
    LiveCountsSnapshot before = Now();
    // A non-null start value that is never dereferenced. Finding null afterwards proves that the
    // failed call cleared the output.
    IDispatch* host = reinterpret_cast<IDispatch*>(1);
    FailNextWrapperCreations(1);
    // The entry point returns the memory error directly, not wrapped as an exception as Invoke
    // does. This call uses up the single armed failure, so the next one can succeed.
    EXPECT_EQ(entry(&host), E_OUTOFMEMORY);
    EXPECT_EQ(host, nullptr);
    EXPECT_EQ(Now(), before);
    ASSERT_EQ(entry(&host), S_OK);
    // Hands the returned reference to a temporary ComPtr, which releases it at the end of the
    // statement.
    automation::ComPtr<IDispatch>::Adopt(host);
}

}  // namespace
}  // namespace velorin::test
