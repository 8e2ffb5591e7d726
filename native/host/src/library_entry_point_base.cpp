#include "library_entry_point_base.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>

#include <automation/bstr.h>
#include <automation/dispatch.h>
#include <automation/hresult.h>
#include <automation/oleauto.h>

#include "clr_host_error.h"
#include "messages.h"
#include "module_state.h"
#include "platform/embedded_resource.h"
#include "platform/file_descriptor.h"
#include "platform/file_system.h"
#include "platform/library_inflater.h"
#include "platform/loadable_library.h"
#include "platform/loaded_objects.h"
#include "platform/module_file_name.h"
#include "platform/name_value_file.h"
#include "platform/user_folders.h"
#include "platform/version_info.h"

namespace velorin::host {
namespace {

constexpr const char* kCompanyFolderName = "Velorin Technologies";
constexpr const char* kDeploymentRecordName = "DLLInfo.ini";
constexpr const char* kSettingsFileName = "Velorin Runtime Environment.ini";
constexpr const char* kRootDirOverride = "VELORIN_RUNTIME_ROOTDIR";
constexpr DISPID kValidateFileVersion = 201;

bool IsBlank(std::u16string_view text) {
    for (char16_t c : text) {
        if (c > 32) return false;
    }
    return true;
}

std::string ShortDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char buffer[64] = {};
    if (::localtime_r(&now, &local) == nullptr || std::strftime(buffer, sizeof buffer, "%x", &local) == 0)
        return {};
    return buffer;
}

}  // namespace

// ---- virtual operations ----

void TLibraryEntryPointBase::DecompressLibrary(const std::string&, const std::string&) {}

void TLibraryEntryPointBase::CheckFrameworkInstalled() {
    if (!IsRuntimeInstalled(GetRequiredRuntimeVersion())) {
        throw EClrHostError(FormatMessage(kFrameworkMissing, GetRequiredFrameworkVersion()));
    }
}

void TLibraryEntryPointBase::ExtractLibrary(const std::string& ALibraryFile, const std::string&) {
    const auto resource = FindResource(GetResourceName());
    if (!resource) throw EClrHostError(kResourcesNotCreated);
    ReplacementFile library(ALibraryFile, 0700);
    library.Write(*resource);
    library.Commit();
}

std::string TLibraryEntryPointBase::GetInstalledLibraryFile() {
    std::string rootDir;
    if (const char* overridden = std::getenv(kRootDirOverride);
        overridden != nullptr && overridden[0] != '\0') {
        rootDir = overridden;
    } else if (auto configured = ReadNameValue(SettingsFile(), "RootDir", FinalLink::kFollow)) {
        rootDir = *configured;
    }
    // Only an absolute folder counts: a relative one would resolve against the current folder.
    struct stat st {};
    if (rootDir.empty() || rootDir[0] != '/' || ::stat(rootDir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        return {};
    }
    // The configured file is not written by us and is loaded as it is, so it counts only when it is
    // a complete library of ours that no other user can have changed; anything else (a half-written
    // build output, a FIFO, a foreign file) counts as no installed library and the copy is deployed
    // as usual.
    std::string file = JoinPath(rootDir, GetLibraryFileName());
    return IsLoadableLibraryFile(file, VersionNote::kRequired) ? file : std::string();
}

std::string TLibraryEntryPointBase::GetSharedLibraryFile() {
    const std::string folder = SharedFolder();
    try {
        PreparePrivateFolder(folder, true);
    } catch (const std::exception&) {
        return {};
    }
    return JoinPath(folder, GetLibraryFileName());
}

std::string TLibraryEntryPointBase::GetLastErrorFunctionName() {
    return "GetClrLastErrorMessage";
}

std::string TLibraryEntryPointBase::GetEntryFunctionName() {
    return "GetClrHostEntryPoint";
}

void TLibraryEntryPointBase::GetClrLibraryHandle(std::uintptr_t& AClrLibHandle, IDispatch** AResult) {
    ModuleState& state = ModuleState::Instance();
    const HRESULT comResult = CoInitialize(nullptr);
    AClrLibHandle = 0;
    state.SetLastError({});
    try {
        CheckFrameworkInstalled();
        if (!ReuseLoadedLibrary()) Deploy();
        struct ResetBoundEntry {
            ModuleState& state;
            ~ResetBoundEntry() { state.boundEntryFunction = nullptr; }
        } resetBoundEntry{state};
        BindLibrary(AClrLibHandle);
        const std::string entryName = GetEntryFunctionName();
        state.boundEntryFunction = reinterpret_cast<EntryFunction>(
            ::dlsym(reinterpret_cast<void*>(AClrLibHandle), entryName.c_str()));
        if (state.boundEntryFunction == nullptr)
            throw EClrHostError(FormatMessage(kFunctionNotFound, entryName));
        CheckEntryResult(CallEntryFunction(AResult), AClrLibHandle);
        CheckLibraryVersion(*AResult);
        RetainLoadedLibrary();
    } catch (const std::exception& error) {
        Fail(error.what(), AClrLibHandle, AResult);
    } catch (...) {
        Fail(EPlatformError(E_UNEXPECTED).what(), AClrLibHandle, AResult);
    }
    if (comResult == S_OK || comResult == S_FALSE) CoUninitialize();
}

std::u16string TLibraryEntryPointBase::GetClrLibraryLastError() {
    automation::Bstr text = automation::Bstr::Adopt(ModuleState::Instance().CopyLastError());
    return text.ToU16String();
}

// ---- the steps of GetClrLibraryHandle ----

void TLibraryEntryPointBase::Fail(const std::string& AMessage, std::uintptr_t& AClrLibHandle,
                                  IDispatch** AResult) {
    if (*AResult != nullptr) std::exchange(*AResult, nullptr)->Release();
    ModuleState::Instance().SetLastError(AMessage);
    if (AClrLibHandle != 0) ::dlclose(reinterpret_cast<void*>(std::exchange(AClrLibHandle, 0)));
}

bool TLibraryEntryPointBase::ReuseLoadedLibrary() {
    ModuleState& state = ModuleState::Instance();
    // Once a runtime library is loaded in the process, every later call uses it, whichever folder
    // deployment would choose now: a second copy would start Mono a second time.
    if (state.loadedLibraryPath.empty() || !IsMappedInThisProcess(state.loadedLibraryPath)) return false;
    state.libraryPath = state.loadedLibraryPath;
    return true;
}

void TLibraryEntryPointBase::BindLibrary(std::uintptr_t& AClrLibHandle) {
    if (AClrLibHandle != 0) return;
    ModuleState& state = ModuleState::Instance();
    const std::string path = state.libraryPath;
    // Never a bare name (dlopen would search the library path).
    if (path.empty() || path[0] != '/') throw EClrHostError(kLibraryNotLoaded);
    // Both calls take a reference of this call's own, so a failure may always release what it holds.
    void* handle = nullptr;
    if (IsMappedInThisProcess(path)) {
        // Found by name among the loaded objects, so the loader does not open the path again.
        handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    } else if (IsLoadableLibraryFile(path, VersionNote::kOptional)) {
        // Never a file another user could have planted or changed, nor one that would make the
        // loader block or crash.
        handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    if (handle == nullptr) throw EClrHostError(kLibraryNotLoaded);
    state.loadedLibraryPath = path;
    AClrLibHandle = reinterpret_cast<std::uintptr_t>(handle);
}

void TLibraryEntryPointBase::RetainLoadedLibrary() {
    ModuleState& state = ModuleState::Instance();
    if (state.loadedLibrary) return;
    // Mapped under this name by this call, so this finds it without opening the file.
    state.loadedLibrary.Reset(::dlopen(state.libraryPath.c_str(), RTLD_NOW | RTLD_NOLOAD));
}

HRESULT TLibraryEntryPointBase::CallEntryFunction(IDispatch** AResult) {
    return ModuleState::Instance().boundEntryFunction(AResult);
}

void TLibraryEntryPointBase::CheckEntryResult(HRESULT AResult, std::uintptr_t AClrLibHandle) {
    if (AResult >= 0) return;
    if (AClrLibHandle != 0) {
        const std::string name = GetLastErrorFunctionName();
        auto lastError = reinterpret_cast<LastErrorFunction>(
            ::dlsym(reinterpret_cast<void*>(AClrLibHandle), name.c_str()));
        if (lastError != nullptr) {
            automation::Bstr text;
            lastError(AResult, text.ReleaseAndGetAddressOf());
            if (!IsBlank(text.View())) throw std::runtime_error(text.ToUtf8());
        }
    }
    throw EPlatformError(AResult);
}

void TLibraryEntryPointBase::CheckLibraryVersion(IDispatch* AClrHost) {
    // A library that reports success without an object cannot be asked for its version.
    if (AClrHost == nullptr) throw EPlatformError(E_POINTER);
    const automation::Dispatcher host(AClrHost);
    const LibraryVersion required = GetRequiredLibraryVersion();
    const automation::Variant valid = host.Invoke(
        kValidateFileVersion, DISPATCH_METHOD, static_cast<int>(required[0]), static_cast<int>(required[1]),
        static_cast<int>(required[2]), static_cast<int>(required[3]));
    if (!valid.ToBool()) {
        throw EClrHostError(FormatMessage(kIncompatibleLibrary, static_cast<int>(required[0]),
                                          static_cast<int>(required[1]), static_cast<int>(required[2]),
                                          static_cast<int>(required[3])));
    }
}

// ---- deployment ----

void TLibraryEntryPointBase::Deploy() {
    if (IsDeployedApp()) {
        DeployForApplication();
    } else {
        DeployShared();
    }
}

void TLibraryEntryPointBase::DeployShared() {
    ModuleState& state = ModuleState::Instance();
    state.libraryPath = GetInstalledLibraryFile();
    if (!state.libraryPath.empty()) return;
    const int edition = GetVersionType(HostFile());
    state.libraryPath = GetSharedLibraryFile();
    if (state.libraryPath.empty()) {
        // Report why the shared folder is unusable; extracting to an empty path would mean the
        // current folder.
        PreparePrivateFolder(SharedFolder(), true);
        throw std::runtime_error(FormatMessage(kCannotCreateFolder, SharedFolder(), std::strerror(EACCES)));
    }
    if (IsMappedInThisProcess(state.libraryPath)) return;
    if (ReadDeploymentRecord() == edition && IsCurrentCopy(state.libraryPath)) return;
    ExtractLibrary(state.libraryPath, {});
    // Written only after the new copy is complete and verified, so a record never vouches for a
    // partial or foreign file.
    WriteDeploymentRecord(edition);
}

void TLibraryEntryPointBase::DeployForApplication() {
    try {
        DeployToFolder(true);
    } catch (const std::exception&) {
        DeployToFolder(false);
    }
}

void TLibraryEntryPointBase::DeployToFolder(bool AUseTempFolder) {
    ModuleState& state = ModuleState::Instance();
    const std::string folder = AUseTempFolder ? PrivateTempFolder() : FallbackFolder();
    try {
        if (folder.empty()) throw std::runtime_error(FormatMessage(kFolderNotAbsolute, folder));
        PreparePrivateFolder(folder, true);
        state.libraryPath = JoinPath(folder, GetLibraryFileName());
        if (IsMappedInThisProcess(state.libraryPath) || IsCurrentCopy(state.libraryPath)) return;
        ExtractLibrary(state.libraryPath, folder);
    } catch (const std::exception&) {
        throw EClrHostError(FormatMessage(kResourcesNotSaved, PrivateTempFolder()));
    }
}

bool TLibraryEntryPointBase::SaveResourceToFile(const std::string& AFile) {
    const auto resource = FindResource(GetResourceName());
    if (!resource) return false;
    FileDescriptor file(::open(AFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file) throw std::runtime_error(FormatMessage(kCannotCreateFile, AFile, std::strerror(errno)));
    WriteAll(file.Get(), *resource, AFile);
    return true;
}

void TLibraryEntryPointBase::WriteDeploymentRecord(int AEdition) {
    try {
        const std::string text =
            "DLLType=" + std::to_string(AEdition) + "\r\nDLLDate=" + ShortDate() + "\r\n";
        RemoveStaleTemporaries(SharedFolder(), kDeploymentRecordName, kStaleTemporaryAgeSeconds);
        ReplacementFile record(DeploymentRecordFile(), 0600);
        record.Write(std::span(reinterpret_cast<const unsigned char*>(text.data()), text.size()));
        record.Commit();
    } catch (const std::exception&) {
        // An unwritten record only makes the copy count as not current next time.
    }
}

int TLibraryEntryPointBase::ReadDeploymentRecord() {
    // The record lives in our private folder, where a link is never ours to follow.
    const auto value = ReadNameValue(DeploymentRecordFile(), "DLLType", FinalLink::kRefuse);
    if (!value) return 0;
    char* end = nullptr;
    const long number = std::strtol(value->c_str(), &end, 10);
    return end != value->c_str() && *end == '\0' && number == 1 ? 1 : 0;
}

bool TLibraryEntryPointBase::IsCurrentCopy(const std::string& ALibraryFile) {
    // The copy must be the very library this host carries (size and CRC-32), from a trusted owner,
    // and carry the same file version as the host.
    const auto expected = FindResourceIdentity(GetResourceName());
    if (!expected || !IsTrustedFile(ALibraryFile) || RegularFileSize(ALibraryFile) != expected->size)
        return false;
    if (!CompareFileVersions(HostFile(), ALibraryFile)) return false;
    return IdentityOfFile(ALibraryFile) == expected;
}

// ---- files and folders ----

std::string TLibraryEntryPointBase::HostFile() {
    // Any object of the host's own read-only data lies in a mapping of the host file.
    static const char anchor[] = "VLClrHostLibrary32";
    return ModuleFileNameOf(anchor);
}

std::string TLibraryEntryPointBase::SharedFolder() {
    const std::string data = DataHomeFolder();
    if (data.empty()) return {};
    return JoinPath(JoinPath(JoinPath(data, kCompanyFolderName), GetProductFolderName()), "");
}

std::string TLibraryEntryPointBase::DeploymentRecordFile() {
    const std::string folder = SharedFolder();
    return folder.empty() ? std::string() : JoinPath(folder, kDeploymentRecordName);
}

std::string TLibraryEntryPointBase::SettingsFile() {
    const std::string config = ConfigHomeFolder();
    return config.empty() ? std::string() : JoinPath(JoinPath(config, kCompanyFolderName), kSettingsFileName);
}

std::string TLibraryEntryPointBase::FallbackFolder() {
    const std::string cache = CacheHomeFolder();
    if (cache.empty()) return {};
    return JoinPath(JoinPath(JoinPath(cache, kCompanyFolderName), GetProductFolderName()), "");
}

}  // namespace velorin::host
