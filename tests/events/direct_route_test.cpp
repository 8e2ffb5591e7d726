// The direct route: the native function has the handler's own signature and receives each parameter
// by the rule of the System V x86-64 C convention (primitives by value, strings as BSTRs, objects and
// structures as borrowed IDispatch pointers, by-reference parameters as addresses).
#include <atomic>
#include <cmath>
#include <string>

#include <automation/oleauto.h>

#include "event_session.h"

namespace velorin::test {
namespace {

// Registers plain C++ functions as event handlers through the host, raises the events by name, and
// checks what the functions received and gave back. The handlers report through their result,
// their by-reference parameters or globals, and the tests compare these with the values given to
// the raising method. The fixture makes a new source object for each test and zeroes the tick
// counters, so handler counts start at zero. The last test hands over a delegate instead of a
// function pointer.
std::atomic<int> g_ticks{0};
std::atomic<int> g_tickSum{0};
void OnTick(int value) {
    ++g_ticks;
    g_tickSum += value;
}

// Answers 42 only when all six parameters match, so one result covers the whole signature. 1 << 40
// does not fit in 32 bits and would expose a truncated integer; 2.5 and 0.25 are exact in binary,
// so comparing them with != holds.
int OnMixed(BSTR text, double scale, float bias, bool flag, long long big, char16_t letter) {
    std::u16string t(text, SysStringLen(text));
    if (t != u"abc" || scale != 2.5 || bias != 0.25f || !flag || big != (1LL << 40) || letter != u'x')
        return -1;
    return 42;
}

// The seven integers and nine doubles exceed the six integer and eight floating-point argument
// registers of the convention, so p and o travel on the stack while the others use registers. Both
// paths are covered by one call.
double OnSpread(int a, double b, int c, double d, int e, int f, int g, int h, double i, double j, double k,
                double l, double m, double n, double o, int p) {
    // Each parameter weighted by its position, so that any two swapped give another sum.
    const double values[] = {double(a), b, double(c), d, double(e), double(f), double(g), double(h),
                             i,         j, k,         l, m,         n,         o,         double(p)};
    double sum = 0;
    for (int index = 0; index < 16; ++index) sum += values[index] * (index + 1);
    return sum;
}

// The half is taken before the increment: 7 gives 3.5 and then becomes 8. Both results go back
// through the addresses, so the raiser sees them after the call.
void OnCounting(int* value, double* half) {
    *half = *value / 2.0;
    *value += 1;
}

// The returned BSTR is newly allocated and passes to the caller, which has to free it. who is only
// borrowed and is not released here.
BSTR OnNaming(IDispatch* who, int day) {
    std::string text = Dispatcher(who).Call("ToString").ToString() + ":" + std::to_string(day);
    // Widens byte by byte, which is right only for ASCII text such as "who:3".
    std::u16string wide(text.begin(), text.end());
    return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

std::atomic<int> g_spotX{0};
void OnSpotted(IDispatch* spot) {
    g_spotX = Dispatcher(spot).Get("X").ToInt32();
}

std::string g_named;
// A null sender leaves "no sender" behind, so the expected "Width" proves that both pointers
// arrived.
void OnNamed(IDispatch* sender, IDispatch* e) {
    g_named = sender != nullptr ? Dispatcher(e).Get("PropertyName").ToString() : "no sender";
}

class DirectRouteTest : public EventTest {
  protected:
    // The base class must run first, because NewObject needs the host it sets up. The counters are
    // globals and would otherwise carry over from an earlier test.
    void SetUp() override {
        EventTest::SetUp();
        g_ticks = 0;
        g_tickSum = 0;
        source_ = NewObject("EventFixture.Source");
    }
    void TearDown() override {
        // Lets go of the source while the host session still exists; the base class ends that
        // session next.
        source_ = Dispatcher();
        EventTest::TearDown();
    }
    Dispatcher source_;
};

TEST_F(DirectRouteTest, EachParameterKindArrivesByTheRule) {
    // The type names list five parameters, yet the handler takes six: the letter is not passed
    // from here but has to come from the source as 'x'.
    source_.Call(clr_id::kRegisterDirect, "Mixed", PointerTo(&OnMixed));
    EXPECT_EQ(
        Invoke(source_, "RaiseMixed", "System.String;System.Double;System.Single;System.Boolean;System.Int64",
               {Variant("abc"), Variant(2.5), Variant(0.25f), Variant(true), Variant(LONGLONG{1} << 40)})
            .ToInt32(),
        42);

    source_.Call(clr_id::kRegisterDirect, "Spread", PointerTo(&OnSpread));
    // The expected sum comes from calling the same function directly with the values the source
    // should send. They are all small multiples of 0.5, so the sums are exact and can be compared
    // for equality.
    double expected = OnSpread(1, 2.5, 3, 4.5, 5, 6, 7, 8, 9.5, 10.5, 11.5, 12.5, 13.5, 14.5, 15.5, 16);
    EXPECT_EQ(Invoke(source_, "RaiseSpread", "", {}).ToDouble(), expected);

    source_.Call(clr_id::kRegisterDirect, "Counting", PointerTo(&OnCounting));
    EXPECT_EQ(Invoke(source_, "RaiseCounting", "System.Int32", {Variant(7)}).ToString(), "8/3.5");

    source_.Call(clr_id::kRegisterDirect, "Naming", PointerTo(&OnNaming));
    // The enumeration parameter is given as the number 3 and reaches the handler as a plain int.
    EXPECT_EQ(Invoke(source_, "RaiseNaming", "System.Object;System.DayOfWeek", {Variant("who"), Variant(3)})
                  .ToString(),
              "who:3");

    source_.Call(clr_id::kRegisterDirect, "Spotted", PointerTo(&OnSpotted));
    // The two coordinates differ, so a handler reading the wrong one would not store 11.
    Invoke(source_, "RaiseSpotted", "System.Int32;System.Int32", {Variant(11), Variant(12)});
    EXPECT_EQ(g_spotX.load(), 11);

    // A generic handler type is served too.
    source_.Call(clr_id::kRegisterDirect, "Named", PointerTo(&OnNamed));
    Invoke(source_, "RaiseNamed", "System.String", {Variant("Width")});
    EXPECT_EQ(g_named, "Width");
}

// The same function attached twice is called twice: one raise with 3 gives two ticks and a sum of
// 6. The three spellings of the event name show that case does not matter for attaching or
// detaching.
TEST_F(DirectRouteTest, EveryAttachmentCountsAndOneRemovalDetachesOne) {
    source_.Call(clr_id::kRegisterDirect, "Tick", PointerTo(&OnTick));
    source_.Call(clr_id::kRegisterDirect, "tick", PointerTo(&OnTick));
    EXPECT_EQ(source_.Call(clr_id::kGetPropertyValue, "TickHandlers").ToInt32(), 2);
    Invoke(source_, "RaiseTick", "System.Int32", {Variant(3)});
    EXPECT_EQ(g_ticks.load(), 2);
    EXPECT_EQ(g_tickSum.load(), 6);
    source_.Call(clr_id::kUnRegisterDirect, "TICK", PointerTo(&OnTick));
    EXPECT_EQ(source_.Call(clr_id::kGetPropertyValue, "TickHandlers").ToInt32(), 1);
    source_.Call(clr_id::kUnRegisterDirect, "Tick", PointerValue(0));  // zero: nothing happens
    EXPECT_EQ(source_.Call(clr_id::kGetPropertyValue, "TickHandlers").ToInt32(), 1);
    source_.Call(clr_id::kUnRegisterDirect, "Tick", PointerTo(&OnTick));
    source_.Call(clr_id::kUnRegisterDirect, "Tick", PointerTo(&OnTick));  // none left: nothing happens
    EXPECT_EQ(source_.Call(clr_id::kGetPropertyValue, "TickHandlers").ToInt32(), 0);
}

// Each case must fail during registration itself, before any event is raised. Only a
// characteristic part of each message is compared.
TEST_F(DirectRouteTest, WhatTheRuleCannotCarryIsRefusedAtRegistration) {
    struct Case {
        const char* event;
        Variant pointer;
        const char* part;
    };
    const Case cases[] = {
        {"Pointer", PointerTo(&OnTick), "parameter 'text' is passed by reference"},
        {"Tick", PointerValue(0), "FunctionPointer"},
        {"NoSuchEvent", PointerTo(&OnTick), "EventInfo cannot be found: NoSuchEvent"},
    };
    for (const Case& c : cases) {
        std::string message = ErrorOf([&] { source_.Call(clr_id::kRegisterDirect, c.event, c.pointer); });
        EXPECT_NE(message.find(c.part), std::string::npos) << c.event << ": " << message;
    }
    // The refused zero pointer for Tick must not have left a handler behind.
    EXPECT_EQ(source_.Call(clr_id::kGetPropertyValue, "TickHandlers").ToInt32(), 0);
}

}  // namespace
}  // namespace velorin::test

namespace velorin::test {
namespace {

// Delegates given by the caller: the direct route re-creates one as the event's handler type; the proxy
// route takes only its two callback types.
TEST_F(DirectRouteTest, DelegatesAreReCreatedForTheEventOrRefusedByTheProxy) {
    Variant quiet = Invoke(StaticObject("EventFixture.Delegates"), "Quiet", "", {});
    // Adding 2 to the number of a registration member selects the form that takes a delegate
    // instead of a pointer.
    source_.Call(clr_id::kRegisterDirect + 2, "Changed", quiet);
    EXPECT_EQ(source_.Call(clr_id::kGetPropertyValue, "ChangedHandlers").ToInt32(), 1);
    Invoke(source_, "RaiseChanged", "", {});
    // Removal is given the caller's own delegate, not the re-created one, and must still find the
    // handler: the count falls from 1 to 0.
    source_.Call(clr_id::kUnRegisterDirect + 2, "Changed", quiet);
    EXPECT_EQ(source_.Call(clr_id::kGetPropertyValue, "ChangedHandlers").ToInt32(), 0);
    std::string message = ErrorOf([&] { source_.Call(clr_id::kRegister + 2, "Changed", quiet); });
    // The first 26 characters are exactly the opening line of the message with its line break.
    EXPECT_EQ(message.substr(0, 26), "Invalid function pointer.\n");
    EXPECT_EQ(source_.Call(clr_id::kGetPropertyValue, "ChangedHandlers").ToInt32(), 0);
}

}  // namespace
}  // namespace velorin::test
