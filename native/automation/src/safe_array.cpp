// SAFEARRAY: descriptors, data, bounds, locking and element ownership.
//
// Every descriptor is allocated with 16 bytes in front of it, where the element type lives as on
// Windows: the interface identifier (FADF_HAVEIID) in the whole 16 bytes, or the VARTYPE
// (FADF_HAVEVARTYPE) in the 4 bytes just before the descriptor.
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <automation/oleauto.h>

#include <automation/vartype.h>

using automation::internal::ElementSize;

namespace {

// A multiple of 16, so a descriptor placed after the prefix keeps the 16-byte alignment of its
// block.
constexpr std::size_t kPrefix = 16;
// Descriptors allocated here and not yet freed (arrays on the stack or inside structures do not count).
std::atomic<std::int64_t> g_liveDescriptors{0};
// These bits select how ReleaseElements and CopyElement treat an element. SetFeatures clears them
// before setting new ones, and SafeArrayCopyData demands that both arrays agree on them.
constexpr USHORT kOwnershipFeatures = FADF_BSTR | FADF_UNKNOWN | FADF_DISPATCH | FADF_VARIANT | FADF_RECORD;
// Marks memory that did not come from the heap here. The destroy functions leave such memory
// unfreed, SafeArrayRedim will not resize it, and SafeArrayCopy drops the bits because its copy is
// on the heap.
constexpr USHORT kForeignDataFeatures = FADF_AUTO | FADF_STATIC | FADF_EMBEDDED;

// Undoes the kPrefix step and gives the address calloc returned, which is the one std::free needs.
char* Block(SAFEARRAY* psa) {
    return reinterpret_cast<char*>(psa) - kPrefix;
}
// These 4 bytes are also the tail of the identifier from StoredIid, so a descriptor can hold an
// identifier or a VARTYPE but not both.
VARTYPE* StoredVartype(SAFEARRAY* psa) {
    return reinterpret_cast<VARTYPE*>(reinterpret_cast<char*>(psa) - 4);
}
GUID* StoredIid(SAFEARRAY* psa) {
    return reinterpret_cast<GUID*>(Block(psa));
}

// cLocks is a plain field of a public structure. atomic_ref gives it atomic access without
// changing the layout.
std::atomic_ref<ULONG> Locks(SAFEARRAY* psa) {
    return std::atomic_ref<ULONG>(psa->cLocks);
}

// The number of elements, or false when it (or its size in bytes) overflows.
bool CountElements(const SAFEARRAY* psa, std::size_t& count, std::size_t& bytes) {
    // Starts at 1 so that the extents multiply up: 3 by 4 elements of 8 bytes give count 12 and
    // bytes 96. A dimension with no elements makes both 0, which is a success, not an overflow.
    std::size_t total = 1;
    for (USHORT i = 0; i < psa->cDims; ++i) {
        if (__builtin_mul_overflow(total, std::size_t{psa->rgsabound[i].cElements}, &total)) return false;
    }
    if (__builtin_mul_overflow(total, std::size_t{psa->cbElements}, &bytes)) return false;
    // Caps the data just under 64 GiB, the same limit that SafeArrayCreateVectorEx applies.
    if (bytes > std::size_t{std::numeric_limits<std::uint32_t>::max()} * 16) return false;
    count = total;
    return true;
}

// An overflowing size counts as 0 here, so callers then touch no elements.
std::size_t ElementCount(const SAFEARRAY* psa) {
    std::size_t count = 0, bytes = 0;
    return CountElements(psa, count, bytes) ? count : 0;
}

// The byte offset of an element; indices list the leftmost dimension first, and it varies fastest.
bool CellOffset(const SAFEARRAY* psa, const LONG* indices, std::size_t& offset) {
    // With extents 3 and 4, lower bounds 0 and 1 and 4-byte elements, the indices {2, 3} give 2 *
    // 1 + (3 - 1) * 3 = cell 8, byte offset 32.
    std::size_t cell = 0;
    std::size_t stride = 1;
    for (USHORT i = 0; i < psa->cDims; ++i) {
        // The bounds are stored in reverse, rightmost dimension first, while the indices come
        // leftmost first.
        const SAFEARRAYBOUND& bound = psa->rgsabound[psa->cDims - 1 - i];
        // Subtracting in 64 bits keeps extreme indices and lower bounds from overflowing a LONG.
        const std::int64_t relative = std::int64_t{indices[i]} - bound.lLbound;
        if (relative < 0 || relative >= std::int64_t{bound.cElements}) return false;
        cell += static_cast<std::size_t>(relative) * stride;
        stride *= bound.cElements;
    }
    offset = cell * psa->cbElements;
    return true;
}

void SetFeatures(SAFEARRAY* psa, VARTYPE vt) {
    // Old type bits go first. Left behind, they would make the release and copy code treat the new
    // elements as the former type.
    psa->fFeatures &= static_cast<USHORT>(~(FADF_HAVEIID | FADF_HAVEVARTYPE | kOwnershipFeatures));
    switch (vt) {
        case VT_DISPATCH:
            psa->fFeatures |= FADF_HAVEIID | FADF_DISPATCH;
            *StoredIid(psa) = IID_IDispatch;
            break;
        case VT_UNKNOWN:
            psa->fFeatures |= FADF_HAVEIID | FADF_UNKNOWN;
            *StoredIid(psa) = IID_IUnknown;
            break;
        case VT_RECORD:
            psa->fFeatures |= FADF_RECORD;
            break;
        // Strings and variants take this path too: they store their VARTYPE and also get the bit
        // that marks their elements as owning something.
        default:
            psa->fFeatures |= FADF_HAVEVARTYPE;
            *StoredVartype(psa) = vt;
            if (vt == VT_BSTR) psa->fFeatures |= FADF_BSTR;
            if (vt == VT_VARIANT) psa->fFeatures |= FADF_VARIANT;
            break;
    }
}

// Releases what the elements [first, first + count) own and zeroes them.
void ReleaseElements(SAFEARRAY* psa, std::size_t first, std::size_t count) {
    // Needs first + count to stay within the array; the bounds are not checked here.
    if (!psa->pvData || count == 0) return;
    char* data = static_cast<char*>(psa->pvData) + first * psa->cbElements;
    for (std::size_t i = 0; i < count; ++i) {
        void* element = data + i * psa->cbElements;
        if (psa->fFeatures & FADF_BSTR) {
            SysFreeString(*static_cast<BSTR*>(element));
        } else if (psa->fFeatures & FADF_VARIANT) {
            VariantClear(static_cast<VARIANT*>(element));
        } else if (psa->fFeatures & (FADF_UNKNOWN | FADF_DISPATCH)) {
            if (auto* object = *static_cast<IUnknown**>(element)) object->Release();
        }
    }
    // After zeroing, each slot reads as a null string, a null pointer, an empty variant or a zero
    // number. A second release of the same range therefore frees nothing twice.
    std::memset(data, 0, count * psa->cbElements);
}

// Copies one element into storage that holds nothing the caller owns.
HRESULT CopyElement(const SAFEARRAY* psa, const void* source, void* target) {
    // The target is overwritten without being released, so a caller that reuses storage must empty
    // it first, as SafeArrayCopyData does.
    if (psa->fFeatures & FADF_BSTR) {
        BSTR text = *static_cast<const BSTR*>(source);
        BSTR copy = nullptr;
        if (text) {
            // Copying by byte length keeps embedded nulls and an odd last byte, which a copy up to
            // the terminator would lose.
            copy = SysAllocStringByteLen(reinterpret_cast<LPCSTR>(text), SysStringByteLen(text));
            if (!copy) return E_OUTOFMEMORY;
        }
        *static_cast<BSTR*>(target) = copy;
    } else if (psa->fFeatures & FADF_VARIANT) {
        // VariantCopy clears its target before writing. Without this call it would try to release
        // whatever bytes happen to be there.
        VariantInit(static_cast<VARIANT*>(target));
        return VariantCopy(static_cast<VARIANT*>(target), static_cast<const VARIANT*>(source));
    } else if (psa->fFeatures & (FADF_UNKNOWN | FADF_DISPATCH)) {
        auto* object = *static_cast<IUnknown* const*>(source);
        // Both the source and the copy hold the object from here on, so each needs its own
        // reference.
        if (object) object->AddRef();
        *static_cast<IUnknown**>(target) = object;
    } else {
        std::memcpy(target, source, psa->cbElements);
    }
    return S_OK;
}

// ElementSize gives 0 for a type that cannot be an element. VT_RECORD is turned away whatever its
// size, so the create functions do not make record arrays.
bool IsArrayVartype(VARTYPE vt) {
    return vt != VT_RECORD && ElementSize(vt) != 0;
}

// Where a vector keeps its data: right after its descriptor, in the same allocation, as on Windows.
constexpr std::size_t kVectorDataOffset = (sizeof(SAFEARRAY) + 15) & ~std::size_t{15};
// Computes an address without checking that data lives there. SafeArrayDestroyData compares pvData
// with it to recognise a vector. The offset is a multiple of 16, so the data is aligned like the
// descriptor.
void* InlineData(SAFEARRAY* psa) {
    return reinterpret_cast<char*>(psa) + kVectorDataOffset;
}

}  // namespace

namespace automation::internal {

// Relaxed order is enough for a bare count: no other memory is published through it.
std::int64_t LiveSafeArrays() noexcept {
    return g_liveDescriptors.load(std::memory_order_relaxed);
}

}  // namespace automation::internal

extern "C" {

HRESULT STDAPICALLTYPE SafeArrayAllocDescriptor(UINT cDims, SAFEARRAY** ppsaOut) {
    if (!ppsaOut) return E_POINTER;
    *ppsaOut = nullptr;
    // cDims is stored in a USHORT, so a larger number would be cut off to a wrong dimension count.
    if (cDims == 0 || cDims > 0xFFFF) return E_INVALIDARG;
    // SAFEARRAY already contains one bound, so three dimensions need room for two more.
    const std::size_t size = kPrefix + sizeof(SAFEARRAY) + (cDims - 1) * sizeof(SAFEARRAYBOUND);
    // Zeroed memory gives the descriptor its starting state: no features, no locks, null pvData.
    auto* block = static_cast<char*>(std::calloc(1, size));
    if (!block) return E_OUTOFMEMORY;
    g_liveDescriptors.fetch_add(1, std::memory_order_relaxed);
    auto* psa = reinterpret_cast<SAFEARRAY*>(block + kPrefix);
    psa->cDims = static_cast<USHORT>(cDims);
    *ppsaOut = psa;
    return S_OK;
}

HRESULT STDAPICALLTYPE SafeArrayAllocDescriptorEx(VARTYPE vt, UINT cDims, SAFEARRAY** ppsaOut) {
    if (!ppsaOut) return E_POINTER;
    *ppsaOut = nullptr;
    // Checked before allocating, so a bad type leaves the output null and nothing to clean up.
    if (!IsArrayVartype(vt)) return DISP_E_BADVARTYPE;
    const HRESULT hr = SafeArrayAllocDescriptor(cDims, ppsaOut);
    if (FAILED(hr)) return hr;
    // Must follow the allocation, because it writes the type into the prefix in front of the
    // descriptor.
    SetFeatures(*ppsaOut, vt);
    (*ppsaOut)->cbElements = ElementSize(vt);
    return S_OK;
}

HRESULT STDAPICALLTYPE SafeArrayAllocData(SAFEARRAY* psa) {
    if (!psa) return E_INVALIDARG;
    // The element size must be set beforehand. SafeArrayAllocDescriptor leaves it 0, and
    // SafeArrayAllocDescriptorEx fills it in.
    if (psa->cbElements == 0) return E_INVALIDARG;
    std::size_t count = 0, bytes = 0;
    if (!CountElements(psa, count, bytes)) return E_OUTOFMEMORY;
    // An empty array still gets one byte, since calloc may return null for size 0 and that would
    // look like a failure. The zeros are valid empty elements of every supported kind.
    void* data = std::calloc(1, bytes ? bytes : 1);
    if (!data) return E_OUTOFMEMORY;
    psa->pvData = data;
    return S_OK;
}

SAFEARRAY* STDAPICALLTYPE SafeArrayCreate(VARTYPE vt, UINT cDims, SAFEARRAYBOUND* rgsabound) {
    if (!rgsabound || cDims == 0 || !IsArrayVartype(vt)) return nullptr;
    SAFEARRAY* psa = nullptr;
    if (FAILED(SafeArrayAllocDescriptorEx(vt, cDims, &psa))) return nullptr;
    // Reverses the bounds into storage order: for extents 3 and 4, the 4 goes to index 0 and the 3
    // to index 1.
    for (UINT i = 0; i < cDims; ++i) psa->rgsabound[cDims - 1 - i] = rgsabound[i];
    if (FAILED(SafeArrayAllocData(psa))) {
        // There is no data yet, so freeing the descriptor alone is enough.
        SafeArrayDestroyDescriptor(psa);
        return nullptr;
    }
    return psa;
}

SAFEARRAY* STDAPICALLTYPE SafeArrayCreateVectorEx(VARTYPE vt, LONG lLbound, ULONG cElements, PVOID pvExtra) {
    // One allocation holds the descriptor and the data; the array is of fixed size (FADF_FIXEDSIZE),
    // so SafeArrayRedim refuses it.
    if (!IsArrayVartype(vt)) return nullptr;
    std::size_t bytes = 0;
    // The size is checked by hand because the data shares the descriptor's block and does not pass
    // through SafeArrayAllocData.
    if (__builtin_mul_overflow(std::size_t{cElements}, std::size_t{ElementSize(vt)}, &bytes) ||
        bytes > std::size_t{std::numeric_limits<std::uint32_t>::max()} * 16) {
        return nullptr;
    }
    auto* block = static_cast<char*>(std::calloc(1, kPrefix + kVectorDataOffset + bytes));
    if (!block) return nullptr;
    g_liveDescriptors.fetch_add(1, std::memory_order_relaxed);
    auto* psa = reinterpret_cast<SAFEARRAY*>(block + kPrefix);
    psa->cDims = 1;
    SetFeatures(psa, vt);
    // Comes after SetFeatures, which stores the default identifier that this one replaces. For
    // other element types pvExtra is ignored.
    if ((vt == VT_DISPATCH || vt == VT_UNKNOWN) && pvExtra)
        *StoredIid(psa) = *static_cast<const GUID*>(pvExtra);
    psa->fFeatures |= FADF_FIXEDSIZE;
    psa->cbElements = ElementSize(vt);
    psa->rgsabound[0] = SAFEARRAYBOUND{cElements, lLbound};
    // pvData points into this same block, so it must not be passed to free or realloc on its own.
    psa->pvData = InlineData(psa);
    return psa;
}

SAFEARRAY* STDAPICALLTYPE SafeArrayCreateVector(VARTYPE vt, LONG lLbound, ULONG cElements) {
    return SafeArrayCreateVectorEx(vt, lLbound, cElements, nullptr);
}

HRESULT STDAPICALLTYPE SafeArrayDestroyData(SAFEARRAY* psa) {
    if (!psa) return E_INVALIDARG;
    // A lock means someone may hold a pointer into the data, so the array is left as it is.
    if (Locks(psa).load() > 0) return DISP_E_ARRAYISLOCKED;
    // Elements are released even when the data memory is foreign: the strings and objects belong
    // to the array although the storage does not.
    ReleaseElements(psa, 0, ElementCount(psa));
    // A vector's own data lives in the descriptor's allocation: its elements are released and zeroed,
    // the memory goes with the descriptor.
    if (!(psa->fFeatures & kForeignDataFeatures) && psa->pvData != InlineData(psa)) {
        std::free(psa->pvData);
        // Null makes a second call harmless and lets SafeArrayAllocData give the descriptor new
        // data.
        psa->pvData = nullptr;
    }
    return S_OK;
}

// Does not touch the elements or separately allocated data. Those have to be destroyed first, as
// SafeArrayDestroy does.
HRESULT STDAPICALLTYPE SafeArrayDestroyDescriptor(SAFEARRAY* psa) {
    if (!psa) return S_OK;
    if (Locks(psa).load() > 0) return DISP_E_ARRAYISLOCKED;
    // A descriptor on the stack, in static storage or inside a structure was not allocated here.
    if (!(psa->fFeatures & kForeignDataFeatures)) {
        // Only heap descriptors were counted when created, so only they are taken off the count.
        g_liveDescriptors.fetch_sub(1, std::memory_order_relaxed);
        std::free(Block(psa));
    }
    return S_OK;
}

HRESULT STDAPICALLTYPE SafeArrayDestroy(SAFEARRAY* psa) {
    if (!psa) return S_OK;
    if (Locks(psa).load() > 0) return DISP_E_ARRAYISLOCKED;
    // Data goes first, because pvData and the feature bits that say how to release the elements
    // are lost with the descriptor.
    const HRESULT hr = SafeArrayDestroyData(psa);
    if (FAILED(hr)) return hr;
    return SafeArrayDestroyDescriptor(psa);
}

HRESULT STDAPICALLTYPE SafeArrayLock(SAFEARRAY* psa) {
    if (!psa) return E_INVALIDARG;
    // fetch_add returns the old count. With 0xFFFF locks held the sum is 0x10000, over the limit,
    // so the addition is taken back and the lock refused.
    if (Locks(psa).fetch_add(1) + 1 > 0xFFFF) {
        Locks(psa).fetch_sub(1);
        return E_UNEXPECTED;
    }
    return S_OK;
}

HRESULT STDAPICALLTYPE SafeArrayUnlock(SAFEARRAY* psa) {
    if (!psa) return E_INVALIDARG;
    // On failure compare_exchange_weak reloads current, so the zero test is repeated against the
    // new value. An extra unlock thus gives an error and cannot wrap the count below zero.
    ULONG current = Locks(psa).load();
    do {
        if (current == 0) return E_UNEXPECTED;
    } while (!Locks(psa).compare_exchange_weak(current, current - 1));
    return S_OK;
}

// Each success must be matched by SafeArrayUnaccessData. Until then redimensioning and destroying
// the array fail with DISP_E_ARRAYISLOCKED.
HRESULT STDAPICALLTYPE SafeArrayAccessData(SAFEARRAY* psa, void** ppvData) {
    if (!psa || !ppvData) return E_INVALIDARG;
    const HRESULT hr = SafeArrayLock(psa);
    *ppvData = SUCCEEDED(hr) ? psa->pvData : nullptr;
    return hr;
}

HRESULT STDAPICALLTYPE SafeArrayUnaccessData(SAFEARRAY* psa) {
    return SafeArrayUnlock(psa);
}

UINT STDAPICALLTYPE SafeArrayGetDim(SAFEARRAY* psa) {
    return psa ? psa->cDims : 0;
}

UINT STDAPICALLTYPE SafeArrayGetElemsize(SAFEARRAY* psa) {
    return psa ? psa->cbElements : 0;
}

HRESULT STDAPICALLTYPE SafeArrayGetLBound(SAFEARRAY* psa, UINT nDim, LONG* plLbound) {
    if (!psa || !plLbound) return E_INVALIDARG;
    // Dimensions are numbered from 1, leftmost first. With two of them, nDim 1 reads rgsabound[1]
    // because of the reversed storage.
    if (nDim == 0 || nDim > psa->cDims) return DISP_E_BADINDEX;
    *plLbound = psa->rgsabound[psa->cDims - nDim].lLbound;
    return S_OK;
}

HRESULT STDAPICALLTYPE SafeArrayGetUBound(SAFEARRAY* psa, UINT nDim, LONG* plUbound) {
    if (!psa || !plUbound) return E_INVALIDARG;
    if (nDim == 0 || nDim > psa->cDims) return DISP_E_BADINDEX;
    // The upper bound is inclusive: lower bound 1 with 5 elements gives 5. An empty dimension
    // gives one less than its lower bound, so 0 with no elements gives -1.
    const SAFEARRAYBOUND& bound = psa->rgsabound[psa->cDims - nDim];
    *plUbound = static_cast<LONG>(std::int64_t{bound.lLbound} + std::int64_t{bound.cElements} - 1);
    return S_OK;
}

// Follows the layout SetFeatures writes. The feature bits decide before the prefix is read,
// because its last bytes mean a VARTYPE only under FADF_HAVEVARTYPE.
HRESULT STDAPICALLTYPE SafeArrayGetVartype(SAFEARRAY* psa, VARTYPE* pvt) {
    if (!psa || !pvt) return E_INVALIDARG;
    if (psa->fFeatures & FADF_RECORD) {
        *pvt = VT_RECORD;
    } else if (psa->fFeatures & FADF_HAVEIID) {
        *pvt = (psa->fFeatures & FADF_DISPATCH) ? VT_DISPATCH : VT_UNKNOWN;
    } else if (psa->fFeatures & FADF_HAVEVARTYPE) {
        *pvt = *StoredVartype(psa);
    } else {
        // A descriptor from SafeArrayAllocDescriptor ends here until its features are set, since
        // it carries no type.
        return E_INVALIDARG;
    }
    return S_OK;
}

// Takes no lock itself. The pointer stays good only while the data is neither resized nor
// destroyed, so a caller that keeps it should hold a lock.
HRESULT STDAPICALLTYPE SafeArrayPtrOfIndex(SAFEARRAY* psa, const LONG* rgIndices, void** ppvData) {
    if (!psa || !rgIndices || !ppvData) return E_INVALIDARG;
    *ppvData = nullptr;
    std::size_t offset = 0;
    if (!CellOffset(psa, rgIndices, offset)) return DISP_E_BADINDEX;
    if (!psa->pvData) return E_UNEXPECTED;
    *ppvData = static_cast<char*>(psa->pvData) + offset;
    return S_OK;
}

HRESULT STDAPICALLTYPE SafeArrayGetElement(SAFEARRAY* psa, const LONG* rgIndices, void* pv) {
    if (!psa || !rgIndices || !pv) return E_INVALIDARG;
    void* element = nullptr;
    HRESULT hr = SafeArrayPtrOfIndex(psa, rgIndices, &element);
    if (FAILED(hr)) return hr;
    if (FAILED(hr = SafeArrayLock(psa))) return hr;
    // The caller owns the string, reference or variant contents written to pv. The former contents
    // of pv are not released.
    hr = CopyElement(psa, element, pv);
    SafeArrayUnlock(psa);
    return hr;
}

HRESULT STDAPICALLTYPE SafeArrayPutElement(SAFEARRAY* psa, const LONG* rgIndices, void* pv) {
    if (!psa || !rgIndices) return E_INVALIDARG;
    // Strings and interfaces are passed as themselves (pv is the BSTR or the pointer, null allowed);
    // every other type through a pointer to the value.
    const bool direct = (psa->fFeatures & (FADF_BSTR | FADF_UNKNOWN | FADF_DISPATCH)) != 0;
    // A null here would be read as the address of a value. For strings and interfaces it is simply
    // the new empty element.
    if (!direct && !pv) return E_INVALIDARG;
    void* element = nullptr;
    HRESULT hr = SafeArrayPtrOfIndex(psa, rgIndices, &element);
    if (FAILED(hr)) return hr;
    if (FAILED(hr = SafeArrayLock(psa))) return hr;
    if (psa->fFeatures & FADF_BSTR) {
        // Copy before freeing: pv may be the very string stored here.
        BSTR copy = nullptr;
        auto text = static_cast<BSTR>(pv);
        if (text) copy = SysAllocStringByteLen(reinterpret_cast<LPCSTR>(text), SysStringByteLen(text));
        // When the copy fails, the element keeps its old string.
        if (text && !copy) {
            hr = E_OUTOFMEMORY;
        } else {
            SysFreeString(*static_cast<BSTR*>(element));
            *static_cast<BSTR*>(element) = copy;
        }
    } else if (psa->fFeatures & (FADF_UNKNOWN | FADF_DISPATCH)) {
        auto* object = static_cast<IUnknown*>(pv);
        // The new reference is taken before the old one is dropped. Storing the same object again
        // with a count of 1 goes to 2 and back to 1; the other way round it would be destroyed.
        if (object) object->AddRef();
        IUnknown* old = *static_cast<IUnknown**>(element);
        *static_cast<IUnknown**>(element) = object;
        // Release can run the object's own code, so it comes after the slot already holds the new
        // pointer.
        if (old) old->Release();
    } else if (psa->fFeatures & FADF_VARIANT) {
        // VariantCopy releases what the element held, so no separate clear is needed.
        hr = VariantCopy(static_cast<VARIANT*>(element), static_cast<const VARIANT*>(pv));
    } else {
        // memmove rather than memcpy, because pv may point into this same array.
        std::memmove(element, pv, psa->cbElements);
    }
    SafeArrayUnlock(psa);
    return hr;
}

HRESULT STDAPICALLTYPE SafeArrayCopyData(SAFEARRAY* psaSource, SAFEARRAY* psaTarget) {
    if (!psaSource || !psaTarget) return E_INVALIDARG;
    // Copying onto itself must stop here: releasing the target below would wipe the source.
    if (psaSource == psaTarget) return S_OK;
    if (psaSource->cDims != psaTarget->cDims || psaSource->cbElements != psaTarget->cbElements ||
        (psaSource->fFeatures & kOwnershipFeatures) != (psaTarget->fFeatures & kOwnershipFeatures)) {
        return E_INVALIDARG;
    }
    for (USHORT i = 0; i < psaSource->cDims; ++i) {
        // Only the extents have to match. Lower bounds may differ, and the target keeps its own.
        if (psaSource->rgsabound[i].cElements != psaTarget->rgsabound[i].cElements) return E_INVALIDARG;
    }
    const std::size_t count = ElementCount(psaSource);
    if (count == 0) return S_OK;
    if (!psaSource->pvData || !psaTarget->pvData) return E_INVALIDARG;
    if (psaSource->fFeatures & FADF_RECORD) return E_NOTIMPL;
    // CopyElement overwrites without releasing, so the old contents have to go first.
    ReleaseElements(psaTarget, 0, count);
    const auto* from = static_cast<const char*>(psaSource->pvData);
    auto* to = static_cast<char*>(psaTarget->pvData);
    for (std::size_t i = 0; i < count; ++i) {
        const HRESULT hr =
            CopyElement(psaSource, from + i * psaSource->cbElements, to + i * psaTarget->cbElements);
        if (FAILED(hr)) {
            // The elements from i on were emptied before the loop, so releasing the first i leaves
            // no half-filled target.
            ReleaseElements(psaTarget, 0, i);
            return hr;
        }
    }
    return S_OK;
}

HRESULT STDAPICALLTYPE SafeArrayCopy(SAFEARRAY* psa, SAFEARRAY** ppsaOut) {
    if (!ppsaOut) return E_INVALIDARG;
    *ppsaOut = nullptr;
    // Copying no array succeeds and gives no array.
    if (!psa) return S_OK;
    if (psa->fFeatures & FADF_RECORD) return E_NOTIMPL;
    SAFEARRAY* copy = nullptr;
    HRESULT hr = SafeArrayAllocDescriptor(psa->cDims, &copy);
    if (FAILED(hr)) return hr;
    // The whole prefix is copied, so the stored identifier or VARTYPE comes along whichever it is.
    std::memcpy(Block(copy), Block(psa), kPrefix);
    // The copy has separate heap data even when the source is a vector, so it can be resized
    // later. Its lock count starts at 0 whatever the source holds.
    copy->fFeatures = psa->fFeatures & static_cast<USHORT>(~(kForeignDataFeatures | FADF_FIXEDSIZE));
    copy->cbElements = psa->cbElements;
    std::memcpy(copy->rgsabound, psa->rgsabound, psa->cDims * sizeof(SAFEARRAYBOUND));
    if (psa->pvData) {
        if (FAILED(hr = SafeArrayAllocData(copy)) || FAILED(hr = SafeArrayCopyData(psa, copy))) {
            // Works at either failure: data that was not allocated is null, and data that was only
            // partly copied has been emptied.
            SafeArrayDestroy(copy);
            return hr;
        }
    }
    *ppsaOut = copy;
    return S_OK;
}

HRESULT STDAPICALLTYPE SafeArrayRedim(SAFEARRAY* psa, SAFEARRAYBOUND* psaboundNew) {
    if (!psa || !psaboundNew) return E_INVALIDARG;
    if (Locks(psa).load() > 0) return DISP_E_ARRAYISLOCKED;
    if (psa->fFeatures & FADF_FIXEDSIZE) return E_INVALIDARG;
    // Only the rightmost dimension (stored first, varying slowest) changes, so the data keeps its order.
    SAFEARRAYBOUND& last = psa->rgsabound[0];
    if (psaboundNew->cElements != last.cElements && psa->pvData) {
        // realloc must not be given memory that came from elsewhere.
        if (psa->fFeatures & kForeignDataFeatures) return E_INVALIDARG;
        // The number of elements in one step of the rightmost dimension. Growing 3 by 4 to 3 by 6
        // gives slice 3, oldCount 12 and newCount 18, and the last 6 elements are zeroed.
        std::size_t slice = 1;
        for (USHORT i = 1; i < psa->cDims; ++i) slice *= psa->rgsabound[i].cElements;
        std::size_t oldCount = 0, newCount = 0, newBytes = 0;
        if (__builtin_mul_overflow(slice, std::size_t{last.cElements}, &oldCount) ||
            __builtin_mul_overflow(slice, std::size_t{psaboundNew->cElements}, &newCount) ||
            __builtin_mul_overflow(newCount, std::size_t{psa->cbElements}, &newBytes)) {
            return E_OUTOFMEMORY;
        }
        // The cut-off elements are released while still reachable. If realloc then fails, the old
        // block remains with its old bounds and a zeroed tail, which is still a consistent array.
        if (newCount < oldCount) ReleaseElements(psa, newCount, oldCount - newCount);
        // Size 0 is avoided because realloc may then free the block and return null.
        void* data = std::realloc(psa->pvData, newBytes ? newBytes : 1);
        if (!data) return E_OUTOFMEMORY;
        // realloc leaves the added bytes undefined, and releasing or overwriting such an element
        // would follow a garbage pointer.
        if (newCount > oldCount) {
            std::memset(static_cast<char*>(data) + oldCount * psa->cbElements, 0,
                        (newCount - oldCount) * psa->cbElements);
        }
        psa->pvData = data;
    }
    // Written last, so each error return above leaves the old bounds. The new lower bound is taken
    // over even when the extent stays the same.
    last = *psaboundNew;
    return S_OK;
}

}  // extern "C"
