// The resources a host library carries: named ELF sections filled at build time and read back
// through the hidden start/end labels of cmake/EmbedBinary.cmake.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace velorin::host {

// What the build knew about the library it compressed into the resource: its size and the CRC-32 of
// its bytes (zlib's crc32). A deployed copy is that library only when both match.
struct LibraryIdentity {
    std::uint64_t size = 0;
    std::uint32_t crc32 = 0;
    friend bool operator==(const LibraryIdentity&, const LibraryIdentity&) = default;
};

// The bytes of the resource `name` (matched ignoring case, as resource names are), or nullopt when
// the host carries no such resource or it is empty.
std::optional<std::span<const unsigned char>> FindResource(std::string_view name);

// The identity of the library compressed into the resource `name`, if the host carries one.
std::optional<LibraryIdentity> FindResourceIdentity(std::string_view name);

}  // namespace velorin::host
