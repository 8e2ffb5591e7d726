/*
 * Works out per-user folder paths from the environment and creates folders on request. The XDG
 * lookups only build strings and report an unusable environment as an empty string, which callers
 * must check before joining names to it. CreateFolders and PreparePrivateFolder touch the file
 * system and throw on failure.
 */
#include "platform/user_folders.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "messages.h"

namespace velorin::host {
namespace {

// A relative value counts as unset, since it would make the folder depend on the current
// directory.
std::string AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] == '/' ? std::string(value) : std::string();
}

std::string XdgFolder(const char* variable, const char* fallbackUnderHome) {
    std::string folder = AbsoluteEnv(variable);
    if (!folder.empty()) return folder;
    const std::string home = AbsoluteEnv("HOME");
    return home.empty() ? std::string() : JoinPath(home, fallbackUnderHome);
}

std::string WithTrailingSeparator(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder.push_back('/');
    return folder;
}

}  // namespace

std::string ConfigHomeFolder() {
    return XdgFolder("XDG_CONFIG_HOME", ".config");
}
std::string DataHomeFolder() {
    return XdgFolder("XDG_DATA_HOME", ".local/share");
}
std::string CacheHomeFolder() {
    return XdgFolder("XDG_CACHE_HOME", ".cache");
}

// For user 1000 without a usable TMPDIR this gives "/tmp/velorin-1000/".
std::string PrivateTempFolder() {
    std::string root = AbsoluteEnv("TMPDIR");
    if (root.empty()) root = "/tmp";
    return WithTrailingSeparator(JoinPath(root, "velorin-" + std::to_string(::getuid())));
}

// "/a//" and "/b" give "/a/b"; "/" and "b" give "/b". An empty folder returns the name unchanged,
// so the result may be relative.
std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    std::string path = folder;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    if (path != "/") path.push_back('/');
    std::size_t start = 0;
    while (start < name.size() && name[start] == '/') ++start;
    return path + name.substr(start);
}

void CreateFolders(const std::string& folder) {
    if (folder.empty() || folder[0] != '/')
        throw std::runtime_error(FormatMessage(kFolderNotAbsolute, folder));
    std::size_t pos = 1;
    while (pos <= folder.size()) {
        std::size_t next = folder.find('/', pos);
        if (next == std::string::npos) next = folder.size();
        const std::string part = folder.substr(0, next);
        // A doubled slash makes next equal pos and is skipped. EEXIST is accepted because parents
        // usually exist, or another process may have just created the folder.
        if (next > pos && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            throw std::runtime_error(FormatMessage(kCannotCreateFolder, part, std::strerror(errno)));
        }
        pos = next + 1;
    }
    struct stat st {};
    // mkdir reports EEXIST for a plain file too, so the final path is checked here. stat follows
    // links, so a link to a folder passes.
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        throw std::runtime_error(FormatMessage(kCannotCreateFolder, folder, std::strerror(ENOTDIR)));
    }
}

void PreparePrivateFolder(const std::string& folder, bool requireExec) {
    CreateFolders(folder);
    std::string path = folder;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    struct stat st {};
    // lstat looks at a link itself, but a trailing slash would make the system follow it, which is
    // why the slashes are removed above.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) {
        throw std::runtime_error(FormatMessage(kFolderNotPrivate, folder));
    }
    // Mode 0755 has 055 left under the mask and is narrowed to 0700; a folder already at 0700 is
    // not touched.
    if ((st.st_mode & 077) != 0 && ::chmod(path.c_str(), 0700) != 0) {
        throw std::runtime_error(FormatMessage(kFolderNotPrivate, folder));
    }
    if (requireExec) {
        struct statvfs vfs {};
        if (::statvfs(path.c_str(), &vfs) != 0 || (vfs.f_flag & ST_NOEXEC) != 0) {
            throw std::runtime_error(FormatMessage(kFolderNoExec, folder));
        }
    }
}

}  // namespace velorin::host
