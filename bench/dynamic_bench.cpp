// Dynamic calls against their direct counterparts, measured in one run and printed as ratios:
// ClrObject.InvokeMethod by name with a type-name list against the by-DISPID call of the same method
// on the same object (target <= 3x), and ClrHost.GetType(string) of a framework type against the
// platform's Type.GetType reached the same way through TypeHelper (target <= 2x).
//
// The headline pair is BridgeFixture.Trivial.Add(int, int), a method that costs next to nothing itself,
// so the ratio shows what the call by name adds. It is measured twice: as two plain benchmarks one
// after the other, and in interleaved rounds (by-name and by-DISPID calls alternate, the median of the
// rounds' ratios is the answer), which a change of the machine's pace between two runs cannot spoil.
// ObjectArray.GetValue against InvokeMethod("GetValue") on a ClrObject over that ObjectArray is kept
// for comparison: that ClrObject holds the list's object[], so its call by name reaches the platform's
// far slower Array.GetValue(int), not the same method.
#include <limits.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <dlfcn.h>

#include <benchmark/benchmark.h>

#include <automation/dispatch.h>
#include <automation/oleauto.h>

namespace {

using automation::ComPtr;
using automation::Dispatcher;
using automation::Variant;

// Dispatch identifiers: ClrHost, ObjectArray, ClrObject, TypeHelper.
constexpr DISPID kHostAssemblyHelper = 1;
constexpr DISPID kHostTypeHelper = 8;
constexpr DISPID kHostGetTypeByName = 28;
constexpr DISPID kHostAsClrObject = 39;
constexpr DISPID kHostCreateObjectArray = 51;
constexpr DISPID kArraySetValue = 67;
constexpr DISPID kArrayGetValue = 35;
constexpr DISPID kClrInvokeMethodWithTypeNames = 102;
constexpr DISPID kTypeHelperGetType = 10;

struct Subjects {
    Dispatcher host;
    Dispatcher list;        // an ObjectArray of four values
    Dispatcher listObject;  // a ClrObject over the same ObjectArray (it holds the object[] inside)
    Dispatcher arguments;   // the argument list {1} for the by-name call
    Dispatcher typeHelper;
    Dispatcher trivial;           // a BridgeFixture.Trivial
    Dispatcher trivialObject;     // a ClrObject over the same Trivial
    Dispatcher addArguments;      // the argument list {20, 22} for the by-name call of Add
    DISPID add = DISPID_UNKNOWN;  // Trivial.Add by its own number
};

Subjects g_subjects;

// The runtime library: named by the build, else the one next to this program (the build's out folder).
std::string RuntimeLibraryPath() {
#if defined(VELORIN_BENCH_RUNTIME_LIBRARY)
    return VELORIN_BENCH_RUNTIME_LIBRARY;
#else
    char self[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return {};
    std::string path(self, static_cast<size_t>(length));
    return path.substr(0, path.rfind('/') + 1) + "VURurOrodozi32.dll";
#endif
}

bool Prepare(std::string& error) {
    std::string path = RuntimeLibraryPath();
    void* library = dlopen(path.c_str(), RTLD_NOW);
    if (library == nullptr) return error = dlerror(), false;
    auto entry = reinterpret_cast<HRESULT(STDCALL*)(IDispatch**)>(dlsym(library, "GetClrHostEntryPoint"));
    IDispatch* host = nullptr;
    if (entry == nullptr || FAILED(entry(&host))) return error = "GetClrHostEntryPoint failed", false;
    try {
        g_subjects.host = Dispatcher(ComPtr<IDispatch>::Adopt(host));
        g_subjects.list = Dispatcher(g_subjects.host.Call(kHostCreateObjectArray, 4).ToDispatch());
        for (int i = 0; i < 4; ++i) g_subjects.list.Call(kArraySetValue, i * 10, i);
        g_subjects.listObject =
            Dispatcher(g_subjects.host.Call(kHostAsClrObject, g_subjects.list.Get()).ToDispatch());
        g_subjects.arguments = Dispatcher(g_subjects.host.Call(kHostCreateObjectArray, 1).ToDispatch());
        g_subjects.arguments.Call(kArraySetValue, 1, 0);
        g_subjects.typeHelper = Dispatcher(g_subjects.host.Get(kHostTypeHelper).ToDispatch());
#if defined(VELORIN_BRIDGE_FIXTURE)
        Dispatcher assemblyHelper(g_subjects.host.Get(kHostAssemblyHelper).ToDispatch());
        Dispatcher fixture(assemblyHelper.Call("LoadFrom", VELORIN_BRIDGE_FIXTURE).ToDispatch());
        g_subjects.trivial = Dispatcher(fixture.Call("CreateInstance", "BridgeFixture.Trivial").ToDispatch());
        g_subjects.add = g_subjects.trivial.IdOf("Add");
        g_subjects.trivialObject =
            Dispatcher(g_subjects.host.Call(kHostAsClrObject, g_subjects.trivial.Get()).ToDispatch());
        g_subjects.addArguments = Dispatcher(g_subjects.host.Call(kHostCreateObjectArray, 2).ToDispatch());
        g_subjects.addArguments.Call(kArraySetValue, 20, 0);
        g_subjects.addArguments.Call(kArraySetValue, 22, 1);
        if (g_subjects.trivial.Call(g_subjects.add, 20, 22).lVal != 42 ||
            g_subjects.trivialObject
                    .Call(kClrInvokeMethodWithTypeNames, "Add", "System.Int32;System.Int32",
                          g_subjects.addArguments.Get())
                    .lVal != 42)
            return error = "Trivial.Add does not give 42", false;
#endif
    } catch (const automation::DispatchError& e) {
        return error = e.what(), false;
    }
    return true;
}

#if defined(VELORIN_BRIDGE_FIXTURE)
// The two calls of the headline pair, each as one loop body.
struct AddByDispid {
    Variant operator()() const { return g_subjects.trivial.Call(g_subjects.add, 20, 22); }
};

struct AddByNameWithTypeList {
    const Variant name{u"Add"};
    const Variant types{u"System.Int32;System.Int32"};
    Variant operator()() const {
        return g_subjects.trivialObject.Call(kClrInvokeMethodWithTypeNames, name, types,
                                             g_subjects.addArguments.Get());
    }
};

void AddByDispidBenchmark(benchmark::State& state) {
    AddByDispid call;
    for (auto _ : state) {
        Variant value = call();
        benchmark::DoNotOptimize(value.lVal);
    }
}

void AddByNameWithTypeListBenchmark(benchmark::State& state) {
    AddByNameWithTypeList call;
    for (auto _ : state) {
        Variant value = call();
        benchmark::DoNotOptimize(value.lVal);
    }
}

// The median over rounds of (time of the by-name calls / time of the by-DISPID calls), the rounds of
// the two kinds alternating so that both see the machine at nearly the same moment.
double InterleavedByNameToByDispid() {
    using Clock = std::chrono::steady_clock;
    constexpr int kRounds = 101;
    constexpr int kCallsPerRound = 2000;
    AddByDispid byDispid;
    AddByNameWithTypeList byName;
    std::vector<double> ratios;
    ratios.reserve(kRounds);
    for (int round = 0; round < kRounds; ++round) {
        const auto start = Clock::now();
        for (int call = 0; call < kCallsPerRound; ++call) benchmark::DoNotOptimize(byName().lVal);
        const auto middle = Clock::now();
        for (int call = 0; call < kCallsPerRound; ++call) benchmark::DoNotOptimize(byDispid().lVal);
        const auto end = Clock::now();
        const double named = std::chrono::duration<double>(middle - start).count();
        const double numbered = std::chrono::duration<double>(end - middle).count();
        if (numbered > 0) ratios.push_back(named / numbered);
    }
    if (ratios.empty()) return 0;
    std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
    return ratios[ratios.size() / 2];
}

#endif

void GetValueByDispid(benchmark::State& state) {
    for (auto _ : state) {
        Variant value = g_subjects.list.Call(kArrayGetValue, 1);
        benchmark::DoNotOptimize(value.lVal);
    }
}

void GetValueByNameWithTypeList(benchmark::State& state) {
    const Variant name(u"GetValue");
    const Variant types(u"System.Int32");
    for (auto _ : state) {
        Variant value = g_subjects.listObject.Call(kClrInvokeMethodWithTypeNames, name, types,
                                                   g_subjects.arguments.Get());
        benchmark::DoNotOptimize(value.lVal);
    }
}

void ClrHostGetType(benchmark::State& state) {
    const Variant name(u"System.Text.StringBuilder");
    for (auto _ : state) {
        Variant type = g_subjects.host.Call(kHostGetTypeByName, name);
        benchmark::DoNotOptimize(type.pdispVal);
    }
}

void PlatformTypeGetType(benchmark::State& state) {
    const Variant name(u"System.Text.StringBuilder");
    for (auto _ : state) {
        Variant type = g_subjects.typeHelper.Call(kTypeHelperGetType, name);
        benchmark::DoNotOptimize(type.pdispVal);
    }
}

#if defined(VELORIN_BRIDGE_FIXTURE)
BENCHMARK(AddByDispidBenchmark)->Name("AddByDispid");
BENCHMARK(AddByNameWithTypeListBenchmark)->Name("AddByNameWithTypeList");
#endif
BENCHMARK(GetValueByDispid);
BENCHMARK(GetValueByNameWithTypeList);
BENCHMARK(ClrHostGetType);
BENCHMARK(PlatformTypeGetType);

// Keeps each benchmark's time per iteration for the ratios printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    CoInitialize(nullptr);
    std::string error;
    if (!Prepare(error)) {
        std::fprintf(stderr, "dynamic_bench: %s\n", error.c_str());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double byDispid = reporter.times["GetValueByDispid"];
    double byName = reporter.times["GetValueByNameWithTypeList"];
    double hostGetType = reporter.times["ClrHostGetType"];
    double platformGetType = reporter.times["PlatformTypeGetType"];
    std::printf("\n");
#if defined(VELORIN_BRIDGE_FIXTURE)
    double addByDispid = reporter.times["AddByDispid"];
    double addByName = reporter.times["AddByNameWithTypeList"];
    if (addByDispid > 0 && addByName > 0) {
        std::printf("InvokeMethod by name with a type list / by-DISPID call of the same method:\n");
        std::printf("  sequential runs:    %.2fx (%.0f ns / %.0f ns)\n", addByName / addByDispid, addByName,
                    addByDispid);
        const double interleaved = InterleavedByNameToByDispid();
        if (interleaved > 0) std::printf("  interleaved rounds: %.2fx (target <= 3.00x)\n", interleaved);
    }
#endif
    if (byDispid > 0 && byName > 0)
        std::printf(
            "Array.GetValue by name on a ClrObject / ObjectArray.GetValue by DISPID: %.2fx "
            "(%.0f ns / %.0f ns; not the same method)\n",
            byName / byDispid, byName, byDispid);
    if (hostGetType > 0 && platformGetType > 0)
        std::printf("ClrHost.GetType(string) / Type.GetType: %.2fx (target <= 2.00x)\n",
                    hostGetType / platformGetType);
    g_subjects = Subjects{};
    benchmark::Shutdown();
    CoUninitialize();
    return 0;
}
