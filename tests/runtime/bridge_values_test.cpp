// The value table of the bridge in both directions, driven by name from native code.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridge_fixture.h"

namespace velorin::test {
namespace {

// An empty check means that the VARTYPE is the whole expectation, as for VT_EMPTY and VT_NULL.
struct ResultCase {
    const char* method;
    VARTYPE vt;
    std::function<void(const VARIANT&)> check;
};

// 29 February 2024 12:30 as an OLE date: 45351 days after 30 December 1899, plus 12.5 hours.
constexpr double kLeapDayHalfPast12 = 45351.0 + 12.5 / 24.0;

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. The checks run inside lambdas, where a failed ASSERT leaves only that lambda and
// the loop over the cases goes on.
const std::vector<ResultCase>& ResultCases() {
    static const std::vector<ResultCase> cases = {
        {"ReturnNull", VT_EMPTY, nullptr},
        {"ReturnVoid", VT_EMPTY, nullptr},
        {"ReturnDBNull", VT_NULL, nullptr},
        {"ReturnTrue", VT_BOOL, [](const VARIANT& v) { EXPECT_EQ(v.boolVal, VARIANT_TRUE); }},
        {"ReturnSByte", VT_I1, [](const VARIANT& v) { EXPECT_EQ(v.cVal, -5); }},
        {"ReturnByte", VT_UI1, [](const VARIANT& v) { EXPECT_EQ(v.bVal, 200); }},
        {"ReturnInt16", VT_I2, [](const VARIANT& v) { EXPECT_EQ(v.iVal, -300); }},
        {"ReturnUInt16", VT_UI2, [](const VARIANT& v) { EXPECT_EQ(v.uiVal, 60000); }},
        {"ReturnInt32", VT_I4, [](const VARIANT& v) { EXPECT_EQ(v.lVal, -70000); }},
        {"ReturnUInt32", VT_UI4, [](const VARIANT& v) { EXPECT_EQ(v.ulVal, 4000000000u); }},
        {"ReturnInt64", VT_I8, [](const VARIANT& v) { EXPECT_EQ(v.llVal, -5000000000LL); }},
        {"ReturnUInt64", VT_UI8, [](const VARIANT& v) { EXPECT_EQ(v.ullVal, 10000000000000000000ULL); }},
        {"ReturnSingle", VT_R4, [](const VARIANT& v) { EXPECT_EQ(v.fltVal, 1.5f); }},
        {"ReturnDouble", VT_R8, [](const VARIANT& v) { EXPECT_EQ(v.dblVal, 2.25); }},
        {"ReturnString", VT_BSTR, [](const VARIANT& v) { EXPECT_EQ(Utf8(v.bstrVal), "h\xc3\xa9llo"); }},
        {"ReturnDate", VT_DATE, [](const VARIANT& v) { EXPECT_NEAR(v.date, kLeapDayHalfPast12, 1e-9); }},
        {"ReturnDecimal", VT_DECIMAL,
         [](const VARIANT& v) {
             // The digits 12345678 with scale 4 and the negative sign stand for -1234.5678. Lo64
             // covers Lo32 and Mid32 together, so with Hi32 all 96 bits are checked.
             EXPECT_EQ(v.decVal.Lo64, 12345678u);
             EXPECT_EQ(v.decVal.Hi32, 0u);
             EXPECT_EQ(v.decVal.scale, 4);
             EXPECT_EQ(v.decVal.sign, DECIMAL_NEG);
         }},
        {"ReturnChar", VT_UI2, [](const VARIANT& v) { EXPECT_EQ(v.uiVal, u'Z'); }},
        {"ReturnEnum", VT_I2, [](const VARIANT& v) { EXPECT_EQ(v.iVal, 300); }},
        {"ReturnIntPtr", VT_I8, [](const VARIANT& v) { EXPECT_EQ(v.llVal, 0x123456789ALL); }},
        {"ReturnUIntPtr", VT_UI8, [](const VARIANT& v) { EXPECT_EQ(v.ullVal, 0xFEDCBA9876ULL); }},
        {"ReturnBoxedInt", VT_I4, [](const VARIANT& v) { EXPECT_EQ(v.lVal, 42); }},
        {"ReturnObject", VT_DISPATCH, [](const VARIANT& v) { EXPECT_NE(v.pdispVal, nullptr); }},
        {"ReturnGuid", VT_DISPATCH, [](const VARIANT& v) { EXPECT_NE(v.pdispVal, nullptr); }},
        {"ReturnInt32Array", VT_ARRAY | VT_I4,
         [](const VARIANT& v) {
             // The bounds start at -1, which is neither expected value, so a failing SafeArray
             // call shows up although its HRESULT is ignored.
             LONG lower = -1, upper = -1;
             ASSERT_EQ(SafeArrayGetDim(v.parray), 1u);
             SafeArrayGetLBound(v.parray, 1, &lower);
             SafeArrayGetUBound(v.parray, 1, &upper);
             EXPECT_EQ(lower, 0);
             EXPECT_EQ(upper, 2);
             for (LONG i = 0; i < 3; ++i) {
                 LONG element = 0;
                 SafeArrayGetElement(v.parray, &i, &element);
                 EXPECT_EQ(element, i + 1);
             }
         }},
        {"ReturnStringArray", VT_ARRAY | VT_BSTR,
         [](const VARIANT& v) {
             std::vector<std::string> texts;
             for (LONG i = 0; i < 3; ++i) {
                 // SafeArrayGetElement hands out a copy of the string, which the caller must free.
                 // SysFreeString accepts null, so the missing middle element needs no special
                 // case.
                 BSTR element = nullptr;
                 SafeArrayGetElement(v.parray, &i, &element);
                 // The marker keeps a null BSTR apart from an empty one, which would be recorded
                 // as an empty text and fail the comparison.
                 texts.push_back(element == nullptr ? "<null>" : Utf8(element));
                 SysFreeString(element);
             }
             EXPECT_EQ(texts, (std::vector<std::string>{"a", "<null>", "c"}));
         }},
        {"ReturnObjectArray", VT_ARRAY | VT_VARIANT,
         [](const VARIANT& v) {
             std::vector<VARTYPE> types;
             for (LONG i = 0; i < 4; ++i) {
                 // The element is copied into the VARIANT, so a new one is used each time round
                 // and no earlier content is overwritten.
                 OwnedVariant element;
                 SafeArrayGetElement(v.parray, &i, &element);
                 types.push_back(element->vt);
             }
             // The third element, VT_EMPTY, has the same type that ReturnNull gives for a single
             // result.
             EXPECT_EQ(types, (std::vector<VARTYPE>{VT_I4, VT_BSTR, VT_EMPTY, VT_R8}));
         }},
        {"ReturnMatrix", VT_ARRAY | VT_I4,
         [](const VARIANT& v) {
             ASSERT_EQ(SafeArrayGetDim(v.parray), 2u);
             LONG rows = 0, columns = 0;
             // SafeArray dimensions are counted from 1, leftmost first. Upper bounds of 1 and 2
             // mean two rows and three columns; swapped dimensions would give 2 and 1.
             SafeArrayGetUBound(v.parray, 1, &rows);
             SafeArrayGetUBound(v.parray, 2, &columns);
             EXPECT_EQ(rows, 1);
             EXPECT_EQ(columns, 2);
             LONG index[2] = {1, 2};  // leftmost dimension first: row 1, column 2
             LONG element = 0;
             SafeArrayGetElement(v.parray, index, &element);
             EXPECT_EQ(element, 6);
         }},
        {"ReturnOffsetArray", VT_ARRAY | VT_I4,
         [](const VARIANT& v) {
             // Zero is neither expected bound, so a failed query cannot pass unnoticed.
             LONG lower = 0, upper = 0;
             SafeArrayGetLBound(v.parray, 1, &lower);
             SafeArrayGetUBound(v.parray, 1, &upper);
             EXPECT_EQ(lower, 5);
             EXPECT_EQ(upper, 7);
             // Indexes are absolute and not counted from the lower bound: in an array running from
             // 5 to 7, index 6 is the second element.
             LONG index = 6, element = 0;
             SafeArrayGetElement(v.parray, &index, &element);
             EXPECT_EQ(element, 60);
         }},
    };
    return cases;
}

TEST_F(BridgeTest, ManagedResultsBecomeTheirVariantTypes) {
    auto values = Fixture("Values");
    ASSERT_TRUE(values);
    for (const ResultCase& c : ResultCases()) {
        SCOPED_TRACE(c.method);
        CallResult r = CallByName(values.Get(), c.method);
        // A failed call ends the whole test, so the cases after it do not run.
        ASSERT_EQ(r.hr, S_OK) << r.description;
        EXPECT_EQ(r.value->vt, c.vt);
        // A VARTYPE mismatch has already been reported above. The check is then skipped, because
        // it would read a union member that does not hold the value.
        if (c.check && r.value->vt == c.vt) c.check(r.value.get());
    }
}

// Builds a one-dimensional VT_I4 array that the caller owns. For items {7, 8} and lower bound 3 it
// has two elements, at indexes 3 and 4.
SAFEARRAY* Int32Vector(std::initializer_list<LONG> items, LONG lowerBound = 0) {
    SAFEARRAYBOUND bound{static_cast<ULONG>(items.size()), lowerBound};
    SAFEARRAY* array = SafeArrayCreate(VT_I4, 1, &bound);
    // SafeArrayPutElement takes the absolute index, so counting starts at the lower bound;
    // starting at 0 would miss the range of an array that begins at 3.
    LONG index = lowerBound;
    for (LONG item : items) {
        SafeArrayPutElement(array, &index, &item);
        ++index;
    }
    return array;
}

// Wraps the array without copying it, so clearing the VARIANT destroys the array and the caller
// must not destroy it as well. elementType has to match the type the array was created with;
// nothing here compares them.
VARIANT ArrayArgument(SAFEARRAY* array, VARTYPE elementType) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_ARRAY | elementType;
    v.parray = array;
    return v;
}

// Takes over what the items hold. The vector parameter copies the VARIANT structures but not the
// strings they point to, so the caller must not clear its own copies afterwards.
SAFEARRAY* VariantVector(std::vector<VARIANT> items) {
    SAFEARRAYBOUND bound{static_cast<ULONG>(items.size()), 0};
    SAFEARRAY* array = SafeArrayCreate(VT_VARIANT, 1, &bound);
    LONG index = 0;
    for (VARIANT& item : items) {
        SafeArrayPutElement(array, &index, &item);
        // SafeArrayPutElement stores a deep copy, so the original has to be cleared here or a BSTR
        // such as the one from Str("b") would leak.
        VariantClear(&item);
        ++index;
    }
    return array;
}

// The argument is a factory, so the static table holds no VARIANT resources and each call gets a
// new value. The failure field decides how a case is judged: S_OK compares the text with expected,
// while any other value is the HRESULT required and expected is not looked at.
struct ArgumentCase {
    const char* method;
    std::function<VARIANT()> argument;
    const char* expected;  // what the managed side saw; empty: the call fails
    HRESULT failure = S_OK;
};

// VARIANT -> .NET: the natural value for `object` parameters, coercion with overflow checks for typed ones.
const std::vector<ArgumentCase>& ArgumentCases() {
    // Describe cases show which .NET type each VARTYPE becomes by itself, and the Take cases show
    // conversion to a declared type. Halves round to the even neighbour, so 2.5 gives 2 and 3.5
    // gives 4. Range limits are tested at the edge: 255 fits a byte, 256 and -1 overflow. VT_NULL
    // is a type mismatch for Int32 but becomes null for String and nullable Int32.
    static const std::vector<ArgumentCase> cases = {
        {"Describe", [] { return Empty(); }, "null"},
        {"Describe", [] { return Null(); }, "System.DBNull:"},
        {"Describe", [] { return Bool(true); }, "System.Boolean:True"},
        {"Describe", [] { return I2(-7); }, "System.Int16:-7"},
        {"Describe", [] { return I4(5); }, "System.Int32:5"},
        {"Describe", [] { return I8(-9000000000LL); }, "System.Int64:-9000000000"},
        {"Describe", [] { return UI1(250); }, "System.Byte:250"},
        {"Describe", [] { return UI2(65); }, "System.UInt16:65"},
        {"Describe", [] { return UI4(4000000000u); }, "System.UInt32:4000000000"},
        {"Describe", [] { return R4(1.5f); }, "System.Single:1.5"},
        {"Describe", [] { return R8(-0.125); }, "System.Double:-0.125"},
        {"Describe", [] { return Str("text"); }, "System.String:text"},
        {"Describe", [] { return Date(45351.5); }, "System.DateTime:2024-02-29 12:00:00"},
        {"Describe", [] { return Dec(12345678, 4, true); }, "System.Decimal:-1234.5678"},
        {"Describe",
         [] {
             // A lower bound of 0 yields an ordinary .NET vector, written Int32[].
             return ArrayArgument(Int32Vector({1, 2, 3}), VT_I4);
         },
         "System.Int32[][0..2]{1;2;3}"},
        {"Describe",
         [] {
             // The lower bound 3 must survive the conversion. .NET vectors start at 0, so the
             // result is the other one-dimensional array type, written Int32[*].
             return ArrayArgument(Int32Vector({7, 8}, 3), VT_I4);
         },
         "System.Int32[*][3..4]{7;8}"},
        {"Describe",
         [] {
             // Elements of mixed types arrive as an object array. The VT_NULL element adds no
             // text, which is why the expected list ends in a bare semicolon.
             return ArrayArgument(VariantVector({I4(1), Str("b"), Null()}), VT_VARIANT);
         },
         "System.Object[][0..2]{1;b;}"},
        {"TakeInt32", [] { return I4(12); }, "System.Int32:12"},
        {"TakeInt32", [] { return I2(-3); }, "System.Int32:-3"},
        {"TakeInt32", [] { return R8(2.5); }, "System.Int32:2"},
        {"TakeInt32", [] { return R8(3.5); }, "System.Int32:4"},
        {"TakeInt32", [] { return Str("41"); }, "System.Int32:41"},
        {"TakeInt32", [] { return R8(3e10); }, "", DISP_E_OVERFLOW},
        {"TakeInt32", [] { return Str("forty"); }, "", DISP_E_TYPEMISMATCH},
        {"TakeInt32", [] { return Null(); }, "", DISP_E_TYPEMISMATCH},
        {"TakeByte", [] { return I4(255); }, "System.Byte:255"},
        {"TakeByte", [] { return I4(256); }, "", DISP_E_OVERFLOW},
        {"TakeByte", [] { return I4(-1); }, "", DISP_E_OVERFLOW},
        {"TakeInt16", [] { return I4(40000); }, "", DISP_E_OVERFLOW},
        {"TakeUInt32", [] { return I4(-1); }, "", DISP_E_OVERFLOW},
        {"TakeInt64", [] { return I4(-8); }, "System.Int64:-8"},
        {"TakeDouble", [] { return I4(3); }, "System.Double:3"},
        {"TakeSingle", [] { return R8(0.5); }, "System.Single:0.5"},
        {"TakeBoolean", [] { return I4(0); }, "System.Boolean:False"},
        {"TakeString", [] { return I4(5); }, "System.String:5"},
        {"TakeString", [] { return Null(); }, "null"},
        {"TakeDate", [] { return Date(45351.75); }, "System.DateTime:2024-02-29 18:00:00"},
        {"TakeDecimal", [] { return I4(-12); }, "System.Decimal:-12"},
        {"TakeChar", [] { return Str("Q"); }, "System.Char:Q"},
        {"TakeChar", [] { return UI2(u'x'); }, "System.Char:x"},
        {"TakeEnum", [] { return I4(300); }, "BridgeFixture.Colour:Blue"},
        {"TakeEnum", [] { return Str("green"); }, "BridgeFixture.Colour:Green"},
        {"TakeIntPtr", [] { return I8(0x7FFFFFFFFFLL); }, "System.IntPtr:549755813887"},
        {"TakeNullableInt32", [] { return Null(); }, "null"},
        {"TakeNullableInt32", [] { return I4(4); }, "System.Int32:4"},
        {"TakeInt32Array",
         [] {
             // The elements are converted one by one to the declared Int32: an integer, a double
             // and a numeric string all end up in the same Int32[].
             return ArrayArgument(VariantVector({I4(1), R8(2.0), Str("3")}), VT_VARIANT);
         },
         "System.Int32[][0..2]{1;2;3}"},
    };
    return cases;
}

TEST_F(BridgeTest, VariantArgumentsBecomeManagedValues) {
    auto values = Fixture("Values");
    ASSERT_TRUE(values);
    for (const ArgumentCase& c : ArgumentCases()) {
        // The argument is made before the trace, which names its VARTYPE; that tells apart the
        // many cases sharing a method name.
        VARIANT argument = c.argument();
        SCOPED_TRACE(std::string(c.method) + " vt " + std::to_string(argument.vt));
        CallResult r = CallByName(values.Get(), c.method, {argument});
        if (c.failure != S_OK) {
            EXPECT_EQ(r.hr, c.failure);
            // The call has a single argument, so the index of the offending one is 0.
            EXPECT_EQ(r.argumentError, 0u);
            // A rejected argument must also leave the result empty, with no partly converted value
            // in it.
            EXPECT_EQ(r.value->vt, VT_EMPTY);
            continue;
        }
        ASSERT_EQ(r.hr, S_OK) << r.description;
        EXPECT_EQ(TextOf(r), c.expected);
    }
}

TEST_F(BridgeTest, ByReferenceArgumentsAreReadThroughTheirPointer) {
    auto values = Fixture("Values");
    ASSERT_TRUE(values);
    // The VARIANT carries only the address of this local, which therefore has to outlive the call.
    LONG number = 77;
    CallResult direct = CallByName(values.Get(), "TakeInt32", {Ref(VT_I4, &number)});
    EXPECT_EQ(TextOf(direct), "System.Int32:77");
    // Here the reference leads to a whole VARIANT that itself holds a BSTR. Describe must see the
    // string inside, so both levels have to be followed.
    OwnedVariant inner(Str("deep"));
    CallResult nested = CallByName(values.Get(), "Describe", {RefVariant(&inner)});
    EXPECT_EQ(TextOf(nested), "System.String:deep");
}

}  // namespace
}  // namespace velorin::test
