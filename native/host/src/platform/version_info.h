// Version information of a native file: the fixed file version and the key=value strings of the
// "Velorin" ELF note that the build attaches to our libraries (cmake/VersionNote.cmake).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velorin::host {

struct FileVersionInfo {
    // major, minor, release, build
    std::array<std::uint16_t, 4> fileVersion{};
    std::vector<std::pair<std::string, std::string>> strings;

    // The value of a string whose key matches ignoring case, if present.
    std::optional<std::string> Value(std::string_view key) const;
};

// Finds the version note in the contents of one PT_NOTE segment. Malformed notes give nullopt.
std::optional<FileVersionInfo> ParseVersionNotes(std::span<const unsigned char> notes, std::size_t alignment);

// Reads the version note of an ELF file through its program headers (no section headers needed, so
// stripped files work). A missing file, a file that is not ELF or has no such note gives nullopt.
std::optional<FileVersionInfo> ReadFileVersionInfo(const std::string& path);
// The same for a file already open for reading.
std::optional<FileVersionInfo> ReadFileVersionInfo(int fd);

// Edition number: 1 when the file's "VersionType" string is "Full" (ignoring case), else 0.
int GetVersionType(const std::string& path);

// True when both files carry version information and all four version parts are equal.
bool CompareFileVersions(const std::string& first, const std::string& second);

}  // namespace velorin::host
