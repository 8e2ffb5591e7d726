// Faults this parser does not have: numbers read with the caller's culture, Contains on a sequence of
// Int64 taking the Int32 form, ordering of enumerations against member names, ties reported as misses,
// SelectMany refusing array bodies.
#include <string>
#include <vector>

#include "dynamiclinq_session.h"

namespace velorin::test {
namespace {

// Parses short expressions over the employee type and checks them by value, body type or error
// text. ValueOf does parsing and evaluation in one step against the sample employee, Bob, aged 42,
// while the query calls run the same kind of text over the whole staff list. The culture test
// changes a setting that both parsing and evaluation run under, so its order of steps matters; the
// other tests do not depend on one another.
class MendedFaultsTest : public DynamicLinqTest {
  protected:
    std::string ValueOf(const std::string& text) const {
        return Evaluator().Call("Evaluate", Lambda(text).Get(), Staff().Call("Sample")).ToString();
    }
};

TEST_F(MendedFaultsTest, NumbersReadTheSameUnderACultureWithADecimalComma) {
    struct Row {
        const char* text;
        const char* type;
        const char* value;
    };
    // With the German culture a point is a group separator, so reading "1.5" by it would give 15.
    // The expected values are written with a point as well, so the evaluator's text must not
    // follow the culture either. In "Pay + 0.25" the literal joins the Decimal side, and the sum
    // 1234.75 stays a Decimal.
    const std::vector<Row> rows = {
        {"1.5", "Double", "1.5"},
        {"1.5F", "Single", "1.5"},
        {"2.5e1", "Double", "25"},
        {"Score = 2.5", "Boolean", "True"},
        {"Pay = 1234.5", "Boolean", "True"},
        {"Pay + 0.25", "Decimal", "1234.75"},
        {"Age + 1.5", "Double", "43.5"},
    };
    // The culture is switched before the first literal is parsed, because the literals are read
    // during parsing.
    Evaluator().Call("SetCulture", "de-DE");
    // If the switch did not take hold, the rows below would pass without showing anything, so the
    // test stops here.
    ASSERT_EQ(Evaluator().Call("CurrentCulture").ToString(), "de-DE");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        Dispatcher lambda = Lambda(row.text);
        EXPECT_EQ(BodyTypeName(lambda), row.type);
        EXPECT_EQ(ValueOf(row.text), row.value);
    }
    // The same check through a query: 1500, 1200 and 1100 exceed 1000.5, while Ann's 900 does not.
    Variant found =
        Queries().Call(query_id::kWhereText, StaffQuery().Get(), "Pay > 1000.5", NewArray({}).Get());
    EXPECT_EQ(Elements(found), "Bea,Bob,Dan");
    Evaluator().Call("SetCulture", "");
}

TEST_F(MendedFaultsTest, ContainsTakesTheFormOfTheElementType) {
    // The literal 2 is an Int32 and has to be widened to Int64, the element type of Longs, for the
    // call to bind.
    EXPECT_EQ(BodyTypeName(Lambda("Longs.Contains(2)")), "Boolean");
    EXPECT_EQ(ValueOf("Longs.Contains(2)"), "True");
    EXPECT_EQ(ValueOf("Longs.Contains(3)"), "False");
    // Inside the argument the current element belongs to the sequence, so the employee is reached
    // one level out, as it_1.
    EXPECT_EQ(ValueOf("Longs.Contains(it_1.Id - 5)"), "True");
    EXPECT_EQ(ValueOf("Codes.Contains(3)"), "True");
    // A string has no conversion to Int64, so no form of Contains applies.
    EXPECT_EQ(ErrorOf([&] { Lambda("Longs.Contains(\"x\")"); }),
              "No applicable aggregate method 'Contains' exists");
}

TEST_F(MendedFaultsTest, EnumerationsOrderAgainstMemberNamesByTheirValues) {
    // The text is turned into a member of the enumeration without regard to case, and then the
    // underlying values are compared.
    EXPECT_EQ(ValueOf("Level > \"low\""), "True");
    EXPECT_EQ(ValueOf("Level >= \"Medium\""), "True");
    EXPECT_EQ(ValueOf("Level < \"Medium\""), "False");
    // This row tells the two orders apart: "high" sorts before "Medium" as text, but its value is
    // greater.
    EXPECT_EQ(ValueOf("\"high\" > Level"), "True");
    // Compared as text, Bea's High would fall below "medium" and drop out of the result.
    Variant seniors =
        Queries().Call(query_id::kWhereText, StaffQuery().Get(), "Level >= \"medium\"", NewArray({}).Get());
    EXPECT_EQ(Elements(seniors), "Bea,Bob,Dan");
}

TEST_F(MendedFaultsTest, EquallyGoodOverloadsAreAnAmbiguityNotAMiss) {
    // Age is an Int32 and converts equally well to Double and to Decimal, the two one-argument
    // forms of Math.Round.
    EXPECT_EQ(ErrorOf([&] { Lambda("Math.Round(Age)"); }),
              "Ambiguous invocation of method 'Round' in type 'Math'");
    EXPECT_EQ(ErrorOf([&] { Lambda("Table[1, 2]"); }), "Ambiguous invocation of indexer in type 'Ambiguity'");
    Dispatcher types = TypeList("DynamicLinqFixture.Ambiguity");
    EXPECT_EQ(ErrorOf([&] {
                  Expressions().Call(expr_id::kParseLambdaWithTypeArray, EmployeeType().Get(), Variant(),
                                     "Ambiguity(1, 2)", types.Get(), NewArray({}).Get());
              }),
              "Ambiguous invocation of 'Ambiguity' constructor");
    // A better overload still wins alone.
    EXPECT_EQ(ValueOf("Math.Round(Score)"), "2");
}

TEST_F(MendedFaultsTest, SelectManyAcceptsArrayBodies) {
    // Six people carry three codes apiece, and the arrays are joined in staff order.
    Variant codes =
        Queries().Call(query_id::kSelectManyText, StaffQuery().Get(), "Codes", NewArray({}).Get());
    EXPECT_EQ(Elements(codes), "5,2,3,1,2,3,2,2,3,8,2,3,2,2,3,9,2,3");
    Variant lambdaCodes =
        Queries().Call(query_id::kSelectManyLambda, StaffQuery().Get(), Lambda("Codes").Get());
    // The leading codes 5, 1, 2, 8, 2 and 9 make 27, and six times 2 + 3 adds 30, which gives 57.
    EXPECT_EQ(Queries().Call(query_id::kSumInt32, lambdaCodes).ToInt32(), 57);
}

TEST_F(MendedFaultsTest, ParentReferencesAreWholeIdentifiers) {
    // An ending such as _1 has no special meaning in a member's name; the whole identifier is
    // looked up.
    EXPECT_EQ(ValueOf("Unit_1 * 10 + Audit_2"), "56");
    // Within Count, Age is that of a report and it_1.Age is the sample's 42, so two reports are
    // younger.
    EXPECT_EQ(ValueOf("Reports.Count(Age < it_1.Age)"), "2");
    // A lambda over one element has no second level to go out to, so the scope is what fails here
    // and not a member lookup.
    EXPECT_EQ(ErrorOf([&] { Lambda("it_2"); }), "No 'it' is in scope");
    EXPECT_EQ(ErrorOf([&] { Lambda("xit_1"); }), "No property or field 'xit_1' exists in type 'Employee'");
}

TEST_F(MendedFaultsTest, NumbersJoinStrings) {
    EXPECT_EQ(ValueOf("Name + Age"), "Bob42");
    // Joining works with the number on the left too, so either operand being a string is enough.
    EXPECT_EQ(ValueOf("Age + \" years\""), "42 years");
    EXPECT_EQ(ValueOf("Level + \"!\""), "Medium!");
    // On the sample Bonus contributes no text, which leaves the bare name.
    EXPECT_EQ(ValueOf("Name + Bonus"), "Bob");
}

}  // namespace
}  // namespace velorin::test
