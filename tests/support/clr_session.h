// Test fixture support: a fresh ClrHost for a test, obtained the way a native program obtains it.
//
//   TEST_F(ClrSessionTest, ...) { automation::ComPtr<IDispatch> host = Host(); ... }
//
// With the host library linked (VELORIN_TEST_WITH_HOST_LIBRARY) the host comes from
// GetClrLibraryHandle, which deploys into a private temporary folder set up once per test process
// (XDG_DATA_HOME, XDG_CONFIG_HOME and TMPDIR point there). Without it, the runtime library named by
// VELORIN_TEST_RUNTIME_LIBRARY is loaded directly and its GetClrHostEntryPoint export is called.
#pragma once

#include <dlfcn.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include <automation/com_ptr.h>
#include <automation/interfaces.h>
#include <automation/oleauto.h>

#if defined(VELORIN_TEST_WITH_HOST_LIBRARY)
#include <host/clr_host_library.h>
#endif

#include "live_counts.h"

namespace velorin::test {

// The private folder every deployment of this test process goes to; removed when the process ends
// (a mapped library file may be unlinked on Linux).
class PrivateFolder {
  public:
    PrivateFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velorin-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create a private test folder");
        root_ = pattern;
        for (const char* sub : {"data", "config", "tmp"}) std::filesystem::create_directories(root_ / sub);
        setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
        setenv("TMPDIR", (root_ / "tmp").c_str(), 1);
    }
    ~PrivateFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    const std::filesystem::path& Root() const { return root_; }

  private:
    std::filesystem::path root_;
};

inline const std::filesystem::path& PrivateDeploymentFolder() {
    static const PrivateFolder folder;
    return folder.Root();
}

// A new ClrHost with one reference owned by the caller; null (and a test failure) if none comes.
inline automation::ComPtr<IDispatch> CreateClrHost() {
    PrivateDeploymentFolder();
    IDispatch* host = nullptr;
#if defined(VELORIN_TEST_WITH_HOST_LIBRARY)
    ULONG_PTR module = 0;
    GetClrLibraryHandle(&host, &module);
    // Each call hands out a module reference; the first one is kept for export lookups.
    if (module != 0 && RuntimeLibraryHandle() == nullptr) {
        RuntimeLibraryHandle() = reinterpret_cast<void*>(module);
    } else if (module != 0) {
        dlclose(reinterpret_cast<void*>(module));
    }
    if (host == nullptr) {
        BSTR text = nullptr;
        GetClrLibraryLastError(&text);
        std::u16string message = text != nullptr ? std::u16string(text, SysStringLen(text)) : u"";
        SysFreeString(text);
        ADD_FAILURE() << "GetClrLibraryHandle failed: " << std::string(message.begin(), message.end());
    }
#else
    using EntryPoint = HRESULT(STDCALL*)(IDispatch**);
    static void* library = dlopen(VELORIN_TEST_RUNTIME_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        ADD_FAILURE() << "cannot load " << VELORIN_TEST_RUNTIME_LIBRARY << ": " << dlerror();
        return nullptr;
    }
    RuntimeLibraryHandle() = library;
    auto entry = reinterpret_cast<EntryPoint>(dlsym(library, "GetClrHostEntryPoint"));
    if (entry == nullptr) {
        ADD_FAILURE() << "GetClrHostEntryPoint is not exported";
        return nullptr;
    }
    HRESULT hr = entry(&host);
    if (FAILED(hr)) ADD_FAILURE() << "GetClrHostEntryPoint failed: 0x" << std::hex << hr;
#endif
    return automation::ComPtr<IDispatch>::Adopt(host);
}

// A test fixture holding a fresh ClrHost; COM is initialised on the test's thread. Once the fixture
// and everything it holds are gone, the live counts must be back where they were before it.
class ClrSessionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        CoInitialize(nullptr);
        host_ = CreateClrHost();
        ASSERT_TRUE(host_) << "no ClrHost";
    }
    void TearDown() override {
        host_ = nullptr;
        CoUninitialize();
    }
    const automation::ComPtr<IDispatch>& Host() const { return host_; }

  private:
    // First member: checked after every other member, and those of derived fixtures, are released.
    LiveCountsBalance balance_;
    automation::ComPtr<IDispatch> host_;
};

}  // namespace velorin::test
