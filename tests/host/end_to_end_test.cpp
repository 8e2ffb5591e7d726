// The real host library with the real runtime library inside: deployment, Mono's start-up in the
// managed library's entry, and ClrHost's own answer to the version check.
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host_process.h"
#include "machine_mode.h"

namespace host_test {
namespace {

class EndToEnd : public ::testing::TestWithParam<Mode> {};

// Runs two calls in one process, so it covers both the first start of the runtime and a repeated
// request for it.
TEST_P(EndToEnd, ClrHostValidatesTheLibraryVersion) {
    Sandbox sandbox;
    SetUpMachine(sandbox, GetParam());
    // The real Mono and its class library.
    sandbox.environment["VELORIN_MONO_LIBRARY"] = std::nullopt;
    sandbox.environment["VELORIN_MONO_CLASS_LIBRARY"] = std::nullopt;

    // The libraries are loaded in a child process, so each mode starts with nothing loaded and a
    // crash shows up as a signal instead of ending the test run. The outcomes come back as text
    // fields and are rebuilt by Deserialize.
    const ChildResult child = RunInChild([&] {
        sandbox.Apply();
        return Serialize(CallHostHere(OutDir() + "/libVLClrHostLibrary32.so", 2));
    });

    ASSERT_TRUE(child.exitedNormally) << "signal " << child.signal;
    // On a failed exit the first field, if there is one, is shown as the reason.
    ASSERT_EQ(child.exitCode, 0) << (child.fields.empty() ? "" : child.fields[0]);
    const std::vector<CallOutcome> outcomes = Deserialize(child.fields);
    // Must be an ASSERT, because the checks below index both outcomes.
    ASSERT_EQ(outcomes.size(), 2u);
    for (const CallOutcome& outcome : outcomes) {
        EXPECT_TRUE(outcome.returnedFirstArgument);
        EXPECT_TRUE(outcome.hasClrHost) << outcome.lastError;
        EXPECT_TRUE(outcome.hasHandle);
        EXPECT_TRUE(outcome.validatesById);
        EXPECT_TRUE(outcome.validatesByName);
        EXPECT_EQ(outcome.lastError, "");
    }
    // Each call hands out its own ClrHost object, while the equal handles show that both come from
    // one loaded library.
    EXPECT_NE(outcomes[0].hostPointer, outcomes[1].hostPointer);
    EXPECT_EQ(outcomes[0].handleValue, outcomes[1].handleValue);
    EXPECT_EQ(outcomes[0].loadedFile, CopyFolder(sandbox, GetParam()) + "VURurOrodozi32.dll");
}

INSTANTIATE_TEST_SUITE_P(Host, EndToEnd, BothModes(), ModeName);

// Between two calls of one process the folders change so that deployment would now choose another
// copy; loading that second copy would start Mono a second time. The second call reuses the first
// call's library instead.
struct ChangedFolderCase {
    const char* name;
    Mode mode;
    std::function<void(Sandbox&)> prepare;
    std::function<void(const Sandbox&)> between;  // in the child, after the first call
    // The folder of the first call's copy, which is expected for both calls.
    std::function<std::string(const Sandbox&)> loadedFolder;
};

// In the first case TMPDIR names a regular file, so the first call loads from the fallback folder;
// TMPDIR is then made usable, yet the second call must still report the fallback folder. In the
// second case a RootDir appears only after the shared copy has been loaded.
const ChangedFolderCase kChangedFolderCases[] = {
    {"FallbackCopyThenTemporaryFolderUsable", Mode::kDeployedApplication,
     [](Sandbox& s) {
         WriteFileBytes(s.root + "/not-a-folder", "");
         s.environment["TMPDIR"] = s.root + "/not-a-folder";
     },
     [](const Sandbox& s) { ::setenv("TMPDIR", s.tmp.c_str(), 1); },
     [](const Sandbox& s) { return s.FallbackFolder(); }},
    {"SharedCopyThenRootDirConfigured", Mode::kDevelopment, [](Sandbox&) {},
     [](const Sandbox&) { ::setenv("VELORIN_RUNTIME_ROOTDIR", OutDir().c_str(), 1); },
     [](const Sandbox& s) { return s.SharedFolder(); }},
};

void PrintTo(const ChangedFolderCase& c, std::ostream* out) {
    *out << c.name;
}

class EndToEndChangedFolder : public ::testing::TestWithParam<ChangedFolderCase> {};

TEST_P(EndToEndChangedFolder, SecondCallReusesTheLoadedLibrary) {
    const ChangedFolderCase& c = GetParam();
    Sandbox sandbox;
    SetUpMachine(sandbox, c.mode);
    sandbox.environment["VELORIN_MONO_LIBRARY"] = std::nullopt;
    sandbox.environment["VELORIN_MONO_CLASS_LIBRARY"] = std::nullopt;
    c.prepare(sandbox);

    const ChildResult child = RunInChild([&] {
        sandbox.Apply();
        // Two separate requests for one call each, because the environment has to change between
        // them.
        std::vector<CallOutcome> outcomes = CallHostHere(OutDir() + "/libVLClrHostLibrary32.so", 1);
        // Runs in the child, since setenv affects only the process that calls it and the host
        // reads its settings there.
        c.between(sandbox);
        const std::vector<CallOutcome> second = CallHostHere(OutDir() + "/libVLClrHostLibrary32.so", 1);
        outcomes.insert(outcomes.end(), second.begin(), second.end());
        return Serialize(outcomes);
    });

    ASSERT_TRUE(child.exitedNormally) << "signal " << child.signal;
    ASSERT_EQ(child.exitCode, 0) << (child.fields.empty() ? "" : child.fields[0]);
    const std::vector<CallOutcome> outcomes = Deserialize(child.fields);
    ASSERT_EQ(outcomes.size(), 2u);
    for (const CallOutcome& outcome : outcomes) {
        EXPECT_TRUE(outcome.hasClrHost) << outcome.lastError;
        EXPECT_TRUE(outcome.validatesById);
        // Checked for both outcomes: the first proves that the prepared folder was really used,
        // the second that the change made no difference.
        EXPECT_EQ(outcome.loadedFile, c.loadedFolder(sandbox) + "VURurOrodozi32.dll");
    }
    EXPECT_EQ(outcomes[0].handleValue, outcomes[1].handleValue);
}

INSTANTIATE_TEST_SUITE_P(Host, EndToEndChangedFolder, ::testing::ValuesIn(kChangedFolderCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace host_test
