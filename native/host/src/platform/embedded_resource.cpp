/*
 * Finds a resource linked into the host by name and returns either its bytes or the size and
 * checksum recorded for the library packed in it. Both public functions go through Lookup and one
 * constant table, so they agree on which names exist and can be called in any order. The bytes are
 * a view into the loaded host image, not a copy, and must not be used after the host is unmapped.
 */
#include "platform/embedded_resource.h"

#include <strings.h>

#include <cstring>

// Defined by the assembler stubs that each host library target embeds (see native/host/CMakeLists.txt).
extern "C" {
// Only the addresses of these labels matter, and each end label lies one past the last byte.
// Hidden visibility ties them to this host library, even when another one in the process has the
// same names.
extern const unsigned char clr_host_zip32_start[] __attribute__((visibility("hidden")));
extern const unsigned char clr_host_zip32_end[] __attribute__((visibility("hidden")));
extern const unsigned char clr_host_zip32_identity_start[] __attribute__((visibility("hidden")));
extern const unsigned char clr_host_zip32_identity_end[] __attribute__((visibility("hidden")));
}

namespace velorin::host {
namespace {

struct EmbeddedResource {
    const char* name;
    const unsigned char* start;
    const unsigned char* end;
    const unsigned char* identityStart;
    const unsigned char* identityEnd;
};

const EmbeddedResource kResources[] = {
    {"CLR_HOST_ZIP32", clr_host_zip32_start, clr_host_zip32_end, clr_host_zip32_identity_start,
     clr_host_zip32_identity_end},
};

const EmbeddedResource* Lookup(std::string_view name) {
    for (const auto& resource : kResources) {
        // The lengths are compared first because strncasecmp stops after name.size() characters:
        // without that, "CLR_HOST" would match as a prefix. The view also need not be
        // null-terminated.
        if (std::strlen(resource.name) == name.size() &&
            ::strncasecmp(resource.name, name.data(), name.size()) == 0) {
            return &resource;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<std::span<const unsigned char>> FindResource(std::string_view name) {
    const EmbeddedResource* resource = Lookup(name);
    if (resource == nullptr || resource->end <= resource->start) return std::nullopt;
    return std::span<const unsigned char>(resource->start,
                                          static_cast<std::size_t>(resource->end - resource->start));
}

std::optional<LibraryIdentity> FindResourceIdentity(std::string_view name) {
    const EmbeddedResource* resource = Lookup(name);
    // Layout written by the compressor tool: 64-bit size, 32-bit CRC-32, 32 bits reserved, little-endian.
    if (resource == nullptr || resource->identityEnd - resource->identityStart != 16) return std::nullopt;
    LibraryIdentity identity;
    // memcpy works at any alignment of the label. The checksum follows the 8-byte size, and bytes
    // 12 to 15 are not read.
    std::memcpy(&identity.size, resource->identityStart, sizeof identity.size);
    std::memcpy(&identity.crc32, resource->identityStart + 8, sizeof identity.crc32);
    return identity;
}

}  // namespace velorin::host
