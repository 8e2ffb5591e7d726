#include "platform/loadable_library.h"

#include <elf.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/file_descriptor.h"
#include "platform/file_system.h"
#include "platform/version_info.h"

namespace velorin::host {
namespace {

// Far more than any shared object has; a larger count is a damaged header.
constexpr std::uint32_t kMaxProgramHeaders = 4096;

// [offset, offset + length) lies inside a file of `size` bytes (without overflowing).
bool Inside(std::uint64_t offset, std::uint64_t length, std::uint64_t size) {
    return offset <= size && length <= size - offset;
}

bool IsCompleteSharedObject(int fd, std::uint64_t size) {
    Elf64_Ehdr header;
    if (size < sizeof header || !ReadExactlyAt(fd, &header, sizeof header, 0)) return false;
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
        header.e_ident[EI_DATA] != ELFDATA2LSB || header.e_type != ET_DYN) {
        return false;
    }
    if (header.e_phentsize != sizeof(Elf64_Phdr) || header.e_phnum == 0 ||
        header.e_phnum > kMaxProgramHeaders ||
        !Inside(header.e_phoff, std::uint64_t{header.e_phnum} * sizeof(Elf64_Phdr), size)) {
        return false;
    }
    std::vector<Elf64_Phdr> programHeaders(header.e_phnum);
    if (!ReadExactlyAt(fd, programHeaders.data(), programHeaders.size() * sizeof(Elf64_Phdr), header.e_phoff))
        return false;
    for (const Elf64_Phdr& ph : programHeaders) {
        if (!Inside(ph.p_offset, ph.p_filesz, size)) return false;
    }
    // A stripped file may have no section header table; one that is named must be there in full
    // (it is written last, so a truncated file loses it first).
    if (header.e_shoff != 0) {
        if (header.e_shentsize != sizeof(Elf64_Shdr)) return false;
        // With 0 sections named here, the real count is kept in the first section header.
        const std::uint64_t sections = header.e_shnum == 0 ? 1 : header.e_shnum;
        if (!Inside(header.e_shoff, sections * sizeof(Elf64_Shdr), size)) return false;
    }
    return true;
}

}  // namespace

bool IsLoadableLibraryFile(const std::string& path, VersionNote note) {
    const FileDescriptor fd = OpenTrustedFile(path);
    struct stat st {};
    if (!fd || ::fstat(fd.Get(), &st) != 0) return false;
    if (!IsCompleteSharedObject(fd.Get(), static_cast<std::uint64_t>(st.st_size))) return false;
    return note == VersionNote::kOptional || ReadFileVersionInfo(fd.Get()).has_value();
}

bool IsCompleteSharedObjectFile(const std::string& path) {
    const FileDescriptor fd = OpenRegularFile(path, FinalLink::kFollow);
    struct stat st {};
    return fd && ::fstat(fd.Get(), &st) == 0 &&
           IsCompleteSharedObject(fd.Get(), static_cast<std::uint64_t>(st.st_size));
}

}  // namespace velorin::host
