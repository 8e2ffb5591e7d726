// The Var<To>From<From> family, VarParseNumFromStr / VarNumFromParseNum, the SYSTEMTIME conversions
// and the DECIMAL / currency helpers. Every row names its source: the function's documentation
// ("doc"), a recorded Windows result ("Windows"), or "ruling" where neither says.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "variant_text.h"

namespace automation::testing {
namespace {

// A conversion's result rendered like a VARIANT ("I4 42"), or its failure code.
template <class Out>
std::string Render(HRESULT hr, VARTYPE vt, const Out& out) {
    // The failure text is the code as eight hexadecimal digits, so E_INVALIDARG reads "error
    // 0x80070057". Rows can then expect a value or a failure in the same string column. On this
    // path out is not read, which lets callers pass a dummy such as 0.
    if (FAILED(hr)) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "error 0x%08X", static_cast<unsigned>(hr));
        return buffer;
    }
    Variant v;
    if constexpr (std::is_same_v<Out, DECIMAL>) {
        v.decVal = out;
    } else if constexpr (std::is_same_v<Out, BSTR>) {
        v.bstrVal = out;  // v frees it
    } else {
        // The plain value members of the union share one start address, so copying sizeof(Out)
        // bytes there fills whichever member the type tag selects, from a one-byte CHAR to an
        // eight-byte DOUBLE.
        std::memcpy(&v.llVal, &out, sizeof(Out));
    }
    // The tag has to be written last: decVal starts at offset 0 of the VARIANT, so storing a
    // DECIMAL overwrites vt.
    v.vt = vt;
    return Describe(v);
}

// Out cannot be deduced from a lambda, so callers name it explicitly. The result starts zeroed,
// which gives a BSTR a null pointer until the call stores one.
template <class Out>
std::string RunCall(VARTYPE vt, const std::function<HRESULT(Out*)>& call) {
    Out out{};
    const HRESULT hr = call(&out);
    return Render(hr, vt, out);
}

// One table line. The call is held in run and not made while the table is built, so it happens
// inside ExpectRows, next to its own comparison.
struct Row {
    const char* call;
    std::function<std::string()> run;
    std::string expected;
};

void ExpectRows(const std::vector<Row>& rows) {
    for (const Row& row : rows) EXPECT_EQ(row.run(), row.expected) << row.call;
}

// The expression is pasted into a lambda whose parameter is named out, so a row passes out where
// the function takes its result pointer. Neither lambda captures anything: an expression can use
// constants and namespace-scope objects, but no locals of the test. The unexpanded source text of
// the expression becomes the message of a failing row.
#define ROW(OutType, vt, expression, expected)                                                              \
    Row {                                                                                                   \
#expression, [] { return RunCall<OutType>(vt, [](OutType* out) { return expression; }); }, expected \
    }

constexpr LCID kUs = 0x0409;
// A real locale that the rows expect to be refused with E_INVALIDARG, even for text such as "42"
// that reads the same in both cultures.
constexpr LCID kGerman = 0x0407;
// A DECIMAL is an integer divided by a power of ten: 15 with scale 1 is 1.5. It lives at namespace
// scope so that the captureless lambdas of ROW can take its address.
const DECIMAL kDecimalOneAndAHalf = [] {
    DECIMAL d{};
    d.Lo64 = 15;
    d.scale = 1;
    return d;
}();

// Every function of the family gives what VariantChangeTypeEx gives for the same value (en-US,
// booleans as words): both are the one coercion core. The table is the header's own. The one
// difference: between the signed and unsigned integer of one width VariantChangeTypeEx copies the
// bits where the Var... function overflows (Windows: VarUI1FromI1(-1) is DISP_E_OVERFLOW).
#define SAMPLE_I1 \
    CHAR {        \
        -42       \
    }
// 300 fits neither 8-bit type, so the narrowing pairs of this source reach the overflow path. The
// other integer samples are chosen alike: 70000 is beyond 16 bits, -5000000000 beyond 32.
#define SAMPLE_I2 \
    SHORT {       \
        300       \
    }
#define SAMPLE_I4 \
    LONG {        \
        70000     \
    }
#define SAMPLE_I8     \
    LONG64 {          \
        -5000000000LL \
    }
#define SAMPLE_UI1 \
    BYTE {         \
        200        \
    }
// 60000 fits the unsigned 16-bit type but not SHORT, whose maximum is 32767. In the same way 200
// is above the CHAR maximum of 127, and 4000000000 above the LONG maximum of 2147483647.
#define SAMPLE_UI2 \
    USHORT {       \
        60000      \
    }
#define SAMPLE_UI4  \
    ULONG {         \
        4000000000u \
    }
#define SAMPLE_UI8              \
    ULONG64 {                   \
        18446744073709551615ULL \
    }
// 2.5 lies exactly between two integers, so the integer destinations also compare how a tie is
// rounded. The currency and DECIMAL samples, both 1.5, do the same.
#define SAMPLE_R4 \
    FLOAT {       \
        2.5f      \
    }
#define SAMPLE_R8  \
    DOUBLE {       \
        -1234.5678 \
    }
// A CY counts ten-thousandths, so 15000 is 1.5.
#define SAMPLE_Cy      \
    CY {               \
        .int64 = 15000 \
    }
// Day 36526 is 1 January 2000, and the fraction .75 is 18:00.
#define SAMPLE_Date \
    DATE {          \
        36526.75    \
    }
#define SAMPLE_Bool  \
    VARIANT_BOOL {   \
        VARIANT_TRUE \
    }
#define SAMPLE_Dec &kDecimalOneAndAHalf
#define SAMPLE_Str u"12.5"
// These map a name suffix to its type tag. CHECK_PAIR uses them for the source and for the
// destination, so each suffix in the conversion table needs an entry.
#define SOURCE_VT_I1 VT_I1
#define SOURCE_VT_I2 VT_I2
#define SOURCE_VT_I4 VT_I4
#define SOURCE_VT_I8 VT_I8
#define SOURCE_VT_UI1 VT_UI1
#define SOURCE_VT_UI2 VT_UI2
#define SOURCE_VT_UI4 VT_UI4
#define SOURCE_VT_UI8 VT_UI8
#define SOURCE_VT_R4 VT_R4
#define SOURCE_VT_R8 VT_R8
#define SOURCE_VT_Cy VT_CY
#define SOURCE_VT_Date VT_DATE
#define SOURCE_VT_Bool VT_BOOL
#define SOURCE_VT_Dec VT_DECIMAL
#define SOURCE_VT_Str VT_BSTR
// Text has two suffixes, Str as a source and Bstr as a destination, and both stand for VT_BSTR.
#define SOURCE_VT_Bstr VT_BSTR
// The leading comma belongs to the macro. For VarI4FromStr the arguments become the sample, kUs, 0
// and the result pointer; for types with an empty definition the comma vanishes along with the
// locale and flags.
#define LOCALE_ARGS_Str , kUs, 0
#define LOCALE_ARGS_Bstr , kUs, 0
#define LOCALE_ARGS_I1
#define LOCALE_ARGS_I2
#define LOCALE_ARGS_I4
#define LOCALE_ARGS_I8
#define LOCALE_ARGS_UI1
#define LOCALE_ARGS_UI2
#define LOCALE_ARGS_UI4
#define LOCALE_ARGS_UI8
#define LOCALE_ARGS_R4
#define LOCALE_ARGS_R8
#define LOCALE_ARGS_Cy
#define LOCALE_ARGS_Date
#define LOCALE_ARGS_Bool
#define LOCALE_ARGS_Dec

// Builds the VARIANT counterpart of a sample, which the caller then owns. A DECIMAL sample arrives
// as a pointer and is copied. A text sample is a literal, so it is duplicated with SysAllocString
// to give the Variant a string it can free.
template <class In>
Variant SourceOf(VARTYPE vt, In in) {
    Variant v;
    if constexpr (std::is_same_v<In, const DECIMAL*>) {
        v.decVal = *in;
    } else if constexpr (std::is_same_v<In, const char16_t*>) {
        v.bstrVal = SysAllocString(in);
    } else {
        std::memcpy(&v.llVal, &in, sizeof(In));
    }
    // Set after the value, because the DECIMAL branch overwrites these bytes.
    v.vt = vt;
    return v;
}

bool SameWidthOtherSign(VARTYPE a, VARTYPE b) {
    auto pair = [&](VARTYPE x, VARTYPE y) { return (a == x && b == y) || (a == y && b == x); };
    return pair(VT_I1, VT_UI1) || pair(VT_I2, VT_UI2) || pair(VT_I4, VT_UI4) || pair(VT_I8, VT_UI8);
}

// Gives the expected side of the comparison. A pair of equal width and opposite sign takes a
// detour through VT_R8, since a direct change copies the bits: I1 -42 would become UI1 214,
// whereas the double -42 is out of range for UI1, as it is for the Var... function. VT_R8 is in
// none of the pairs, so the recursion goes one level deep.
std::string ThroughChangeType(const Variant& source, VARTYPE vt) {
    if (SameWidthOtherSign(source.vt, vt)) {
        Variant out;
        // A double cannot hold the UI8 sample 18446744073709551615 exactly and rounds it to 2^64.
        // That is still far above the VT_I8 range, so the expected overflow is unaffected.
        const HRESULT hr = VariantChangeTypeEx(&out, &source, 0x0409, 0, VT_R8);  // the value, unchanged
        if (FAILED(hr)) return "unexpected";
        return ThroughChangeType(out, vt);
    }
    Variant out;
    // VARIANT_ALPHABOOL makes a boolean become the word "True", which is what VarBstrFromBool
    // writes. Without it the two sides would differ for that pair.
    const HRESULT hr = VariantChangeTypeEx(&out, &source, kUs, VARIANT_ALPHABOOL, vt);
    return FAILED(hr) ? Render(hr, vt, 0) : Describe(out);
}

TEST(VarConversions, EveryFunctionAgreesWithVariantChangeTypeEx) {
    int functions = 0;
// T is the destination and F the source. For I4 and Str this calls VarI4FromStr on u"12.5" and
// compares it with changing a VT_BSTR "12.5" to VT_I4. Both sides are rendered first, so failure
// codes have to agree as well as values.
#define CHECK_PAIR(T, F)                                                                      \
    {                                                                                         \
        ++functions;                                                                          \
        AUTOMATION_VAR_OUT_##T out{};                                                         \
        const HRESULT hr = Var##T##From##F(SAMPLE_##F LOCALE_ARGS_##F LOCALE_ARGS_##T, &out); \
        EXPECT_EQ(Render(hr, SOURCE_VT_##T, out),                                             \
                  ThroughChangeType(SourceOf(SOURCE_VT_##F, SAMPLE_##F), SOURCE_VT_##T))      \
            << "Var" #T "From" #F;                                                            \
    }
    // The header's list expands CHECK_PAIR once per conversion. The count of 210 checked below
    // catches a pair that is dropped from the list or added to it.
    AUTOMATION_VAR_CONVERSIONS(CHECK_PAIR)
#undef CHECK_PAIR
    EXPECT_EQ(functions, 15 * 14);  // 15 destinations, each from the 14 other types
}

TEST(VarConversions, NumbersAndTexts) {
    ExpectRows({
        ROW(LONG, VT_I4, VarI4FromStr(u" 42 ", kUs, 0, out), "I4 42"),                   // doc
        ROW(LONG, VT_I4, VarI4FromStr(u"2.5", kUs, 0, out), "I4 2"),                     // Windows
        ROW(LONG, VT_I4, VarI4FromStr(u"abc", kUs, 0, out), kMismatch),                  // doc
        ROW(LONG, VT_I4, VarI4FromStr(u"", kUs, 0, out), kMismatch),                     // doc
        ROW(LONG, VT_I4, VarI4FromStr(u"3000000000", kUs, 0, out), kOverflow),           // doc
        ROW(LONG, VT_I4, VarI4FromStr(nullptr, kUs, 0, out), "error 0x80070057"),        // ruling
        ROW(LONG, VT_I4, VarI4FromStr(u"42", kGerman, 0, out), "error 0x80070057"),      // ruling
        ROW(LONG, VT_I4, VarI4FromStr(u"$1,234", kUs, 0, out), "I4 1234"),               // Windows
        ROW(LONG, VT_I4, VarI4FromStr(u"$1,234", LOCALE_INVARIANT, 0, out), kMismatch),  // Windows
        ROW(CY, VT_CY, VarCyFromStr(u"($1.50)", kUs, 0, out), "CY -1.5000"),             // Windows
        ROW(CY, VT_CY, VarCyFromStr(u"-$2.25", kUs, 0, out), "CY -2.2500"),              // ruling
        ROW(CY, VT_CY, VarCyFromR8(1.03125, out), "CY 1.0312"),                          // doc: banker's
        ROW(CY, VT_CY, VarCyFromR8(1e15, out), kOverflow),                               // doc
        ROW(CHAR, VT_I1, VarI1FromUI1(200, out), kOverflow),                             // doc
        ROW(BYTE, VT_UI1, VarUI1FromI1(-1, out), kOverflow),                             // doc
        ROW(BYTE, VT_UI1, VarUI1FromR8(254.5, out), "UI1 254"),                          // Windows
        ROW(SHORT, VT_I2, VarI2FromR4(-3.5f, out), "I2 -4"),                             // Windows
        ROW(ULONG64, VT_UI8, VarUI8FromStr(u"18446744073709551615", kUs, 0, out), "UI8 18446744073709551615"),
        ROW(LONG64, VT_I8, VarI8FromCy(CY{.int64 = -25000}, out), "I8 -2"),             // Windows
        ROW(DOUBLE, VT_R8, VarR8FromDec(&kDecimalOneAndAHalf, out), "R8 1.5"),          // doc
        ROW(LONG, VT_I4, VarI4FromDec(nullptr, out), "error 0x80070057"),               // ruling
        ROW(FLOAT, VT_R4, VarR4FromR8(1e39, out), kOverflow),                           // doc
        ROW(DECIMAL, VT_DECIMAL, VarDecFromR8(0.1, out), "DECIMAL 0.1"),                // Windows
        ROW(DECIMAL, VT_DECIMAL, VarDecFromStr(u"1.50", kUs, 0, out), "DECIMAL 1.50"),  // Windows
        ROW(DECIMAL, VT_DECIMAL, VarDecFromStr(u"123456789012345678901234567890", kUs, 0, out), kOverflow),
        ROW(BSTR, VT_BSTR, VarBstrFromR8(0.1 + 0.2, kUs, 0, out), "BSTR \"0.3\""),           // Windows
        ROW(BSTR, VT_BSTR, VarBstrFromR4(654322.23456f, kUs, 0, out), "BSTR \"654322.3\""),  // Windows
        ROW(BSTR, VT_BSTR, VarBstrFromCy(CY{.int64 = 15000}, kUs, 0, out), "BSTR \"1.5\""),  // Windows
        ROW(BSTR, VT_BSTR, VarBstrFromI4(-7, kGerman, 0, out), "error 0x80070057"),          // ruling
        ROW(BSTR, VT_BSTR, VarBstrFromDec(&kDecimalOneAndAHalf, kUs, 0, out), "BSTR \"1.5\""),
        ROW(LONG, VT_I4, VarI4FromR8(2.5, nullptr), "error 0x80070057"),  // ruling: no result pointer
    });
}

// VARIANT_TRUE is -1, and the unsigned destinations keep its bit pattern, 255 or 4294967295,
// instead of overflowing as VarUI1FromI1(-1) does. In the other direction a non-zero number
// collapses to -1. Text may be a truth word or a number, so "0" is accepted while "yes" is a
// mismatch.
TEST(VarConversions, Booleans) {
    ExpectRows({
        // VarBstrFromBool writes words; VAR_LOCALBOOL names them in the culture (doc).
        ROW(BSTR, VT_BSTR, VarBstrFromBool(VARIANT_TRUE, kUs, 0, out), "BSTR \"True\""),    // ruling
        ROW(BSTR, VT_BSTR, VarBstrFromBool(VARIANT_FALSE, kUs, 0, out), "BSTR \"False\""),  // ruling
        ROW(BSTR, VT_BSTR, VarBstrFromBool(VARIANT_TRUE, kUs, VAR_LOCALBOOL, out), "BSTR \"True\""),  // doc
        ROW(VARIANT_BOOL, VT_BOOL, VarBoolFromStr(u"True", kUs, 0, out), "BOOL -1"),                  // doc
        ROW(VARIANT_BOOL, VT_BOOL, VarBoolFromStr(u"false", kUs, VAR_LOCALBOOL, out), "BOOL 0"),
        ROW(VARIANT_BOOL, VT_BOOL, VarBoolFromStr(u"0", kUs, 0, out), "BOOL 0"),     // Windows
        ROW(VARIANT_BOOL, VT_BOOL, VarBoolFromStr(u"yes", kUs, 0, out), kMismatch),  // Windows
        ROW(VARIANT_BOOL, VT_BOOL, VarBoolFromI4(5, out), "BOOL -1"),                // doc
        ROW(BYTE, VT_UI1, VarUI1FromBool(VARIANT_TRUE, out), "UI1 255"),             // Windows
        ROW(ULONG, VT_UI4, VarUI4FromBool(VARIANT_TRUE, out), "UI4 4294967295"),     // Windows
    });
}

// Dates count days from 30 December 1899. Day 0 with a time prints as the time alone unless a flag
// asks for the date. Before day 0 the fraction still counts forward in the day: 12/29/1899 6:00 is
// -1.25, and its time part is the positive 0.25. The last valid day is 2958465, 31 December 9999,
// so 2958466.5 and 3000000 are refused.
TEST(VarConversions, DatesAndTheirFlags) {
    ExpectRows({
        ROW(BSTR, VT_BSTR, VarBstrFromDate(36526.5, kUs, 0, out),
            "BSTR \"1/1/2000 12:00:00 PM\""),  // Windows
        ROW(BSTR, VT_BSTR, VarBstrFromDate(36526.5, kUs, VAR_DATEVALUEONLY, out),
            "BSTR \"1/1/2000\""),  // doc
        ROW(BSTR, VT_BSTR, VarBstrFromDate(36526.5, kUs, VAR_TIMEVALUEONLY, out),
            "BSTR \"12:00:00 PM\""),  // doc
        ROW(BSTR, VT_BSTR, VarBstrFromDate(36526.0, kUs, VAR_TIMEVALUEONLY, out),
            "BSTR \"12:00:00 AM\""),                                                                    // doc
        ROW(BSTR, VT_BSTR, VarBstrFromDate(0.25, kUs, VAR_DATEVALUEONLY, out), "BSTR \"12/30/1899\""),  // doc
        ROW(BSTR, VT_BSTR, VarBstrFromDate(0.25, kUs, 0, out), "BSTR \"6:00:00 AM\""),  // Windows
        ROW(BSTR, VT_BSTR, VarBstrFromDate(36526.75, LOCALE_INVARIANT, 0, out),
            "BSTR \"01/01/2000 18:00:00\""),                                                    // Windows
        ROW(BSTR, VT_BSTR, VarBstrFromDate(2958466.5, kUs, 0, out), "error 0x80070057"),        // doc
        ROW(DATE, VT_DATE, VarDateFromStr(u"1/1/2000 6:00 PM", kUs, 0, out), "DATE 36526.75"),  // Windows
        ROW(DATE, VT_DATE, VarDateFromStr(u"1/1/2000 6:00 PM", kUs, VAR_DATEVALUEONLY, out),
            "DATE 36526"),  // doc
        ROW(DATE, VT_DATE, VarDateFromStr(u"1/1/2000 6:00 PM", kUs, VAR_TIMEVALUEONLY, out),
            "DATE 0.75"),  // doc
        ROW(DATE, VT_DATE, VarDateFromStr(u"12/29/1899 6:00", kUs, VAR_TIMEVALUEONLY, out),
            "DATE 0.25"),                                                           // doc
        ROW(DATE, VT_DATE, VarDateFromStr(u"not a date", kUs, 0, out), kMismatch),  // doc
        ROW(DATE, VT_DATE, VarDateFromI4(3000000, out), kOverflow),                 // doc
        ROW(DATE, VT_DATE, VarDateFromR8(-1.25, out), "DATE -1.25"),                // doc
        ROW(LONG, VT_I4, VarI4FromDate(36526.5, out), "I4 36526"),                  // Windows
    });
}

// Source: VarParseNumFromStr's documentation (digits as values, nPwr10, the NUMPRS flags, cchUsed);
// that trailing zeros move into nPwr10 is a ruling.
TEST(VarParseNumFromStr, DigitsPowerAndFlags) {
    struct Case {
        const char16_t* text;
        ULONG inFlags;
        // The capacity handed in through cDig, which limits how many digits are stored.
        INT room;
        HRESULT hr;
        std::vector<BYTE> digits;
        ULONG outFlags;
        // The decimal value is the digits read as one integer times 10 to the power. For
        // hexadecimal and octal text, baseShift is the number of bits per digit, 4 or 3, and the
        // power stays 0.
        INT used, baseShift, power;
    };
    // In the first row the digits 123450 have two decimals and an exponent of 1, so the power is
    // -1; dropping the trailing zero raises it to 0, leaving 12345. With room for three digits,
    // "123456" keeps 1, 2, 3 with power 3 and is flagged inexact, yet all six characters count as
    // used. Without NUMPRS_USE_ALL, parsing stops at the first character it cannot take and
    // reports the length read so far.
    const Case cases[] = {
        {u"  -1,234.50e1 ",
         NUMPRS_STD,
         30,
         S_OK,
         {1, 2, 3, 4, 5},
         NUMPRS_LEADING_WHITE | NUMPRS_LEADING_MINUS | NUMPRS_THOUSANDS | NUMPRS_DECIMAL | NUMPRS_EXPONENT |
             NUMPRS_TRAILING_WHITE | NUMPRS_NEG,
         14,
         0,
         0},
        {u"100", NUMPRS_STD, 30, S_OK, {1}, 0, 3, 0, 2},
        {u"0.25", NUMPRS_STD, 30, S_OK, {2, 5}, NUMPRS_DECIMAL, 4, 0, -2},
        {u"12abc", NUMPRS_STD & ~NUMPRS_USE_ALL, 30, S_OK, {1, 2}, 0, 2, 0, 0},
        {u"12abc", NUMPRS_STD, 30, DISP_E_TYPEMISMATCH, {}, 0, 0, 0, 0},
        {u"abc", NUMPRS_STD, 30, DISP_E_TYPEMISMATCH, {}, 0, 0, 0, 0},
        {u"1,000", NUMPRS_STD & ~(NUMPRS_THOUSANDS | NUMPRS_USE_ALL), 30, S_OK, {1}, 0, 1, 0, 0},
        {u"1.5", NUMPRS_STD & ~NUMPRS_DECIMAL, 30, DISP_E_TYPEMISMATCH, {}, 0, 0, 0, 0},
        {u"123456", NUMPRS_STD, 3, S_OK, {1, 2, 3}, NUMPRS_INEXACT, 6, 0, 3},
        {u"&HFF", NUMPRS_STD, 30, S_OK, {15, 15}, NUMPRS_HEX_OCT, 4, 4, 0},
        {u"&O17", NUMPRS_STD, 30, S_OK, {1, 7}, NUMPRS_HEX_OCT, 4, 3, 0},
        {u"(5)", NUMPRS_STD, 30, S_OK, {5}, NUMPRS_PARENS | NUMPRS_NEG, 3, 0, 0},
        {u"$5", NUMPRS_STD, 30, S_OK, {5}, NUMPRS_CURRENCY, 2, 0, 0},
        {u"5-", NUMPRS_STD, 30, S_OK, {5}, NUMPRS_TRAILING_MINUS | NUMPRS_NEG, 2, 0, 0},
        {u" 5", NUMPRS_STD & ~NUMPRS_LEADING_WHITE, 30, DISP_E_TYPEMISMATCH, {}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // cDig works both ways: it goes in as the capacity and comes back as the number of digits
        // stored, so a NUMPARSE has to be set up afresh for each text.
        NUMPARSE parse{c.room, c.inFlags, 0, 0, 0, 0};
        BYTE digits[32] = {};
        EXPECT_EQ(VarParseNumFromStr(c.text, kUs, 0, &parse, digits), c.hr) << ToUtf8(c.text);
        // A failing row promises nothing about the outputs, so the empty digits and zeros in those
        // rows are only fillers.
        if (FAILED(c.hr)) continue;
        EXPECT_EQ(std::vector<BYTE>(digits, digits + parse.cDig), c.digits) << ToUtf8(c.text);
        EXPECT_EQ(parse.dwOutFlags, c.outFlags) << ToUtf8(c.text);
        EXPECT_EQ(parse.cchUsed, c.used) << ToUtf8(c.text);
        EXPECT_EQ(parse.nBaseShift, c.baseShift) << ToUtf8(c.text);
        EXPECT_EQ(parse.nPwr10, c.power) << ToUtf8(c.text);
    }
    NUMPARSE parse{10, NUMPRS_STD, 0, 0, 0, 0};
    BYTE digits[10];
    EXPECT_EQ(VarParseNumFromStr(nullptr, kUs, 0, &parse, digits), E_INVALIDARG);
    EXPECT_EQ(VarParseNumFromStr(u"1", kGerman, 0, &parse, digits), E_INVALIDARG);
}

// Source: VarNumFromParseNum's documentation (the smallest of the allowed types that holds the
// value); the order among the fraction types (R4 up to 7 digits, R8, DECIMAL, CY) is a ruling.
TEST(VarNumFromParseNum, SmallestAllowedType) {
    struct Case {
        const char16_t* text;
        ULONG bits;
        std::string expected;
    };
    // VTBIT_UI8 is left out, so VT_I8 is the widest integer on offer.
    const ULONG integers = VTBIT_I1 | VTBIT_UI1 | VTBIT_I2 | VTBIT_UI2 | VTBIT_I4 | VTBIT_UI4 | VTBIT_I8;
    // 200 is above the I1 maximum of 127 and goes to UI1 ahead of the wider I2; -200 needs a sign
    // and more than 8 bits, so it becomes I2. 1.5 passes over the allowed integer types instead of
    // being rounded into one. 1.23456789 has nine digits, too many for R4. When no allowed type
    // can hold the value, as with 5000000000 and only VTBIT_I4, the result is an overflow.
    const Case cases[] = {
        {u"100", integers, "I1 100"},
        {u"200", integers, "UI1 200"},
        {u"-200", integers, "I2 -200"},
        {u"70000", integers, "I4 70000"},
        {u"5000000000", integers, "I8 5000000000"},
        {u"5000000000", VTBIT_I4, kOverflow},
        {u"1.5", integers | VTBIT_R8, "R8 1.5"},
        {u"1.5", integers | VTBIT_R4 | VTBIT_R8, "R4 1.5"},
        {u"1.23456789", VTBIT_R4 | VTBIT_R8, "R8 1.23456789"},
        {u"1.5", VTBIT_DECIMAL, "DECIMAL 1.5"},
        {u"1.5", VTBIT_CY, "CY 1.5000"},
        {u"1e400", VTBIT_R8, kOverflow},
        {u"&HFF", VTBIT_UI1 | VTBIT_I2, "UI1 255"},
    };
    for (const Case& c : cases) {
        NUMPARSE parse{30, NUMPRS_STD, 0, 0, 0, 0};
        BYTE digits[30];
        // Stops the test on failure, because the next call reads parse and the uninitialised
        // digits buffer that this one fills.
        ASSERT_EQ(VarParseNumFromStr(c.text, kUs, 0, &parse, digits), S_OK) << ToUtf8(c.text);
        Variant out;
        const HRESULT hr = VarNumFromParseNum(&parse, digits, c.bits, &out);
        EXPECT_EQ(FAILED(hr) ? Render(hr, VT_EMPTY, 0) : Describe(out), c.expected) << ToUtf8(c.text);
    }
}

// Source: the documentation of VariantTimeToSystemTime / SystemTimeToVariantTime (TRUE / FALSE,
// wDayOfWeek ignored on the way in); milliseconds are ignored both ways (ruling).
TEST(SystemTime, ConvertsBothWays) {
    SYSTEMTIME t{};
    ASSERT_EQ(VariantTimeToSystemTime(36526.75, &t), TRUE);
    EXPECT_EQ(t.wYear, 2000);
    EXPECT_EQ(t.wMonth, 1);
    EXPECT_EQ(t.wDay, 1);
    EXPECT_EQ(t.wDayOfWeek, 6);  // a Saturday
    EXPECT_EQ(t.wHour, 18);
    EXPECT_EQ(t.wMinute, 0);
    EXPECT_EQ(t.wMilliseconds, 0);
    // The whole part -1 selects 29 December 1899, and the fraction is taken by its size, so .25 is
    // 6:00 on that day and not 18:00 on the day before.
    ASSERT_EQ(VariantTimeToSystemTime(-1.25, &t), TRUE);
    EXPECT_EQ(t.wDay, 29);
    EXPECT_EQ(t.wHour, 6);
    EXPECT_EQ(t.wDayOfWeek, 5);
    // These functions report failure as FALSE, not as an HRESULT, both for a date past the year
    // 9999 and for a missing result pointer.
    EXPECT_EQ(VariantTimeToSystemTime(3000000.0, &t), FALSE);
    EXPECT_EQ(VariantTimeToSystemTime(1.0, nullptr), FALSE);

    struct Case {
        // SYSTEMTIME puts the weekday between month and day, so in the rows below the third number
        // is the weekday and the fourth the day of the month.
        SYSTEMTIME time;
        INT ok;
        double expected;
    };
    const Case cases[] = {
        {{2000, 1, 0, 1, 18, 0, 0, 0}, TRUE, 36526.75},
        {{2000, 1, 3, 1, 18, 0, 0, 999}, TRUE, 36526.75},  // ruling: milliseconds and weekday ignored
        {{1899, 12, 0, 30, 0, 0, 0, 0}, TRUE, 0.0},
        {{2024, 2, 0, 29, 0, 0, 0, 0}, TRUE, 45351.0},
        {{2023, 2, 0, 29, 0, 0, 0, 0}, FALSE, 0},
        {{2000, 13, 0, 1, 0, 0, 0, 0}, FALSE, 0},  // ruling: no carry into the next year
        {{2000, 1, 0, 1, 24, 0, 0, 0}, FALSE, 0},
        {{10000, 1, 0, 1, 0, 0, 0, 0}, FALSE, 0},
    };
    for (const Case& c : cases) {
        SYSTEMTIME time = c.time;
        // Starts at a value no row expects. Starting at 0 would hide a call that returns TRUE
        // without storing anything in the row for 30 December 1899.
        double value = -1;
        EXPECT_EQ(SystemTimeToVariantTime(&time, &value), c.ok) << c.time.wYear << "-" << c.time.wMonth;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(value, c.expected);
        }
    }
}

// Source: VarDecCmp's documentation (VARCMP_LT / EQ / GT); the scale does not matter, and -0 is 0.
TEST(VarDecCmp, ComparesValuesWhateverTheScale) {
    struct Case {
        Variant left, right;
        HRESULT expected;
    };
    // 150 with scale 2 and 15 with scale 1 are both 1.5. The row with all 96 bits set compares the
    // largest DECIMAL with the same digits at scale 28, about 7.9; bringing both to one scale
    // needs more than 96 bits, so a comparison that overflowed there would show up. Scale 28 is
    // the largest allowed, hence the failure for 29.
    const Case cases[] = {
        {Dec(150, 2), Dec(15, 1), VARCMP_EQ},
        {Dec(1, 0, true), Dec(0, 0), VARCMP_LT},
        {Dec(0, 0, true), Dec(0, 3), VARCMP_EQ},
        {Dec(2, 0, true), Dec(1, 0, true), VARCMP_LT},
        {Dec(1, 28), Dec(0, 0), VARCMP_GT},
        {Dec(0xFFFFFFFFFFFFFFFFull, 0, false, 0xFFFFFFFFu),
         Dec(0xFFFFFFFFFFFFFFFFull, 28, false, 0xFFFFFFFFu), VARCMP_GT},
        {Dec(10, 1), Dec(1, 0), VARCMP_EQ},
        {Dec(1, 29), Dec(1, 0), E_INVALIDARG},
    };
    for (const Case& c : cases) {
        // The VARCMP_ results are compared as plain HRESULT values, so a row can expect an
        // ordering or E_INVALIDARG in the same column.
        EXPECT_EQ(VarDecCmp(&c.left.decVal, &c.right.decVal), c.expected)
            << Describe(c.left) << " vs " << Describe(c.right);
    }
    EXPECT_EQ(VarDecCmp(nullptr, &cases[0].right.decVal), E_INVALIDARG);
}

// Source: VarDecRound / VarCyRound documentation (round to cDecimals places; E_INVALIDARG for a
// negative count). Ties go to the even digit for both signs. Windows rounds some negative currency
// ties away from that result (VarCyRound(-2.5, 0) gives -3 there); this layer keeps the banker's
// result -2 -- a listed difference.
TEST(VarRound, DecimalAndCurrencyRoundHalfToEven) {
    struct DecCase {
        Variant in;
        int decimals;
        std::string expected;
    };
    // 1.2350 and 1.2250 are exact ties at two places and go to the even digits, 1.24 and 1.22.
    // 1.2251 is just past the tie and rounds up to 1.23, while 1.2345 is below it and rounds down.
    // Rounding -0.4 to no places gives 0 without a minus sign.
    const DecCase decimals[] = {
        {Dec(25, 1), 0, "DECIMAL 2"},
        {Dec(35, 1), 0, "DECIMAL 4"},
        {Dec(25, 1, true), 0, "DECIMAL -2"},
        {Dec(12345, 4), 2, "DECIMAL 1.23"},
        {Dec(12350, 4), 2, "DECIMAL 1.24"},
        {Dec(12250, 4), 2, "DECIMAL 1.22"},
        {Dec(12251, 4), 2, "DECIMAL 1.23"},
        {Dec(15, 1), 3, "DECIMAL 1.5"},  // more places than it has: unchanged
        {Dec(4, 1, true), 0, "DECIMAL 0"},
        {Dec(15, 1), -1, "error 0x80070057"},
    };
    for (const DecCase& c : decimals) {
        DECIMAL out{};
        const HRESULT hr = VarDecRound(&c.in.decVal, c.decimals, &out);
        EXPECT_EQ(Render(hr, VT_DECIMAL, out), c.expected) << Describe(c.in) << " to " << c.decimals;
    }
    struct CyCase {
        long long in;
        int decimals;
        std::string expected;
    };
    // The inputs are ten-thousandths, so 25000 is 2.5, and a count of four or more places changes
    // nothing. The largest value, 922337203685477.5807, would round to ...478, which no longer
    // fits in 64 bits; the smallest fails the same way. At two places the smallest moves toward
    // zero, from .5808 to .5800, and stays in range.
    const CyCase currencies[] = {
        {25000, 0, "CY 2.0000"},
        {35000, 0, "CY 4.0000"},
        {-25000, 0, "CY -2.0000"},  // -2: see above
        {-35000, 0, "CY -4.0000"},
        {12345, 2, "CY 1.2300"},
        {12350, 2, "CY 1.2400"},
        {12250, 2, "CY 1.2200"},
        {-12250, 2, "CY -1.2200"},
        {12345, 4, "CY 1.2345"},
        {9223372036854775807LL, 0, kOverflow},  // ruling: rounding up leaves the range
        {-9223372036854775807LL - 1, 0, kOverflow},
        {-9223372036854775807LL - 1, 2, "CY -922337203685477.5800"},
        {12345, 9, "CY 1.2345"},
        {12345, -1, "error 0x80070057"},
    };
    for (const CyCase& c : currencies) {
        CY out{};
        const HRESULT hr = VarCyRound(CY{.int64 = c.in}, c.decimals, &out);
        EXPECT_EQ(Render(hr, VT_CY, out), c.expected) << c.in << " to " << c.decimals;
    }
}

}  // namespace
}  // namespace automation::testing
