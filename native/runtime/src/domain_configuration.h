// The default domain's configuration file, where .NET looks for a process's: the executable's path
// plus ".config" (from /proc/self/exe), and the executable's folder as the application base. A missing
// file means machine defaults; the library brings no settings of its own.
#pragma once

#include "mono_api.h"

namespace velorin::runtime {

void ConfigureProcessDomain(MonoDomain* domain) noexcept;

}  // namespace velorin::runtime
