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

void RegisterLiveCountCalls() noexcept {
    mono_add_internal_call("VURurOrodozi.Interop.LiveCounts::GcHandleAllocated",
                           reinterpret_cast<const void*>(&GcHandleAllocated));
    mono_add_internal_call("VURurOrodozi.Interop.LiveCounts::GcHandleFreed",
                           reinterpret_cast<const void*>(&GcHandleFreed));
}

}  // namespace velorin::runtime
