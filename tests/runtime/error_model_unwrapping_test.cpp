// The unwrapping rule: a caller sees the error of the member it reached, not the reflection wrapper
// around it, both in the failed call's exception information and through GetException/ThrowException.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <automation/automation.h>
#include <automation/dispatch.h>

#include "support/clr_host_ids.h"
#include "support/clr_session.h"

namespace {

using automation::ComPtr;
using automation::Dispatcher;
using automation::DispatchError;
using automation::Variant;
using velorin::test::ClrSessionTest;
using namespace velorin::test::host_id;

// Builds platform exceptions through the host, puts layers of TargetInvocationException around
// them and checks which error the caller ends up with. Create makes the exceptions,
// InvocationError adds one layer, and AsExceptionWrapper turns the result into the object handed
// to kGetException and kThrowException. Invocation layers must go, the cause carried by the
// member's own error must stay, and an invocation error with nothing inside is kept. The constant
// is the platform's default message for such a layer, so it tells whether the layer is still
// there.
constexpr const char* kInvocationWrapperText = "Exception has been thrown by the target of an invocation.";

class UnwrappingRuleTest : public ClrSessionTest {
  protected:
    // A platform exception wrapped for the caller (VURurOrodozi.Exception).
    ComPtr<IDispatch> AsExceptionWrapper(const Variant& platformException) {
        // The wrapper class is asked for by name, so the exception comes back as a
        // VURurOrodozi.Exception.
        return Dispatcher(Host()).Call(kWrapByName, platformException, "VURurOrodozi.Exception").ToDispatch();
    }
    // The result stays a Variant so that it can be passed straight on as a constructor argument,
    // which is how one exception is nested in another.
    Variant Create(const char* type, const Variant& a) {
        return Dispatcher(Host()).Call("ClrCreateInstance", type, a);
    }
    Variant Create(const char* type, const Variant& a, const Variant& b) {
        return Dispatcher(Host()).Call("ClrCreateInstance", type, a, b);
    }
    // TargetInvocationException("outer", inner)
    Variant InvocationError(const Variant& inner) {
        // The text "outer" differs from every inner message used here, so a test that reads the
        // wrong layer fails on the text.
        return Create("System.Reflection.TargetInvocationException", Variant("outer"), inner);
    }
};

TEST_F(UnwrappingRuleTest, AConstructorsOwnErrorReachesTheCallersExceptionInformation) {
    Dispatcher host(Host());
    try {
        // The identifier one above kClrCreateInstanceByName is called with a constructor argument;
        // the plain one is used further down with a type name alone.
        host.Call(kClrCreateInstanceByName + 1, "System.Uri", "::not a uri::");
        // FAIL returns from the test, so the record is not examined when the constructor raised
        // nothing.
        FAIL() << "the constructor raised nothing";
    } catch (const DispatchError& e) {
        // The call's own result only says that an exception occurred; the specific code travels in
        // the exception information and is read through scode below.
        EXPECT_EQ(e.hresult(), DISP_E_EXCEPTION);
        EXPECT_NE(e.description(), kInvocationWrapperText);
        EXPECT_NE(e.description().find("Invalid URI"), std::string::npos) << e.description();
        EXPECT_EQ(e.scode(), static_cast<SCODE>(0x80131537)) << "the format error's own HRESULT";
    }
    Dispatcher last(host.Call(kGetLastClrError).ToDispatch());
    EXPECT_NE(last.Get("Message").ToString().find("Invalid URI"), std::string::npos)
        << "the last record is the re-raised inner error";
}

TEST_F(UnwrappingRuleTest, TheTypeNotFoundMessageCarriesTheNameAsPassed) {
    try {
        Dispatcher(Host()).Call(kClrCreateInstanceByName, "Foo.Bar");
        FAIL() << "Foo.Bar was created";
    } catch (const DispatchError& e) {
        EXPECT_EQ(e.description(), "Type cannot be found: Foo.Bar");
    }
}

struct Nesting {
    const char* name;
    // Zero leaves the argument error bare. The cases go up to three, so removing just one or two
    // layers would not pass.
    int invocationLayers;  // around the argument error
};

void PrintTo(const Nesting& m, std::ostream* out) {
    *out << m.name;
}

class UnwrappingNestingTest : public UnwrappingRuleTest, public ::testing::WithParamInterface<Nesting> {};

TEST_P(UnwrappingNestingTest, GetExceptionGivesTheInnerErrorAndThrowExceptionRaisesIt) {
    Variant error = Create("System.ArgumentException", Variant("the argument error"));
    // Each pass puts the current error inside a new layer, from the inside out. With 2 layers the
    // chain reads "outer", "outer", "the argument error", and unwrapping must reach the third.
    for (int i = 0; i < GetParam().invocationLayers; ++i) error = InvocationError(error);
    ComPtr<IDispatch> wrapper = AsExceptionWrapper(error);
    ASSERT_TRUE(wrapper);

    Dispatcher host(Host());
    Dispatcher unwrapped(host.Call(kGetException, wrapper).ToDispatch());
    EXPECT_EQ(unwrapped.Get("Message").ToString(), "the argument error");
    // GetType on a wrapper answers for the exception it holds, so this checks the platform type
    // that is left after unwrapping.
    EXPECT_EQ(Dispatcher(unwrapped.Call("GetType").ToDispatch()).Get("FullName").ToString(),
              "System.ArgumentException");
    try {
        host.Call(kThrowException, wrapper);
        FAIL() << "ThrowException returned";
    } catch (const DispatchError& e) {
        EXPECT_EQ(e.description(), "the argument error");
        // E_INVALIDARG is the HRESULT that System.ArgumentException carries, so the code as well
        // as the text must come from the innermost error.
        EXPECT_EQ(e.scode(), static_cast<SCODE>(E_INVALIDARG));
    }
}

INSTANTIATE_TEST_SUITE_P(Layers, UnwrappingNestingTest,
                         ::testing::Values(Nesting{"Bare", 0}, Nesting{"OneInvocationError", 1},
                                           Nesting{"InvocationErrorAroundInvocationError", 2},
                                           Nesting{"ThreeLayers", 3}),
                         [](const ::testing::TestParamInfo<Nesting>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(UnwrappingRuleTest, TheImmediateInnerErrorWinsOverItsOwnCause) {
    // Only the reflection wrapper goes: the member's error keeps the cause it carries.
    Variant cause = Create("System.ArgumentException", Variant("its cause"));
    Variant memberError = Create("System.InvalidOperationException", Variant("the member's error"), cause);
    ComPtr<IDispatch> wrapper = AsExceptionWrapper(InvocationError(memberError));
    ASSERT_TRUE(wrapper);
    Dispatcher unwrapped(Dispatcher(Host()).Call(kGetException, wrapper).ToDispatch());
    // Unwrapping must stop at the first error that is not an invocation error. Following the chain
    // to its end would give "its cause" instead.
    EXPECT_EQ(unwrapped.Get("Message").ToString(), "the member's error");
    EXPECT_EQ(Dispatcher(unwrapped.Get("InnerException").ToDispatch()).Get("Message").ToString(),
              "its cause");
}

TEST_F(UnwrappingRuleTest, AnInvocationErrorWithoutInnerErrorStaysAsItIs) {
    // TargetInvocationException(null), made by the platform's activator from a list of one null.
    Dispatcher host(Host());
    Variant type = host.Call("GetType", "System.Reflection.TargetInvocationException");
    // The elements of a new object array start as null, so a length of 1 is already the list of
    // one null argument.
    Variant oneNull = host.Call("CreateObjectArray", 1);
    Variant outer = Dispatcher(host.Get("Activator").ToDispatch()).Call(4, type, oneNull);
    ComPtr<IDispatch> wrapper = AsExceptionWrapper(outer);
    ASSERT_TRUE(wrapper);
    Dispatcher unwrapped(host.Call(kGetException, wrapper).ToDispatch());
    // No message was passed to the constructor, so the platform's default text appears. Getting it
    // back shows that unwrapping kept the outer error instead of returning the null inside it.
    EXPECT_EQ(unwrapped.Get("Message").ToString(), kInvocationWrapperText);
}

TEST_F(UnwrappingRuleTest, CreateExceptionMakesAnExceptionWithoutRaisingIt) {
    Dispatcher host(Host());
    // The record has to be empty first, or an exception left by an earlier test would look as if
    // kCreateException had raised it.
    host.Call(80);  // ClearLastClrException
    Dispatcher made(host.Call(kCreateException, "made, not raised").ToDispatch());
    EXPECT_EQ(made.Get("Message").ToString(), "made, not raised");
    EXPECT_EQ(made.Get("HResult").ToInt32(), static_cast<int32_t>(0x80131500));
    Variant last = host.Call(kGetLastClrError);
    // No record may show up as an empty variant or as a null object pointer, and either is
    // accepted.
    EXPECT_TRUE(last.IsEmpty() || (last.Type() == VT_DISPATCH && last.pdispVal == nullptr))
        << "nothing was raised";

    Dispatcher same(host.Call(kGetException, made.Object()).ToDispatch());
    EXPECT_EQ(same.Get("Message").ToString(), "made, not raised") << "a plain exception passes unchanged";
}

TEST_F(UnwrappingRuleTest, DescribeExceptionsAcceptsNothing) {
    Dispatcher host(Host());
    // The empty Variant stands for no exception at all. Only the absence of an error is checked;
    // the result is ignored.
    EXPECT_NO_THROW(host.Call(kDescribeExceptions, Variant()));
}

TEST_F(UnwrappingRuleTest, ThrowExceptionWithNothingIsAnArgumentError) {
    try {
        // The cast gives the null an interface type, so the argument is a missing object and not
        // the empty Variant of the test above.
        Dispatcher(Host()).Call(kThrowException, static_cast<IDispatch*>(nullptr));
        FAIL() << "nothing was raised";
    } catch (const DispatchError& e) {
        EXPECT_EQ(e.hresult(), DISP_E_EXCEPTION);
        // Just the lower-case word is looked for, which leaves the rest of the message free to
        // change.
        EXPECT_NE(e.description().find("exception"), std::string::npos) << e.description();
    }
}

}  // namespace
