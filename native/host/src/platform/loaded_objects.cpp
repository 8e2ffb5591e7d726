/*
 * Walks the loader's list of mapped objects and compares recorded names with the given path byte
 * for byte.
 */
#include "platform/loaded_objects.h"

#include <link.h>

#include <cstring>

namespace velorin::host {

bool IsMappedInThisProcess(const std::string& path) {
    // The main program is listed under an empty name, so an empty path would otherwise match it.
    if (path.empty()) return false;
    struct Search {
        const char* path;
        bool found = false;
    } search{path.c_str()};
    ::dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto* s = static_cast<Search*>(data);
            s->found = info->dlpi_name != nullptr && std::strcmp(info->dlpi_name, s->path) == 0;
            // Nonzero ends the walk, so no later object can overwrite the match.
            return s->found ? 1 : 0;
        },
        &search);
    return search.found;
}

}  // namespace velorin::host
