// Finds out whether a usable Mono runtime is installed, without linking it: the runtime library is
// opened with dlopen and asked for its build information, which is safe before Mono starts.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace velorin::host {

struct RuntimeVersion {
    int major = 0;
    int minor = 0;
    friend auto operator<=>(const RuntimeVersion&, const RuntimeVersion&) = default;
};

// The leading "major.minor" of a build information text such as "6.8.0.105 (Debian ...)".
std::optional<RuntimeVersion> ParseRuntimeVersion(const std::string& buildInfo);

// True when the Mono runtime library (libmonosgen-2.0.so.1, or the file named by
// $VELORIN_MONO_LIBRARY) loads, reports at least `required`, and its 4.5 class library
// (/usr/lib/mono/4.5/mscorlib.dll, or $VELORIN_MONO_CLASS_LIBRARY) exists.
bool IsRuntimeInstalled(RuntimeVersion required);

}  // namespace velorin::host
