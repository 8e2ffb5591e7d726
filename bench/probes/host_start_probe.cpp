// The smallest native program of the library: load the host library, get ClrHost, release it, exit.
// The start-up benchmark times this process against the runtime running a trivial program. Exits 0
// when ClrHost came, 1 (with the loader's message) when not.
#include <cstdio>

#include <automation/oleauto.h>

#include <host/clr_host_library.h>

int main() {
    IDispatch* host = nullptr;
    ULONG_PTR module = 0;
    GetClrLibraryHandle(&host, &module);
    if (host == nullptr) {
        BSTR text = nullptr;
        GetClrLibraryLastError(&text);
        std::fputs("host_start_probe: no ClrHost: ", stderr);
        for (UINT i = 0; text != nullptr && i < SysStringLen(text); ++i)
            std::fputc(text[i] < 0x80 ? static_cast<char>(text[i]) : '?', stderr);
        std::fputc('\n', stderr);
        SysFreeString(text);
        return 1;
    }
    host->Release();
    return 0;
}
