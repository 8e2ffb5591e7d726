/*
 * Builds the constant table of function pointers through which tests read and steer the library's
 * internal state. Three hooks load or store atomics in g_liveCounts with relaxed order, so they
 * order no other memory. The collection hook enters the managed runtime through RuntimeEntry::Run
 * and drops its HRESULT: if the entry fails, it returns without collecting.
 */
#include "test_hooks.h"

#include "live_counts.h"
#include "runtime_entry.h"

namespace velorin::runtime {
namespace {

std::int64_t LiveWrappers() {
    return g_liveCounts.wrappers.load(std::memory_order_relaxed);
}

std::int64_t LiveGcHandles() {
    return g_liveCounts.gcHandles.load(std::memory_order_relaxed);
}

void FailNextWrapperCreations(std::uint32_t count) {
    g_liveCounts.failingWrapperCreations.store(count, std::memory_order_relaxed);
}

void CollectAndWaitForFinalizers() {
    RuntimeEntry::Run([](const ManagedEntryPoints&) {
        MonoClass* gc = mono_class_from_name(mono_get_corlib(), "System", "GC");
        MonoMethod* wait =
            gc != nullptr ? mono_class_get_method_from_name(gc, "WaitForPendingFinalizers", 0) : nullptr;
        for (int round = 0; round < 2; ++round) {
            mono_gc_collect(mono_gc_max_generation());
            if (wait != nullptr) {
                // Receives a managed exception from the wait; it is dropped, so the second round
                // still runs.
                MonoObject* exception = nullptr;
                mono_runtime_invoke(wait, nullptr, nullptr, &exception);
            }
        }
        return S_OK;
    });
}

constexpr VelorinRuntimeTestHooks kHooks{sizeof(VelorinRuntimeTestHooks), &LiveWrappers, &LiveGcHandles,
                                         &FailNextWrapperCreations, &CollectAndWaitForFinalizers};

}  // namespace
}  // namespace velorin::runtime

extern "C" __attribute__((visibility("default"))) const VelorinRuntimeTestHooks*
velorin_runtime_test_hooks() {
    return &velorin::runtime::kHooks;
}
