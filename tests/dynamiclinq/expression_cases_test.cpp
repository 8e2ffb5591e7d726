// The expression language case by case: each text is parsed by ClrDynamicExpression.ParseLambda (by
// dispatch identifier) over the fixture's sample employee, Bob (42, Id 7, Pay 1234.5, Score 2.5, level
// Medium, codes 1 2 3, longs 1 2 42, reports Ann 35 and Cid 28, no bonus), and either its result type
// and value are read back or the parse fails with exactly the message given.
#include <string>
#include <vector>

#include "dynamiclinq_session.h"

namespace velorin::test {
namespace {

// Runs tables of query texts through Check, which uses the fixture's Lambda to parse each one and
// then compares either the error message or the body type and evaluated text. A row carries both
// outcomes: type picks the branch, and result is read as a message or a value accordingly. The
// tests at the end work outside the tables because they check generated class names or a message
// whose full text depends on the loaded assemblies. The rows hold plain pointers to string
// literals, so they own nothing.
struct ExpressionCase {
    const char* text;
    const char* type;    // the body's type name; nullptr when the parse must fail
    const char* result;  // the value as invariant text, or the exact error message
};

class ExpressionCasesTest : public DynamicLinqTest {
  protected:
    // Failures here are non-fatal, so one bad row does not hide the rows after it.
    void Check(const std::vector<ExpressionCase>& cases) {
        // One sample serves the whole table, so an expression that changed the employee would
        // affect later rows.
        Variant sample = Staff().Call("Sample");
        for (const ExpressionCase& c : cases) {
            SCOPED_TRACE(c.text);
            // A failing row stops at the parse and is never evaluated, so errors raised only while
            // a lambda runs cannot be expressed this way.
            if (c.type == nullptr) {
                EXPECT_EQ(ErrorOf([&] { Lambda(c.text); }), c.result);
                // Going on would compare a std::string with the null type pointer, which is
                // undefined behaviour.
                continue;
            }
            // A DispatchError from the parse, the type lookup or the evaluation becomes a failure
            // of this row alone; without the catch it would leave the loop and skip the rest of
            // the table.
            try {
                Dispatcher lambda = Lambda(c.text);
                // Only the simple name is compared, so every nullable type reads as Nullable`1
                // whatever its underlying type.
                EXPECT_EQ(BodyTypeName(lambda), c.type);
                EXPECT_EQ(Evaluator().Call("Evaluate", lambda.Get(), sample).ToString(), c.result);
            } catch (const DispatchError& e) {
                ADD_FAILURE() << "failed: " << e.description();
            }
        }
    }
};

// Several rows have a value that the wrong grouping would change. "true or false and false" is
// True only when "and" binds tighter, and "10 - 4 - 3" is 3 from the left but 9 from the right. "7
// % 3 + 7 mod 4" is 1 + 3. In the last two rows the blank after 1 ends the number; without it the
// dot starts a fraction and needs a digit.
TEST_F(ExpressionCasesTest, Precedence) {
    Check({
        {"1 + 2 * 3", "Int32", "7"},
        {"(1 + 2) * 3", "Int32", "9"},
        {"10 - 4 - 3", "Int32", "3"},
        {"12 / 2 / 3", "Int32", "2"},
        {"7 % 3 + 7 mod 4", "Int32", "4"},
        {"true or false and false", "Boolean", "True"},
        {"not true or true", "Boolean", "True"},
        {"!(1 = 1) || 2 > 1 && 1 >= 1", "Boolean", "True"},
        {"1 + 2 = 3", "Boolean", "True"},
        {"Age > 40 ? 'y' : 'n'", "Char", "y"},
        {"Age > 50 ? 1 : Age > 40 ? 2 : 3", "Int32", "2"},
        {"-2 * 3", "Int32", "-6"},
        {"- Age", "Int32", "-42"},
        // The minus joins the literal, so the member access applies to the negative number.
        {"-1 .ToString()", "String", "-1"},
        {"-1.ToString()", nullptr, "Digit expected"},
    });
}

// An integer literal takes the first of Int32, UInt32, Int64 and UInt64 that can hold it:
// 2147483648 is UInt32, 4294967296 is already Int64, and 18446744073709551616 fits none. A leading
// minus counts as part of the literal, so -2147483648 stays Int32 although its digits alone would
// be UInt32. Doubling a quote inside a literal yields one quote, which makes '''' a single
// character and leaves 'it''s' with four.
TEST_F(ExpressionCasesTest, LiteralsAndTheirTypes) {
    Check({
        {"2147483647", "Int32", "2147483647"},
        {"2147483648", "UInt32", "2147483648"},
        {"4294967296", "Int64", "4294967296"},
        {"9223372036854775808", "UInt64", "9223372036854775808"},
        {"-2147483648", "Int32", "-2147483648"},
        {"-2147483649", "Int64", "-2147483649"},
        {"18446744073709551616", nullptr, "Invalid integer literal '18446744073709551616'"},
        {"1.5", "Double", "1.5"},
        {"1.5F", "Single", "1.5"},
        {"2.5e2", "Double", "250"},
        {"1E-1", "Double", "0.1"},
        {"1F", nullptr, "Invalid integer literal '1F'"},
        {"1.", nullptr, "Digit expected"},
        {"1e+", nullptr, "Digit expected"},
        {"'a'", "Char", "a"},
        {"''''", "Char", "'"},
        {"'ab'", nullptr, "Character literal must contain exactly one character"},
        {"\"a\"\"b\"", "String", "a\"b"},
        {"'it''s'", nullptr, "Character literal must contain exactly one character"},
        {"\"abc", nullptr, "Unterminated string literal"},
        {"TRUE", "Boolean", "True"},
        {"null", "Object", "null"},
        {"#", nullptr, "Syntax error '#'"},
        {"", nullptr, "Expression expected"},
        {"1 2", nullptr, "Syntax error"},
        {"(1", nullptr, "')' or operator expected"},
        {"1 +", nullptr, "Expression expected"},
    });
}

// Mixed operands meet in a common type. Age + 4294967295 joins an Int32 and a UInt32 literal, so
// it is computed as Int64 and gives 4294967337 without overflow. A real literal beside a Decimal
// becomes Decimal too: 1234.5 + 0.5 gives 1235.0, with the trailing zero kept. Arithmetic on the
// empty Bonus stays nullable and yields null instead of failing.
TEST_F(ExpressionCasesTest, Promotion) {
    Check({
        {"Id = 7", "Boolean", "True"},
        {"Id + 1", "Int64", "8"},
        {"Pay > 1000.25", "Boolean", "True"},
        {"Pay + 0.5", "Decimal", "1235.0"},
        {"Age + Id", "Int64", "49"},
        {"Age + 1.5", "Double", "43.5"},
        {"Score * 2", "Double", "5"},
        {"Age * 2.5F", "Single", "105"},
        {"Bonus = null", "Boolean", "True"},
        {"Bonus + 1", "Nullable`1", "null"},
        {"Age + 4294967295", "Int64", "4294967337"},
        {"Math.Max(Age, 100000000000)", "Int64", "100000000000"},
    });
}

// With a string on either side "+" concatenates, and "&" concatenates even two integers, so Age &
// Age is "4242" and not a bitwise 42. A string compared with an enum is matched to a member name
// without regard to case and then ordered by the enum's value, so Medium > "Low" holds; a name the
// enum lacks fails the parse. Messages write a nullable type as Int32?, unlike the Nullable`1 of
// the type column.
TEST_F(ExpressionCasesTest, OperatorsPerTable) {
    Check({
        {"Name + 1", "String", "Bob1"},
        {"1.5 + Name", "String", "1.5Bob"},
        {"Name & Age", "String", "Bob42"},
        {"Age & Age", "String", "4242"},
        {"Name < \"Carl\"", "Boolean", "True"},
        {"Name >= \"Bob\"", "Boolean", "True"},
        {"Name <> Dept", "Boolean", "True"},
        {"Hired + TimeSpan(1, 0, 0) > Hired", "Boolean", "True"},
        {"Hired - Hired", "TimeSpan", "00:00:00"},
        {"'a' < 'b'", "Boolean", "True"},
        {"Bonus = Bonus", "Boolean", "True"},
        {"Name - 1", nullptr, "Operator '-' incompatible with operand types 'String' and 'Int32'"},
        {"Name * 2", nullptr, "Operator '*' incompatible with operand types 'String' and 'Int32'"},
        {"-Name", nullptr, "Operator '-' incompatible with operand type 'String'"},
        {"!Age", nullptr, "Operator '!' incompatible with operand type 'Int32'"},
        {"not Name", nullptr, "Operator 'not' incompatible with operand type 'String'"},
        {"Age and true", nullptr, "Operator 'and' incompatible with operand types 'Int32' and 'Boolean'"},
        {"Age || true", nullptr, "Operator '||' incompatible with operand types 'Int32' and 'Boolean'"},
        {"Name = Age", nullptr, "Operator '=' incompatible with operand types 'String' and 'Int32'"},
        {"Reports == Name", nullptr, "Operator '==' incompatible with operand types 'List`1' and 'String'"},
        {"Hired + 1", nullptr, "Operator '+' incompatible with operand types 'DateTime' and 'Int32'"},
        {"Bonus > 'a'", nullptr, "Operator '>' incompatible with operand types 'Int32?' and 'Char'"},
        {"Level = \"medium\"", "Boolean", "True"},
        {"Level == \"HIGH\"", "Boolean", "False"},
        {"Level > \"Low\"", "Boolean", "True"},
        {"Level <= \"low\"", "Boolean", "False"},
        {"\"High\" > Level", "Boolean", "True"},
        {"Level = \"Nope\"", nullptr, "Operator '=' incompatible with operand types 'Grade' and 'String'"},
    });
}

// Member names match without regard to case, and "@" before a name is accepted. Unit_1 and Audit_2
// must resolve as whole identifiers although they end in it_1 and it_2. A bare it_1 fails here
// because there is no enclosing scope outside an aggregate. A method that exists but does not fit
// its arguments, such as Substring("x"), gets the same message as an unknown one.
TEST_F(ExpressionCasesTest, MemberAccess) {
    Check({
        {"Name.Length", "Int32", "3"},
        {"Name.StartsWith(\"B\")", "Boolean", "True"},
        {"name.toUpper().length", "Int32", "3"},
        {"it.Age", "Int32", "42"},
        {"it.@Age", "Int32", "42"},
        {"Unit_1 + Audit_2", "Int32", "11"},
        {"Hired.Year", "Int32", "2020"},
        {"Age.ToString()", "String", "42"},
        {"Describe()", nullptr, "Methods on type 'Employee' are not accessible"},
        {"Nope", nullptr, "No property or field 'Nope' exists in type 'Employee'"},
        {"Name.Nope()", nullptr, "No applicable method 'Nope' exists in type 'String'"},
        {"Name.Nope", nullptr, "No property or field 'Nope' exists in type 'String'"},
        {"Name.", nullptr, "Identifier expected"},
        {"Name.Substring(\"x\")", nullptr, "No applicable method 'Substring' exists in type 'String'"},
        {"it_1", nullptr, "No 'it' is in scope"},
    });
}

// Inside an aggregate's parentheses names refer to the element, and it_1 reaches the employee
// outside: All(Age < it_1.Age) tests 35 < 42 and 28 < 42. Count needs a Boolean condition, so
// Count(Age) finds no applicable aggregate. An error within the argument, as in Sum(Nope), is
// reported itself rather than as a missing aggregate. Contains(42) also shows an Int32 literal
// being accepted against Int64 elements.
TEST_F(ExpressionCasesTest, Aggregates) {
    Check({
        {"Reports.Count()", "Int32", "2"},
        {"Reports.Count(Age > 30)", "Int32", "1"},
        {"Reports.Sum(Age)", "Int32", "63"},
        {"Reports.Average(Age)", "Double", "31.5"},
        {"Reports.Max(Name)", "String", "Cid"},
        {"Reports.Min(Age)", "Int32", "28"},
        {"Reports.Any()", "Boolean", "True"},
        {"Reports.All(Age < it_1.Age)", "Boolean", "True"},
        {"Reports.Any(Age > it_1.Age)", "Boolean", "False"},
        {"Reports.Where(Dept = \"Ops\").Count()", "Int32", "1"},
        {"Reports.FirstOrDefault(Age < 30).Name", "String", "Cid"},
        {"Reports.Where(it.Age > 0).Sum(it.Reports.Count())", "Int32", "0"},
        {"Codes.Contains(2)", "Boolean", "True"},
        {"Longs.Contains(42)", "Boolean", "True"},
        {"Longs.Sum(it)", "Int64", "45"},
        {"Reports.Reverse()", nullptr, "No applicable aggregate method 'Reverse' exists"},
        {"Reports.Count(Age)", nullptr, "No applicable aggregate method 'Count' exists"},
        {"Reports.Sum(Nope)", nullptr, "No property or field 'Nope' exists in type 'Employee'"},
    });
}

// Indexes count from zero, so Codes[1 + 1] is 3. A second index on the one-dimensional Codes gives
// the same message as one on Grid, and 1.5 is refused rather than truncated.
TEST_F(ExpressionCasesTest, Indexing) {
    Check({
        {"Codes[1]", "Int32", "2"},
        {"Codes[1 + 1]", "Int32", "3"},
        {"Tags[\"a\"]", "Int32", "1"},
        {"Codes[1, 2]", nullptr, "Indexing of multi-dimensional arrays is not supported"},
        {"Grid[0, 1]", nullptr, "Indexing of multi-dimensional arrays is not supported"},
        {"Codes[\"a\"]", nullptr, "Array index must be an integer expression"},
        {"Codes[1.5]", nullptr, "Array index must be an integer expression"},
        {"Codes[1", nullptr, "']' or ',' expected"},
        {"Tags[1]", nullptr, "No applicable indexer exists in type 'Dictionary`2'"},
        {"Table[1, 2]", nullptr, "Ambiguous invocation of indexer in type 'Ambiguity'"},
    });
}

// A type name followed by one argument converts it, while DateTime(2020, 1, 2) calls a
// constructor. Double(Age) / 4 is 10.5 because the conversion comes before the division.
// Decimal.Round(1234.5) gives 1234, since midpoints go to the even neighbour. Math.Round(Age) is
// ambiguous because an Int32 converts equally well to the Double and Decimal overloads. Console is
// not a known type name, so it is looked up as a member of Employee.
TEST_F(ExpressionCasesTest, TypeAccessAndConversion) {
    Check({
        {"Int32(Score)", "Int32", "2"},
        {"Double(Age) / 4", "Double", "10.5"},
        {"Int64?(Age)", "Nullable`1", "42"},
        {"Object(Name)", "Object", "Bob"},
        {"Int32(Level)", "Int32", "1"},
        {"Int32.Parse(\"5\")", "Int32", "5"},
        {"Math.Abs(-5)", "Int32", "5"},
        {"Math.Max(Age, 50)", "Int32", "50"},
        {"Convert.ToInt32(\"12\")", "Int32", "12"},
        {"Convert.ToString(Age)", "String", "42"},
        {"Char.IsDigit('7')", "Boolean", "True"},
        {"Decimal.Round(Pay)", "Decimal", "1234"},
        {"Guid.Empty.ToString()", "String", "00000000-0000-0000-0000-000000000000"},
        {"DateTime(2020, 1, 2).Year", "Int32", "2020"},
        {"String.Concat(Name, \"!\")", "String", "Bob!"},
        {"Math.Round(Age)", nullptr, "Ambiguous invocation of method 'Round' in type 'Math'"},
        {"Int32(Name)", nullptr, "A value of type 'String' cannot be converted to type 'Int32'"},
        {"String?(Name)", nullptr, "Type 'String' has no nullable form"},
        {"Int32?.Parse(\"1\")", nullptr, "No applicable method 'Parse' exists in type 'Int32?'"},
        {"DateTime(\"x\", 2)", nullptr, "No matching constructor in type 'DateTime'"},
        {"Int32", nullptr, "'.' or '(' expected"},
        {"Math.Nope(1)", nullptr, "No applicable method 'Nope' exists in type 'Math'"},
        {"Console.WriteLine(1)", nullptr, "No property or field 'Console' exists in type 'Employee'"},
    });
}

// "as" changes the static type only: Name as Object has body type Object but still evaluates to
// Bob. The right side must be a type name, either short like String or fully qualified.
TEST_F(ExpressionCasesTest, AsAndIs) {
    Check({
        {"Name is String", "Boolean", "True"},
        {"Name is Int32", "Boolean", "False"},
        {"Name as Object", "Object", "Bob"},
        {"(Reports as System.Collections.IEnumerable) != null", "Boolean", "True"},
        {"Name is 1", nullptr, "Expected identifier"},
        {"Name is System.", nullptr, "Expected identifier"},
    });
}

// The result type depends on both branches, whichever is chosen: iif(true, 1, 2.5) is a Double
// even though 1 is returned. Null adopts the other branch's type if that type can hold it, so it
// pairs with String but not with Int32.
TEST_F(ExpressionCasesTest, Conditionals) {
    Check({
        {"iif(Age > 40, 1, 2)", "Int32", "1"},
        {"IIF(Age < 40, \"young\", \"old\")", "String", "old"},
        {"iif(true, 1, 2.5)", "Double", "1"},
        {"iif(false, Bonus, 1)", "Nullable`1", "1"},
        {"iif(true, null, Name)", "String", "null"},
        {"iif(Age > 40, 1, null)", nullptr, "Neither of the types 'Int32' and 'null' converts to the other"},
        {"iif(true, 1, 'a')", nullptr, "Neither of the types 'Int32' and 'Char' converts to the other"},
        {"iif(Age, 1, 2)", nullptr, "The first expression must be of type 'Boolean'"},
        {"iif(true, 1)", nullptr, "The 'iif' function requires three arguments"},
        {"iif(true, 1, 2, 3)", nullptr, "The 'iif' function requires three arguments"},
        {"iif true", nullptr, "'(' expected"},
        {"iif(true, 1 2)", nullptr, "')' or ',' expected"},
        {"Age ? 1 : 2", nullptr, "The first expression must be of type 'Boolean'"},
        {"Age > 1 ? 1", nullptr, "':' expected"},
    });
}

// The type is not found because a generic type's runtime name carries its arity, as in
// IEnumerable`1.
TEST_F(ExpressionCasesTest, AnUnknownTypeNameListsTheLoadedAssemblies) {
    std::string message = ErrorOf([&] { Lambda("Reports is System.Collections.Generic.IEnumerable"); });
    // Only the fixed opening is compared exactly, since the assemblies listed after it vary with
    // what the process has loaded.
    const std::string head =
        "Could not load type 'System.Collections.Generic.IEnumerable' from any of the following "
        "assemblies:\n  - ";
    // substr from position 0 cannot throw, so a shorter message fails the comparison instead of
    // ending the test with an exception.
    EXPECT_EQ(message.substr(0, head.size()), head);
    // The line break and dash tie the match to the start of an entry; the first entry matches too,
    // because the opening ends with the same characters.
    EXPECT_NE(message.find("\n  - mscorlib, Version="), std::string::npos);
    // The library's own version is pinned, so changing the assembly version means changing this
    // line as well.
    EXPECT_NE(message.find("\n  - VURurOrodozi, Version=6.0.7.5"), std::string::npos);
}

TEST_F(ExpressionCasesTest, ProjectionsWithNew) {
    Variant sample = Staff().Call("Sample");
    Dispatcher lambda = Lambda("new(Name, Age * 2 alias Twice)");
    // rfind with position 0 tests for a prefix; the rest of the generated name is left open.
    EXPECT_EQ(BodyTypeName(lambda).rfind("DynamicClass", 0), 0u);
    EXPECT_EQ(Evaluator().Call("Evaluate", lambda.Get(), sample).ToString(), "{Name=Bob, Twice=84}");
    // The temporary Dispatcher lives until the whole statement ends, so the lambda stays valid
    // during the call. An empty Bonus inside a projection is written as nothing, whereas a bare
    // null result reads "null".
    EXPECT_EQ(Evaluator().Call("Evaluate", Lambda("new(Bonus, Dept)").Get(), sample).ToString(),
              "{Bonus=, Dept=R&D}");
    // A plain member such as Name supplies its own property name; Age * 2 and it have none and
    // need an alias. The message speaks of 'as', but the keyword these texts use is alias.
    Check({
        {"new(Age * 2)", nullptr, "Expression is missing an 'as' clause"},
        {"new(Name, it)", nullptr, "Expression is missing an 'as' clause"},
        {"new(Name alias 1)", nullptr, "Identifier expected"},
        {"new Name", nullptr, "'(' expected"},
        {"new(Name, Age", nullptr, "')' or ',' expected"},
        {"new(Name).ToString()", nullptr, "Methods on type 'ClrDynamicClass' are not accessible"},
        {"new(Name alias N).N", "String", "Bob"},
    });
}

// Property names, and their order, decide which class a projection gets, while spacing in the text
// does not. Each pair that differs in a name or in order must yield a different class name.
TEST_F(ExpressionCasesTest, TheSameMembersInTheSameOrderGiveTheSameClass) {
    std::string first = BodyTypeName(Lambda("new(Name, Age)"));
    std::string again = BodyTypeName(Lambda("new(Name,Age)"));
    std::string renamed = BodyTypeName(Lambda("new(Name, Age alias Years)"));
    std::string reordered = BodyTypeName(Lambda("new(Age, Name)"));
    EXPECT_EQ(first, again);
    EXPECT_NE(first, renamed);
    EXPECT_NE(first, reordered);
    EXPECT_NE(renamed, reordered);
}

}  // namespace
}  // namespace velorin::test
