// The two exports of the host library. They never throw: failures end in the last-error text.
#include <host/clr_host_library.h>

#include <automation/hresult.h>
#include <automation/oleauto.h>

#include "clr_host_error.h"
#include "library_entry_point_base.h"
#include "module_state.h"

using velorin::host::ModuleState;

extern "C" IDispatch** STDCALL GetClrLibraryHandle(IDispatch** AClrHost, ULONG_PTR* AClrLibHandle) {
    try {
        ModuleState& state = ModuleState::Instance();
        if (AClrHost == nullptr || AClrLibHandle == nullptr) {
            if (AClrLibHandle != nullptr) *AClrLibHandle = 0;
            state.SetLastError(velorin::host::EPlatformError(E_POINTER).what());
            return AClrHost;
        }
        // The slot is ours to fill; whatever it held is not released, since it was not put there
        // by this call.
        *AClrHost = nullptr;
        *AClrLibHandle = 0;
        std::uintptr_t handle = 0;
        state.EntryPoint().GetClrLibraryHandle(handle, AClrHost);
        *AClrLibHandle = handle;
    } catch (...) {
        // Only allocation failures can get here; the slots keep what the sequence left in them.
    }
    return AClrHost;
}

extern "C" void STDCALL GetClrLibraryLastError(BSTR* ALastError) {
    if (ALastError == nullptr) return;
    try {
        BSTR text = ModuleState::Instance().CopyLastError();
        SysFreeString(*ALastError);
        *ALastError = text;
    } catch (...) {
        // Out of memory: the caller's text stays as it was.
    }
}
