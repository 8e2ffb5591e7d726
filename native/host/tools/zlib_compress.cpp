// Build tool: compresses a library file into the zlib stream (level 9) that a host library carries
// as its resource, and writes the identity of the uncompressed file (size, CRC-32) beside it.
//
//   velorin_zlib_compress <input> <stream output> <identity output> [--raw] [--truncate]
//
// --raw copies the input unchanged (a stream that does not inflate, for tests); --truncate keeps only
// the first half of the stream (an incomplete one).
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<unsigned char> ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(std::string("cannot read ") + path);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const char* path, const unsigned char* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) throw std::runtime_error(std::string("cannot write ") + path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: " << argv[0]
                  << " <input> <stream output> <identity output> [--raw] [--truncate]\n";
        return 2;
    }
    bool raw = false;
    bool truncate = false;
    for (int i = 4; i < argc; ++i) {
        raw = raw || std::strcmp(argv[i], "--raw") == 0;
        truncate = truncate || std::strcmp(argv[i], "--truncate") == 0;
    }
    try {
        const std::vector<unsigned char> input = ReadFile(argv[1]);
        std::vector<unsigned char> stream;
        if (raw) {
            stream = input;
        } else {
            uLongf size = compressBound(static_cast<uLong>(input.size()));
            stream.resize(size);
            if (compress2(stream.data(), &size, input.data(), static_cast<uLong>(input.size()), 9) != Z_OK) {
                throw std::runtime_error("compression failed");
            }
            stream.resize(size);
        }
        if (truncate) stream.resize(stream.size() / 2);
        WriteFile(argv[2], stream.data(), stream.size());

        unsigned char identity[16] = {};
        const std::uint64_t size = input.size();
        const auto crc = static_cast<std::uint32_t>(
            crc32(crc32(0, Z_NULL, 0), input.data(), static_cast<uInt>(input.size())));
        std::memcpy(identity, &size, sizeof size);
        std::memcpy(identity + 8, &crc, sizeof crc);
        WriteFile(argv[3], identity, sizeof identity);
    } catch (const std::exception& error) {
        std::cerr << argv[0] << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}
