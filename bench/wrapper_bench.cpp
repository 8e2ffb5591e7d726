// What exposing objects costs, measured interleaved in one run (see support/ratio_harness.h):
//   - wrapper creation: (a call returning a new object whose wrapper the client keeps - the same call
//     returning int) / (a new object of the same class under a GC handle); at 10^3, 10^4,
//     10^5 and 10^6 live wrappers, and how much that ratio grows from the fewest to the most;
//   - memory: resident bytes per live wrapper beyond the object itself (10^6 wrapped objects against
//     10^6 objects of the same class in an array);
//   - the first dispatch table of a 1,000-member class: a type never seen, created and asked for one
//     name, less the same for a type with one member. Every round takes a class not used before.
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <mono/metadata/mono-gc.h>

#include "support/bench_session.h"
#include "support/ratio_harness.h"

namespace {

using namespace velorin::bench;

struct Subjects {
    Dispatcher host;
    Dispatcher calls;
    DISPID numberOf = DISPID_UNKNOWN;
    DISPID freshOf = DISPID_UNKNOWN;
    MonoClass* item = nullptr;
};

double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    double size = 0, resident = 0;
    statm >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// A full collection first, so the figure holds what is alive.
double ResidentBytesAfterCollection() {
    mono_gc_collect(mono_gc_max_generation());
    return ResidentBytes();
}

// One FreshOf call by DISPID; the wrapper it returns is the caller's.
IDispatch* NewWrapped(const Subjects& s, int32_t value) {
    VARIANT arg = MakeI4(value);
    VARIANT result;
    VariantInit(&result);
    const HRESULT hr = InvokeRaw(s.calls.Get(), s.freshOf, DISPATCH_METHOD, &arg, 1, &result);
    Expect(hr == S_OK && result.vt == VT_DISPATCH);
    return hr == S_OK && result.vt == VT_DISPATCH ? result.pdispVal : nullptr;
}

void ReleaseAll(std::vector<IDispatch*>& wrappers) {
    for (IDispatch* wrapper : wrappers)
        if (wrapper != nullptr) wrapper->Release();
    wrappers.clear();
}

// The wrapper creation comparison at the current number of live wrappers.
// Untimed, before each run: room for what the run keeps, and an empty nursery, so each side pays for
// the collections its own allocations cause and none of another side's.
template <class Kept>
void Settle(Kept& kept) {
    kept.reserve(1u << 20);
    mono_gc_collect(0);
}

// Adds to `costs` the step's median of (new object kept - int call) / (GC handle + object).
void MeasureCreation(Harness& harness, const Subjects& s, const std::string& live,
                     std::vector<double>& costs) {
    std::vector<IDispatch*> kept;
    std::vector<uint32_t> handles;
    Side wrapped{"new object kept",
                 [&](int, uint64_t first, uint64_t count) {
                     for (uint64_t i = 0; i < count; ++i)
                         kept.push_back(NewWrapped(s, static_cast<int32_t>(first + i)));
                 },
                 [&] { Settle(kept); }, [&] { ReleaseAll(kept); }};
    Side number{"returns int",
                [&](int, uint64_t first, uint64_t count) {
                    VARIANT result;
                    VariantInit(&result);
                    for (uint64_t i = 0; i < count; ++i) {
                        VARIANT arg = MakeI4(static_cast<int32_t>(first + i));
                        const HRESULT hr =
                            InvokeRaw(s.calls.Get(), s.numberOf, DISPATCH_METHOD, &arg, 1, &result);
                        Expect(hr == S_OK && result.lVal == static_cast<int32_t>(first + i));
                        kept.push_back(nullptr);  // the same bookkeeping as the wrapped side
                    }
                },
                [&] { Settle(kept); }, [&] { kept.clear(); }};
    Side handled{"GC handle + object kept",
                 [&](int, uint64_t, uint64_t count) {
                     MonoDomain* domain = mono_get_root_domain();
                     for (uint64_t i = 0; i < count; ++i)
                         handles.push_back(mono_gchandle_new(mono_object_new(domain, s.item), 1));
                 },
                 [&] { Settle(handles); },
                 [&] {
                     for (uint32_t handle : handles) mono_gchandle_free(handle);
                     handles.clear();
                 }};
    // The same count on every side: what a kept object costs depends on how many the run keeps. Runs
    // long enough to take several collections each, so a collection does not decide a round.
    MeasureOptions options;
    options.iterations = harness.Quick() ? 16384 : 32768;
    Measurement m = harness.Measure(1, {wrapped, number, handled}, options);
    const std::string name = "wrapper creation / (GC handle + object), " + live;
    harness.Report(m, name, {{1, 0}, {-1, 1}}, {{1, 2}}, AtMost(3.0));
    harness.Sides(m);
    // The step's median ratio, for the flatness figure: against the baseline of the same rounds, so a
    // change of the machine's pace between the steps does not show as growth.
    std::vector<double> ratios;
    for (const std::vector<double>& round : m.perIteration)
        ratios.push_back((round[0] - round[1]) / round[2]);
    costs.push_back(Median(ratios));
}

void WrapperCreation(Harness& harness, const Subjects& s, const BenchSession& session) {
    constexpr size_t kMost = 1000000;
    // Memory first, while the heap holds nothing of this program yet: freed space would hide growth.
    const double beforeObjects = ResidentBytesAfterCollection();
    MonoArray* array = mono_array_new(session.Domain(), mono_get_object_class(), kMost);
    const uint32_t arrayHandle = mono_gchandle_new(reinterpret_cast<MonoObject*>(array), 1);
    for (size_t i = 0; i < kMost; ++i) mono_array_setref(array, i, mono_object_new(session.Domain(), s.item));
    const double perObject = (ResidentBytesAfterCollection() - beforeObjects) / kMost;

    std::vector<IDispatch*> population;
    population.reserve(kMost);
    const double beforeWrappers = ResidentBytesAfterCollection();
    for (size_t i = 0; i < kMost; ++i) population.push_back(NewWrapped(s, static_cast<int32_t>(i)));
    const double perWrapper = (ResidentBytesAfterCollection() - beforeWrappers) / kMost;
    mono_gchandle_free(arrayHandle);
    harness.Row("resident bytes per live wrapper beyond the object (10^6 live)", 1, {perWrapper - perObject},
                AtMost(64, "B"));
    harness.Note("wrapped object " + std::to_string(static_cast<long>(perWrapper)) +
                 " B; object in an array " + std::to_string(static_cast<long>(perObject)) + " B");

    // From the most live wrappers down to the fewest, releasing between the steps and collecting, so
    // each step starts from a settled heap.
    std::vector<double> costs;
    const std::pair<size_t, int> steps[] = {{kMost, 6}, {100000, 5}, {10000, 4}, {1000, 3}};
    for (const auto& [live, exponent] : steps) {
        while (population.size() > live) {
            population.back()->Release();
            population.pop_back();
        }
        mono_gc_collect(mono_gc_max_generation());
        MeasureCreation(harness, s, "10^" + std::to_string(exponent) + " live", costs);
    }
    ReleaseAll(population);
    // The steps are measured one after the other (the population is the process's own), so this figure
    // compares the medians of separate measurements, each a ratio to its own baseline.
    if (costs.size() == 4 && costs[3] > 0)
        harness.Row("wrapper creation ratio at 10^6 live / at 10^3 live (flat)", 1, {costs[0] / costs[3]},
                    AtMost(1.5));
}

// ClrCreateInstance(type) and GetIDsOfNames of one name, for a type resolved just before (untimed) and
// never created before: classes <prefix>00, <prefix>01, ... in round order.
Side FreshType(const Subjects& s, const std::string& prefix, const char16_t* member, int& next,
               Dispatcher& type) {
    return Side{prefix,
                [&s, member, &type](int, uint64_t, uint64_t count) {
                    for (uint64_t i = 0; i < count; ++i) {
                        VARIANT arg;
                        VariantInit(&arg);
                        arg.vt = VT_DISPATCH;
                        arg.pdispVal = type.Get();
                        VARIANT created;
                        VariantInit(&created);
                        HRESULT hr = InvokeRaw(s.host.Get(), ClrHostDispId::ClrCreateInstance_Type,
                                               DISPATCH_METHOD, &arg, 1, &created);
                        Expect(hr == S_OK && created.vt == VT_DISPATCH);
                        if (hr != S_OK || created.vt != VT_DISPATCH) continue;
                        std::u16string name = member;
                        LPOLESTR names[] = {name.data()};
                        DISPID id = DISPID_UNKNOWN;
                        hr = created.pdispVal->GetIDsOfNames(IID_NULL, names, 1, 0, &id);
                        Expect(hr == S_OK && id != DISPID_UNKNOWN);
                        VariantClear(&created);
                    }
                },
                [&s, prefix, &next, &type] {
                    char name[64];
                    std::snprintf(name, sizeof name, "BenchFixture.%s%02d", prefix.c_str(), next++);
                    type = Dispatcher(s.host.Call(ClrHostDispId::GetType_String, name).ToDispatch());
                    Expect(static_cast<bool>(type));
                },
                [&type] { type = Dispatcher(); }};
}

void FirstDispatchTable(Harness& harness, const Subjects& s) {
    // The last class of each kind warms the path up; the others are one per round.
    const int classes = VELORIN_BENCH_WIDE_CLASSES;
    int wideNext = classes - 1;
    int narrowNext = classes - 1;
    Dispatcher wideType;
    Dispatcher narrowType;
    std::vector<Side> sides = {FreshType(s, "Wide", u"M0500", wideNext, wideType),
                               FreshType(s, "Narrow", u"M0000", narrowNext, narrowType)};
    for (Side& side : sides) {
        side.before();
        side.body(0, 0, 1);
        side.after();
    }
    wideNext = 0;
    narrowNext = 0;
    MeasureOptions options;
    options.rounds = std::min(harness.Rounds(), classes - 1);
    options.iterations = 1;
    options.warmUp = false;
    Measurement m = harness.Measure(1, sides, options);
    harness.Report(m, "first dispatch table, 1,000 members (fresh type less fresh 1-member type)",
                   {{1, 0}, {-1, 1}}, {}, AtMost(1.0, "ms"), 1000);
    harness.Report(m, "fresh 1,000-member type: create + first GetIDsOfNames", {{1, 0}}, {}, NoTarget("ms"),
                   1000);
    harness.Report(m, "fresh 1-member type: create + first GetIDsOfNames", {{1, 1}}, {}, NoTarget("ms"),
                   1000);
}

}  // namespace

int main(int argc, char** argv) {
    CoInitialize(nullptr);
    Harness harness("wrapper_bench", argc, argv);
    harness.SetThreadStart(AttachThread);
    try {
        BenchSession session;
        Subjects s;
        s.host = session.Host();
        s.calls = session.New("BenchFixture.Calls");
        s.numberOf = s.calls.IdOf("NumberOf");
        s.freshOf = s.calls.IdOf("FreshOf");
        s.item = session.Class("Item");
        FirstDispatchTable(harness, s);
        WrapperCreation(harness, s, session);
    } catch (const std::exception& e) {
        harness.PrintError("setting up", 1, e.what());
    }
    return harness.Finish();
}
