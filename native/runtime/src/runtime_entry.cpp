#include "runtime_entry.h"

namespace velorin::runtime {
namespace {

// Threads we attached; Mono detaches them itself when they exit.
thread_local bool t_attached = false;

}  // namespace

RuntimeEntry::RuntimeEntry() noexcept : status_(MonoRuntime::Start()) {
    if (FAILED(status_)) return;
    if (!t_attached) {
        if (mono_domain_get() == nullptr) {
            mono_thread_attach(MonoRuntime::Domain());
            // A newly attached thread counts as running managed code; between our calls it lives in
            // native code, where it must not hold up a collection.
            mono_threads_enter_gc_safe_region_unbalanced(stackdata_);
        }
        t_attached = true;
    }
    cookie_ = mono_threads_enter_gc_unsafe_region(stackdata_);
}

RuntimeEntry::~RuntimeEntry() {
    if (SUCCEEDED(status_)) mono_threads_exit_gc_unsafe_region(cookie_, stackdata_);
}

}  // namespace velorin::runtime
