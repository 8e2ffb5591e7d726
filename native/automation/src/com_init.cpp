// COM start-up as a per-thread counter, and the task allocator.
#include <cstdlib>

#include <automation/oleauto.h>

namespace {

struct ThreadState {
    ULONG count = 0;
    DWORD model = 0;
};
thread_local ThreadState state;

constexpr DWORD kModelMask = COINIT_APARTMENTTHREADED;

}  // namespace

extern "C" {

// Only the first call on a thread sets the model; a repeat with the same model returns S_FALSE but
// still counts, so it needs its own CoUninitialize.
HRESULT STDAPICALLTYPE CoInitializeEx(LPVOID pvReserved, DWORD dwCoInit) {
    if (pvReserved) return E_INVALIDARG;
    const DWORD model = dwCoInit & kModelMask;
    if (state.count == 0) {
        state.model = model;
        state.count = 1;
        return S_OK;
    }
    // A refused call leaves the count alone and must not be paired with CoUninitialize.
    if (state.model != model) return RPC_E_CHANGED_MODE;
    ++state.count;
    return S_FALSE;
}

HRESULT STDAPICALLTYPE CoInitialize(LPVOID pvReserved) {
    return CoInitializeEx(pvReserved, COINIT_APARTMENTTHREADED);
}

void STDAPICALLTYPE CoUninitialize() {
    // The count is unsigned, so a surplus call would wrap it without this test.
    if (state.count > 0) --state.count;
}

LPVOID STDAPICALLTYPE CoTaskMemAlloc(SIZE_T cb) {
    return std::malloc(cb ? cb : 1);
}

LPVOID STDAPICALLTYPE CoTaskMemRealloc(LPVOID pv, SIZE_T cb) {
    // A size of zero could make realloc free the block, so one byte is requested.
    return std::realloc(pv, cb ? cb : 1);
}

void STDAPICALLTYPE CoTaskMemFree(LPVOID pv) {
    std::free(pv);
}

}  // extern "C"
