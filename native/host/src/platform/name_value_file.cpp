/*
 * Looks up one name by reading the start of the file into memory and scanning it line by line.
 * Nothing is cached, so each call reads the file again.
 */
#include "platform/name_value_file.h"

#include <strings.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>

namespace velorin::host {
namespace {

// Settings and record files are a few lines; reading stops after this much.
constexpr std::size_t kMaxFileSize = 1 << 16;

// Carriage returns count as blanks, so CRLF files give the same values. The result points into the
// caller's text.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<std::string> ReadNameValue(const std::string& path, std::string_view name, FinalLink link) {
    const FileDescriptor fd = OpenRegularFile(path, link);
    if (!fd) return std::nullopt;
    std::string content;
    char buffer[4096];
    // The limit is tested before each read, so the content can pass it by up to 4095 bytes.
    while (content.size() < kMaxFileSize) {
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        content.append(buffer, static_cast<std::size_t>(n));
    }
    std::istringstream file(content);
    std::string line;
    while (std::getline(file, line)) {
        const std::string_view text(line);
        const auto equals = text.find('=');
        if (equals == std::string_view::npos) continue;
        const auto key = Trim(text.substr(0, equals));
        // Views are not null-terminated, so the lengths must agree before the bounded comparison.
        if (key.size() == name.size() && ::strncasecmp(key.data(), name.data(), name.size()) == 0) {
            // Only the first '=' splits: " Mode = a=b " gives "a=b", and "Mode=" gives an empty
            // string, not nullopt.
            return std::string(Trim(text.substr(equals + 1)));
        }
    }
    return std::nullopt;
}

}  // namespace velorin::host
