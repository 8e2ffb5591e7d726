// Dynamic calls against direct ones, measured interleaved in one run (see support/ratio_harness.h):
//   - ClrObject.InvokeMethod by name with a type-name list, two methods alternating, against the
//     by-DISPID calls of the same two methods;
//   - a generic method with its type arguments against a non-generic method with the same body, both
//     by name;
//   - ClrHost.ClrCreateInstance of a resolved type against trivial calls and new objects with GC handles;
//   - ClrHost.GetType(string) against the platform's Type.GetType reached the same way;
//   - for comparison: Array.GetValue by name on a ClrObject against ObjectArray.GetValue by DISPID.
// All calls are raw IDispatch::Invoke on both sides; texts (names, type lists) are new BSTRs for every
// call, as a client passing literals makes them. Each worker thread has its own argument list.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "support/bench_session.h"
#include "support/ratio_harness.h"

namespace {

using namespace velorin::bench;
using VURurOrodozi::ClrObjectDispId;
using VURurOrodozi::ObjectArrayDispId;
using VURurOrodozi::TypeHelperDispId;

// Measures what late-bound managed calls cost: methods named by text, generic methods, object
// creation and type lookup, set against calls by fixed DISPID. Prepare reaches one fixture object
// in two ways, directly and through a ClrObject, and builds the argument arrays in advance. The
// body factories return closures that read these shared Subjects, make count calls and check the
// results; Run pairs them up and reports weighted ratios. Bodies index the per-thread arrays by
// thread number, so kMaxThreads must be at least the largest thread count in Run, which is 8.
constexpr int kMaxThreads = 8;

// Holds the references that bodies borrow as raw pointers, so it has to outlive the measurements.
// After Prepare the bodies only read it.
struct Subjects {
    Dispatcher host;
    Dispatcher calls;        // a BenchFixture.Calls
    Dispatcher callsObject;  // a ClrObject over the same Calls
    Dispatcher int32Types;   // a TypeArray {System.Int32}
    Dispatcher itemType;     // the Type of BenchFixture.Item
    Dispatcher typeHelper;
    Dispatcher list;                  // an ObjectArray of four values
    Dispatcher listObject;            // a ClrObject over that ObjectArray (it holds the object[] inside)
    std::vector<Dispatcher> pairs;    // per thread: {20, 22}
    std::vector<Dispatcher> singles;  // per thread: {7}
    std::vector<Dispatcher> indices;  // per thread: {1}
    // Looked up once in Prepare, so AlternatingByDispid and TrivialByDispid do no name lookup
    // while timed.
    DISPID add = DISPID_UNKNOWN;
    DISPID subtract = DISPID_UNKNOWN;
    MonoClass* item = nullptr;
};

// Creates an array of the right length, then fills it through the indexed property: {20, 22}
// becomes item 0 = 20 and item 1 = 22. An empty vector gives a request for length 0 and no puts.
Dispatcher ObjectArrayOf(const Dispatcher& host, const std::vector<int>& values) {
    Dispatcher list(
        host.Call(ClrHostDispId::CreateObjectArray, static_cast<int>(values.size())).ToDispatch());
    // The index comes before the value, as in a property put with one index argument.
    for (size_t i = 0; i < values.size(); ++i)
        list.Put(ObjectArrayDispId::Item_Int32, static_cast<int>(i), values[i]);
    return list;
}

// The host comes first because the wrappers, types and arrays are obtained from it. Later steps
// wrap earlier results, so the order matters: callsObject needs calls, and listObject needs list.
Subjects Prepare(const BenchSession& session) {
    Subjects s;
    s.host = session.Host();
    s.calls = session.New("BenchFixture.Calls");
    // Wraps the object already in s.calls, so the by-name and by-DISPID sides work on the same
    // instance.
    s.callsObject = Dispatcher(s.host.Call(ClrHostDispId::AsClrObject, s.calls.Get()).ToDispatch());
    s.int32Types = Dispatcher(s.host.Call(ClrHostDispId::GetTypes, "System.Int32").ToDispatch());
    s.itemType = Dispatcher(s.host.Call(ClrHostDispId::GetType_String, "BenchFixture.Item").ToDispatch());
    s.typeHelper = Dispatcher(s.host.Get(ClrHostDispId::TypeHelper).ToDispatch());
    s.list = ObjectArrayOf(s.host, {0, 10, 20, 30});
    s.listObject = Dispatcher(s.host.Call(ClrHostDispId::AsClrObject, s.list.Get()).ToDispatch());
    // One array of each kind per thread, so that workers do not share the reference count or state
    // of an argument list.
    for (int t = 0; t < kMaxThreads; ++t) {
        s.pairs.push_back(ObjectArrayOf(s.host, {20, 22}));
        s.singles.push_back(ObjectArrayOf(s.host, {7}));
        s.indices.push_back(ObjectArrayOf(s.host, {1}));
    }
    s.add = s.calls.IdOf("Add");
    s.subtract = s.calls.IdOf("Subtract");
    s.item = session.Class("Item");
    // Tries both by-name routes before timing: Add over {20, 22} must give 42 and Echo over {7}
    // must give 7. Call takes arguments in their written order here, while the bodies below fill
    // raw arrays in reverse.
    if (s.callsObject
                .Call(ClrObjectDispId::InvokeMethod_String_String_ObjectArray, "Add",
                      "System.Int32;System.Int32", s.pairs[0].Get())
                .lVal != 42 ||
        s.callsObject
                .Call(ClrObjectDispId::InvokeGenericMethod_String_TypeArray_String_ObjectArray, "Echo",
                      s.int32Types.Get(), "System.Int32", s.singles[0].Get())
                .lVal != 7)
        throw std::runtime_error("the calls by name do not give the expected results");
    return s;
}

// The returned variant owns a fresh BSTR, so the caller has to pass it to VariantClear after the
// call; the bodies do this inside their loops, which makes allocation and release part of the
// timed cost.
VARIANT NewText(const char16_t* text) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    v.bstrVal = SysAllocString(text);
    return v;
}

// Takes no reference, so the object must stay alive elsewhere for the length of the call; here
// Subjects holds it.
VARIANT Object(IDispatch* object) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_DISPATCH;
    v.pdispVal = object;  // borrowed: not cleared
    return v;
}

// InvokeMethod(name, "System.Int32;System.Int32", {20, 22}), Add and Subtract alternating.
Body AlternatingByName(const Subjects& s) {
    return [&s](int thread, uint64_t first, uint64_t count) {
        VARIANT result;
        VariantInit(&result);
        for (uint64_t i = 0; i < count; ++i) {
            const bool add = (first + i) % 2 == 0;
            // Arguments are stored last to first, as IDispatch requires: the argument array, then
            // the type list, then the method name.
            VARIANT args[3] = {Object(s.pairs[thread].Get()), NewText(u"System.Int32;System.Int32"),
                               NewText(add ? u"Add" : u"Subtract")};
            const HRESULT hr =
                InvokeRaw(s.callsObject.Get(), ClrObjectDispId::InvokeMethod_String_String_ObjectArray,
                          DISPATCH_METHOD, args, 3, &result);
            Expect(hr == S_OK && result.vt == VT_I4 && result.lVal == (add ? 42 : -2));
            // Clears just the two texts made by NewText. args[0] is borrowed from Subjects, and
            // clearing it would release a reference this loop does not own.
            VariantClear(&args[1]);
            VariantClear(&args[2]);
            VariantClear(&result);
        }
    };
}

// Picks the method by the same parity rule as AlternatingByName, so both sides run the same mix of
// Add and Subtract.
Body AlternatingByDispid(const Subjects& s) {
    return [&s](int, uint64_t first, uint64_t count) {
        VARIANT result;
        VariantInit(&result);
        for (uint64_t i = 0; i < count; ++i) {
            const bool add = (first + i) % 2 == 0;
            // Reversed, so 20 is the first parameter. The order shows in Subtract: swapped values
            // would give 2 instead of the expected -2.
            VARIANT args[2] = {MakeI4(22), MakeI4(20)};
            const HRESULT hr =
                InvokeRaw(s.calls.Get(), add ? s.add : s.subtract, DISPATCH_METHOD, args, 2, &result);
            Expect(hr == S_OK && result.vt == VT_I4 && result.lVal == (add ? 42 : -2));
        }
    };
}

// Echo<Int32>(7) with its type arguments, by name.
Body GenericByName(const Subjects& s) {
    return [&s](int thread, uint64_t, uint64_t count) {
        VARIANT result;
        VariantInit(&result);
        for (uint64_t i = 0; i < count; ++i) {
            // Reversed again: the name is last in the array, preceded by the type arguments, the
            // parameter type list and the argument array. Owned texts and borrowed objects
            // alternate, so indices 1 and 3 are the ones to clear.
            VARIANT args[4] = {Object(s.singles[thread].Get()), NewText(u"System.Int32"),
                               Object(s.int32Types.Get()), NewText(u"Echo")};
            const HRESULT hr = InvokeRaw(
                s.callsObject.Get(), ClrObjectDispId::InvokeGenericMethod_String_TypeArray_String_ObjectArray,
                DISPATCH_METHOD, args, 4, &result);
            Expect(hr == S_OK && result.vt == VT_I4 && result.lVal == 7);
            VariantClear(&args[1]);
            VariantClear(&args[3]);
            VariantClear(&result);
        }
    };
}

// EchoInt32(7), the same body without type arguments, by name.
Body NonGenericByName(const Subjects& s) {
    return [&s](int thread, uint64_t, uint64_t count) {
        VARIANT result;
        VariantInit(&result);
        for (uint64_t i = 0; i < count; ++i) {
            VARIANT args[3] = {Object(s.singles[thread].Get()), NewText(u"System.Int32"),
                               NewText(u"EchoInt32")};
            const HRESULT hr =
                InvokeRaw(s.callsObject.Get(), ClrObjectDispId::InvokeMethod_String_String_ObjectArray,
                          DISPATCH_METHOD, args, 3, &result);
            Expect(hr == S_OK && result.vt == VT_I4 && result.lVal == 7);
            VariantClear(&args[1]);
            VariantClear(&args[2]);
            VariantClear(&result);
        }
    };
}

// The type name is a new BSTR for each call, so this side carries text handling that CreateByType
// does not.
Body CreateByName(const Subjects& s) {
    return [&s](int, uint64_t, uint64_t count) {
        VARIANT result;
        VariantInit(&result);
        for (uint64_t i = 0; i < count; ++i) {
            VARIANT name = NewText(u"BenchFixture.Item");
            const HRESULT hr = InvokeRaw(s.host.Get(), ClrHostDispId::ClrCreateInstance_String,
                                         DISPATCH_METHOD, &name, 1, &result);
            Expect(hr == S_OK && result.vt == VT_DISPATCH);
            VariantClear(&name);
            // Gives up the reference to the new object in each round, so releasing it is timed
            // together with creating it.
            VariantClear(&result);
        }
    };
}

Body CreateByType(const Subjects& s) {
    return [&s](int, uint64_t, uint64_t count) {
        VARIANT result;
        VariantInit(&result);
        for (uint64_t i = 0; i < count; ++i) {
            // A borrowed reference to the Type resolved in Prepare, so result is the one variant
            // to clear in this loop.
            VARIANT type = Object(s.itemType.Get());
            const HRESULT hr = InvokeRaw(s.host.Get(), ClrHostDispId::ClrCreateInstance_Type, DISPATCH_METHOD,
                                         &type, 1, &result);
            Expect(hr == S_OK && result.vt == VT_DISPATCH);
            VariantClear(&result);
        }
    };
}

// Serves as a unit of cost in the ClrCreateInstance limits. The counter is the first parameter and
// so sits in args[1]; thread 3 with first + i = 5 passes 3000005 and expects 3000006.
Body TrivialByDispid(const Subjects& s) {
    return [&s](int thread, uint64_t first, uint64_t count) {
        VARIANT result;
        VariantInit(&result);
        for (uint64_t i = 0; i < count; ++i) {
            const int32_t value = static_cast<int32_t>(first + i) + thread * 1000000;
            VARIANT args[2] = {MakeI4(1), MakeI4(value)};
            const HRESULT hr = InvokeRaw(s.calls.Get(), s.add, DISPATCH_METHOD, args, 2, &result);
            Expect(hr == S_OK && result.lVal == value + 1);
        }
    };
}

// The other unit of cost in those limits: allocate an Item without running its constructor, pin it
// with a GC handle (the argument 1), then free the handle.
Body HandleAndObject(const Subjects& s) {
    return [&s](int, uint64_t, uint64_t count) {
        MonoDomain* domain = mono_get_root_domain();
        for (uint64_t i = 0; i < count; ++i) {
            const uint32_t handle = mono_gchandle_new(mono_object_new(domain, s.item), 1);
            Expect(handle != 0);
            mono_gchandle_free(handle);
        }
    };
}

// One body serves both GetType sides, so they differ in target and DISPID alone. The raw target
// pointer is copied without a reference; Subjects keeps the object alive.
Body GetTypeOf(IDispatch* target, DISPID id) {
    return [=](int, uint64_t, uint64_t count) {
        VARIANT result;
        VariantInit(&result);
        for (uint64_t i = 0; i < count; ++i) {
            VARIANT name = NewText(u"System.Text.StringBuilder");
            const HRESULT hr = InvokeRaw(target, id, DISPATCH_METHOD, &name, 1, &result);
            Expect(hr == S_OK && result.vt == VT_DISPATCH);
            VariantClear(&name);
            VariantClear(&result);
        }
    };
}

// Index 1 of the list {0, 10, 20, 30} is 10. The result is an integer that owns nothing, so no
// clear is needed.
Body GetValueByDispid(const Subjects& s) {
    return [&s](int, uint64_t, uint64_t count) {
        VARIANT result;
        VariantInit(&result);
        for (uint64_t i = 0; i < count; ++i) {
            VARIANT index = MakeI4(1);
            const HRESULT hr = InvokeRaw(s.list.Get(), ObjectArrayDispId::GetValue_Int32, DISPATCH_METHOD,
                                         &index, 1, &result);
            Expect(hr == S_OK && result.lVal == 10);
        }
    };
}

// Reads the same element as GetValueByDispid, but the index travels inside the thread's own
// one-element array {1}, with a type list and a method name beside it.
Body GetValueByName(const Subjects& s) {
    return [&s](int thread, uint64_t, uint64_t count) {
        VARIANT result;
        VariantInit(&result);
        for (uint64_t i = 0; i < count; ++i) {
            VARIANT args[3] = {Object(s.indices[thread].Get()), NewText(u"System.Int32"),
                               NewText(u"GetValue")};
            const HRESULT hr =
                InvokeRaw(s.listObject.Get(), ClrObjectDispId::InvokeMethod_String_String_ObjectArray,
                          DISPATCH_METHOD, args, 3, &result);
            Expect(hr == S_OK && result.lVal == 10);
            VariantClear(&args[1]);
            VariantClear(&args[2]);
            VariantClear(&result);
        }
    };
}

// The pairs passed to Report are {weight, side index}, numerator first, so they depend on the
// order of the sides given to Measure.
void Run(Harness& harness, const Subjects& s) {
    for (int threads : {1, 4, 8}) {
        Measurement m = harness.Measure(
            threads, {{"InvokeMethod by name", AlternatingByName(s)}, {"by DISPID", AlternatingByDispid(s)}});
        harness.Report(m, "InvokeMethod by name + type list, Add/Subtract alternating / by DISPID", {{1, 0}},
                       {{1, 1}}, AtMost(2.5));
        harness.Sides(m);
    }
    for (int threads : {1, 4, 8}) {
        Measurement m = harness.Measure(
            threads, {{"Echo<Int32> by name", GenericByName(s)}, {"EchoInt32 by name", NonGenericByName(s)}});
        harness.Report(m, "generic method with type arguments / non-generic method, both by name", {{1, 0}},
                       {{1, 1}}, AtMost(1.5));
        harness.Sides(m);
    }
    // Four sides share one measurement so that both creation reports divide by the same
    // trivial-call and handle figures.
    for (int threads : {1, 4, 8}) {
        Measurement m = harness.Measure(threads, {{"ClrCreateInstance(name)", CreateByName(s)},
                                                  {"ClrCreateInstance(Type)", CreateByType(s)},
                                                  {"trivial call by DISPID", TrivialByDispid(s)},
                                                  {"GC handle + object", HandleAndObject(s)}});
        // If a trivial call took 100 ns and a handle with its object 80 ns, the denominator would
        // be 3 x 100 + 3 x 80 = 540 ns, and creation by name would have to stay within that.
        harness.Report(m, "ClrCreateInstance(name) / (3 x trivial call + 3 x (GC handle + object))", {{1, 0}},
                       {{3, 2}, {3, 3}}, AtMost(1.0));
        harness.Report(m, "ClrCreateInstance(Type) / (3 x trivial call + 3 x (GC handle + object))", {{1, 1}},
                       {{3, 2}, {3, 3}}, AtMost(1.0));
        harness.Sides(m);
    }
    {
        Measurement m = harness.Measure(
            1, {{"ClrHost.GetType", GetTypeOf(s.host.Get(), ClrHostDispId::GetType_String)},
                {"TypeHelper.GetType", GetTypeOf(s.typeHelper.Get(), TypeHelperDispId::GetType_String)}});
        harness.Report(m, "ClrHost.GetType(string) / Type.GetType(string), both by DISPID", {{1, 0}},
                       {{1, 1}}, AtMost(2.0));
        harness.Sides(m);
    }
    {
        Measurement m = harness.Measure(1, {{"Array.GetValue by name", GetValueByName(s)},
                                            {"ObjectArray.GetValue by DISPID", GetValueByDispid(s)}});
        harness.Report(m,
                       "Array.GetValue by name on a ClrObject / ObjectArray.GetValue (not the same method)",
                       {{1, 0}}, {{1, 1}}, NoTarget());
        harness.Sides(m);
    }
}

}  // namespace

int main(int argc, char** argv) {
    CoInitialize(nullptr);
    Harness harness("dynamic_bench", argc, argv);
    // Has to come before Run, because worker threads reach Mono directly in HandleAndObject and
    // need to be attached first.
    harness.SetThreadStart(AttachThread);
    try {
        BenchSession session;
        // Declared after session, so its references are released before the session is destroyed.
        Subjects subjects = Prepare(session);
        Run(harness, subjects);
    } catch (const std::exception& e) {
        // Also catches an exception that leaves Run; Finish is still reached and gives the exit
        // code.
        harness.PrintError("setting up", 1, e.what());
    }
    return harness.Finish();
}
