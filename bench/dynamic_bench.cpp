// Dynamic calls against their direct counterparts, measured in one run and printed as ratios:
// ClrObject.InvokeMethod by name with a type-name list against the by-DISPID call of the same method
// (target <= 3x), and ClrHost.GetType(string) of a framework type against the platform's Type.GetType
// reached the same way through TypeHelper (target <= 2x).
#include <limits.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>

#include <dlfcn.h>

#include <benchmark/benchmark.h>

#include <automation/dispatch.h>
#include <automation/oleauto.h>

namespace {

using automation::ComPtr;
using automation::Dispatcher;
using automation::Variant;

// Dispatch identifiers: ClrHost, ObjectArray, ClrObject, TypeHelper.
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
    Dispatcher listObject;  // a ClrObject over the same ObjectArray
    Dispatcher arguments;   // the argument list {1} for the by-name call
    Dispatcher typeHelper;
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
    } catch (const automation::DispatchError& e) {
        return error = e.what(), false;
    }
    return true;
}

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
    if (byDispid > 0 && byName > 0)
        std::printf("\nInvokeMethod by name with a type list / by-DISPID call: %.2fx (target <= 3.00x)\n",
                    byName / byDispid);
    if (hostGetType > 0 && platformGetType > 0)
        std::printf("ClrHost.GetType(string) / Type.GetType:                 %.2fx (target <= 2.00x)\n",
                    hostGetType / platformGetType);
    g_subjects = Subjects{};
    benchmark::Shutdown();
    CoUninitialize();
    return 0;
}
