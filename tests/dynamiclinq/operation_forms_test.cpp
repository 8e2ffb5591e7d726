// One line per form of the query operations not covered elsewhere, each called by its number over the
// staff list (Ann 35, Bea 51, Bob 42, Cid 28, Dan 42, Eve 19) and read back as the evaluator's text:
// a sequence as "[a b c]", a group as "key:[...]", an element by its name, null as "null".
#include <functional>
#include <string>
#include <vector>

#include "dynamiclinq_session.h"

namespace velorin::test {
namespace {

// Runs a table of query calls and compares the rendered text of each result. A row holds the
// operation number, a readable label, a closure that makes the call and the expected text. The
// closures are stored first and run later inside the loop, so a failing call is charged to its own
// row and the remaining rows still run. They capture the local helpers and the staff query by
// reference, which is sound as long as the table is used within the same function.
struct FormCase {
    DISPID id;
    const char* form;
    std::function<Variant()> call;
    const char* result;
};

class OperationFormsTest : public DynamicLinqTest {};

TEST_F(OperationFormsTest, EachFormReachesItsOperator) {
    // One staff query serves the whole table. It is declared ahead of the closures that refer to
    // it and so outlives them.
    Dispatcher staff = StaffQuery();
    auto src = [&] { return Variant(staff.Get()); };
    auto none = [&] { return NewArray({}); };
    auto lambda = [&](const char* text) { return Variant(Lambda(text).Get()); };
    // Gives a filtered query as input for other forms. "Age > 90" matches nobody, which is how the
    // rows obtain an empty sequence.
    auto where = [&](const char* text) {
        return Queries().Call(query_id::kWhereText, staff.Get(), text, NewArray({}).Get());
    };
    // A sequence of plain Int32 values, for forms that take no selector and need elements they can
    // compare, such as Max and Min.
    auto ages = [&] { return Queries().Call(query_id::kSelectText, staff.Get(), "Age", NewArray({}).Get()); };
    Dispatcher int32Type = TypeOf("System.Int32");
    // Parses a lambda over Int32 instead of over an employee, so "it" is the number itself. A
    // predicate applied to ages() needs this parameter type; one made by lambda() would expect an
    // employee.
    auto ageLambda = [&](const char* text) {
        return Variant(
            Dispatcher(Expressions()
                           .Call(expr_id::kParseLambda, int32Type.Get(), Variant(), text, NewArray({}).Get())
                           .ToDispatch())
                .Get());
    };
    // The number stands twice in a row, as the id and inside the call. The id feeds nothing but
    // the trace, so both must be changed together. Division is between integers: "Age / 20" maps
    // 35 and 28 to 1, 51 and 42 to 2, and 19 to 0, and groups appear in the order in which their
    // keys are first met. Sorting by Age leaves Bob before Dan, since equal keys keep their source
    // order.
    const std::vector<FormCase> cases = {
        {0, "Any(queryable)", [&] { return Queries().Call(0, where("Age > 90")); }, "False"},
        {1, "Any(generic queryable)", [&] { return Queries().Call(1, src()); }, "True"},
        {9, "Select(generic queryable, String, values)",
         [&] { return Queries().Call(9, src(), "Name.Substring(0, 1)", none().Get()); }, "[A B B C D E]"},
        {10, "Select(queryable, lambda)", [&] { return Queries().Call(10, src(), lambda("Age / 10")); },
         "[3 5 4 2 4 1]"},
        {13, "SelectMany(generic queryable, String, values)",
         [&] { return Queries().Call(13, where("Age < 20"), "Codes", none().Get()); }, "[9 2 3]"},
        {16, "OrderBy(generic queryable, String, values)",
         [&] { return Queries().Call(16, src(), "Name desc", none().Get()); }, "[Eve Dan Cid Bob Bea Ann]"},
        {18, "OrderBy(generic queryable, lambda)", [&] { return Queries().Call(18, src(), lambda("Age")); },
         "[Eve Cid Ann Bob Dan Bea]"},
        {20, "OrderByDescending(generic queryable, lambda)",
         [&] { return Queries().Call(20, src(), lambda("Pay")); }, "[Bea Bob Dan Ann Cid Eve]"},
        {22, "Take(generic queryable, Int32)", [&] { return Queries().Call(22, src(), 1); }, "[Ann]"},
        {24, "Skip(generic queryable, Int32)", [&] { return Queries().Call(24, src(), 5); }, "[Eve]"},
        {26, "GroupBy(generic queryable, String, String, values)",
         [&] { return Queries().Call(26, src(), "Age / 20", "Name", none().Get()); },
         "[1:[Ann Cid] 2:[Bea Bob Dan] 0:[Eve]]"},
        {27, "GroupBy(queryable, lambda, lambda)",
         [&] { return Queries().Call(27, src(), lambda("Level"), lambda("Name")); },
         "[Low:[Ann Cid Eve] High:[Bea] Medium:[Bob Dan]]"},
        {29, "GroupBy(queryable, lambda)",
         [&] { return Queries().Call(29, where("Age > 40"), lambda("Dept")); }, "[Ops:[Bea Dan] R&D:[Bob]]"},
        {32, "Count(generic queryable)", [&] { return Queries().Call(32, src()); }, "6"},
        {40, "First(generic queryable)", [&] { return Queries().Call(40, src()); }, "Ann"},
        {46, "FirstOrDefault(queryable)", [&] { return Queries().Call(46, where("Age > 90")); }, "null"},
        {91, "Last(queryable, lambda)", [&] { return Queries().Call(91, src(), lambda("Dept = \"Ops\"")); },
         "Dan"},
        {99, "LastOrDefault(queryable, lambda)",
         [&] { return Queries().Call(99, src(), lambda("Age > 90")); }, "null"},
        {104, "LongCount(queryable, lambda)", [&] { return Queries().Call(104, src(), lambda("Age < 40")); },
         "3"},
        {108, "All(queryable, lambda)", [&] { return Queries().Call(108, src(), lambda("Pay > 500")); },
         "True"},
        {133, "DefaultIfEmpty(queryable)", [&] { return Queries().Call(133, where("Age > 90")); }, "[null]"},
        {135, "DefaultIfEmpty(queryable, Object)",
         [&] {
             // The replacement value must suit the element type. Selecting Age first makes this an
             // empty sequence of Int32, into which 7 fits; the row above has employees as elements
             // and gets null instead.
             return Queries().Call(135,
                                   Queries().Call(query_id::kSelectText, where("Age > 90").ToDispatch(),
                                                  "Age", NewArray({}).Get()),
                                   7);
         },
         "[7]"},
        {138, "Distinct(generic queryable)",
         [&] {
             // Six departments shrink to two, listed as first met: Ann brings R&D and Bea brings
             // Ops.
             return Queries().Call(138, Queries().Call(query_id::kSelectText, src(), "Dept", none().Get()));
         },
         "[R&D Ops]"},
        {143, "ElementAtOrDefault(queryable, Int32)", [&] { return Queries().Call(143, src(), 99); }, "null"},
        {147, "Intersect(queryable, queryable)",
         [&] { return Queries().Call(147, where("Age > 40"), where("Age < 50")); }, "[Bob Dan]"},
        {151, "Max(queryable)", [&] { return Queries().Call(151, ages()); }, "51"},
        {159, "Min(queryable)", [&] { return Queries().Call(159, ages()); }, "19"},
        {167, "OfType(queryable, Type)",
         [&] { return Queries().Call(query_id::kCount, Queries().Call(167, src(), EmployeeType().Get())); },
         "6"},
        {171, "SequenceEqual(queryable, queryable)",
         [&] { return Queries().Call(171, where("Age > 40"), where("Age >= 42")); }, "True"},
        {173, "SequenceEqual(queryable, enumerable)",
         [&] { return Queries().Call(173, where("Age > 40"), Staff().Call("Create")); }, "False"},
        {175, "Single(queryable)", [&] { return Queries().Call(175, where("Age > 50")); }, "Bea"},
        {187, "SingleOrDefault(queryable, lambda)",
         [&] { return Queries().Call(187, src(), lambda("Age > 90")); }, "null"},
        {191, "SkipWhile(queryable, lambda)",
         [&] { return Queries().Call(191, ages(), ageLambda("it > 20")); }, "[19]"},
        {199, "SumFloat(queryable, lambda)",
         [&] { return Queries().Call(199, src(), lambda("Single(Score)")); }, "21.7"},
        {205, "SumDouble(queryable)",
         [&] {
             // Score is a Double, so this sum needs no selector. The Single form earlier in the
             // table reaches the same 21.7 by converting each score inside its lambda.
             return Queries().Call(205, Queries().Call(query_id::kSelectText, src(), "Score", none().Get()));
         },
         "21.7"},
        {215, "Union(queryable, queryable)",
         [&] { return Queries().Call(215, where("Age < 20"), where("Age > 50")); }, "[Eve Bea]"},
        {66, "AsEnumerable(queryable)", [&] { return Queries().Call(66, where("Age < 30")); }, "[Cid Eve]"},
        {59, "AsEnumerable(Type, enumerable)",
         [&] { return Queries().Call(59, EmployeeType().Get(), Staff().Call("Create")); },
         "[Ann Bea Bob Cid Dan Eve]"},
        {75, "AsQueryable(enumerable)",
         [&] { return Queries().Call(query_id::kCount, Queries().Call(75, Staff().Call("Create"))); }, "6"},
    };
    // SkipWhile over the ages drops 35, 51, 42, 28 and 42 and stops at 19, the first that is not
    // above 20. SequenceEqual is False against the full list because three elements face six.
    // Union lists its first source before its second, so Eve precedes Bea.
    for (const FormCase& c : cases) {
        // The trace puts the number and the label into a failure's output, since the line reported
        // is the same for every row.
        SCOPED_TRACE(std::to_string(c.id) + " " + c.form);
        try {
            // The call is made inside the try block, so an error from the operation and one from
            // rendering are both caught.
            EXPECT_EQ(Evaluator().Call("Text", c.call()).ToString(), c.result);
        } catch (const DispatchError& e) {
            // A failed call is recorded without ending the test, and the loop goes on with the
            // next row.
            ADD_FAILURE() << "failed: " << e.description();
        }
    }
}

}  // namespace
}  // namespace velorin::test
