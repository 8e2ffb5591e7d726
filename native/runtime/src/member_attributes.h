// The two attributes a dispatch table reads on every member, [DispId] and [ComVisible], read from the
// metadata in one call per declaring type: reflection builds an attribute object for each query and
// costs microseconds per member, which for a class of a thousand members is most of its table.
#pragma once

#include <cstdint>

#include "mono_api.h"

namespace velorin::runtime {

// What ReadDispatchAttributes reports per member.
enum MemberAttributeFlags : int32_t {
    kDeclaresDispId = 1,      // the member itself carries [DispId]; the number is in ids[i]
    kDeclaresComVisible = 2,  // the member itself carries [ComVisible]
    kComVisibleIsFalse = 4,   // ... with the value false
    kUnreadable = 8,          // its attributes could not be read; ask reflection
};

// For members of `declaringType` given by method handle (methods[i] non-null) or by metadata token
// (tokens[i]): the attributes each one declares itself (not those it inherits); tokens[i] is set to
// the member's token. Returns false when the type's metadata cannot be reached at all.
bool ReadDispatchAttributes(MonoReflectionType* declaringType, MonoMethod* const* methods, int32_t* tokens,
                            int32_t count, int32_t* ids, int32_t* flags) noexcept;

// Whether a method can be called through a dispatch interface as far as its signature goes: neither
// the result nor a parameter is a pointer or a reference to one, and the result is no reference.
// False also when the signature cannot be loaded. Reads the runtime's own signature, so no reflection
// objects are made for the parameters of members that are never called.
bool HasDispatchableSignature(MonoMethod* method) noexcept;

}  // namespace velorin::runtime
