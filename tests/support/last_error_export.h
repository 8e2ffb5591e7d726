// The runtime library's GetClrLastErrorMessage export, looked up in the very library the tests' hosts
// come from: the one the host library deployed, or the one the test loads itself.
#pragma once

#include <dlfcn.h>

#include <cstdint>

#include <automation/interfaces.h>
#include <automation/types.h>

#if defined(VELORIN_TEST_WITH_HOST_LIBRARY)
#include <host/clr_host_library.h>
#endif

namespace velorin::test {

using MessageExport = int32_t(STDCALL*)(HRESULT, BSTR*);

// Null when the library does not export it.
inline MessageExport LastErrorMessageExport() {
#if defined(VELORIN_TEST_WITH_HOST_LIBRARY)
    static void* library = [] {
        IDispatch* host = nullptr;
        ULONG_PTR module = 0;
        GetClrLibraryHandle(&host, &module);
        if (host != nullptr) host->Release();
        return reinterpret_cast<void*>(module);
    }();
#else
    static void* library = dlopen(VELORIN_TEST_RUNTIME_LIBRARY, RTLD_NOW | RTLD_LOCAL);
#endif
    return library ? reinterpret_cast<MessageExport>(dlsym(library, "GetClrLastErrorMessage")) : nullptr;
}

}  // namespace velorin::test
