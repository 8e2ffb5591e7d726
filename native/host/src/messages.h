// The host library's messages. The first group is the library's documented texts, kept verbatim;
// the second group words the file-system failures the loader reports on Linux.
#pragma once

#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

namespace velorin::host {

inline constexpr const char* kFrameworkMissing =
    "Velorin Common Language Runtime Library requires .Net framework %s or later installed on this computer.";
// These texts without a placeholder are complete as they stand. Those with one must be passed
// through FormatMessage with as many arguments as placeholders, in the order in which they appear.
inline constexpr const char* kLibraryNotLoaded =
    "Velorin Common Language Runtime Library Resources cannot be loaded.";
inline constexpr const char* kFunctionNotFound = "Function not found: %s";
// The four %d accept narrower integers too: a std::uint16_t version part is promoted to int when
// it reaches snprintf.
inline constexpr const char* kIncompatibleLibrary =
    "Incompatible Velorin Common Language Runtime Library. Required version: %d.%d.%d.%d";
inline constexpr const char* kResourcesNotCreated =
    "Velorin Common Language Runtime Library Resources cannot be created.";
inline constexpr const char* kResourcesNotSaved =
    "Velorin Common Language Runtime Library Resources cannot be loaded and saved. Make sure the application "
    "has "
    "permission to write Velorin resource library file to the directory below. \r\n\r\n%s";
// %.8X pads with zeros to eight upper-case hexadecimal digits, so 0x80004005 prints as 80004005
// and 5 as 00000005.
inline constexpr const char* kOleError = "OLE error %.8X";

inline constexpr const char* kCannotCreateFile = "Cannot create file \"%s\". %s";
inline constexpr const char* kCannotOpenFile = "Cannot open file \"%s\". %s";
inline constexpr const char* kCannotWriteFile = "Cannot write file \"%s\". %s";
inline constexpr const char* kCannotReadFile = "Cannot read file \"%s\". %s";
inline constexpr const char* kCannotReplaceFile = "Cannot replace file \"%s\". %s";
inline constexpr const char* kCannotCreateFolder = "Cannot create folder \"%s\". %s";
inline constexpr const char* kFolderNotAbsolute = "Folder \"%s\" is not an absolute path.";
inline constexpr const char* kFolderNotPrivate = "Folder \"%s\" is not a private folder of this user.";
inline constexpr const char* kFolderNoExec =
    "Folder \"%s\" is on a file system that does not allow running programs.";
inline constexpr const char* kDecompressionError = "Decompression error in \"%s\": %s";
inline constexpr const char* kLibraryMismatch =
    "The library written to \"%s\" does not match the library carried by the host.";

namespace detail {
// The pointer stays valid only as long as s does. A plain char*, such as the result of strerror,
// fails the constraint of the template below and lands here as a temporary std::string, which
// lives until the snprintf call that uses it has returned.
inline const char* FormatArgument(const std::string& s) {
    return s.c_str();
}
template <typename T>
T FormatArgument(T value) requires std::is_arithmetic_v<T> || std::is_same_v<T, const char*> {
    return value;
}
}  // namespace detail

// printf-style formatting of the texts above; arguments are strings (UTF-8) or numbers.
template <typename... Args>
std::string FormatMessage(const char* format, const Args&... args) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    // The first pass writes nothing and only measures. The warnings are off because the format is
    // not a literal, so the caller must match argument types to placeholders.
    const int size = std::snprintf(nullptr, 0, format, detail::FormatArgument(args)...);
    // A formatting error or an empty result gives back the raw format, placeholders included.
    if (size <= 0) return std::string(format);
    // snprintf also writes a terminator that size leaves out: kFunctionNotFound with "Foo"
    // measures 23, so the buffer holds 24.
    std::vector<char> buffer(static_cast<std::size_t>(size) + 1);
    std::snprintf(buffer.data(), buffer.size(), format, detail::FormatArgument(args)...);
#pragma GCC diagnostic pop
    return std::string(buffer.data(), static_cast<std::size_t>(size));
}

}  // namespace velorin::host
