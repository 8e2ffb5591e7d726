// The numbering rule over every class of the wrapper model: numbers unique and without gaps except
// where a class's deviation says otherwise, mirror delegates unnumbered, and generated names that never
// take the place of a class the library writes by hand.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assembly_walk.h"
#include "member_shape.h"
#include "wrapper_model.h"

namespace {

using velorin::wrappers::Model;
using velorin::wrappers::ModelClass;
using velorin::wrappers::ModelMember;
using velorin::wrappers::Shape;

bool IsDelegateKind(const ModelClass& cls) {
    return cls.kind == "delegate" || cls.kind == "generic-delegate";
}

TEST(NumberingWalk, TheModelDescribesTheFirstSelectionWhole) {
    std::set<std::string> assemblies;
    for (const auto& [name, cls] : Model().classes) assemblies.insert(cls.assembly);
    EXPECT_EQ(assemblies, (std::set<std::string>{"mscorlib", "System", "System.Core", "System.Drawing",
                                                 "System.Windows.Forms", "System.Xml", "System.Xml.Linq",
                                                 "System.Data", "System.Numerics"}));
    EXPECT_GT(Model().classes.size(), 4000u);
}

TEST(NumberingWalk, NumbersRunWithoutGapsOrRepeatsOutsideTheDeviatingClasses) {
    int checked = 0;
    for (const auto& [name, cls] : Model().classes) {
        if (IsDelegateKind(cls) || cls.HasNote("deviates")) continue;
        std::vector<int> ids;
        for (const ModelMember& m : cls.members) ids.push_back(m.id);
        std::vector<int> expected(ids.size());
        for (size_t i = 0; i < expected.size(); ++i) expected[i] = static_cast<int>(i);
        EXPECT_EQ(ids, expected) << name;
        ++checked;
    }
    EXPECT_GT(checked, 3000);
}

TEST(NumberingWalk, DeviatingClassesStillGiveEachNumberToOneMember) {
    for (const auto& [name, cls] : Model().classes) {
        if (!cls.HasNote("deviates")) continue;
        std::set<int> seen;
        for (const ModelMember& m : cls.members) {
            EXPECT_GE(m.id, 0) << name << " " << Shape(m);
            EXPECT_TRUE(seen.insert(m.id).second) << name << ": " << m.id << " twice";
        }
    }
}

TEST(NumberingWalk, MirrorDelegatesCarryOnlyTheirUnnumberedSignature) {
    for (const auto& [name, cls] : Model().classes) {
        if (!IsDelegateKind(cls)) continue;
        ASSERT_EQ(cls.members.size(), 1u) << name;
        EXPECT_EQ(cls.members[0].kind, "invoke") << name;
        EXPECT_EQ(cls.members[0].id, -1) << name;
    }
}

TEST(NumberingWalk, EveryWrapperThatHoldsAnObjectEndsWithTheFiveCommonMembers) {
    const std::vector<std::string> common = {"GetType()", "GetWrappedType()", "Unwrap()", "AsPointer()",
                                             "AsClrObject()"};
    for (const auto& [name, cls] : Model().classes) {
        bool holds =
            cls.kind == "class" || cls.kind == "struct" || cls.kind == "interface" || cls.kind == "generic";
        std::vector<std::string> tail;
        for (const ModelMember& m : cls.members) {
            if (m.kind == "common") tail.push_back(Shape(m));
        }
        EXPECT_EQ(tail, holds ? common : std::vector<std::string>{}) << name;
    }
}

TEST(NumberingWalk, ObjectMembersHaveTheirClrObjectTwinRightAfterThem) {
    for (const auto& [name, cls] : Model().classes) {
        for (size_t i = 0; i < cls.members.size(); ++i) {
            const ModelMember& m = cls.members[i];
            if (m.twin != "object") continue;
            ASSERT_GT(i, 0u);
            const ModelMember& plain = cls.members[i - 1];
            EXPECT_EQ(plain.source, m.source) << name << " " << Shape(m);
            EXPECT_NE(m.signature.find("VURurOrodozi.ClrObject"), std::string::npos)
                << name << " " << m.signature;
        }
    }
}

// A generated class must not take the name of a public class the library writes by hand: such a type
// belongs in the table of hand-written wrappers instead.
TEST(NumberingWalk, GeneratedNamesLeaveTheHandWrittenClassesAlone) {
#ifdef VELORIN_GENERATED_WRAPPERS_IN_LIBRARY
    GTEST_SKIP() << "the library carries the generated classes itself";
#endif
    const auto& library = velorin::dispids::WalkOfLibrary();
    ASSERT_FALSE(library.empty());
    for (const auto& [name, cls] : Model().classes) {
        // Generic delegates are described but never emitted: the library's delegate family owns them.
        if (cls.HasNote("hand-written") || cls.kind == "generic-delegate") continue;
        EXPECT_EQ(library.count(name), 0u) << name << " is generated and also written by hand";
    }
}

// The hand-written classes the model describes exist in the library (the value classes may come later).
TEST(NumberingWalk, HandWrittenClassesNamedInTheTableExist) {
    const auto& library = velorin::dispids::WalkOfLibrary();
    const std::set<std::string> later = {"VURurOrodozi.Char",           "VURurOrodozi.Decimal",
                                         "VURurOrodozi.TimeSpan",       "VURurOrodozi.Guid",
                                         "VURurOrodozi.DateTimeOffset", "VURurOrodozi.UIntPtr",
                                         "VURurOrodozi.GenericNullable"};
    for (const auto& [name, cls] : Model().classes) {
        if (!cls.HasNote("hand-written") || later.count(name) != 0) continue;
        EXPECT_EQ(library.count(name), 1u)
            << name << " is listed as hand-written but the library has no such class";
    }
}

}  // namespace

namespace {

// The generated classes, walked in the compiled test assembly (every class loads, with all its members),
// carry exactly the numbers and member names the model gives them.
TEST(GeneratedAssembly, CarriesTheNumbersOfTheModel) {
    const auto& generated = velorin::dispids::WalkOf(VELORIN_GENERATED_WRAPPERS);
    size_t classes = 0;
    size_t members = 0;
    for (const auto& [name, walked] : generated) {
        const ModelClass* cls = Model().Find(name);
        ASSERT_NE(cls, nullptr) << name << " is generated but not in the model";
        EXPECT_FALSE(cls->HasNote("hand-written")) << name;
        ++classes;
        for (const auto& member : walked.members) {
            ASSERT_TRUE(member.id.has_value()) << name << " " << member.signature << " has no number";
            const ModelMember* described = cls->WithId(*member.id);
            ASSERT_NE(described, nullptr) << name << " " << member.signature << " = " << *member.id;
            EXPECT_EQ(described->name, member.name) << name << " " << *member.id;
            ++members;
        }
    }
    EXPECT_GT(classes, 3000u);
    EXPECT_GT(members, 60000u);
}

}  // namespace
