// One conversion table decides both whether an argument fits a parameter type and how it is read: a
// VARTYPE that overload selection ranks as fitting is one the reader takes, and the reverse; overload
// choices remembered per VARTYPE signature are the choices a fresh ranking makes.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridge_fixture.h"
#include "support/clr_host_ids.h"

namespace velorin::test {
namespace {

// An array of two 32-bit integers.
VARIANT IntArray() {
    // The bound gives the element count first and the lower bound second, so `{2, 0}` means two
    // elements at indexes 0 and 1; SafeArrayCreate leaves both zero.
    SAFEARRAYBOUND bound{2, 0};
    // The tag has to name the same element type as the SafeArrayCreate call below, because readers
    // of the VARIANT take the element type from the tag.
    VARIANT v = OfType(VT_ARRAY | VT_I4);
    v.parray = SafeArrayCreate(VT_I4, 1, &bound);
    return v;
}

// An array with a single VARIANT element, which SafeArrayCreate leaves as VT_EMPTY. The Int32[]
// row expects it to be read with S_OK, so elements are converted one by one: an empty value is
// also readable as Int32 in the table below.
VARIANT VariantArray() {
    SAFEARRAYBOUND bound{1, 0};
    VARIANT v = OfType(VT_ARRAY | VT_VARIANT);
    v.parray = SafeArrayCreate(VT_VARIANT, 1, &bound);
    return v;
}

// A VT_ERROR value carrying the given code as data. The Fill rows further down rely on its being
// told apart from an omitted argument, which has the same VARTYPE.
VARIANT ErrorCode(SCODE code) {
    VARIANT v = OfType(VT_ERROR);
    v.scode = code;
    return v;
}

// VT_CY counts ten-thousandths, so the 15000 used in the table stands for 1.5.
VARIANT Currency(LONGLONG units) {
    VARIANT v = OfType(VT_CY);
    v.cyVal.int64 = units;
    return v;
}

// One row of the table. The overload test makes three calls from each row: Read, Ranked and
// Either.
struct FitCase {
    const char* type;       // the parameter type, as a type argument of BridgeFixture.Probe`1
    // A function and not a stored VARIANT, because each call uses up its argument; every use of
    // the row builds a new one. Lambdas without captures convert to this pointer, and IntArray and
    // VariantArray are given directly.
    VARIANT (*argument)();  // a sample value of one VARTYPE
    // Also the outcome expected of Ranked, where the typed overload has to refuse the same values
    // with the same code.
    HRESULT read;           // what the reader alone answers
    // Either "T" or "object", compared with the text the call returns. It also settles the
    // expected HRESULT: "T" keeps the reader's answer, "object" means S_OK.
    const char* either;     // the overload chosen beside an object overload
};

// These names carry their assembly because they are placed inside the brackets of a generic type
// name, where each argument is looked up by its own assembly-qualified name.
constexpr const char* kInt = "System.Int32, mscorlib";
constexpr const char* kText = "System.String, mscorlib";
constexpr const char* kChar = "System.Char, mscorlib";
constexpr const char* kDouble = "System.Double, mscorlib";
constexpr const char* kBool = "System.Boolean, mscorlib";
constexpr const char* kDate = "System.DateTime, mscorlib";
constexpr const char* kDecimal = "System.Decimal, mscorlib";
constexpr const char* kLong = "System.Int64, mscorlib";
constexpr const char* kIntPtr = "System.IntPtr, mscorlib";
// The enum lives in the fixture assembly, so its qualifier differs from that of the framework
// types around it.
constexpr const char* kEnum = "BridgeFixture.Colour, BridgeFixture";
// A generic type as a type argument needs its own double brackets: the inner pair keeps the comma
// of "System.Int32, mscorlib" from being read as a separator between two type arguments.
constexpr const char* kNullableInt = "System.Nullable`1[[System.Int32, mscorlib]], mscorlib";
constexpr const char* kIntArray = "System.Int32[], mscorlib";
constexpr const char* kComparable = "System.IComparable, mscorlib";
constexpr const char* kDBNull = "System.DBNull, mscorlib";

// Rows for one parameter type have to stay next to each other, since the test builds a new probe
// whenever the type differs from the row before. A scattered row still works but costs another
// probe.
const std::vector<FitCase>& FitCases() {
    // Ranking looks at the VARTYPE, reading at the value. Two rows show the difference by pairing
    // "T" with a failed read: 1LL << 40 for Int32, which overflows, and "ab" for Char, which is
    // not one character. In the other direction, "12" can be read as Int32, yet beside an object
    // overload the object one wins.
    static const std::vector<FitCase> cases = {
        {kInt, [] { return I4(5); }, S_OK, "T"},
        {kInt, [] { return I2(5); }, S_OK, "T"},
        {kInt, [] { return R8(2.5); }, S_OK, "T"},
        {kInt, [] { return Str("12"); }, S_OK, "object"},
        {kInt, [] { return Str("twelve"); }, DISP_E_TYPEMISMATCH, "object"},
        {kInt, [] { return Bool(true); }, S_OK, "object"},
        {kInt, [] { return Empty(); }, S_OK, "object"},
        {kInt, [] { return Null(); }, DISP_E_TYPEMISMATCH, "object"},
        {kInt, [] { return ErrorCode(E_FAIL); }, S_OK, "T"},
        {kInt, [] { return Date(45000.5); }, S_OK, "object"},
        {kInt, [] { return I8(1LL << 40); }, DISP_E_OVERFLOW, "T"},
        {kInt, IntArray, DISP_E_TYPEMISMATCH, "object"},
        {kText, [] { return Str("text"); }, S_OK, "T"},
        {kText, [] { return I4(5); }, S_OK, "object"},
        {kText, [] { return Null(); }, S_OK, "T"},
        {kText, [] { return Empty(); }, S_OK, "T"},
        {kText, [] { return ErrorCode(E_FAIL); }, DISP_E_TYPEMISMATCH, "object"},
        {kText, IntArray, DISP_E_TYPEMISMATCH, "object"},
        {kChar, [] { return UI2(65); }, S_OK, "T"},
        {kChar, [] { return Str("a"); }, S_OK, "T"},
        {kChar, [] { return Str("65"); }, S_OK, "T"},
        {kChar, [] { return Str("ab"); }, DISP_E_TYPEMISMATCH, "T"},
        {kChar, [] { return R8(66.0); }, S_OK, "T"},
        {kChar, [] { return Bool(true); }, S_OK, "object"},
        {kChar, [] { return Null(); }, DISP_E_TYPEMISMATCH, "object"},
        {kChar, [] { return ErrorCode(E_FAIL); }, DISP_E_TYPEMISMATCH, "object"},
        {kDouble, [] { return R4(1.5f); }, S_OK, "T"},
        {kDouble, [] { return Currency(15000); }, S_OK, "T"},
        {kDouble, [] { return Str("1.5"); }, S_OK, "object"},
        {kDouble, [] { return ErrorCode(E_FAIL); }, DISP_E_TYPEMISMATCH, "object"},
        {kBool, [] { return Bool(false); }, S_OK, "T"},
        {kBool, [] { return I4(1); }, S_OK, "object"},
        {kBool, [] { return Null(); }, DISP_E_TYPEMISMATCH, "object"},
        {kDate, [] { return Date(45000.0); }, S_OK, "T"},
        {kDate, [] { return Str("2024-02-29"); }, S_OK, "object"},
        {kDecimal, [] { return Dec(12345, 2, true); }, S_OK, "T"},
        {kDecimal, [] { return Currency(15000); }, S_OK, "T"},
        {kLong, [] { return I4(7); }, S_OK, "T"},
        {kLong, [] { return ErrorCode(E_FAIL); }, DISP_E_TYPEMISMATCH, "object"},
        {kIntPtr, [] { return I8(1LL << 40); }, S_OK, "T"},
        {kIntPtr, [] { return I4(9); }, S_OK, "T"},
        {kEnum, [] { return I2(2); }, S_OK, "T"},
        {kEnum, [] { return I4(2); }, S_OK, "T"},
        {kEnum, [] { return Str("Blue"); }, S_OK, "object"},
        {kEnum, [] { return Str("Mauve"); }, DISP_E_TYPEMISMATCH, "object"},
        {kEnum, [] { return Null(); }, DISP_E_TYPEMISMATCH, "object"},
        {kNullableInt, [] { return Null(); }, S_OK, "T"},
        {kNullableInt, [] { return Empty(); }, S_OK, "T"},
        {kNullableInt, [] { return I4(3); }, S_OK, "T"},
        {kNullableInt, [] { return Str("x"); }, DISP_E_TYPEMISMATCH, "object"},
        {kIntArray, IntArray, S_OK, "T"},
        {kIntArray, VariantArray, S_OK, "T"},
        {kIntArray, [] { return I4(1); }, DISP_E_TYPEMISMATCH, "object"},
        {kIntArray, [] { return Empty(); }, S_OK, "T"},
        {kComparable, [] { return I4(1); }, S_OK, "T"},
        {kComparable, [] { return Str("x"); }, S_OK, "T"},
        {kComparable, [] { return ErrorCode(E_FAIL); }, S_OK, "T"},
        {kComparable, IntArray, DISP_E_TYPEMISMATCH, "object"},
        {kDBNull, [] { return Null(); }, S_OK, "T"},
        {kDBNull, [] { return I4(1); }, DISP_E_TYPEMISMATCH, "object"},
    };
    return cases;
}

// For kInt this gives BridgeFixture.Probe`1[[System.Int32, mscorlib]]. The outer brackets hold the
// argument list, the inner ones a single qualified argument.
std::string ProbeType(const char* type) {
    return std::string("BridgeFixture.Probe`1[[") + type + "]]";
}

// Read shows what the reader alone does, Ranked adds overload selection, and Either adds a
// competing object overload. Comparing the three ties selection to reading for each VARTYPE in the
// table.
TEST_F(BridgeTest, OverloadFitAndArgumentReadingAgree) {
    std::string lastType;
    // Declared outside the loop so that one probe serves all neighbouring rows of the same type.
    automation::ComPtr<IDispatch> probe;
    for (const FitCase& c : FitCases()) {
        if (lastType != c.type) {
            lastType = c.type;
            // Fixture is given names without the leading "BridgeFixture.", so those 14 characters
            // are cut off again. Only the prefix goes: the enum's own BridgeFixture qualifier
            // inside the brackets stays.
            probe = Fixture(ProbeType(c.type).substr(std::string("BridgeFixture.").size()));
            // Ends the whole test, as the calls below would go through a null pointer.
            ASSERT_TRUE(probe) << c.type;
        }
        // This builds one more sample just to print its VARTYPE. OwnedVariant holds it until the
        // end of the statement, so strings and arrays made for the trace are not leaked.
        SCOPED_TRACE(std::string(c.type) + " from VARTYPE " + std::to_string(OwnedVariant(c.argument())->vt));
        // Each call owns (and frees) its own copy of the sample.
        CallResult read = CallByName(probe.Get(), "Read", {c.argument()});
        EXPECT_EQ(read.hr, c.read);
        // Selection refuses the type exactly when the reader does; a value the reader refuses fails the same.
        CallResult ranked = CallByName(probe.Get(), "Ranked", {c.argument()});
        // Compared with the reader's actual answer and not with the table, so a disagreement
        // between selection and reading shows up even where the row itself is wrong.
        EXPECT_EQ(ranked.hr, read.hr);
        // A refused call has no text to compare, so the overload's name is checked on success
        // only.
        if (SUCCEEDED(ranked.hr)) {
            EXPECT_EQ(TextOf(ranked), "T");
        }
        // An object overload takes what the typed one cannot: never a mismatch, never a failed read.
        CallResult either = CallByName(probe.Get(), "Either", {c.argument()});
        // A chosen typed overload keeps its read result, even a failure: 1LL << 40 for Int32
        // expects DISP_E_OVERFLOW, with no second try at the object overload. "twelve" for Int32
        // ranks the object overload first and so expects S_OK.
        EXPECT_EQ(either.hr, c.either == std::string("T") ? c.read : S_OK);
        if (SUCCEEDED(either.hr)) {
            EXPECT_EQ(TextOf(either), c.either);
        }
    }
}

// All three arguments are VT_DISPATCH, so the VARTYPE alone cannot decide; the type of the object
// behind the pointer does.
TEST_F(BridgeTest, ObjectArgumentsFitByTheirObjectsType) {
    auto probe = Fixture("Probe`1[[BridgeFixture.Values, BridgeFixture]]");
    auto values = Fixture("Values");
    auto other = Fixture("Trivial");
    ASSERT_TRUE(probe && values && other);
    struct Case {
        // Borrowed from the ComPtrs above, which outlive the loop.
        IDispatch* object;
        HRESULT read;
        const char* either;
    };
    // The wrong object type is refused by the typed overload but taken by the object one. A null
    // object has no type to contradict the parameter, so it is read as a Values reference and the
    // typed overload wins.
    for (const Case& c : {Case{values.Get(), S_OK, "T"}, Case{other.Get(), DISP_E_TYPEMISMATCH, "object"},
                          Case{nullptr, S_OK, "T"}}) {
        EXPECT_EQ(CallByName(probe.Get(), "Read", {Disp(c.object)}).hr, c.read);
        EXPECT_EQ(CallByName(probe.Get(), "Ranked", {Disp(c.object)}).hr, c.read);
        // Either succeeds in each of the three rows, so its text can be compared without looking
        // at the HRESULT first.
        EXPECT_EQ(TextOf(CallByName(probe.Get(), "Either", {Disp(c.object)})), c.either);
    }
}

// StringBuilder.Append has an object overload: an error code is appended as its SCODE, by name and
// by dispatch identifier alike.
TEST_F(BridgeTest, StringBuilderAppendTakesAnErrorCode) {
    // StringBuilder belongs to the framework and not to the fixture assembly, so it is created
    // through the host's own create-by-name member.
    CallResult created = Invoke(Host().Get(), host_id::kClrCreateInstanceByName, DISPATCH_METHOD,
                                {Str("System.Text.StringBuilder")});
    auto builder = DispatchOf(created);
    ASSERT_TRUE(builder) << created.description;
    // The first append goes by name and the second by identifier, both to the same builder, so the
    // final text shows both results in call order.
    CallResult byName = CallByName(builder.Get(), "Append", {ErrorCode(E_FAIL)}, DISPATCH_METHOD);
    EXPECT_EQ(byName.hr, S_OK);
    const DISPID append = IdOf(builder.Get(), "Append");
    // Without a valid identifier the next call would test nothing about Append, so the test stops
    // here.
    ASSERT_NE(append, DISPID_UNKNOWN);
    CallResult byId = Invoke(builder.Get(), append, DISPATCH_METHOD, {ErrorCode(DISP_E_OVERFLOW)});
    EXPECT_EQ(byId.hr, S_OK);
    // SCODEs are appended as signed 32-bit numbers: E_FAIL gives -2147467259 and DISP_E_OVERFLOW
    // gives -2147352566, joined without a separator. Any other overload or a converted value would
    // leave different text.
    EXPECT_EQ(
        TextOf(CallByName(builder.Get(), "ToString", {}, DISPATCH_METHOD)),
        std::to_string(static_cast<int32_t>(E_FAIL)) + std::to_string(static_cast<int32_t>(DISP_E_OVERFLOW)));
}

// One call and the overload it has to reach, named by its parameter types as the fixture returns
// them.
struct ChoiceCase {
    const char* member;
    // A std::function and not a plain function pointer, because the row that passes the Values
    // object captures it. It is called once per round, so each call has its own arguments.
    std::function<std::vector<VARIANT>()> arguments;
    const char* chosen;
};

// Calls made twice: the first round ranks, the second finds the remembered choice; both must give the
// fresh ranking's answer, and values of the same VARTYPE never change it.
TEST_F(BridgeTest, RememberedOverloadChoicesAreTheFreshRankings) {
    auto choices = Fixture("Choices");
    auto overloads = Fixture("Overloads");
    auto values = Fixture("Values");
    ASSERT_TRUE(choices && overloads && values);
    // The lambda below captures this raw pointer; `values` keeps the object alive until both
    // rounds are done.
    IDispatch* valuesObject = values.Get();
    // Row order matters. Choose sees "12" before "a" and ChooseAgain sees them the other way
    // round, so a choice remembered from either text is put to the test with the other.
    const std::vector<ChoiceCase> cases = {
        // A one-character text and a numeric text are both VT_BSTR: the same overload for both.
        {"Choose", [] { return std::vector<VARIANT>{Str("12")}; }, "char"},
        {"Choose", [] { return std::vector<VARIANT>{Str("a")}; }, "char"},
        {"ChooseAgain", [] { return std::vector<VARIANT>{Str("a")}; }, "char"},
        {"ChooseAgain", [] { return std::vector<VARIANT>{Str("12")}; }, "char"},
        {"Choose", [] { return std::vector<VARIANT>{I4(7)}; }, "int"},
        {"Choose", [] { return std::vector<VARIANT>{UI2(7)}; }, "char"},
        // Omitted and present VT_ERROR arguments are different signatures.
        {"Fill",
         [] {
             // An omitted second argument leaves that parameter to the overload taking int and
             // object.
             return std::vector<VARIANT>{I4(1), Missing()};
         },
         "int,object"},
        {"Fill",
         [] {
             // The same VARTYPE as the omitted argument above, but with an ordinary code, which
             // fits an int parameter. If the remembered signature held only the VARTYPE, this call
             // would get the choice made for the row before.
             return std::vector<VARIANT>{I4(1), ErrorCode(5)};
         },
         "int,int"},
        {"Fill", [] { return std::vector<VARIANT>{I4(1)}; }, "int,object"},
        {"Fill", [] { return std::vector<VARIANT>{Str("1")}; }, "string"},
        {"Pick", [] { return std::vector<VARIANT>{I4(1)}; }, "int"},
        {"Pick", [] { return std::vector<VARIANT>{I4(1 << 30)}; }, "int"},
        {"Pick", [] { return std::vector<VARIANT>{Str("x")}; }, "string"},
        {"Pick", [] { return std::vector<VARIANT>{R8(1.0)}; }, "double"},
        {"Pick",
         [] {
             // Two arguments under a name also called with one: the count has to be part of what
             // is remembered.
             return std::vector<VARIANT>{I4(1), I4(2)};
         },
         "int,int"},
        {"Pick", [valuesObject] { return std::vector<VARIANT>{Disp(valuesObject)}; }, "Values"},
        {"Pick", [] { return std::vector<VARIANT>{Bool(true)}; }, "object"},
    };
    // The whole table runs before any row repeats, so in the second round each signature has been
    // seen and the choices of all other rows have been stored in between.
    for (int round = 0; round < 2; ++round) {
        for (const ChoiceCase& c : cases) {
            SCOPED_TRACE(std::string(c.member) + " expecting " + c.chosen + ", round " +
                         std::to_string(round));
            // Pick is defined on the Overloads object, the other members on Choices.
            IDispatch* target = std::string(c.member) == "Pick" ? overloads.Get() : choices.Get();
            CallResult r = CallByName(target, c.member, c.arguments(), DISPATCH_METHOD);
            EXPECT_EQ(r.hr, S_OK);
            EXPECT_EQ(TextOf(r), c.chosen);
        }
    }
}

}  // namespace
}  // namespace velorin::test
