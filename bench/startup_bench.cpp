// A cold start of the library against a cold start of the runtime alone, as whole processes timed from
// spawn to exit and interleaved (see support/ratio_harness.h): host_start_probe (loads the host
// library, gets ClrHost, exits) against `mono TrivialProgram.exe` (an empty Main). Both processes start
// from nothing each time; only the library copy deployed by the first probe run is reused, as on a
// machine where the program ran before. The deployment goes to a private folder removed at the end.
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "support/ratio_harness.h"

extern char** environ;

namespace {

using namespace velorin::bench;

// The private folders the probe deploys into, and the environment naming them.
class PrivateEnvironment {
  public:
    PrivateEnvironment() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velorin-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a private folder");
        root_ = pattern;
        const char* replaced[] = {
            "XDG_DATA_HOME=", "XDG_CONFIG_HOME=", "XDG_CACHE_HOME=", "TMPDIR=", "VELORIN_RUNTIME_ROOTDIR="};
        for (char** entry = environ; *entry != nullptr; ++entry) {
            bool keep = true;
            for (const char* prefix : replaced)
                keep = keep && std::strncmp(*entry, prefix, std::strlen(prefix)) != 0;
            if (keep) texts_.emplace_back(*entry);
        }
        for (const char* sub : {"data", "config", "cache", "tmp"})
            std::filesystem::create_directories(root_ / sub);
        texts_.push_back("XDG_DATA_HOME=" + (root_ / "data").string());
        texts_.push_back("XDG_CONFIG_HOME=" + (root_ / "config").string());
        texts_.push_back("XDG_CACHE_HOME=" + (root_ / "cache").string());
        texts_.push_back("TMPDIR=" + (root_ / "tmp").string());
        for (std::string& text : texts_) pointers_.push_back(text.data());
        pointers_.push_back(nullptr);
    }
    ~PrivateEnvironment() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    PrivateEnvironment(const PrivateEnvironment&) = delete;
    PrivateEnvironment& operator=(const PrivateEnvironment&) = delete;

    char** Pointers() { return pointers_.data(); }

  private:
    std::filesystem::path root_;
    std::vector<std::string> texts_;
    std::vector<char*> pointers_;
};

// Runs a program to its end; true when it exited 0.
bool RunProcess(const std::vector<std::string>& command, char** environment) {
    std::vector<char*> argv;
    for (const std::string& part : command) argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environment) != 0) return false;
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

Body Process(std::vector<std::string> command, char** environment) {
    return [command, environment](int, uint64_t, uint64_t count) {
        for (uint64_t i = 0; i < count; ++i) Expect(RunProcess(command, environment));
    };
}

}  // namespace

int main(int argc, char** argv) {
    Harness harness("startup_bench", argc, argv);
    try {
        PrivateEnvironment environment;
        const std::vector<std::string> probe = {VELORIN_HOST_START_PROBE};
        const std::vector<std::string> trivial = {VELORIN_MONO_EXECUTABLE, VELORIN_TRIVIAL_PROGRAM};
        // The first start writes the library copy; it is shown, not judged (host_deploy_bench covers it).
        const auto start = Clock::now();
        if (!RunProcess(probe, environment.Pointers())) throw std::runtime_error("host_start_probe failed");
        const double deploying = std::chrono::duration<double>(Clock::now() - start).count();
        if (!RunProcess(trivial, environment.Pointers()))
            throw std::runtime_error("mono TrivialProgram.exe failed");

        MeasureOptions options;
        options.iterations = 1;
        options.warmUp = false;
        Measurement m =
            harness.Measure(1,
                            {{"host_start_probe", Process(probe, environment.Pointers())},
                             {"mono TrivialProgram.exe", Process(trivial, environment.Pointers())}},
                            options);
        harness.Report(m, "cold GetClrLibraryHandle process / mono TrivialProgram.exe process", {{1, 0}},
                       {{1, 1}}, AtMost(1.5));
        harness.Report(m, "cold GetClrLibraryHandle process, end to end", {{1, 0}}, {}, NoTarget("ms"), 1000);
        harness.Report(m, "mono TrivialProgram.exe process, end to end", {{1, 1}}, {}, NoTarget("ms"), 1000);
        char text[96];
        std::snprintf(text, sizeof text, "the first start, which deployed the library: %.0f ms",
                      deploying * 1000);
        harness.Note(text);
    } catch (const std::exception& e) {
        harness.PrintError("setting up", 1, e.what());
    }
    return harness.Finish();
}
