#include "platform/name_value_file.h"

#include <strings.h>

#include <fstream>

namespace velorin::host {
namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<std::string> ReadNameValue(const std::string& path, std::string_view name) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string line;
    while (std::getline(file, line)) {
        const std::string_view text(line);
        const auto equals = text.find('=');
        if (equals == std::string_view::npos) continue;
        const auto key = Trim(text.substr(0, equals));
        if (key.size() == name.size() && ::strncasecmp(key.data(), name.data(), name.size()) == 0) {
            return std::string(Trim(text.substr(equals + 1)));
        }
    }
    return std::nullopt;
}

}  // namespace velorin::host
