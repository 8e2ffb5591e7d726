// Invoke as a native client uses it: overloads, optional, named and by-reference parameters,
// properties, fields and indexers, by name and by dispatch identifier.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridge_fixture.h"

namespace velorin::test {
namespace {

// Calls fixture objects through IDispatch as a native client does and checks the HRESULT, the
// reported argument index, the result and what is written back to the caller. A typical test
// creates its object with Fixture, then either calls by name or resolves an identifier with IdOf
// and passes it to Invoke. Where the DISPPARAMS or the optional output slots are themselves under
// test, the interface is called directly. The overload and malformed-call tests run tables whose
// rows hold callables, so arguments are built only when their row runs.
struct OverloadCase {
    const char* member;
    // Receives the live Values object because a row may pass an object argument, and that object
    // exists only inside the running test.
    std::function<std::vector<VARIANT>(IDispatch* other)> arguments;
    // The text returned by the member that ran. It names the chosen overload or shows the values
    // that arrived, so a wrong choice appears as a different text.
    const char* expected;
};

TEST_F(BridgeTest, OverloadsAreChosenByTheArguments) {
    auto overloads = Fixture("Overloads");
    auto values = Fixture("Values");
    ASSERT_TRUE(overloads && values);
    // Types without an overload of their own still find one: I2 widens to int, while Bool and Date
    // fall back to object. One row spells the member as pick, so the choice must also work when
    // the case differs.
    const std::vector<OverloadCase> cases = {
        {"Pick", [](IDispatch*) { return std::vector<VARIANT>{I4(1)}; }, "int"},
        {"Pick", [](IDispatch*) { return std::vector<VARIANT>{I2(1)}; }, "int"},
        {"Pick", [](IDispatch*) { return std::vector<VARIANT>{Str("s")}; }, "string"},
        {"Pick", [](IDispatch*) { return std::vector<VARIANT>{R8(1.5)}; }, "double"},
        {"Pick", [](IDispatch*) { return std::vector<VARIANT>{Bool(true)}; }, "object"},
        {"Pick",
         [](IDispatch*) {
             return std::vector<VARIANT>{I4(1), I4(2)};
         },
         "int,int"},
        {"Pick", [](IDispatch* v) { return std::vector<VARIANT>{Disp(v)}; }, "Values"},
        {"pick", [](IDispatch*) { return std::vector<VARIANT>{Date(1.0)}; }, "object"},
        {"Numbered", [](IDispatch*) { return std::vector<VARIANT>{I4(3)}; }, "Numbered(int)"},
        {"Numbered", [](IDispatch*) { return std::vector<VARIANT>{Str("3")}; }, "Numbered(string)"},
        {"Optional", [](IDispatch*) { return std::vector<VARIANT>{I4(1)}; }, "1|10|x"},
        {"Optional",
         [](IDispatch*) {
             // Only the third parameter is left out, so 2 replaces the default 10 and x stays.
             return std::vector<VARIANT>{I4(1), I4(2)};
         },
         "1|2|x"},
        {"Optional",
         [](IDispatch*) {
             // Missing holds the second place so that y lands in the third. The second parameter
             // then takes its default, which gives 1|10|y.
             return std::vector<VARIANT>{I4(1), Missing(), Str("y")};
         },
         "1|10|y"},
        {"OptionalObject", [](IDispatch*) { return std::vector<VARIANT>{}; }, "null"},
        {"OptionalObject", [](IDispatch*) { return std::vector<VARIANT>{I4(8)}; }, "8"},
        {"Join", [](IDispatch*) { return std::vector<VARIANT>{Str(",")}; }, ""},
        {"Join",
         [](IDispatch*) {
             // The first argument is the separator and the rest are joined. Empty reaches the
             // method as null and is still counted as an element, hence 1,a,null; with the
             // separator alone the result is an empty text.
             return std::vector<VARIANT>{Str(","), I4(1), Str("a"), Empty()};
         },
         "1,a,null"},
    };
    for (const OverloadCase& c : cases) {
        std::vector<VARIANT> arguments = c.arguments(values.Get());
        // The trace reads the argument count here because the vector is moved into the call below.
        SCOPED_TRACE(std::string(c.member) + " with " + std::to_string(arguments.size()) + " arguments");
        CallResult r = CallByName(overloads.Get(), c.member, std::move(arguments), DISPATCH_METHOD);
        // A failed call ends the whole test, since its result would have no text to compare. A
        // wrong text only marks the row, and the next rows still run.
        ASSERT_EQ(r.hr, S_OK) << r.description;
        EXPECT_EQ(TextOf(r), c.expected);
    }
}

TEST_F(BridgeTest, ExplicitDispatchIdentifiersAreKept) {
    auto overloads = Fixture("Overloads");
    ASSERT_TRUE(overloads);
    // Both Numbered overloads share identifier 7, so the number alone does not select one. The
    // string argument in the next call does.
    EXPECT_EQ(IdOf(overloads.Get(), "numbered"), 7);
    CallResult r = Invoke(overloads.Get(), 7, DISPATCH_METHOD, {Str("x")});
    EXPECT_EQ(TextOf(r), "Numbered(string)");
    // Members without [DispId] are numbered per type from 0x60020000 and keep their number.
    DISPID pick = IdOf(overloads.Get(), "Pick");
    // DISPID is signed, but 0x60020000 lies below 0x80000000 and stays positive, so the comparison
    // holds.
    EXPECT_GE(pick, 0x60020000);
    EXPECT_EQ(IdOf(Fixture("Overloads").Get(), "PICK"), pick);
}

// Optional accepts one to three arguments, so zero and four fall on either side of its range. Pick
// has overloads for one and two arguments but none for zero.
TEST_F(BridgeTest, ArgumentCountsOutsideEveryOverloadAreRejected) {
    auto overloads = Fixture("Overloads");
    ASSERT_TRUE(overloads);
    EXPECT_EQ(CallByName(overloads.Get(), "Optional", {}).hr, DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(CallByName(overloads.Get(), "Optional", {I4(1), I4(2), Str("z"), I4(4)}).hr,
              DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(CallByName(overloads.Get(), "Pick", {}).hr, DISP_E_BADPARAMCOUNT);
    // An explicitly omitted required argument is reported at its place.
    CallResult omitted = CallByName(overloads.Get(), "Named", {Missing(), Str("s"), R8(1)});
    EXPECT_EQ(omitted.hr, DISP_E_PARAMNOTFOUND);
    // Named receives three arguments and the omitted one is the first, which sits last in the
    // reversed rgvarg: index 3 - 1 - 0 = 2.
    EXPECT_EQ(omitted.argumentError, 2u);
}

// Both calls pass the right number of arguments, so the only thing that can fail is the conversion
// of one value: a text that is no number for the third parameter, then one for the first.
TEST_F(BridgeTest, TypeMismatchNamesTheArgumentInDispparamsOrder) {
    auto overloads = Fixture("Overloads");
    ASSERT_TRUE(overloads);
    // rgvarg holds the arguments in reverse: the last one is index 0, the first one index 2.
    CallResult third = CallByName(overloads.Get(), "Named", {I4(1), Str("s"), Str("not a number")});
    EXPECT_EQ(third.hr, DISP_E_TYPEMISMATCH);
    EXPECT_EQ(third.argumentError, 0u);
    CallResult first = CallByName(overloads.Get(), "Named", {Str("one"), Str("s"), R8(1)});
    EXPECT_EQ(first.hr, DISP_E_TYPEMISMATCH);
    EXPECT_EQ(first.argumentError, 2u);
}

TEST_F(BridgeTest, NamedArgumentsGoToTheirParameters) {
    auto overloads = Fixture("Overloads");
    ASSERT_TRUE(overloads);
    std::u16string member = u"Named", third = u"THIRD", second = u"second";
    // GetIDsOfNames expects the member first and its parameter names after it. LPOLESTR points to
    // writable characters, which is why the names live in u16string variables and not in literals.
    LPOLESTR names[] = {member.data(), third.data(), second.data()};
    DISPID ids[3] = {};
    ASSERT_EQ(overloads->GetIDsOfNames(IID_NULL, names, 3, 0, ids), S_OK);
    // A parameter's identifier is its zero-based position in the signature, not its place in this
    // request: THIRD was asked for first and still gives 2.
    EXPECT_EQ(ids[1], 2);
    EXPECT_EQ(ids[2], 1);
    // first positionally, then third and second by name in that order.
    CallResult r = Invoke(overloads.Get(), ids[0], DISPATCH_METHOD, {I4(9)}, {{2, R8(0.5)}, {1, Str("two")}});
    ASSERT_EQ(r.hr, S_OK) << r.description;
    EXPECT_EQ(TextOf(r), "9/two/0.5");
    // A named argument that lands where a positional one already is, is refused.
    CallResult twice =
        Invoke(overloads.Get(), ids[0], DISPATCH_METHOD, {I4(9), Str("two")}, {{1, Str("again")}});
    // The two positional arguments already fill positions 0 and 1, so the value named 1 has no
    // free parameter.
    EXPECT_EQ(twice.hr, DISP_E_PARAMNOTFOUND);

    std::u16string unknown = u"nosuchparameter";
    LPOLESTR badNames[] = {member.data(), unknown.data()};
    DISPID badIds[2] = {};
    EXPECT_EQ(overloads->GetIDsOfNames(IID_NULL, badNames, 2, 0, badIds), DISP_E_UNKNOWNNAME);
    // The failing name is marked in its own slot, so a caller can tell which of the names was not
    // found.
    EXPECT_EQ(badIds[1], DISPID_UNKNOWN);
}

TEST_F(BridgeTest, ByReferenceParametersAreWrittenBack) {
    auto references = Fixture("References");
    ASSERT_TRUE(references);

    // The reference points straight at this LONG, so the new value must appear in the variable
    // itself.
    LONG counter = 41;
    ASSERT_EQ(CallByName(references.Get(), "Increment", {Ref(VT_I4, &counter)}).hr, S_OK);
    EXPECT_EQ(counter, 42);

    // Here the reference is to a whole VARIANT, whose type tag could change too. It must still be
    // VT_I4 after the call.
    OwnedVariant boxed(I4(1));
    ASSERT_EQ(CallByName(references.Get(), "Increment", {RefVariant(&boxed)}).hr, S_OK);
    EXPECT_EQ(boxed->vt, VT_I4);
    EXPECT_EQ(boxed->lVal, 2);

    BSTR a = SysAllocString(u"left");
    BSTR b = SysAllocString(u"right");
    ASSERT_EQ(CallByName(references.Get(), "Swap", {Ref(VT_BSTR, &a), Ref(VT_BSTR, &b)}).hr, S_OK);
    EXPECT_EQ(Utf8(a), "right");
    EXPECT_EQ(Utf8(b), "left");
    // The call exchanged the strings held by the two variables, and the caller still owns both, so
    // each is freed through whatever its variable holds now.
    SysFreeString(a);
    SysFreeString(b);

    LONG parsed = 0;
    // One call answers in two ways: the Boolean comes back as the result and the number through
    // the reference.
    CallResult tryParse = CallByName(references.Get(), "TryParse", {Str("17"), Ref(VT_I4, &parsed)});
    EXPECT_EQ(tryParse.value->vt, VT_BOOL);
    EXPECT_EQ(tryParse.value->boolVal, VARIANT_TRUE);
    EXPECT_EQ(parsed, 17);

    OwnedVariant replaced(Str("a"));
    ASSERT_EQ(CallByName(references.Get(), "Replace", {RefVariant(&replaced)}).hr, S_OK);
    ASSERT_EQ(replaced->vt, VT_BSTR);
    EXPECT_EQ(Utf8(replaced->bstrVal), "replaced:a");

    // The caller's VARTYPE is kept: a double result goes back into the caller's integer.
    LONG doubled = 21;
    ASSERT_EQ(CallByName(references.Get(), "Double", {Ref(VT_I4, &doubled)}).hr, S_OK);
    EXPECT_EQ(doubled, 42);

    // By value: the callee's change stays inside.
    CallResult byValue = CallByName(references.Get(), "Increment", {I4(5)});
    // The argument is a temporary that cannot be inspected afterwards, so only the success of the
    // call is checked.
    EXPECT_EQ(byValue.hr, S_OK);
}

TEST_F(BridgeTest, PropertiesFieldsAndIndexersGetAndPut) {
    auto properties = Fixture("Properties");
    auto values = Fixture("Values");
    ASSERT_TRUE(properties && values);
    IDispatch* p = properties.Get();

    ASSERT_EQ(PutByName(p, "Number", I4(5)).hr, S_OK);
    EXPECT_EQ(CallByName(p, "Number", {}, DISPATCH_PROPERTYGET).value->lVal, 5);
    ASSERT_EQ(PutByName(p, "text", Str("t")).hr, S_OK);
    EXPECT_EQ(TextOf(CallByName(p, "Text", {}, DISPATCH_PROPERTYGET)), "t");
    ASSERT_EQ(PutByName(p, "Field", I4(-4)).hr, S_OK);
    EXPECT_EQ(CallByName(p, "Field", {}, DISPATCH_PROPERTYGET).value->lVal, -4);
    EXPECT_EQ(CallByName(p, "ReadOnlyField", {}, DISPATCH_PROPERTYGET).value->lVal, 7);
    // Writing to a read-only field or property is answered as if no such member existed for a put,
    // not as a failed conversion or an exception.
    EXPECT_EQ(PutByName(p, "ReadOnlyField", I4(1)).hr, DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(PutByName(p, "ReadOnly", I4(1)).hr, DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(PutByName(p, "Number", Str("NaN")).hr, DISP_E_TYPEMISMATCH);

    // PROPERTYPUTREF of an object, read back as the very same pointer.
    DISPID anything = IdOf(p, "Anything");
    // A put passes the new value as an argument named DISPID_PROPERTYPUT, also when the call is a
    // PROPERTYPUTREF.
    ASSERT_EQ(Invoke(p, anything, DISPATCH_PROPERTYPUTREF, {}, {{DISPID_PROPERTYPUT, Disp(values.Get())}}).hr,
              S_OK);
    CallResult back = Invoke(p, anything, DISPATCH_PROPERTYGET);
    ASSERT_EQ(back.value->vt, VT_DISPATCH);
    EXPECT_EQ(back.value->pdispVal, values.Get());

    // The indexer is the default member: DISPID_VALUE and its name "Item" both reach it.
    ASSERT_EQ(Invoke(p, DISPID_VALUE, DISPATCH_PROPERTYPUT, {I4(3)}, {{DISPID_PROPERTYPUT, Str("three")}}).hr,
              S_OK);
    // In the put above, the index 3 is positional and only the value is named. Reading index 3
    // returns the stored text, while index 4 was never set and gives none.
    EXPECT_EQ(TextOf(Invoke(p, DISPID_VALUE, DISPATCH_PROPERTYGET, {I4(3)})), "three");
    EXPECT_EQ(TextOf(CallByName(p, "Item", {I4(4)}, DISPATCH_PROPERTYGET)), "none");
    // Two indexes select another indexer under the same DISPID_VALUE, and a with 5 gives a5.
    EXPECT_EQ(TextOf(Invoke(p, DISPID_VALUE, DISPATCH_PROPERTYGET, {Str("a"), I4(5)})), "a5");
}

TEST_F(BridgeTest, UnknownMembersAndInterfacesAreRejected) {
    auto values = Fixture("Values");
    ASSERT_TRUE(values);
    EXPECT_EQ(IdOf(values.Get(), "NoSuchMember"), DISPID_UNKNOWN);
    std::u16string name = u"NoSuchMember";
    LPOLESTR names[] = {name.data()};
    // Starts at 0 so that DISPID_UNKNOWN afterwards proves the failed lookup wrote to the slot.
    DISPID id = 0;
    EXPECT_EQ(values->GetIDsOfNames(IID_NULL, names, 1, 0, &id), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(id, DISPID_UNKNOWN);
    EXPECT_EQ(Invoke(values.Get(), 0x5EADBEEF, DISPATCH_METHOD).hr, DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(Invoke(values.Get(), DISPID_NEWENUM, DISPATCH_METHOD).hr, DISP_E_MEMBERNOTFOUND);
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    // Invoke reserves its riid parameter, which must be IID_NULL. Any other value is refused even
    // though the member exists and the arguments fit.
    EXPECT_EQ(values->Invoke(IdOf(values.Get(), "ReturnTrue"), IID_IDispatch, 0, DISPATCH_METHOD, &none,
                             nullptr, nullptr, nullptr),
              DISP_E_UNKNOWNINTERFACE);
    // A method called as a property put is not a property.
    EXPECT_EQ(PutByName(values.Get(), "ReturnTrue", I4(1)).hr, DISP_E_MEMBERNOTFOUND);
    // No result slot, no exception slot, no error slot: the call still works or fails cleanly.
    EXPECT_EQ(values->Invoke(IdOf(values.Get(), "ReturnString"), IID_NULL, 0, DISPATCH_METHOD, &none, nullptr,
                             nullptr, nullptr),
              S_OK);
    // A null DISPPARAMS counts as a call without arguments, so TakeInt32 reports a wrong count.
    EXPECT_EQ(values->Invoke(IdOf(values.Get(), "TakeInt32"), IID_NULL, 0, DISPATCH_METHOD, nullptr, nullptr,
                             nullptr, nullptr),
              DISP_E_BADPARAMCOUNT);
}

struct MalformedCase {
    const char* what;
    // Calls the interface directly, so the row controls each count and pointer in DISPPARAMS.
    std::function<HRESULT(IDispatch* target, DISPID takeInt32)> call;
    HRESULT expected;
};

TEST_F(BridgeTest, MalformedCallsAreRefusedWithoutACrash) {
    auto values = Fixture("Values");
    ASSERT_TRUE(values);
    const std::vector<MalformedCase> cases = {
        {"arguments counted but missing",
         [](IDispatch* t, DISPID id) {
             // The fields are rgvarg, rgdispidNamedArgs, cArgs and cNamedArgs: two arguments are
             // announced but the array is null.
             DISPPARAMS p{nullptr, nullptr, 2, 0};
             return t->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &p, nullptr, nullptr, nullptr);
         },
         E_INVALIDARG},
        {"more named arguments than arguments",
         [](IDispatch* t, DISPID id) {
             VARIANT v = I4(1);
             // Both identifiers really exist, so the only inconsistency is two named arguments
             // against a total of one.
             DISPID named[2] = {0, 1};
             DISPPARAMS p{&v, named, 1, 2};
             return t->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &p, nullptr, nullptr, nullptr);
         },
         E_INVALIDARG},
        {"named arguments without their identifiers",
         [](IDispatch* t, DISPID id) {
             VARIANT v = I4(1);
             DISPPARAMS p{&v, nullptr, 1, 1};
             return t->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &p, nullptr, nullptr, nullptr);
         },
         E_INVALIDARG},
        {"a VARTYPE that does not exist",
         [](IDispatch* t, DISPID id) {
             VARIANT v;
             VariantInit(&v);
             v.vt = 0x0fff;
             DISPPARAMS p{&v, nullptr, 1, 0};
             // The only argument has index 0. Starting at 99 shows that the index was written; if
             // it was not, the row returns E_UNEXPECTED and fails.
             UINT error = 99;
             HRESULT hr =
                 t->Invoke(IdOf(t, "Describe"), IID_NULL, 0, DISPATCH_METHOD, &p, nullptr, nullptr, &error);
             return error == 0 ? hr : E_UNEXPECTED;
         },
         DISP_E_BADVARTYPE},
        {"a by-reference argument without its target",
         [](IDispatch* t, DISPID id) {
             VARIANT v = Ref(VT_I4, nullptr);
             DISPPARAMS p{&v, nullptr, 1, 0};
             return t->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &p, nullptr, nullptr, nullptr);
         },
         E_POINTER},
        {"a negative named argument position",
         [](IDispatch* t, DISPID id) {
             VARIANT v = I4(1);
             // Named arguments use zero-based positions, and -7 is neither a position nor
             // DISPID_PROPERTYPUT.
             DISPID named = -7;
             DISPPARAMS p{&v, &named, 1, 1};
             return t->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &p, nullptr, nullptr, nullptr);
         },
         DISP_E_PARAMNOTFOUND},
        {"no names to look up",
         [](IDispatch* t, DISPID) { return t->GetIDsOfNames(IID_NULL, nullptr, 1, 0, nullptr); }, E_POINTER},
    };
    DISPID takeInt32 = IdOf(values.Get(), "TakeInt32");
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.call(values.Get(), takeInt32), c.expected);
    }
    // After all the refused calls, a well-formed call on the same object must still work.
    EXPECT_EQ(TextOf(CallByName(values.Get(), "TakeInt32", {I4(3)})), "System.Int32:3");
}

}  // namespace
}  // namespace velorin::test
