// The static managed methods the native side calls, as unmanaged thunks resolved once at start-up.
// Every thunk takes a trailing slot for an exception that escaped managed code (the managed side
// catches everything, so it stays null unless the runtime itself fails). Calls on one wrapper pass
// its slot in the managed wrapper registry.
#pragma once

#include <cstdint>

#include <automation/types.h>

#include "mono_api.h"

namespace velorin::runtime {

struct ManagedEntryPoints {
    using Exception = MonoException**;

    int32_t (*initialize)(int32_t variantSize, int32_t dispParamsSize, int32_t excepInfoSize, Exception);
    int32_t (*getClrHostEntryPoint)(void** slot, Exception);
    int32_t (*getClrLastErrorMessage)(int32_t hresult, BSTR* slot, Exception);
    void (*releaseWrapper)(int32_t slot, Exception);
    void (*onExceptionThrown)(MonoObject* exception, Exception);
    int32_t (*getIDsOfNames)(int32_t slot, LPOLESTR* names, int32_t count, DISPID* dispids, Exception);
    int32_t (*invoke)(int32_t slot, int32_t dispid, int32_t flags, DISPPARAMS* parameters, VARIANT* result,
                      EXCEPINFO* exception, UINT* argumentError, Exception);
    int32_t (*enumNext)(int32_t slot, uint32_t celt, VARIANT* items, ULONG* fetched, Exception);
    int32_t (*enumSkip)(int32_t slot, uint32_t celt, Exception);
    int32_t (*enumReset)(int32_t slot, Exception);
    int32_t (*enumClone)(int32_t slot, void** clone, Exception);
};

}  // namespace velorin::runtime
