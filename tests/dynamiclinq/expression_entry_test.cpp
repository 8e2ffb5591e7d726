// ClrDynamicExpression as a native client uses it: parses without a parameter, positional values and
// named externals, lambdas over given parameters, additional allowed types, projection classes made
// from a property list, and where a parse error was found.
#include <string>
#include <vector>

#include "dynamiclinq_session.h"

namespace velorin::test {
namespace {

// Sends expression text through automation dispatch to the parser and checks one of three things:
// the type name of the parsed body, the value it gives for the sample employee, or the text of the
// failure that ErrorOf captures. Helpers split the work into parsing and evaluating, so a test can
// expect a parse to fail without running anything. An empty Variant stands for a null argument,
// which in the result type's place means that no type is demanded. The position test relies on
// call order, because the host's last error is read straight after the parse that caused it.
constexpr DISPID kDispidValue = 0;

class ExpressionEntryTest : public DynamicLinqTest {
  protected:
    // The lambda over an employee with the fixture's overload class allowed as well.
    Dispatcher LambdaAllowingFixture(const std::string& text) const {
        // The allowed types travel as their own argument, apart from the empty value list, so this
        // class does not take up a number such as @0.
        Dispatcher types = TypeList("DynamicLinqFixture.Ambiguity");
        return Dispatcher(Expressions()
                              .Call(expr_id::kParseLambdaWithTypeArray, EmployeeType().Get(), Variant(), text,
                                    types.Get(), NewArray({}).Get())
                              .ToDispatch());
    }

    // Runs the lambda against the sample employee, who is Bob, aged 42, of R&D. Expected values in
    // these tests come from that one object and not from the staff list.
    std::string ValueOf(const Dispatcher& lambda) const {
        return Evaluator().Call("Evaluate", lambda.Get(), Staff().Call("Sample")).ToString();
    }

    // The body of an expression parsed with no parameter at all, as its type name.
    std::string ParsedTypeName(const std::string& text, std::initializer_list<Variant> values = {}) const {
        // The leading empty Variant leaves the result type open, so the body keeps the type its
        // own operands give it.
        Dispatcher body(
            Expressions().Call(expr_id::kParse, Variant(), text, NewArray(values).Get()).ToDispatch());
        // Two reads are needed: the body's Type is itself an object, and its Name is the short
        // form, "Int32" rather than "System.Int32".
        return Dispatcher(body.Get("Type").ToDispatch()).Get("Name").ToString();
    }
};

TEST_F(ExpressionEntryTest, WithoutAParameterNamesMustBeKeywordsOrSymbols) {
    EXPECT_EQ(ParsedTypeName("1 + 2"), "Int32");
    // Values are numbered from zero. Here @0 is the Double 2.5, so the Int32 literal 2 is promoted
    // and the product is a Double.
    EXPECT_EQ(ParsedTypeName("@0 * 2", {2.5}), "Double");
    EXPECT_EQ(ParsedTypeName("@0", {"text"}), "String");
    // With no element in scope there is no type whose members could be searched, so an unknown
    // name is reported as an identifier and not as a missing property.
    EXPECT_EQ(ErrorOf([&] { ParsedTypeName("foo"); }), "Unknown identifier 'foo'");
    EXPECT_EQ(ErrorOf([&] { ParsedTypeName("it"); }), "No 'it' is in scope");
    // One value defines @0 alone, so @1 is out of range and fails like an unknown name.
    EXPECT_EQ(ErrorOf([&] { ParsedTypeName("@1", {1}); }), "Unknown identifier '@1'");
    // Null text is refused as an argument before parsing. Empty text is a different case and gives
    // a parse error, as the next test shows.
    EXPECT_EQ(ErrorOf([&] { Expressions().Call(expr_id::kParse, Variant(), Variant(), NewArray({}).Get()); }),
              "Value cannot be null.\nParameter name: expression");
}

TEST_F(ExpressionEntryTest, TheResultTypeIsReachedByPromotionOrTheParseFails) {
    Dispatcher int64 = TypeOf("System.Int64");
    Dispatcher boolean = TypeOf("System.Boolean");
    // Age is an Int32. Asking for Int64 widens the body, which is why the type checked below
    // differs from that of the property.
    Dispatcher promoted(
        Expressions()
            .Call(expr_id::kParseLambda, EmployeeType().Get(), int64.Get(), "Age", NewArray({}).Get())
            .ToDispatch());
    EXPECT_EQ(BodyTypeName(promoted), "Int64");
    // No promotion leads from Int32 to Boolean, so the demanded type is named in the error instead
    // of the type that was found.
    EXPECT_EQ(ErrorOf([&] {
                  Expressions().Call(expr_id::kParseLambda, EmployeeType().Get(), boolean.Get(), "Age",
                                     NewArray({}).Get());
              }),
              "Expression of type 'Boolean' expected");
    // Empty text fails for want of an expression, even though a result type is demanded as well.
    EXPECT_EQ(ErrorOf([&] {
                  Expressions().Call(expr_id::kParseLambda, EmployeeType().Get(), boolean.Get(), "",
                                     NewArray({}).Get());
              }),
              "Expression expected");
}

TEST_F(ExpressionEntryTest, PositionalValuesAndNamedExternals) {
    Variant sample = Staff().Call("Sample");
    // For the sample, 42 > 40 holds and "Bob" starts with "B", so both values must have reached
    // their places for the result to be True.
    Dispatcher positional = Lambda("Age > @0 and Name.StartsWith(@1)", {40, "B"});
    EXPECT_EQ(Evaluator().Call("Evaluate", positional.Get(), sample).ToString(), "True");
    // A string-to-object map given last names values; it takes no number of its own.
    Variant externals = Staff().Call("Externals");
    // The value 5 is @0 and the map supplies limit. With Age 42 the result 7 means limit is 40: 42
    // - 40 + 5.
    Dispatcher named = Lambda("Age - limit + @0", {5, externals});
    EXPECT_EQ(Evaluator().Call("Evaluate", named.Get(), sample).ToString(), "7");
    // The map is not @1, although it is the second entry of the list. Because an employee is in
    // scope here, the failed lookup ends as a missing member named '1', unlike the parse without a
    // parameter, which reports an unknown identifier.
    EXPECT_EQ(ErrorOf([&] {
                  Lambda("@1", {5, externals});
              }),
              "No property or field '1' exists in type 'Employee'");
}

TEST_F(ExpressionEntryTest, LambdasOverGivenParameters) {
    // The parameters are made first and handed over together, so the lambda has two of them
    // instead of a single implicit element. The text says Y where the parameter is named y, which
    // shows that names match without regard to case.
    Variant parameters = Staff().Call("Parameters", "x", "y");
    Dispatcher sum(Expressions()
                       .Call(expr_id::kParseLambdaOverParameters, parameters, Variant(), "x * 10 + Y",
                             NewArray({}).Get())
                       .ToDispatch());
    EXPECT_EQ(BodyTypeName(sum), "Int32");
    EXPECT_EQ(Dispatcher(sum.Get("Parameters").ToDispatch()).Get("Count").ToInt32(), 2);
    // Since case does not count, "a" and "A" are the same name. The second one is reported, even
    // though the text uses just "a".
    Variant clashing = Staff().Call("Parameters", "a", "A");
    EXPECT_EQ(ErrorOf([&] {
                  Expressions().Call(expr_id::kParseLambdaOverParameters, clashing, Variant(), "a",
                                     NewArray({}).Get());
              }),
              "The identifier 'A' was defined more than once");
}

TEST_F(ExpressionEntryTest, AdditionalTypesOpenTheirMethodsAndConstructors) {
    // Without the extra type the name is looked up as a member of the element, hence the message
    // about Employee.
    EXPECT_EQ(ErrorOf([&] { Lambda("Ambiguity.Pick(1, 2)"); }),
              "No property or field 'Ambiguity' exists in type 'Employee'");
    // Two Int32 literals fit more than one overload equally well. The tie must be reported as such
    // and not settled by the order of declaration.
    EXPECT_EQ(ErrorOf([&] { LambdaAllowingFixture("Ambiguity.Pick(1, 2)"); }),
              "Ambiguous invocation of method 'Pick' in type 'Ambiguity'");
    // A type name followed by arguments is a constructor call, with no "new" in front. The same
    // tie between literals arises here.
    EXPECT_EQ(ErrorOf([&] { LambdaAllowingFixture("Ambiguity(1, 2)"); }),
              "Ambiguous invocation of 'Ambiguity' constructor");
    // Three arguments fit no constructor, which is a miss and has its own message, distinct from
    // the tie above.
    EXPECT_EQ(ErrorOf([&] { LambdaAllowingFixture("Ambiguity(1, 2, 3)"); }),
              "No matching constructor in type 'Ambiguity'");
    // Replacing the second literal by the property Id leaves one best overload, so the same method
    // name now resolves and can be run.
    EXPECT_EQ(ValueOf(LambdaAllowingFixture("Ambiguity.Pick(1, Id)")), "1");
    EXPECT_EQ(ValueOf(LambdaAllowingFixture("Ambiguity() is Ambiguity")), "True");
    // The element's own methods need its type among the allowed ones.
    Dispatcher types = TypeList("DynamicLinqFixture.Employee");
    // Describe() has no target written before it, so it is resolved on the element itself. The
    // list names Employee although the lambda already ranges over that type.
    Dispatcher describe(Expressions()
                            .Call(expr_id::kParseLambdaWithTypeArray, EmployeeType().Get(), Variant(),
                                  "Describe()", types.Get(), NewArray({}).Get())
                            .ToDispatch());
    EXPECT_EQ(ValueOf(describe), "Bob of R&D");
    // An allowed type whose simple name is already a keyword breaks the keyword map before parsing.
    EXPECT_EQ(ErrorOf([&] {
                  // Calling rfind with position 0 can match at the very start or not at all, so a
                  // result of 0 means the message begins with this text. Whatever follows the
                  // prefix is left open.
                  Expressions().Call(expr_id::kParseWithTypeArray, Variant(), "1",
                                     TypeList("VURurOrodozi.Convert").Get(), NewArray({}).Get());
              }).rfind("An item with the same key has already been added", 0),
              0u);
    // The type list must be present even when nothing is to be added. The text "1" is valid, so
    // the failure comes from the null list.
    EXPECT_EQ(ErrorOf([&] {
                  Expressions().Call(expr_id::kParseWithTypeArray, Variant(), "1", Variant(),
                                     NewArray({}).Get());
              }),
              "Value cannot be null.\nParameter name: additionalAllowedTypes");
}

TEST_F(ExpressionEntryTest, CreateClassGivesTheClassOfTheProjection) {
    // The array is created with its length, 2, as the constructor argument, and its slots are
    // filled afterwards by index.
    Dispatcher properties(
        HostObject()
            .Call(host_id::kCreateByNameWithList, "VURurOrodozi.ClrDynamicPropertyArray", NewArray({2}).Get())
            .ToDispatch());
    auto property = [&](const char* name, const char* type) {
        return HostObject().Call(host_id::kCreateByNameWithList, "VURurOrodozi.ClrDynamicProperty",
                                 NewArray({name, TypeOf(type).Get()}).Get());
    };
    // The order of the slots matters: Name then Age must match the order in new(Name, Age) for the
    // comparison below to hold.
    properties.Call("SetValue", property("Name", "System.String"), 0);
    properties.Call("SetValue", property("Age", "System.Int32"), 1);
    Dispatcher made(Expressions().Call(expr_id::kCreateClass, properties.Get()).ToDispatch());
    // The class a parse makes for the same names and types in the same order is that very class.
    EXPECT_EQ(made.Call("ToString").ToString(), BodyTypeName(Lambda("new(Name, Age)")));
    // Generated classes derive from a common base.
    EXPECT_EQ(Dispatcher(made.Get("BaseType").ToDispatch()).Call("ToString").ToString(),
              "VURurOrodozi.ClrDynamicClass");
    // The property's name and type are read by number here, 0 for the name and 1 for the type.
    Dispatcher name(property("Name", "System.String").ToDispatch());
    EXPECT_EQ(name.Get(0).ToString(), "Name");
    EXPECT_EQ(Dispatcher(name.Get(1).ToDispatch()).Call("ToString").ToString(), "System.String");
    // A property without a name is refused when it is constructed, before it can reach a class.
    EXPECT_EQ(ErrorOf([&] {
                  HostObject().Call(host_id::kCreateByNameWithList, "VURurOrodozi.ClrDynamicProperty",
                                    NewArray({Variant(), TypeOf("System.String").Get()}).Get());
              }),
              "Value cannot be null.\nParameter name: name");
}

TEST_F(ExpressionEntryTest, TheErrorKeepsItsMessageAndTravelsWithItsPosition) {
    struct PositionCase {
        const char* text;
        const char* message;
        int position;
    };
    // Positions count from zero. A problem at a token gives the token's start: in "Name - 1" the
    // minus is at 5, and in "iif(true, 1)" the function name is at 0. Something missing at the end
    // gives the length of the text, so "Age > " reports 6 and "Age > 1 ? 1" reports 11. Leading
    // blanks count too, which puts the quote of "  'ab'" at 2.
    const std::vector<PositionCase> cases = {
        {"Age > ", "Expression expected", 6},
        {"Name - 1", "Operator '-' incompatible with operand types 'String' and 'Int32'", 5},
        {"1 2", "Syntax error", 2},
        {"  'ab'", "Character literal must contain exactly one character", 2},
        {"\"abc", "Unterminated string literal", 4},
        {"Age > 1 ? 1", "':' expected", 11},
        {"x.Nope", "No property or field 'x' exists in type 'Employee'", 0},
        {"Name.Nope", "No property or field 'Nope' exists in type 'String'", 5},
        {"iif(true, 1)", "The 'iif' function requires three arguments", 0},
        {"1 + #", "Syntax error '#'", 4},
    };
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(c.text);
        // This parse has to come first, since its failure is what sets the last error fetched on
        // the next line. Another failing call in between would replace the error under test.
        EXPECT_EQ(ErrorOf([&] { Lambda(c.text); }), c.message);
        Dispatcher error(HostObject().Call(host_id::kGetLastClrError).ToDispatch());
        EXPECT_EQ(error.Get(exception_id::kMessage).ToString(), c.message);
        Dispatcher data(error.Get(exception_id::kData).ToDispatch());
        // Data is a dictionary. Its default member, number 0, takes the key and returns the stored
        // position.
        EXPECT_EQ(data.Get(kDispidValue, "Position").ToInt32(), c.position);
        // The host hands the error out as the library's parse error, position included.
        EXPECT_EQ(error.Get("Position").ToInt32(), c.position);
        // The text form appends the position to the message: "1 2" gives "Syntax error (at index
        // 2)".
        EXPECT_EQ(error.Call(parse_error_id::kToString).ToString(),
                  std::string(c.message) + " (at index " + std::to_string(c.position) + ")");
    }
    // The library's own form of such an error: message and position, and the text that shows both.
    Dispatcher parseError(HostObject()
                              .Call(host_id::kCreateByNameWithList, "VURurOrodozi.ClrParseException",
                                    NewArray({"Syntax error", 2}).Get())
                              .ToDispatch());
    // The message stays free of the position, which shows up in its own property and in the text
    // form.
    EXPECT_EQ(parseError.Get(parse_error_id::kMessage).ToString(), "Syntax error");
    EXPECT_EQ(parseError.Get("Position").ToInt32(), 2);
    EXPECT_EQ(parseError.Call(parse_error_id::kToString).ToString(), "Syntax error (at index 2)");
}

}  // namespace
}  // namespace velorin::test
