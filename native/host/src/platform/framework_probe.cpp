#include "platform/framework_probe.h"

#include <dlfcn.h>

#include <cctype>
#include <cstdlib>

#include "platform/file_system.h"
#include "platform/loadable_library.h"

namespace velorin::host {
namespace {

constexpr const char* kDefaultRuntimeLibrary = "libmonosgen-2.0.so.1";
constexpr const char* kDefaultClassLibrary = "/usr/lib/mono/4.5/mscorlib.dll";

std::string EnvOr(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0' ? std::string(value) : std::string(fallback);
}

std::optional<int> ParseNumber(const std::string& text, std::size_t& pos) {
    if (pos >= text.size() || !std::isdigit(static_cast<unsigned char>(text[pos]))) return std::nullopt;
    long value = 0;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        value = value * 10 + (text[pos++] - '0');
        if (value > 100000) return std::nullopt;
    }
    return static_cast<int>(value);
}

}  // namespace

std::optional<RuntimeVersion> ParseRuntimeVersion(const std::string& buildInfo) {
    std::size_t pos = 0;
    const auto major = ParseNumber(buildInfo, pos);
    if (!major || pos >= buildInfo.size() || buildInfo[pos] != '.') return std::nullopt;
    ++pos;
    const auto minor = ParseNumber(buildInfo, pos);
    if (!minor) return std::nullopt;
    return RuntimeVersion{*major, *minor};
}

bool IsRuntimeInstalled(RuntimeVersion required) {
    const std::string library = EnvOr("VELORIN_MONO_LIBRARY", kDefaultRuntimeLibrary);
    // A path (unlike a bare name, which the system loader looks up in its own folders) is checked
    // before the loader opens it: a FIFO would make it wait for ever, a truncated file crash it.
    if (library.find('/') != std::string::npos && !IsCompleteSharedObjectFile(library)) return false;
    // Kept mapped once opened: Mono registers process-wide handlers on load and must not be unloaded.
    void* handle = ::dlopen(library.c_str(), RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
    if (handle == nullptr) return false;
    using BuildInfoFunction = char* (*)();
    using FreeFunction = void (*)(void*);
    auto buildInfo = reinterpret_cast<BuildInfoFunction>(::dlsym(handle, "mono_get_runtime_build_info"));
    auto release = reinterpret_cast<FreeFunction>(::dlsym(handle, "mono_free"));
    bool usable = false;
    if (buildInfo != nullptr) {
        char* text = buildInfo();
        if (text != nullptr) {
            const auto version = ParseRuntimeVersion(text);
            usable = version && *version >= required;
            if (release != nullptr) release(text);
        }
    }
    ::dlclose(handle);
    return usable && FileExists(EnvOr("VELORIN_MONO_CLASS_LIBRARY", kDefaultClassLibrary));
}

}  // namespace velorin::host
