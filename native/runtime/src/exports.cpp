// The library's two exports: the root ClrHost object as IDispatch, and the text for a failure code.
#include <automation/interfaces.h>

#include "runtime_entry.h"

#define VELORIN_EXPORT extern "C" __attribute__((visibility("default")))

using velorin::runtime::ManagedEntryPoints;
using velorin::runtime::ManagedFailure;
using velorin::runtime::RuntimeEntry;

VELORIN_EXPORT HRESULT STDCALL GetClrHostEntryPoint(IDispatch** clrHostObject) {
    if (clrHostObject == nullptr) return E_POINTER;
    *clrHostObject = nullptr;
    return RuntimeEntry::Run([&](const ManagedEntryPoints& entry) {
        MonoException* exception = nullptr;
        void* host = nullptr;
        HRESULT hr = entry.getClrHostEntryPoint(&host, &exception);
        if (exception != nullptr) return ManagedFailure(exception);
        if (SUCCEEDED(hr)) *clrHostObject = static_cast<IDispatch*>(host);
        return hr;
    });
}

VELORIN_EXPORT BOOL STDCALL GetClrLastErrorMessage(HRESULT hresult, BSTR* errorMessage) {
    if (errorMessage == nullptr) return FALSE;
    *errorMessage = nullptr;
    BOOL known = FALSE;
    RuntimeEntry::Run([&](const ManagedEntryPoints& entry) {
        MonoException* exception = nullptr;
        known = entry.getClrLastErrorMessage(hresult, errorMessage, &exception) != 0 && exception == nullptr;
        return S_OK;
    });
    return known;
}
