#include "domain_configuration.h"

#include <unistd.h>

#include <string>

namespace velorin::runtime {
namespace {

// The executable's absolute path; empty when /proc is not mounted.
std::string ExecutablePath() {
    std::string path(256, '\0');
    while (true) {
        ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
        if (length < 0) return {};
        if (static_cast<size_t>(length) < path.size()) {
            path.resize(static_cast<size_t>(length));
            return path;
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace

void ConfigureProcessDomain(MonoDomain* domain) noexcept {
    try {
        std::string executable = ExecutablePath();
        auto slash = executable.rfind('/');
        if (slash == std::string::npos) return;
        std::string folder = slash == 0 ? std::string("/") : executable.substr(0, slash);
        mono_domain_set_config(domain, folder.c_str(), (executable + ".config").c_str());
    } catch (...) {
        // Out of memory for two paths: the domain keeps running without a configuration file.
    }
}

}  // namespace velorin::runtime
