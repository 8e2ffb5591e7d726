// What the system loader has mapped into this process, asked without touching any file.
#pragma once

#include <string>

namespace velorin::host {

// True when a shared object loaded under exactly this path is mapped in the process. Unlike
// dlopen(RTLD_NOLOAD), which opens a path it does not find among the loaded objects, this only
// walks the loader's own list, so whatever now lies at the path is never opened.
bool IsMappedInThisProcess(const std::string& path);

}  // namespace velorin::host
