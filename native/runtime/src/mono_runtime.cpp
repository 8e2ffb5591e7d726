#include "mono_runtime.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>

#include <automation/hresult.h>

#include "domain_configuration.h"
#include "escaped_exception.h"
#include "first_chance_hook.h"
#include "internal_calls.h"
#include "live_counts.h"

// The managed assembly's bytes, embedded by the build.
extern "C" const unsigned char velorin_managed_assembly_start[];
extern "C" const unsigned char velorin_managed_assembly_end[];
// The same assembly compiled ahead of time (Mono's static AOT), linked in by the build.
extern "C" void* mono_aot_module_VURurOrodozi_info;

namespace velorin::runtime {
namespace {

// The bridge's own entries, and the library's exports that sit above the bridge.
constexpr const char* kBridgeClassNamespace = "VURurOrodozi.Interop";
constexpr const char* kBridgeClassName = "BridgeEntryPoints";
constexpr const char* kHostClassNamespace = "VURurOrodozi";
constexpr const char* kHostClassName = "HostEntryPoints";

struct RuntimeState {
    std::once_flag once;
    // Set once start-up succeeded; every later entry only reads it.
    std::atomic<bool> running{false};
    HRESULT status = E_UNEXPECTED;
    MonoDomain* domain = nullptr;
    // True when we started Mono with preemptive suspension: thread-state transitions are then no-ops.
    bool preemptive = false;
    ManagedEntryPoints entryPoints{};
};

// Constant-initialised, so reading it needs no guard.
constinit RuntimeState g_state;

RuntimeState& State() {
    return g_state;
}

// Where this library lives, to give the in-memory assembly a plausible location.
std::string OwnFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&OwnFolder), &info) != 0 && info.dli_fname != nullptr) {
        std::string path = info.dli_fname;
        auto slash = path.rfind('/');
        if (slash != std::string::npos) return path.substr(0, slash);
    }
    return ".";
}

// Whether the running Mono is the release that compiled the linked module: another release expects
// another module format and would abort on it (then every method is JIT-compiled as before; a class
// library that differs from the build's makes Mono reject the module by itself).
bool RunsTheMonoReleaseOfTheModule() {
    char* info = mono_get_runtime_build_info();
    if (info == nullptr) return false;
    std::string_view running(info);
    running = running.substr(0, running.find(' '));
    bool same = running == VELORIN_AOT_MONO_VERSION;
    mono_free(info);
    return same;
}

template <class Thunk>
bool Resolve(MonoClass* klass, const char* name, int parameterCount, Thunk& thunk) {
    MonoMethod* method = mono_class_get_method_from_name(klass, name, parameterCount);
    if (method == nullptr) return false;
    thunk = reinterpret_cast<Thunk>(mono_method_get_unmanaged_thunk(method));
    return thunk != nullptr;
}

// An entry that start-up itself does not call: the method is found at start-up, but its thunk (a
// wrapper the JIT compiles, about as costly as a small method) is made on its first call.
template <class Thunk>
struct LazyThunk {
    MonoMethod* method = nullptr;
    std::atomic<Thunk> thunk{nullptr};

    Thunk Get() noexcept {
        Thunk resolved = thunk.load(std::memory_order_acquire);
        if (resolved != nullptr) return resolved;
        // Racing first calls make one wrapper each way; Mono hands out the same thunk for a method.
        resolved = reinterpret_cast<Thunk>(mono_method_get_unmanaged_thunk(method));
        thunk.store(resolved, std::memory_order_release);
        return resolved;
    }
};

struct LazyEntryPoints {
    LazyThunk<decltype(ManagedEntryPoints::getClrLastErrorMessage)> getClrLastErrorMessage;
    LazyThunk<decltype(ManagedEntryPoints::getIDsOfNames)> getIDsOfNames;
    LazyThunk<decltype(ManagedEntryPoints::enumNext)> enumNext;
    LazyThunk<decltype(ManagedEntryPoints::enumSkip)> enumSkip;
    LazyThunk<decltype(ManagedEntryPoints::enumReset)> enumReset;
    LazyThunk<decltype(ManagedEntryPoints::enumClone)> enumClone;
};

constinit LazyEntryPoints g_lazy;

template <class Thunk>
bool Find(MonoClass* klass, const char* name, int parameterCount, LazyThunk<Thunk>& lazy) {
    lazy.method = mono_class_get_method_from_name(klass, name, parameterCount);
    return lazy.method != nullptr;
}

// What the entry table holds for the lazy entries: calls that make the thunk first. Every caller runs
// inside the runtime (attached, GC-unsafe), as the thunk's creation requires.
int32_t FirstGetClrLastErrorMessage(int32_t hresult, BSTR* slot, MonoException** exception) {
    auto thunk = g_lazy.getClrLastErrorMessage.Get();
    return thunk != nullptr ? thunk(hresult, slot, exception) : 0;
}

int32_t FirstGetIDsOfNames(int32_t slot, LPOLESTR* names, int32_t count, DISPID* dispids,
                           MonoException** exception) {
    auto thunk = g_lazy.getIDsOfNames.Get();
    return thunk != nullptr ? thunk(slot, names, count, dispids, exception) : E_UNEXPECTED;
}

int32_t FirstEnumNext(int32_t slot, uint32_t celt, VARIANT* items, ULONG* fetched,
                      MonoException** exception) {
    auto thunk = g_lazy.enumNext.Get();
    return thunk != nullptr ? thunk(slot, celt, items, fetched, exception) : E_UNEXPECTED;
}

int32_t FirstEnumSkip(int32_t slot, uint32_t celt, MonoException** exception) {
    auto thunk = g_lazy.enumSkip.Get();
    return thunk != nullptr ? thunk(slot, celt, exception) : E_UNEXPECTED;
}

int32_t FirstEnumReset(int32_t slot, MonoException** exception) {
    auto thunk = g_lazy.enumReset.Get();
    return thunk != nullptr ? thunk(slot, exception) : E_UNEXPECTED;
}

int32_t FirstEnumClone(int32_t slot, void** clone, MonoException** exception) {
    auto thunk = g_lazy.enumClone.Get();
    return thunk != nullptr ? thunk(slot, clone, exception) : E_UNEXPECTED;
}

HRESULT StartOnce(RuntimeState& state) {
    // Mono must see its own symbols globally, or parts of the class library (File.Exists,
    // DateTime.Now) fail to find their native halves.
    if (dlopen("libmonosgen-2.0.so.1", RTLD_NOW | RTLD_NOLOAD | RTLD_GLOBAL) == nullptr) return E_FAIL;

    MonoDomain* domain = mono_get_root_domain();
    if (domain == nullptr) {
        // Preemptive suspension: a thread that sits in native code between our calls never stalls a
        // collection. Crash reports must not land in the user's current folder.
        setenv("MONO_THREADS_SUSPEND", "preemptive", 1);
        state.preemptive = true;
        setenv("MONO_CRASH_NOFILE", "1", 0);
        mono_config_parse(nullptr);
        // Keep checks that the JIT would fold into branches as real throws, so the first-chance hook
        // sees every exception.
        char option[] = "--optimize=-exception";
        char* options[] = {option};
        mono_jit_parse_options(1, options);
        domain = mono_jit_init_version("VURurOrodozi", "v4.0.30319");
        if (domain == nullptr) return E_FAIL;
        // Anything that reads configuration (ConfigurationManager, web-service clients) needs a file
        // name even when no file exists.
        ConfigureProcessDomain(domain);
        // The thread that started the runtime returns to native code GC-safe, like every other one.
        void* stackdata[8] = {};
        mono_threads_enter_gc_safe_region_unbalanced(stackdata);
    }
    // Internal calls can be registered only once the runtime has its tables, and before the first
    // managed method that uses them is compiled.
    RegisterInternalCalls();
    RegisterLiveCountCalls();
    state.domain = domain;
    mono_thread_attach(domain);

    // Before the assembly loads, so that its methods come compiled from the linked module instead of
    // being JIT-compiled in every process.
    if (RunsTheMonoReleaseOfTheModule())
        mono_aot_register_module(static_cast<void**>(mono_aot_module_VURurOrodozi_info));

    void* stackdata[8] = {};
    void* cookie = mono_threads_enter_gc_unsafe_region(stackdata);
    HRESULT hr = [&]() -> HRESULT {
        auto size = static_cast<uint32_t>(velorin_managed_assembly_end - velorin_managed_assembly_start);
        std::string name = OwnFolder() + "/VURurOrodozi.dll";
        MonoImageOpenStatus status = MONO_IMAGE_OK;
        // No copy: the bytes live in this library's mapping, which stays for the life of the process
        // (linked -z nodelete), so Mono reads them in place.
        MonoImage* image = mono_image_open_from_data_with_name(
            reinterpret_cast<char*>(const_cast<unsigned char*>(velorin_managed_assembly_start)), size,
            /*need_copy=*/0, &status, /*refonly=*/0, name.c_str());
        if (image == nullptr || status != MONO_IMAGE_OK) return E_FAIL;
        MonoAssembly* assembly = mono_assembly_load_from_full(image, name.c_str(), &status, 0);
        if (assembly == nullptr || status != MONO_IMAGE_OK) return E_FAIL;
        MonoClass* klass = mono_class_from_name(image, kBridgeClassNamespace, kBridgeClassName);
        MonoClass* host = mono_class_from_name(image, kHostClassNamespace, kHostClassName);
        if (klass == nullptr || host == nullptr) return E_FAIL;
        ManagedEntryPoints& e = state.entryPoints;
        LazyEntryPoints& lazy = g_lazy;
        bool ok = Resolve(klass, "Initialize", 3, e.initialize) &&
                  Resolve(host, "GetClrHostEntryPoint", 1, e.getClrHostEntryPoint) &&
                  Resolve(klass, "ReleaseWrapper", 1, e.releaseWrapper) &&
                  Resolve(host, "OnExceptionThrown", 1, e.onExceptionThrown) &&
                  Resolve(klass, "Invoke", 7, e.invoke) &&
                  Find(host, "GetClrLastErrorMessage", 2, lazy.getClrLastErrorMessage) &&
                  Find(klass, "GetIDsOfNames", 4, lazy.getIDsOfNames) &&
                  Find(klass, "EnumNext", 4, lazy.enumNext) && Find(klass, "EnumSkip", 2, lazy.enumSkip) &&
                  Find(klass, "EnumReset", 1, lazy.enumReset) && Find(klass, "EnumClone", 2, lazy.enumClone);
        if (!ok) return E_FAIL;
        e.getClrLastErrorMessage = FirstGetClrLastErrorMessage;
        e.getIDsOfNames = FirstGetIDsOfNames;
        e.enumNext = FirstEnumNext;
        e.enumSkip = FirstEnumSkip;
        e.enumReset = FirstEnumReset;
        e.enumClone = FirstEnumClone;
        HRESULT layout = CheckedCall([&](MonoException** escaped) {
            return e.initialize(sizeof(VARIANT), sizeof(DISPPARAMS), sizeof(EXCEPINFO), escaped);
        });
        if (FAILED(layout)) return layout;
        InstallFirstChanceHook(e.onExceptionThrown);
        return S_OK;
    }();
    mono_threads_exit_gc_unsafe_region(cookie, stackdata);
    return hr;
}

}  // namespace

HRESULT MonoRuntime::Start() noexcept {
    RuntimeState& state = State();
    if (state.running.load(std::memory_order_acquire)) return S_OK;
    try {
        std::call_once(state.once, [&state] {
            state.status = StartOnce(state);
            state.running.store(SUCCEEDED(state.status), std::memory_order_release);
        });
    } catch (...) {
        return E_UNEXPECTED;
    }
    return state.status;
}

bool MonoRuntime::NeedsThreadTransitions() noexcept {
    return !State().preemptive;
}

const ManagedEntryPoints& MonoRuntime::EntryPoints() noexcept {
    return State().entryPoints;
}

MonoDomain* MonoRuntime::Domain() noexcept {
    return State().domain;
}

}  // namespace velorin::runtime
