/*
 * Reads the custom attributes of members from Mono's metadata and reports them as flags per
 * member. ReadDispatchAttributes settles the image and both attribute classes for the whole batch,
 * then ReadOne turns each token into a parent index, walks that member's entries and decodes the
 * matching blobs. An unreadable member is flagged without stopping the batch.
 * HasDispatchableSignature stands apart and looks only at a method's signature.
 */
#include "member_attributes.h"

#include <cstring>

#include <mono/metadata/reflection.h>
#include <mono/metadata/row-indexes.h>

namespace velorin::runtime {
namespace {

struct AttributeClasses {
    MonoClass* dispId;
    MonoClass* comVisible;
};

// Both lookups run once, on the first call; a failed one stays null from then on, so the caller
// tests both pointers.
const AttributeClasses& Classes() {
    static const AttributeClasses classes{
        mono_class_from_name(mono_get_corlib(), "System.Runtime.InteropServices", "DispIdAttribute"),
        mono_class_from_name(mono_get_corlib(), "System.Runtime.InteropServices", "ComVisibleAttribute")};
    return classes;
}

// The custom-attribute parent index of a member token; 0 for a kind that is no member.
uint32_t ParentIndex(uint32_t token) {
    // The top byte of a token names its table, the low 24 bits the row; the index puts the row
    // above a parent-kind tag. Property token 0x17000003 gives (3 << 5) | 9 = 105.
    uint32_t row = token & 0x00FFFFFFu;
    switch (token >> 24) {
        case 0x06:
            return (row << MONO_CUSTOM_ATTR_BITS) | MONO_CUSTOM_ATTR_METHODDEF;
        case 0x04:
            return (row << MONO_CUSTOM_ATTR_BITS) | MONO_CUSTOM_ATTR_FIELDDEF;
        case 0x17:
            return (row << MONO_CUSTOM_ATTR_BITS) | MONO_CUSTOM_ATTR_PROPERTY;
        default:
            return 0;
    }
}

// The fixed arguments of an attribute blob follow the two-byte prolog 0x0001.
bool FixedArgument(const MonoCustomAttrEntry& entry, void* into, uint32_t size) {
    // The four-byte [DispId] value needs at least 6 bytes, the one-byte [ComVisible] value 3; a
    // longer blob passes, since named arguments follow.
    if (entry.data == nullptr || entry.data_size < 2 + size || entry.data[0] != 1 || entry.data[1] != 0)
        return false;
    std::memcpy(into, entry.data + 2, size);
    return true;
}

int32_t ReadOne(MonoImage* image, uint32_t token, const AttributeClasses& classes, int32_t& id) {
    uint32_t parent = ParentIndex(token);
    // The row needs its own test: field token 0x04000000 has row 0 yet yields the nonzero index 1.
    if (parent == 0 || (token & 0x00FFFFFFu) == 0) return kUnreadable;
    MonoCustomAttrInfo* info = mono_custom_attrs_from_index(image, parent);
    if (info == nullptr) return 0;
    int32_t flags = 0;
    for (int i = 0; i < info->num_attrs; ++i) {
        const MonoCustomAttrEntry& entry = info->attrs[i];
        // An unresolved attribute could be either of the two, so the member is marked unreadable
        // while its other entries still count.
        if (entry.ctor == nullptr) {
            flags |= kUnreadable;
            continue;
        }
        MonoClass* klass = mono_method_get_class(entry.ctor);
        if (klass == classes.dispId) {
            int32_t value = 0;
            if (FixedArgument(entry, &value, sizeof value)) {
                flags |= kDeclaresDispId;
                id = value;
            } else {
                flags |= kUnreadable;
            }
        } else if (klass == classes.comVisible) {
            uint8_t value = 0;
            if (FixedArgument(entry, &value, sizeof value)) {
                flags |= kDeclaresComVisible | (value == 0 ? kComVisibleIsFalse : 0);
            } else {
                flags |= kUnreadable;
            }
        }
    }
    // A cached list stays Mono's; only an uncached one is ours to free.
    if (!info->cached) mono_custom_attrs_free(info);
    return flags;
}

}  // namespace

bool HasDispatchableSignature(MonoMethod* method) noexcept {
    if (method == nullptr) return false;
    MonoMethodSignature* signature = mono_method_signature(method);
    if (signature == nullptr) return false;
    MonoType* result = mono_signature_get_return_type(signature);
    if (result == nullptr || mono_type_is_byref(result) || mono_type_get_type(result) == MONO_TYPE_PTR)
        return false;
    void* iterator = nullptr;
    // A ref int passes, while a ref int* fails because its element type is a pointer.
    while (MonoType* parameter = mono_signature_get_params(signature, &iterator)) {
        // A by-reference parameter is the reference flag on its element type.
        if (mono_type_get_type(parameter) == MONO_TYPE_PTR) return false;
    }
    return true;
}

bool ReadDispatchAttributes(MonoReflectionType* declaringType, MonoMethod* const* methods, int32_t* tokens,
                            int32_t count, int32_t* ids, int32_t* flags) noexcept {
    if (declaringType == nullptr || count < 0 || ids == nullptr || flags == nullptr) return false;
    MonoType* type = mono_reflection_type_get_type(declaringType);
    MonoClass* klass = type != nullptr ? mono_class_from_mono_type(type) : nullptr;
    MonoImage* image = klass != nullptr ? mono_class_get_image(klass) : nullptr;
    const AttributeClasses& classes = Classes();
    if (image == nullptr || classes.dispId == nullptr || classes.comVisible == nullptr) return false;
    for (int32_t i = 0; i < count; ++i) {
        uint32_t token = methods != nullptr && methods[i] != nullptr ? mono_method_get_token(methods[i])
                                                                     : static_cast<uint32_t>(tokens[i]);
        tokens[i] = static_cast<int32_t>(token);
        // ReadOne writes the id only when it decodes a [DispId], so kDeclaresDispId is what tells
        // a declared 0 from none.
        ids[i] = 0;
        flags[i] = ReadOne(image, token, classes, ids[i]);
    }
    return true;
}

}  // namespace velorin::runtime
