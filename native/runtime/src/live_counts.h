// Live counts of the runtime library's own resources, the native wrappers and the GC handles that keep
// their managed state, for the leak checks of the tests (relaxed atomics, always on), and a test switch
// that makes the next wrapper creations fail as if memory were exhausted.
#pragma once

#include <atomic>
#include <cstdint>

namespace velorin::runtime {

struct LiveCounts {
    std::atomic<std::int64_t> wrappers{0};
    std::atomic<std::int64_t> gcHandles{0};
    std::atomic<std::uint32_t> failingWrapperCreations{0};
};

extern constinit LiveCounts g_liveCounts;

inline void CountWrapperCreated() noexcept {
    g_liveCounts.wrappers.fetch_add(1, std::memory_order_relaxed);
}
inline void CountWrapperDestroyed() noexcept {
    g_liveCounts.wrappers.fetch_sub(1, std::memory_order_relaxed);
}

// True when a test asked this wrapper creation to fail; one relaxed load otherwise.
inline bool WrapperCreationMustFail() noexcept {
    std::uint32_t pending = g_liveCounts.failingWrapperCreations.load(std::memory_order_relaxed);
    while (pending != 0) {
        if (g_liveCounts.failingWrapperCreations.compare_exchange_weak(pending, pending - 1,
                                                                       std::memory_order_relaxed))
            return true;
    }
    return false;
}

// The managed bridge reports each GC handle it allocates and frees through these internal calls.
void RegisterLiveCountCalls() noexcept;

}  // namespace velorin::runtime
