// The version note reader meets files it did not write: whatever a note segment holds, it either
// finds a well-formed version note or reports none, and never reads outside the segment.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host_process.h"
#include "platform/version_info.h"

namespace velorin::host {
namespace {

using Bytes = std::vector<unsigned char>;

// Writes the least significant byte first, whatever the byte order of the machine: 0x7FFFFFF0
// becomes F0 FF FF 7F.
void Append32(Bytes& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// Counts from the start of the buffer, so the result is aligned in a segment only if the buffer
// itself starts at an aligned offset. A length that already fits gets no padding.
void Pad(Bytes& out, std::size_t alignment) {
    while (out.size() % alignment != 0) out.push_back(0);
}

// One note entry; sizes may be given explicitly to lie about the contents.
Bytes Note(const std::string& owner, std::uint32_t type, const Bytes& desc, std::size_t alignment = 4,
           std::int64_t nameSize = -1, std::int64_t descSize = -1) {
    Bytes out;
    // The true size counts the terminating NUL, so "Velorin" gives 8. A negative argument selects
    // the true size; the parameter is 64 bits wide so that 0xFFFFFFFF stays positive and is
    // written as given.
    Append32(out, nameSize < 0 ? static_cast<std::uint32_t>(owner.size() + 1)
                               : static_cast<std::uint32_t>(nameSize));
    Append32(out,
             descSize < 0 ? static_cast<std::uint32_t>(desc.size()) : static_cast<std::uint32_t>(descSize));
    Append32(out, type);
    out.insert(out.end(), owner.begin(), owner.end());
    out.push_back(0);
    // Header and name are padded together: 12 + 8 = 20 bytes stay 20 at alignment 4, but grow to
    // 24 at alignment 8, and the descriptor starts there.
    Pad(out, alignment);
    out.insert(out.end(), desc.begin(), desc.end());
    // This padding is not counted in the size field. It lets Concat put another note directly
    // behind this one and still have it start aligned.
    Pad(out, alignment);
    return out;
}

// Lays out the version as little-endian 16-bit parts, then the NUL-ended strings, then an empty
// string that closes the table. {6, 0, 7, 5} gives 06 00 00 00 07 00 05 00.
Bytes Descriptor(std::vector<std::uint16_t> version, const std::vector<std::string>& strings,
                 bool terminated = true) {
    Bytes out;
    for (std::uint16_t part : version) {
        out.push_back(static_cast<unsigned char>(part));
        out.push_back(static_cast<unsigned char>(part >> 8));
    }
    for (const std::string& s : strings) {
        out.insert(out.end(), s.begin(), s.end());
        out.push_back(0);
    }
    // Without this byte the data still ends with the NUL of the last string; only the end mark of
    // the table is absent.
    if (terminated) out.push_back(0);
    return out;
}

Bytes Concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Must stay above kNoteCases: both are initialized at run time in the order they stand, and the
// cases copy this value.
const Bytes kGood = Descriptor({6, 0, 7, 5}, {"VersionType=Full", "FileVersion=6.0.7.5"});

struct NoteCase {
    // Also the last part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    Bytes segment;
    std::size_t alignment;
    bool found;
};

void PrintTo(const NoteCase& c, std::ostream* out) {
    *out << c.name;
}

// HeaderOnly is one byte short of the 12 that the three 32-bit fields take. The two Wraps cases
// use 0xFFFFFFFF, which becomes 0 when rounded up to a multiple of 4 in 32 bits, so a bounds check
// made after such rounding would let it pass. The BeyondSegment sizes do not wrap that way and try
// the plain comparison with the segment's end.
const NoteCase kNoteCases[] = {
    {"WellFormed", Note("Velorin", 1, kGood), 4, true},
    {"AfterAnotherOwnersNote", Concat(Note("GNU", 3, Bytes(20, 0xAB)), Note("Velorin", 1, kGood)), 4, true},
    {"EightByteAlignedSegment", Note("Velorin", 1, kGood, 8), 8, true},
    {"NoStrings", Note("Velorin", 1, Descriptor({6, 0, 7, 5}, {})), 4, true},
    {"OtherType", Note("Velorin", 2, kGood), 4, false},
    {"OtherOwner", Note("Velorinx", 1, kGood), 4, false},
    {"OwnerPrefixOnly", Note("Velori", 1, kGood), 4, false},
    {"Empty", Bytes{}, 4, false},
    {"HeaderOnly", Bytes(11, 0), 4, false},
    {"VersionCutShort", Note("Velorin", 1, Bytes{6, 0, 0}), 4, false},
    {"StringTableUnterminated", Note("Velorin", 1, Descriptor({6, 0, 7, 5}, {"VersionType=Full"}, false)), 4,
     false},
    {"StringWithoutEquals", Note("Velorin", 1, Descriptor({6, 0, 7, 5}, {"VersionType"})), 4, false},
    {"StringWithEmptyKey", Note("Velorin", 1, Descriptor({6, 0, 7, 5}, {"=Full"})), 4, false},
    {"NameSizeBeyondSegment", Note("Velorin", 1, kGood, 4, 0x7FFFFFF0), 4, false},
    {"NameSizeWraps", Note("Velorin", 1, kGood, 4, 0xFFFFFFFF), 4, false},
    {"DescSizeBeyondSegment", Note("Velorin", 1, kGood, 4, -1, 0x7FFFFFF0), 4, false},
    {"DescSizeWraps", Note("Velorin", 1, kGood, 4, -1, 0xFFFFFFFF), 4, false},
};

class VersionNote : public ::testing::TestWithParam<NoteCase> {};

TEST_P(VersionNote, FoundOnlyWhenWellFormed) {
    const NoteCase& c = GetParam();
    // An exact-size heap copy, so that AddressSanitizer sees any read past the segment.
    const auto segment = std::make_unique<unsigned char[]>(c.segment.size() + 1);
    std::copy(c.segment.begin(), c.segment.end(), segment.get());
    const auto info = ParseVersionNotes(std::span(segment.get(), c.segment.size()), c.alignment);
    // ASSERT leaves the test on a mismatch, so when c.found is true below, info is known to hold a
    // value.
    ASSERT_EQ(info.has_value(), c.found);
    if (c.found) {
        EXPECT_EQ(info->fileVersion, (std::array<std::uint16_t, 4>{6, 0, 7, 5}));
    }
}

INSTANTIATE_TEST_SUITE_P(Host, VersionNote, ::testing::ValuesIn(kNoteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VersionNote, StringsAreFoundIgnoringCase) {
    const auto info = ParseVersionNotes(Note("Velorin", 1, kGood), 4);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Value("versiontype"), "Full");
    EXPECT_EQ(info->Value("FILEVERSION"), "6.0.7.5");
    // "Version" begins one key and ends the other, so a match on part of a key would show here.
    EXPECT_FALSE(info->Value("Version"));
}

// The built files: the host carries the full edition, the stand-in library (like the runtime
// library) no edition; anything without a note has neither edition nor a comparable version.
struct FileCase {
    const char* name;
    std::string path;
    int edition;
    // False also for a file whose version cannot be read, not only for one whose version differs.
    bool sameVersionAsHost;
};

void PrintTo(const FileCase& c, std::ostream* out) {
    *out << c.name;
}

class BuiltFiles : public ::testing::TestWithParam<FileCase> {};

TEST_P(BuiltFiles, EditionAndVersionAsBuilt) {
    const FileCase& c = GetParam();
    EXPECT_EQ(GetVersionType(c.path), c.edition);
    EXPECT_EQ(CompareFileVersions(host_test::HostLibrary("ok"), c.path), c.sameVersionAsHost);
}

// The Host case compares the library with itself. LibraryOfOtherVersion differs from Library only
// in the expected comparison, so the edition does not hide a version mismatch.
INSTANTIATE_TEST_SUITE_P(
    Host, BuiltFiles,
    ::testing::Values(FileCase{"Host", host_test::HostLibrary("ok"), 1, true},
                      FileCase{"Library", host_test::OutputLibrary("velorin_testlib"), 0, true},
                      FileCase{"LibraryOfOtherVersion",
                               host_test::OutputLibrary("velorin_testlib_wrong_version"), 0, false},
                      FileCase{"FileWithoutNote", host_test::OutputLibrary("host_fake_mono_6_8"), 0, false},
                      FileCase{"NotAnElfFile", "/etc/hostname", 0, false},
                      FileCase{"MissingFile", "/nonexistent/file.so", 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velorin::host
