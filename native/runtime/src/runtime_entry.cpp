#include "runtime_entry.h"

namespace velorin::runtime {
namespace {

// What this thread is known to be: not yet seen, or attached (with or without thread-state
// transitions on each entry); Mono detaches threads itself when they exit. A thread is marked only
// once the runtime started, which it never stops doing, so a marked thread's entries skip that check
// too. Initial-exec keeps the check on every entry a plain load (one byte of the static TLS surplus).
enum class ThreadState : unsigned char { Unknown, Attached, AttachedWithTransitions };
thread_local ThreadState t_state __attribute__((tls_model("initial-exec"))) = ThreadState::Unknown;

}  // namespace

RuntimeEntry::RuntimeEntry() noexcept : status_(S_OK) {
    ThreadState state = t_state;
    if (state == ThreadState::Unknown) {
        status_ = MonoRuntime::Start();
        if (FAILED(status_)) return;
        bool transitions = MonoRuntime::NeedsThreadTransitions();
        if (mono_domain_get() == nullptr) {
            mono_thread_attach(MonoRuntime::Domain());
            // A newly attached thread counts as running managed code; between our calls it lives in
            // native code, where it must not hold up a collection.
            if (transitions) mono_threads_enter_gc_safe_region_unbalanced(stackdata_);
        }
        state = transitions ? ThreadState::AttachedWithTransitions : ThreadState::Attached;
        t_state = state;
    }
    transitions_ = state == ThreadState::AttachedWithTransitions;
    if (transitions_) cookie_ = mono_threads_enter_gc_unsafe_region(stackdata_);
}

RuntimeEntry::~RuntimeEntry() {
    if (transitions_) mono_threads_exit_gc_unsafe_region(cookie_, stackdata_);
}

}  // namespace velorin::runtime
