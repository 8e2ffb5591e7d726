/*
 * Checks, opens, replaces and reads files through POSIX calls, reporting a failed check or open as
 * an empty result and a failed write as an exception. Opening examines the path first and the open
 * descriptor again afterwards, because the path can name something else in between. A replacement
 * is built in a temporary file beside its target, filled through Write or the raw descriptor, and
 * takes the target's name only in Commit. RemoveStaleTemporaries recognises leftovers by the same
 * name pattern that the ReplacementFile constructor uses, so the two must change together.
 */
#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <stdexcept>

#include "messages.h"

namespace velorin::host {
namespace {

bool OwnedByUserOrSystem(const struct stat& st) {
    return st.st_uid == ::getuid() || st.st_uid == 0;
}

}  // namespace

bool FileExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::uint64_t> RegularFileSize(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<std::uint64_t>(st.st_size);
}

bool IsTrustedFile(const std::string& path) {
    struct stat link {};
    if (path.empty() || ::lstat(path.c_str(), &link) != 0) return false;
    // lstat describes the link itself and stat the file behind it, so both owners are checked. The
    // link's own permission bits are ignored, since Linux does not use them.
    if (S_ISLNK(link.st_mode) && !OwnedByUserOrSystem(link)) return false;
    struct stat file {};
    if (::stat(path.c_str(), &file) != 0 || !S_ISREG(file.st_mode)) return false;
    return OwnedByUserOrSystem(file) && (file.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

FileDescriptor OpenRegularFile(const std::string& path, FinalLink link) {
    struct stat before {};
    const int found =
        link == FinalLink::kFollow ? ::stat(path.c_str(), &before) : ::lstat(path.c_str(), &before);
    if (path.empty() || found != 0 || !S_ISREG(before.st_mode)) return {};
    // If the entry turns into a FIFO or terminal after the check, O_NONBLOCK keeps the open from
    // waiting and O_NOCTTY keeps the terminal from becoming the controlling one.
    const int flags =
        O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (link == FinalLink::kRefuse ? O_NOFOLLOW : 0);
    FileDescriptor fd(::open(path.c_str(), flags));
    struct stat opened {};
    // The entry may have been swapped between the check and the open.
    if (!fd || ::fstat(fd.Get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
        opened.st_dev != before.st_dev || opened.st_ino != before.st_ino) {
        return {};
    }
    return fd;
}

FileDescriptor OpenTrustedFile(const std::string& path) {
    if (!IsTrustedFile(path)) return {};
    FileDescriptor fd = OpenRegularFile(path, FinalLink::kFollow);
    struct stat st {};
    // The path may lead to a different file by now, so owner and mode are read again from the
    // descriptor that is returned.
    if (!fd || ::fstat(fd.Get(), &st) != 0 || !OwnedByUserOrSystem(st) ||
        (st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return {};
    return fd;
}

bool DeleteFile(const std::string& path) {
    return !path.empty() && ::unlink(path.c_str()) == 0;
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

void RemoveStaleTemporaries(const std::string& folder, const std::string& name, long minimumAgeSeconds) {
    DIR* directory = ::opendir(folder.c_str());
    if (directory == nullptr) return;
    const std::string prefix = "." + name + ".";
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(directory)) {
        const std::string_view entryName(entry->d_name);
        // The 6 stands for the characters that replace XXXXXX: for "a.so" the prefix ".a.so." has
        // 6 characters, so only entries of 12 can match.
        if (entryName.size() != prefix.size() + 6 || !entryName.starts_with(prefix)) continue;
        struct stat st {};
        if (::fstatat(::dirfd(directory), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        // A file exactly minimumAgeSeconds old is removed; one with a modification time in the
        // future gives a negative age and stays.
        if (!S_ISREG(st.st_mode) || st.st_uid != ::getuid() || now - st.st_mtime < minimumAgeSeconds)
            continue;
        ::unlinkat(::dirfd(directory), entry->d_name, 0);
    }
    ::closedir(directory);
}

void WriteAll(int fd, std::span<const unsigned char> bytes, const std::string& path) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        // A write of 0 bytes sets no errno, so EIO is reported for it. A short write is no error:
        // the loop continues with the rest.
        if (n <= 0)
            throw std::runtime_error(
                FormatMessage(kCannotWriteFile, path, std::strerror(n < 0 ? errno : EIO)));
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
}

ReplacementFile::ReplacementFile(std::string target, mode_t mode) : target_(std::move(target)) {
    const auto slash = target_.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target_.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target_ : target_.substr(slash + 1);
    // A leading dot keeps the half-written file out of a plain listing; the name stays unique per writer.
    temporary_ = folder + "." + name + ".XXXXXX";
    // mkostemp fills in the XXXXXX inside temporary_ itself. Using the target's folder keeps both
    // names on one file system, which rename requires.
    const int fd = ::mkostemp(temporary_.data(), O_CLOEXEC);
    if (fd < 0) throw std::runtime_error(FormatMessage(kCannotCreateFile, target_, std::strerror(errno)));
    fd_.Reset(fd);
    // fchmod sets the exact mode, whatever the umask. On failure the file is unlinked here,
    // because the destructor does not run when a constructor throws.
    if (::fchmod(fd, mode) != 0) {
        const int error = errno;
        ::unlink(temporary_.c_str());
        fd_.Reset();
        throw std::runtime_error(FormatMessage(kCannotCreateFile, target_, std::strerror(error)));
    }
}

ReplacementFile::~ReplacementFile() {
    if (!committed_ && fd_) ::unlink(temporary_.c_str());
}

void ReplacementFile::Write(std::span<const unsigned char> bytes) {
    WriteAll(fd_.Get(), bytes, target_);
}

void ReplacementFile::Commit() {
    // Closing comes before the rename because a delayed write error may appear only here. Linux
    // frees the descriptor even when close fails, so it is released, not closed again: its number
    // may already belong to another file.
    if (::close(fd_.Get()) != 0) {
        const int error = errno;
        static_cast<void>(fd_.Release());
        ::unlink(temporary_.c_str());
        committed_ = true;
        throw std::runtime_error(FormatMessage(kCannotWriteFile, target_, std::strerror(error)));
    }
    static_cast<void>(fd_.Release());
    // Set before the rename so that the destructor leaves the temporary name alone, whether the
    // rename succeeds or the branch below has removed the file.
    committed_ = true;
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary_.c_str());
        throw std::runtime_error(FormatMessage(kCannotReplaceFile, target_, std::strerror(error)));
    }
}

bool ReadExactlyAt(int fd, void* buffer, std::size_t size, std::uint64_t offset) {
    auto* out = static_cast<unsigned char*>(buffer);
    while (size > 0) {
        const ssize_t n = ::pread(fd, out, size, static_cast<off_t>(offset));
        // 0 means the file ended early: 100 bytes at offset 50 of a 120-byte file yield 70, then
        // 0, and the result is false with the buffer partly filled.
        if (n <= 0) return false;
        out += n;
        size -= static_cast<std::size_t>(n);
        offset += static_cast<std::uint64_t>(n);
    }
    return true;
}

}  // namespace velorin::host
