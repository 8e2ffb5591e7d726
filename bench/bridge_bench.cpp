// IDispatch::Invoke by dispatch identifier of a trivial managed method, against the same method
// called through mono_runtime_invoke and through MethodInfo.Invoke, measured in one run and printed
// as ratios (targets: at most 2.0 against mono_runtime_invoke, below 1.0 against MethodInfo.Invoke).
// Calls that convert one argument of each costly kind (none, a string, one of our own objects) show
// what each conversion adds. Every benchmark runs several times and the ratios use the medians, so a
// burst of load on the machine during one run does not decide the result.
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <automation/com_ptr.h>
#include <automation/oleauto.h>

#include <mono/jit/jit.h>
#include <mono/metadata/appdomain.h>
#include <mono/metadata/assembly.h>
#include <mono/metadata/class.h>
#include <mono/metadata/object.h>
#include <mono/metadata/threads.h>

#include "dispatch_call.h"

namespace {

using velorin::test::CallByName;
using velorin::test::DispatchOf;
using velorin::test::I4;
using velorin::test::Str;

struct Subjects {
    automation::ComPtr<IDispatch> host;
    automation::ComPtr<IDispatch> trivial;
    automation::ComPtr<IDispatch> failures;
    automation::ComPtr<IDispatch> properties;
    automation::ComPtr<IDispatch> keeper;
    DISPID number = DISPID_UNKNOWN;
    DISPID text = DISPID_UNKNOWN;
    DISPID keep = DISPID_UNKNOWN;
    DISPID add = DISPID_UNKNOWN;
    DISPID catchInside = DISPID_UNKNOWN;
    MonoMethod* addMethod = nullptr;
    MonoObject* addTarget = nullptr;
    uint32_t addTargetHandle = 0;
    int32_t (*reflectedAdd)(int32_t, int32_t, MonoException**) = nullptr;
};

Subjects g_subjects;

bool Prepare(std::string& error) {
    void* library = dlopen(VELORIN_BENCH_RUNTIME_LIBRARY, RTLD_NOW);
    if (library == nullptr) return error = dlerror(), false;
    auto entry = reinterpret_cast<HRESULT(STDCALL*)(IDispatch**)>(dlsym(library, "GetClrHostEntryPoint"));
    IDispatch* host = nullptr;
    if (entry == nullptr || FAILED(entry(&host))) return error = "GetClrHostEntryPoint failed", false;
    g_subjects.host = automation::ComPtr<IDispatch>::Adopt(host);
    auto helper = DispatchOf(CallByName(host, "AssemblyHelper", {}, DISPATCH_PROPERTYGET));
    if (!helper) return error = "no AssemblyHelper", false;
    auto assembly =
        DispatchOf(CallByName(helper.Get(), "LoadFrom", {Str(VELORIN_BRIDGE_FIXTURE)}, DISPATCH_METHOD));
    if (!assembly) return error = "cannot load the fixture", false;
    g_subjects.trivial = DispatchOf(
        CallByName(assembly.Get(), "CreateInstance", {Str("BridgeFixture.Trivial")}, DISPATCH_METHOD));
    if (!g_subjects.trivial) return error = "cannot create BridgeFixture.Trivial", false;
    g_subjects.add = velorin::test::IdOf(g_subjects.trivial.Get(), "Add");
    g_subjects.failures = DispatchOf(
        CallByName(assembly.Get(), "CreateInstance", {Str("BridgeFixture.Failures")}, DISPATCH_METHOD));
    if (!g_subjects.failures) return error = "cannot create BridgeFixture.Failures", false;
    g_subjects.catchInside = velorin::test::IdOf(g_subjects.failures.Get(), "CatchInside");
    g_subjects.properties = DispatchOf(
        CallByName(assembly.Get(), "CreateInstance", {Str("BridgeFixture.Properties")}, DISPATCH_METHOD));
    g_subjects.keeper = DispatchOf(
        CallByName(assembly.Get(), "CreateInstance", {Str("BridgeFixture.Keeper")}, DISPATCH_METHOD));
    if (!g_subjects.properties || !g_subjects.keeper)
        return error = "cannot create the conversion subjects", false;
    g_subjects.number = velorin::test::IdOf(g_subjects.properties.Get(), "Number");
    g_subjects.text = velorin::test::IdOf(g_subjects.properties.Get(), "Text");
    g_subjects.keep = velorin::test::IdOf(g_subjects.keeper.Get(), "Keep");

    // The same method for the baselines, found through the embedding API in the running domain.
    MonoDomain* domain = mono_get_root_domain();
    mono_thread_attach(domain);
    MonoAssembly* fixture = mono_domain_assembly_open(domain, VELORIN_BRIDGE_FIXTURE);
    if (fixture == nullptr) return error = "the fixture is not loadable through the embedding API", false;
    MonoClass* trivial = mono_class_from_name(mono_assembly_get_image(fixture), "BridgeFixture", "Trivial");
    if (trivial == nullptr) return error = "no BridgeFixture.Trivial class", false;
    g_subjects.addMethod = mono_class_get_method_from_name(trivial, "Add", 2);
    g_subjects.addTarget = mono_object_new(domain, trivial);
    mono_runtime_object_init(g_subjects.addTarget);
    g_subjects.addTargetHandle = mono_gchandle_new(g_subjects.addTarget, 1);
    MonoMethod* reflected = mono_class_get_method_from_name(trivial, "ReflectedAdd", 2);
    if (g_subjects.addMethod == nullptr || reflected == nullptr)
        return error = "missing fixture methods", false;
    g_subjects.reflectedAdd =
        reinterpret_cast<decltype(g_subjects.reflectedAdd)>(mono_method_get_unmanaged_thunk(reflected));
    return true;
}

void DispatchInvokeByDispid(benchmark::State& state) {
    VARIANT args[2];
    VariantInit(&args[0]);
    VariantInit(&args[1]);
    DISPPARAMS parameters{args, nullptr, 2, 0};
    VARIANT result;
    VariantInit(&result);
    int32_t i = 0;
    for (auto _ : state) {
        args[1].vt = VT_I4;
        args[1].lVal = i;
        args[0].vt = VT_I4;
        args[0].lVal = 1;
        g_subjects.trivial->Invoke(g_subjects.add, IID_NULL, 0, DISPATCH_METHOD, &parameters, &result,
                                   nullptr, nullptr);
        i = result.lVal;
        benchmark::DoNotOptimize(i);
    }
}

// The same call looked up by name first, as a client without compiled-in numbers makes it.
void DispatchInvokeByName(benchmark::State& state) {
    VARIANT args[2];
    VariantInit(&args[0]);
    VariantInit(&args[1]);
    DISPPARAMS parameters{args, nullptr, 2, 0};
    VARIANT result;
    VariantInit(&result);
    std::u16string name = u"Add";
    LPOLESTR names[] = {name.data()};
    int32_t i = 0;
    for (auto _ : state) {
        DISPID id = DISPID_UNKNOWN;
        g_subjects.trivial->GetIDsOfNames(IID_NULL, names, 1, 0, &id);
        args[1].vt = VT_I4;
        args[1].lVal = i;
        args[0].vt = VT_I4;
        args[0].lVal = 1;
        g_subjects.trivial->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &parameters, &result, nullptr, nullptr);
        i = result.lVal;
        benchmark::DoNotOptimize(i);
    }
}

// A call whose managed body throws and catches one exception: what the first-chance hook and the
// runtime's exception checks (kept as real throws) cost per exception.
void DispatchInvokeThrowingInside(benchmark::State& state) {
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    VARIANT result;
    VariantInit(&result);
    for (auto _ : state) {
        g_subjects.failures->Invoke(g_subjects.catchInside, IID_NULL, 0, DISPATCH_METHOD, &none, &result,
                                    nullptr, nullptr);
        benchmark::DoNotOptimize(result.lVal);
    }
}

// A property read: no argument to convert, an integer result.
void DispatchNoArguments(benchmark::State& state) {
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    VARIANT result;
    VariantInit(&result);
    for (auto _ : state) {
        g_subjects.properties->Invoke(g_subjects.number, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result,
                                      nullptr, nullptr);
        benchmark::DoNotOptimize(result.lVal);
    }
}

// A string property write: one BSTR that becomes a managed string.
void DispatchOneString(benchmark::State& state) {
    VARIANT value = Str("the same text each time");
    DISPID put = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{&value, &put, 1, 1};
    for (auto _ : state) {
        HRESULT hr = g_subjects.properties->Invoke(g_subjects.text, IID_NULL, 0, DISPATCH_PROPERTYPUT,
                                                   &parameters, nullptr, nullptr, nullptr);
        benchmark::DoNotOptimize(hr);
    }
    VariantClear(&value);
}

// One of our own objects passed back in: the wrapper must give its object without a search.
void DispatchOneOwnObject(benchmark::State& state) {
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_DISPATCH;
    value.pdispVal = g_subjects.trivial.Get();
    DISPPARAMS parameters{&value, nullptr, 1, 0};
    for (auto _ : state) {
        HRESULT hr = g_subjects.keeper->Invoke(g_subjects.keep, IID_NULL, 0, DISPATCH_METHOD, &parameters,
                                               nullptr, nullptr, nullptr);
        benchmark::DoNotOptimize(hr);
    }
}

void MonoRuntimeInvoke(benchmark::State& state) {
    mono_thread_attach(mono_get_root_domain());
    MonoObject* target = mono_gchandle_get_target(g_subjects.addTargetHandle);
    int32_t i = 0;
    int32_t one = 1;
    void* args[2] = {&i, &one};
    for (auto _ : state) {
        MonoObject* exception = nullptr;
        MonoObject* boxed = mono_runtime_invoke(g_subjects.addMethod, target, args, &exception);
        i = *static_cast<int32_t*>(mono_object_unbox(boxed));
        benchmark::DoNotOptimize(i);
    }
}

void MethodInfoInvoke(benchmark::State& state) {
    mono_thread_attach(mono_get_root_domain());
    int32_t i = 0;
    for (auto _ : state) {
        MonoException* exception = nullptr;
        i = g_subjects.reflectedAdd(i, 1, &exception);
        benchmark::DoNotOptimize(i);
    }
}

constexpr int kRepetitions = 5;

BENCHMARK(DispatchInvokeByDispid)->Repetitions(kRepetitions);
BENCHMARK(MonoRuntimeInvoke)->Repetitions(kRepetitions);
BENCHMARK(DispatchInvokeByName)->Repetitions(kRepetitions);
BENCHMARK(DispatchInvokeThrowingInside)->Repetitions(kRepetitions);
BENCHMARK(MethodInfoInvoke)->Repetitions(kRepetitions);
BENCHMARK(DispatchNoArguments)->Repetitions(kRepetitions);
BENCHMARK(DispatchOneString)->Repetitions(kRepetitions);
BENCHMARK(DispatchOneOwnObject)->Repetitions(kRepetitions);

// Keeps each benchmark's median time per iteration (its single run's time when it ran once) for the
// ratios printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                times[name] = run.GetAdjustedRealTime();
                medians.insert(name);
            } else if (run.run_type == Run::RT_Iteration && run.iterations > 0 && medians.count(name) == 0) {
                times[name] = run.GetAdjustedRealTime();
            }
        }
    }
    std::map<std::string, double> times;
    std::set<std::string> medians;
};

// The headline ratio once more, measured interleaved: rounds of dispatch calls and of
// mono_runtime_invoke calls alternate, so both see the same machine at nearly the same moment, and
// the median of the rounds' ratios is the answer (a slow spell of the machine spoils few rounds).
double InterleavedDispatchToRuntimeInvoke() {
    using Clock = std::chrono::steady_clock;
    constexpr int kRounds = 101;
    constexpr int kCallsPerRound = 5000;
    VARIANT args[2];
    VariantInit(&args[0]);
    VariantInit(&args[1]);
    DISPPARAMS parameters{args, nullptr, 2, 0};
    VARIANT result;
    VariantInit(&result);
    mono_thread_attach(mono_get_root_domain());
    MonoObject* target = mono_gchandle_get_target(g_subjects.addTargetHandle);
    int32_t i = 0;
    int32_t one = 1;
    void* runtimeArgs[2] = {&i, &one};
    std::vector<double> ratios;
    ratios.reserve(kRounds);
    for (int round = 0; round < kRounds; ++round) {
        const auto start = Clock::now();
        for (int call = 0; call < kCallsPerRound; ++call) {
            args[1].vt = VT_I4;
            args[1].lVal = i;
            args[0].vt = VT_I4;
            args[0].lVal = 1;
            g_subjects.trivial->Invoke(g_subjects.add, IID_NULL, 0, DISPATCH_METHOD, &parameters, &result,
                                       nullptr, nullptr);
            i = result.lVal;
        }
        const auto middle = Clock::now();
        for (int call = 0; call < kCallsPerRound; ++call) {
            MonoObject* exception = nullptr;
            MonoObject* boxed = mono_runtime_invoke(g_subjects.addMethod, target, runtimeArgs, &exception);
            i = *static_cast<int32_t*>(mono_object_unbox(boxed));
        }
        const auto end = Clock::now();
        const double dispatch = std::chrono::duration<double>(middle - start).count();
        const double runtime = std::chrono::duration<double>(end - middle).count();
        if (runtime > 0) ratios.push_back(dispatch / runtime);
    }
    benchmark::DoNotOptimize(i);
    if (ratios.empty()) return 0;
    std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
    return ratios[ratios.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    if (!Prepare(error)) {
        std::fprintf(stderr, "bridge_bench: %s\n", error.c_str());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double dispatch = reporter.times["DispatchInvokeByDispid"];
    double runtimeInvoke = reporter.times["MonoRuntimeInvoke"];
    double methodInfo = reporter.times["MethodInfoInvoke"];
    double byName = reporter.times["DispatchInvokeByName"];
    double throwing = reporter.times["DispatchInvokeThrowingInside"];
    if (dispatch > 0 && runtimeInvoke > 0 && methodInfo > 0) {
        // Measured one after the other, so a change of the machine's pace between the two runs shows
        // here; the interleaved figure below is the one to hold against the target.
        std::printf("\nIDispatch::Invoke / mono_runtime_invoke:      %.2fx (sequential medians)\n",
                    dispatch / runtimeInvoke);
        std::printf("IDispatch::Invoke / MethodInfo.Invoke:        %.2fx (target < 1.00x)\n",
                    dispatch / methodInfo);
        std::printf("by name (GetIDsOfNames + Invoke) / by number: %.2fx\n", byName / dispatch);
        std::printf("throwing and catching inside / plain call:    %.2fx\n", throwing / dispatch);
    }
    const double interleaved = InterleavedDispatchToRuntimeInvoke();
    if (interleaved > 0)
        std::printf("IDispatch::Invoke / mono_runtime_invoke, interleaved rounds: %.2fx (target <= 2.00x)\n",
                    interleaved);
    if (runtimeInvoke > 0) {
        // What a call costs with each kind of argument, against the embedding API's plain call.
        const char* const conversions[][2] = {
            {"DispatchNoArguments", "no argument (property get) / mono_runtime_invoke: "},
            {"DispatchOneString", "one string (property put) / mono_runtime_invoke:   "},
            {"DispatchOneOwnObject", "one own object / mono_runtime_invoke:             "},
        };
        for (const auto& conversion : conversions) {
            double time = reporter.times[conversion[0]];
            if (time > 0) std::printf("%s%.2fx (%.0f ns)\n", conversion[1], time / runtimeInvoke, time);
        }
    }
    mono_gchandle_free(g_subjects.addTargetHandle);
    g_subjects = Subjects{};
    benchmark::Shutdown();
    return 0;
}
