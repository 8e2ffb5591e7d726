// The native face of one managed object: IDispatch (and IEnumVARIANT for enumerators) over a strong
// GC handle. Reference counts are atomic; the last Release unregisters the wrapper on the managed side,
// which frees the handle, and then frees the wrapper.
#pragma once

#include <atomic>
#include <cstdint>

#include <automation/interfaces.h>

#include "mono_api.h"

namespace velorin::runtime {

class ManagedObjectWrapper final : public IDispatch, public IEnumVARIANT {
  public:
    // A wrapper with one reference; nullptr when out of memory.
    static ManagedObjectWrapper* Create(intptr_t gcHandle, bool isEnumerator) noexcept;
    // The wrapper behind one of our interface pointers, or nullptr for a foreign one.
    static ManagedObjectWrapper* FromInterface(void* unknown) noexcept;

    // Adds a reference unless the count already reached zero (the wrapper is being freed).
    bool TryAddRef() noexcept;
    intptr_t GcHandle() const noexcept { return gcHandle_; }

    // IUnknown (one implementation for both interfaces).
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppvObject) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    // IDispatch.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* pctinfo) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid,
                                            DISPID* rgDispId) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags,
                                     DISPPARAMS* pDispParams, VARIANT* pVarResult, EXCEPINFO* pExcepInfo,
                                     UINT* puArgErr) override;

    // IEnumVARIANT.
    HRESULT STDMETHODCALLTYPE Next(ULONG celt, VARIANT* rgVar, ULONG* pCeltFetched) override;
    HRESULT STDMETHODCALLTYPE Skip(ULONG celt) override;
    HRESULT STDMETHODCALLTYPE Reset() override;
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** ppEnum) override;

  private:
    ManagedObjectWrapper(intptr_t gcHandle, bool isEnumerator) noexcept;
    // The managed state the handle keeps alive; valid while the thread runs managed-safe code.
    MonoObject* State() const noexcept;
    ~ManagedObjectWrapper() = default;

    std::atomic<ULONG> refs_{1};
    const intptr_t gcHandle_;
    const bool isEnumerator_;
};

}  // namespace velorin::runtime
