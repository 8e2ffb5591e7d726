// The two machines the host library deploys on, as a test parameter: a development machine, whose
// settings file sends the copy to the shared folder, and a deployed application, whose copy goes to
// the user's private temporary folder.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "host_process.h"

namespace host_test {

enum class Mode { kDevelopment, kDeployedApplication };

// Both modes, for INSTANTIATE_TEST_SUITE_P together with ModeName.
inline auto BothModes() {
    return ::testing::Values(Mode::kDevelopment, Mode::kDeployedApplication);
}

// The test-name suffix of a mode.
inline std::string ModeName(const ::testing::TestParamInfo<Mode>& info) {
    return info.param == Mode::kDevelopment ? "Development" : "DeployedApplication";
}

// Makes the sandbox the machine of the mode: a deployed application needs no settings file.
inline void SetUpMachine(const Sandbox& sandbox, Mode mode) {
    if (mode == Mode::kDevelopment) sandbox.MakeDevelopmentMachine();
}

// The folder the mode's copy of the runtime library is written to.
inline std::string CopyFolder(const Sandbox& sandbox, Mode mode) {
    return mode == Mode::kDevelopment ? sandbox.SharedFolder() : sandbox.PrivateTempFolder();
}

}  // namespace host_test
