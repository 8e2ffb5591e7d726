// The entry point of the Velorin runtime library VURurOrodozi32.dll: its names, numbers and
// resource, and its compressed deployment.
#pragma once

#include "library_entry_point_base.h"

namespace velorin::host {

class TRuntimeLibraryEntryPoint : public TLibraryEntryPointBase {
  public:
    // Decides the deployment mode: a development machine is one where the runtime environment is
    // installed for this user, i.e. its settings file exists or VELORIN_RUNTIME_ROOTDIR is set.
    TRuntimeLibraryEntryPoint();

    void DecompressLibrary(const std::string& ALibraryFile, const std::string& AArchiveFile) override;
    std::string GetProductFolderName() override { return "Runtime Host Library"; }
    std::int32_t GetRequiredFrameworkRelease() override { return 394254; }
    std::string GetRequiredFrameworkVersion() override { return "4.6"; }
    std::string GetLibraryFileName() override { return "VURurOrodozi32.dll"; }
    void ExtractLibrary(const std::string& ALibraryFile, const std::string& AFolder) override;
    bool IsDeployedApp() override { return FIsDeployedApp; }
    std::string GetResourceName() override { return "CLR_HOST_ZIP32"; }
    std::string GetResourceName64() override { return "CLR_HOST_ZIP64"; }
    LibraryVersion GetRequiredLibraryVersion() override { return {6, 0, 7, 5}; }
    RuntimeVersion GetRequiredRuntimeVersion() override { return {6, 8}; }

  private:
    bool FIsDeployedApp;
};

}  // namespace velorin::host
