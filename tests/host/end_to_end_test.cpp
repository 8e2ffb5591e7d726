// The real host library with the real runtime library inside: deployment, Mono's start-up in the
// managed library's entry, and ClrHost's own answer to the version check.
#include <string>

#include <gtest/gtest.h>

#include "host_process.h"
#include "machine_mode.h"

namespace host_test {
namespace {

class EndToEnd : public ::testing::TestWithParam<Mode> {};

TEST_P(EndToEnd, ClrHostValidatesTheLibraryVersion) {
    Sandbox sandbox;
    SetUpMachine(sandbox, GetParam());
    // The real Mono and its class library.
    sandbox.environment["VELORIN_MONO_LIBRARY"] = std::nullopt;
    sandbox.environment["VELORIN_MONO_CLASS_LIBRARY"] = std::nullopt;

    const ChildResult child = RunInChild([&] {
        sandbox.Apply();
        return Serialize(CallHostHere(OutDir() + "/libVLClrHostLibrary32.so", 2));
    });

    ASSERT_TRUE(child.exitedNormally) << "signal " << child.signal;
    ASSERT_EQ(child.exitCode, 0) << (child.fields.empty() ? "" : child.fields[0]);
    const std::vector<CallOutcome> outcomes = Deserialize(child.fields);
    ASSERT_EQ(outcomes.size(), 2u);
    for (const CallOutcome& outcome : outcomes) {
        EXPECT_TRUE(outcome.returnedFirstArgument);
        EXPECT_TRUE(outcome.hasClrHost) << outcome.lastError;
        EXPECT_TRUE(outcome.hasHandle);
        EXPECT_TRUE(outcome.validatesById);
        EXPECT_TRUE(outcome.validatesByName);
        EXPECT_EQ(outcome.lastError, "");
    }
    EXPECT_NE(outcomes[0].hostPointer, outcomes[1].hostPointer);
    EXPECT_EQ(outcomes[0].handleValue, outcomes[1].handleValue);
    EXPECT_EQ(outcomes[0].loadedFile, CopyFolder(sandbox, GetParam()) + "VURurOrodozi32.dll");
}

INSTANTIATE_TEST_SUITE_P(Host, EndToEnd, BothModes(), ModeName);

}  // namespace
}  // namespace host_test
