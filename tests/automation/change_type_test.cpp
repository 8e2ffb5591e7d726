// Coercion between every pair of scalar automation types, against the documented Windows rules.
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "counting_object.h"
#include "variant_text.h"

namespace automation::testing {
namespace {

// The order here is the column order of the expected lists below: FortyTwo, MinusOne, Large,
// TwoAndAHalf and the literal BOOL and EMPTY rows give their texts by position. A type added,
// removed or moved here needs the same change in each of them. VT_INT and VT_UINT have their own
// columns beside VT_I4 and VT_UI4 because their results carry another type name.
constexpr VARTYPE kScalarTargets[] = {VT_I1, VT_UI1,  VT_I2,   VT_UI2,  VT_I4,     VT_UI4,
                                      VT_I8, VT_UI8,  VT_INT,  VT_UINT, VT_R4,     VT_R8,
                                      VT_CY, VT_DATE, VT_BSTR, VT_BOOL, VT_DECIMAL};
constexpr std::size_t kTargetCount = std::size(kScalarTargets);
// Counted from zero: the ten integer types take 0 to 9, VT_R4 is 10, VT_R8 11 and VT_CY 12, which
// leaves 13 for VT_DATE.
constexpr std::size_t kDateColumn = 13;
// Stops the build when the target list is reordered without moving the index; ButNoDate would
// otherwise overwrite the cell of another type.
static_assert(kScalarTargets[kDateColumn] == VT_DATE);

// One source value with the text expected for each target. A conversion that must fail has
// kOverflow or kMismatch in its cell, so values and failures are compared in the same way.
struct MatrixRow {
    const char* name;
    Variant source;
    std::vector<std::string> expected;  // one per kScalarTargets entry
};

// Converts each row's source to every target and compares with the row's expected texts.
void ExpectConversions(const std::vector<MatrixRow>& rows) {
    for (const MatrixRow& row : rows) {
        // Checked before the loop, which indexes expected by target and would read past a short
        // list. ASSERT returns from this helper at once, so the rows after a malformed one are not
        // run.
        ASSERT_EQ(row.expected.size(), kTargetCount) << row.name;
        for (std::size_t t = 0; t < kTargetCount; ++t) {
            // EXPECT rather than ASSERT: one wrong cell does not hide the others, and a single run
            // reports the whole matrix.
            EXPECT_EQ(Convert(row.source, kScalarTargets[t]), row.expected[t])
                << row.name << " -> target vt " << kScalarTargets[t];
        }
    }
}

// The texts of a number written as a string: the same as the number's, except that it is no date.
std::vector<std::string> ButNoDate(std::vector<std::string> expected) {
    // The list came in by value, so the caller's copy keeps its DATE cell.
    expected[kDateColumn] = kMismatch;
    return expected;
}

// The parameters are the two cells that depend on the source type. Currency carries its four
// places into DECIMAL (42.0000), and a date writes itself as a date instead of a number. The other
// cells are the same for each numeric source holding 42; BOOL is -1 because any nonzero value is
// true.
std::vector<std::string> FortyTwo(const char* decimal = "DECIMAL 42", const char* text = "BSTR \"42\"") {
    return {"I1 42",   "UI1 42", "I2 42", "UI2 42",     "I4 42",   "UI4 42", "I8 42",   "UI8 42", "INT 42",
            "UINT 42", "R4 42",  "R8 42", "CY 42.0000", "DATE 42", text,     "BOOL -1", decimal};
}

// Each source type holding 42 (or true, empty, null) converted to every scalar type.
TEST(ChangeTypeMatrix, EverySourceToEveryTarget) {
    // Cy takes ten-thousandths, so 420000 is 42. Date counts days from 12/30/1899: day 2 is
    // 01/01/1900, day 32 is 01/31/1900 and day 42 is 02/10/1900. A true BOOL is the number -1, and
    // unsigned targets take it as all one bits (UI1 255, UI2 65535) where an I4 of -1 overflows
    // UI1. EMPTY gives zero or the empty text, while NULL refuses each of these targets.
    const std::vector<MatrixRow> rows = {
        {"I1", I1(42), FortyTwo()},
        {"UI1", UI1(42), FortyTwo()},
        {"I2", I2(42), FortyTwo()},
        {"UI2", UI2(42), FortyTwo()},
        {"I4", I4(42), FortyTwo()},
        {"UI4", UI4(42), FortyTwo()},
        {"I8", I8(42), FortyTwo()},
        {"UI8", UI8(42), FortyTwo()},
        {"INT", Int(42), FortyTwo()},
        {"UINT", UInt(42), FortyTwo()},
        {"R4", R4(42), FortyTwo()},
        {"R8", R8(42), FortyTwo()},
        {"CY", Cy(420000), FortyTwo("DECIMAL 42.0000")},
        {"DATE", Date(42), FortyTwo("DECIMAL 42", "BSTR \"02/10/1900\"")},
        // A number alone is no date text.
        {"BSTR", Str(u"42"), ButNoDate(FortyTwo())},
        {"DECIMAL", Dec(42, 0), FortyTwo()},
        {"BOOL",
         Bool(VARIANT_TRUE),
         {"I1 -1", "UI1 255", "I2 -1", "UI2 65535", "I4 -1", "UI4 4294967295", "I8 -1",
          "UI8 18446744073709551615", "INT -1", "UINT 4294967295", "R4 -1", "R8 -1", "CY -1.0000", "DATE -1",
          "BSTR \"-1\"", "BOOL -1", "DECIMAL -1"}},
        {"EMPTY",
         Empty(),
         {"I1 0", "UI1 0", "I2 0", "UI2 0", "I4 0", "UI4 0", "I8 0", "UI8 0", "INT 0", "UINT 0", "R4 0",
          "R8 0", "CY 0.0000", "DATE 0", "BSTR \"\"", "BOOL 0", "DECIMAL 0"}},
        {"NULL", Null(), std::vector<std::string>(kTargetCount, kMismatch)},
    };
    ExpectConversions(rows);
}

// The same walk with a negative, a large and a fractional value: unsigned targets refuse -1, the
// small integers refuse 70000, and integers round 2.5 to the even 2.
std::vector<std::string> MinusOne(const char* currencyDecimal = "DECIMAL -1",
                                  const char* text = "BSTR \"-1\"") {
    // This is the plain value rule, under which each unsigned column overflows. Sources that are
    // signed integers replace the column of their own width through SameWidthBits; floating point,
    // currency, date, text and decimal sources use the list as it is.
    return {"I1 -1",      kOverflow, "I2 -1",  kOverflow, "I4 -1",        kOverflow,
            "I8 -1",      kOverflow, "INT -1", kOverflow, "R4 -1",        "R8 -1",
            "CY -1.0000", "DATE -1", text,     "BOOL -1", currencyDecimal};
}

// 70000 lies above 65535, the largest 16-bit value, so the first four columns overflow and the
// 32-bit ones are the first to hold it.
std::vector<std::string> Large(const char* currencyDecimal = "DECIMAL 70000",
                               const char* text = "BSTR \"70000\"") {
    // BOOL is -1 here too: a number is tested against zero, not narrowed first, so a value too
    // large for 16 bits is still true.
    return {kOverflow,       kOverflow,    kOverflow,   kOverflow,    "I4 70000",     "UI4 70000",
            "I8 70000",      "UI8 70000",  "INT 70000", "UINT 70000", "R4 70000",     "R8 70000",
            "CY 70000.0000", "DATE 70000", text,        "BOOL -1",    currencyDecimal};
}

// The fraction survives in R4, R8, CY, DATE, text and DECIMAL and is rounded in the ten integer
// columns. BOOL is -1 because 2.5 is not zero.
std::vector<std::string> TwoAndAHalf(const char* currencyDecimal = "DECIMAL 2.5",
                                     const char* text = "BSTR \"2.5\"") {
    return {"I1 2",      "UI1 2",    "I2 2",  "UI2 2",   "I4 2",         "UI4 2",
            "I8 2",      "UI8 2",    "INT 2", "UINT 2",  "R4 2.5",       "R8 2.5",
            "CY 2.5000", "DATE 2.5", text,    "BOOL -1", currencyDecimal};
}

// Between the signed and the unsigned integer of one width VariantChangeTypeEx copies the bits
// (Windows: VT_I2 -1 becomes VT_UI2 65535, not an overflow; the Var... functions do overflow).
std::vector<std::string> SameWidthBits(std::vector<std::string> expected, VARTYPE target, const char* bits) {
    // Finds the cell by type instead of by position, so it needs no index constant like
    // kDateColumn. A target that is not in kScalarTargets would leave the list unchanged without a
    // message.
    for (std::size_t t = 0; t < kTargetCount; ++t) {
        if (kScalarTargets[t] == target) expected[t] = bits;
    }
    return expected;
}

// Runs the matrix with -1, 70000 and 2.5 from each source type that can hold the value, which
// shows where the result depends on the source type and where only on the value.
TEST(ChangeTypeMatrix, NegativeLargeAndFractionalValues) {
    // VT_I4 and VT_INT are both 32 bits wide, so from either one both unsigned 32-bit columns
    // receive the bits of -1, which read as 4294967295. The nested calls patch one column each;
    // UI1, UI2 and UI8 stay overflows.
    const std::vector<std::string> minusOneAs32 =
        SameWidthBits(SameWidthBits(MinusOne(), VT_UI4, "UI4 4294967295"), VT_UINT, "UINT 4294967295");
    // The third argument of Dec is the sign and the second the scale: Dec(1, 0, true) is -1 and
    // Dec(25, 1) is 2.5. Date(-1) is the day before 12/30/1899. Date(2.5) is noon on 01/01/1900,
    // because the whole part counts days and the fraction is the time. The text rows go through
    // ButNoDate, since "-1", "70000" and "2.5" are numbers but no date texts.
    const std::vector<MatrixRow> rows = {
        {"I1 -1", I1(-1), SameWidthBits(MinusOne(), VT_UI1, "UI1 255")},
        {"I2 -1", I2(-1), SameWidthBits(MinusOne(), VT_UI2, "UI2 65535")},
        {"I4 -1", I4(-1), minusOneAs32},
        {"I8 -1", I8(-1), SameWidthBits(MinusOne(), VT_UI8, "UI8 18446744073709551615")},
        {"INT -1", Int(-1), minusOneAs32},
        {"R4 -1", R4(-1), MinusOne()},
        {"R8 -1", R8(-1), MinusOne()},
        {"CY -1", Cy(-10000), MinusOne("DECIMAL -1.0000")},
        {"DATE -1", Date(-1), MinusOne("DECIMAL -1", "BSTR \"12/29/1899\"")},
        {"BSTR -1", Str(u"-1"), ButNoDate(MinusOne())},
        {"DECIMAL -1", Dec(1, 0, true), MinusOne()},
        {"UI4 70000", UI4(70000), Large()},
        {"I4 70000", I4(70000), Large()},
        {"I8 70000", I8(70000), Large()},
        {"UI8 70000", UI8(70000), Large()},
        {"INT 70000", Int(70000), Large()},
        {"UINT 70000", UInt(70000), Large()},
        {"R4 70000", R4(70000), Large()},
        {"R8 70000", R8(70000), Large()},
        {"CY 70000", Cy(700000000), Large("DECIMAL 70000.0000")},
        {"DATE 70000", Date(70000), Large("DECIMAL 70000", "BSTR \"08/25/2091\"")},
        {"BSTR 70000", Str(u"70000"), ButNoDate(Large())},
        {"DECIMAL 70000", Dec(70000, 0), Large()},
        {"R4 2.5", R4(2.5f), TwoAndAHalf()},
        {"R8 2.5", R8(2.5), TwoAndAHalf()},
        {"CY 2.5", Cy(25000), TwoAndAHalf("DECIMAL 2.5000")},
        {"DATE 2.5", Date(2.5), TwoAndAHalf("DECIMAL 2.5", "BSTR \"01/01/1900 12:00:00\"")},
        {"BSTR 2.5", Str(u"2.5"), ButNoDate(TwoAndAHalf())},
        {"DECIMAL 2.5", Dec(25, 1), TwoAndAHalf()},
    };
    ExpectConversions(rows);
}

// A single conversion for the tables below. flags is last and has a default, so rows leave it out
// unless they pass something like VARIANT_ALPHABOOL.
struct Case {
    Variant source;
    VARTYPE target;
    std::string expected;
    USHORT flags = 0;
};

// Runs the whole table even after a mismatch. Rows have no names, so the message describes the
// source value to tell which one failed.
void ExpectAll(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(Convert(c.source, c.target, c.flags), c.expected)
            << "source " << Describe(c.source) << " target vt " << c.target;
    }
}

// Covers each kind of source with a fraction: real, date, currency, decimal and text. A tie goes
// to the even neighbour, so 1.5 and 2.5 both give 2 while 3.5 gives 4; anything off the tie goes
// to the nearest integer.
TEST(ChangeTypeRounding, IntegersRoundHalfToEven) {
    // Dec(2500000000000000001, 18) is 2.500000000000000001, and the long text is above 2.5 by even
    // less. A double cannot hold either excess, so a conversion by way of double would see a tie
    // and give 2 instead of 3. The range is checked after rounding: 254.5 becomes 254 and fits
    // UI1, 255.5 becomes 256 and does not; -128.5 becomes -128 and fits I1, 127.5 becomes 128 and
    // does not.
    ExpectAll({
        {R8(0.5), VT_I4, "I4 0"},
        {R8(1.5), VT_I4, "I4 2"},
        {R8(2.5), VT_I4, "I4 2"},
        {R8(3.5), VT_I4, "I4 4"},
        {R8(2.5000001), VT_I4, "I4 3"},
        {R8(2.4999999), VT_I4, "I4 2"},
        {R8(-0.5), VT_I4, "I4 0"},
        {R8(-1.5), VT_I4, "I4 -2"},
        {R8(-2.5), VT_I4, "I4 -2"},
        {R8(-2.6), VT_I4, "I4 -3"},
        {R4(2.5f), VT_I2, "I2 2"},
        {R4(-3.5f), VT_I1, "I1 -4"},
        {Date(1.5), VT_I4, "I4 2"},
        {Date(-2.5), VT_I8, "I8 -2"},
        {Cy(25000), VT_I4, "I4 2"},
        {Cy(35000), VT_I4, "I4 4"},
        {Cy(-25000), VT_I4, "I4 -2"},
        {Cy(-35000), VT_I8, "I8 -4"},
        {Cy(25001), VT_UI1, "UI1 3"},
        {Dec(25, 1), VT_I4, "I4 2"},
        {Dec(35, 1), VT_I4, "I4 4"},
        {Dec(25, 1, true), VT_I4, "I4 -2"},
        {Dec(2500000000000000001ull, 18), VT_I4, "I4 3"},
        {Str(u"2.5"), VT_I4, "I4 2"},
        {Str(u"3.5"), VT_I4, "I4 4"},
        {Str(u"-0.5"), VT_I4, "I4 0"},
        {Str(u"2.50000000000000000000000000000000000001"), VT_I4, "I4 3"},
        // The edges of an unsigned type: -0.5 still rounds to 0, -0.51 does not.
        {R8(-0.5), VT_UI1, "UI1 0"},
        {R8(-0.51), VT_UI1, kOverflow},
        {R8(254.5), VT_UI1, "UI1 254"},
        {R8(255.5), VT_UI1, kOverflow},
        {R8(-128.5), VT_I1, "I1 -128"},
        {R8(127.5), VT_I1, kOverflow},
    });
}

// A currency is a 64-bit integer count of ten-thousandths, so the rounding happens on the value
// times 10000, and the largest and smallest amounts are the limits of that integer.
TEST(ChangeTypeRounding, CurrencyKeepsFourPlacesHalfToEven) {
    // 1.03125 times 10000 is 10312.5, which goes to the even 10312, while 1.09375 gives 10937.5
    // and goes to 10938. The texts follow the same rule: 1.00005 is 10000.5 and becomes 1.0000,
    // but a further digit, as in 1.000050001, breaks the tie upwards. Dec(123445, 5) is 1.23445,
    // or 12344.5 units, and ends as 1.2344.
    ExpectAll({
        // Binary fractions whose scaled value ends in exactly .5.
        {R8(1.03125), VT_CY, "CY 1.0312"},
        {R8(1.09375), VT_CY, "CY 1.0938"},
        {R8(-1.03125), VT_CY, "CY -1.0312"},
        {R8(0.5), VT_CY, "CY 0.5000"},
        {Str(u"1.00005"), VT_CY, "CY 1.0000"},
        {Str(u"1.00015"), VT_CY, "CY 1.0002"},
        {Str(u"1.000050001"), VT_CY, "CY 1.0001"},
        {Str(u"1.00025000000000000000000000001"), VT_CY, "CY 1.0003"},
        {Str(u"&H10"), VT_CY, "CY 16.0000"},
        {Dec(123456, 5), VT_CY, "CY 1.2346"},
        {Dec(123445, 5), VT_CY, "CY 1.2344"},
        {Dec(123455, 5, true), VT_CY, "CY -1.2346"},
        {Str(u"922337203685477.5807"), VT_CY, "CY 922337203685477.5807"},
        {Str(u"-922337203685477.5808"), VT_CY, "CY -922337203685477.5808"},
    });
}

// Pairs values on both sides of a limit, so that a range check off by one fails here. Integers of
// equal width are the exception: their bits are copied and nothing overflows.
TEST(ChangeTypeOverflow, OutOfRangeValuesFail) {
    // A real is rounded before the check: -2147483648.5 goes to the even -2147483648 and fits,
    // 2147483647.5 goes to 2147483648 and does not. Infinity and NaN count as overflow, not as
    // mismatch. A whole number becomes currency only if 10000 times it fits 64 bits:
    // 922337203685477 does, 922337203685478 does not. Dates are limited by their whole day, so
    // 2958465.999 and -657434.999 pass where 2958466 and -657435 fail.
    ExpectAll({
        {I4(127), VT_I1, "I1 127"},
        {I4(128), VT_I1, kOverflow},
        {I4(-128), VT_I1, "I1 -128"},
        {I4(-129), VT_I1, kOverflow},
        {I4(256), VT_UI1, kOverflow},
        {I4(-1), VT_UI1, kOverflow},
        {I4(32768), VT_I2, kOverflow},
        {I4(-32769), VT_I2, kOverflow},
        {I4(65536), VT_UI2, kOverflow},
        {I2(-1), VT_UI2, "UI2 65535"},  // Windows: same width, the bits are copied
        {I8(2147483648LL), VT_I4, kOverflow},
        {I8(-2147483649LL), VT_INT, kOverflow},
        {I8(-1), VT_UI4, kOverflow},
        {I8(4294967296LL), VT_UINT, kOverflow},
        {UI8(9223372036854775808ULL), VT_I8, "I8 -9223372036854775808"},  // Windows: same width
        {UI8(9223372036854775807ULL), VT_I8, "I8 9223372036854775807"},
        {I8(-1), VT_UI8, "UI8 18446744073709551615"},  // Windows: same width
        {UI4(4294967295u), VT_I4, "I4 -1"},            // Windows: same width
        {UI2(65535), VT_I1, kOverflow},
        {UI4(4294967295u), VT_I8, "I8 4294967295"},
        {I1(-1), VT_UI2, kOverflow},  // a different width: the value must fit
        {UInt(4294967295u), VT_INT, "INT -1"},
        {R8(2147483647.5), VT_I4, kOverflow},
        {R8(-2147483648.5), VT_I4, "I4 -2147483648"},
        {R8(9223372036854775808.0), VT_I8, kOverflow},
        {R8(18446744073709551616.0), VT_UI8, kOverflow},
        {R8(std::numeric_limits<double>::infinity()), VT_I4, kOverflow},
        {R8(std::numeric_limits<double>::quiet_NaN()), VT_I2, kOverflow},
        {R8(1e39), VT_R4, kOverflow},
        {R8(-1e39), VT_R4, kOverflow},
        {R8(3.4e38), VT_R4, "R4 3.4e+38"},
        {R8(1e15), VT_CY, kOverflow},
        {I8(922337203685478LL), VT_CY, kOverflow},
        {I8(922337203685477LL), VT_CY, "CY 922337203685477.0000"},
        {Dec(0xFFFFFFFFFFFFFFFFull, 0, false, 0xFFFFFFFFu), VT_CY, kOverflow},
        {Dec(0xFFFFFFFFFFFFFFFFull, 0, false, 0xFFFFFFFFu), VT_I8, kOverflow},
        {R8(1e29), VT_DECIMAL, kOverflow},
        {R8(std::numeric_limits<double>::infinity()), VT_DECIMAL, kOverflow},
        {R8(2958466.0), VT_DATE, kOverflow},
        {R8(2958465.999), VT_DATE, "DATE 2958465.999"},
        {R8(-657435.0), VT_DATE, kOverflow},
        {R8(-657434.999), VT_DATE, "DATE -657434.999"},
        {I4(3000000), VT_DATE, kOverflow},
        {Str(u"300"), VT_UI1, kOverflow},
        {Str(u"-1"), VT_UI4, kOverflow},
        {Str(u"1e400"), VT_R8, kOverflow},
        {Str(u"1e39"), VT_R4, kOverflow},
        {Str(u"1e30"), VT_I4, kOverflow},
        {Str(u"9223372036854775808"), VT_I8, kOverflow},
        {Str(u"-9223372036854775808"), VT_I8, "I8 -9223372036854775808"},
        {Str(u"18446744073709551615"), VT_UI8, "UI8 18446744073709551615"},
        {Str(u"18446744073709551616"), VT_UI8, kOverflow},
        {Str(u"79228162514264337593543950335"), VT_DECIMAL, "DECIMAL 79228162514264337593543950335"},
        {Str(u"79228162514264337593543950336"), VT_DECIMAL, kOverflow},
        {Str(u"1e1000000000"), VT_R8, kOverflow},
    });
}

// Separates text that is no number (kMismatch) from a number the target cannot hold (kOverflow),
// and fixes the accepted forms: outer white space, a sign before or after, parentheses for a
// negative, commas between digits, an exponent, and the &H, &O and & prefixes.
TEST(ChangeTypeText, NumbersParseInTheInvariantCulture) {
    // Hexadecimal digits are a bit pattern of the target's width: &hff is -1 as I1 but 255 as I4
    // or UI1, and &H100 needs a ninth bit and overflows I1. More than 64 bits is a mismatch even
    // for UI8. &17 is octal, 1 * 8 + 7 = 15. A value too small for a double, 1E-400, becomes 0
    // without an error. The literal with the embedded zero is split because "\02" would be read as
    // one octal escape, and its length is given so that the text does not end at the zero.
    ExpectAll({
        {Str(u" 42 "), VT_I4, "I4 42"},
        {Str(u"\t42\r\n"), VT_I4, "I4 42"},
        {Str(u"+42"), VT_I4, "I4 42"},
        {Str(u"-42"), VT_I4, "I4 -42"},
        {Str(u"42-"), VT_I4, "I4 -42"},
        {Str(u"(42)"), VT_I4, "I4 -42"},
        {Str(u"1,234,567"), VT_I4, "I4 1234567"},
        {Str(u"1.5e3"), VT_I4, "I4 1500"},
        {Str(u"15E-1"), VT_R8, "R8 1.5"},
        {Str(u"0.1"), VT_R8, "R8 0.1"},
        {Str(u".5"), VT_R8, "R8 0.5"},
        {Str(u"5."), VT_R8, "R8 5"},
        {Str(u"1E-400"), VT_R8, "R8 0"},
        {Str(u"0.1"), VT_R4, "R4 0.1"},
        {Str(u"0000000000000000000000000000000000000000000000000000000000000000000001"), VT_I4, "I4 1"},
        {Str(u"&HFF"), VT_I4, "I4 255"},
        {Str(u"&hff"), VT_I1, "I1 -1"},
        {Str(u"&HFF"), VT_UI1, "UI1 255"},
        {Str(u"&HFFFF"), VT_I2, "I2 -1"},
        {Str(u"&H100"), VT_I1, kOverflow},
        {Str(u"&HFFFFFFFFFFFFFFFF"), VT_I8, "I8 -1"},
        {Str(u"&HFFFFFFFFFFFFFFFF"), VT_UI8, "UI8 18446744073709551615"},
        {Str(u"&H1FFFFFFFFFFFFFFFF"), VT_UI8, kMismatch},
        {Str(u"&O17"), VT_I4, "I4 15"},
        {Str(u"&17"), VT_I4, "I4 15"},
        {Str(u"&H10"), VT_R8, "R8 16"},
        {Str(u"1,234.5"), VT_DECIMAL, "DECIMAL 1234.5"},
        {Str(u""), VT_I4, kMismatch},
        {Str(u"   "), VT_I4, kMismatch},
        {Str(u"abc"), VT_I4, kMismatch},
        {Str(u"12abc"), VT_I4, kMismatch},
        {Str(u"1.2.3"), VT_R8, kMismatch},
        {Str(u"0x10"), VT_I4, kMismatch},
        {Str(u"1e"), VT_R8, kMismatch},
        {Str(u"."), VT_R8, kMismatch},
        {Str(u"--1"), VT_I4, kMismatch},
        {Str(u"-1-"), VT_I4, kMismatch},
        {Str(u",1"), VT_I4, kMismatch},
        {Str(u"Infinity"), VT_R8, kMismatch},
        {Str(u"NaN"), VT_R8, kMismatch},
        {Str(u"&H"), VT_I4, kMismatch},
        {Str(u"&H12G"), VT_I4, kMismatch},
        {Str(u"1\u00A02"), VT_I4, kMismatch},
        {Str(std::u16string_view(u"1\0"
                                 "2",
                                 3)),
         VT_I4, kMismatch},
    });
    // A null BSTR is the empty text.
    Variant nullText(Str(u""));
    // The string is freed before its pointer is overwritten, which would leak it.
    SysFreeString(nullText.bstrVal);
    // The type stays VT_BSTR; just the pointer is cleared, so Convert meets a null string and not
    // a dangling one.
    nullText.bstrVal = nullptr;
    // Same outcome as the u"" row above: an empty text is no number, yet it is a valid text.
    EXPECT_EQ(Convert(nullText, VT_I4), kMismatch);
    EXPECT_EQ(Convert(nullText, VT_BSTR), "BSTR \"\"");
}

// Covers the text of reals, currency, decimals and wide integers. Trailing zeros of the fraction
// are dropped, so Cy(15000) and Dec(150, 2) both give 1.5, although a conversion of the same
// currency to DECIMAL keeps 1.5000.
TEST(ChangeTypeText, NumbersFormatInTheInvariantCulture) {
    // 16777216 has eight digits, one more than a float shows, so it takes the exponent form with
    // seven. Negative zero loses its sign, both as a double and as a decimal. The smallest I8 and
    // the smallest currency are included because their magnitude does not fit the signed type, so
    // code that negates first would go wrong on them.
    ExpectAll({
        {R8(0.1), VT_BSTR, "BSTR \"0.1\""},
        {R8(1.0 / 3.0), VT_BSTR, "BSTR \"0.333333333333333\""},
        {R8(2.0 / 3.0), VT_BSTR, "BSTR \"0.666666666666667\""},
        {R8(1e15), VT_BSTR, "BSTR \"1E+15\""},
        {R8(123456789012345.0), VT_BSTR, "BSTR \"123456789012345\""},
        {R8(0.00001), VT_BSTR, "BSTR \"0.00001\""},  // plain digits, as Windows writes it
        {R8(0.0001), VT_BSTR, "BSTR \"0.0001\""},
        {R8(-1.5), VT_BSTR, "BSTR \"-1.5\""},
        {R8(-0.0), VT_BSTR, "BSTR \"0\""},
        {R8(1e300), VT_BSTR, "BSTR \"1E+300\""},
        {R4(0.1f), VT_BSTR, "BSTR \"0.1\""},
        {R4(1.0f / 3.0f), VT_BSTR, "BSTR \"0.3333333\""},
        {R4(16777216.0f), VT_BSTR, "BSTR \"1.677722E+07\""},
        {R4(1234567.0f), VT_BSTR, "BSTR \"1234567\""},
        {Cy(15000), VT_BSTR, "BSTR \"1.5\""},
        {Cy(-1), VT_BSTR, "BSTR \"-0.0001\""},
        {Cy(1000000), VT_BSTR, "BSTR \"100\""},
        {Cy(std::numeric_limits<long long>::min()), VT_BSTR, "BSTR \"-922337203685477.5808\""},
        {Dec(150, 2), VT_BSTR, "BSTR \"1.5\""},
        {Dec(5, 3, true), VT_BSTR, "BSTR \"-0.005\""},
        {Dec(0, 5, true), VT_BSTR, "BSTR \"0\""},
        {Dec(0xFFFFFFFFFFFFFFFFull, 28, false, 0xFFFFFFFFu), VT_BSTR,
         "BSTR \"7.9228162514264337593543950335\""},
        {I1(-5), VT_BSTR, "BSTR \"-5\""},
        {UI8(18446744073709551615ULL), VT_BSTR, "BSTR \"18446744073709551615\""},
        {I8(std::numeric_limits<long long>::min()), VT_BSTR, "BSTR \"-9223372036854775808\""},
    });
}

// Doubles and floats as Windows writes them: at most 15 (double) or 7 (float) significant digits,
// rounded half away from zero, plain digits while they fit in that many places, the exponent form
// (at least two exponent digits) beyond. Source: recorded Windows results of VarBstrFromR8 /
// VarBstrFromR4; rows marked "ruling" apply the same rule where no result was recorded.
TEST(ChangeTypeText, RealsFormatAsWindowsWritesThem) {
    // The float nearest to 654322.23456 is 654322.25, a tie at seven digits, and it gives
    // 654322.3; rounding half to even would give 654322.2. Places count after rounding: 5.6789e-11
    // needs 15 and stays plain, while 0.0123456789012346 needs 16 and becomes
    // 1.23456789012346E-02. In the same way 999999999999999.5 first rounds up to a 16-digit number
    // and is then written as 1E+15.
    ExpectAll({
        {R8(0.1 + 0.2), VT_BSTR, "BSTR \"0.3\""},
        {R8(1.0 / 3.0), VT_BSTR, "BSTR \"0.333333333333333\""},
        {R8(5.6789e-11), VT_BSTR, "BSTR \"0.000000000056789\""},
        {R8(-5.6789e-11), VT_BSTR, "BSTR \"-0.000000000056789\""},
        {R8(1e-15), VT_BSTR, "BSTR \"0.000000000000001\""},  // ruling
        {R8(1e-16), VT_BSTR, "BSTR \"1E-16\""},
        {R8(1.0 / 3.0 * 1e-10), VT_BSTR, "BSTR \"3.33333333333333E-11\""},
        {R8(0.0123456789012345678), VT_BSTR, "BSTR \"1.23456789012346E-02\""},  // ruling
        {R8(123456789012345.0), VT_BSTR, "BSTR \"123456789012345\""},
        {R8(1234567890123456.0), VT_BSTR, "BSTR \"1.23456789012346E+15\""},
        {R8(999999999999999.5), VT_BSTR, "BSTR \"1E+15\""},
        {R8(100000000000000.0), VT_BSTR, "BSTR \"100000000000000\""},
        {R8(1.5e-300), VT_BSTR, "BSTR \"1.5E-300\""},
        {R8(1.7976931348623157e308), VT_BSTR, "BSTR \"1.79769313486232E+308\""},
        {R8(2.5), VT_BSTR, "BSTR \"2.5\""},
        {R8(0.000123), VT_BSTR, "BSTR \"0.000123\""},
        {R4(654322.23456f), VT_BSTR, "BSTR \"654322.3\""},
        {R4(0.000005f), VT_BSTR, "BSTR \"0.000005\""},
        {R4(0.0000001f), VT_BSTR, "BSTR \"0.0000001\""},  // ruling
        {R4(0.00000001f), VT_BSTR, "BSTR \"1E-08\""},     // ruling
        {R4(1.0e7f), VT_BSTR, "BSTR \"1E+07\""},
        {R4(9999999.0f), VT_BSTR, "BSTR \"9999999\""},
        {R4(3.4028235e38f), VT_BSTR, "BSTR \"3.402823E+38\""},
        {R4(-2.5f), VT_BSTR, "BSTR \"-2.5\""},
        {R4(0.1f), VT_BSTR, "BSTR \"0.1\""},
    });
}

// A number is true when it is not zero, without rounding first: Cy(1), which is 0.0001, and Dec(1,
// 28) are both true. Text is matched against the words in any case, with or without # around them,
// and otherwise read as a number.
TEST(ChangeTypeBool, TrueIsMinusOne) {
    // White space is allowed around a number (" 0.0 ") but not around a word (" True"). The text
    // 1e400 is true although it overflows R8, because being nonzero is enough. VARIANT_ALPHABOOL
    // changes the text from "-1" and "0" to "True" and "False".
    ExpectAll({
        {Str(u"True"), VT_BOOL, "BOOL -1"},
        {Str(u"tRUE"), VT_BOOL, "BOOL -1"},
        {Str(u"False"), VT_BOOL, "BOOL 0"},
        {Str(u"#TRUE#"), VT_BOOL, "BOOL -1"},
        {Str(u"#false#"), VT_BOOL, "BOOL 0"},
        {Str(u"0"), VT_BOOL, "BOOL 0"},
        {Str(u" 0.0 "), VT_BOOL, "BOOL 0"},
        {Str(u"2.5"), VT_BOOL, "BOOL -1"},
        {Str(u"-1"), VT_BOOL, "BOOL -1"},
        {Str(u"1e400"), VT_BOOL, "BOOL -1"},
        {Str(u"yes"), VT_BOOL, kMismatch},
        {Str(u" True"), VT_BOOL, kMismatch},
        {Str(u""), VT_BOOL, kMismatch},
        {I4(5), VT_BOOL, "BOOL -1"},
        {UI8(1ULL << 63), VT_BOOL, "BOOL -1"},
        {R8(0.0), VT_BOOL, "BOOL 0"},
        {R8(-0.0), VT_BOOL, "BOOL 0"},
        {R4(0.001f), VT_BOOL, "BOOL -1"},
        {Cy(1), VT_BOOL, "BOOL -1"},
        {Dec(0, 3), VT_BOOL, "BOOL 0"},
        {Dec(1, 28), VT_BOOL, "BOOL -1"},
        {Date(0.5), VT_BOOL, "BOOL -1"},
        // Without VARIANT_ALPHABOOL a boolean formats as the number it is.
        {Bool(VARIANT_TRUE), VT_BSTR, "BSTR \"-1\""},
        {Bool(VARIANT_FALSE), VT_BSTR, "BSTR \"0\""},
        {Bool(VARIANT_TRUE), VT_BSTR, "BSTR \"True\"", VARIANT_ALPHABOOL},
        {Bool(VARIANT_FALSE), VT_BSTR, "BSTR \"False\"", VARIANT_ALPHABOOL},
        {Bool(VARIANT_FALSE), VT_I4, "I4 0"},
        {Bool(VARIANT_FALSE), VT_R8, "R8 0"},
    });
}

// The text depends on which parts are present: no time part gives the date alone, day 0 gives the
// time alone, and other values give both. Zero itself has neither part and is written as 00:00:00.
TEST(ChangeTypeDate, FormatsDateTimeOrBoth) {
    // 0.0000057 of a day is 0.49 seconds and disappears, 0.0000058 is 0.50 seconds and shows as
    // 00:00:01. 0.999999 of a day is 86399.9 seconds, rounds to 86400 and so becomes the next day
    // without a time. Day 60 is 02/28/1900 and day 61 is 03/01/1900, as 1900 was no leap year. A
    // DATE outside the range, or NaN, gives 0x80070057 here, while converting such a number to
    // VT_DATE overflows.
    ExpectAll({
        {Date(36526.0), VT_BSTR, "BSTR \"01/01/2000\""},
        {Date(36526.5), VT_BSTR, "BSTR \"01/01/2000 12:00:00\""},
        {Date(36526.75), VT_BSTR, "BSTR \"01/01/2000 18:00:00\""},
        {Date(0.0), VT_BSTR, "BSTR \"00:00:00\""},
        {Date(0.5), VT_BSTR, "BSTR \"12:00:00\""},
        {Date(0.5732638888888889), VT_BSTR, "BSTR \"13:45:30\""},
        {Date(1.0), VT_BSTR, "BSTR \"12/31/1899\""},
        {Date(61.0), VT_BSTR, "BSTR \"03/01/1900\""},
        {Date(60.0), VT_BSTR, "BSTR \"02/28/1900\""},
        {Date(45351.0), VT_BSTR, "BSTR \"02/29/2024\""},
        // Negative dates: the integer part counts days back, the fraction is still the time of day.
        {Date(-1.0), VT_BSTR, "BSTR \"12/29/1899\""},
        {Date(-1.25), VT_BSTR, "BSTR \"12/29/1899 06:00:00\""},
        {Date(-1.75), VT_BSTR, "BSTR \"12/29/1899 18:00:00\""},
        {Date(-0.5), VT_BSTR, "BSTR \"12:00:00\""},
        {Date(-657434.0), VT_BSTR, "BSTR \"01/01/0100\""},
        {Date(2958465.0), VT_BSTR, "BSTR \"12/31/9999\""},
        {Date(2958465.999988426), VT_BSTR, "BSTR \"12/31/9999 23:59:59\""},
        // Times round to the nearest second, carrying into the next day.
        {Date(36526.999999), VT_BSTR, "BSTR \"01/02/2000\""},
        {Date(36526.0000057), VT_BSTR, "BSTR \"01/01/2000\""},
        {Date(36526.0000058), VT_BSTR, "BSTR \"01/01/2000 00:00:01\""},
        {Date(2958466.5), VT_BSTR, "error 0x80070057"},
        {Date(std::numeric_limits<double>::quiet_NaN()), VT_BSTR, "error 0x80070057"},
    });
}

// The month comes first unless that is impossible: 13/12/2000 is read as 13 December, and
// 13/13/2000 has no reading at all. Text that does not form a valid date or time is a mismatch,
// not an overflow, even for a year beyond 9999.
TEST(ChangeTypeDate, ParsesInvariantDateTexts) {
    // Two-digit years turn at 30: 29 is 2029 and 30 is 1930. A year of three digits is taken as
    // written, so 1/1/100 is the lowest date, and 0099 lies below it. Before day 0 the time is
    // subtracted from the day number: 6:00 AM on 12/29/1899 is -1 - 0.25 = -1.25. A bare number
    // such as 36526 or 2.5 is no date, but three parts joined by dots are.
    ExpectAll({
        {Str(u"01/01/2000"), VT_DATE, "DATE 36526"},
        {Str(u"1/1/2000"), VT_DATE, "DATE 36526"},
        {Str(u"2000-01-01"), VT_DATE, "DATE 36526"},
        {Str(u"2000/1/1"), VT_DATE, "DATE 36526"},
        {Str(u"1/1/2000 12:00"), VT_DATE, "DATE 36526.5"},
        {Str(u"1/1/2000 6:00 PM"), VT_DATE, "DATE 36526.75"},
        {Str(u"1/1/2000 12:00 AM"), VT_DATE, "DATE 36526"},
        {Str(u"1/1/2000 12 PM"), VT_DATE, "DATE 36526.5"},
        {Str(u"2000-01-01T06:00:00"), VT_DATE, "DATE 36526.25"},
        {Str(u"12/29/1899 6:00 AM"), VT_DATE, "DATE -1.25"},
        {Str(u"12/29/1899 18:00:00"), VT_DATE, "DATE -1.75"},
        {Str(u"06:00:00"), VT_DATE, "DATE 0.25"},
        {Str(u"18:00"), VT_DATE, "DATE 0.75"},
        {Str(u"31 Dec 1999"), VT_DATE, "DATE 36525"},
        {Str(u"December 31, 1999"), VT_DATE, "DATE 36525"},
        {Str(u"Friday, December 31, 1999"), VT_DATE, "DATE 36525"},
        {Str(u"13/12/2000"), VT_DATE, "DATE 36873"},
        {Str(u"1/1/99"), VT_DATE, "DATE 36161"},
        {Str(u"1/1/29"), VT_DATE, "DATE 47119"},
        {Str(u"1/1/30"), VT_DATE, "DATE 10959"},
        {Str(u"12/31/9999"), VT_DATE, "DATE 2958465"},
        {Str(u"1/1/100"), VT_DATE, "DATE -657434"},
        {Str(u"2/29/2024"), VT_DATE, "DATE 45351"},
        {Str(u"2/29/2023"), VT_DATE, kMismatch},
        {Str(u"2/30/2000"), VT_DATE, kMismatch},
        {Str(u"13/13/2000"), VT_DATE, kMismatch},
        {Str(u"1/1/10000"), VT_DATE, kMismatch},
        {Str(u"1/1/0099"), VT_DATE, kMismatch},
        {Str(u"25:00"), VT_DATE, kMismatch},
        {Str(u"12:60"), VT_DATE, kMismatch},
        {Str(u"13:00 PM"), VT_DATE, kMismatch},
        {Str(u"hello"), VT_DATE, kMismatch},
        {Str(u"36526"), VT_DATE, kMismatch},
        {Str(u""), VT_DATE, kMismatch},
        {Str(u"1/1/2000 12:00 12:00"), VT_DATE, kMismatch},
        {Str(u"Dec Jan 2000"), VT_DATE, kMismatch},
        {Str(u"2.5"), VT_DATE, kMismatch},
        {Str(u"31.12.1999"), VT_DATE, "DATE 36525"},
    });
}

// The expected value comes from converting the same day with its year written out, so the test
// holds no day number that would be wrong next year.
TEST(ChangeTypeDate, DayAndMonthAloneMeanThisYear) {
    const std::time_t now = std::time(nullptr);
    // Local time, not UTC: around New Year the two can lie in different years.
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900, so 2024 is stored as 124.
    const std::u16string withYear = u"12/31/" + ToUtf16(std::to_string(local.tm_year + 1900));
    EXPECT_EQ(Convert(Str(u"12/31"), VT_DATE), Convert(Str(withYear), VT_DATE));
    EXPECT_EQ(Convert(Str(u"31 December"), VT_DATE), Convert(Str(withYear), VT_DATE));
}

// Between numbers and dates just the day number moves, so the usual rounding and range rules apply
// to it.
TEST(ChangeTypeDate, NumbersBecomeDatesWithinRange) {
    // 36526.5 and 36527.5 are ties and go to the even 36526 and 36528. -1.25 stays -1.25 as R8, CY
    // and DECIMAL, although the moment it names, 6:00 on 12/29/1899, is three quarters of a day
    // before day 0: the number is copied, not turned into elapsed time.
    ExpectAll({
        {I4(36526), VT_DATE, "DATE 36526"},
        {I2(-1), VT_DATE, "DATE -1"},
        {UI8(2958465), VT_DATE, "DATE 2958465"},
        {Cy(365265000), VT_DATE, "DATE 36526.5"},
        {Dec(365265, 1), VT_DATE, "DATE 36526.5"},
        {Str(u"36526.5"), VT_R8, "R8 36526.5"},
        {Date(36526.5), VT_I4, "I4 36526"},
        {Date(36527.5), VT_I4, "I4 36528"},
        {Date(-1.25), VT_R8, "R8 -1.25"},
        {Date(-1.25), VT_CY, "CY -1.2500"},
        {Date(-1.25), VT_DECIMAL, "DECIMAL -1.25"},
    });
}

TEST(ChangeTypeDate, TextRoundTrips) {
    // These values fall on whole seconds, since text keeps nothing finer. They cover a date alone,
    // a time alone, both together, a negative day with a time, and the two ends of the range.
    for (double value : {36526.0, 36526.5, -1.25, -657434.0, 2958465.0, 0.25, 45351.0 + 13.0 / 24.0}) {
        Variant text = Date(value).ChangeType(VT_BSTR);
        // 13/24 has no exact double, so the comparison allows the few last-place units that
        // EXPECT_DOUBLE_EQ accepts.
        EXPECT_DOUBLE_EQ(text.ToDate(), value) << Describe(text);
    }
}

// Decimals keep their scale, so the expected texts show trailing zeros: "1.50" stays 1.50 and a
// currency arrives with four places. Doubles come in through their 15 significant digits, which is
// why 0.1 is exactly 0.1 and not its binary expansion.
TEST(ChangeTypeDecimal, ConversionsAreExact) {
    // 79228162514264337593543950.3354 would need the integer 792281625142643375935439503354, more
    // than 96 bits hold; with three places the integer is 79228162514264337593543950335, which is
    // 2^96 - 1 and just fits. Dec(1, 29) has a scale above 28 and is refused as an invalid
    // argument before any value is computed, for a number as for a text target.
    ExpectAll({
        {Str(u"0.1"), VT_DECIMAL, "DECIMAL 0.1"},
        {Str(u"1.50"), VT_DECIMAL, "DECIMAL 1.50"},
        {Str(u"-0"), VT_DECIMAL, "DECIMAL 0"},
        {Str(u"1e2"), VT_DECIMAL, "DECIMAL 100"},
        {Str(u"0.0000000000000000000000000001"), VT_DECIMAL, "DECIMAL 0.0000000000000000000000000001"},
        // Beyond 28 places the last digit rounds half to even.
        {Str(u"0.00000000000000000000000000015"), VT_DECIMAL, "DECIMAL 0.0000000000000000000000000002"},
        {Str(u"0.00000000000000000000000000025"), VT_DECIMAL, "DECIMAL 0.0000000000000000000000000002"},
        {Str(u"1e-40"), VT_DECIMAL, "DECIMAL 0.0000000000000000000000000000"},
        // 29 significant digits do not fit with 28 places: the scale gives way.
        {Str(u"7.9228162514264337593543950335"), VT_DECIMAL, "DECIMAL 7.9228162514264337593543950335"},
        {Str(u"79228162514264337593543950.3354"), VT_DECIMAL, "DECIMAL 79228162514264337593543950.335"},
        {R8(0.1), VT_DECIMAL, "DECIMAL 0.1"},
        {R8(1.0 / 3.0), VT_DECIMAL, "DECIMAL 0.333333333333333"},
        {R8(-2.5e-10), VT_DECIMAL, "DECIMAL -0.00000000025"},
        {R8(1e20), VT_DECIMAL, "DECIMAL 100000000000000000000"},
        {R4(0.1f), VT_DECIMAL, "DECIMAL 0.1"},
        {I8(std::numeric_limits<long long>::min()), VT_DECIMAL, "DECIMAL -9223372036854775808"},
        {UI8(18446744073709551615ULL), VT_DECIMAL, "DECIMAL 18446744073709551615"},
        {Cy(15000), VT_DECIMAL, "DECIMAL 1.5000"},
        {Dec(1, 1), VT_R8, "R8 0.1"},
        {Dec(0xFFFFFFFFFFFFFFFFull, 0, false, 0xFFFFFFFFu), VT_R8, "R8 7.922816251426434e+28"},
        {Dec(12345, 2, true), VT_R4, "R4 -123.45"},
        {Dec(12345, 2, true), VT_I2, "I2 -123"},
        {Dec(1, 29), VT_I4, "error 0x80070057"},
        {Dec(1, 29), VT_BSTR, "error 0x80070057"},
    });
}

// VT_EMPTY and VT_NULL as targets discard an ordinary value, but NULL cannot become EMPTY. An
// error code converts to VT_ERROR alone, and an ordinary number does not become one:
// DISP_E_PARAMNOTFOUND is 0x80020004, which reads as -2147352572 when signed.
TEST(ChangeTypeSpecial, EmptyAndNullTargets) {
    ExpectAll({
        {I4(5), VT_EMPTY, "EMPTY"},
        {Str(u"x"), VT_EMPTY, "EMPTY"},
        {Null(), VT_EMPTY, kMismatch},
        {I4(5), VT_NULL, "NULL"},
        {Empty(), VT_NULL, "NULL"},
        {Null(), VT_NULL, "NULL"},
        {Variant::FromError(DISP_E_PARAMNOTFOUND), VT_I4, kMismatch},
        {Variant::FromError(DISP_E_PARAMNOTFOUND), VT_ERROR, "ERROR -2147352572"},
        {I4(5), VT_ERROR, kMismatch},
        {I4(5), VT_DISPATCH, kMismatch},
        {Str(u"x"), VT_UNKNOWN, kMismatch},
    });
}

// Calls VariantChangeType directly, because a null argument and an untouched destination cannot be
// seen through Convert's text. A wrong type gives DISP_E_BADVARTYPE, a missing pointer
// E_INVALIDARG.
TEST(ChangeTypeSpecial, BadTypesAndPointers) {
    Variant source(42);
    Variant out;
    EXPECT_EQ(VariantChangeType(&out, &source, 0, VT_I4 | VT_BYREF), DISP_E_BADVARTYPE);
    EXPECT_EQ(VariantChangeType(&out, &source, 0, 15), DISP_E_BADVARTYPE);
    EXPECT_EQ(VariantChangeType(&out, &source, 0, VT_VARIANT), DISP_E_BADVARTYPE);
    EXPECT_EQ(VariantChangeType(&out, &source, 0, 0x0FFF), DISP_E_BADVARTYPE);
    EXPECT_EQ(VariantChangeType(&out, &source, 0, VT_VECTOR | VT_I4), DISP_E_BADVARTYPE);
    EXPECT_EQ(VariantChangeType(nullptr, &source, 0, VT_I4), E_INVALIDARG);
    EXPECT_EQ(VariantChangeType(&out, nullptr, 0, VT_I4), E_INVALIDARG);
    // A plain VARIANT has no destructor, so nothing tries to clear the invalid types set below.
    VARIANT bad;
    VariantInit(&bad);
    bad.vt = 15;
    EXPECT_EQ(VariantChangeType(&out, &bad, 0, VT_I4), DISP_E_BADVARTYPE);
    bad.vt = VT_BYREF | VT_EMPTY;
    EXPECT_EQ(VariantChangeType(&out, &bad, 0, VT_I4), DISP_E_BADVARTYPE);
    // The type is valid here and the target pointer is missing, so the answer changes from a bad
    // type to an invalid argument.
    bad.vt = VT_BYREF | VT_I4;
    bad.byref = nullptr;
    EXPECT_EQ(VariantChangeType(&out, &bad, 0, VT_I4), E_INVALIDARG);
    // out served as the destination of each failing call above that had one, and none of them
    // wrote to it.
    EXPECT_TRUE(out.IsEmpty());
}

TEST(ChangeTypeSpecial, ReferencesAreDereferenced) {
    LONG value = 7;
    VARIANT reference;
    VariantInit(&reference);
    reference.vt = VT_BYREF | VT_I4;
    // The VARIANT just points at value and does not own it, so value must outlive the conversions.
    reference.plVal = &value;
    EXPECT_EQ(Convert(reference, VT_BSTR), "BSTR \"7\"");
    EXPECT_EQ(Convert(reference, VT_I4), "I4 7");

    Variant inner(u"12");
    VARIANT variantReference;
    VariantInit(&variantReference);
    variantReference.vt = VT_BYREF | VT_VARIANT;
    // A reference to a VARIANT is followed to the value inside, whose own type then decides the
    // conversion: the text "12" is parsed as for a direct VT_BSTR source.
    variantReference.pvarVal = &inner;
    EXPECT_EQ(Convert(variantReference, VT_I2), "I2 12");
    EXPECT_EQ(Describe(inner), "BSTR \"12\"");  // the referenced value is left alone
}

TEST(ChangeTypeSpecial, InPlaceAndFailureKeepsDestination) {
    Variant v(u"42");
    // Source and destination are the same VARIANT, so the old text must be read to the end before
    // the result replaces it.
    ASSERT_EQ(VariantChangeType(&v, &v, 0, VT_I4), S_OK);
    EXPECT_EQ(Describe(v), "I4 42");

    Variant text(u"not a number");
    Variant destination(u"kept");
    // The destination may be cleared only once the conversion has succeeded; clearing it first
    // would lose "kept" here, and in the in-place call below the source as well.
    EXPECT_EQ(VariantChangeType(&destination, &text, 0, VT_I4), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(Describe(destination), "BSTR \"kept\"");
    EXPECT_EQ(VariantChangeType(&text, &text, 0, VT_R8), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(Describe(text), "BSTR \"not a number\"");
}

TEST(ChangeTypeSpecial, SameTypeIsAnIndependentCopy) {
    Variant text(u"abc");
    Variant copy;
    ASSERT_EQ(VariantChangeType(&copy, &text, 0, VT_BSTR), S_OK);
    // The string pointers must differ: two VARIANTs sharing one BSTR would both free it.
    EXPECT_NE(copy.bstrVal, text.bstrVal);
    EXPECT_EQ(Describe(copy), "BSTR \"abc\"");
}

TEST(ChangeTypeSpecial, ByteArraysAndTextsConvert) {
    SAFEARRAY* bytes = SafeArrayCreateVector(VT_UI1, 0, 4);
    ASSERT_NE(bytes, nullptr);
    // Two UTF-16 characters are four bytes. The terminator is not copied, so the text length has
    // to come from the element count.
    std::memcpy(bytes->pvData, u"hi", 4);
    Variant array = Variant::AdoptArray(bytes, VT_UI1);
    EXPECT_EQ(Convert(array, VT_BSTR), "BSTR \"hi\"");
    // The bytes are not parsed as a text on the way to a number; BSTR is the scalar target they
    // convert to here.
    EXPECT_EQ(Convert(array, VT_I4), kMismatch);
    Variant back = Str(u"hi").ChangeType(VT_ARRAY | VT_UI1);
    ASSERT_EQ(back.vt, VT_ARRAY | VT_UI1);
    // The count is in bytes and has no room for a terminator: 2 characters * 2 = 4.
    EXPECT_EQ(back.parray->rgsabound[0].cElements, 4u);
    EXPECT_EQ(std::memcmp(back.parray->pvData, u"hi", 4), 0);
    // The elements of an array are not converted one by one, so another element type is a
    // mismatch.
    EXPECT_EQ(Convert(array, VT_ARRAY | VT_I4), kMismatch);
}

}  // namespace
}  // namespace automation::testing

namespace automation::testing {
namespace {

// The managed bridge's conversion keeps the value: the same-width rows overflow there (ruling: a
// .NET parameter takes the value or refuses it), everything else is VariantChangeTypeEx.
TEST(ChangeTypeKeepingValue, RefusesWhereVariantChangeTypeExCopiesBits) {
    struct Row {
        Variant source;
        VARTYPE target;
        std::string expected;
    };
    // The first five rows overflow although source and target have the same width: I2 -1 gives UI2
    // 65535 through Convert above, but is refused here. I4 7 to UI4 shows that a value both types
    // hold still passes. The date row's text differs from the 01/01/2000 12:00:00 expected above;
    // this call passes LOCALE_USER_DEFAULT.
    const Row rows[] = {
        {I4(-1), VT_UI4, kOverflow},    {I2(-1), VT_UI2, kOverflow},
        {I1(-1), VT_UI1, kOverflow},    {UI8(1ULL << 63), VT_I8, kOverflow},
        {Int(-1), VT_UINT, kOverflow},  {I4(7), VT_UI4, "UI4 7"},
        {Str(u"12"), VT_UI2, "UI2 12"}, {Date(36526.5), VT_BSTR, "BSTR \"1/1/2000 12:00:00 PM\""},
    };
    for (const Row& row : rows) {
        // A fresh destination for each row, so Describe cannot show the result of an earlier one.
        Variant out;
        const HRESULT hr =
            AutomationChangeTypeKeepingValue(&out, &row.source, LOCALE_USER_DEFAULT, 0, row.target);
        char failure[32];
        // Has to give the same form as kOverflow, which it is compared with: "error 0x" and eight
        // upper-case digits, 16 characters and a terminator in a buffer of 32.
        std::snprintf(failure, sizeof failure, "error 0x%08X", static_cast<unsigned>(hr));
        EXPECT_EQ(FAILED(hr) ? std::string(failure) : Describe(out), row.expected) << Describe(row.source);
    }
}

}  // namespace
}  // namespace automation::testing

namespace automation::testing {
namespace {

// An object that answers IUnknown only.
class PlainUnknown final : public IUnknown {
  public:
    // Follows the COM rules that callers depend on: a null out pointer is reported, *out is null
    // after a refusal, and a success hands out a counted reference. A request for IDispatch
    // therefore ends in E_NOINTERFACE, which the rows with dispatch false rely on.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (riid != IID_IUnknown) return E_NOINTERFACE;
        *out = this;
        // The caller will release the pointer it receives; without this the count would fall below
        // the test's own reference.
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    // Counts down without deleting, because the test keeps the object on the stack.
    ULONG STDMETHODCALLTYPE Release() override { return --references; }
    // Starts at 1 for the test itself, so a return to 1 means the conversions released what they
    // took.
    ULONG references = 1;
};

// Objects to scalars. Source: VariantChangeType's documentation (an object converts through its
// default member, DISPID_VALUE, unless VARIANT_NOVALUEPROP is given); which targets refuse without
// calling it and what a failing default member gives are rulings.
TEST(ChangeTypeObjects, DefaultMemberOrRefusal) {
    CountingObject* object = CountingObject::Create();
    PlainUnknown plain;
    // called says whether the default member must have been invoked. Checking it beside the text
    // tells a refusal made up front from one made after the call, since both give kMismatch.
    struct Row {
        VARTYPE sourceType;
        bool dispatch;  // the object, or the one that answers IUnknown only
        VARTYPE target;
        USHORT flags;
        std::string expected;
        bool called;
    };
    // The VT_ERROR row is the one that is called and still refused: the member returns 42, and a
    // number does not convert to an error code. VT_EMPTY and VT_NULL refuse an object without
    // calling it, although they accept ordinary values. VT_UNKNOWN and VT_DISPATCH ask for another
    // interface on the same object and need no value.
    const Row rows[] = {
        {VT_DISPATCH, true, VT_I4, 0, "I4 42", true},                         // doc
        {VT_DISPATCH, true, VT_BSTR, 0, "BSTR \"42\"", true},                 // doc
        {VT_DISPATCH, true, VT_R8, 0, "R8 42", true},                         // doc
        {VT_DISPATCH, true, VT_BOOL, 0, "BOOL -1", true},                     // doc
        {VT_DISPATCH, true, VT_UI1, 0, "UI1 42", true},                       // doc
        {VT_UNKNOWN, true, VT_I4, 0, "I4 42", true},                          // doc: through IDispatch
        {VT_DISPATCH, true, VT_I4, VARIANT_NOVALUEPROP, kMismatch, false},    // doc
        {VT_DISPATCH, true, VT_EMPTY, 0, kMismatch, false},                   // ruling
        {VT_DISPATCH, true, VT_NULL, 0, kMismatch, false},                    // ruling
        {VT_DISPATCH, true, VT_ERROR, 0, kMismatch, true},                    // ruling: 42 is no error code
        {VT_DISPATCH, true, VT_UNKNOWN, 0, "UNKNOWN", false},                 // doc: QueryInterface
        {VT_UNKNOWN, true, VT_DISPATCH, 0, "DISPATCH", false},                // doc
        {VT_UNKNOWN, false, VT_I4, 0, kMismatch, false},                      // ruling: no IDispatch
        {VT_UNKNOWN, false, VT_DISPATCH, 0, kMismatch, false},                // doc: E_NOINTERFACE
        {VT_UNKNOWN, false, VT_BSTR, VARIANT_NOVALUEPROP, kMismatch, false},  // doc
    };
    for (const Row& row : rows) {
        // A plain VARIANT that borrows the pointer: no reference is added for it and it is never
        // cleared, so the counts checked after the loop reflect the conversions alone.
        VARIANT source;
        VariantInit(&source);
        source.vt = row.sourceType;
        // The cast goes through IDispatch so that the stored address is that of the IDispatch
        // part. The pointer members share storage, and a VT_DISPATCH source is read back as an
        // IDispatch pointer.
        source.punkVal = row.dispatch ? static_cast<IUnknown*>(static_cast<IDispatch*>(object)) : &plain;
        // Reset for each row, or a call made by an earlier row would still show in the check
        // below.
        object->lastFlags = 0;
        EXPECT_EQ(Convert(source, row.target, row.flags), row.expected)
            << "vt " << row.sourceType << " -> " << row.target << " flags " << row.flags;
        EXPECT_EQ(object->lastFlags != 0, row.called) << "vt " << row.sourceType << " -> " << row.target;
    }
    EXPECT_EQ(object->References(), 1u) << "every reference taken is given back";
    EXPECT_EQ(plain.references, 1u);
    // Gives back the reference that Create returned, the last one according to the check above.
    object->Release();

    // A null object has no default member.
    VARIANT none;
    VariantInit(&none);
    none.vt = VT_DISPATCH;
    EXPECT_EQ(Convert(none, VT_I4), kMismatch);            // ruling
    // A null pointer has no interface to ask for, yet the conversion succeeds and keeps the null;
    // only targets that need a value refuse it.
    EXPECT_EQ(Convert(none, VT_UNKNOWN), "UNKNOWN null");  // ruling: a null stays null
    none.vt = VT_UNKNOWN;
    EXPECT_EQ(Convert(none, VT_BSTR), kMismatch);  // ruling
}

// VT_VARIANT, VT_CLSID and references without a target, as sources and as targets. Source: the
// documentation (DISP_E_BADVARTYPE for a type that is not a VARIANT type, E_INVALIDARG for a bad
// argument); the split between DISP_E_BADVARTYPE and DISP_E_TYPEMISMATCH for VT_CLSID is a ruling.
TEST(ChangeTypeSpecial, VariantClsidAndNullReferences) {
    // Built by hand because VT_VARIANT is valid in a VARIANT only together with VT_BYREF or
    // VT_ARRAY.
    VARIANT plainVariant;
    VariantInit(&plainVariant);
    plainVariant.vt = VT_VARIANT;
    EXPECT_EQ(Convert(plainVariant, VT_I4), "error 0x80020008");  // ruling: not a type a VARIANT holds
    GUID guid{};
    VARIANT clsid;
    VariantInit(&clsid);
    clsid.vt = VT_CLSID;
    // The pointer is valid, so the refusal below is due to the type and not to a missing target.
    clsid.byref = &guid;
    EXPECT_EQ(Convert(clsid, VT_BSTR), kMismatch);                         // ruling
    EXPECT_EQ(Convert(I4(1), VT_CLSID), kMismatch);                        // ruling
    EXPECT_EQ(Convert(I4(1), VT_VARIANT), "error 0x80020008");             // doc
    EXPECT_EQ(Convert(I4(1), VT_BYREF | VT_VARIANT), "error 0x80020008");  // doc
    EXPECT_EQ(Convert(I4(1), VT_ARRAY | VT_VARIANT), kMismatch);           // ruling: only byte arrays convert
    // Combining the constants with | gives an int, so each entry is cast back to VARTYPE. The list
    // mixes a number, a string, a VARIANT, a decimal and an array, because the null check has to
    // come before any of these is read.
    for (VARTYPE vt : {VARTYPE(VT_BYREF | VT_I4), VARTYPE(VT_BYREF | VT_BSTR), VARTYPE(VT_BYREF | VT_VARIANT),
                       VARTYPE(VT_BYREF | VT_DECIMAL), VARTYPE(VT_BYREF | VT_ARRAY | VT_I4)}) {
        VARIANT reference;
        VariantInit(&reference);
        reference.vt = vt;
        reference.byref = nullptr;
        EXPECT_EQ(Convert(reference, VT_BSTR), "error 0x80070057") << vt;  // doc: E_INVALIDARG
    }
    // A reference to a VARIANT that holds a reference to a VARIANT.
    Variant inner(5);
    // Builds a chain: second refers to first, and first refers to inner, which holds 5.
    VARIANT first;
    VariantInit(&first);
    first.vt = VT_BYREF | VT_VARIANT;
    first.pvarVal = &inner;
    VARIANT second;
    VariantInit(&second);
    second.vt = VT_BYREF | VT_VARIANT;
    second.pvarVal = &first;
    EXPECT_EQ(Convert(first, VT_BSTR), "BSTR \"5\"");
    // One step is followed, from first to inner. From second that step ends at another reference,
    // which is refused as an invalid argument instead of being followed further; this also keeps a
    // VARIANT that refers to itself from looping.
    EXPECT_EQ(Convert(second, VT_BSTR), "error 0x80070057");  // ruling
}

}  // namespace
}  // namespace automation::testing

namespace automation::testing {
namespace {

// Text to DECIMAL keeps the scale the text gives, as far as 29 significant digits and scale 28 reach,
// rounding the rest half to even; the integer part must fit 96 bits. Source: VarDecFromStr's
// documentation (DISP_E_OVERFLOW) and recorded Windows results; rows marked "ruling" otherwise.
TEST(ChangeTypeDecimal, TextScaleForLargeNumbers) {
    // With 20 integer digits there is room for 9 places, 29 digits together, so ...123456789012 is
    // cut to ...123456789. With a zero integer part the scale limit of 28 decides: the remaining
    // 901 rounds the last 8 up to 9. 5E-29 is half of the smallest step and goes to the even 0.
    // The limit is 2^96 - 1, about 7.92e28, so 7.9e28 passes and 8e28 overflows.
    ExpectAll({
        {Str(u"12345678901234567890.123456789012"), VT_DECIMAL, "DECIMAL 12345678901234567890.123456789"},
        {Str(u"123456789012345678901234567.89"), VT_DECIMAL, "DECIMAL 123456789012345678901234567.89"},
        {Str(u"0.1234567890123456789012345678901"), VT_DECIMAL, "DECIMAL 0.1234567890123456789012345679"},
        {Str(u"1e28"), VT_DECIMAL, "DECIMAL 10000000000000000000000000000"},
        {Str(u"1.5e27"), VT_DECIMAL, "DECIMAL 1500000000000000000000000000"},
        {Str(u"1.0E+5"), VT_DECIMAL, "DECIMAL 100000"},  // ruling: an exponent leaves no fraction digits
        {Str(u"100e-2"), VT_DECIMAL, "DECIMAL 1.00"},    // ruling: the digits after the shift are kept
        {Str(u"-79228162514264337593543950335"), VT_DECIMAL, "DECIMAL -79228162514264337593543950335"},
        {Str(u"79228162514264337593543950335.5"), VT_DECIMAL, kOverflow},  // rounds to 2^96
        {Str(u"1e29"), VT_DECIMAL, kOverflow},
        {Str(u"5E-29"), VT_DECIMAL, "DECIMAL 0.0000000000000000000000000000"},  // ruling
        {R8(7.9e28), VT_DECIMAL, "DECIMAL 79000000000000000000000000000"},
        {R8(8e28), VT_DECIMAL, kOverflow},
    });
}

// Currency: four places, half to even, DISP_E_OVERFLOW beyond +-922337203685477.5807. Doubles
// whose product with 10000 would lose units are scaled exactly (ruling: Windows multiplies in
// double and gets 922337203685477.4784 for 922337203685477.5; the sound result is kept).
TEST(ChangeTypeRounding, CurrencyEdges) {
    // The limits hold for the rounded count of ten-thousandths. 922337203685477.58065 ends in
    // 5806.5 and goes to the even 5806; .58075 ends in 5807.5 and would go to 5808, one above the
    // largest 64-bit value. On the negative side 5808 is still allowed, so -.58085 passes, while
    // -.58095 goes to 5810 and overflows. For the doubles, .5 gives 5000 in the last digits and
    // fits; .625 gives 6250 and does not.
    ExpectAll({
        {R8(0.00005), VT_CY, "CY 0.0000"},  // the double is just above 0.00005; its product is 0.5
        {R8(-0.00005), VT_CY, "CY 0.0000"},
        {R8(922337203685477.5), VT_CY, "CY 922337203685477.5000"},  // ruling (see above)
        {R8(-922337203685477.5), VT_CY, "CY -922337203685477.5000"},
        {R8(922337203685477.625), VT_CY, kOverflow},
        {R8(-922337203685477.625), VT_CY, kOverflow},
        {R8(123456789012.34567), VT_CY, "CY 123456789012.3457"},
        {R4(1.1f), VT_CY, "CY 1.1000"},  // a float's own 7 digits, not its binary tail
        {Dec(5, 5), VT_CY, "CY 0.0000"},
        {Dec(15, 5, true), VT_CY, "CY -0.0002"},
        {Dec(25, 5, true), VT_CY, "CY -0.0002"},
        {Cy(-15000), VT_DECIMAL, "DECIMAL -1.5000"},
        {Str(u"922337203685477.58065"), VT_CY, "CY 922337203685477.5806"},  // the tie goes to even
        {Str(u"922337203685477.58075"), VT_CY, kOverflow},                  // ... and here to ...5808
        {Str(u"-922337203685477.58085"), VT_CY, "CY -922337203685477.5808"},
        {Str(u"-922337203685477.58095"), VT_CY, kOverflow},
    });
}

}  // namespace
}  // namespace automation::testing
