#include "runtime_entry.h"

namespace velorin::runtime {
namespace {

// Threads known to be attached; Mono detaches them itself when they exit. Initial-exec keeps the
// check on every entry a plain load (one byte of the static TLS surplus).
thread_local bool t_attached __attribute__((tls_model("initial-exec"))) = false;

}  // namespace

RuntimeEntry::RuntimeEntry() noexcept : status_(MonoRuntime::Start()) {
    if (FAILED(status_)) return;
    if (!t_attached) {
        if (mono_domain_get() == nullptr) {
            mono_thread_attach(MonoRuntime::Domain());
            // A newly attached thread counts as running managed code; between our calls it lives in
            // native code, where it must not hold up a collection.
            if (MonoRuntime::NeedsThreadTransitions())
                mono_threads_enter_gc_safe_region_unbalanced(stackdata_);
        }
        t_attached = true;
    }
    transitions_ = MonoRuntime::NeedsThreadTransitions();
    if (transitions_) cookie_ = mono_threads_enter_gc_unsafe_region(stackdata_);
}

RuntimeEntry::~RuntimeEntry() {
    if (SUCCEEDED(status_) && transitions_) mono_threads_exit_gc_unsafe_region(cookie_, stackdata_);
}

}  // namespace velorin::runtime
