// The framework check: the Mono runtime library must load, report 6.8 or later, and come with its
// 4.5 class library. A machine without it gets the .NET framework message and nothing is deployed.
#include <string>

#include <gtest/gtest.h>

#include "host_process.h"

namespace host_test {
namespace {

struct RuntimeCase {
    const char* name;
    const char* runtimeLibrary;  // target name of a stand-in Mono, or a path that does not exist
    bool classLibraryPresent;
    bool passes;
};

const RuntimeCase kRuntimes[] = {
    {"Mono_6_8", "host_fake_mono_6_8", true, true},
    {"Mono_6_12", "host_fake_mono_6_12", true, true},
    {"Mono_7_0", "host_fake_mono_7_0", true, true},
    {"Mono_6_6", "host_fake_mono_6_6", true, false},
    {"Mono_5_20", "host_fake_mono_5_20", true, false},
    {"UnreadableBuildInformation", "host_fake_mono_garbage", true, false},
    {"NoBuildInformation", "host_fake_mono_no_build_info", true, false},
    {"NoRuntimeLibrary", "/nonexistent/libmonosgen-2.0.so.1", true, false},
    {"NoClassLibrary", "host_fake_mono_6_8", false, false},
};

void PrintTo(const RuntimeCase& c, std::ostream* out) {
    *out << c.name;
}

class FrameworkCheck : public ::testing::TestWithParam<RuntimeCase> {};

TEST_P(FrameworkCheck, PassesOnlyWithASuitableRuntime) {
    const RuntimeCase& c = GetParam();
    Sandbox sandbox;
    sandbox.MakeDevelopmentMachine();
    const std::string library =
        c.runtimeLibrary[0] == '/' ? c.runtimeLibrary : OutputLibrary(c.runtimeLibrary);
    sandbox.environment["VELORIN_MONO_LIBRARY"] = library;
    if (!c.classLibraryPresent)
        sandbox.environment["VELORIN_MONO_CLASS_LIBRARY"] = sandbox.root + "/no/mscorlib.dll";

    const CallOutcome outcome = CallHost(sandbox, "ok").at(0);

    EXPECT_TRUE(outcome.returnedFirstArgument);
    if (c.passes) {
        EXPECT_TRUE(outcome.hasClrHost);
        EXPECT_TRUE(outcome.validatesById);
        EXPECT_EQ(outcome.lastError, "");
    } else {
        EXPECT_FALSE(outcome.hasClrHost);
        EXPECT_FALSE(outcome.hasHandle);
        EXPECT_EQ(
            outcome.lastError,
            "Velorin Common Language Runtime Library requires .Net framework 4.6 or later installed on this "
            "computer.");
        EXPECT_TRUE(ListFolder(sandbox.SharedFolder()).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Host, FrameworkCheck, ::testing::ValuesIn(kRuntimes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace host_test
