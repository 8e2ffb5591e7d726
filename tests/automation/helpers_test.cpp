// The C++ client helpers, driven as a client would: ComPtr, Variant and Dispatcher against a
// reference-counting IDispatch.
#include <vector>

#include <gtest/gtest.h>

#include "counting_object.h"
#include "variant_text.h"

namespace automation::testing {
namespace {

// Drives the helpers against one shared CountingObject whose reference count is the yardstick.
// SetUp creates the object, a test wraps it in helpers and compares the count after a step, and
// TearDown demands that only the fixture's own reference is left. Since the helpers are locals of
// the test body, their destructors have run before TearDown looks. The plain VariantHelper tests
// need no object: they check which VARIANT type a C++ value becomes and which error a failed
// conversion throws. The Dispatcher tests also read back what the object recorded about its last
// call.
class HelpersTest : public ::testing::Test {
  protected:
    void SetUp() override { object_ = CountingObject::Create(); }
    void TearDown() override {
        // Checked before the Release below, because that call gives up the last reference and the
        // object may not be touched afterwards.
        EXPECT_EQ(object_->References(), 1u) << "a helper leaked or over-released a reference";
        object_->Release();
        EXPECT_EQ(CountingObject::Alive(), 0);
    }
    // Owns the reference that Create returned. It is a raw pointer, so only TearDown gives that
    // reference up.
    CountingObject* object_ = nullptr;
};

TEST_F(HelpersTest, ComPtrCountsReferences) {
    {
        // Construction from a raw pointer adds a reference (1 to 2); Adopt further down takes one
        // over instead.
        ComPtr<IDispatch> shared(object_);
        EXPECT_EQ(object_->References(), 2u);
        ComPtr<IDispatch> copy = shared;
        EXPECT_EQ(object_->References(), 3u);
        ComPtr<IDispatch> moved = std::move(copy);
        EXPECT_EQ(object_->References(), 3u);
        EXPECT_FALSE(copy);
        ComPtr<IUnknown> base = moved;  // converting copy
        EXPECT_EQ(object_->References(), 4u);
        ComPtr<IUnknown> unknown = shared.As<IUnknown>();
        EXPECT_EQ(object_->References(), 5u);
        // The object does not offer this interface, so As yields an empty pointer and the count
        // stays at 5.
        ComPtr<IEnumVARIANT> missing = shared.As<IEnumVARIANT>();
        EXPECT_FALSE(missing);
        shared = shared;  // self-assignment keeps the reference
        EXPECT_EQ(object_->References(), 5u);
        moved = nullptr;
        EXPECT_EQ(object_->References(), 4u);
        // CopyTo hands out a raw pointer that carries its own reference (4 to 5), so someone has
        // to take it over; Adopt does so without counting again.
        IDispatch* out = nullptr;
        EXPECT_EQ(shared.CopyTo(&out), S_OK);
        EXPECT_EQ(object_->References(), 5u);
        ComPtr<IDispatch> adopted = ComPtr<IDispatch>::Adopt(out);
        EXPECT_EQ(object_->References(), 5u);
        // Detach and Attach move ownership out and back without touching the count. At the closing
        // brace shared, base, unknown and adopted still hold one reference each, so the count
        // falls from 5 to 1.
        IDispatch* detached = adopted.Detach();
        EXPECT_EQ(object_->References(), 5u);
        adopted.Attach(detached);
        EXPECT_EQ(object_->References(), 5u);
    }
    ComPtr<IDispatch> filled;
    // Taking the address exposes the held pointer itself, which QueryInterface fills with a
    // reference already added. The second call first drops the old one (2 to 1) and then gains the
    // new one (1 to 2).
    object_->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&filled));
    EXPECT_EQ(object_->References(), 2u);
    object_->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&filled));
    EXPECT_EQ(object_->References(), 2u) << "address-of releases the old pointer first";
    // An empty pointer must not be called through: As gives an empty result, and CopyTo reports a
    // null destination as an error code.
    ComPtr<IDispatch> empty;
    EXPECT_EQ(empty.As<IUnknown>(), nullptr);
    EXPECT_EQ(empty.CopyTo(nullptr), E_POINTER);
}

TEST_F(HelpersTest, VariantOwnsItsValue) {
    {
        Variant holder(static_cast<IDispatch*>(object_));
        EXPECT_EQ(object_->References(), 2u);
        Variant copy = holder;
        EXPECT_EQ(object_->References(), 3u);
        Variant moved = std::move(copy);
        EXPECT_EQ(copy.vt, VT_EMPTY);
        EXPECT_EQ(object_->References(), 3u);
        // Overwriting an object with a number releases the object, 3 to 2.
        moved = Variant(5);
        EXPECT_EQ(object_->References(), 2u);
        ComPtr<IDispatch> back = holder.ToDispatch();
        EXPECT_EQ(back.Get(), object_);
        EXPECT_EQ(object_->References(), 3u);
        // The reference travels from holder to raw to adopted. The giver is set to VT_EMPTY at
        // both steps, so one owner remains and the count stays at 3.
        VARIANT raw = holder.Detach();
        EXPECT_EQ(holder.vt, VT_EMPTY);
        Variant adopted = Variant::Adopt(raw);
        EXPECT_EQ(raw.vt, VT_EMPTY);
        EXPECT_EQ(object_->References(), 3u);
        // Objects convert through their value property.
        EXPECT_EQ(adopted.ToInt32(), 42);
        EXPECT_EQ(adopted.ToString(), "42");
        // With VARIANT_NOVALUEPROP the value property may not be read, so the conversion that gave
        // 42 above is refused.
        EXPECT_EQ(Convert(adopted, VT_I4, VARIANT_NOVALUEPROP), kMismatch);
    }
    EXPECT_EQ(object_->References(), 1u);
}

TEST(VariantHelper, ConstructorsPickTheTypeOfTheCppValue) {
    struct Case {
        Variant value;
        std::string expected;
    };
    // Casts and literal suffixes choose the constructor; long maps to I8 and UI8, which presumes a
    // 64-bit long. Some payloads are scaled: Cy(12345) counts ten-thousandths and reads 1.2345,
    // Dec(15, 1, true) is 15 with one decimal place and a minus sign. Missing is VT_ERROR holding
    // DISP_E_PARAMNOTFOUND, which is -2147352572 as a signed number.
    const Case cases[] = {
        {Variant(true), "BOOL -1"},
        {Variant(false), "BOOL 0"},
        {Variant(static_cast<signed char>(-1)), "I1 -1"},
        {Variant(static_cast<unsigned char>(200)), "UI1 200"},
        {Variant(static_cast<short>(-2)), "I2 -2"},
        {Variant(static_cast<unsigned short>(3)), "UI2 3"},
        {Variant(u'A'), "UI2 65"},
        {Variant(-4), "I4 -4"},
        {Variant(5u), "UI4 5"},
        {Variant(-6L), "I8 -6"},
        {Variant(7LL), "I8 7"},
        {Variant(8UL), "UI8 8"},
        {Variant(1.5f), "R4 1.5"},
        {Variant(2.5), "R8 2.5"},
        {Variant("utf-8 é"), "BSTR \"utf-8 é\""},
        {Variant(std::string("std")), "BSTR \"std\""},
        {Variant(u"utf-16"), "BSTR \"utf-16\""},
        {Variant(Bstr("bstr")), "BSTR \"bstr\""},
        {Variant::Null(), "NULL"},
        {Variant::FromDate(36526.5), "DATE 36526.5"},
        {Variant::Missing(), "ERROR -2147352572"},
        {Variant(static_cast<IDispatch*>(nullptr)), "DISPATCH null"},
        {Dec(15, 1, true), "DECIMAL -1.5"},
        {Cy(12345), "CY 1.2345"},
    };
    for (const Case& c : cases) EXPECT_EQ(Describe(c.value), c.expected);
}

TEST(VariantHelper, ConversionsThrowWithTheFailureCode) {
    EXPECT_EQ(Variant(u" 12 ").ToInt32(), 12);
    // The half is not rounded up: 2.5 gives 2.
    EXPECT_EQ(Variant(2.5).ToInt64(), 2);
    EXPECT_EQ(Variant(true).ToString(), "True") << "texts of booleans are words";
    EXPECT_EQ(Variant(-1.5).ToString(), "-1.5");
    EXPECT_EQ(Variant(u"0.25").ToDouble(), 0.25);
    // Dates count days from 30 December 1899, so 1 January 2000 is day 36526.
    EXPECT_EQ(Variant(u"1/1/2000").ToDate(), 36526.0);
    // The raw currency integer is in ten-thousandths: 1.5 * 10000 = 15000.
    EXPECT_EQ(Variant(u"1.5").ToCurrency().int64, 15000);
    // A decimal keeps its scale, so the trailing zero of 1.50 survives.
    EXPECT_EQ(Describe(Variant(Variant(u"1.50").ToDecimal())), "DECIMAL 1.50");
    EXPECT_TRUE(Variant(u"true").ToBool());
    // 300 fits 16 bits but exceeds 255, so the same value overflows in ToUInt8 below.
    EXPECT_EQ(Variant(300).ToUInt16(), 300);
    try {
        (void)Variant(300).ToUInt8();
        ADD_FAILURE() << "no overflow";
    } catch (const Error& e) {
        EXPECT_EQ(e.hresult(), DISP_E_OVERFLOW);
        EXPECT_STREQ(e.what(), "Out of present range");
    }
    try {
        (void)Variant(u"abc").ToDouble();
        ADD_FAILURE() << "no mismatch";
    } catch (const Error& e) {
        EXPECT_EQ(e.hresult(), DISP_E_TYPEMISMATCH);
        EXPECT_STREQ(e.what(), "Type mismatch");
    }
    // A null has no numeric reading, so it throws rather than turning into 0.
    EXPECT_THROW((void)Variant::Null().ToInt32(), Error);
}

TEST_F(HelpersTest, DispatcherCallsByIdAndByName) {
    Dispatcher target(object_);
    EXPECT_EQ(object_->References(), 2u);
    // Name lookup ignores case and takes narrow as well as UTF-16 text.
    EXPECT_EQ(target.IdOf("ADD"), 1);
    EXPECT_EQ(target.IdOf(u"text"), 3);
    // The first argument is the member id and the rest are passed on, so the object sees two
    // arguments, 2 and 3.
    EXPECT_EQ(target.Call(1, 2, 3).ToInt32(), 5);
    EXPECT_EQ(object_->lastArgumentCount, 2u);
    EXPECT_EQ(object_->lastFlags, DISPATCH_METHOD);
    // Arguments arrive in reverse order, so the first one lands in rgvarg[1]; mixing types shows it.
    EXPECT_EQ(target.Call("Add", u"40", 2.0).ToInt32(), 42);
    EXPECT_EQ(target.Get(DISPID_VALUE).ToInt32(), 42);
    EXPECT_EQ(object_->lastFlags, DISPATCH_PROPERTYGET);

    // A property put must label its value with DISPID_PROPERTYPUT, hence the one named argument
    // checked below.
    target.Put("Text", "written");
    EXPECT_EQ(object_->text, u"written");
    EXPECT_EQ(object_->lastNamedCount, 1u);
    EXPECT_EQ(object_->lastNamedId, DISPID_PROPERTYPUT);
    EXPECT_FALSE(object_->lastHadResult) << "a property put asks for no result";
    EXPECT_EQ(target.Get("text").ToString(), "written");

    Variant shared(u"kept");
    target.Put(3, shared);  // a Variant argument is passed as it is
    EXPECT_EQ(Describe(shared), "BSTR \"kept\"");
    EXPECT_EQ(object_->text, u"kept");

    // ByRef lets the object write through to the caller's variable, so 21 comes back as 42.
    Variant inOut(21);
    target.Call("Double", ByRef(inOut));
    EXPECT_EQ(Describe(inOut), "I4 42");

    // InvokeWith takes ready-made arguments, from a built-in array here and from a vector below.
    const Variant arguments[] = {Variant(20), Variant(22)};
    EXPECT_EQ(target.InvokeWith(1, DISPATCH_METHOD, arguments).ToInt32(), 42);

    std::vector<Variant> many(2, Variant(u"21"));
    EXPECT_EQ(target.InvokeWith(1, DISPATCH_METHOD, many).ToInt32(), 42);
}

TEST_F(HelpersTest, DispatcherTurnsFailuresIntoExceptions) {
    Dispatcher target(object_);
    try {
        // hresult() only says that the member raised an exception; the cause, E_FAIL, and the
        // texts come from the details the object supplied.
        target.Call("Fail");
        ADD_FAILURE() << "no exception";
    } catch (const DispatchError& e) {
        EXPECT_EQ(e.hresult(), DISP_E_EXCEPTION);
        EXPECT_EQ(e.scode(), E_FAIL);
        EXPECT_EQ(e.description(), "boom");
        EXPECT_EQ(e.source(), "CountingObject");
        EXPECT_STREQ(e.what(), "boom");
    }
    try {
        // This fails while the name is looked up. No description comes with it, so what() falls
        // back to the text for the code.
        target.Call("Missing");
        ADD_FAILURE() << "no exception";
    } catch (const DispatchError& e) {
        EXPECT_EQ(e.hresult(), DISP_E_UNKNOWNNAME);
        EXPECT_STREQ(e.what(), "Unknown name");
    }
    try {
        // The text sits at position 0 of the reversed argument list, yet argument() counts in C++
        // order and reports 1.
        target.Call(1, 1, "not a number");
        ADD_FAILURE() << "no exception";
    } catch (const DispatchError& e) {
        EXPECT_EQ(e.hresult(), DISP_E_TYPEMISMATCH);
        EXPECT_EQ(e.argument(), 1) << "the second C++ argument";
    }
    EXPECT_THROW(target.Call(1, 1), DispatchError);  // DISP_E_BADPARAMCOUNT
    EXPECT_THROW(target.Call(99), DispatchError);
    try {
        // A default-constructed Dispatcher has no target, which is reported through the same
        // exception type.
        Dispatcher().Call(1);
        ADD_FAILURE() << "no exception";
    } catch (const DispatchError& e) {
        EXPECT_EQ(e.hresult(), E_POINTER);
    }
}

}  // namespace
}  // namespace automation::testing
