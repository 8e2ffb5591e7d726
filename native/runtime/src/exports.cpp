// The library's two exports: the root ClrHost object as IDispatch, and the text for a failure code.
#include <automation/interfaces.h>
#include <automation/oleauto.h>

#include "runtime_entry.h"

#define VELORIN_EXPORT extern "C" __attribute__((visibility("default")))

using velorin::runtime::EscapedExceptionMessage;
using velorin::runtime::ManagedEntryPoints;
using velorin::runtime::RuntimeEntry;

VELORIN_EXPORT HRESULT STDCALL GetClrHostEntryPoint(IDispatch** clrHostObject) {
    if (clrHostObject == nullptr) return E_POINTER;
    *clrHostObject = nullptr;
    void* host = nullptr;
    HRESULT hr = RuntimeEntry::Call([&](const ManagedEntryPoints& entry, MonoException** exception) {
        return entry.getClrHostEntryPoint(&host, exception);
    });
    if (SUCCEEDED(hr)) *clrHostObject = static_cast<IDispatch*>(host);
    return hr;
}

VELORIN_EXPORT BOOL STDCALL GetClrLastErrorMessage(HRESULT hresult, BSTR* errorMessage) {
    if (errorMessage == nullptr) return FALSE;
    *errorMessage = nullptr;
    BOOL known = FALSE;
    HRESULT hr = RuntimeEntry::Call([&](const ManagedEntryPoints& entry, MonoException** exception) {
        known = entry.getClrLastErrorMessage(hresult, errorMessage, exception) != 0;
        return S_OK;
    });
    if (FAILED(hr)) {
        known = FALSE;
        SysFreeString(*errorMessage);
        *errorMessage = nullptr;
    }
    if (known || *errorMessage != nullptr) return known;
    // Without an answer from the managed records (or when they failed in turn) it may be the code of
    // an exception that escaped an entry point, whose message was kept.
    return EscapedExceptionMessage(hresult, errorMessage) ? TRUE : FALSE;
}
