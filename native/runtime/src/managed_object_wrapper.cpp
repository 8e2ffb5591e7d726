#include "managed_object_wrapper.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <mutex>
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

// IID_NULL is all zeros: two word tests instead of a byte-wise comparison on every call.
bool IsNullIid(REFIID riid) {
    uint64_t words[2];
    std::memcpy(words, &riid, sizeof words);
    return (words[0] | words[1]) == 0;
}

// Wrapper storage, one cell per registry slot, in blocks made on first use. A block is never given
// back: the registry reuses its slots, and the runtime library stays loaded for the life of the
// process, so the blocks are owned by the process.
constexpr uint32_t kBlockBits = 12;
constexpr uint32_t kBlockSize = 1u << kBlockBits;
constexpr uint32_t kMaxBlocks = 1u << 14;

struct WrapperCell {
    alignas(ManagedObjectWrapper) std::byte bytes[sizeof(ManagedObjectWrapper)];
};
using WrapperBlock = std::array<WrapperCell, kBlockSize>;

std::atomic<WrapperBlock*> g_blocks[kMaxBlocks];
std::mutex g_blockCreation;

// The cell of a slot within its block. Slots are handed out in order, so wrappers made one after another
// (often used by different threads) would share cache lines, and every reference count change on one
// would evict the others' lines. So the cells of consecutive slots lie a block / kCellSpread apart, and
// neighbouring cells hold slots kCellSpread apart.
constexpr uint32_t kCellSpreadBits = 3;
constexpr uint32_t kCellSpread = 1u << kCellSpreadBits;
constexpr uint32_t kSpreadStride = kBlockSize >> kCellSpreadBits;

constexpr uint32_t CellIndex(uint32_t slot) noexcept {
    uint32_t index = slot & (kBlockSize - 1);
    return (index & (kCellSpread - 1)) * kSpreadStride + (index >> kCellSpreadBits);
}

WrapperCell* CellOf(uint32_t slot, bool create) noexcept {
    uint32_t index = slot >> kBlockBits;
    if (index >= kMaxBlocks) return nullptr;
    WrapperBlock* block = g_blocks[index].load(std::memory_order_acquire);
    if (block == nullptr && create) {
        std::lock_guard<std::mutex> lock(g_blockCreation);
        block = g_blocks[index].load(std::memory_order_acquire);
        if (block == nullptr) {
            block = new (std::nothrow) WrapperBlock;
            g_blocks[index].store(block, std::memory_order_release);
        }
    }
    return block == nullptr ? nullptr : &(*block)[CellIndex(slot)];
}

}  // namespace

static_assert(sizeof(ManagedObjectWrapper) <= 24, "a wrapper is two vtable pointers, a count and a slot");

ManagedObjectWrapper::ManagedObjectWrapper(uint32_t slot, bool isEnumerator) noexcept
    : slotAndKind_(slot | (isEnumerator ? kEnumeratorFlag : 0u)) {}

ManagedObjectWrapper* ManagedObjectWrapper::Create(uint32_t slot, bool isEnumerator) noexcept {
    if ((slot & kEnumeratorFlag) != 0 || WrapperCreationMustFail()) return nullptr;
    WrapperCell* cell = CellOf(slot, true);
    if (cell == nullptr) return nullptr;
    auto* wrapper =
        std::construct_at(reinterpret_cast<ManagedObjectWrapper*>(cell->bytes), slot, isEnumerator);
    CountWrapperCreated();
    if (g_dispatchVtable.load(std::memory_order_acquire) == nullptr) {
        g_enumVtable.store(VtableOf(static_cast<IEnumVARIANT*>(wrapper)), std::memory_order_release);
        g_dispatchVtable.store(VtableOf(static_cast<IDispatch*>(wrapper)), std::memory_order_release);
    }
    return wrapper;
}

ManagedObjectWrapper* ManagedObjectWrapper::AtSlot(uint32_t slot) noexcept {
    WrapperCell* cell = CellOf(slot, false);
    return cell == nullptr ? nullptr : std::launder(reinterpret_cast<ManagedObjectWrapper*>(cell->bytes));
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
    } else if (riid == IID_IEnumVARIANT && IsEnumerator()) {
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
    // A concurrent lookup may still find this slot in the registry until the managed side frees it;
    // it cannot revive the wrapper (TryAddRef fails at zero) and makes a new one instead. Once the
    // slot is handed back its storage may hold the next wrapper, so nothing here touches it after.
    uint32_t slot = Slot();
    std::destroy_at(this);
    CountWrapperDestroyed();
    RuntimeEntry::Run([slot](const ManagedEntryPoints& entry) {
        MonoException* exception = nullptr;
        entry.releaseWrapper(static_cast<int32_t>(slot), &exception);
        return S_OK;
    });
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
    if (!IsNullIid(riid)) return DISP_E_UNKNOWNINTERFACE;
    if (cNames == 0) return S_OK;
    if (rgszNames == nullptr || rgDispId == nullptr) return E_POINTER;
    return RuntimeEntry::Call([&](const ManagedEntryPoints& entry, MonoException** exception) {
        return entry.getIDsOfNames(ManagedSlot(), rgszNames, static_cast<int32_t>(cNames), rgDispId,
                                   exception);
    });
}

HRESULT ManagedObjectWrapper::Invoke(DISPID dispIdMember, REFIID riid, LCID, WORD wFlags,
                                     DISPPARAMS* pDispParams, VARIANT* pVarResult, EXCEPINFO* pExcepInfo,
                                     UINT* puArgErr) {
    if (!IsNullIid(riid)) return DISP_E_UNKNOWNINTERFACE;
    if (pVarResult != nullptr) pVarResult->vt = VT_EMPTY;
    return RuntimeEntry::Call([&](const ManagedEntryPoints& entry, MonoException** exception) {
        return entry.invoke(ManagedSlot(), dispIdMember, wFlags, pDispParams, pVarResult, pExcepInfo,
                            puArgErr, exception);
    });
}

HRESULT ManagedObjectWrapper::Next(ULONG celt, VARIANT* rgVar, ULONG* pCeltFetched) {
    if (pCeltFetched != nullptr) *pCeltFetched = 0;
    if (celt > 1 && pCeltFetched == nullptr) return E_INVALIDARG;
    if (celt > 0 && rgVar == nullptr) return E_POINTER;
    return RuntimeEntry::Call([&](const ManagedEntryPoints& entry, MonoException** exception) {
        return entry.enumNext(ManagedSlot(), celt, rgVar, pCeltFetched, exception);
    });
}

HRESULT ManagedObjectWrapper::Skip(ULONG celt) {
    return RuntimeEntry::Call([&](const ManagedEntryPoints& entry, MonoException** exception) {
        return entry.enumSkip(ManagedSlot(), celt, exception);
    });
}

HRESULT ManagedObjectWrapper::Reset() {
    return RuntimeEntry::Call([&](const ManagedEntryPoints& entry, MonoException** exception) {
        return entry.enumReset(ManagedSlot(), exception);
    });
}

HRESULT ManagedObjectWrapper::Clone(IEnumVARIANT** ppEnum) {
    if (ppEnum == nullptr) return E_POINTER;
    *ppEnum = nullptr;
    void* clone = nullptr;
    HRESULT hr = RuntimeEntry::Call([&](const ManagedEntryPoints& entry, MonoException** exception) {
        return entry.enumClone(ManagedSlot(), &clone, exception);
    });
    if (FAILED(hr) || clone == nullptr) return FAILED(hr) ? hr : E_UNEXPECTED;
    // The clone is one of our wrappers: its QueryInterface is native, and its Release enters the runtime
    // itself when it must.
    auto* dispatch = static_cast<IDispatch*>(clone);
    hr = dispatch->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(ppEnum));
    dispatch->Release();
    return hr;
}

}  // namespace velorin::runtime
