// The file a loaded module was mapped from, found through /proc/self/maps. dladdr() would give the
// string that was passed to dlopen(), which may be relative or a link.
#pragma once

#include <string>

namespace velorin::host {

// Full path of the file whose mapping contains `address`, or empty if none does.
std::string ModuleFileNameOf(const void* address);

}  // namespace velorin::host
