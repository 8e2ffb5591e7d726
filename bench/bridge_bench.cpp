// Calls by dispatch identifier against the embedding API's own ways of calling the same managed
// method, measured interleaved in one run (see support/ratio_harness.h):
//   - a trivial call against its unmanaged thunk (and, as a guide, mono_runtime_invoke), 1/4/8 threads;
//   - an overloaded member against a member with one overload, the same argument types each call;
//   - a call returning an object the bridge already knows, and a new object, against one returning int;
//   - a distinct string argument against mono_runtime_invoke with a new string;
//   - for comparison: MethodInfo.Invoke, a lookup by name before each call, an object passed in, a
//     body that throws and catches.
// Every value that a cache could remember is distinct per call (integers count up, strings carry a
// counter), and each pair does the same work on both sides.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "support/bench_session.h"
#include "support/ratio_harness.h"

namespace {

using namespace velorin::bench;

// Times calls made through IDispatch::Invoke against similar work done through Mono's embedding
// API, and reports the ratios against limits. Prepare creates the fixture objects, resolves
// DISPIDs, MonoMethods and thunks, and checks a few results before timing starts. The body
// factories turn the resulting Subjects into closures that make count calls for one thread and
// check what comes back; Run groups these into sides, measures them together and reports. Many
// closures keep a reference to the Subjects, so main has to keep it alive, with its two GC
// handles, until Run returns.
struct Subjects {
    Dispatcher calls;
    Dispatcher overloads;
    Dispatcher builder;
    Variant known;  // the object KnownOf returns, held so the bridge keeps its wrapper
    // One Calls per worker thread, each with its known object held: threads returning objects work on
    // their own, so the figure shows the bridge's shared state, not one wrapper's reference count.
    std::vector<Dispatcher> ownCalls;
    std::vector<Variant> ownKnown;
    // Resolved once in Prepare so that a timed loop pays for Invoke alone; AddByName is the one
    // body that looks its number up again inside the loop.
    DISPID add = DISPID_UNKNOWN, numberOf = DISPID_UNKNOWN, knownOf = DISPID_UNKNOWN,
           freshOf = DISPID_UNKNOWN;
    DISPID length = DISPID_UNKNOWN, keep = DISPID_UNKNOWN, catchInside = DISPID_UNKNOWN;
    DISPID take = DISPID_UNKNOWN, takeOnly = DISPID_UNKNOWN, append = DISPID_UNKNOWN;
    DISPID ensureCapacity = DISPID_UNKNOWN, clear = DISPID_UNKNOWN;
    MonoClass* item = nullptr;
    uint32_t target = 0;  // a BenchFixture.Calls for the embedding API baselines
    // A GC handle like target, not an object pointer: a body turns it into a MonoObject* at the
    // start of a batch, and main frees it after Run.
    uint32_t keptItem = 0;
    MonoMethod* addMethod = nullptr;
    MonoMethod* lengthMethod = nullptr;
    MonoMethod* keepMethod = nullptr;
    MonoMethod* catchInsideMethod = nullptr;
    // Takes the object first because Add is an instance method, then plain int32_t values with no
    // boxing. A managed exception comes back through the last parameter, which callers set to null
    // beforehand.
    int32_t (*addThunk)(MonoObject*, int32_t, int32_t, MonoException**) = nullptr;
    // Has no object parameter, unlike addThunk, because the method is called as a static one.
    int32_t (*reflectedAdd)(int32_t, int32_t, MonoException**) = nullptr;
};

// Builds two sets of subjects: Dispatchers with DISPIDs for the bridge, and GC handles with
// MonoMethods and thunks for the embedding API. The sets use separate Calls objects. The result is
// returned by value, so bodies have to be made from the caller's Subjects, not from the local one
// here.
Subjects Prepare(const BenchSession& session) {
    Subjects s;
    s.calls = session.New("BenchFixture.Calls");
    s.overloads = session.New("BenchFixture.Overloads");
    s.builder = session.New("System.Text.StringBuilder");
    s.add = s.calls.IdOf("Add");
    s.numberOf = s.calls.IdOf("NumberOf");
    s.knownOf = s.calls.IdOf("KnownOf");
    s.freshOf = s.calls.IdOf("FreshOf");
    s.length = s.calls.IdOf("Length");
    s.keep = s.calls.IdOf("Keep");
    s.catchInside = s.calls.IdOf("CatchInside");
    s.take = s.overloads.IdOf("Take");
    s.takeOnly = s.overloads.IdOf("TakeOnly");
    s.append = s.builder.IdOf("Append");
    s.ensureCapacity = s.builder.IdOf("EnsureCapacity");
    s.clear = s.builder.IdOf("Clear");
    s.known = s.calls.Call(s.knownOf, 0);
    // Eight matches the largest thread count in Run. OwnIntCall indexes ownCalls by thread number,
    // so a larger count there needs more entries here.
    for (int t = 0; t < 8; ++t) {
        s.ownCalls.push_back(session.New("BenchFixture.Calls"));
        s.ownKnown.push_back(s.ownCalls.back().Call(s.knownOf, 0));
    }
    // Stops a broken fixture before anything is timed: 20 + 22 and Take(41) must both give 42.
    // KnownOf must have returned an object because KeepByDispid later reads known.pdispVal without
    // looking at its type.
    if (s.calls.Call(s.add, 20, 22).lVal != 42 || s.overloads.Call(s.take, 41).lVal != 42 ||
        s.known.vt != VT_DISPATCH)
        throw std::runtime_error("the fixture's calls do not give the expected results");

    MonoClass* calls = session.Class("Calls");
    s.item = session.Class("Item");
    s.target = session.NewHeld(calls);
    s.keptItem = session.NewHeld(s.item);
    // The last argument is the parameter count: two for Add, one for Length and Keep, none for
    // CatchInside.
    s.addMethod = BenchSession::Method(calls, "Add", 2);
    s.lengthMethod = BenchSession::Method(calls, "Length", 1);
    s.keepMethod = BenchSession::Method(calls, "Keep", 1);
    s.catchInsideMethod = BenchSession::Method(calls, "CatchInside", 0);
    // The cast drops type checking, so the function pointer's declared parameters must match the
    // managed signature, with the exception pointer added at the end.
    s.addThunk = reinterpret_cast<decltype(s.addThunk)>(mono_method_get_unmanaged_thunk(s.addMethod));
    s.reflectedAdd = reinterpret_cast<decltype(s.reflectedAdd)>(
        mono_method_get_unmanaged_thunk(BenchSession::Method(calls, "ReflectedAdd", 2)));
    return s;
}

// A by-DISPID call of a member taking (counter, 1) or (counter): distinct VT_I4 values, one result.
Body IntCall(IDispatch* target, DISPID id, int arguments, int32_t expectedOffset, bool checkResult = true) {
    return [=](int thread, uint64_t first, uint64_t count) {
        VARIANT args[2];
        VARIANT result;
        VariantInit(&result);
        for (uint64_t i = 0; i < count; ++i) {
            // A million per thread keeps the threads' values apart while first + i stays below a
            // million: thread 2 with first + i = 503 passes 2000503, and an offset of 1 then
            // expects 2000504.
            const int32_t value = static_cast<int32_t>(first + i) + thread * 1000000;
            // IDispatch takes arguments last to first, so the counter, being the first parameter,
            // goes in the highest slot. With two arguments that is args[1], and the constant goes
            // in args[0]; with one argument the counter is in args[0] itself, so writing the
            // constant unconditionally would overwrite it.
            args[arguments - 1] = MakeI4(value);
            if (arguments == 2) args[0] = MakeI4(1);
            const HRESULT hr = InvokeRaw(target, id, DISPATCH_METHOD, args, arguments, &result);
            Expect(hr == S_OK &&
                   (!checkResult || (result.vt == VT_I4 && result.lVal == value + expectedOffset)));
            // For an object result this releases the returned reference, so the release is part of
            // the timed cost; for VT_I4 it just resets the variant before reuse.
            VariantClear(&result);
        }
    };
}

// The same call on each worker thread's own Calls object.
Body OwnIntCall(const Subjects& s, DISPID id, int32_t expectedOffset, bool checkResult) {
    return [&s, id, expectedOffset, checkResult](int thread, uint64_t first, uint64_t count) {
        IntCall(s.ownCalls[static_cast<size_t>(thread)].Get(), id, 1, expectedOffset, checkResult)(
            thread, first, count);
    };
}

// StringBuilder.<member>(int) with values below 1024: distinct enough, and EnsureCapacity never asks
// for more than the builder soon has.
Body BuilderCall(IDispatch* builder, DISPID id) {
    return [=](int, uint64_t first, uint64_t count) {
        VARIANT result;
        VariantInit(&result);
        for (uint64_t i = 0; i < count; ++i) {
            // The remainder wraps the counter: first + i = 1030 passes 6.
            VARIANT arg = MakeI4(static_cast<int32_t>((first + i) % 1024));
            Expect(InvokeRaw(builder, id, DISPATCH_METHOD, &arg, 1, &result) == S_OK);
            // Append returns the builder itself, so result can hold an interface reference that
            // has to be released before the variant is reused.
            VariantClear(&result);
        }
    };
}

// Resolves the handle once per batch, so the loop holds little more than the call through the
// function pointer and the check of its sum.
Body AddThunk(const Subjects& s) {
    return [&s](int thread, uint64_t first, uint64_t count) {
        MonoObject* target = mono_gchandle_get_target(s.target);
        for (uint64_t i = 0; i < count; ++i) {
            const int32_t value = static_cast<int32_t>(first + i) + thread * 1000000;
            MonoException* exception = nullptr;
            const int32_t sum = s.addThunk(target, value, 1, &exception);
            Expect(exception == nullptr && sum == value + 1);
        }
    };
}

// Does the same addition as AddThunk, but arguments travel as pointers to the values and the sum
// comes back as a boxed object, so the figure includes that boxing.
Body AddRuntimeInvoke(const Subjects& s) {
    return [&s](int thread, uint64_t first, uint64_t count) {
        MonoObject* target = mono_gchandle_get_target(s.target);
        for (uint64_t i = 0; i < count; ++i) {
            int32_t value = static_cast<int32_t>(first + i) + thread * 1000000;
            int32_t one = 1;
            void* args[2] = {&value, &one};
            MonoObject* exception = nullptr;
            MonoObject* boxed = mono_runtime_invoke(s.addMethod, target, args, &exception);
            // The exception is tested first: after a throw there is no boxed int to read, and &&
            // stops before the unboxing.
            Expect(exception == nullptr && *static_cast<int32_t*>(mono_object_unbox(boxed)) == value + 1);
        }
    };
}

Body AddReflected(const Subjects& s) {
    return [&s](int thread, uint64_t first, uint64_t count) {
        for (uint64_t i = 0; i < count; ++i) {
            const int32_t value = static_cast<int32_t>(first + i) + thread * 1000000;
            MonoException* exception = nullptr;
            // The call is the left operand of &&, so it has finished writing exception before the
            // null test reads it.
            Expect(s.reflectedAdd(value, 1, &exception) == value + 1 && exception == nullptr);
        }
    };
}

// GetIDsOfNames before every Invoke, as a client without compiled-in numbers calls.
Body AddByName(const Subjects& s) {
    return [&s](int thread, uint64_t first, uint64_t count) {
        // A mutable local string, since LPOLESTR points to non-const characters. It is built once
        // per batch, so the timing covers the lookup but hardly the making of the name.
        std::u16string name = u"Add";
        LPOLESTR names[] = {name.data()};
        VARIANT args[2];
        VARIANT result;
        VariantInit(&result);
        for (uint64_t i = 0; i < count; ++i) {
            const int32_t value = static_cast<int32_t>(first + i) + thread * 1000000;
            DISPID id = DISPID_UNKNOWN;
            HRESULT hr = s.calls.Get()->GetIDsOfNames(IID_NULL, names, 1, 0, &id);
            args[1] = MakeI4(value);
            args[0] = MakeI4(1);
            // Skipped when the lookup fails, because id is then no usable number; the failing hr
            // reaches the Expect below instead.
            if (SUCCEEDED(hr)) hr = InvokeRaw(s.calls.Get(), id, DISPATCH_METHOD, args, 2, &result);
            Expect(hr == S_OK && result.lVal == value + 1);
        }
    };
}

// The baseline of a new object for the bridge: an object of the same class and a GC handle on it.
Body HandleAndObject(const Subjects& s) {
    return [&s](int, uint64_t, uint64_t count) {
        MonoDomain* domain = mono_get_root_domain();
        for (uint64_t i = 0; i < count; ++i) {
            // The argument 1 makes the handle a pinned one. mono_object_new allocates without
            // running a constructor, so the loop measures allocation plus handle creation and
            // release, and none of the class's own code.
            const uint32_t handle = mono_gchandle_new(mono_object_new(domain, s.item), 1);
            Expect(handle != 0);
            mono_gchandle_free(handle);
        }
    };
}

constexpr int kTextLength = 24;  // "distinct text " and ten digits: a short text, which the bridge may share

Body StringByDispid(const Subjects& s) {
    return [&s](int thread, uint64_t first, uint64_t count) {
        VARIANT arg;
        VariantInit(&arg);
        arg.vt = VT_BSTR;
        // One BSTR serves the whole batch: its length stays 24 while the digits change in place,
        // so allocating it is not a per-call cost.
        arg.bstrVal = SysAllocString(u"distinct text 0000000000");
        VARIANT result;
        VariantInit(&result);
        for (uint64_t i = 0; i < count; ++i) {
            // Index 14 is the first digit, just after "distinct text ". The thread number sits
            // above the low 32 bits: thread 0 starts at first, thread 1 at 4294967296 + first.
            WriteDigits(arg.bstrVal + 14, (static_cast<uint64_t>(thread) << 32) + first + i);
            const HRESULT hr = InvokeRaw(s.calls.Get(), s.length, DISPATCH_METHOD, &arg, 1, &result);
            Expect(hr == S_OK && result.lVal == kTextLength);
        }
        // Frees the BSTR after the last call. The results are integers, which own nothing, so the
        // loop needs no clear.
        VariantClear(&arg);
    };
}

// Builds a managed string for each call, where the DISPID side rewrites one BSTR. The length is
// passed explicitly, so the array's terminator is not counted.
Body StringRuntimeInvoke(const Subjects& s) {
    return [&s](int thread, uint64_t first, uint64_t count) {
        MonoDomain* domain = mono_get_root_domain();
        MonoObject* target = mono_gchandle_get_target(s.target);
        char16_t text[] = u"distinct text 0000000000";
        for (uint64_t i = 0; i < count; ++i) {
            WriteDigits(text + 14, (static_cast<uint64_t>(thread) << 32) + first + i);
            MonoString* string =
                mono_string_new_utf16(domain, reinterpret_cast<const mono_unichar2*>(text), kTextLength);
            // A reference type is passed as the object pointer itself, unlike the ints in
            // AddRuntimeInvoke, which are passed by address.
            void* args[1] = {string};
            MonoObject* exception = nullptr;
            MonoObject* boxed = mono_runtime_invoke(s.lengthMethod, target, args, &exception);
            Expect(exception == nullptr && *static_cast<int32_t*>(mono_object_unbox(boxed)) == kTextLength);
        }
    };
}

Body KeepByDispid(const Subjects& s) {
    return [&s](int, uint64_t, uint64_t count) {
        VARIANT arg;
        VariantInit(&arg);
        arg.vt = VT_DISPATCH;
        // Borrowed from s.known with no AddRef, so arg must not be cleared: that would give up the
        // reference s.known owns.
        arg.pdispVal = s.known.pdispVal;
        VARIANT result;
        VariantInit(&result);
        for (uint64_t i = 0; i < count; ++i) {
            const HRESULT hr = InvokeRaw(s.calls.Get(), s.keep, DISPATCH_METHOD, &arg, 1, &result);
            Expect(hr == S_OK && result.vt == VT_BOOL && result.boolVal == VARIANT_TRUE);
        }
    };
}

Body KeepRuntimeInvoke(const Subjects& s) {
    return [&s](int, uint64_t, uint64_t count) {
        MonoObject* target = mono_gchandle_get_target(s.target);
        MonoObject* item = mono_gchandle_get_target(s.keptItem);
        for (uint64_t i = 0; i < count; ++i) {
            void* args[1] = {item};
            MonoObject* exception = nullptr;
            MonoObject* boxed = mono_runtime_invoke(s.keepMethod, target, args, &exception);
            // The boxed value is a bool, so it is read as one; an int32_t read, as in
            // AddRuntimeInvoke, would take in bytes beyond it.
            Expect(exception == nullptr && *static_cast<bool*>(mono_object_unbox(boxed)));
        }
    };
}

// The exception is meant to stay within the managed body, so the call has to succeed: S_OK here,
// and a null exception in CatchInsideRuntimeInvoke.
Body CatchInsideByDispid(const Subjects& s) {
    return [&s](int, uint64_t, uint64_t count) {
        VARIANT result;
        VariantInit(&result);
        for (uint64_t i = 0; i < count; ++i)
            Expect(InvokeRaw(s.calls.Get(), s.catchInside, DISPATCH_METHOD, nullptr, 0, &result) == S_OK);
    };
}

Body CatchInsideRuntimeInvoke(const Subjects& s) {
    return [&s](int, uint64_t, uint64_t count) {
        MonoObject* target = mono_gchandle_get_target(s.target);
        for (uint64_t i = 0; i < count; ++i) {
            MonoObject* exception = nullptr;
            mono_runtime_invoke(s.catchInsideMethod, target, nullptr, &exception);
            Expect(exception == nullptr);
        }
    };
}

// A pair given to Report is {weight, side index}; the first list forms the numerator and the
// second the denominator. {{1, 0}} over {{1, 1}} is thus side 0 divided by side 1, so reordering
// the sides passed to Measure means renumbering the reports.
void Run(Harness& harness, Subjects& s) {
    for (int threads : {1, 4, 8}) {
        std::vector<Side> sides = {{"by DISPID", IntCall(s.calls.Get(), s.add, 2, 1)},
                                   {"thunk", AddThunk(s)},
                                   {"mono_runtime_invoke", AddRuntimeInvoke(s)}};
        // Becomes side 3, in the single-thread pass alone. The Report that uses index 3 sits under
        // the same condition, since the other passes have just sides 0 to 2.
        if (threads == 1) sides.push_back({"MethodInfo.Invoke", AddReflected(s)});
        Measurement m = harness.Measure(threads, sides);
        harness.Report(m, "trivial call by DISPID / unmanaged thunk of the same method", {{1, 0}}, {{1, 1}},
                       AtMost(3.0));
        harness.Report(m, "trivial call by DISPID / mono_runtime_invoke (guide)", {{1, 0}}, {{1, 2}},
                       AtMost(0.6));
        if (threads == 1)
            harness.Report(m, "trivial call by DISPID / MethodInfo.Invoke of the same method", {{1, 0}},
                           {{1, 3}}, AtMost(1.0));
        harness.Sides(m);
    }
    {
        Measurement m = harness.Measure(1, {{"GetIDsOfNames + Invoke", AddByName(s)},
                                            {"by DISPID", IntCall(s.calls.Get(), s.add, 2, 1)}});
        harness.Report(m, "trivial call looked up by name first / by DISPID", {{1, 0}}, {{1, 1}}, NoTarget());
        harness.Sides(m);
    }
    // Both members return their argument plus one, hence the offset of 1 on both sides.
    for (int threads : {1, 4, 8}) {
        Measurement m =
            harness.Measure(threads, {{"Take (23 overloads)", IntCall(s.overloads.Get(), s.take, 1, 1)},
                                      {"TakeOnly", IntCall(s.overloads.Get(), s.takeOnly, 1, 1)}});
        harness.Report(m, "overloaded member by DISPID, same VARTYPEs / one overload", {{1, 0}}, {{1, 1}},
                       AtMost(1.5));
        harness.Sides(m);
    }
    {
        // StringBuilder is not safe for several threads, and Append does more than EnsureCapacity
        // (it formats and appends), so this pair is shown for comparison only.
        auto clear = [&s] { s.builder.Call(s.clear); };
        // Both sides get clear because they share s.builder, whose text grows with each Append.
        Measurement m = harness.Measure(
            1, {{"Append(int) (23 overloads)", BuilderCall(s.builder.Get(), s.append), clear},
                {"EnsureCapacity(int)", BuilderCall(s.builder.Get(), s.ensureCapacity), clear}});
        harness.Report(m, "StringBuilder.Append(int) / EnsureCapacity(int) (not the same work)", {{1, 0}},
                       {{1, 1}}, NoTarget());
        harness.Sides(m);
    }
    // NumberOf returns its argument unchanged, hence offset 0. The two object-returning sides have
    // no integer to compare, so they pass false.
    for (int threads : {1, 4, 8}) {
        Measurement m =
            harness.Measure(threads, {{"returns int", OwnIntCall(s, s.numberOf, 0, true)},
                                      {"returns known object", OwnIntCall(s, s.knownOf, 0, false)},
                                      {"returns new object", OwnIntCall(s, s.freshOf, 0, false)},
                                      {"GC handle + object", HandleAndObject(s)}});
        harness.Report(m, "call returning a known object / the same call returning int", {{1, 1}}, {{1, 0}},
                       AtMost(2.0));
        // The limit is a weighted sum: if an int call took 100 ns and a handle with its object 80
        // ns, the denominator would be 2 x 100 + 3 x 80 = 440 ns, and a call returning a new
        // object could take up to that.
        harness.Report(m, "call returning a new object / (2 x int call + 3 x (GC handle + object))", {{1, 2}},
                       {{2, 0}, {3, 3}}, AtMost(1.0));
        harness.Sides(m);
    }
    for (int threads : {1, 4, 8}) {
        Measurement m = harness.Measure(
            threads,
            {{"by DISPID", StringByDispid(s)}, {"new string + mono_runtime_invoke", StringRuntimeInvoke(s)}});
        harness.Report(m, "distinct string argument by DISPID / new string + mono_runtime_invoke", {{1, 0}},
                       {{1, 1}}, AtMost(1.0));
        harness.Sides(m);
    }
    {
        Measurement m = harness.Measure(
            1, {{"by DISPID", KeepByDispid(s)}, {"mono_runtime_invoke", KeepRuntimeInvoke(s)}});
        harness.Report(m, "own object passed in by DISPID / mono_runtime_invoke", {{1, 0}}, {{1, 1}},
                       NoTarget());
        harness.Sides(m);
    }
    {
        Measurement m = harness.Measure(
            1, {{"by DISPID", CatchInsideByDispid(s)}, {"mono_runtime_invoke", CatchInsideRuntimeInvoke(s)}});
        harness.Report(m, "body throwing and catching by DISPID / mono_runtime_invoke", {{1, 0}}, {{1, 1}},
                       NoTarget());
        harness.Sides(m);
    }
}

}  // namespace

int main(int argc, char** argv) {
    CoInitialize(nullptr);
    Harness harness("bridge_bench", argc, argv);
    // Set before Run measures anything, because the bodies call Mono from worker threads, and Mono
    // needs a thread attached before it touches managed objects.
    harness.SetThreadStart(AttachThread);
    try {
        BenchSession session;
        // Declared after session and so destroyed before it: the Dispatchers and Variants are
        // released while the session still exists.
        Subjects subjects = Prepare(session);
        Run(harness, subjects);
        // Freed after Run, since bodies resolve these handles at the start of each batch.
        mono_gchandle_free(subjects.target);
        mono_gchandle_free(subjects.keptItem);
    } catch (const std::exception& e) {
        // A standard exception from set-up or from Run ends here, and Finish still runs to supply
        // the exit code.
        harness.PrintError("setting up", 1, e.what());
    }
    return harness.Finish();
}
