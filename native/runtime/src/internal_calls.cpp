#include "internal_calls.h"

#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <string>

#include <automation/oleauto.h>
#include <automation/var_conversions.h>
#include <automation/vartype.h>

#include "managed_object_wrapper.h"
#include "member_attributes.h"
#include "mono_api.h"
#include "native_callbacks.h"

namespace velorin::runtime {
namespace {

constexpr const char* kPrefix = "VURurOrodozi.Interop.NativeMethods::";

// The wrapper of a new registry slot, with one reference; null when out of memory.
void* CreateWrapper(int32_t slot, int32_t flags) {
    if (slot < 0) return nullptr;
    return static_cast<IDispatch*>(
        ManagedObjectWrapper::Create(static_cast<uint32_t>(slot), (flags & 1) != 0));
}

// The wrapper of a registered slot with one new reference, or null when its count already reached
// zero (its last Release is under way) or the slot never had one.
void* TryAddRefWrapper(int32_t slot) {
    if (slot < 0) return nullptr;
    ManagedObjectWrapper* wrapper = ManagedObjectWrapper::AtSlot(static_cast<uint32_t>(slot));
    return wrapper != nullptr && wrapper->TryAddRef() ? static_cast<IDispatch*>(wrapper) : nullptr;
}

// The registry slot behind one of our interface pointers, or -1 for a foreign one (no lookup by
// address, no managed allocation).
int32_t GetWrapperSlot(void* unknown) {
    auto* ours = ManagedObjectWrapper::FromInterface(unknown);
    return ours != nullptr ? static_cast<int32_t>(ours->Slot()) : -1;
}

// The object's identity hash, kept in its header, so it survives moves by the collector.
int32_t ObjectHash(MonoObject* object) {
    return object != nullptr ? static_cast<int32_t>(mono_object_hash(object)) : 0;
}

int32_t ReadMemberAttributes(MonoReflectionType* declaringType, MonoMethod* const* methods, int32_t* tokens,
                             int32_t count, int32_t* ids, int32_t* flags) {
    return ReadDispatchAttributes(declaringType, methods, tokens, count, ids, flags) ? 1 : 0;
}

// The runtime class of each method handle (null where none is given): members of one class share a
// declaring type, which a dispatch table then asks reflection for once per class, not once per member.
void MethodClasses(MonoMethod* const* methods, int32_t count, MonoClass** classes) {
    if (methods == nullptr || classes == nullptr) return;
    for (int32_t i = 0; i < count; ++i)
        classes[i] = methods[i] != nullptr ? mono_method_get_class(methods[i]) : nullptr;
}

int32_t HasDispatchableSignature(MonoMethod* method) {
    return velorin::runtime::HasDispatchableSignature(method) ? 1 : 0;
}

// Reads size bytes at address without faulting: process_vm_readv reports an unmapped address as
// EFAULT. Where the call itself is not allowed (a sandbox), the memory counts as readable.
bool ReadOwnMemory(const void* address, void* into, size_t size) {
    iovec local{into, size};
    iovec remote{const_cast<void*>(address), size};
    ssize_t read = process_vm_readv(getpid(), &local, 1, &remote, 1, 0);
    if (read == static_cast<ssize_t>(size)) return true;
    if (read < 0 && errno != EFAULT && errno != ESRCH) {
        std::memcpy(into, address, size);
        return true;
    }
    return false;
}

// Whether a number handed in as an interface pointer can be one: the pointer and the first three
// slots of its vtable (IUnknown) are readable and set.
int32_t IsReadableInterface(void* unknown) {
    if (unknown == nullptr || reinterpret_cast<uintptr_t>(unknown) % alignof(void*) != 0) return 0;
    void* vtable = nullptr;
    if (!ReadOwnMemory(unknown, &vtable, sizeof vtable)) return 0;
    if (vtable == nullptr || reinterpret_cast<uintptr_t>(vtable) % alignof(void*) != 0) return 0;
    void* slots[3] = {};
    if (!ReadOwnMemory(vtable, slots, sizeof slots)) return 0;
    return slots[0] != nullptr && slots[1] != nullptr && slots[2] != nullptr ? 1 : 0;
}

uint32_t ComAddRef(void* unknown) {
    return static_cast<IUnknown*>(unknown)->AddRef();
}

uint32_t ComRelease(void* unknown) {
    return static_cast<IUnknown*>(unknown)->Release();
}

int32_t ComQueryInterface(void* unknown, const GUID* iid, void** result) {
    return static_cast<IUnknown*>(unknown)->QueryInterface(*iid, result);
}

BSTR AllocString(const OLECHAR* text, uint32_t length) {
    return SysAllocStringLen(text, length);
}
void FreeString(BSTR bstr) {
    SysFreeString(bstr);
}
uint32_t StringLength(BSTR bstr) {
    return SysStringLen(bstr);
}
int32_t ClearVariant(VARIANT* variant) {
    return VariantClear(variant);
}
int32_t ChangeType(VARIANT* destination, VARIANT* source, uint16_t flags, uint16_t vt) {
    // A .NET parameter takes the value or refuses it: -1 never becomes uint.MaxValue.
    return AutomationChangeTypeKeepingValue(destination, source, LOCALE_USER_DEFAULT, flags, vt);
}
SAFEARRAY* CreateArray(uint16_t vt, uint32_t dims, SAFEARRAYBOUND* bounds) {
    return SafeArrayCreate(vt, dims, bounds);
}
int32_t DestroyArray(SAFEARRAY* array) {
    return SafeArrayDestroy(array);
}
uint32_t ArrayDim(SAFEARRAY* array) {
    return SafeArrayGetDim(array);
}
int32_t ArrayLBound(SAFEARRAY* array, uint32_t dim, LONG* bound) {
    return SafeArrayGetLBound(array, dim, bound);
}
int32_t ArrayUBound(SAFEARRAY* array, uint32_t dim, LONG* bound) {
    return SafeArrayGetUBound(array, dim, bound);
}
int32_t ArrayVartype(SAFEARRAY* array, VARTYPE* vt) {
    return SafeArrayGetVartype(array, vt);
}
int32_t ArrayPtrOfIndex(SAFEARRAY* array, const LONG* indices, void** data) {
    return SafeArrayPtrOfIndex(array, indices, data);
}

// The VARTYPE table for the managed reader and writer: its entries and their number.
const automation::VarTypeTraits* VarTypeTable(int32_t* count) {
    *count = static_cast<int32_t>(automation::kVarTypeTable.size());
    return automation::kVarTypeTable.data();
}

// The length a name handed as one of our BSTRs says it has, when that is more than its text up to the
// first zero (an embedded NUL); -1 otherwise. A BSTR of the automation library is a malloc block (16-byte
// aligned) holding 4 unused bytes, the 4-byte byte count, the text and three zero bytes, so the text
// starts 8 bytes past a 16-byte boundary. Plain zero-terminated names fail one of these checks, and nothing
// outside the name's own page is read without a guarded read.
int32_t CountedNameLength(const char16_t* name) {
    constexpr uintptr_t kPage = 4096;
    constexpr uint32_t kLongestName = 4096;
    const auto address = reinterpret_cast<uintptr_t>(name);
    if (name == nullptr || address % 16 != 8) return -1;
    uint32_t terminated = 0;
    while (name[terminated] != 0) {
        if (++terminated > kLongestName) return -1;
    }
    // The prefix shares the 16-byte block of the text's start, so it lies on the same page.
    uint32_t bytes = 0;
    std::memcpy(&bytes, name - 2, sizeof bytes);
    if (bytes % 2 != 0 || bytes / 2 <= terminated || bytes / 2 > kLongestName) return -1;
    const auto* end = reinterpret_cast<const unsigned char*>(name) + bytes;
    unsigned char tail[3] = {1, 1, 1};
    const uintptr_t lastKnown = address + terminated * 2 + 1;
    if ((reinterpret_cast<uintptr_t>(end) + 2) / kPage == lastKnown / kPage) {
        std::memcpy(tail, end, sizeof tail);
    } else if (!ReadOwnMemory(end, tail, sizeof tail)) {
        return -1;
    }
    return tail[0] == 0 && tail[1] == 0 && tail[2] == 0 ? static_cast<int32_t>(bytes / 2) : -1;
}

// A managed string of a text the caller owns: the runtime's own allocation, cheaper from here than the
// managed string constructors are under this runtime's configuration.
MonoString* NewString(const char16_t* text, int32_t length) {
    return mono_string_new_utf16(mono_domain_get(), reinterpret_cast<const mono_unichar2*>(text), length);
}

// The automation layer's locale rule (LC_ALL, else LANG; en-US when unset, C or POSIX), so that the
// managed reader converts text as the native coercion does.
int32_t ProcessLcid() {
    return static_cast<int32_t>(AutomationProcessLcid());
}

struct InternalCall {
    const char* name;
    const void* function;
    // Called without a GC transition: only for functions that never block and never enter managed code,
    // where the transition would cost more than the work (the wrapper lookups on every object result,
    // the BSTR calls on every string argument and result).
    bool raw = false;
};

const InternalCall kInternalCalls[] = {
    {"CreateWrapper", reinterpret_cast<const void*>(&CreateWrapper), true},
    {"TryAddRefWrapper", reinterpret_cast<const void*>(&TryAddRefWrapper), true},
    {"GetWrapperSlot", reinterpret_cast<const void*>(&GetWrapperSlot), true},
    {"ObjectHash", reinterpret_cast<const void*>(&ObjectHash), true},
    {"ReadMemberAttributes", reinterpret_cast<const void*>(&ReadMemberAttributes)},
    {"HasDispatchableSignature", reinterpret_cast<const void*>(&HasDispatchableSignature)},
    {"IsReadableInterface", reinterpret_cast<const void*>(&IsReadableInterface)},
    {"ComAddRef", reinterpret_cast<const void*>(&ComAddRef)},
    {"ComRelease", reinterpret_cast<const void*>(&ComRelease)},
    {"ComQueryInterface", reinterpret_cast<const void*>(&ComQueryInterface)},
    {"SysAllocStringLen", reinterpret_cast<const void*>(&AllocString), true},
    {"SysFreeString", reinterpret_cast<const void*>(&FreeString), true},
    {"SysStringLen", reinterpret_cast<const void*>(&StringLength), true},
    {"VariantClear", reinterpret_cast<const void*>(&ClearVariant)},
    {"VariantChangeType", reinterpret_cast<const void*>(&ChangeType)},
    {"SafeArrayCreate", reinterpret_cast<const void*>(&CreateArray)},
    {"SafeArrayDestroy", reinterpret_cast<const void*>(&DestroyArray)},
    {"SafeArrayGetDim", reinterpret_cast<const void*>(&ArrayDim)},
    {"SafeArrayGetLBound", reinterpret_cast<const void*>(&ArrayLBound)},
    {"SafeArrayGetUBound", reinterpret_cast<const void*>(&ArrayUBound)},
    {"SafeArrayGetVartype", reinterpret_cast<const void*>(&ArrayVartype)},
    {"SafeArrayPtrOfIndex", reinterpret_cast<const void*>(&ArrayPtrOfIndex)},
};

// Internal calls of other bridge classes, by full name.
const InternalCall kClassCalls[] = {
    {"VURurOrodozi.Interop.VarTypeLayout::NativeTable", reinterpret_cast<const void*>(&VarTypeTable)},
    {"VURurOrodozi.Interop.VariantReader::NewString", reinterpret_cast<const void*>(&NewString)},
    {"VURurOrodozi.Interop.VariantReader::ProcessLcid", reinterpret_cast<const void*>(&ProcessLcid)},
    {"VURurOrodozi.Interop.MemberNames::CountedNameLength",
     reinterpret_cast<const void*>(&CountedNameLength)},
    {"VURurOrodozi.Interop.DispatchTable::MethodClasses", reinterpret_cast<const void*>(&MethodClasses)},
};

}  // namespace

void RegisterInternalCalls() noexcept {
    static bool registered = false;
    if (registered) return;
    registered = true;
    std::string name;
    for (const InternalCall& call : kInternalCalls) {
        name = kPrefix;
        name += call.name;
        if (call.raw)
            mono_dangerous_add_raw_internal_call(name.c_str(), call.function);
        else
            mono_add_internal_call(name.c_str(), call.function);
    }
    for (const InternalCall& call : kClassCalls) mono_add_internal_call(call.name, call.function);
    int callbackCount = 0;
    const NativeCallbackEntry* callbacks = NativeCallbackEntries(&callbackCount);
    for (int i = 0; i < callbackCount; ++i) mono_add_internal_call(callbacks[i].name, callbacks[i].function);
}

}  // namespace velorin::runtime
