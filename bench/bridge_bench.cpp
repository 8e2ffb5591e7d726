// IDispatch::Invoke by dispatch identifier of a trivial managed method, against the same method
// called through mono_runtime_invoke and through MethodInfo.Invoke, measured in one run and printed
// as ratios (targets: at most 2.0 against mono_runtime_invoke, below 1.0 against MethodInfo.Invoke).
#include <dlfcn.h>

#include <cstdio>
#include <map>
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

BENCHMARK(DispatchInvokeByDispid);
BENCHMARK(DispatchInvokeByName);
BENCHMARK(DispatchInvokeThrowingInside);
BENCHMARK(MonoRuntimeInvoke);
BENCHMARK(MethodInfoInvoke);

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
        std::printf("\nIDispatch::Invoke / mono_runtime_invoke:      %.2fx (target <= 2.00x)\n",
                    dispatch / runtimeInvoke);
        std::printf("IDispatch::Invoke / MethodInfo.Invoke:        %.2fx (target < 1.00x)\n",
                    dispatch / methodInfo);
        std::printf("by name (GetIDsOfNames + Invoke) / by number: %.2fx\n", byName / dispatch);
        std::printf("throwing and catching inside / plain call:    %.2fx\n", throwing / dispatch);
    }
    mono_gchandle_free(g_subjects.addTargetHandle);
    g_subjects = Subjects{};
    benchmark::Shutdown();
    return 0;
}
