// The loader as a careless caller or a messy machine meets it: FIFOs, devices and folders where the
// library copy, the deployment record or the Mono check's files should be, a damaged library under
// RootDir, and folders that change between two calls of one process. Each case runs in a child
// process of its own, which then makes the normal call(s); a call that hangs or crashes ends the
// child by a signal and fails the case.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "host_process.h"
#include "machine_mode.h"

namespace host_test {
namespace {

constexpr const char* kLibraryName = "VURurOrodozi32.dll";
// Far beyond what any case needs; a hang ends the child with SIGALRM instead of holding up the suite.
constexpr unsigned kHangLimitSeconds = 60;

std::string TestLibraryBytes() {
    return ReadFileBytes(OutputLibrary("velorin_testlib"));
}

std::string InstalledFolder(const Sandbox& s) {
    return s.root + "/installed runtime/";
}

void MakeFifo(const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
}

void MakeLink(const std::string& target, const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::filesystem::create_symlink(target, path);
}

void MakePrivateFolder(const std::string& folder) {
    std::filesystem::create_directories(folder);
    ::chmod(folder.c_str(), 0700);
}

// The library file RootDir names, with the given content; the machine becomes a development machine
// whose RootDir is that folder.
void InstallLibrary(Sandbox& s, const std::string& bytes) {
    std::filesystem::create_directories(InstalledFolder(s));
    WriteFileBytes(InstalledFolder(s) + kLibraryName, bytes);
    s.environment["VELORIN_RUNTIME_ROOTDIR"] = InstalledFolder(s);
}

// A RootDir whose library entry is made by `make` (given the entry's path).
std::function<void(Sandbox&)> InstalledEntry(std::function<void(const std::string&)> make) {
    return [make](Sandbox& s) {
        std::filesystem::create_directories(InstalledFolder(s));
        make(InstalledFolder(s) + kLibraryName);
        s.environment["VELORIN_RUNTIME_ROOTDIR"] = InstalledFolder(s);
    };
}

std::function<void(Sandbox&)> InstalledBytes(std::function<std::string()> bytes) {
    return [bytes](Sandbox& s) { InstallLibrary(s, bytes()); };
}

std::string FirstBytes(std::size_t count) {
    return TestLibraryBytes().substr(0, count);
}

void ReplaceWithFifo(const std::string& path) {
    std::filesystem::remove(path);
    MakeFifo(path);
}

const char* const kFrameworkMissing =
    "Velorin Common Language Runtime Library requires .Net framework 4.6 or later installed on this "
    "computer.";

struct CarelessCase {
    const char* name;
    Mode mode;
    std::function<void(Sandbox&)> prepare;  // before the child starts
    // In the child, between a first call that must succeed and the normal call; none: one call.
    std::function<void(const Sandbox&)> between;
    // Where the normal call's library comes from (%SHARED%, %TEMP%, %FALLBACK%, %INSTALLED% stand for
    // the sandbox's folders), or, when `error` is set, the message it fails with.
    std::string loadedFile;
    std::string error = {};
    // Checked in the parent once the child has ended.
    std::function<void(const Sandbox&)> afterwards = {};
};

const CarelessCase kCases[] = {
    // ---- something other than a file where the copy or the record goes ----
    {"FifoAtCopyPath", Mode::kDevelopment, [](Sandbox& s) { MakeFifo(s.SharedFolder() + kLibraryName); },
     nullptr, "%SHARED%"},
    {"LinkToFifoAtCopyPath", Mode::kDevelopment,
     [](Sandbox& s) {
         MakeFifo(s.root + "/fifo");
         MakeLink(s.root + "/fifo", s.SharedFolder() + kLibraryName);
     },
     nullptr, "%SHARED%"},
    {"LinkToDeviceAtCopyPath", Mode::kDevelopment,
     [](Sandbox& s) { MakeLink("/dev/zero", s.SharedFolder() + kLibraryName); }, nullptr, "%SHARED%"},
    {"FifoAtDeploymentRecord", Mode::kDevelopment,
     [](Sandbox& s) { MakeFifo(s.SharedFolder() + "DLLInfo.ini"); }, nullptr, "%SHARED%"},
    {"LinkToFifoAtDeploymentRecord", Mode::kDevelopment,
     [](Sandbox& s) {
         MakeFifo(s.root + "/fifo");
         MakeLink(s.root + "/fifo", s.SharedFolder() + "DLLInfo.ini");
     },
     nullptr, "%SHARED%"},
    {"FolderAtCopyPath", Mode::kDevelopment,
     [](Sandbox& s) { std::filesystem::create_directories(s.SharedFolder() + kLibraryName); }, nullptr, "",
     "Cannot replace file \"%SHARED%VURurOrodozi32.dll\". Is a directory"},
    {"FifoAtCopyPathDeployed", Mode::kDeployedApplication,
     [](Sandbox& s) {
         MakePrivateFolder(s.PrivateTempFolder());
         MakeFifo(s.PrivateTempFolder() + kLibraryName);
     },
     nullptr, "%TEMP%"},
    {"LinkToFifoAtCopyPathDeployed", Mode::kDeployedApplication,
     [](Sandbox& s) {
         MakePrivateFolder(s.PrivateTempFolder());
         MakeFifo(s.root + "/fifo");
         MakeLink(s.root + "/fifo", s.PrivateTempFolder() + kLibraryName);
     },
     nullptr, "%TEMP%"},
    {"LinkToDeviceAtCopyPathDeployed", Mode::kDeployedApplication,
     [](Sandbox& s) {
         MakePrivateFolder(s.PrivateTempFolder());
         MakeLink("/dev/zero", s.PrivateTempFolder() + kLibraryName);
     },
     nullptr, "%TEMP%"},
    // The temporary folder cannot take the copy, so the fallback folder does.
    {"FolderAtCopyPathDeployed", Mode::kDeployedApplication,
     [](Sandbox& s) {
         MakePrivateFolder(s.PrivateTempFolder());
         std::filesystem::create_directories(s.PrivateTempFolder() + kLibraryName);
     },
     nullptr, "%FALLBACK%"},
    // Only a settings file that is a file makes a development machine.
    {"FifoAtSettingsFile", Mode::kDeployedApplication, [](Sandbox& s) { MakeFifo(s.SettingsFile()); },
     nullptr, "%TEMP%"},

    // ---- the Mono check's files: a FIFO or a truncated file counts as no Mono ----
    {"MonoLibraryIsAFifo", Mode::kDevelopment,
     [](Sandbox& s) {
         MakeFifo(s.root + "/libmonosgen-2.0.so.1");
         s.environment["VELORIN_MONO_LIBRARY"] = s.root + "/libmonosgen-2.0.so.1";
     },
     nullptr, "", kFrameworkMissing},
    {"MonoLibraryTruncated", Mode::kDevelopment,
     [](Sandbox& s) {
         const std::string mono = ReadFileBytes(OutputLibrary("host_fake_mono_6_8"));
         WriteFileBytes(s.root + "/libmonosgen-2.0.so.1", mono.substr(0, mono.size() / 2));
         s.environment["VELORIN_MONO_LIBRARY"] = s.root + "/libmonosgen-2.0.so.1";
     },
     nullptr, "", kFrameworkMissing},
    {"ClassLibraryIsAFifo", Mode::kDevelopment,
     [](Sandbox& s) {
         MakeFifo(s.root + "/mscorlib.dll");
         s.environment["VELORIN_MONO_CLASS_LIBRARY"] = s.root + "/mscorlib.dll";
     },
     nullptr, "", kFrameworkMissing},

    // ---- the library RootDir names: loaded in place only when it is complete and ours ----
    {"InstalledLibraryComplete", Mode::kDevelopment, InstalledBytes(TestLibraryBytes), nullptr,
     "%INSTALLED%"},
    {"InstalledLibraryTruncatedToHalf", Mode::kDevelopment,
     InstalledBytes([] { return FirstBytes(TestLibraryBytes().size() / 2); }), nullptr, "%SHARED%"},
    {"InstalledLibraryMissesItsLastByte", Mode::kDevelopment,
     InstalledBytes([] { return FirstBytes(TestLibraryBytes().size() - 1); }), nullptr, "%SHARED%"},
    {"InstalledLibraryOnlyItsElfHeader", Mode::kDevelopment, InstalledBytes([] { return FirstBytes(64); }),
     nullptr, "%SHARED%"},
    {"InstalledLibraryEmpty", Mode::kDevelopment, InstalledBytes([] { return std::string(); }), nullptr,
     "%SHARED%"},
    {"InstalledLibraryNotElf", Mode::kDevelopment,
     InstalledBytes([] { return std::string("MZ this is not a shared object\n"); }), nullptr, "%SHARED%"},
    {"InstalledLibraryWithoutVersionNote", Mode::kDevelopment,
     InstalledBytes([] { return ReadFileBytes(OutputLibrary("velorin_testlib_no_version_note")); }), nullptr,
     "%SHARED%"},
    {"InstalledLibraryWritableByOthers", Mode::kDevelopment,
     [](Sandbox& s) {
         InstallLibrary(s, TestLibraryBytes());
         ::chmod((InstalledFolder(s) + kLibraryName).c_str(), 0646);
     },
     nullptr, "%SHARED%"},
    {"InstalledLibraryWritableByGroup", Mode::kDevelopment,
     [](Sandbox& s) {
         InstallLibrary(s, TestLibraryBytes());
         ::chmod((InstalledFolder(s) + kLibraryName).c_str(), 0664);
     },
     nullptr, "%SHARED%"},
    {"InstalledLibraryIsAFifo", Mode::kDevelopment, InstalledEntry(MakeFifo), nullptr, "%SHARED%"},
    {"InstalledLibraryIsALinkToAFifo", Mode::kDevelopment, InstalledEntry([](const std::string& path) {
         MakeFifo(path + ".fifo");
         MakeLink(path + ".fifo", path);
     }),
     nullptr, "%SHARED%"},
    {"InstalledLibraryIsALinkToADevice", Mode::kDevelopment,
     InstalledEntry([](const std::string& path) { MakeLink("/dev/zero", path); }), nullptr, "%SHARED%"},
    {"InstalledLibraryIsAFolder", Mode::kDevelopment,
     InstalledEntry([](const std::string& path) { std::filesystem::create_directories(path); }), nullptr,
     "%SHARED%"},
    // Complete and ours, but of another version: loaded, and refused by the version check.
    {"InstalledLibraryOfAnotherVersion", Mode::kDevelopment,
     InstalledBytes([] { return ReadFileBytes(OutputLibrary("velorin_testlib_wrong_version")); }), nullptr,
     "", "Incompatible Velorin Common Language Runtime Library. Required version: 6.0.7.5"},

    // ---- a second call reuses the library the first one loaded, whatever it would choose now ----
    {"FallbackCopyThenTemporaryFolderUsable", Mode::kDeployedApplication,
     [](Sandbox& s) {
         WriteFileBytes(s.root + "/not-a-folder", "");
         s.environment["TMPDIR"] = s.root + "/not-a-folder";
     },
     [](const Sandbox& s) { ::setenv("TMPDIR", s.tmp.c_str(), 1); }, "%FALLBACK%", "",
     [](const Sandbox& s) { EXPECT_FALSE(std::filesystem::exists(s.PrivateTempFolder())); }},
    {"InstalledLibraryThenRootDirRemoved", Mode::kDevelopment, InstalledBytes(TestLibraryBytes),
     [](const Sandbox&) { ::unsetenv("VELORIN_RUNTIME_ROOTDIR"); }, "%INSTALLED%", "",
     [](const Sandbox& s) { EXPECT_FALSE(std::filesystem::exists(s.SharedFolder())); }},
    {"SharedCopyThenRootDirConfigured", Mode::kDevelopment,
     [](Sandbox& s) {
         std::filesystem::create_directories(InstalledFolder(s));
         WriteFileBytes(InstalledFolder(s) + kLibraryName, TestLibraryBytes());
     },
     [](const Sandbox& s) { ::setenv("VELORIN_RUNTIME_ROOTDIR", InstalledFolder(s).c_str(), 1); },
     "%SHARED%"},
    {"CopyReplacedByFifoAfterLoading", Mode::kDevelopment, nullptr,
     [](const Sandbox& s) { ReplaceWithFifo(s.SharedFolder() + kLibraryName); }, "%SHARED%"},
    {"CopyReplacedByFifoAfterLoadingDeployed", Mode::kDeployedApplication, nullptr,
     [](const Sandbox& s) { ReplaceWithFifo(s.PrivateTempFolder() + kLibraryName); }, "%TEMP%"},
    // The loaded copy stays in use, so it is not replaced by the current one either.
    {"CopyChangedAfterLoadingDeployed", Mode::kDeployedApplication, nullptr,
     [](const Sandbox& s) {
         const std::string other = s.root + "/other.so";
         WriteFileBytes(other, ReadFileBytes(OutputLibrary("velorin_testlib_stale")));
         std::filesystem::rename(other, s.PrivateTempFolder() + kLibraryName);
     },
     "%TEMP%", "",
     [](const Sandbox& s) {
         EXPECT_TRUE(ReadFileBytes(s.PrivateTempFolder() + kLibraryName) ==
                     ReadFileBytes(OutputLibrary("velorin_testlib_stale")))
             << "the loaded copy was replaced";
     }},
};

std::string Expand(std::string text, const Sandbox& sandbox) {
    const std::pair<std::string, std::string> tokens[] = {
        {"%SHARED%", sandbox.SharedFolder()},
        {"%TEMP%", sandbox.PrivateTempFolder()},
        {"%FALLBACK%", sandbox.FallbackFolder()},
        {"%INSTALLED%", InstalledFolder(sandbox)},
    };
    for (const auto& [token, value] : tokens) {
        for (auto pos = text.find(token); pos != std::string::npos; pos = text.find(token)) {
            text.replace(pos, token.size(), value);
        }
    }
    return text;
}

void PrintTo(const CarelessCase& c, std::ostream* out) {
    *out << c.name;
}

class CarelessCaller : public ::testing::TestWithParam<CarelessCase> {};

TEST_P(CarelessCaller, NormalCallSucceedsOrFailsClearlyWithoutHangOrCrash) {
    const CarelessCase& c = GetParam();
    Sandbox sandbox;
    SetUpMachine(sandbox, c.mode);
    if (c.prepare) c.prepare(sandbox);
    if (HasFatalFailure()) return;

    const ChildResult child = RunInChild([&] {
        sandbox.Apply();
        ::alarm(kHangLimitSeconds);
        std::vector<CallOutcome> outcomes = CallHostHere(HostLibrary("ok"), 1);
        if (c.between) {
            c.between(sandbox);
            const std::vector<CallOutcome> normal = CallHostHere(HostLibrary("ok"), 1);
            outcomes.insert(outcomes.end(), normal.begin(), normal.end());
        }
        return Serialize(outcomes);
    });

    ASSERT_TRUE(child.exitedNormally) << "the child died of signal " << child.signal;
    ASSERT_EQ(child.exitCode, 0) << (child.fields.empty() ? "" : child.fields[0]);
    const std::vector<CallOutcome> outcomes = Deserialize(child.fields);
    ASSERT_EQ(outcomes.size(), c.between ? 2u : 1u);
    const CallOutcome& normal = outcomes.back();
    EXPECT_TRUE(normal.returnedFirstArgument);
    if (!c.error.empty()) {
        EXPECT_FALSE(normal.hasClrHost);
        EXPECT_FALSE(normal.hasHandle);
        EXPECT_EQ(normal.lastError, Expand(c.error, sandbox));
    } else {
        EXPECT_TRUE(normal.hasClrHost) << normal.lastError;
        EXPECT_TRUE(normal.validatesById);
        EXPECT_EQ(normal.lastError, "");
        EXPECT_EQ(normal.loadedFile, Expand(c.loadedFile, sandbox) + kLibraryName);
    }
    if (c.between) {
        // The first call loaded the library; the normal call got that same module.
        EXPECT_TRUE(outcomes[0].hasClrHost) << outcomes[0].lastError;
        EXPECT_EQ(outcomes[0].loadedFile, normal.loadedFile);
        EXPECT_EQ(outcomes[0].handleValue, normal.handleValue);
    } else if (c.error.empty()) {
        // What was loaded is the complete library, and it is a plain file now.
        EXPECT_TRUE(ReadFileBytes(normal.loadedFile) == TestLibraryBytes()) << normal.loadedFile;
    }
    if (c.afterwards) c.afterwards(sandbox);
}

INSTANTIATE_TEST_SUITE_P(Host, CarelessCaller, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace host_test
