// Inflation of the compressed library into its file, verified against the identity the host carries.
#pragma once

#include <optional>
#include <string>

#include "platform/embedded_resource.h"

namespace velorin::host {

// Inflates the whole zlib stream in `archiveFile` and writes the result to the open file `outputFd`
// (named `outputName` in messages), through buffers of 1 MiB. Throws std::runtime_error when the
// archive cannot be read, the stream is damaged or incomplete, writing fails, or the result differs
// from `expected` in size or CRC-32.
void InflateLibrary(const std::string& archiveFile, int outputFd, const std::string& outputName,
                    const std::optional<LibraryIdentity>& expected);

// The identity of a file on disk (its size and CRC-32), or nullopt when it cannot be read.
std::optional<LibraryIdentity> IdentityOfFile(const std::string& path);

}  // namespace velorin::host
