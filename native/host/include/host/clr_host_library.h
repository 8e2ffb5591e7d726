// The host library's exports: what a native program calls to reach the managed runtime library.
//
//   IDispatch* host = nullptr;
//   ULONG_PTR library = 0;
//   GetClrLibraryHandle(&host, &library);
//   if (!host) { BSTR text = nullptr; GetClrLibraryLastError(&text); ... SysFreeString(text); }
#pragma once

#include <automation/interfaces.h>
#include <automation/types.h>

extern "C" {

// Checks that the Mono runtime is installed, deploys the managed runtime library, loads it and
// stores a new ClrHost object (one reference, owned by the caller) in *AClrHost and the library's
// module handle (a dlopen handle, also the caller's) in *AClrLibHandle. On failure both are zeroed
// and GetClrLibraryLastError gives the reason. Returns AClrHost. Never throws. Calls must not overlap.
__attribute__((visibility("default"))) IDispatch** STDCALL GetClrLibraryHandle(IDispatch** AClrHost,
                                                                               ULONG_PTR* AClrLibHandle);

// Frees the BSTR in *ALastError (null or owned by the caller) and stores a new copy of the last
// failure text, or null when the last call succeeded. The caller frees it with SysFreeString.
__attribute__((visibility("default"))) void STDCALL GetClrLibraryLastError(BSTR* ALastError);
}
