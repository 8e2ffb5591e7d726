// Several GetClrLibraryHandle calls in one process: each gives a new ClrHost, all the same module,
// and the last-error text always belongs to the call that finished last.
#include <dlfcn.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "host_process.h"
#include "machine_mode.h"

namespace host_test {
namespace {

class RepeatedCall : public ::testing::TestWithParam<Mode> {};

TEST_P(RepeatedCall, SecondCallGivesANewClrHostAndTheSameHandle) {
    Sandbox sandbox;
    SetUpMachine(sandbox, GetParam());

    const std::vector<CallOutcome> outcomes = CallHost(sandbox, "ok", 2);

    ASSERT_EQ(outcomes.size(), 2u);
    for (const CallOutcome& outcome : outcomes) {
        EXPECT_TRUE(outcome.returnedFirstArgument);
        EXPECT_TRUE(outcome.hasClrHost);
        EXPECT_TRUE(outcome.validatesById);
        EXPECT_EQ(outcome.lastError, "");
        EXPECT_EQ(outcome.liveObjectsAfterRelease, 0);
    }
    EXPECT_NE(outcomes[0].hostPointer, outcomes[1].hostPointer);
    EXPECT_EQ(outcomes[0].handleValue, outcomes[1].handleValue);
    EXPECT_EQ(outcomes[0].loadedFile, outcomes[1].loadedFile);
}

INSTANTIATE_TEST_SUITE_P(Host, RepeatedCall, BothModes(), ModeName);

TEST(RepeatedCall, SuccessAfterFailureClearsTheLastError) {
    Sandbox sandbox;
    sandbox.MakeDevelopmentMachine();
    const ChildResult child = RunInChild([&] {
        sandbox.Apply();
        ::setenv("VELORIN_MONO_LIBRARY", "/nonexistent/libmonosgen-2.0.so.1", 1);
        std::vector<CallOutcome> outcomes = CallHostHere(HostLibrary("ok"), 1);
        ::setenv("VELORIN_MONO_LIBRARY", OutputLibrary("host_fake_mono_6_8").c_str(), 1);
        const std::vector<CallOutcome> second = CallHostHere(HostLibrary("ok"), 1);
        outcomes.insert(outcomes.end(), second.begin(), second.end());
        return Serialize(outcomes);
    });
    ASSERT_EQ(child.exitCode, 0);
    const std::vector<CallOutcome> outcomes = Deserialize(child.fields);
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_FALSE(outcomes[0].hasClrHost);
    EXPECT_EQ(
        outcomes[0].lastError,
        "Velorin Common Language Runtime Library requires .Net framework 4.6 or later installed on this "
        "computer.");
    EXPECT_TRUE(outcomes[1].hasClrHost);
    EXPECT_EQ(outcomes[1].lastError, "");
    EXPECT_TRUE(outcomes[1].lastErrorIsNull);
}

// A library that this process has loaded is kept even when it is not the one the host carries now.
TEST(RepeatedCall, LoadedCopyIsKeptForTheNextCall) {
    Sandbox sandbox;
    sandbox.MakeDevelopmentMachine();
    const ChildResult child = RunInChild([&] {
        sandbox.Apply();
        std::vector<CallOutcome> outcomes = CallHostHere(HostLibrary("wrong_version"), 1);
        // Keep the wrong library loaded, as a caller holding its handle would.
        const std::string library = sandbox.SharedFolder() + "VURurOrodozi32.dll";
        void* held = ::dlopen(library.c_str(), RTLD_NOW);
        const ino_t before = InodeOf(library);
        const std::vector<CallOutcome> second = CallHostHere(HostLibrary("wrong_version"), 1);
        outcomes.insert(outcomes.end(), second.begin(), second.end());
        std::vector<std::string> fields = Serialize(outcomes);
        fields.push_back(InodeOf(library) == before && held != nullptr ? "kept" : "replaced");
        return fields;
    });
    ASSERT_EQ(child.exitCode, 0);
    ASSERT_FALSE(child.fields.empty());
    EXPECT_EQ(child.fields.back(), "kept");
}

}  // namespace
}  // namespace host_test
