#include "live_counts.h"

#include "mono_api.h"

namespace velorin::runtime {

constinit LiveCounts g_liveCounts;

namespace {

void GcHandleAllocated() {
    g_liveCounts.gcHandles.fetch_add(1, std::memory_order_relaxed);
}

void GcHandleFreed() {
    g_liveCounts.gcHandles.fetch_sub(1, std::memory_order_relaxed);
}

}  // namespace

// Raw calls: they only touch an atomic, never managed state, so they need no GC transition (they run
// inside the wrapper registry's lock, on the path of every new wrapper).
void RegisterLiveCountCalls() noexcept {
    mono_dangerous_add_raw_internal_call("VURurOrodozi.Interop.LiveCounts::GcHandleAllocated",
                                         reinterpret_cast<const void*>(&GcHandleAllocated));
    mono_dangerous_add_raw_internal_call("VURurOrodozi.Interop.LiveCounts::GcHandleFreed",
                                         reinterpret_cast<const void*>(&GcHandleFreed));
}

}  // namespace velorin::runtime
