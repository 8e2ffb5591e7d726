// The frame every host library shares: the sequence of GetClrLibraryHandle (framework check,
// deployment, binding, entry call, version check) and the deployment procedures. A concrete class
// supplies the names, numbers and resource of one particular managed library.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <automation/interfaces.h>

#include "platform/framework_probe.h"

namespace velorin::host {

// major, minor, release, build
using LibraryVersion = std::array<std::uint16_t, 4>;

class TLibraryEntryPointBase {
  public:
    TLibraryEntryPointBase() = default;
    TLibraryEntryPointBase(const TLibraryEntryPointBase&) = delete;
    TLibraryEntryPointBase& operator=(const TLibraryEntryPointBase&) = delete;

    // Virtual operations, in slot order.
    virtual void DecompressLibrary(const std::string& ALibraryFile, const std::string& AArchiveFile);
    virtual void CheckFrameworkInstalled();
    virtual std::string GetProductFolderName() = 0;
    virtual std::int32_t GetRequiredFrameworkRelease() = 0;
    virtual std::string GetRequiredFrameworkVersion() = 0;
    virtual std::string GetLibraryFileName() = 0;
    virtual void ExtractLibrary(const std::string& ALibraryFile, const std::string& AFolder);
    virtual bool IsDeployedApp() = 0;
    virtual std::string GetInstalledLibraryFile();
    virtual std::string GetSharedLibraryFile();
    virtual std::string GetResourceName() = 0;
    virtual std::string GetResourceName64() = 0;
    virtual std::string GetLastErrorFunctionName();
    virtual std::string GetEntryFunctionName();
    virtual LibraryVersion GetRequiredLibraryVersion() = 0;
    virtual void GetClrLibraryHandle(std::uintptr_t& AClrLibHandle, IDispatch** AResult);
    virtual std::u16string GetClrLibraryLastError();
    // The Mono runtime release that stands in for the .NET Framework release on this platform.
    virtual RuntimeVersion GetRequiredRuntimeVersion() = 0;
    virtual ~TLibraryEntryPointBase() = default;

    // Deployment (the managed library file to load ends up in the module state's library path).
    void Deploy();
    void DeployShared();
    void DeployForApplication();
    void DeployToFolder(bool AUseTempFolder);
    bool SaveResourceToFile(const std::string& AFile);
    void WriteDeploymentRecord(int AEdition);
    int ReadDeploymentRecord();

    // Files and folders.
    std::string HostFile();
    std::string SharedFolder();
    std::string DeploymentRecordFile();
    std::string SettingsFile();
    std::string FallbackFolder();

  private:
    bool IsCurrentCopy(const std::string& ALibraryFile);
    // Ends a failed call: releases what the call obtained and keeps the message as the last error.
    void Fail(const std::string& AMessage, std::uintptr_t& AClrLibHandle, IDispatch** AResult);
    // True when a runtime library this host loaded is still mapped: it becomes the library path and
    // deployment is skipped.
    bool ReuseLoadedLibrary();
    void BindLibrary(std::uintptr_t& AClrLibHandle);
    // After a successful call: the host keeps a reference of its own to the library it loaded.
    void RetainLoadedLibrary();
    HRESULT CallEntryFunction(IDispatch** AResult);
    void CheckEntryResult(HRESULT AResult, std::uintptr_t AClrLibHandle);
    void CheckLibraryVersion(IDispatch* AClrHost);
};

}  // namespace velorin::host
