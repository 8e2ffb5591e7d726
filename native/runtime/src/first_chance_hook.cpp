#include "first_chance_hook.h"

#include <atomic>

struct _MonoProfiler {
    int unused;
};

namespace velorin::runtime {
namespace {

std::atomic<decltype(ManagedEntryPoints::onExceptionThrown)> g_hook{nullptr};
_MonoProfiler g_profiler{};

// An exception thrown while the hook itself runs must not call the hook again on the same thread.
thread_local bool t_inHook __attribute__((tls_model("initial-exec"))) = false;

void OnThrow(MonoProfiler*, MonoObject* exception) {
    auto hook = g_hook.load(std::memory_order_acquire);
    if (hook == nullptr || t_inHook || exception == nullptr) return;
    t_inHook = true;
    MonoException* escaped = nullptr;
    hook(exception, &escaped);
    t_inHook = false;
}

}  // namespace

void InstallFirstChanceHook(decltype(ManagedEntryPoints::onExceptionThrown) hook) noexcept {
    if (g_hook.exchange(hook) != nullptr) return;
    MonoProfilerHandle handle = mono_profiler_create(&g_profiler);
    mono_profiler_set_exception_throw_callback(handle, &OnThrow);
}

}  // namespace velorin::runtime
