// By-reference arguments are read and written with the width of their VARTYPE (the shared VARTYPE
// table): the whole value is read, and a written-back value leaves the bytes behind it alone.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridge_fixture.h"

namespace velorin::test {
namespace {

// A value widened on write-back would put 0x00 or 0xFF over the filler, from zero or sign
// extension, and neither equals 0xA5.
constexpr unsigned char kPoison = 0xA5;

// A value of `width` bytes at the start of a poisoned buffer.
struct Location {
    // The widest value used is a 16-byte DECIMAL, which leaves 32 poisoned bytes behind it. The
    // constructor does not check the size, so a T larger than 48 bytes would overrun the buffer.
    alignas(16) unsigned char bytes[48];

    template <typename T>
    explicit Location(const T& value) {
        // The poison goes in first, because filling afterwards would erase the value.
        std::memset(bytes, kPoison, sizeof bytes);
        std::memcpy(bytes, &value, sizeof value);
    }
    // Pass the width of the value as the offset: 2 for a SHORT checks bytes 2 to 47. An offset of
    // 48 or more checks nothing and returns true.
    bool PoisonIntactFrom(size_t offset) const {
        for (size_t i = offset; i < sizeof bytes; ++i)
            if (bytes[i] != kPoison) return false;
        return true;
    }
};

// The two factories are lambdas without captures, so they fit plain function pointers, and each
// call makes a fresh VARIANT or buffer.
struct WidthCase {
    const char* member;      // a Values member taking the value
    VARTYPE vt;              // the by-reference VARTYPE
    VARIANT (*byValue)();    // the same value passed by value
    Location (*location)();  // the value in a poisoned buffer
};

DECIMAL SomeDecimal() {
    VARIANT v = Dec(123456789, 3, true);
    return v.decVal;
}

TEST_F(BridgeTest, ByReferenceArgumentsAreReadWithTheirTypesWidth) {
    auto values = Fixture("Values");
    ASSERT_TRUE(values);
    const std::vector<WidthCase> cases = {
        {"TakeByte", VT_UI1, [] { return UI1(200); }, [] { return Location(static_cast<BYTE>(200)); }},
        {"TakeInt16", VT_I2, [] { return I2(-300); }, [] { return Location(static_cast<SHORT>(-300)); }},
        {"TakeBoolean", VT_BOOL, [] { return Bool(false); }, [] { return Location(VARIANT_FALSE); }},
        {"TakeInt32", VT_I4, [] { return I4(-70000); }, [] { return Location(static_cast<LONG>(-70000)); }},
        {"TakeSingle", VT_R4, [] { return R4(1.5f); }, [] { return Location(1.5f); }},
        {"TakeInt64", VT_I8, [] { return I8(-5000000000LL); }, [] { return Location(-5000000000LL); }},
        {"TakeDouble", VT_R8, [] { return R8(2.25); }, [] { return Location(2.25); }},
        {"TakeDate", VT_DATE, [] { return Date(45000.5); }, [] { return Location(45000.5); }},
        {"TakeDecimal", VT_DECIMAL, [] { return Dec(123456789, 3, true); },
         [] { return Location(SomeDecimal()); }},
    };
    for (const WidthCase& c : cases) {
        SCOPED_TRACE(c.member);
        // The by-value call supplies the expected text, so the case asserts that both ways of
        // passing agree, not what the text is.
        const std::string expected = TextOf(CallByName(values.Get(), c.member, {c.byValue()}));
        Location location = c.location();
        // Too wide a read would take in poison: the byte 200 read as four little-endian bytes is
        // 0xA5A5A5C8.
        CallResult byReference = CallByName(values.Get(), c.member, {Ref(c.vt, location.bytes)});
        EXPECT_EQ(byReference.hr, S_OK);
        EXPECT_EQ(TextOf(byReference), expected);
    }
}

TEST_F(BridgeTest, ByReferenceResultsAreWrittenWithTheirTypesWidth) {
    auto references = Fixture("References");
    ASSERT_TRUE(references);
    struct WriteCase {
        VARTYPE vt;
        size_t width;
        Location (*location)();
        double expected;  // Double(ref double) doubles the value
    };
    // Each doubled value still fits its type, and 1.25 and 2.5 are exact in binary, so the results
    // can be compared without a tolerance.
    const std::vector<WriteCase> cases = {
        {VT_UI1, 1, [] { return Location(static_cast<BYTE>(21)); }, 42},
        {VT_I2, 2, [] { return Location(static_cast<SHORT>(-21)); }, -42},
        {VT_I4, 4, [] { return Location(static_cast<LONG>(21)); }, 42},
        {VT_R4, 4, [] { return Location(1.25f); }, 2.5},
        {VT_I8, 8, [] { return Location(21LL); }, 42},
        {VT_R8, 8, [] { return Location(1.25); }, 2.5},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE("VARTYPE " + std::to_string(c.vt));
        Location location = c.location();
        ASSERT_EQ(CallByName(references.Get(), "Double", {Ref(c.vt, location.bytes)}).hr, S_OK);
        VARIANT written = OfType(c.vt);
        // The value members of the VARIANT union start at the same address, so bVal serves for
        // each type here. Copying only c.width bytes keeps the poison out of the value that
        // VariantChangeType converts.
        std::memcpy(&written.bVal, location.bytes, c.width);
        VARIANT asDouble = OfType(VT_EMPTY);
        ASSERT_EQ(VariantChangeType(&asDouble, &written, 0, VT_R8), S_OK);
        EXPECT_EQ(asDouble.dblVal, c.expected);
        EXPECT_TRUE(location.PoisonIntactFrom(c.width));
    }
}

}  // namespace
}  // namespace velorin::test
