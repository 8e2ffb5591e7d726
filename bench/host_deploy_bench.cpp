// Deployment of a library of the runtime library's size (28 MB) by GetClrLibraryHandle, in
// deployed-application mode: a first deployment (inflate, verify, rename, load) and the reuse of a
// current copy (verify, load), each as a ratio to copying the same file, measured in the same run.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <automation/automation.h>
#include <benchmark/benchmark.h>

namespace {

using GetClrLibraryHandleFunction = IDispatch** (*)(IDispatch**, ULONG_PTR*);

std::filesystem::path OutDir() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

struct Setup {
    std::filesystem::path root;
    std::filesystem::path library = OutDir() / "libvelorin_testlib_28mb.so";
    GetClrLibraryHandleFunction getHandle = nullptr;
    double copySeconds = 0;

    Setup() {
        char pattern[] = "/tmp/velorin-deploy-bench-XXXXXX";
        root = ::mkdtemp(pattern);
        for (const char* name : {"config", "data", "cache"}) std::filesystem::create_directories(root / name);
        ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
        ::unsetenv("VELORIN_RUNTIME_ROOTDIR");
        void* host = ::dlopen((OutDir() / "libhost_deploy_28mb.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        if (host != nullptr)
            getHandle = reinterpret_cast<GetClrLibraryHandleFunction>(::dlsym(host, "GetClrLibraryHandle"));
        copySeconds = MeasureCopy();
    }
    ~Setup() { std::filesystem::remove_all(root); }

    // Baseline: reading the library file and writing a copy of it.
    double MeasureCopy() const {
        constexpr int kRounds = 5;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kRounds; ++i) {
            const auto target = root / ("copy" + std::to_string(i));
            std::filesystem::copy_file(library, target);
            std::filesystem::remove(target);
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kRounds;
    }
};

Setup& TheSetup() {
    static Setup setup;
    return setup;
}

// One call as a native caller makes it; the handle is released so the next call deploys or
// verifies again instead of finding the library loaded.
bool CallOnce(const std::filesystem::path& tmp) {
    ::setenv("TMPDIR", tmp.c_str(), 1);
    IDispatch* clrHost = nullptr;
    ULONG_PTR handle = 0;
    TheSetup().getHandle(&clrHost, &handle);
    if (clrHost != nullptr) clrHost->Release();
    if (handle != 0) ::dlclose(reinterpret_cast<void*>(handle));
    return clrHost != nullptr;
}

void Report(benchmark::State& state, double seconds, long rounds) {
    state.counters["seconds_per_call"] = seconds / static_cast<double>(rounds);
    state.counters["ratio_to_file_copy"] = seconds / static_cast<double>(rounds) / TheSetup().copySeconds;
}

void BM_FirstDeployment(benchmark::State& state) {
    Setup& setup = TheSetup();
    if (setup.getHandle == nullptr)
        return state.SkipWithError(
            "libhost_deploy_28mb.so or libvelorin_testlib_28mb.so is not built (target host_deploy_28mb)");
    double seconds = 0;
    long round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto tmp = setup.root / ("first" + std::to_string(round++));
        std::filesystem::create_directories(tmp);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        if (!CallOnce(tmp)) return state.SkipWithError("GetClrLibraryHandle failed");
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        std::filesystem::remove_all(tmp);
        state.ResumeTiming();
    }
    Report(state, seconds, round);
}
BENCHMARK(BM_FirstDeployment)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ReuseOfCurrentCopy(benchmark::State& state) {
    Setup& setup = TheSetup();
    if (setup.getHandle == nullptr)
        return state.SkipWithError(
            "libhost_deploy_28mb.so or libvelorin_testlib_28mb.so is not built (target host_deploy_28mb)");
    const auto tmp = setup.root / "reuse";
    std::filesystem::create_directories(tmp);
    if (!CallOnce(tmp)) return state.SkipWithError("GetClrLibraryHandle failed");
    double seconds = 0;
    long rounds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!CallOnce(tmp)) return state.SkipWithError("GetClrLibraryHandle failed");
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++rounds;
    }
    Report(state, seconds, rounds);
}
BENCHMARK(BM_ReuseOfCurrentCopy)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
