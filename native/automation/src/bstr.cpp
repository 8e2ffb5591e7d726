// The BSTR allocator. Layout: [4 unused bytes][4-byte byte length][text][zero OLECHAR]; the BSTR points
// at the text, which is 8-byte aligned as on 64-bit Windows (allocators and clients rely on it).
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <automation/live_counts.h>
#include <automation/oleauto.h>

namespace automation::internal {
std::int64_t LiveSafeArrays() noexcept;
}

namespace {

constexpr std::size_t kHeader = 8;  // malloc's alignment (16) plus 8 keeps the text 8-byte aligned
constexpr std::size_t kPrefix = sizeof(std::uint32_t);
// Room for the prefix, the zero terminator and the byte that an odd byte length leaves over.
constexpr UINT kMaxBytes = std::numeric_limits<UINT>::max() - 16;

std::atomic<std::int64_t> g_liveBstrs{0};
std::atomic<std::uint32_t> g_failingAllocations{0};

// True when a test asked this allocation to fail; one relaxed load otherwise.
bool AllocationMustFail() {
    std::uint32_t pending = g_failingAllocations.load(std::memory_order_relaxed);
    while (pending != 0) {
        if (g_failingAllocations.compare_exchange_weak(pending, pending - 1, std::memory_order_relaxed))
            return true;
    }
    return false;
}

std::uint32_t* Prefix(BSTR b) {
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<char*>(b) - kPrefix);
}

void* Block(BSTR b) {
    return reinterpret_cast<char*>(b) - kHeader;
}

// A BSTR of byteLength bytes, copied from source or zero-filled when source is null.
BSTR Allocate(const void* source, UINT byteLength) {
    if (byteLength > kMaxBytes || AllocationMustFail()) return nullptr;
    const std::size_t total = kHeader + std::size_t{byteLength} + sizeof(OLECHAR) + 1;
    auto* block = static_cast<char*>(std::malloc(total));
    if (!block) return nullptr;
    g_liveBstrs.fetch_add(1, std::memory_order_relaxed);
    const std::uint32_t length = byteLength;
    std::memset(block, 0, kHeader - kPrefix);
    std::memcpy(block + kHeader - kPrefix, &length, kPrefix);
    char* text = block + kHeader;
    if (source) {
        std::memcpy(text, source, byteLength);
    } else {
        std::memset(text, 0, byteLength);
    }
    std::memset(text + byteLength, 0, sizeof(OLECHAR) + 1);
    return reinterpret_cast<BSTR>(text);
}

std::size_t Length(const OLECHAR* text) {
    std::size_t n = 0;
    while (text[n] != 0) ++n;
    return n;
}

}  // namespace

extern "C" {

BSTR STDAPICALLTYPE SysAllocString(const OLECHAR* psz) {
    if (!psz) return nullptr;
    const std::size_t length = Length(psz);
    if (length > kMaxBytes / sizeof(OLECHAR)) return nullptr;
    return Allocate(psz, static_cast<UINT>(length * sizeof(OLECHAR)));
}

BSTR STDAPICALLTYPE SysAllocStringLen(const OLECHAR* strIn, UINT ui) {
    if (ui > kMaxBytes / sizeof(OLECHAR)) return nullptr;
    return Allocate(strIn, ui * static_cast<UINT>(sizeof(OLECHAR)));
}

BSTR STDAPICALLTYPE SysAllocStringByteLen(LPCSTR psz, UINT len) {
    return Allocate(psz, len);
}

INT STDAPICALLTYPE SysReAllocStringLen(BSTR* pbstr, const OLECHAR* psz, UINT len) {
    if (!pbstr) return FALSE;
    if (len > kMaxBytes / sizeof(OLECHAR)) return FALSE;
    // Windows grows the block in place, so a source inside the old string (or none at all) reads
    // the old text; here that text is copied only as far as it reaches and the rest is zeros.
    BSTR old = *pbstr;
    const OLECHAR* from = psz ? psz : old;
    UINT available = len;
    const auto at = reinterpret_cast<std::uintptr_t>(from);
    const auto begin = reinterpret_cast<std::uintptr_t>(old);
    const std::uintptr_t end = begin + SysStringLen(old) * sizeof(OLECHAR);
    if (old && at >= begin && at <= end) {
        available = std::min<UINT>(len, static_cast<UINT>((end - at) / sizeof(OLECHAR)));
    } else if (!psz) {
        available = 0;
    }
    BSTR fresh = SysAllocStringLen(nullptr, len);
    if (!fresh) return FALSE;
    if (available) std::memcpy(fresh, from, available * sizeof(OLECHAR));
    SysFreeString(*pbstr);
    *pbstr = fresh;
    return TRUE;
}

INT STDAPICALLTYPE SysReAllocString(BSTR* pbstr, const OLECHAR* psz) {
    if (!pbstr) return FALSE;
    const std::size_t length = psz ? Length(psz) : 0;
    if (length > kMaxBytes / sizeof(OLECHAR)) return FALSE;
    return SysReAllocStringLen(pbstr, psz, static_cast<UINT>(length));
}

void STDAPICALLTYPE SysFreeString(BSTR bstrString) {
    if (!bstrString) return;
    g_liveBstrs.fetch_sub(1, std::memory_order_relaxed);
    std::free(Block(bstrString));
}

UINT STDAPICALLTYPE SysStringByteLen(BSTR bstr) {
    return bstr ? *Prefix(bstr) : 0;
}

UINT STDAPICALLTYPE SysStringLen(BSTR pbstr) {
    return SysStringByteLen(pbstr) / sizeof(OLECHAR);
}

AutomationLiveCounts AutomationGetLiveCounts() {
    return {g_liveBstrs.load(std::memory_order_relaxed), automation::internal::LiveSafeArrays()};
}

void AutomationFailNextBstrAllocations(std::uint32_t count) {
    g_failingAllocations.store(count, std::memory_order_relaxed);
}

}  // extern "C"
