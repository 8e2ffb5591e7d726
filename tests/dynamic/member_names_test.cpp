// Member names with an embedded NUL: no .NET member has one, but the platform's lookups stop reading
// at it, so such a name must be refused on every by-name path, whether or not a type list is given.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dynamic_session.h"

namespace velorin::test {
namespace {

using namespace std::string_view_literals;

// One by-name path: the label shown when the case fails, and the call to make on the widget that
// the loop passes in.
struct NulNameCase {
    const char* path;
    std::function<void(const Dispatcher& widget)> call;
};

// Each case sends a bad name down one path, with the other arguments in place so that the name is
// the reason for refusal. The valid calls after the loop then show that the same widget still
// works and kept its state.
TEST_F(DynamicTest, MemberNamesWithAnEmbeddedNulAreRefused) {
    // The sv suffix keeps the full length, here five characters with the NUL inside. A plain
    // literal pointer would end at "Add", which is a real method, and the call would succeed.
    const Variant addX(u"Add\0X"sv);
    const Variant nameX(u"Name\0X"sv);
    const Variant itemX(u"Item\0X"sv);
    const Variant countX(u"Count\0X"sv);
    const Variant echoX(u"Echo\0X"sv);
    const Variant changedX(u"Changed\0X"sv);
    // Public is 16 and Instance is 4.
    const Variant publicInstance(20);  // BindingFlags.Public | BindingFlags.Instance
    // The registration cases need some pointer argument. The value 1 is no real callback, which is
    // enough because the name has to be refused before a handler is attached.
    const Variant pointer = HostObject().Call(host_id::kCreateManagedPointer, LONGLONG{1});
    // The lambdas hold references to the names above, which works because they run only within
    // this function.
    const std::vector<NulNameCase> cases = {
        {"GetMethod", [&](const Dispatcher& w) { w.Call(97, addX); }},
        {"GetMethod with type names",
         [&](const Dispatcher& w) { w.Call(98, addX, "System.Int32;System.Int32"); }},
        {"InvokeMethod", [&](const Dispatcher& w) { w.Call(clr_id::kInvokeMethod, addX); }},
        {"InvokeMethod with type names",
         [&](const Dispatcher& w) {
             w.Call(clr_id::kInvokeMethodWithTypeNames, addX, "System.Int32;System.Int32",
                    NewArray({1, 2}).Get());
         }},
        {"InvokeMethod with types",
         [&](const Dispatcher& w) {
             // The parameter types come as a list of Type objects here, not as a string of names.
             w.Call(clr_id::kInvokeMethodWithTypes, addX, TypeList("System.Int32;System.Int32").Get(),
                    NewArray({1, 2}).Get());
         }},
        {"InvokeMethod by its name",
         [&](const Dispatcher& w) {
             // Calling by member name makes the dispatch layer look up the number and choose the
             // overload from the arguments, a different way in from the fixed numbers above.
             w.Call("InvokeMethod", addX, "System.Int32;System.Int32", NewArray({1, 2}).Get());
         }},
        {"InvokeGenericMethod",
         [&](const Dispatcher& w) {
             w.Call(clr_id::kInvokeGenericMethodWithTypeNames, echoX, TypeList("System.Int32").Get(),
                    "System.Int32", NewArray({4}).Get());
         }},
        {"GetPropertyValue", [&](const Dispatcher& w) { w.Call(clr_id::kGetPropertyValue, nameX); }},
        {"GetPropertyValue with type names",
         [&](const Dispatcher& w) {
             w.Call(clr_id::kGetPropertyValueByTypeNames, itemX, "System.Int32", 1);
         }},
        {"SetPropertyValue", [&](const Dispatcher& w) { w.Call(clr_id::kSetPropertyValue, nameX, "n"); }},
        {"SetPropertyValue with type names",
         [&](const Dispatcher& w) {
             w.Call(clr_id::kSetPropertyValueByTypeNames, itemX, "System.Int32", 4, 2);
         }},
        {"GetFieldValue", [&](const Dispatcher& w) { w.Call(clr_id::kGetFieldValue, countX); }},
        {"GetField with binding flags", [&](const Dispatcher& w) { w.Call(65, countX, publicInstance); }},
        {"SetFieldValue", [&](const Dispatcher& w) { w.Call(clr_id::kSetFieldValue, countX, 3); }},
        {"GetEvent", [&](const Dispatcher& w) { w.Call(115, changedX); }},
        {"GetEvent with binding flags", [&](const Dispatcher& w) { w.Call(116, changedX, publicInstance); }},
        {"RegisterEventCallBack",
         [&](const Dispatcher& w) { w.Call(clr_id::kRegisterEventCallBack, changedX, pointer); }},
        {"RegisterEventCallBackDirect",
         [&](const Dispatcher& w) { w.Call(clr_id::kRegisterEventCallBackDirect, changedX, pointer); }},
    };
    // One widget serves every case, so anything a refused call changed would still be there for
    // the checks at the end.
    Dispatcher widget = NewObject("DynamicFixture.Widget");
    for (const NulNameCase& c : cases) {
        SCOPED_TRACE(c.path);
        // When a call does not raise, ErrorOf records a failure and returns an empty text, so both
        // searches below fail too and name the path through the trace.
        std::string message = ErrorOf([&] { c.call(widget); });
        EXPECT_NE(message.find("A member name cannot contain a NUL character: \""), std::string::npos)
            << message;
        // The message must show the NUL as a visible backslash and zero, followed by the X and the
        // closing quote. This proves that the whole name was reported and not just the part before
        // the NUL.
        EXPECT_NE(message.find("\\0X\""), std::string::npos) << message;
    }
    // The same calls with the name alone still work, and a refused name leaves nothing behind.
    EXPECT_EQ(widget
                  .Call(clr_id::kInvokeMethodWithTypeNames, "Add", "System.Int32;System.Int32",
                        NewArray({1, 2}).Get())
                  .ToInt32(),
              3);
    // The SetFieldValue case tried to store 3 in Count, so 0 shows that nothing was written.
    EXPECT_EQ(widget.Call(clr_id::kGetFieldValue, "Count").ToInt32(), 0);
    // Two cases tried to register a handler for Changed, and neither may have been added.
    EXPECT_EQ(widget.Call(clr_id::kGetPropertyValue, "ChangedHandlers").ToInt32(), 0);
}

// Here the NUL is the last character, with nothing after it, so a check that only looked for text
// behind the NUL would miss it.
TEST_F(DynamicTest, MemberNamesWithAnEmbeddedNulAreRefusedOnStaticObjects) {
    Dispatcher widgets = StaticObject("DynamicFixture.Widget");
    // Each name is tried both as a field and as a method.
    for (std::u16string_view name : {u"Total\0"sv, u"Concat\0"sv}) {
        EXPECT_NE(ErrorOf([&] {
                      widgets.Call(clr_id::kGetFieldValue, Variant(name));
                  }).find("A member name cannot contain a NUL character"),
                  std::string::npos);
        EXPECT_NE(ErrorOf([&] {
                      widgets.Call(clr_id::kInvokeMethodWithTypeNames, Variant(name),
                                   "System.Object;System.Object[]",
                                   NewArray({1, NewArray({}).Object()}).Get());
                  }).find("A member name cannot contain a NUL character"),
                  std::string::npos);
    }
}

}  // namespace
}  // namespace velorin::test
