// What the library offers its own tests beyond the two public exports, through one internal export
// (velorin_runtime_test_hooks): the live counts, the allocation-failure switch and a full collection.
// Clients never use it; the layout only grows at the end.
#pragma once

#include <cstdint>

extern "C" {

struct VelorinRuntimeTestHooks {
    std::uint32_t size;
    std::int64_t (*liveWrappers)();
    std::int64_t (*liveGcHandles)();
    // The next `count` native wrapper creations fail as out of memory; 0 ends a pending series.
    void (*failNextWrapperCreations)(std::uint32_t count);
    // A full collection, then waits for the finalizers it queued (twice: finalizers free more).
    void (*collectAndWaitForFinalizers)();
};

}  // extern "C"
