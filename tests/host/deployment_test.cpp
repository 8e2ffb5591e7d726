// Deployment as a native caller sees it: where the library file is written, when an existing copy
// is reused and when it is replaced, RootDir, and the fallback of deployed-application mode.
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "host_process.h"

namespace host_test {
namespace {

constexpr const char* kLibraryName = "VURurOrodozi32.dll";
// Used solely in tests that run as root, so it only has to differ from uid 0. chown takes the bare
// number for both owner and group, and no such account has to exist.
constexpr uid_t kOtherUser = 65534;

// The effective id is what the kernel checks for chown and mount, so it decides whether the tests
// that need them can run.
bool IsRoot() {
    return ::geteuid() == 0;
}

// Masks off the file type bits, so a folder with mode 040700 gives 0700, while setuid, setgid and
// sticky bits would still show up in a comparison. A path that cannot be read gives 0, which fails
// every check against 0700.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// The reference for byte comparisons: a copy deployed by the "ok" host must equal this file
// exactly.
std::string TestLibraryBytes() {
    return ReadFileBytes(OutputLibrary("velorin_testlib"));
}

// Uses EXPECT throughout, so one bad outcome reports all of its wrong fields and the calling test
// still goes on to its own checks. An empty lastError is not enough for success; lastErrorIsNull
// must hold as well.
void ExpectSuccess(const CallOutcome& outcome) {
    EXPECT_TRUE(outcome.returnedFirstArgument);
    EXPECT_TRUE(outcome.hasClrHost);
    EXPECT_TRUE(outcome.hasHandle);
    EXPECT_TRUE(outcome.validatesById);
    EXPECT_TRUE(outcome.validatesByName);
    EXPECT_EQ(outcome.lastError, "");
    EXPECT_TRUE(outcome.lastErrorIsNull);
    EXPECT_EQ(outcome.liveObjectsAfterRelease, 0) << "the host kept a reference to the ClrHost object";
}

// ---- development mode ----

TEST(DevelopmentMode, FirstRunWritesTheCopyAndThenTheRecord) {
    Sandbox sandbox;
    sandbox.MakeDevelopmentMachine();

    // at(0) throws if the call produced no outcome, which gtest reports as a failure instead of
    // reading past the end.
    const CallOutcome outcome = CallHost(sandbox, "ok").at(0);

    ExpectSuccess(outcome);
    const std::string library = sandbox.SharedFolder() + kLibraryName;
    EXPECT_EQ(outcome.loadedFile, library);
    EXPECT_EQ(ListFolder(sandbox.SharedFolder()), (std::set<std::string>{"DLLInfo.ini", kLibraryName}));
    EXPECT_EQ(ReadFileBytes(library), TestLibraryBytes());
    const std::string record = ReadFileBytes(sandbox.SharedFolder() + "DLLInfo.ini");
    // rfind with position 0 can match only at the very start, so this is a prefix test. The date
    // that follows varies and is left unchecked, apart from the line end below.
    EXPECT_EQ(record.rfind("DLLType=1\r\nDLLDate=", 0), 0u) << record;
    EXPECT_TRUE(record.ends_with("\r\n")) << record;
    EXPECT_EQ(ModeOf(sandbox.SharedFolder()), 0700u);
    EXPECT_TRUE(ListFolder(sandbox.PrivateTempFolder()).empty());
}

// One change to an already deployed folder, and whether the next run must write the library again
// because of it.
struct RefreshCase {
    const char* name;
    std::function<void(const Sandbox&)> change;  // applied between the first and the second run
    bool rewritten;
    bool needsRoot = false;
};

void SetModifiedTime(const std::string& path, std::time_t when) {
    // Sets access and modification time alike, in whole seconds.
    const struct utimbuf times { when, when };
    ::utime(path.c_str(), &times);
}

void FlipLastByte(const std::string& path) {
    std::string bytes = ReadFileBytes(path);
    // Toggles the lowest bit, so the content always differs while the length stays the same; a
    // comparison of sizes alone would miss it. The file must not be empty, since back() needs a
    // last byte.
    bytes.back() = static_cast<char>(bytes.back() ^ 0x01);
    WriteFileBytes(path, bytes);
}

// Each entry spoils one thing, so a failing case points at one rule. Three entries expect reuse:
// no change, an old copy, and a record with its key in lower case. That last record has no DLLDate
// line either, so the type alone is enough for reuse. Entries that change an owner end with a
// second true, which sets needsRoot.
const RefreshCase kRefreshCases[] = {
    {"Unchanged", [](const Sandbox&) {}, false},
    // The copy counts by what it is, not by its age: a copy days older than the host stays.
    {"CopyDaysOlderThanHost",
     [](const Sandbox& s) {
         // 3 * 86400 is 259200 seconds, so the copy appears three days old while its bytes stay
         // the same.
         SetModifiedTime(s.SharedFolder() + kLibraryName, std::time(nullptr) - 3 * 86400);
     },
     false},
    {"RecordDeleted", [](const Sandbox& s) { std::filesystem::remove(s.SharedFolder() + "DLLInfo.ini"); },
     true},
    {"RecordOfOtherEdition",
     [](const Sandbox& s) {
         // The type is 0 where a first run writes 1, so the record no longer matches although the
         // library beside it is intact.
         WriteFileBytes(s.SharedFolder() + "DLLInfo.ini", "DLLType=0\r\nDLLDate=1/1/20\r\n");
     },
     true},
    {"RecordNotANumber",
     [](const Sandbox& s) { WriteFileBytes(s.SharedFolder() + "DLLInfo.ini", "dlltype=one\r\n"); }, true},
    {"RecordNameInOtherCase",
     [](const Sandbox& s) { WriteFileBytes(s.SharedFolder() + "DLLInfo.ini", "dlltype=1\r\n"); }, false},
    {"CopyTruncated",
     [](const Sandbox& s) { std::filesystem::resize_file(s.SharedFolder() + kLibraryName, 4096); }, true},
    {"CopyChangedInOneByte", [](const Sandbox& s) { FlipLastByte(s.SharedFolder() + kLibraryName); }, true},
    {"CopyOfAnotherVersion",
     [](const Sandbox& s) {
         WriteFileBytes(s.SharedFolder() + kLibraryName,
                        ReadFileBytes(OutputLibrary("velorin_testlib_wrong_version")));
     },
     true},
    {"CopyWritableByOthers",
     [](const Sandbox& s) { ::chmod((s.SharedFolder() + kLibraryName).c_str(), 0666); }, true},
    {"CopyOwnedByAnotherUser",
     [](const Sandbox& s) {
         // Bytes and permissions stay as deployed, so the owner is the only ground for writing the
         // copy again.
         ASSERT_EQ(::chown((s.SharedFolder() + kLibraryName).c_str(), kOtherUser, kOtherUser), 0);
     },
     true, true},
    {"CopyIsALinkToAnotherUsersFile",
     [](const Sandbox& s) {
         // The planted file has exactly the right bytes, and the link itself belongs to the user
         // running the test. Only the owner of the link's target is wrong, so a check that looked
         // at the content or at the link alone would accept it.
         const std::string planted = s.root + "/planted.so";
         WriteFileBytes(planted, TestLibraryBytes());
         ASSERT_EQ(::chown(planted.c_str(), kOtherUser, kOtherUser), 0);
         std::filesystem::remove(s.SharedFolder() + kLibraryName);
         std::filesystem::create_symlink(planted, s.SharedFolder() + kLibraryName);
     },
     true, true},
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of the type.
// Without it a failing case would be printed as raw bytes of the struct.
void PrintTo(const RefreshCase& c, std::ostream* out) {
    *out << c.name;
}

class DevelopmentRefresh : public ::testing::TestWithParam<RefreshCase> {};

// Deploys once, applies the change, deploys again, and tells reuse from replacement by the inode
// of the library file.
TEST_P(DevelopmentRefresh, ReusesOnlyTheVeryLibraryOfTheHost) {
    const RefreshCase& c = GetParam();
    if (c.needsRoot && !IsRoot()) GTEST_SKIP() << "changing a file's owner needs root";
    Sandbox sandbox;
    sandbox.MakeDevelopmentMachine();
    const std::string library = sandbox.SharedFolder() + kLibraryName;
    ExpectSuccess(CallHost(sandbox, "ok").at(0));
    c.change(sandbox);
    // Taken after the change, not before it: the change may itself put a new file at this path,
    // and that must not count as a rewrite by the host.
    const ino_t before = InodeOf(library);

    const CallOutcome outcome = CallHost(sandbox, "ok").at(0);

    ExpectSuccess(outcome);
    // A replaced file has another inode and a reused one keeps it. Comparing content would not
    // show the difference, because the bytes are right in both cases.
    EXPECT_EQ(InodeOf(library) != before, c.rewritten);
    EXPECT_EQ(ReadFileBytes(library), TestLibraryBytes());
    // Checked only after a rewrite, because a reused copy keeps its record as it is; in
    // RecordNameInOtherCase that is still "dlltype=1", which this prefix would not match.
    if (c.rewritten) {
        EXPECT_EQ(ReadFileBytes(sandbox.SharedFolder() + "DLLInfo.ini").rfind("DLLType=1\r\nDLLDate=", 0),
                  0u);
    }
    EXPECT_EQ(ListFolder(sandbox.SharedFolder()), (std::set<std::string>{"DLLInfo.ini", kLibraryName}));
}

// The case name becomes the end of the test name, as in
// DevelopmentRefresh.ReusesOnlyTheVeryLibraryOfTheHost/CopyTruncated, so names in the table must
// be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Host, DevelopmentRefresh, ::testing::ValuesIn(kRefreshCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A library whose version differs from the host's is never current, so it is written again.
TEST(DevelopmentMode, CopyWithOtherVersionThanHostIsWrittenAgain) {
    Sandbox sandbox;
    sandbox.MakeDevelopmentMachine();
    const std::string library = sandbox.SharedFolder() + kLibraryName;
    // The outcomes of both calls are ignored on purpose, since a library of the wrong version
    // makes the call fail. What counts is the file each call leaves behind.
    CallHost(sandbox, "wrong_version");
    const ino_t before = InodeOf(library);
    // Makes sure the first call left a file; otherwise the comparison at the end would hold for a
    // library that was written only once.
    ASSERT_NE(before, 0u);
    CallHost(sandbox, "wrong_version");
    EXPECT_NE(InodeOf(library), before);
}

// The shared folder cannot be created: the reason reaches the caller, and nothing is written to
// the current folder instead.
TEST(DevelopmentMode, UnusableSharedFolderReportsWhy) {
    Sandbox sandbox;
    sandbox.MakeDevelopmentMachine();
    // A regular file where a folder is needed makes creating anything below it fail with "Not a
    // directory". Unlike withdrawn write permission, this also stops root.
    WriteFileBytes(sandbox.root + "/not-a-folder", "");
    sandbox.environment["XDG_DATA_HOME"] = sandbox.root + "/not-a-folder";

    const CallOutcome outcome = CallHost(sandbox, "ok").at(0);

    EXPECT_FALSE(outcome.hasClrHost);
    EXPECT_FALSE(outcome.hasHandle);
    EXPECT_EQ(outcome.lastError, "Cannot create folder \"" + sandbox.root +
                                     "/not-a-folder/Velorin Technologies\". Not a directory");
    // A library written under its bare file name would land here.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / kLibraryName));
}

// What a writer killed mid-deployment left behind is removed by the next deployment; files of a
// writer still at work (recent ones) and unrelated files stay.
class StaleTemporaries : public ::testing::TestWithParam<bool> {};

// The parameter is true for development mode. Without MakeDevelopmentMachine the sandbox behaves
// as a deployed application, whose copy goes to the private temporary folder.
TEST_P(StaleTemporaries, AreRemovedByTheNextDeployment) {
    const bool development = GetParam();
    Sandbox sandbox;
    if (development) sandbox.MakeDevelopmentMachine();
    const std::string folder = development ? sandbox.SharedFolder() : sandbox.PrivateTempFolder();
    // The folder has to exist before the host runs so that leftovers can be placed in it.
    // create_directories applies the umask, for example 0755 under umask 022, hence the explicit
    // 0700 that follows.
    std::filesystem::create_directories(folder);
    ::chmod(folder.c_str(), 0700);
    const std::time_t anHourAgo = std::time(nullptr) - 3600;
    // One leftover of the library and one of the archive: a dot, the file name, and a suffix of
    // six characters.
    const std::vector<std::string> stale = {".VURurOrodozi32.dll.Ab12Cd", ".VURurOrodozi32.7z.Ef34Gh"};
    for (const std::string& name : stale) {
        WriteFileBytes(folder + name, "partial");
        SetModifiedTime(folder + name, anHourAgo);
    }
    // Same name pattern as the stale files but just written, so only its age protects it.
    // notes.txt is the reverse: as old as the stale files, and protected only by its name.
    WriteFileBytes(folder + ".VURurOrodozi32.dll.Ij56Kl", "being written");
    WriteFileBytes(folder + "notes.txt", "the user's own");
    SetModifiedTime(folder + "notes.txt", anHourAgo);

    ExpectSuccess(CallHost(sandbox, "ok").at(0));

    std::set<std::string> expected = {kLibraryName, ".VURurOrodozi32.dll.Ij56Kl", "notes.txt"};
    if (development) expected.insert("DLLInfo.ini");
    EXPECT_EQ(ListFolder(folder), expected);
}

INSTANTIATE_TEST_SUITE_P(Host, StaleTemporaries, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "Development" : "DeployedApplication");
});

// ---- RootDir ----

enum class RootDirSource { kSettingsFile, kEnvironment };

// A value for RootDir, the place it is read from, and whether the library found there must be
// used.
struct RootDirCase {
    const char* name;
    RootDirSource source;
    // Given the sandbox, prepares the folder and returns the RootDir value.
    std::function<std::string(const Sandbox&)> prepare;
    // When false, the test expects the copy in the shared folder of development mode. Such a case
    // therefore needs kSettingsFile, because the environment branch does not set up a development
    // machine.
    bool usesInstalledFile;
    bool needsRoot = false;
};

// The space in the folder name is part of the test: the path has to survive both the settings file
// and the environment variable.
std::string InstalledRuntime(const Sandbox& s) {
    const std::string folder = s.root + "/installed runtime";
    std::filesystem::create_directories(folder);
    WriteFileBytes(folder + "/" + kLibraryName, TestLibraryBytes());
    return folder;
}

// Entries with false name a folder that is empty, missing, relative or holds a library of the
// wrong owner. None of these is an error for the caller; deployment goes on as if no RootDir were
// set.
const RootDirCase kRootDirCases[] = {
    {"FromSettingsFile", RootDirSource::kSettingsFile, InstalledRuntime, true},
    {"FromEnvironment", RootDirSource::kEnvironment, InstalledRuntime, true},
    {"WithTrailingSeparator", RootDirSource::kSettingsFile,
     [](const Sandbox& s) { return InstalledRuntime(s) + "/"; }, true},
    {"FolderWithoutLibrary", RootDirSource::kSettingsFile,
     [](const Sandbox& s) {
         std::filesystem::create_directories(s.root + "/empty runtime");
         return s.root + "/empty runtime";
     },
     false},
    {"MissingFolder", RootDirSource::kSettingsFile,
     [](const Sandbox& s) { return s.root + "/no such folder"; }, false},
    {"RelativeFolder", RootDirSource::kSettingsFile,
     [](const Sandbox&) { return std::string("installed runtime"); }, false},
    {"LibraryOfAnotherUser", RootDirSource::kSettingsFile,
     [](const Sandbox& s) {
         const std::string folder = InstalledRuntime(s);
         // EXPECT is needed here, since ASSERT returns without a value and this lambda returns a
         // string.
         EXPECT_EQ(::chown((folder + "/" + kLibraryName).c_str(), kOtherUser, kOtherUser), 0);
         return folder;
     },
     false, true},
};

void PrintTo(const RootDirCase& c, std::ostream* out) {
    *out << c.name;
}

class RootDir : public ::testing::TestWithParam<RootDirCase> {};

TEST_P(RootDir, InstalledLibraryIsLoadedInPlace) {
    const RootDirCase& c = GetParam();
    if (c.needsRoot && !IsRoot()) GTEST_SKIP() << "changing a file's owner needs root";
    Sandbox sandbox;
    const std::string rootDir = c.prepare(sandbox);
    if (c.source == RootDirSource::kSettingsFile) {
        sandbox.MakeDevelopmentMachine(rootDir);
    } else {
        sandbox.environment["VELORIN_RUNTIME_ROOTDIR"] = rootDir;
    }

    const CallOutcome outcome = CallHost(sandbox, "ok").at(0);

    ExpectSuccess(outcome);
    if (c.usesInstalledFile) {
        // The expected path has a single separator, also for the case whose RootDir already ends
        // with one.
        EXPECT_EQ(outcome.loadedFile, sandbox.root + "/installed runtime/" + kLibraryName);
        // With an installed library in use, neither a copy nor a record may be written to the
        // shared folder.
        EXPECT_FALSE(std::filesystem::exists(sandbox.data + "/Velorin Technologies"));
    } else {
        EXPECT_EQ(outcome.loadedFile, sandbox.SharedFolder() + kLibraryName);
    }
}

INSTANTIATE_TEST_SUITE_P(Host, RootDir, ::testing::ValuesIn(kRootDirCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- deployed-application mode ----

TEST(DeployedApplicationMode, CopyGoesToThePrivateTemporaryFolderAndIsReused) {
    Sandbox sandbox;
    const std::string library = sandbox.PrivateTempFolder() + kLibraryName;

    const CallOutcome first = CallHost(sandbox, "ok").at(0);
    ExpectSuccess(first);
    EXPECT_EQ(first.loadedFile, library);
    EXPECT_EQ(ListFolder(sandbox.PrivateTempFolder()), (std::set<std::string>{kLibraryName}));
    EXPECT_EQ(ModeOf(sandbox.PrivateTempFolder()), 0700u);
    EXPECT_EQ(ReadFileBytes(library), TestLibraryBytes());
    EXPECT_FALSE(std::filesystem::exists(sandbox.data + "/Velorin Technologies")) << "no record in this mode";
    const ino_t before = InodeOf(library);

    ExpectSuccess(CallHost(sandbox, "ok").at(0));
    EXPECT_EQ(InodeOf(library), before) << "an identical copy is reused";

    // There is no record in this mode, so the damage can be noticed only from the file itself, and
    // its size has not changed.
    FlipLastByte(library);
    ExpectSuccess(CallHost(sandbox, "ok").at(0));
    EXPECT_EQ(ReadFileBytes(library), TestLibraryBytes()) << "a damaged copy is replaced";
}

struct FallbackCase {
    const char* name;
    std::function<void(Sandbox&)> spoil;  // makes the private temporary folder unusable
    bool needsRoot = false;
};

// Each entry makes the private folder "velorin-<uid>" under the temporary folder unusable in
// another way, and the host must then succeed from the fallback folder.
const FallbackCase kFallbackCases[] = {
    {"TemporaryFolderUnwritable",
     [](Sandbox& s) {
         WriteFileBytes(s.root + "/not-a-folder", "");
         s.environment["TMPDIR"] = s.root + "/not-a-folder";
     }},
    {"TemporaryFolderIsALink",
     [](Sandbox& s) {
         // The target of the link is an ordinary folder that could be written to, so the fallback
         // shows that the link itself is refused.
         std::filesystem::create_directories(s.root + "/elsewhere");
         std::filesystem::create_directory_symlink(s.root + "/elsewhere",
                                                   s.tmp + "/velorin-" + std::to_string(::getuid()));
     }},
    {"TemporaryFolderOfAnotherUser",
     [](Sandbox& s) {
         // Root could still write into this folder, so it must be turned down for its owner and
         // not because a write failed.
         const std::string folder = s.tmp + "/velorin-" + std::to_string(::getuid());
         std::filesystem::create_directories(folder);
         ASSERT_EQ(::chown(folder.c_str(), kOtherUser, kOtherUser), 0);
     },
     true},
};

void PrintTo(const FallbackCase& c, std::ostream* out) {
    *out << c.name;
}

class DeployedFallback : public ::testing::TestWithParam<FallbackCase> {};

TEST_P(DeployedFallback, UsesThePrivateFallbackFolderNeverABareName) {
    const FallbackCase& c = GetParam();
    if (c.needsRoot && !IsRoot()) GTEST_SKIP() << "changing a folder's owner needs root";
    Sandbox sandbox;
    c.spoil(sandbox);

    const CallOutcome outcome = CallHost(sandbox, "ok").at(0);

    ExpectSuccess(outcome);
    EXPECT_EQ(outcome.loadedFile, sandbox.FallbackFolder() + kLibraryName);
    EXPECT_EQ(ModeOf(sandbox.FallbackFolder()), 0700u);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / kLibraryName));
}

INSTANTIATE_TEST_SUITE_P(Host, DeployedFallback, ::testing::ValuesIn(kFallbackCases),
                         [](const auto& info) { return std::string(info.param.name); });

// On a noexec mount files can be written but not mapped as executable, so the copy would be saved
// there and then fail to load. The host has to move on to the fallback folder.
TEST(DeployedApplicationMode, NoExecTemporaryFolderIsSkipped) {
    if (!IsRoot()) GTEST_SKIP() << "mounting a noexec file system needs root";
    Sandbox sandbox;
    // Even root may lack the right to mount, as in many containers, so a failure here skips the
    // test.
    if (::mount("tmpfs", sandbox.tmp.c_str(), "tmpfs", MS_NOEXEC | MS_NOSUID | MS_NODEV, "size=64m") != 0) {
        GTEST_SKIP() << "cannot mount a tmpfs here";
    }
    // The mount is removed straight after this call and before the checks, so it is gone whatever
    // they find. MNT_DETACH lets that succeed even if the mount is still busy.
    const CallOutcome outcome = CallHost(sandbox, "ok").at(0);
    ::umount2(sandbox.tmp.c_str(), MNT_DETACH);

    ExpectSuccess(outcome);
    EXPECT_EQ(outcome.loadedFile, sandbox.FallbackFolder() + kLibraryName);
}

// Both the first choice and the fallback lie below a regular file, so neither can be created. The
// message must name the temporary folder, not the fallback that was tried last.
TEST(DeployedApplicationMode, BothFoldersUnusableNamesTheTemporaryFolder) {
    Sandbox sandbox;
    WriteFileBytes(sandbox.root + "/not-a-folder", "");
    sandbox.environment["TMPDIR"] = sandbox.root + "/not-a-folder";
    sandbox.environment["XDG_CACHE_HOME"] = sandbox.root + "/not-a-folder/cache";

    const CallOutcome outcome = CallHost(sandbox, "ok").at(0);

    EXPECT_FALSE(outcome.hasClrHost);
    EXPECT_FALSE(outcome.hasHandle);
    EXPECT_EQ(outcome.lastError,
              "Velorin Common Language Runtime Library Resources cannot be loaded and saved. Make sure the "
              "application has permission to write Velorin resource library file to the directory below. "
              "\r\n\r\n" +
                  sandbox.root + "/not-a-folder/velorin-" + std::to_string(::getuid()) + "/");
}

// Only the owner changes between the two calls; the bytes stay right, so a content check alone
// would keep the file.
TEST(DeployedApplicationMode, CopyPlantedByAnotherUserIsReplaced) {
    if (!IsRoot()) GTEST_SKIP() << "changing a file's owner needs root";
    Sandbox sandbox;
    const std::string library = sandbox.PrivateTempFolder() + kLibraryName;
    ExpectSuccess(CallHost(sandbox, "ok").at(0));
    ASSERT_EQ(::chown(library.c_str(), kOtherUser, kOtherUser), 0);

    ExpectSuccess(CallHost(sandbox, "ok").at(0));

    struct stat st {};
    ASSERT_EQ(::stat(library.c_str(), &st), 0);
    // The new owner is the proof of replacement, as the content is the same before and after.
    EXPECT_EQ(st.st_uid, ::getuid());
}

}  // namespace
}  // namespace host_test
