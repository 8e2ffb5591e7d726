/*
 * Scans this process's memory map for the range holding the given address and returns the path on
 * that line.
 */
#include "platform/module_file_name.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <fstream>

namespace velorin::host {

std::string ModuleFileNameOf(const void* address) {
    const auto target = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        // start-end perms offset dev inode path; the path starts at the first '/' after the inode.
        std::uintptr_t start = 0;
        std::uintptr_t end = 0;
        if (std::sscanf(line.c_str(), "%" SCNxPTR "-%" SCNxPTR, &start, &end) != 2) continue;
        // The end is exclusive: in 1000-2000, address 1fff matches and 2000 does not.
        if (target < start || target >= end) continue;
        const auto slash = line.find('/');
        // Anonymous memory and entries such as [heap] have no path; ranges do not overlap, so no
        // later line could match.
        if (slash == std::string::npos) return {};
        std::string path = line.substr(slash);
        constexpr std::string_view kDeleted = " (deleted)";
        // The kernel adds this mark once the mapped file is unlinked; the caller gets the bare
        // path.
        if (path.ends_with(kDeleted)) path.resize(path.size() - kDeleted.size());
        return path;
    }
    return {};
}

}  // namespace velorin::host
