// VARIANT life cycle: layout, clear, deep copy and copy through references, with ownership checked
// by a reference-counting object.
#include <cstddef>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "counting_object.h"
#include "variant_text.h"

namespace automation::testing {
namespace {

TEST(VariantLayout, MatchesTheWindowsAbi) {
    EXPECT_EQ(sizeof(VARIANT), 24u);
    EXPECT_EQ(offsetof(VARIANT, vt), 0u);
    EXPECT_EQ(offsetof(VARIANT, lVal), 8u);
    EXPECT_EQ(offsetof(VARIANT, bstrVal), 8u);
    EXPECT_EQ(offsetof(VARIANT, pRecInfo), 16u);
    EXPECT_EQ(offsetof(VARIANT, decVal), 0u);
    EXPECT_EQ(sizeof(DECIMAL), 16u);
    EXPECT_EQ(offsetof(DECIMAL, scale), 2u);
    EXPECT_EQ(offsetof(DECIMAL, sign), 3u);
    EXPECT_EQ(offsetof(DECIMAL, Hi32), 4u);
    EXPECT_EQ(offsetof(DECIMAL, Lo32), 8u);
    EXPECT_EQ(offsetof(DECIMAL, Mid32), 12u);
    EXPECT_EQ(offsetof(EXCEPINFO, bstrSource), 8u);
    EXPECT_EQ(offsetof(EXCEPINFO, scode), 56u);
    EXPECT_EQ(sizeof(DISPPARAMS), 24u);
    EXPECT_EQ(sizeof(GUID), 16u);
    EXPECT_EQ(sizeof(SAFEARRAYBOUND), 8u);
    EXPECT_EQ(sizeof(VARIANT_BOOL), 2u);
    EXPECT_EQ(VARIANT_TRUE, -1);
}

TEST(VariantClear, FreesWhatItOwnsAndRefusesBadTypes) {
    CountingObject* object = CountingObject::Create();
    {
        Variant holder(static_cast<IDispatch*>(object));
        EXPECT_EQ(object->References(), 2u);
        EXPECT_EQ(VariantClear(&holder), S_OK);
        EXPECT_EQ(holder.vt, VT_EMPTY);
        EXPECT_EQ(object->References(), 1u);
    }
    // A reference owns nothing: clearing it leaves the target alone.
    IDispatch* target = object;
    VARIANT reference;
    VariantInit(&reference);
    reference.vt = VT_BYREF | VT_DISPATCH;
    reference.ppdispVal = &target;
    EXPECT_EQ(VariantClear(&reference), S_OK);
    EXPECT_EQ(object->References(), 1u);
    object->Release();

    VARIANT bad;
    VariantInit(&bad);
    for (VARTYPE vt : {VARTYPE{15}, VARTYPE{VT_VECTOR | VT_I4}, VARTYPE{0x7FFF}, VARTYPE{VT_BYREF | VT_NULL},
                       VARTYPE{VT_ARRAY | VT_EMPTY}, VARTYPE{VT_VOID}, VARTYPE{VT_PTR}}) {
        bad.vt = vt;
        EXPECT_EQ(VariantClear(&bad), DISP_E_BADVARTYPE) << vt;
        EXPECT_EQ(bad.vt, vt) << "left untouched";
    }
    EXPECT_EQ(VariantClear(nullptr), E_INVALIDARG);
    VariantInit(nullptr);
}

TEST(VariantCopy, DeepCopiesStringsArraysAndInterfaces) {
    Variant text(std::u16string_view(u"a\0b", 3));
    Variant textCopy;
    ASSERT_EQ(VariantCopy(&textCopy, &text), S_OK);
    EXPECT_NE(textCopy.bstrVal, text.bstrVal);
    EXPECT_EQ(SysStringLen(textCopy.bstrVal), 3u);

    CountingObject* object = CountingObject::Create();
    Variant holder(static_cast<IDispatch*>(object));
    {
        Variant copy;
        ASSERT_EQ(VariantCopy(&copy, &holder), S_OK);
        EXPECT_EQ(copy.pdispVal, object);
        EXPECT_EQ(object->References(), 3u);
        // Copying over a VARIANT releases what it held.
        ASSERT_EQ(VariantCopy(&copy, &text), S_OK);
        EXPECT_EQ(object->References(), 2u);
    }
    EXPECT_EQ(VariantCopy(&holder, &holder), S_OK) << "copy onto itself";
    EXPECT_EQ(object->References(), 2u);
    holder.Clear();
    object->Release();
    EXPECT_EQ(CountingObject::Alive(), 0);

    SAFEARRAY* array = SafeArrayCreateVector(VT_BSTR, 0, 1);
    LONG index = 0;
    ASSERT_EQ(SafeArrayPutElement(array, &index, text.bstrVal), S_OK);
    Variant arrayHolder = Variant::AdoptArray(array, VT_BSTR);
    Variant arrayCopy(arrayHolder);
    EXPECT_NE(arrayCopy.parray, arrayHolder.parray);
    BSTR element = nullptr;
    ASSERT_EQ(SafeArrayGetElement(arrayCopy.parray, &index, &element), S_OK);
    EXPECT_EQ(SysStringLen(element), 3u);
    SysFreeString(element);

    VARIANT bad;
    VariantInit(&bad);
    bad.vt = 15;
    Variant out;
    EXPECT_EQ(VariantCopy(&out, &bad), DISP_E_BADVARTYPE);
    EXPECT_EQ(VariantCopy(nullptr, &text), E_INVALIDARG);
    EXPECT_EQ(VariantCopy(&out, nullptr), E_INVALIDARG);
}

TEST(VariantCopyInd, DereferencesOneLevel) {
    struct Case {
        VARTYPE vt;
        void* target;
        std::string expected;
    };
    LONG i4 = -7;
    double r8 = 2.5;
    VARIANT_BOOL flag = VARIANT_TRUE;
    CY money;
    money.int64 = 15000;
    DECIMAL dec{};
    dec.Lo64 = 15;
    dec.scale = 1;
    BSTR text = SysAllocString(u"ref");
    signed char i1 = -3;
    ULONGLONG ui8 = 99;
    const Case cases[] = {
        {VT_I4, &i4, "I4 -7"},
        {VT_R8, &r8, "R8 2.5"},
        {VT_BOOL, &flag, "BOOL -1"},
        {VT_CY, &money, "CY 1.5000"},
        {VT_DECIMAL, &dec, "DECIMAL 1.5"},
        {VT_BSTR, &text, "BSTR \"ref\""},
        {VT_I1, &i1, "I1 -3"},
        {VT_UI8, &ui8, "UI8 99"},
    };
    for (const Case& c : cases) {
        VARIANT reference;
        VariantInit(&reference);
        reference.vt = VT_BYREF | c.vt;
        reference.byref = c.target;
        Variant out;
        ASSERT_EQ(VariantCopyInd(&out, &reference), S_OK) << c.expected;
        EXPECT_EQ(Describe(out), c.expected);
        if (c.vt == VT_BSTR) {
            EXPECT_NE(out.bstrVal, text) << "the string is copied";
        }
    }
    SysFreeString(text);

    // A reference to a VARIANT that itself references a VARIANT is refused.
    Variant inner(5);
    VARIANT first;
    VariantInit(&first);
    first.vt = VT_BYREF | VT_VARIANT;
    first.pvarVal = &inner;
    VARIANT second;
    VariantInit(&second);
    second.vt = VT_BYREF | VT_VARIANT;
    second.pvarVal = &first;
    Variant out;
    EXPECT_EQ(VariantCopyInd(&out, &first), S_OK);
    EXPECT_EQ(Describe(out), "I4 5");
    EXPECT_EQ(VariantCopyInd(&out, &second), E_INVALIDARG);

    // In place: the reference is replaced by the value.
    VARIANT inPlace = first;
    ASSERT_EQ(VariantCopyInd(&inPlace, &inPlace), S_OK);
    EXPECT_EQ(Describe(inPlace), "I4 5");

    VARIANT nullReference;
    VariantInit(&nullReference);
    nullReference.vt = VT_BYREF | VT_I4;
    EXPECT_EQ(VariantCopyInd(&out, &nullReference), E_INVALIDARG);
}

// Source: VariantClear's documentation ("clears a VARIANTARG by setting the vt field to VT_EMPTY"):
// whatever it frees, the value bytes are left as they were.
TEST(VariantClear, SetsTheTypeAndLeavesTheValueBytes) {
    struct Case {
        Variant value;
    };
    const std::vector<Variant> values = {I4(0x12345678),     R8(2.5),      Cy(-15000), Dec(15, 1, true),
                                         Bool(VARIANT_TRUE), Date(36526.5)};
    for (const Variant& value : values) {
        VARIANT v;
        std::memcpy(&v, &value, sizeof(VARIANT));
        v.wReserved1 = 0x1111;
        VARIANT before;
        std::memcpy(&before, &v, sizeof(VARIANT));
        ASSERT_EQ(VariantClear(&v), S_OK);
        EXPECT_EQ(v.vt, VT_EMPTY);
        EXPECT_EQ(std::memcmp(reinterpret_cast<char*>(&v) + 2, reinterpret_cast<char*>(&before) + 2,
                              sizeof(VARIANT) - 2),
                  0)
            << Describe(value);
    }
    // A string is freed, but the pointer bytes stay (they now dangle, as on Windows).
    VARIANT text;
    VariantInit(&text);
    text.vt = VT_BSTR;
    text.bstrVal = SysAllocString(u"gone");
    BSTR freed = text.bstrVal;
    ASSERT_EQ(VariantClear(&text), S_OK);
    EXPECT_EQ(text.vt, VT_EMPTY);
    EXPECT_EQ(text.bstrVal, freed);
}

// Source: VariantCopy's documentation (a VT_BSTR is copied with a new string); a null BSTR stays a
// null BSTR of type VT_BSTR (ruling: nothing to allocate, and a null BSTR is the empty text).
TEST(VariantCopy, NullStringStaysNull) {
    VARIANT source;
    VariantInit(&source);
    source.vt = VT_BSTR;
    source.bstrVal = nullptr;
    Variant copy(I4(1));
    ASSERT_EQ(VariantCopy(&copy, &source), S_OK);
    EXPECT_EQ(copy.vt, VT_BSTR);
    EXPECT_EQ(copy.bstrVal, nullptr);
    Variant indirect;
    VARIANT reference;
    VariantInit(&reference);
    reference.vt = VT_BYREF | VT_BSTR;
    BSTR none = nullptr;
    reference.pbstrVal = &none;
    ASSERT_EQ(VariantCopyInd(&indirect, &reference), S_OK);
    EXPECT_EQ(indirect.vt, VT_BSTR);
    EXPECT_EQ(indirect.bstrVal, nullptr);
}

// References VariantCopyInd cannot follow. Source: its documentation lists DISP_E_BADVARTYPE for a
// type that is not a VARIANT type and E_INVALIDARG for an argument that is not valid; the rows with
// VT_CLSID and VT_RECORD are rulings (no VARIANT holds a CLSID; records are not supported here).
TEST(VariantCopyInd, RefusesReferencesItCannotFollow) {
    GUID guid{};
    LONG value = 1;
    Variant badInner;
    badInner.vt = 15;
    struct Case {
        VARTYPE vt;
        void* target;
        HRESULT expected;
    };
    const Case cases[] = {
        {VT_BYREF | VT_I4, nullptr, E_INVALIDARG},
        {VT_BYREF | VT_VARIANT, nullptr, E_INVALIDARG},
        {VT_BYREF | VT_CLSID, &guid, DISP_E_BADVARTYPE},  // ruling
        {VT_BYREF | VT_RECORD, &value, E_NOTIMPL},        // ruling
        {VT_BYREF | VT_EMPTY, &value, DISP_E_BADVARTYPE},
        {VT_BYREF | VT_NULL, &value, DISP_E_BADVARTYPE},
        {VT_BYREF | 15, &value, DISP_E_BADVARTYPE},
        {VT_BYREF | VT_VARIANT, &badInner, DISP_E_BADVARTYPE},
    };
    for (const Case& c : cases) {
        VARIANT reference;
        VariantInit(&reference);
        reference.vt = c.vt;
        reference.byref = c.target;
        Variant out(u"kept");
        EXPECT_EQ(VariantCopyInd(&out, &reference), c.expected) << c.vt;
        EXPECT_EQ(Describe(out), "BSTR \"kept\"") << "a refused copy leaves the destination alone";
    }
    badInner.vt = VT_EMPTY;
}

}  // namespace
}  // namespace automation::testing
