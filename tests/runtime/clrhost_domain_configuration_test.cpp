// The default domain reads the configuration file .NET gives a process, the executable's path plus
// ".config": a native client finds its own appSettings through ConfigurationManager, and without the
// file gets machine defaults and no error. Each case runs a copy of the client program in a folder of
// its own.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "clr_session.h"

namespace velorin::test {
namespace {

namespace fs = std::filesystem;

struct ConfigurationCase {
    const char* what;
    const char* settings;  // the client's .config, or null for none
    const char* key;
    const char* output;
};

const ConfigurationCase kCases[] = {
    {"a setting of the client's own file",
     "<?xml version=\"1.0\"?>\n<configuration>\n  <appSettings>\n"
     "    <add key=\"greeting\" value=\"from the client's file\" />\n  </appSettings>\n</configuration>\n",
     "greeting", "value: from the client's file\n"},
    {"a setting the file does not have",
     "<?xml version=\"1.0\"?>\n<configuration>\n  <appSettings>\n"
     "    <add key=\"greeting\" value=\"hello\" />\n  </appSettings>\n</configuration>\n",
     "farewell", "none\n"},
    {"no file: machine defaults", nullptr, "greeting", "none\n"},
};

// Runs the command and returns what it printed on stdout (stderr goes to the test log); the exit
// status goes to status.
std::string RunCommand(const std::string& command, int& status) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return "<cannot run>";
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    int raw = pclose(pipe);
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return output;
}

TEST(DomainConfigurationTest, TheClientsOwnConfigurationFileIsRead) {
    const fs::path& root = PrivateDeploymentFolder();
    int index = 0;
    for (const ConfigurationCase& c : kCases) {
        SCOPED_TRACE(c.what);
        fs::path folder = root / ("config-client-" + std::to_string(index++));
        fs::create_directories(folder);
        fs::path client = folder / "client";
        fs::copy_file(VELORIN_CONFIG_CLIENT, client, fs::copy_options::overwrite_existing);
        if (c.settings != nullptr) std::ofstream(folder / "client.config") << c.settings;
        int status = -1;
        std::string output = RunCommand("'" + client.string() + "' " + c.key, status);
        EXPECT_EQ(output, c.output);
        EXPECT_EQ(status, 0);
    }
}

}  // namespace
}  // namespace velorin::test
