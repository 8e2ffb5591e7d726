/*
 * Unpacks a zlib archive into an open descriptor and computes the size and CRC-32 of what it
 * writes, or computes the same pair for a file already on disk. Both start from the same CRC seed
 * and read in blocks, so their results can be compared directly and memory use does not grow with
 * the file. InflateLibrary throws on failure, while IdentityOfFile answers nullopt.
 */
#include "platform/library_inflater.h"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "messages.h"
#include "platform/file_descriptor.h"
#include "platform/file_system.h"

namespace velorin::host {
namespace {

// 1 MiB, which keeps every block length within zlib's uInt.
constexpr std::size_t kBufferSize = 1 << 20;

// Owns a zlib inflate stream.
class Inflater {
  public:
    Inflater() {
        // inflateInit reads the allocator fields, which the zeroed stream_ leaves at zlib's
        // defaults. If it fails, the throw keeps the destructor from ending a stream that was
        // never set up.
        if (inflateInit(&stream_) != Z_OK) throw std::bad_alloc();
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
    ~Inflater() { inflateEnd(&stream_); }
    z_stream& Stream() noexcept { return stream_; }

  private:
    z_stream stream_{};
};

ssize_t ReadSome(int fd, unsigned char* buffer, std::size_t size) {
    ssize_t n;
    do {
        n = ::read(fd, buffer, size);
    } while (n < 0 && errno == EINTR);
    return n;
}

}  // namespace

// outputFd stays open and belongs to the caller; outputName serves only for messages.
void InflateLibrary(const std::string& archiveFile, int outputFd, const std::string& outputName,
                    const std::optional<LibraryIdentity>& expected) {
    FileDescriptor input(::open(archiveFile.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (!input) throw std::runtime_error(FormatMessage(kCannotOpenFile, archiveFile, std::strerror(errno)));
    std::vector<unsigned char> in(kBufferSize);
    std::vector<unsigned char> out(kBufferSize);
    Inflater inflater;
    z_stream& stream = inflater.Stream();
    LibraryIdentity produced{0, static_cast<std::uint32_t>(crc32(0, Z_NULL, 0))};
    int status = Z_OK;
    bool endOfInput = false;
    while (status != Z_STREAM_END) {
        // Refilled only once zlib has used up the block, since loading earlier would overwrite
        // unread input.
        if (stream.avail_in == 0 && !endOfInput) {
            const ssize_t n = ReadSome(input.Get(), in.data(), in.size());
            if (n < 0)
                throw std::runtime_error(FormatMessage(kCannotReadFile, archiveFile, std::strerror(errno)));
            endOfInput = n == 0;
            stream.next_in = in.data();
            stream.avail_in = static_cast<uInt>(n);
        }
        stream.next_out = out.data();
        stream.avail_out = static_cast<uInt>(out.size());
        status = inflate(&stream, Z_NO_FLUSH);
        // Z_BUF_ERROR only means that no progress was possible. With input left the next turn
        // refills; at the end of the file the archive is cut short or empty.
        if (status == Z_BUF_ERROR && endOfInput) {
            throw std::runtime_error(
                FormatMessage(kDecompressionError, outputName, "unexpected end of stream"));
        }
        // Z_NEED_DICT ends up here too. zlib may leave msg null, and zError then supplies the
        // text.
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
            const char* reason = stream.msg != nullptr ? stream.msg : zError(status);
            throw std::runtime_error(FormatMessage(kDecompressionError, outputName, reason));
        }
        const std::size_t producedNow = out.size() - stream.avail_out;
        WriteAll(outputFd, std::span<const unsigned char>(out.data(), producedNow), outputName);
        produced.size += producedNow;
        produced.crc32 =
            static_cast<std::uint32_t>(crc32(produced.crc32, out.data(), static_cast<uInt>(producedNow)));
    }
    // The comparison comes after everything has been written, so on an exception the caller must
    // discard the output.
    if (expected && produced != *expected)
        throw std::runtime_error(FormatMessage(kLibraryMismatch, outputName));
}

std::optional<LibraryIdentity> IdentityOfFile(const std::string& path) {
    // A device there (/dev/zero) would never end; a FIFO would wait for a writer.
    const FileDescriptor input = OpenRegularFile(path, FinalLink::kRefuse);
    if (!input) return std::nullopt;
    std::vector<unsigned char> buffer(kBufferSize);
    LibraryIdentity identity{0, static_cast<std::uint32_t>(crc32(0, Z_NULL, 0))};
    while (true) {
        const ssize_t n = ReadSome(input.Get(), buffer.data(), buffer.size());
        if (n < 0) return std::nullopt;
        // An empty file is a valid result, with size 0 and CRC 0.
        if (n == 0) return identity;
        identity.size += static_cast<std::uint64_t>(n);
        identity.crc32 =
            static_cast<std::uint32_t>(crc32(identity.crc32, buffer.data(), static_cast<uInt>(n)));
    }
}

}  // namespace velorin::host
