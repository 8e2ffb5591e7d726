// Several processes deploy into one empty folder at once while another process keeps the previous
// copy loaded and keeps calling into it. Replacing a mapped library in place would change or cut off
// the keeper's pages (a different payload checksum, or SIGBUS); replacing it by rename must not.
#include <dlfcn.h>
#include <poll.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <automation/automation.h>
#include <gtest/gtest.h>

#include "host_process.h"
#include "machine_mode.h"

namespace host_test {
namespace {

constexpr int kDeployers = 6;
constexpr DISPID kPayloadChecksum = 1;

bool Readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0;
}

// Blocks until the parent closes the write end.
void AwaitClosed(int fd) {
    char c;
    while (::read(fd, &c, 1) > 0) {
    }
}

class ConcurrentDeployment : public ::testing::TestWithParam<Mode> {};

TEST_P(ConcurrentDeployment, KeeperAndDeployersAllSucceedAndNothingIsLeftBehind) {
    Sandbox sandbox;
    const bool development = GetParam() == Mode::kDevelopment;
    SetUpMachine(sandbox, GetParam());
    const std::string folder = CopyFolder(sandbox, GetParam());

    int ready[2], stop[2], start[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(stop), 0);
    ASSERT_EQ(::pipe(start), 0);

    // The keeper deploys the previous library (same version, other payload) and keeps calling it.
    ChildProcess keeper([&] {
        ::close(ready[0]);
        ::close(stop[1]);
        ::close(start[0]);
        ::close(start[1]);
        sandbox.Apply();
        void* host = ::dlopen(HostLibrary("stale").c_str(), RTLD_NOW | RTLD_LOCAL);
        auto getHandle =
            reinterpret_cast<IDispatch** (*)(IDispatch**, ULONG_PTR*)>(::dlsym(host, "GetClrLibraryHandle"));
        IDispatch* raw = nullptr;
        ULONG_PTR handle = 0;
        getHandle(&raw, &handle);
        if (raw == nullptr) return std::vector<std::string>{"keeper could not start"};
        automation::Dispatcher clrHost(automation::ComPtr<IDispatch>::Adopt(raw));
        const auto expected = clrHost.Call(kPayloadChecksum).ToUInt64();
        ::close(ready[1]);
        long calls = 0;
        long failures = 0;
        bool stopping = false;
        while (!stopping) {
            stopping = Readable(stop[0]);  // one more round after the signal
            ++calls;
            if (clrHost.Call(kPayloadChecksum).ToUInt64() != expected) ++failures;
            if (!clrHost.Call(201, 6, 0, 7, 5).ToBool()) ++failures;
        }
        return std::vector<std::string>{"calls", std::to_string(calls), "failures", std::to_string(failures)};
    });
    ::close(ready[1]);
    ::close(stop[0]);
    AwaitClosed(ready[0]);
    ::close(ready[0]);
    ASSERT_EQ(ListFolder(folder).count("VURurOrodozi32.dll"), 1u) << "the keeper deployed its copy";

    std::vector<ChildProcess> deployers;
    for (int i = 0; i < kDeployers; ++i) {
        deployers.emplace_back([&] {
            ::close(start[1]);
            ::close(stop[1]);
            sandbox.Apply();
            AwaitClosed(start[0]);  // all start together
            return Serialize(CallHostHere(HostLibrary("ok"), 1));
        });
    }
    ::close(start[0]);
    ::close(start[1]);

    for (ChildProcess& deployer : deployers) {
        const ChildResult result = deployer.Wait();
        ASSERT_TRUE(result.exitedNormally) << "a deployer died with signal " << result.signal;
        ASSERT_EQ(result.exitCode, 0) << (result.fields.empty() ? "" : result.fields[0]);
        const CallOutcome outcome = Deserialize(result.fields).at(0);
        EXPECT_TRUE(outcome.hasClrHost) << outcome.lastError;
        EXPECT_TRUE(outcome.validatesById);
        EXPECT_EQ(outcome.lastError, "");
    }
    ::close(stop[1]);
    const ChildResult kept = keeper.Wait();
    ASSERT_TRUE(kept.exitedNormally) << "the keeper died with signal " << kept.signal;
    ASSERT_EQ(kept.fields.size(), 4u) << (kept.fields.empty() ? "" : kept.fields[0]);
    EXPECT_GT(std::stol(kept.fields[1]), 0);
    EXPECT_EQ(kept.fields[3], "0") << "the keeper's library changed under it";

    const std::set<std::string> expected = development
                                               ? std::set<std::string>{"DLLInfo.ini", "VURurOrodozi32.dll"}
                                               : std::set<std::string>{"VURurOrodozi32.dll"};
    EXPECT_EQ(ListFolder(folder), expected);
    EXPECT_EQ(ReadFileBytes(folder + "VURurOrodozi32.dll"), ReadFileBytes(OutputLibrary("velorin_testlib")));
}

INSTANTIATE_TEST_SUITE_P(Host, ConcurrentDeployment, BothModes(), ModeName);

}  // namespace
}  // namespace host_test
