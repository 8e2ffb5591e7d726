// Mono, embedded: started once per process on the first entry and never shut down (it cannot
// restart). Loads the managed assembly from the bytes this library carries.
#pragma once

#include <automation/types.h>

#include "escaped_exception.h"
#include "managed_entry_points.h"

namespace velorin::runtime {

class MonoRuntime {
  public:
    // Starts the runtime on first use; S_OK once it runs, else the failure of that one attempt.
    static HRESULT Start() noexcept;
    // Only after a successful Start().
    static const ManagedEntryPoints& EntryPoints() noexcept;
    static MonoDomain* Domain() noexcept;
    // False when the runtime suspends threads preemptively (we started it so): a thread's GC-safe or
    // unsafe state then does not matter and the transitions can be skipped.
    static bool NeedsThreadTransitions() noexcept;
};

// The one check of the trailing exception slot that every managed entry point has: call(slot) runs
// the entry point; an exception that escaped through the slot becomes ManagedFailure(exception) (its
// own HRESULT, its message kept), else the entry point's own result stands. Call only where the thread
// may run managed code (inside a RuntimeEntry, or during start-up).
template <class Call>
HRESULT CheckedCall(Call&& call) {
    MonoException* escaped = nullptr;
    HRESULT hr = call(&escaped);
    return escaped != nullptr ? ManagedFailure(escaped) : hr;
}

}  // namespace velorin::runtime
