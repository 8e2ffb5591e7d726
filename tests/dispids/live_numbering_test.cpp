// The numbers as live objects answer them: GetIDsOfNames on an object of each pinned class, reached
// from a fresh ClrHost by dispatch identifier as a client reaches it, gives the table's number for
// every name that has one number, and one of the name's numbers for an overloaded name. Names are
// matched ignoring case.
#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <automation/automation.h>
#include <automation/dispatch.h>

#include "clr_session.h"
#include "pinned_numbers.h"

namespace {

using automation::ComPtr;
using automation::Dispatcher;
using automation::DispatchError;
using velorin::dispids::PinnedClass;
using Host = VURurOrodozi::ClrHostDispId;

// How a client obtains an object of the class from ClrHost.
struct LiveClass {
    PinnedClass pinned;
    // Runs inside the test body, because it needs a live host. Both a DispatchError and an empty
    // pointer from it fail the test.
    std::function<ComPtr<IDispatch>(const Dispatcher& host)> obtain;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter;
// otherwise it would fall back to dumping the struct's bytes.
void PrintTo(const LiveClass& live, std::ostream* out) {
    *out << live.pinned.managed_name;
}

// For objects that the host hands out as a property without arguments; the ones that need
// arguments go through Call instead.
ComPtr<IDispatch> Property(const Dispatcher& host, DISPID id) {
    return host.Get(id).ToDispatch();
}

// Evaluated while the tests are registered, before a fixture exists, so it may only store ways to
// obtain objects and must not touch the runtime itself.
std::vector<LiveClass> LiveClasses() {
    namespace d = velorin::dispids;
    // Returns a copy of the table entry, so each case owns its rows for as long as GoogleTest
    // keeps the parameter.
    auto pinned = [](const char* name) {
        for (PinnedClass& c : d::PinnedClasses()) {
            if (c.managed_name == name) return c;
        }
        // A name without a table still yields a case under that name instead of stopping
        // registration; with no rows to compare, the test then checks only that the object can be
        // obtained.
        return PinnedClass{name, {}};
    };
    return {
        {pinned(d::clr_host::kManagedName), [](const Dispatcher& host) { return host.Object(); }},
        {pinned(d::exception::kManagedName),
         [](const Dispatcher& host) { return host.Call(Host::CreateException, "pinned").ToDispatch(); }},
        {pinned(d::clr_object::kManagedName),
         [](const Dispatcher& host) { return host.Call(Host::AsClrObject, "pinned").ToDispatch(); }},
        {pinned(d::object_array::kManagedName),
         [](const Dispatcher& host) { return host.Call(Host::CreateObjectArray, 2).ToDispatch(); }},
        {pinned(d::type_array::kManagedName),
         [](const Dispatcher& host) {
             return host.Call(Host::GetTypes, "System.String;System.Int32").ToDispatch();
         }},
        {pinned(d::activator::kManagedName),
         [](const Dispatcher& host) { return Property(host, Host::Activator); }},
        {pinned(d::assembly_helper::kManagedName),
         [](const Dispatcher& host) { return Property(host, Host::AssemblyHelper); }},
        {pinned(d::type_helper::kManagedName),
         [](const Dispatcher& host) { return Property(host, Host::TypeHelper); }},
        {pinned(d::app_domain_helper::kManagedName),
         [](const Dispatcher& host) { return Property(host, Host::AppDomainHelper); }},
    };
}

std::string Lowered(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string Join(const std::set<DISPID>& ids) {
    std::string out;
    for (DISPID id : ids) out += (out.empty() ? "" : ", ") + std::to_string(id);
    return out;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one the session fixture already has.
class LiveObjectNumbers : public velorin::test::ClrSessionTest,
                          public ::testing::WithParamInterface<LiveClass> {};

TEST_P(LiveObjectNumbers, NamesAnswerTheirPinnedNumbers) {
    const PinnedClass& pinned = GetParam().pinned;
    // Within the fixture, Host() is the inherited member function, which hides the file's alias
    // Host for the identifier struct.
    Dispatcher host(Host());
    ComPtr<IDispatch> raw;
    try {
        raw = GetParam().obtain(host);
    } catch (const DispatchError& e) {
        FAIL() << "cannot obtain a " << pinned.managed_name << ": " << e.what();
    }
    // Obtaining may succeed and still give an empty pointer; stop here, since everything below
    // calls through the object.
    ASSERT_TRUE(raw) << "ClrHost gave no " << pinned.managed_name;
    Dispatcher object(raw);

    // Rows with the same name are merged, so an overloaded name collects the numbers of all its
    // overloads. table_numbers holds the numbers of the whole class and serves to recognise one
    // that belongs to another member.
    std::map<std::string, std::set<DISPID>> numbers_by_name;
    std::set<DISPID> table_numbers;
    for (const auto& pin : pinned.pins) {
        numbers_by_name[pin.name].insert(pin.allowed.begin(), pin.allowed.end());
        table_numbers.insert(pin.allowed.begin(), pin.allowed.end());
    }
    for (const auto& [name, ids] : numbers_by_name) {
        // The first number answered for this name, with DISPID_UNKNOWN meaning none yet. If the
        // exact spelling fails, the lowercase answer takes its place.
        DISPID first = DISPID_UNKNOWN;
        for (const std::string& spelling : {name, Lowered(name)}) {
            DISPID actual = DISPID_UNKNOWN;
            try {
                actual = object.IdOf(spelling);
            } catch (const DispatchError& e) {
                ADD_FAILURE() << pinned.managed_name << "." << spelling << ": expected " << Join(ids)
                              << ", GetIDsOfNames failed: " << e.what();
                // Goes on to the other spelling, and skips the comparisons below, which would only
                // report the same failure again as a wrong number.
                continue;
            }
            if (first == DISPID_UNKNOWN) first = actual;
            EXPECT_EQ(actual, first) << pinned.managed_name << "." << spelling
                                     << " answers another number than " << name;
            // One number in the table demands exactly that answer. For a name with {28, 29} in a
            // class that also lists 201 elsewhere, 28 passes, 201 fails, and 999 passes because no
            // row claims it.
            if (ids.size() == 1) {
                EXPECT_EQ(actual, *ids.begin()) << pinned.managed_name << "." << spelling << ": expected "
                                                << *ids.begin() << ", actual " << actual;
            } else {
                // An overloaded name answers one of its numbers or one that stands for all of them,
                // never the number of another member.
                EXPECT_TRUE(ids.count(actual) || !table_numbers.count(actual))
                    << pinned.managed_name << "." << spelling << ": expected one of " << Join(ids)
                    << " or a number of its own, actual " << actual << ", which belongs to another member";
            }
        }
    }
}

std::string ClassName(const ::testing::TestParamInfo<LiveClass>& info) {
    std::string name = info.param.pinned.managed_name;
    // GoogleTest accepts only letters, digits and underscores in a parameter name, so the dots of
    // the managed name have to go.
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Tables, LiveObjectNumbers, ::testing::ValuesIn(LiveClasses()), ClassName);

// A number reaches the member its table names: one call per class by the header constant and the
// same call by name give the same answer, and the answer is that member's.
struct CallCase {
    // Becomes part of the test's name too, so it must be unique among the cases and free of spaces
    // and punctuation.
    const char* label;
    std::function<ComPtr<IDispatch>(const Dispatcher& host)> target;
    // Must denote the same member as name below, since both calls are held against one expected
    // text.
    DISPID id;
    const char* name;
    WORD flags;
    const char* argument;       // nullptr: no argument
    const char* read_property;  // nullptr: the result is text itself; else read this property of it
    // Compared with the result's text form, so numbers are written as strings, such as "2" for a
    // length.
    const char* expected;
};

void PrintTo(const CallCase& c, std::ostream* out) {
    *out << c.label;
}

// A result that is an object, such as the type returned by GetType, has no fixed text to compare
// here, so one of its properties is read by name and compared instead.
std::string ResultText(const automation::Variant& result, const char* read_property) {
    if (read_property == nullptr) return result.ToString();
    return Dispatcher(result.ToDispatch()).Get(read_property).ToString();
}

std::vector<CallCase> CallCases() {
    using Exception = VURurOrodozi::ExceptionDispId;
    using ClrObject = VURurOrodozi::ClrObjectDispId;
    using ObjectArray = VURurOrodozi::ObjectArrayDispId;
    using TypeHelper = VURurOrodozi::TypeHelperDispId;
    auto host_itself = [](const Dispatcher& host) { return host.Object(); };
    auto exception = [](const Dispatcher& host) {
        // The text given here is what the ExceptionMessage case expects back, so the two must
        // change together; the same holds for clr_object and ClrObjectAsString.
        return host.Call(Host::CreateException, "pinned").ToDispatch();
    };
    auto clr_object = [](const Dispatcher& host) {
        return host.Call(Host::AsClrObject, "pinned").ToDispatch();
    };
    auto object_array = [](const Dispatcher& host) {
        // The size 2 reappears as the expected text of ObjectArrayLength.
        return host.Call(Host::CreateObjectArray, 2).ToDispatch();
    };
    auto type_helper = [](const Dispatcher& host) { return host.Get(Host::TypeHelper).ToDispatch(); };
    return {
        {"ClrHostGetTypeByName", host_itself, Host::GetType_String, "GetType", DISPATCH_METHOD,
         "System.String", "FullName", "System.String"},
        {"ClrHostGetTypes", host_itself, Host::GetTypes, "GetTypes", DISPATCH_METHOD,
         "System.String;System.Int32", "Length", "2"},
        {"ExceptionMessage", exception, Exception::Message, "Message", DISPATCH_PROPERTYGET, nullptr, nullptr,
         "pinned"},
        {"ClrObjectAsString", clr_object, ClrObject::AsString, "AsString", DISPATCH_METHOD, nullptr, nullptr,
         "pinned"},
        {"ClrObjectTypeCode", clr_object, ClrObject::TypeCode, "TypeCode", DISPATCH_PROPERTYGET, nullptr,
         nullptr, "18"},
        {"ObjectArrayLength", object_array, ObjectArray::Length, "Length", DISPATCH_PROPERTYGET, nullptr,
         nullptr, "2"},
        {"TypeHelperGetTypeByName", type_helper, TypeHelper::GetType_String, "GetType", DISPATCH_METHOD,
         "System.Int32", "FullName", "System.Int32"},
    };
}

class PinnedNumberCalls : public velorin::test::ClrSessionTest,
                          public ::testing::WithParamInterface<CallCase> {};

// Both calls go to one target and are each compared with the fixed text rather than with each
// other, so two equally wrong answers still fail. The member is therefore invoked twice and must
// give the same answer again.
TEST_P(PinnedNumberCalls, ReachTheSameMemberByNumberAndByName) {
    const CallCase& c = GetParam();
    Dispatcher host(Host());
    try {
        Dispatcher target(c.target(host));
        auto call = [&](DISPID id) {
            // A null argument selects the overload without arguments, so that a property read
            // sends none at all.
            return c.argument ? target.Invoke(id, c.flags, c.argument) : target.Invoke(id, c.flags);
        };
        EXPECT_EQ(ResultText(call(c.id), c.read_property), c.expected) << c.label << " by number " << c.id;
        // IdOf asks the live object for the number first, so this path also covers the name
        // lookup.
        EXPECT_EQ(ResultText(call(target.IdOf(c.name)), c.read_property), c.expected)
            << c.label << " by name";
    } catch (const DispatchError& e) {
        // Catches a failure from obtaining the target, looking up the name, invoking, or reading
        // the result's property; the rest of the case is then skipped.
        FAIL() << c.label << ": " << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, PinnedNumberCalls, ::testing::ValuesIn(CallCases()),
                         [](const ::testing::TestParamInfo<CallCase>& info) {
                             return std::string(info.param.label);
                         });

}  // namespace
