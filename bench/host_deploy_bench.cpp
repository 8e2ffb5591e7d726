// Deployment of the real runtime library by the real host library (libVLClrHostLibrary32.so and the
// build's VURurOrodozi32.dll), in deployed-application mode, against a plain copy of the same bytes.
//
// The host loads the runtime library once per process (Mono cannot start twice), so every measured
// call runs in a fresh child process. Per round, in an order rotated from round to round:
//   - the baseline: reading VURurOrodozi32.dll and writing the same bytes to a new file, through a
//     1 MiB buffer (as the host inflates);
//   - a first call into an empty temporary folder: "extraction" lasts from the creation of the
//     transient archive until the verified copy is renamed into place (both seen by inotify),
//     "deployment" from the call's start (so with the Mono check) until then, "first call" until the
//     call returns (deployment, loading, Mono's start, the ClrHost object);
//   - a call that finds a current copy: verification, loading, Mono's start, the ClrHost object.
// Each is reported as the median over the rounds of its per-round ratio to that round's copy.
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <automation/automation.h>
#include <benchmark/benchmark.h>

namespace {

using GetClrLibraryHandleFunction = IDispatch** (*)(IDispatch**, ULONG_PTR*);
using Clock = std::chrono::steady_clock;

constexpr const char* kLibraryName = "VURurOrodozi32.dll";
constexpr const char* kArchivePrefix = ".VURurOrodozi32.7z.";
constexpr int kRounds = 11;
// A child that has not finished by then is taken as failed (a broken build must not hold up CI).
constexpr int kChildLimitMilliseconds = 60000;

std::filesystem::path OutDir() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path RuntimeLibrary() {
#ifdef VELORIN_BENCH_RUNTIME_LIBRARY
    return VELORIN_BENCH_RUNTIME_LIBRARY;
#else
    return OutDir() / kLibraryName;
#endif
}

std::filesystem::path HostLibrary() {
    return OutDir() / "libVLClrHostLibrary32.so";
}

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Owns a file descriptor.
class Fd {
  public:
    explicit Fd(int fd = -1) noexcept : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { Close(); }
    int Get() const noexcept { return fd_; }
    void Close() noexcept {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

  private:
    int fd_;
};

// Waits until `fd` is readable; false after kChildLimitMilliseconds.
bool AwaitReadable(int fd) {
    pollfd waiting{fd, POLLIN, 0};
    return ::poll(&waiting, 1, kChildLimitMilliseconds) > 0;
}

// A temporary folder tree for one run: the user's folders of the children, their temporary
// folders and the baseline's copies.
struct Sandbox {
    std::filesystem::path root;
    Sandbox() {
        char pattern[] = "/tmp/velorin-deploy-bench-XXXXXX";
        root = ::mkdtemp(pattern);
        for (const char* name : {"config", "data", "cache", "home"})
            std::filesystem::create_directories(root / name);
    }
    ~Sandbox() {
        std::error_code error;
        std::filesystem::remove_all(root, error);
    }
    // A temporary folder whose private folder exists (so it can be watched before the child starts).
    std::filesystem::path NewTemporaryFolder(const std::string& name) const {
        const auto tmp = root / name;
        std::filesystem::create_directories(PrivateFolder(tmp));
        ::chmod(PrivateFolder(tmp).c_str(), 0700);
        return tmp;
    }
    static std::filesystem::path PrivateFolder(const std::filesystem::path& tmp) {
        return tmp / ("velorin-" + std::to_string(::getuid()));
    }
};

// The baseline: the same bytes read and written to a new file.
std::optional<double> CopyOnce(const std::filesystem::path& target) {
    const auto start = Clock::now();
    bool ok = false;
    {
        const Fd in(::open(RuntimeLibrary().c_str(), O_RDONLY | O_CLOEXEC));
        const Fd out(::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0700));
        ok = in.Get() >= 0 && out.Get() >= 0;
        std::vector<char> buffer(1 << 20);
        while (ok) {
            const ssize_t n = ::read(in.Get(), buffer.data(), buffer.size());
            if (n <= 0) {
                ok = n == 0;
                break;
            }
            ok = ::write(out.Get(), buffer.data(), static_cast<std::size_t>(n)) == n;
        }
    }
    const auto end = Clock::now();
    std::filesystem::remove(target);
    return ok ? std::optional<double>(Seconds(end - start)) : std::nullopt;
}

struct CallTimes {
    double call = 0;                   // the whole GetClrLibraryHandle call
    std::optional<double> deployment;  // until the copy appeared in the watched folder
    std::optional<double> extraction;  // from the archive's creation until then
};

// One GetClrLibraryHandle in a fresh child with `tmp` as its TMPDIR. When `watch` is set, the time
// at which the library is renamed into that folder is taken as the end of deployment, and the
// creation of the archive there as the start of extraction.
std::optional<CallTimes> CallInChild(const Sandbox& sandbox, const std::filesystem::path& tmp, bool watch) {
    Fd events(watch ? ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK) : -1);
    if (watch && (events.Get() < 0 || ::inotify_add_watch(events.Get(), Sandbox::PrivateFolder(tmp).c_str(),
                                                          IN_CREATE | IN_MOVED_TO) < 0))
        return std::nullopt;
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return std::nullopt;
    Fd report(pipeFds[0]);
    Fd childEnd(pipeFds[1]);
    const pid_t pid = ::fork();
    if (pid < 0) return std::nullopt;
    if (pid == 0) {
        ::setenv("TMPDIR", tmp.c_str(), 1);
        ::setenv("HOME", (sandbox.root / "home").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (sandbox.root / "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (sandbox.root / "data").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (sandbox.root / "cache").c_str(), 1);
        for (const char* name :
             {"VELORIN_RUNTIME_ROOTDIR", "VELORIN_MONO_LIBRARY", "VELORIN_MONO_CLASS_LIBRARY"})
            ::unsetenv(name);
        void* host = ::dlopen(HostLibrary().c_str(), RTLD_NOW | RTLD_LOCAL);
        auto getHandle =
            host != nullptr
                ? reinterpret_cast<GetClrLibraryHandleFunction>(::dlsym(host, "GetClrLibraryHandle"))
                : nullptr;
        std::array<std::int64_t, 3> times{};
        if (getHandle != nullptr) {
            IDispatch* clrHost = nullptr;
            ULONG_PTR handle = 0;
            times[0] = Clock::now().time_since_epoch().count();
            getHandle(&clrHost, &handle);
            times[1] = Clock::now().time_since_epoch().count();
            times[2] = clrHost != nullptr ? 1 : 0;
            if (clrHost != nullptr) clrHost->Release();
        }
        const bool written = ::write(childEnd.Get(), times.data(), sizeof times) == sizeof times;
        ::_exit(written ? 0 : 1);
    }
    childEnd.Close();
    std::optional<Clock::time_point> deployed;
    std::optional<Clock::time_point> extracting;
    if (watch) {
        // Names of the events are at most NAME_MAX long.
        alignas(inotify_event) char buffer[sizeof(inotify_event) + 256];
        while (!deployed && AwaitReadable(events.Get())) {
            const Clock::time_point seen = Clock::now();
            const ssize_t n = ::read(events.Get(), buffer, sizeof buffer);
            for (ssize_t pos = 0; pos < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + pos);
                const std::string_view name = event->len > 0 ? event->name : "";
                if ((event->mask & IN_CREATE) != 0 && name.starts_with(kArchivePrefix) && !extracting)
                    extracting = seen;
                if ((event->mask & IN_MOVED_TO) != 0 && name == kLibraryName) deployed = seen;
                pos += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }
    std::array<std::int64_t, 3> times{};
    const bool received =
        AwaitReadable(report.Get()) && ::read(report.Get(), times.data(), sizeof times) == sizeof times;
    if (!received) ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!received || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || times[2] != 1) return std::nullopt;
    const Clock::time_point start{Clock::duration(times[0])};
    const Clock::time_point end{Clock::duration(times[1])};
    CallTimes result;
    result.call = Seconds(end - start);
    if (watch) {
        if (!deployed || !extracting) return std::nullopt;
        result.deployment = Seconds(*deployed - start);
        result.extraction = Seconds(*deployed - *extracting);
    }
    return result;
}

void BM_DeploymentOfTheRuntimeLibrary(benchmark::State& state) {
    if (!std::filesystem::exists(HostLibrary()) || !std::filesystem::exists(RuntimeLibrary()))
        return state.SkipWithError("libVLClrHostLibrary32.so or VURurOrodozi32.dll is not built");
    for (auto _ : state) {
        Sandbox sandbox;
        // A current copy for the calls that reuse one, written by a first call of its own.
        const auto reuseFolder = sandbox.NewTemporaryFolder("reuse");
        if (!CallInChild(sandbox, reuseFolder, false))
            return state.SkipWithError("GetClrLibraryHandle failed");

        std::vector<double> extraction, deployment, firstCall, reuseCall, copy;
        int fresh = 0;
        bool failed = false;
        double roundCopy = 0;
        CallTimes roundFirst, roundReuse;
        const std::array<std::function<bool()>, 3> steps = {
            [&] {
                const auto seconds = CopyOnce(sandbox.root / "copy.dll");
                if (seconds) roundCopy = *seconds;
                return seconds.has_value();
            },
            [&] {
                const auto tmp = sandbox.NewTemporaryFolder("first" + std::to_string(fresh++));
                const auto times = CallInChild(sandbox, tmp, true);
                if (times) roundFirst = *times;
                return times.has_value();
            },
            [&] {
                const auto times = CallInChild(sandbox, reuseFolder, false);
                if (times) roundReuse = *times;
                return times.has_value();
            },
        };
        // Round 0 only warms the caches and is not counted.
        for (int round = 0; round <= kRounds && !failed; ++round) {
            for (std::size_t i = 0; i < steps.size() && !failed; ++i)
                failed = !steps[(i + round) % steps.size()]();
            if (failed || round == 0) continue;
            copy.push_back(roundCopy);
            extraction.push_back(*roundFirst.extraction / roundCopy);
            deployment.push_back(*roundFirst.deployment / roundCopy);
            firstCall.push_back(roundFirst.call / roundCopy);
            reuseCall.push_back(roundReuse.call / roundCopy);
        }
        if (failed) return state.SkipWithError("a measured step failed (GetClrLibraryHandle or the copy)");
        state.counters["copy_ms"] = Median(copy) * 1000;
        state.counters["extraction_to_copy"] = Median(extraction);
        state.counters["deployment_to_copy"] = Median(deployment);
        state.counters["first_call_to_copy"] = Median(firstCall);
        state.counters["reuse_call_to_copy"] = Median(reuseCall);
        state.counters["rounds"] = kRounds;
    }
}
BENCHMARK(BM_DeploymentOfTheRuntimeLibrary)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
