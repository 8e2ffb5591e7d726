// Mono, embedded: started once per process on the first entry and never shut down (it cannot
// restart). Loads the managed assembly from the bytes this library carries.
#pragma once

#include <automation/types.h>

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

// The HRESULT for an exception that escaped a managed entry point.
HRESULT ManagedFailure(MonoException* exception) noexcept;

}  // namespace velorin::runtime
