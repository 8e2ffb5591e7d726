// The generic delegate wrappers: their numbers, the wrapping check, and members forwarded to the held
// platform delegate; ClrHost.ToGenericPredicate.
#include <string>

#include "event_session.h"

namespace velorin::test {
namespace {

// Wraps platform delegates made by the fixture's factories in the bridge's generic wrapper classes
// and uses them through IDispatch. Made obtains a delegate, Wrap passes it to a wrapper's
// constructor, and the tests then look at member numbers, constructor errors and call results.
// Further tests send a wrapper back into a platform method and turn functions into predicates.
class GenericDelegatesTest : public EventTest {
  protected:
    // A platform delegate made by a fixture factory, as the bridge hands it out.
    Variant Made(const char* factory) const {
        return Invoke(StaticObject("EventFixture.Delegates"), factory, "", {});
    }
    // The number added to kClrCreateInstanceByName is the count of constructor arguments, here the
    // one value to wrap. A refused value surfaces as a DispatchError, which the error test relies
    // on.
    Dispatcher Wrap(const char* wrapper, const Variant& value) const {
        return Dispatcher(
            HostObject().Call(host_id::kClrCreateInstanceByName + 1, wrapper, value).ToDispatch());
    }
    static std::string TypeName(const Variant& type) {
        return Dispatcher(type.ToDispatch()).Call("ToString").ToString();
    }
};

// The type arguments take the first numbers from 0, so Method comes at their count: 1 for
// GenericAction, 2 for GenericFunc2, 17 for GenericFunc17. AsClrObject follows 25 numbers after
// Method, or 26 where the result type is itself a type argument, as in 43 - 17 for GenericFunc17.
TEST_F(GenericDelegatesTest, NumbersFollowTheCountOfTypeArguments) {
    struct Case {
        const char* wrapper;
        const char* factory;
        DISPID asClrObject;
        DISPID method;  // the first number after the type arguments
    };
    const Case cases[] = {
        {"VURurOrodozi.GenericAction", "Ignore", 26, 1},
        {"VURurOrodozi.GenericFunc", "Constant", 27, 1},
        {"VURurOrodozi.GenericFunc2", "Length", 28, 2},
        {"VURurOrodozi.GenericAction16", "Ignore16", 41, 16},
        {"VURurOrodozi.GenericFunc17", "Sum16", 43, 17},
        {"VURurOrodozi.GenericPredicate", "IsTwo", 26, 1},
        {"VURurOrodozi.GenericComparison", "ByLength", 26, 1},
        {"VURurOrodozi.GenericConverter", "Text", 28, 2},
        {"VURurOrodozi.GenericEventHandler", "Quiet", 26, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wrapper);
        Dispatcher wrapper = Wrap(c.wrapper, Made(c.factory));
        EXPECT_EQ(wrapper.IdOf("AsClrObject"), c.asClrObject);
        EXPECT_EQ(wrapper.IdOf("Method"), c.method);
        // The wrapped type is named after the wrapper class, not after the delegate it holds.
        std::string wrapped = TypeName(wrapper.Call("GetWrappedType"));
        EXPECT_EQ(wrapped, c.wrapper);
    }
}

// The commas in the message show the expected number of type arguments: <> is one, <,> is two. A
// delegate with the right number is still refused when its definition differs, as with the
// function Length given to the converter wrapper. A value that is not generic at all gets the
// shorter message.
TEST_F(GenericDelegatesTest, TheWrappingCheckNamesTheParameterAndTheDefinition) {
    struct Case {
        const char* wrapper;
        Variant value;
        const char* error;
    };
    const Case cases[] = {
        {"VURurOrodozi.GenericAction", Made("IgnorePair"),
         "genericObject object is not of generic type 'System.Action<>'"},
        {"VURurOrodozi.GenericAction2", Made("Ignore"),
         "genericObject object is not of generic type 'System.Action<,>'"},
        {"VURurOrodozi.GenericFunc2", Variant("text"), "genericObject is not a generic type"},
        {"VURurOrodozi.GenericConverter", Made("Length"),
         "genericObject object is not of generic type 'System.Converter<,>'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorOf([&] { Wrap(c.wrapper, c.value); }), c.error) << c.wrapper;
    }
}

TEST_F(GenericDelegatesTest, MembersForwardToTheHeldDelegate) {
    Dispatcher length = Wrap("VURurOrodozi.GenericFunc2", Made("Length"));
    EXPECT_EQ(TypeName(length.Get("T1")), "System.String");
    EXPECT_EQ(TypeName(length.Get("T2")), "System.Int32");
    // Number 5 invokes with plain values and returns a plain one; number 6 below takes its
    // argument as a ClrObject and returns the result as an object, so that result is read through
    // ToString.
    EXPECT_EQ(length.Call(5, "abcd").ToInt32(), 4);
    Dispatcher asClr(length.Call(6, HostObject().Call(host_id::kAsClrObject, "abc")).ToDispatch());
    EXPECT_EQ(asClr.Call(clr_id::kToString).ToString(), "3");
    // Asynchronously, without a completion callback: EndInvoke gives the result.
    Variant pending = length.Call(7, "abcde", Variant(), Variant());
    // EndInvoke needs the object returned by the begin call and waits for completion, so no other
    // synchronization is required. "abcde" gives 5.
    EXPECT_EQ(length.Call(9, pending).ToInt32(), 5);

    Dispatcher byLength = Wrap("VURurOrodozi.GenericComparison", Made("ByLength"));
    // Compares by length: 2 against 1 gives 1.
    EXPECT_EQ(byLength.Call("Invoke", "aa", "b").ToInt32(), 1);
    Dispatcher text = Wrap("VURurOrodozi.GenericConverter", Made("Text"));
    EXPECT_EQ(text.Call("Invoke", 7).ToString(), "#7");
    Dispatcher constant = Wrap("VURurOrodozi.GenericFunc", Made("Constant"));
    EXPECT_EQ(constant.Call("Invoke").ToString(), "constant");
}

// A wrapper given where a method takes a delegate reaches it as the platform delegate itself.
TEST_F(GenericDelegatesTest, APredicateWrapperReachesListFindAsThePlatformDelegate) {
    Dispatcher list = NewObject("System.Collections.Generic.List`1[[System.Int32]]");
    for (int v : {1, 2, 3}) Invoke(list, "Add", "System.Int32", {Variant(v)});
    Dispatcher isTwo = Wrap("VURurOrodozi.GenericPredicate", Made("IsTwo"));
    // The value 2 sits at index 1 of {1, 2, 3}. The result also differs from the -1 that FindIndex
    // gives when nothing matches.
    EXPECT_EQ(
        Invoke(list, "FindIndex", "System.Predicate`1[[System.Int32]]", {Variant(isTwo.Get())}).ToInt32(), 1);
}

TEST_F(GenericDelegatesTest, ToGenericPredicateTurnsAFunctionIntoAPredicate) {
    Dispatcher isEven = Wrap("VURurOrodozi.GenericFunc2", Made("IsEven"));
    // Number 76 takes a function wrapper alone and finds the element type from it; number 75 below
    // takes the bare delegate and has to be told the type.
    Dispatcher fromWrapper(HostObject().Call(76, isEven.Get()).ToDispatch());
    EXPECT_EQ(TypeName(fromWrapper.Get("T")), "System.Int32");
    EXPECT_TRUE(fromWrapper.Call("Invoke", 4).ToBool());
    EXPECT_FALSE(fromWrapper.Call("Invoke", 3).ToBool());
    Dispatcher fromFunction(HostObject().Call(75, Made("IsEven"), TypeOf("System.Int32").Get()).ToDispatch());
    EXPECT_TRUE(fromFunction.Call("Invoke", 8).ToBool());
    // Length takes a string and returns an int, so it cannot serve as a predicate on Int32. The
    // wording is left open, but an error with some text is required.
    EXPECT_FALSE(
        ErrorOf([&] { HostObject().Call(75, Made("Length"), TypeOf("System.Int32").Get()); }).empty());
}

}  // namespace
}  // namespace velorin::test
