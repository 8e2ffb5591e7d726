// What becomes of an exception that escaped a managed entry point. The managed side catches
// everything; what still escapes is a runtime failure (a thread abort, out of memory while
// unwinding). The caller gets the exception's own HRESULT (the generic managed-exception code when it
// has none), and its message is kept, so that GetClrLastErrorMessage can still tell it for that code.
#pragma once

#include <automation/types.h>

#include "mono_api.h"

namespace velorin::runtime {

// The HRESULT for an escaped exception; S_OK for null. Call only inside a RuntimeEntry.
HRESULT ManagedFailure(MonoException* exception) noexcept;

// The message of the last escaped exception when it failed with hresult: a new BSTR in *message.
bool EscapedExceptionMessage(HRESULT hresult, BSTR* message) noexcept;

}  // namespace velorin::runtime
