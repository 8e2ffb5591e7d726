// Leak checks for the bridge: the live counts of BSTRs and SAFEARRAYs (automation library) and of
// native wrappers and their GC handles (runtime library, through its internal test export), and the
// test switches that make the next allocations fail.
//
// LiveCountsBalance takes a snapshot when it is constructed and, when checked, collects garbage, waits
// for pending finalizers and expects every count back where it was: what a test created and released
// must be gone; what it still holds is its own business until it lets go.
#pragma once

#include <dlfcn.h>

#include <cstdint>
#include <ostream>

#include <gtest/gtest.h>

#include <automation/live_counts.h>

#include "../../native/runtime/src/test_hooks.h"

namespace velorin::test {

// The dlopen handle of the runtime library the hosts come from (null before the first host).
inline void*& RuntimeLibraryHandle() {
    static void* handle = nullptr;
    return handle;
}

// The runtime library's test hooks; null while no host was created in this process.
inline const VelorinRuntimeTestHooks* RuntimeTestHooks() {
    void* library = RuntimeLibraryHandle();
    if (library == nullptr) return nullptr;
    using HooksFunction = const VelorinRuntimeTestHooks* (*)();
    auto hooks = reinterpret_cast<HooksFunction>(dlsym(library, "velorin_runtime_test_hooks"));
    return hooks != nullptr ? hooks() : nullptr;
}

struct LiveCountsSnapshot {
    std::int64_t bstrs = 0;
    std::int64_t safeArrays = 0;
    std::int64_t wrappers = 0;
    std::int64_t gcHandles = 0;

    // Collects first when the runtime runs, so that only what is still reachable counts.
    static LiveCountsSnapshot Take(bool collect) {
        LiveCountsSnapshot s;
        const VelorinRuntimeTestHooks* hooks = RuntimeTestHooks();
        if (hooks != nullptr) {
            if (collect) hooks->collectAndWaitForFinalizers();
            s.wrappers = hooks->liveWrappers();
            s.gcHandles = hooks->liveGcHandles();
        }
        AutomationLiveCounts automation = AutomationGetLiveCounts();
        s.bstrs = automation.bstrs;
        s.safeArrays = automation.safeArrays;
        return s;
    }

    friend bool operator==(const LiveCountsSnapshot&, const LiveCountsSnapshot&) = default;
    friend std::ostream& operator<<(std::ostream& out, const LiveCountsSnapshot& s) {
        return out << "{BSTRs " << s.bstrs << ", SAFEARRAYs " << s.safeArrays << ", wrappers " << s.wrappers
                   << ", GC handles " << s.gcHandles << "}";
    }
};

class LiveCountsBalance {
  public:
    LiveCountsBalance() : before_(LiveCountsSnapshot::Take(true)) {}
    ~LiveCountsBalance() { Check(); }
    LiveCountsBalance(const LiveCountsBalance&) = delete;
    LiveCountsBalance& operator=(const LiveCountsBalance&) = delete;

    void Check() const {
        if (::testing::Test::IsSkipped()) return;
        EXPECT_EQ(LiveCountsSnapshot::Take(true), before_)
            << "live counts after the test differ from before it";
    }

  private:
    LiveCountsSnapshot before_;
};

// The next `count` BSTR allocations of the process fail; the next `count` native wrapper creations fail.
inline void FailNextBstrAllocations(std::uint32_t count) {
    AutomationFailNextBstrAllocations(count);
}
inline void FailNextWrapperCreations(std::uint32_t count) {
    const VelorinRuntimeTestHooks* hooks = RuntimeTestHooks();
    ASSERT_NE(hooks, nullptr) << "the runtime library offers no test hooks";
    hooks->failNextWrapperCreations(count);
}

}  // namespace velorin::test
