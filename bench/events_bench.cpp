// Events raised in C# reaching native functions, measured interleaved in one run (see
// support/ratio_harness.h):
//   - the direct route (the native function has the handler's own signature) against the same native
//     function called from C# through the platform's delegate for its pointer (≤ 1.5×);
//   - the proxy route (the native function of the fixed (sender, e) shape reads e.EventName by DISPID)
//     against the direct route, both on an event of the (object sender, EventArgs e) shape, where the
//     direct route hands the native function IDispatch pointers of the .NET sender and event args (≤ 4×);
//   - events per second from 1 and from 8 raising threads, both routes.
// Each side is one IDispatch call of a C# loop that raises (or calls) `count` times, so the per-call
// figure is the loop's body.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "support/bench_session.h"
#include "support/ratio_harness.h"

namespace {

using namespace velorin::bench;
using VURurOrodozi::ClrObjectDispId;

constexpr int kMaxThreads = 8;
constexpr DISPID kEventName = VURurOrodozi::ClrEventArgsDispId::EventName;

thread_local long t_ticks = 0;
void NativeTick(int value) {
    t_ticks += value & 1;
}

// The direct route's function for the (object sender, EventArgs e) shape.
void NativeChanged(IDispatch* sender, IDispatch* e) {
    Expect(sender != nullptr && e != nullptr);
    ++t_ticks;
}

void NativeProxy(IDispatch*, IDispatch* e) {
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    VARIANT name;
    VariantInit(&name);
    HRESULT hr = e->Invoke(kEventName, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &name, nullptr, nullptr);
    Expect(SUCCEEDED(hr) && name.vt == VT_BSTR && SysStringLen(name.bstrVal) == 7);
    VariantClear(&name);
    ++t_ticks;
}

struct Loops {
    std::vector<Dispatcher> direct;    // per thread: Tick carries NativeTick directly
    std::vector<Dispatcher> proxy;     // per thread: Tick carries NativeProxy through the proxy
    std::vector<Dispatcher> platform;  // per thread: calls NativeTick through the platform's delegate
    // The ClrObjects registered on, kept as a native program keeps them: the proxy hands its own one
    // to the callback as sender.
    std::vector<Dispatcher> registeredOn;
    DISPID raise = DISPID_UNKNOWN;
    DISPID raiseChanged = DISPID_UNKNOWN;
    DISPID callPlatform = DISPID_UNKNOWN;
};

Variant PointerTo(const Dispatcher& host, const void* function) {
    return host.Call(ClrHostDispId::CreateManagedPointer,
                     static_cast<LONGLONG>(reinterpret_cast<intptr_t>(function)));
}

Loops Prepare(const BenchSession& session) {
    Loops loops;
    const Dispatcher& host = session.Host();
    Dispatcher(host.Get(ClrHostDispId::AssemblyHelper).ToDispatch()).Call("LoadFrom", VELORIN_EVENT_FIXTURE);
    for (int t = 0; t < kMaxThreads; ++t) {
        Dispatcher direct = session.New("EventFixture.TickLoop");
        Dispatcher directObject(host.Call(ClrHostDispId::AsClrObject, direct.Get()).ToDispatch());
        directObject.Call(ClrObjectDispId::RegisterEventCallBackDirect_String_IntPtr, "Tick",
                          PointerTo(host, reinterpret_cast<const void*>(&NativeTick)));
        directObject.Call(ClrObjectDispId::RegisterEventCallBackDirect_String_IntPtr, "Changed",
                          PointerTo(host, reinterpret_cast<const void*>(&NativeChanged)));
        Dispatcher proxy = session.New("EventFixture.TickLoop");
        Dispatcher proxyObject(host.Call(ClrHostDispId::AsClrObject, proxy.Get()).ToDispatch());
        proxyObject.Call(ClrObjectDispId::RegisterEventCallBack_String_IntPtr, "Changed",
                         PointerTo(host, reinterpret_cast<const void*>(&NativeProxy)));
        Dispatcher platform = session.New("EventFixture.TickLoop");
        platform.Call("UsePlatformDelegate", static_cast<LONGLONG>(reinterpret_cast<intptr_t>(&NativeTick)));
        loops.direct.push_back(direct);
        loops.proxy.push_back(proxy);
        loops.registeredOn.push_back(directObject);
        loops.registeredOn.push_back(proxyObject);
        loops.platform.push_back(platform);
    }
    loops.raise = loops.direct[0].IdOf("Raise");
    loops.raiseChanged = loops.direct[0].IdOf("RaiseChanged");
    loops.callPlatform = loops.platform[0].IdOf("CallPlatform");
    return loops;
}

Body Looping(const std::vector<Dispatcher>& targets, DISPID id) {
    return [&targets, id](int thread, uint64_t, uint64_t count) {
        VARIANT argument = MakeI4(static_cast<int32_t>(count));
        VARIANT result;
        VariantInit(&result);
        Expect(SUCCEEDED(InvokeRaw(targets[thread].Get(), id, DISPATCH_METHOD, &argument, 1, &result)));
        VariantClear(&result);
    };
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Harness harness("events_bench", argc, argv);
        harness.SetThreadStart(AttachThread);
        BenchSession session;
        Loops loops = Prepare(session);
        MeasureOptions options;
        for (int threads : {1, kMaxThreads}) {
            Measurement m = harness.Measure(
                threads,
                {Side{"direct route, Tick(int)", Looping(loops.direct, loops.raise)},
                 Side{"platform delegate, Tick(int)", Looping(loops.platform, loops.callPlatform)},
                 Side{"direct route, Changed(sender, e)", Looping(loops.direct, loops.raiseChanged)},
                 Side{"proxy route, Changed(sender, e)", Looping(loops.proxy, loops.raiseChanged)}},
                options);
            harness.Report(m, "event raised in C#, direct route / C# call through the platform's delegate",
                           Ratio{{1, 0}}, Ratio{{1, 1}}, AtMost(1.5));
            harness.Report(m, "proxy route reading EventName by DISPID / direct route, (sender, e) event",
                           Ratio{{1, 3}}, Ratio{{1, 2}}, AtMost(4.0));
            // Events per second: every worker raises its own count in the side's time per iteration.
            for (int side : {0, 2, 3}) {
                std::vector<double> rates;
                for (const std::vector<double>& round : m.perIteration)
                    rates.push_back(threads / round[side] / 1e6);
                if (m.error.empty())
                    harness.Row(m.sideNames[side] + ": million events per second", threads, rates,
                                NoTarget("M"));
            }
            harness.Sides(m);
        }
        return harness.Finish();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "events_bench: %s\n", e.what());
        return 1;
    }
}
