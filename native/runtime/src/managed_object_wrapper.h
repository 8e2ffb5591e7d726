// The native face of one managed object: IDispatch (and IEnumVARIANT for enumerators). Each wrapper
// lives in the storage of one slot of the managed wrapper registry (Interop/WrapperRegistry.cs) and
// knows only that slot number: the registry holds the object, so a call needs no GC-handle lookup
// and a wrapper takes 24 bytes. Reference counts are atomic; the last Release destroys the wrapper
// and then hands the slot back to the registry, which may reuse the storage at once.
#pragma once

#include <atomic>
#include <cstdint>

#include <automation/interfaces.h>

#include "mono_api.h"

namespace velorin::runtime {

class ManagedObjectWrapper final : public IDispatch, public IEnumVARIANT {
  public:
    // The wrapper of registry slot `slot`, built in that slot's storage with one reference; nullptr
    // when the storage cannot be had (out of memory, or more slots than the registry may use).
    static ManagedObjectWrapper* Create(uint32_t slot, bool isEnumerator) noexcept;
    // The wrapper built in slot `slot`, or nullptr when that slot never had storage.
    static ManagedObjectWrapper* AtSlot(uint32_t slot) noexcept;
    // The wrapper behind one of our interface pointers, or nullptr for a foreign one.
    static ManagedObjectWrapper* FromInterface(void* unknown) noexcept;

    // Adds a reference unless the count already reached zero (the wrapper is being released).
    bool TryAddRef() noexcept;
    uint32_t Slot() const noexcept { return slotAndKind_ & kSlotMask; }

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

    ManagedObjectWrapper(uint32_t slot, bool isEnumerator) noexcept;
    ~ManagedObjectWrapper() = default;
    ManagedObjectWrapper(const ManagedObjectWrapper&) = delete;
    ManagedObjectWrapper& operator=(const ManagedObjectWrapper&) = delete;

  private:
    static constexpr uint32_t kEnumeratorFlag = 0x80000000u;
    static constexpr uint32_t kSlotMask = ~kEnumeratorFlag;

    bool IsEnumerator() const noexcept { return (slotAndKind_ & kEnumeratorFlag) != 0; }
    // The slot as the managed entry points take it.
    int32_t ManagedSlot() const noexcept { return static_cast<int32_t>(Slot()); }

    std::atomic<ULONG> refs_{1};
    // The registry slot, and in the top bit whether the wrapper also answers IEnumVARIANT.
    const uint32_t slotAndKind_;
};

}  // namespace velorin::runtime
