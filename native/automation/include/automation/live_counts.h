// Live counts of the BSTRs and SAFEARRAY descriptors this library has handed out and not yet had
// back, for the leak checks of the tests: relaxed atomics, always on. A test can also make the next
// BSTR allocations fail as if memory were exhausted, to reach the callers' out-of-memory paths.
#pragma once

#include <cstdint>

#include <automation/types.h>

extern "C" {

struct AutomationLiveCounts {
    std::int64_t bstrs;
    std::int64_t safeArrays;
};

AUTOMATION_API AutomationLiveCounts AutomationGetLiveCounts();

// For tests only: the next `count` BSTR allocations of the process (SysAllocString*,
// SysReAllocString*) fail; 0 ends a pending series.
AUTOMATION_API void AutomationFailNextBstrAllocations(std::uint32_t count);

}  // extern "C"
