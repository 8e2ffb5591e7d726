#include "managed_object_wrapper.h"

#include <new>

#include "live_counts.h"
#include "runtime_entry.h"

namespace velorin::runtime {
namespace {

// The vtables of our two interfaces, learnt from the first wrapper: a pointer is ours exactly when
// its vtable is one of them. Reading the first word of any interface pointer is safe.
std::atomic<const void*> g_dispatchVtable{nullptr};
std::atomic<const void*> g_enumVtable{nullptr};

const void* VtableOf(const void* object) {
    return *static_cast<const void* const*>(object);
}

}  // namespace

ManagedObjectWrapper::ManagedObjectWrapper(intptr_t gcHandle, bool isEnumerator) noexcept
    : gcHandle_(gcHandle), isEnumerator_(isEnumerator) {}

ManagedObjectWrapper* ManagedObjectWrapper::Create(intptr_t gcHandle, bool isEnumerator) noexcept {
    if (WrapperCreationMustFail()) return nullptr;
    auto* wrapper = new (std::nothrow) ManagedObjectWrapper(gcHandle, isEnumerator);
    if (wrapper != nullptr) CountWrapperCreated();
    if (wrapper != nullptr && g_dispatchVtable.load(std::memory_order_acquire) == nullptr) {
        g_enumVtable.store(VtableOf(static_cast<IEnumVARIANT*>(wrapper)), std::memory_order_release);
        g_dispatchVtable.store(VtableOf(static_cast<IDispatch*>(wrapper)), std::memory_order_release);
    }
    return wrapper;
}

ManagedObjectWrapper* ManagedObjectWrapper::FromInterface(void* unknown) noexcept {
    if (unknown == nullptr) return nullptr;
    const void* dispatchVtable = g_dispatchVtable.load(std::memory_order_acquire);
    if (dispatchVtable == nullptr) return nullptr;
    const void* vtable = VtableOf(unknown);
    if (vtable == dispatchVtable) return static_cast<ManagedObjectWrapper*>(static_cast<IDispatch*>(unknown));
    if (vtable == g_enumVtable.load(std::memory_order_acquire))
        return static_cast<ManagedObjectWrapper*>(static_cast<IEnumVARIANT*>(unknown));
    return nullptr;
}

MonoObject* ManagedObjectWrapper::State() const noexcept {
    return mono_gchandle_get_target(static_cast<uint32_t>(gcHandle_));
}

bool ManagedObjectWrapper::TryAddRef() noexcept {
    ULONG count = refs_.load(std::memory_order_relaxed);
    while (count != 0) {
        if (refs_.compare_exchange_weak(count, count + 1, std::memory_order_acq_rel)) return true;
    }
    return false;
}

HRESULT ManagedObjectWrapper::QueryInterface(REFIID riid, void** ppvObject) {
    if (ppvObject == nullptr) return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IDispatch) {
        *ppvObject = static_cast<IDispatch*>(this);
    } else if (riid == IID_IEnumVARIANT && isEnumerator_) {
        *ppvObject = static_cast<IEnumVARIANT*>(this);
    } else {
        *ppvObject = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG ManagedObjectWrapper::AddRef() {
    return refs_.fetch_add(1, std::memory_order_relaxed) + 1;
}

ULONG ManagedObjectWrapper::Release() {
    ULONG count = refs_.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (count != 0) return count;
    // A concurrent lookup may still find this wrapper in the identity table until the managed side
    // unregisters it; it cannot revive it (TryAddRef fails at zero) and makes a new one instead.
    RuntimeEntry::Run([this](const ManagedEntryPoints& entry) {
        MonoException* exception = nullptr;
        entry.releaseWrapper(gcHandle_, &exception);
        return S_OK;
    });
    CountWrapperDestroyed();
    delete this;
    return 0;
}

HRESULT ManagedObjectWrapper::GetTypeInfoCount(UINT* pctinfo) {
    if (pctinfo == nullptr) return E_POINTER;
    *pctinfo = 0;
    return S_OK;
}

HRESULT ManagedObjectWrapper::GetTypeInfo(UINT, LCID, ITypeInfo** ppTInfo) {
    if (ppTInfo == nullptr) return E_POINTER;
    *ppTInfo = nullptr;
    return DISP_E_BADINDEX;
}

HRESULT ManagedObjectWrapper::GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID,
                                            DISPID* rgDispId) {
    if (riid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    if (cNames == 0) return S_OK;
    if (rgszNames == nullptr || rgDispId == nullptr) return E_POINTER;
    return RuntimeEntry::Run([&](const ManagedEntryPoints& entry) {
        MonoException* exception = nullptr;
        HRESULT hr =
            entry.getIDsOfNames(State(), rgszNames, static_cast<int32_t>(cNames), rgDispId, &exception);
        return exception != nullptr ? ManagedFailure(exception) : hr;
    });
}

HRESULT ManagedObjectWrapper::Invoke(DISPID dispIdMember, REFIID riid, LCID, WORD wFlags,
                                     DISPPARAMS* pDispParams, VARIANT* pVarResult, EXCEPINFO* pExcepInfo,
                                     UINT* puArgErr) {
    if (riid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    if (pVarResult != nullptr) pVarResult->vt = VT_EMPTY;
    return RuntimeEntry::Run([&](const ManagedEntryPoints& entry) {
        MonoException* exception = nullptr;
        HRESULT hr = entry.invoke(State(), dispIdMember, wFlags, pDispParams, pVarResult, pExcepInfo,
                                  puArgErr, &exception);
        return exception != nullptr ? ManagedFailure(exception) : hr;
    });
}

HRESULT ManagedObjectWrapper::Next(ULONG celt, VARIANT* rgVar, ULONG* pCeltFetched) {
    if (pCeltFetched != nullptr) *pCeltFetched = 0;
    if (celt > 1 && pCeltFetched == nullptr) return E_INVALIDARG;
    if (celt > 0 && rgVar == nullptr) return E_POINTER;
    return RuntimeEntry::Run([&](const ManagedEntryPoints& entry) {
        MonoException* exception = nullptr;
        HRESULT hr = entry.enumNext(State(), celt, rgVar, pCeltFetched, &exception);
        return exception != nullptr ? ManagedFailure(exception) : hr;
    });
}

HRESULT ManagedObjectWrapper::Skip(ULONG celt) {
    return RuntimeEntry::Run([&](const ManagedEntryPoints& entry) {
        MonoException* exception = nullptr;
        HRESULT hr = entry.enumSkip(State(), celt, &exception);
        return exception != nullptr ? ManagedFailure(exception) : hr;
    });
}

HRESULT ManagedObjectWrapper::Reset() {
    return RuntimeEntry::Run([&](const ManagedEntryPoints& entry) {
        MonoException* exception = nullptr;
        HRESULT hr = entry.enumReset(State(), &exception);
        return exception != nullptr ? ManagedFailure(exception) : hr;
    });
}

HRESULT ManagedObjectWrapper::Clone(IEnumVARIANT** ppEnum) {
    if (ppEnum == nullptr) return E_POINTER;
    *ppEnum = nullptr;
    return RuntimeEntry::Run([&](const ManagedEntryPoints& entry) {
        MonoException* exception = nullptr;
        void* clone = nullptr;
        HRESULT hr = entry.enumClone(State(), &clone, &exception);
        if (exception != nullptr) return ManagedFailure(exception);
        if (FAILED(hr) || clone == nullptr) return FAILED(hr) ? hr : E_UNEXPECTED;
        auto* dispatch = static_cast<IDispatch*>(clone);
        hr = dispatch->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(ppEnum));
        dispatch->Release();
        return hr;
    });
}

}  // namespace velorin::runtime
