// File operations with the safe forms the loader needs on Linux: files are replaced by renaming a
// complete new file over the old one, and only files of this user (or the system) are trusted.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/file_descriptor.h"

namespace velorin::host {

// True when `path` names a regular file (following a link).
bool FileExists(const std::string& path);

// Size of the regular file `path` (not following a final link), nullopt otherwise.
std::optional<std::uint64_t> RegularFileSize(const std::string& path);

// True when `path` is a file that no other user can have planted or changed: the file, and a final
// link if it is one, are owned by the calling user or by root, and the file is a regular file that
// neither group nor others may write.
bool IsTrustedFile(const std::string& path);

// How OpenRegularFile treats a final symbolic link.
enum class FinalLink { kFollow, kRefuse };

// Opens `path` for reading only if it names a regular file, and without ever blocking: the type is
// checked before the file is opened (so a FIFO or device is never opened at all), the open does not
// wait for a writer, and the descriptor is checked again to be that same regular file. An empty
// descriptor otherwise.
FileDescriptor OpenRegularFile(const std::string& path, FinalLink link);

// OpenRegularFile for a file that passes IsTrustedFile, checked again on the open descriptor.
FileDescriptor OpenTrustedFile(const std::string& path);

// Deletes a file; false when it is missing or cannot be deleted.
bool DeleteFile(const std::string& path);

// The folder part of a path with its trailing separator; empty when there is none.
std::string FolderOf(const std::string& path);

// A new file that replaces `target` only when committed: it is created under a unique name in the
// target's folder, and Commit() renames it over the target, so other processes see either the old
// complete file or the new complete file. An uncommitted file is removed when the object ends.
class ReplacementFile {
  public:
    ReplacementFile(std::string target, mode_t mode);
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;
    ~ReplacementFile();

    int Descriptor() const noexcept { return fd_.Get(); }
    const std::string& TemporaryPath() const noexcept { return temporary_; }
    void Write(std::span<const unsigned char> bytes);
    void Commit();

  private:
    std::string target_;
    std::string temporary_;
    FileDescriptor fd_;
    bool committed_ = false;
};

// Removes what writers of `name` in `folder` left behind when they were killed mid-write: this user's
// files named like a ReplacementFile's (".<name>.XXXXXX") last changed more than `minimumAgeSeconds`
// ago. A live writer's file is younger, since writing one takes well under a second.
void RemoveStaleTemporaries(const std::string& folder, const std::string& name, long minimumAgeSeconds);
inline constexpr long kStaleTemporaryAgeSeconds = 600;

// Writes all bytes to fd; throws std::runtime_error naming `path` on failure.
void WriteAll(int fd, std::span<const unsigned char> bytes, const std::string& path);

// Reads exactly `size` bytes at `offset`; false on an error or a file that ends first.
bool ReadExactlyAt(int fd, void* buffer, std::size_t size, std::uint64_t offset);

}  // namespace velorin::host
