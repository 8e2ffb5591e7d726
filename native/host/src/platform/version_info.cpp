/*
 * Finds version data in an ELF file by going from the identification bytes to the program headers,
 * on to the note segments, and then to the first note with our owner and type. Counts and sizes
 * taken from the file are bounded before memory is allocated for them, and damaged data ends in
 * nullopt. GetVersionType and CompareFileVersions build on this path and turn missing data into 0
 * and false.
 */
#include "platform/version_info.h"

#include <elf.h>
#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <cstring>

#include "platform/file_descriptor.h"
#include "platform/file_system.h"

namespace velorin::host {
namespace {

constexpr std::string_view kNoteOwner = "Velorin";
constexpr std::uint32_t kVersionNoteType = 1;
// Version notes are a few hundred bytes; anything far larger is not ours and is not read.
constexpr std::uint64_t kMaxNoteSegment = 1 << 20;
constexpr std::uint16_t kMaxProgramHeaders = 4096;

// Copies the bytes because an offset need not suit T's alignment. There is no bounds check: the
// caller must make sure that sizeof(T) bytes remain at `offset`.
template <typename T>
T Load(std::span<const unsigned char> bytes, std::size_t offset) {
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// 19 with alignment 4 gives 22 / 4 * 4 = 20; a value that is already a multiple stays as it is.
// The alignment must not be 0.
std::size_t AlignUp(std::size_t value, std::size_t alignment) {
    return (value + alignment - 1) / alignment * alignment;
}

// Expects four 16-bit version parts in the first 8 bytes, then null-terminated key=value strings
// closed by an empty one.
std::optional<FileVersionInfo> ParseDescriptor(std::span<const unsigned char> desc) {
    FileVersionInfo info;
    if (desc.size() < 8) return std::nullopt;
    for (std::size_t i = 0; i < 4; ++i) info.fileVersion[i] = Load<std::uint16_t>(desc, 2 * i);
    std::size_t pos = 8;
    // Strings end at an empty string; a table that runs off the descriptor is malformed.
    while (true) {
        // The closing empty string is required: a descriptor of just 8 bytes is refused, while a
        // ninth byte of zero gives a version without strings.
        if (pos >= desc.size()) return std::nullopt;
        const auto* start = reinterpret_cast<const char*>(desc.data() + pos);
        const void* zero = std::memchr(start, 0, desc.size() - pos);
        if (zero == nullptr) return std::nullopt;
        std::string_view entry(start, static_cast<const char*>(zero) - start);
        pos += entry.size() + 1;
        if (entry.empty()) break;
        const auto equals = entry.find('=');
        // One entry without a key rejects the whole descriptor; "Key=" is accepted with an empty
        // value.
        if (equals == std::string_view::npos || equals == 0) return std::nullopt;
        info.strings.emplace_back(std::string(entry.substr(0, equals)),
                                  std::string(entry.substr(equals + 1)));
    }
    return info;
}

struct NoteSegment {
    std::uint64_t offset;
    std::uint64_t size;
    std::uint64_t alignment;
};

// A template because 32-bit and 64-bit headers differ in layout. On failure the list is empty,
// which the caller treats like a file without notes.
template <typename Ehdr, typename Phdr>
std::vector<NoteSegment> NoteSegments(int fd) {
    std::vector<NoteSegment> segments;
    Ehdr header;
    if (!ReadExactlyAt(fd, &header, sizeof header, 0)) return segments;
    // The table is read straight into an array of Phdr, so the file's entry size must match
    // exactly.
    if (header.e_phentsize != sizeof(Phdr) || header.e_phnum > kMaxProgramHeaders) return segments;
    std::vector<Phdr> programHeaders(header.e_phnum);
    if (!ReadExactlyAt(fd, programHeaders.data(), programHeaders.size() * sizeof(Phdr), header.e_phoff)) {
        return segments;
    }
    for (const Phdr& ph : programHeaders) {
        if (ph.p_type == PT_NOTE && ph.p_filesz > 0 && ph.p_filesz <= kMaxNoteSegment) {
            segments.push_back({ph.p_offset, ph.p_filesz, ph.p_align});
        }
    }
    return segments;
}

}  // namespace

std::optional<std::string> FileVersionInfo::Value(std::string_view key) const {
    for (const auto& [name, value] : strings) {
        if (name.size() == key.size() && ::strncasecmp(name.data(), key.data(), key.size()) == 0)
            return value;
    }
    return std::nullopt;
}

std::optional<FileVersionInfo> ParseVersionNotes(std::span<const unsigned char> notes,
                                                 std::size_t alignment) {
    // 64-bit files may align a note segment to 8 (GNU property notes); everything else uses 4.
    alignment = alignment == 8 ? 8 : 4;
    // Offsets are taken from the start of each note, which is itself aligned: the descriptor
    // starts at the header plus the name, rounded up; the next note after the descriptor, rounded up.
    std::size_t pos = 0;
    // A note header is three 32-bit fields, 12 bytes. The subtraction cannot wrap, because pos
    // never passes the end of the notes.
    while (notes.size() - pos >= 12) {
        const auto note = notes.subspan(pos);
        const std::uint64_t nameSize = Load<std::uint32_t>(note, 0);
        const std::uint64_t descSize = Load<std::uint32_t>(note, 4);
        const auto type = Load<std::uint32_t>(note, 8);
        // The name size counts the closing null, so "Velorin" takes 8 bytes and its descriptor
        // starts at 20 with alignment 4, or at 24 with alignment 8.
        const std::uint64_t descOffset = AlignUp(12 + nameSize, alignment);
        // Comparing with the remaining space avoids a sum that could overflow. descOffset is at
        // least 12 + nameSize, so this covers the name as well.
        if (descOffset > note.size() || descSize > note.size() - descOffset) return std::nullopt;
        const auto name = note.subspan(12, nameSize);
        const auto desc = note.subspan(descOffset, descSize);
        const bool ours = nameSize == kNoteOwner.size() + 1 &&
                          std::memcmp(name.data(), kNoteOwner.data(), kNoteOwner.size()) == 0 &&
                          name[kNoteOwner.size()] == 0;
        // The first matching note decides: if its descriptor is malformed, later notes in this
        // segment are not tried.
        if (ours && type == kVersionNoteType) return ParseDescriptor(desc);
        // The last note may lack its padding, so the step is capped at the bytes that remain.
        pos += std::min<std::uint64_t>(AlignUp(descOffset + descSize, alignment), note.size());
    }
    return std::nullopt;
}

std::optional<FileVersionInfo> ReadFileVersionInfo(const std::string& path) {
    const FileDescriptor fd = OpenRegularFile(path, FinalLink::kFollow);
    if (!fd) return std::nullopt;
    return ReadFileVersionInfo(fd.Get());
}

std::optional<FileVersionInfo> ReadFileVersionInfo(int fd) {
    unsigned char ident[EI_NIDENT];
    if (!ReadExactlyAt(fd, ident, sizeof ident, 0)) return std::nullopt;
    // Byte order is checked up front because Load does not swap bytes.
    if (std::memcmp(ident, ELFMAG, SELFMAG) != 0 || ident[EI_DATA] != ELFDATA2LSB) return std::nullopt;
    std::vector<NoteSegment> segments;
    if (ident[EI_CLASS] == ELFCLASS64) {
        segments = NoteSegments<Elf64_Ehdr, Elf64_Phdr>(fd);
    } else if (ident[EI_CLASS] == ELFCLASS32) {
        segments = NoteSegments<Elf32_Ehdr, Elf32_Phdr>(fd);
    }
    for (const NoteSegment& segment : segments) {
        std::vector<unsigned char> notes(segment.size);
        // An unreadable segment is passed over, as the version note may sit in another one.
        if (!ReadExactlyAt(fd, notes.data(), notes.size(), segment.offset)) continue;
        if (auto info = ParseVersionNotes(notes, segment.alignment)) return info;
    }
    return std::nullopt;
}

int GetVersionType(const std::string& path) {
    const auto info = ReadFileVersionInfo(path);
    if (!info) return 0;
    const auto type = info->Value("VersionType");
    // An unreadable file, a missing string and a different value all give 0, so callers cannot
    // tell them apart.
    return type && ::strcasecmp(type->c_str(), "Full") == 0 ? 1 : 0;
}

bool CompareFileVersions(const std::string& first, const std::string& second) {
    const auto a = ReadFileVersionInfo(first);
    const auto b = ReadFileVersionInfo(second);
    // Two files without version information do not count as equal, and their strings are not
    // compared.
    return a && b && a->fileVersion == b->fileVersion;
}

}  // namespace velorin::host
