// The calls from managed code into native callback functions (internal calls of
// VURurOrodozi.NativeCallbacks). Every parameter is pointer-sized or a floating-point register value;
// the managed side hands over our own IDispatch pointers and keeps ownership of them. While the native
// function runs the thread is GC-safe, and a C++ exception it throws never unwinds into managed frames.
#pragma once

namespace velorin::runtime {

struct NativeCallbackEntry {
    const char* name;
    const void* function;
};

// The internal calls, by full managed name, for RegisterInternalCalls.
const NativeCallbackEntry* NativeCallbackEntries(int* count) noexcept;

}  // namespace velorin::runtime
