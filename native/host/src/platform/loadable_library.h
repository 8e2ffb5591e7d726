// The last check before a file is handed to the system loader. The loader maps a shared object
// without questions: a FIFO makes it wait for ever, and a file shorter than its own headers claim
// kills the process with SIGBUS when the missing pages are touched.
#pragma once

#include <string>

namespace velorin::host {

enum class VersionNote { kRequired, kOptional };

// True when `path` is a trusted file (IsTrustedFile), opened without blocking, that is a complete
// 64-bit ELF shared object: its program header table, every segment it maps and its section header
// table lie inside the file. With VersionNote::kRequired it must also carry our version note.
bool IsLoadableLibraryFile(const std::string& path, VersionNote note);

// The same checks without the owner rules, for a library of the system that any user may have built
// and installed: a regular file, opened without blocking, that is a complete 64-bit ELF shared object.
bool IsCompleteSharedObjectFile(const std::string& path);

}  // namespace velorin::host
