// Text files of name=value lines: the per-user settings file and the deployment record.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace velorin::host {

// The value of the first line whose name matches `name` ignoring case (blanks around name and value
// removed). nullopt when the file is not a regular file (reached through a final link only with
// FinalLink::kFollow), cannot be read or has no such line.
std::optional<std::string> ReadNameValue(const std::string& path, std::string_view name, FinalLink link);

}  // namespace velorin::host
