/*
 * Decides whether the host runs as a deployed application and unpacks the carried library.
 * ExtractLibrary saves the compressed resource to a uniquely named archive, and DecompressLibrary
 * inflates that into a replacement file which is committed only after verification. Failures
 * travel as exceptions, and the archive is removed on that path too.
 */
#include "runtime_library_entry_point.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "clr_host_error.h"
#include "messages.h"
#include "platform/embedded_resource.h"
#include "platform/file_system.h"
#include "platform/library_inflater.h"
#include "platform/user_folders.h"

namespace velorin::host {
namespace {

constexpr const char* kArchiveFileName = "VURurOrodozi32.7z";

// The transient archive: created under a name unique to this extraction (several processes may
// extract into one folder at once) and removed however the extraction ends.
class ArchiveFile {
  public:
    // mkostemp overwrites the XXXXXX in path_ with the unique suffix and creates the file. Only
    // the name is needed afterwards, so the descriptor is closed at once.
    explicit ArchiveFile(const std::string& folder)
        : path_(JoinPath(folder, std::string(".") + kArchiveFileName + ".XXXXXX")) {
        const int fd = ::mkostemp(path_.data(), O_CLOEXEC);
        if (fd < 0)
            throw std::runtime_error(
                FormatMessage(kCannotCreateFile, JoinPath(folder, kArchiveFileName), std::strerror(errno)));
        ::close(fd);
    }
    // A copy would delete the same archive a second time, possibly while it is still being read.
    ArchiveFile(const ArchiveFile&) = delete;
    ArchiveFile& operator=(const ArchiveFile&) = delete;
    ~ArchiveFile() { DeleteFile(path_); }
    const std::string& Path() const noexcept { return path_; }

  private:
    std::string path_;
};

}  // namespace

TRuntimeLibraryEntryPoint::TRuntimeLibraryEntryPoint() {
    const char* rootDir = std::getenv("VELORIN_RUNTIME_ROOTDIR");
    // An empty variable counts as unset, leaving the settings file to decide.
    const bool developmentMachine = (rootDir != nullptr && rootDir[0] != '\0') || FileExists(SettingsFile());
    FIsDeployedApp = !developmentMachine;
}

void TRuntimeLibraryEntryPoint::DecompressLibrary(const std::string& ALibraryFile,
                                                  const std::string& AArchiveFile) {
    ReplacementFile library(ALibraryFile, 0700);
    InflateLibrary(AArchiveFile, library.Descriptor(), ALibraryFile, FindResourceIdentity(GetResourceName()));
    // Reached only if InflateLibrary did not throw, so a damaged or incomplete result is never
    // committed.
    library.Commit();
    DeleteFile(AArchiveFile);
}

void TRuntimeLibraryEntryPoint::ExtractLibrary(const std::string& ALibraryFile, const std::string& AFolder) {
    // AFolder only chooses where the archive is placed; the library itself goes to ALibraryFile.
    const std::string folder = AFolder.empty() ? FolderOf(ALibraryFile) : AFolder;
    // Never relative to the current folder.
    if (folder.empty() || folder[0] != '/')
        throw std::runtime_error(FormatMessage(kFolderNotAbsolute, folder));
    RemoveStaleTemporaries(folder, GetLibraryFileName(), kStaleTemporaryAgeSeconds);
    RemoveStaleTemporaries(folder, kArchiveFileName, kStaleTemporaryAgeSeconds);
    // Declared before the resource is saved, so its destructor removes the archive even if saving
    // or inflating throws.
    ArchiveFile archive(folder);
    if (!SaveResourceToFile(archive.Path())) throw EClrHostError(kResourcesNotCreated);
    DecompressLibrary(ALibraryFile, archive.Path());
}

}  // namespace velorin::host
