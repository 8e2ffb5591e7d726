#include "native_callbacks.h"

#include <cstdint>

#include <automation/interfaces.h>

#include "mono_api.h"
#include "mono_runtime.h"

#if !defined(__x86_64__)
#error "the direct-route trampolines follow the System V x86-64 calling convention"
#endif

extern "C" {
void* mono_threads_enter_gc_safe_region(void** stackdata);
void mono_threads_exit_gc_safe_region(void* cookie, void** stackdata);
}

namespace velorin::runtime {
namespace {

// What a trampoline reports besides the function's own result.
constexpr int32_t kReturned = 0;
constexpr int32_t kThrewNativeException = 1;

// Native code runs GC-safe: a callback that blocks must not hold up a collection on another thread.
// With preemptive suspension (how we start the runtime) every thread can be stopped anywhere and the
// transition is skipped, as in RuntimeEntry.
class GcSafeScope {
  public:
    GcSafeScope() noexcept : active_(NeedsTransitions()) {
        if (active_) cookie_ = mono_threads_enter_gc_safe_region(stackdata_);
    }
    ~GcSafeScope() {
        if (active_) mono_threads_exit_gc_safe_region(cookie_, stackdata_);
    }
    GcSafeScope(const GcSafeScope&) = delete;
    GcSafeScope& operator=(const GcSafeScope&) = delete;

  private:
    // Fixed once the runtime runs, which it does before any managed code can call here.
    static bool NeedsTransitions() noexcept {
        static const bool needed = MonoRuntime::NeedsThreadTransitions();
        return needed;
    }

    bool active_;
    void* cookie_ = nullptr;
    void* stackdata_[8] = {};
};

// Runs call() GC-safe; a C++ exception stops here (it must not cross managed frames).
template <class Call>
int32_t CallNative(Call&& call) noexcept {
    GcSafeScope scope;
    try {
        call();
        return kReturned;
    } catch (...) {
        return kThrewNativeException;
    }
}

using ProxyFunction = void (*)(IDispatch* sender, IDispatch* e);
using ReturningProxyFunction = void (*)(IDispatch* sender, IDispatch* e, IDispatch** returnObj);

// The proxy contract: (sender, e), both borrowed for the call.
int32_t CallProxy(void* function, void* sender, void* e) {
    return CallNative([&] {
        reinterpret_cast<ProxyFunction>(function)(static_cast<IDispatch*>(sender),
                                                  static_cast<IDispatch*>(e));
    });
}

// The returning form: the function may store an interface pointer in *slot, which the caller then owns.
int32_t CallProxyReturning(void* function, void* sender, void* e, void** slot) {
    return CallNative([&] {
        reinterpret_cast<ReturningProxyFunction>(function)(
            static_cast<IDispatch*>(sender), static_cast<IDispatch*>(e), reinterpret_cast<IDispatch**>(slot));
    });
}

// A function of any signature the direct route carries, called through one wide signature. In the
// System V x86-64 convention integer-class and SSE-class arguments take their registers independently
// (six general registers, eight vector registers, in order of appearance), and what does not fit goes
// to the stack in order, one eight-byte slot each. So the managed side sorts the arguments into these
// three lists and every function sees exactly its own parameters; the registers and slots it does not
// declare are ignored by it (the caller owns them). A float travels in the low half of its register.
constexpr int kIntegerRegisters = 6;
constexpr int kVectorRegisters = 8;
constexpr int kStackSlots = 16;

using I = int64_t;
using D = double;
template <class R>
using RegisterFunction = R (*)(I, I, I, I, I, I, D, D, D, D, D, D, D, D);
template <class R>
using StackFunction = R (*)(I, I, I, I, I, I, D, D, D, D, D, D, D, D, I, I, I, I, I, I, I, I, I, I, I, I, I,
                            I, I, I);

template <class R>
R CallWide(void* function, const I* i, const D* d, const I* s, int32_t stackCount) {
    if (stackCount == 0)
        return reinterpret_cast<RegisterFunction<R>>(function)(i[0], i[1], i[2], i[3], i[4], i[5], d[0], d[1],
                                                               d[2], d[3], d[4], d[5], d[6], d[7]);
    return reinterpret_cast<StackFunction<R>>(function)(
        i[0], i[1], i[2], i[3], i[4], i[5], d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7], s[0], s[1], s[2],
        s[3], s[4], s[5], s[6], s[7], s[8], s[9], s[10], s[11], s[12], s[13], s[14], s[15]);
}

// Integer-class result (rax); *result stays untouched when the function threw.
int32_t CallDirect(void* function, const I* integers, const D* vectors, const I* stack, int32_t stackCount,
                   I* result) {
    if (stackCount < 0 || stackCount > kStackSlots) return kThrewNativeException;
    return CallNative([&] { *result = CallWide<I>(function, integers, vectors, stack, stackCount); });
}

// SSE-class result (xmm0; a float in its low half).
int32_t CallDirectVector(void* function, const I* integers, const D* vectors, const I* stack,
                         int32_t stackCount, D* result) {
    if (stackCount < 0 || stackCount > kStackSlots) return kThrewNativeException;
    return CallNative([&] { *result = CallWide<D>(function, integers, vectors, stack, stackCount); });
}

// The common small case: up to four integer-class arguments, no result or an integer-class one. The
// result comes back directly and the status through *status, so that compiled callers need no array.
using SmallFunction = I (*)(I, I, I, I);
I CallDirectSmall(void* function, I a0, I a1, I a2, I a3, int32_t* status) {
    I result = 0;
    *status = CallNative([&] { result = reinterpret_cast<SmallFunction>(function)(a0, a1, a2, a3); });
    return result;
}

static_assert(kIntegerRegisters == 6 && kVectorRegisters == 8, "System V x86-64 register counts");

const NativeCallbackEntry kEntries[] = {
    {"VURurOrodozi.NativeCallbacks::CallProxy", reinterpret_cast<const void*>(&CallProxy)},
    {"VURurOrodozi.NativeCallbacks::CallProxyReturning", reinterpret_cast<const void*>(&CallProxyReturning)},
    {"VURurOrodozi.NativeCallbacks::CallDirect", reinterpret_cast<const void*>(&CallDirect)},
    {"VURurOrodozi.NativeCallbacks::CallDirectVector", reinterpret_cast<const void*>(&CallDirectVector)},
    {"VURurOrodozi.NativeCallbacks::CallDirectSmall", reinterpret_cast<const void*>(&CallDirectSmall)},
};

}  // namespace

const NativeCallbackEntry* NativeCallbackEntries(int* count) noexcept {
    *count = static_cast<int>(sizeof kEntries / sizeof kEntries[0]);
    return kEntries;
}

}  // namespace velorin::runtime
