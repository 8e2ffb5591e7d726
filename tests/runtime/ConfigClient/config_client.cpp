// A native client that reads one application setting through the bridge:
// System.Configuration.ConfigurationManager.AppSettings[key], as a program reads its own settings.
// Prints "value: <text>", "none" when the setting is missing, or "error: <message>"; the domain
// configuration tests run copies of it beside a settings file of their own, or none.
#include <cstdio>
#include <string>

#include <automation/automation.h>
#include <automation/dispatch.h>
#include <host/clr_host_library.h>

namespace {

using automation::Dispatcher;
using automation::Variant;

// ClrHost members, by dispatch identifier.
constexpr DISPID kGetTypeByName = 28;
constexpr DISPID kCreateStaticObject = 57;
// ClrObject.GetPropertyValue(name).
constexpr DISPID kGetPropertyValue = 77;

constexpr const char* kConfigurationManager =
    "System.Configuration.ConfigurationManager, System.Configuration, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b03f5f7f11d50a3a";

std::string LibraryError() {
    BSTR text = nullptr;
    GetClrLibraryLastError(&text);
    return automation::Bstr::Adopt(text).ToUtf8();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <setting>\n", argv[0]);
        return 2;
    }
    CoInitialize(nullptr);
    int status = 0;
    {
        IDispatch* rawHost = nullptr;
        ULONG_PTR module = 0;
        GetClrLibraryHandle(&rawHost, &module);
        if (rawHost == nullptr) {
            std::printf("error: %s\n", LibraryError().c_str());
            return 1;
        }
        try {
            Dispatcher host(automation::ComPtr<IDispatch>::Adopt(rawHost));
            Variant type = host.Call(kGetTypeByName, kConfigurationManager);
            Dispatcher manager(host.Call(kCreateStaticObject, type).ToDispatch());
            Dispatcher settings(manager.Call(kGetPropertyValue, "AppSettings").ToDispatch());
            Variant value = settings.Call("Get", argv[1]);
            if (value.Type() == VT_BSTR) {
                std::printf("value: %s\n", value.ToString().c_str());
            } else {
                std::printf("none\n");
            }
        } catch (const automation::Error& e) {
            std::printf("error: %s\n", e.what());
            status = 1;
        }
    }
    CoUninitialize();
    return status;
}
