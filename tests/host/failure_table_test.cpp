// Every failure of GetClrLibraryHandle ends the same way for the caller: the result slot is null, the
// handle 0, the return value is the first argument, and GetClrLibraryLastError gives the message.
#include <dlfcn.h>

#include <string>

#include <gtest/gtest.h>

#include "host_process.h"
#include "machine_mode.h"

namespace host_test {
namespace {

// One broken host variant, the mode it runs in, and the exact message the caller must get.
struct FailureCase {
    const char* name;
    const char* variant;
    Mode mode;
    // %SHARED% and %TEMP% stand for the sandbox's shared folder and private temporary folder.
    std::string message;
};

// Must stay above kFailures, which copies it while being initialised; within one file such objects
// are initialised in the order of their definitions.
const std::string kNotSaved =
    "Velorin Common Language Runtime Library Resources cannot be loaded and saved. Make sure the application "
    "has "
    "permission to write Velorin resource library file to the directory below. \r\n\r\n%TEMP%";

// Failures while loading or starting the library read the same in both modes. Failures while
// extracting it do not: development mode names the precise cause, while deployed-application mode
// reports kNotSaved with the temporary folder.
const FailureCase kFailures[] = {
    {"LoadFails", "not_a_library", Mode::kDevelopment,
     "Velorin Common Language Runtime Library Resources cannot be loaded."},
    {"LoadFailsDeployed", "not_a_library", Mode::kDeployedApplication,
     "Velorin Common Language Runtime Library Resources cannot be loaded."},
    {"EntryExportMissing", "no_entry", Mode::kDevelopment, "Function not found: GetClrHostEntryPoint"},
    {"EntryExportMissingDeployed", "no_entry", Mode::kDeployedApplication,
     "Function not found: GetClrHostEntryPoint"},
    // The library's own text, untrimmed.
    {"EntryFailsWithText", "entry_fails_text", Mode::kDevelopment,
     "  The runtime could not start: test library built to fail. "},
    // Blanks only: the system text of the HRESULT (E_ACCESSDENIED) without its full stop.
    {"EntryFailsWithBlankText", "entry_fails_blank", Mode::kDevelopment, "Access is denied"},
    {"EntryFailsWithoutTextExport", "entry_fails_unknown_code", Mode::kDevelopment, "OLE error 8004ABCD"},
    {"WrongVersion", "wrong_version", Mode::kDevelopment,
     "Incompatible Velorin Common Language Runtime Library. Required version: 6.0.7.5"},
    {"WrongVersionDeployed", "wrong_version", Mode::kDeployedApplication,
     "Incompatible Velorin Common Language Runtime Library. Required version: 6.0.7.5"},
    {"VersionCheckMemberUnknown", "no_version_check", Mode::kDevelopment, "Member not found"},
    {"EntrySucceedsWithoutObject", "null_host", Mode::kDevelopment, "Invalid pointer"},
    {"ResourceMissing", "no_resource", Mode::kDevelopment,
     "Velorin Common Language Runtime Library Resources cannot be created."},
    {"ResourceMissingDeployed", "no_resource", Mode::kDeployedApplication, kNotSaved},
    {"StreamNotZlib", "not_zlib", Mode::kDevelopment,
     "Decompression error in \"%SHARED%VURurOrodozi32.dll\": unknown compression method"},
    {"StreamNotZlibDeployed", "not_zlib", Mode::kDeployedApplication, kNotSaved},
    {"StreamTruncated", "truncated", Mode::kDevelopment,
     "Decompression error in \"%SHARED%VURurOrodozi32.dll\": unexpected end of stream"},
    {"StreamTruncatedDeployed", "truncated", Mode::kDeployedApplication, kNotSaved},
    {"StreamOfAnotherLibrary", "mismatch", Mode::kDevelopment,
     "The library written to \"%SHARED%VURurOrodozi32.dll\" does not match the library carried by the host."},
    {"StreamOfAnotherLibraryDeployed", "mismatch", Mode::kDeployedApplication, kNotSaved},
};

// Works on its own copy of the text. "%SHARED%VURurOrodozi32.dll" becomes the shared folder, which
// already ends with a separator, followed by the file name; a message without a token comes back
// unchanged.
std::string Expand(std::string text, const Sandbox& sandbox) {
    for (const auto& [token, value] :
         {std::pair<std::string, std::string>{"%SHARED%", sandbox.SharedFolder()},
          std::pair<std::string, std::string>{"%TEMP%", sandbox.PrivateTempFolder()}}) {
        // Each search starts again from the beginning, so the inserted folder must not contain the
        // token itself, or the loop would not end.
        for (auto pos = text.find(token); pos != std::string::npos; pos = text.find(token)) {
            text.replace(pos, token.size(), value);
        }
    }
    return text;
}

// These variants never yield the right library, so no file may remain. The others extract a
// library and fail later, which may leave it in the folder. A new variant that fails during
// extraction has to be added here to get the stricter check.
bool IsExtractionFailure(const std::string& variant) {
    return variant == "no_resource" || variant == "not_zlib" || variant == "truncated" ||
           variant == "mismatch";
}

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class FailureTable : public ::testing::TestWithParam<FailureCase> {};

// The message is compared in full, including blanks and line ends.
TEST_P(FailureTable, CallerGetsNullHandleZeroAndTheMessage) {
    const FailureCase& c = GetParam();
    Sandbox sandbox;
    SetUpMachine(sandbox, c.mode);

    const CallOutcome outcome = CallHost(sandbox, c.variant).at(0);

    EXPECT_TRUE(outcome.returnedFirstArgument);
    EXPECT_FALSE(outcome.hasClrHost);
    EXPECT_FALSE(outcome.hasHandle);
    EXPECT_EQ(outcome.lastError, Expand(c.message, sandbox));

    // Nothing half-done stays behind: no archive, no partial file, and after a failed extraction
    // neither a library file nor a record that would vouch for one.
    for (const std::string& folder :
         {sandbox.SharedFolder(), sandbox.PrivateTempFolder(), sandbox.FallbackFolder()}) {
        // All three folders are searched in either mode, so a file left in a folder the mode
        // should not have touched is found as well.
        for (const std::string& name : ListFolder(folder)) {
            // Temporary files carry a leading dot, like ".VURurOrodozi32.dll.Ab12Cd".
            EXPECT_NE(name[0], '.') << folder << name;
            EXPECT_NE(name, "VURurOrodozi32.7z") << folder;
            if (IsExtractionFailure(c.variant)) {
                EXPECT_NE(name, "VURurOrodozi32.dll") << folder;
                EXPECT_NE(name, "DLLInfo.ini") << folder;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Host, FailureTable, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// After a failure the host has released the module it loaded: the library is no longer mapped.
TEST(FailureRelease, FailedCallLeavesTheLibraryUnloaded) {
    // The wrong version is noticed only after the library has been loaded and asked, so there is a
    // module to release; a variant that fails to load would prove nothing.
    Sandbox sandbox;
    sandbox.MakeDevelopmentMachine();
    const std::string library = sandbox.SharedFolder() + "VURurOrodozi32.dll";
    const ChildResult child = RunInChild([&] {
        sandbox.Apply();
        // The call is made in this same child, because what is mapped can be seen only from within
        // the process that loaded it.
        const CallOutcome outcome = CallHostHere(HostLibrary("wrong_version"), 1).at(0);
        // RTLD_NOLOAD returns a handle only for a library that is already loaded and never loads
        // one, so null means the host let go of it. RTLD_LAZY is there because dlopen requires a
        // binding mode.
        void* stillLoaded = ::dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD);
        return std::vector<std::string>{outcome.lastError, stillLoaded == nullptr ? "unloaded" : "loaded"};
    });
    ASSERT_EQ(child.exitCode, 0);
    ASSERT_EQ(child.fields.size(), 2u);
    // Shows that the call failed at the version check, after loading; without this, "unloaded"
    // could also mean that the library was never loaded.
    EXPECT_EQ(child.fields[0],
              "Incompatible Velorin Common Language Runtime Library. Required version: 6.0.7.5");
    EXPECT_EQ(child.fields[1], "unloaded");
}

}  // namespace
}  // namespace host_test
