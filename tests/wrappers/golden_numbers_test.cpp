// Dispatch identifiers of generated wrapper classes that clients already rely on, read from the wrapper
// model the build writes: whole classes member by member, the figures of the large Form class, and the
// classes whose numbers depart from the plain sequence.
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "member_shape.h"
#include "pinned_numbers.h"
#include "wrapper_model.h"

namespace {

using velorin::wrappers::Model;
using velorin::wrappers::ModelClass;
using velorin::wrappers::ModelMember;
using velorin::wrappers::Shape;

// Looks a class up by its wrapper full name and throws when the model has none, which GoogleTest
// reports as a failure of the running test, so callers can bind the result without a null check.
// The reference points into the model that Model() keeps for the whole process, so pointers to its
// members stay valid too.
const ModelClass& ClassOf(const std::string& full_name) {
    const ModelClass* cls = Model().Find(full_name);
    if (cls == nullptr) throw std::runtime_error("the wrapper model has no class " + full_name);
    return *cls;
}

struct WholeClass {
    std::string full_name;
    // The position in the list is the expected number, so inserting an entry shifts every later
    // one. Entries must match the output of Shape exactly: simple type names, and a comma without
    // a space between parameters.
    std::vector<std::string> members;  // in number order from 0
};

// GoogleTest finds this overload through the namespace of the type and prints the class name for a
// parameter instead of a raw dump.
void PrintTo(const WholeClass& c, std::ostream* out) {
    *out << c.full_name;
}

class WholeClassNumbers : public ::testing::TestWithParam<WholeClass> {};

// Builds "number shape" strings on both sides and compares the whole lists, so a missing, extra,
// renamed or moved member fails. For VURurOrodozi.Version, "Clone()" stands at index 6 and must
// come out of the model as "6 Clone()".
TEST_P(WholeClassNumbers, RunFromZeroInTheFixedOrder) {
    const ModelClass& cls = ClassOf(GetParam().full_name);
    std::vector<std::string> actual;
    for (const ModelMember& m : cls.members) {
        // Members with a negative id carry no number and are skipped. The others keep the model's
        // declaration order, so correct numbers declared in the wrong order fail as well.
        if (m.id >= 0) actual.push_back(std::to_string(m.id) + " " + Shape(m));
    }
    std::vector<std::string> expected;
    for (size_t i = 0; i < GetParam().members.size(); ++i) {
        expected.push_back(std::to_string(i) + " " + GetParam().members[i]);
    }
    EXPECT_EQ(actual, expected);
}

const std::vector<WholeClass> kWholeClasses = {
    {"VURurOrodozi.Version",
     {"Major",
      "Minor",
      "Build",
      "Revision",
      "MajorRevision",
      "MinorRevision",
      "Clone()",
      "Clone_()",
      "CompareTo(object)",
      "CompareTo(ClrObject)",
      "CompareTo(Version)",
      "Equals(object)",
      "Equals(ClrObject)",
      "Equals(Version)",
      "GetHashCode()",
      "ToString()",
      "ToString(int)",
      "AsICloneable()",
      "AsIComparable()",
      "GetType()",
      "GetWrappedType()",
      "Unwrap()",
      "AsPointer()",
      "AsClrObject()"}},
    {"VURurOrodozi.Drawing.SizeHelper",
     {"Empty", "Add(Size,Size)", "Ceiling(SizeF)", "Subtract(Size,Size)", "Truncate(SizeF)", "Round(SizeF)"}},
    {"VURurOrodozi.VersionHelper", {"Parse(string)", "TryParse(string,out Version)"}},
    {"VURurOrodozi.Windows.Forms.FormHelper", {"ActiveForm"}},
    {"VURurOrodozi.ICloneable",
     {"Clone()", "Clone_()", "GetType()", "GetWrappedType()", "Unwrap()", "AsPointer()", "AsClrObject()"}},
};

INSTANTIATE_TEST_SUITE_P(Fixed, WholeClassNumbers, ::testing::ValuesIn(kWholeClasses), [](const auto& info) {
    std::string name = info.param.full_name;
    // GoogleTest accepts only letters, digits and underscores in a test name, so the dots must go.
    // Keeping the namespace, as in VURurOrodozi_Drawing_SizeHelper, keeps the names distinct.
    for (char& c : name) c = c == '.' ? '_' : c;
    return name;
});

// The hand-written exception wrapper carries pinned numbers; the rule, applied to System.Exception,
// must give every pinned member its number and no member beyond them.
TEST(HandWrittenClassNumbers, ExceptionFollowsTheRuleAsPinned) {
    const ModelClass& cls = ClassOf("VURurOrodozi.Exception");
    EXPECT_TRUE(cls.HasNote("hand-written"));
    std::vector<velorin::dispids::Pin> pins = velorin::dispids::exception::Pins();
    std::set<int> pinned;
    for (const auto& pin : pins) {
        // A pin can list several allowed numbers, but here it must admit exactly one. The
        // assertion also ends the test before front() could be called on an empty list.
        ASSERT_EQ(pin.allowed.size(), 1u) << pin.name;
        int id = pin.allowed.front();
        pinned.insert(id);
        const ModelMember* member = cls.WithId(id);
        ASSERT_NE(member, nullptr) << pin.name << " " << id;
        // Only the name is compared, so overloads that share a name are not told apart here.
        EXPECT_EQ(member->name, pin.name) << "number " << id;
    }
    // The loop above shows that each pin has its member; this one shows the reverse, that each
    // numbered member has its pin.
    for (const ModelMember& m : cls.members) {
        EXPECT_TRUE(m.id < 0 || pinned.count(m.id) != 0) << Shape(m) << " = " << m.id << " is not pinned";
    }
    // The set drops repeats and sorts, so 21 entries with 20 as the largest leave just the numbers
    // 0 to 20, provided none is negative.
    EXPECT_EQ(pinned.size(), 21u);
    EXPECT_EQ(*pinned.rbegin(), 20);
}

// Form: 126 properties 0 to 125 (AcceptButton to Container), then six methods for each of its 91 events
// 126 to 671 (ending with Remove_Disposed), then 97 methods from Activate 672 to AsClrObject 768. Obsolete
// members (AutoScale, Scale(float), Scale(float, float)) are left out. Mono lists Form's events in an order
// of its own, so the first event is Activated.
TEST(FormNumbers, PropertiesThenEventsThenMethods) {
    const ModelClass& form = ClassOf("VURurOrodozi.Windows.Forms.Form");
    auto properties = form.OfKind("property");
    auto events = form.OfKind("event");
    // The size is asserted before front() and back(), which are undefined on an empty vector.
    // OfKind keeps declaration order, so the two ends frame the block; numbers between them are
    // not compared in this test.
    ASSERT_EQ(properties.size(), 126u);
    EXPECT_EQ(Shape(*properties.front()), "AcceptButton");
    EXPECT_EQ(properties.front()->id, 0);
    EXPECT_EQ(Shape(*properties.back()), "Container");
    EXPECT_EQ(properties.back()->id, 125);

    // Each event contributes six entries: 91 * 6 = 546, and 126 + 546 - 1 = 671 is the last number
    // of the block.
    ASSERT_EQ(events.size(), 91u * 6u);
    EXPECT_EQ(events.front()->id, 126);
    EXPECT_EQ(Shape(*events.back()), "Remove_Disposed(Delegate)");
    EXPECT_EQ(events.back()->id, 671);

    // Collects whatever is neither property nor event, which takes in the accessors and the common
    // members at the end. The block closes at 672 + 97 - 1 = 768.
    std::vector<const ModelMember*> rest;
    for (const ModelMember& m : form.members) {
        if (m.kind != "property" && m.kind != "event") rest.push_back(&m);
    }
    ASSERT_EQ(rest.size(), 97u);
    EXPECT_EQ(Shape(*rest.front()), "Activate()");
    EXPECT_EQ(rest.front()->id, 672);
    EXPECT_EQ(Shape(*rest.back()), "AsClrObject()");
    EXPECT_EQ(rest.back()->id, 768);
}

TEST(FormNumbers, EachEventGivesSixMethodsInTheFixedOrder) {
    const ModelClass& form = ClassOf("VURurOrodozi.Windows.Forms.Form");
    auto events = form.OfKind("event");
    // Stops the test before the loop below could index past the end of a shorter list.
    ASSERT_GE(events.size(), 6u);
    std::vector<std::string> first;
    for (size_t i = 0; i < 6; ++i) first.push_back(Shape(*events[i]));
    // The extra parentheses around the vector are needed because the preprocessor would otherwise
    // split the macro arguments at the commas inside the braces.
    EXPECT_EQ(first,
              (std::vector<std::string>{"Add_Activated(EventHandler)", "Remove_Activated(EventHandler)",
                                        "Add_Activated(IntPtr,IntPtr)", "Remove_Activated(IntPtr)",
                                        "Add_Activated(IntPtr,Delegate)", "Remove_Activated(Delegate)"}));
}

TEST(FormNumbers, ObsoleteMembersAreLeftOut) {
    const ModelClass& form = ClassOf("VURurOrodozi.Windows.Forms.Form");
    for (const ModelMember& m : form.members) {
        // Shape gives a property without an index as its bare name, so this line looks for the
        // property, while the next two look for single overloads; a Scale with other parameter
        // types would pass.
        EXPECT_NE(Shape(m), "AutoScale");
        EXPECT_NE(Shape(m), "Scale(float)");
        EXPECT_NE(Shape(m), "Scale(float,float)");
    }
}

TEST(FormNumbers, AccessorsNameTheBaseClassThenTheInterfacesInMetadataOrder) {
    const ModelClass& form = ClassOf("VURurOrodozi.Windows.Forms.Form");
    std::vector<std::string> accessors;
    // Compares names and order only; the numbers of the accessors are not looked at here.
    for (const ModelMember* m : form.OfKind("accessor")) accessors.push_back(Shape(*m));
    EXPECT_EQ(accessors,
              (std::vector<std::string>{
                  "AsContainerControl()", "AsIComponent()", "AsIDisposable()", "AsISynchronizeInvoke()",
                  "AsIWin32Window()", "AsIBindableComponent()", "AsIDropTarget()", "AsIContainerControl()"}));
}

// Dictionary classes: a second Item with key and value typed ClrObject follows the first and takes the
// number after all other members (GenericIDictionary: 2000).
struct ItemTwin {
    std::string full_name;
    int item;
    int twin;  // -1: the highest number of the class
};

void PrintTo(const ItemTwin& c, std::ostream* out) {
    *out << c.full_name;
}

class DictionaryItemTwin : public ::testing::TestWithParam<ItemTwin> {};

TEST_P(DictionaryItemTwin, FollowsTheFirstItemAndTakesTheLastNumber) {
    const ModelClass& cls = ClassOf(GetParam().full_name);
    const ModelMember* item = nullptr;
    const ModelMember* twin = nullptr;
    // Starting at -1 means unnumbered members, whose id is also -1, never raise the maximum.
    int highest_other = -1;
    for (const ModelMember& m : cls.members) {
        if (m.kind == "property" && Shape(m) == "Item[object]") item = &m;
        if (m.twin == "item") twin = &m;
        // The twin is kept out of the maximum, since its own number is what gets compared with it.
        if (m.twin != "item") highest_other = std::max(highest_other, m.id);
    }
    ASSERT_NE(item, nullptr);
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(Shape(*twin), "Item[ClrObject]");
    // A match at position 0 means the signature starts with this type. The trailing space rules
    // out longer type names that merely begin with ClrObject.
    EXPECT_EQ(twin->signature.rfind("VURurOrodozi.ClrObject ", 0), 0u) << twin->signature;
    // Both pointers lie in the same members vector, so their difference is the distance in
    // declaration order, whatever the numbers are.
    EXPECT_EQ(twin - item, 1) << "the twin is declared right after the first Item";
    EXPECT_EQ(item->id, GetParam().item);
    // A listed number is compared as it stands, so 2000 may lie far above the others. With -1 the
    // twin must come directly after the highest number of the other members.
    EXPECT_EQ(twin->id, GetParam().twin >= 0 ? GetParam().twin : highest_other + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Deviations, DictionaryItemTwin,
    ::testing::Values(ItemTwin{"VURurOrodozi.Collections.IDictionary", 0, 20},
                      ItemTwin{"VURurOrodozi.Collections.SortedList", 9, 52},
                      ItemTwin{"VURurOrodozi.Collections.Specialized.ListDictionary", 0, 30},
                      // Mono's OrderedDictionary gives 35 where 37 was first published.
                      ItemTwin{"VURurOrodozi.Collections.Specialized.OrderedDictionary", 4, -1},
                      ItemTwin{"VURurOrodozi.Collections.Generic.GenericIDictionary", 2, 2000},
                      ItemTwin{"VURurOrodozi.Collections.Generic.GenericDictionary", 6, 41},
                      ItemTwin{"VURurOrodozi.Collections.Generic.GenericSortedDictionary", 2, 37},
                      ItemTwin{"VURurOrodozi.Collections.Generic.GenericSortedList", 7, 43},
                      ItemTwin{"VURurOrodozi.Collections.Generic.GenericIReadOnlyDictionary", 2, 17},
                      ItemTwin{"VURurOrodozi.Collections.ObjectModel.GenericKeyedCollection", 3, 38},
                      ItemTwin{"VURurOrodozi.Collections.ObjectModel.GenericReadOnlyDictionary", 4, 28}),
    [](const auto& info) {
        // Takes the part after the last dot. The namespace is lost, so two rows with the same
        // simple name would clash as test names.
        std::string name = info.param.full_name.substr(info.param.full_name.rfind('.') + 1);
        return name;
    });

// Two classes go without their base-class accessor and leave its number unused.
struct Unused {
    std::string full_name;
    int before;  // GetHashCode
    // The number that no member may hold, one below 'after' in both rows, such as 40 between 39
    // and 41.
    int unused;
    int after;  // AsIComponent
};

void PrintTo(const Unused& c, std::ostream* out) {
    *out << c.full_name;
}

class UnusedNumber : public ::testing::TestWithParam<Unused> {};

TEST_P(UnusedNumber, SitsBetweenGetHashCodeAndTheFirstAccessor) {
    const ModelClass& cls = ClassOf(GetParam().full_name);
    // Both lookups are asserted first because their results are dereferenced below, and WithId
    // returns nullptr for a number nobody has.
    ASSERT_NE(cls.WithId(GetParam().before), nullptr);
    ASSERT_NE(cls.WithId(GetParam().after), nullptr);
    EXPECT_EQ(Shape(*cls.WithId(GetParam().before)), "GetHashCode()");
    EXPECT_EQ(cls.WithId(GetParam().unused), nullptr);
    EXPECT_EQ(Shape(*cls.WithId(GetParam().after)), "AsIComponent()");
    // The gap alone would not show that the accessor is absent, as it could sit under another
    // number; so no accessor may be marked as the one for the base class.
    for (const ModelMember* m : cls.OfKind("accessor")) {
        EXPECT_NE(m->twin, "base") << Shape(*m);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Deviations, UnusedNumber,
    ::testing::Values(Unused{"VURurOrodozi.Windows.Forms.PageSetupDialog", 39, 40, 41},
                      Unused{"VURurOrodozi.Windows.Forms.ToolStripProgressBar", 321, 322, 323}),
    [](const auto& info) { return info.param.full_name.substr(info.param.full_name.rfind('.') + 1); });

}  // namespace
