// The query operations of ClrDynamicQueryable driven from native code over the fixture's staff list:
// Ann 35 R&D 900, Bea 51 Ops 1500, Bob 42 R&D 1200, Cid 28 Ops 800, Dan 42 Ops 1100, Eve 19 R&D 600.
#include <cmath>
#include <string>

#include "dynamiclinq_session.h"

namespace velorin::test {
namespace {

// Calls the query operations by number on one staff query and reads the results back as element
// text, as single values or as error text. Where, OrderBy and Typed wrap the calls that several
// tests repeat, and their results are queries that can be passed on to further operations.
// Predicates and selectors arrive either as text, with a list of values, or as lambdas parsed
// beforehand. The staff query is taken once per test, so objects fetched from it can later be
// looked for in the same list.
class QueryOperationsTest : public DynamicLinqTest {
  protected:
    void SetUp() override {
        // The base fixture is set up first, and the staff query is then held for the whole test.
        DynamicLinqTest::SetUp();
        staff_ = StaffQuery();
    }

    const Dispatcher& Source() const { return staff_; }

    // The value list may be left out, in which case an empty array is sent and the text can refer
    // to no @ values.
    Variant Where(const std::string& predicate, std::initializer_list<Variant> values = {}) const {
        return Queries().Call(query_id::kWhereText, staff_.Get(), predicate, NewArray(values).Get());
    }

    Variant OrderBy(const std::string& ordering) const {
        return Queries().Call(query_id::kOrderByText, staff_.Get(), ordering, NewArray({}).Get());
    }

    // Gives the list a static element type. The typed sums and folds below depend on it, because
    // they are bound to one number type.
    Variant Typed(const char* elementType, const char* listMethod) const {
        return Queries().Call(query_id::kAsQueryableOfType, TypeOf(elementType).Get(),
                              Staff().Call(listMethod));
    }

  private:
    Dispatcher staff_;
};

TEST_F(QueryOperationsTest, WhereFiltersWithPositionalValues) {
    // Above 30 are Ann, Bea, Bob and Dan, and the second condition keeps the two whose names start
    // with B.
    Variant found = Where("Age > @0 and Name.StartsWith(@1)", {30, "B"});
    EXPECT_EQ(Elements(found), "Bea,Bob");
    EXPECT_EQ(Queries().Call(query_id::kCount, found).ToInt32(), 2);
    Variant generic =
        Queries().Call(query_id::kWhereTextGeneric, Source().Get(), "Dept = \"Ops\"", NewArray({}).Get());
    EXPECT_EQ(Elements(generic), "Bea,Cid,Dan");
    // By name: the form is chosen from the arguments.
    EXPECT_EQ(Elements(Queries().Call("Where", Source().Get(), "Age < 30", NewArray({}).Get())), "Cid,Eve");
    // The lambda carries its own parameter type, so no value list goes with this form.
    EXPECT_EQ(
        Elements(Queries().Call(query_id::kWhereLambda, Source().Get(), Lambda("Level = \"Medium\"").Get())),
        "Bob,Dan");
}

TEST_F(QueryOperationsTest, SelectProjectsIntoGeneratedClasses) {
    // The projection runs on an already filtered query. The second member is renamed by "as" and
    // holds 51 * 2 = 102 for Bea and 84 for Bob and Dan.
    Variant rows = Queries().Call(query_id::kSelectText, Where("Age > 40").ToDispatch(),
                                  "new(Name, Age * 2 as Twice)", NewArray({}).Get());
    EXPECT_EQ(Elements(rows), "{Name=Bea, Twice=102},{Name=Bob, Twice=84},{Name=Dan, Twice=84}");
    Variant names =
        Queries().Call(query_id::kSelectText, Source().Get(), "Name.ToUpper()", NewArray({}).Get());
    EXPECT_EQ(Elements(names), "ANN,BEA,BOB,CID,DAN,EVE");
    // Generated rows compare by value, so equal projections collapse.
    Variant depts = Queries().Call(query_id::kSelectText, Source().Get(), "new(Dept)", NewArray({}).Get());
    EXPECT_EQ(Elements(Queries().Call(query_id::kDistinct, depts)), "{Dept=R&D},{Dept=Ops}");
}

TEST_F(QueryOperationsTest, OrderingTextsSortByEachKeyInTurn) {
    // Ops comes before R&D, and within Ops the pay falls from 1500 to 1100 to 800.
    EXPECT_EQ(Elements(OrderBy("Dept, Pay desc")), "Bea,Dan,Cid,Bob,Ann,Eve");
    // Bob and Dan are both 42, so the second key decides between them.
    EXPECT_EQ(Elements(OrderBy("Age descending, Name")), "Bea,Bob,Dan,Ann,Cid,Eve");
    // Levels sort by value, Low, Medium, High, where alphabetical order would start with High. The
    // direction words are accepted in either case.
    EXPECT_EQ(Elements(OrderBy("Level asc, Name DESC")), "Eve,Cid,Ann,Dan,Bob,Bea");
    // A key takes a single direction, so the second word is left over and is a syntax error.
    EXPECT_EQ(ErrorOf([&] { OrderBy("Name asc desc"); }), "Syntax error");
    // Empty text reaches the parser and fails there, while null is refused earlier as an argument.
    EXPECT_EQ(ErrorOf([&] { OrderBy(""); }), "Expression expected");
}

TEST_F(QueryOperationsTest, OrderingLambdasGiveOrderedQueries) {
    Variant ordered = Queries().Call(query_id::kOrderByLambda, Source().Get(), Lambda("Dept").Get());
    // ThenBy refines an ordering that already exists, so it is given the result of OrderBy and not
    // the plain source. The outcome equals that of the text "Dept, Pay desc".
    Variant then = Queries().Call(query_id::kThenByDescendingLambda, ordered, Lambda("Pay").Get());
    EXPECT_EQ(Elements(then), "Bea,Dan,Cid,Bob,Ann,Eve");
    Variant byAge = Queries().Call(query_id::kOrderByDescendingLambda, Source().Get(), Lambda("Age").Get());
    Variant byName = Queries().Call(query_id::kThenByLambda, byAge, Lambda("Name").Get());
    EXPECT_EQ(Elements(byName), "Bea,Bob,Dan,Ann,Cid,Eve");
    // The inner Skip runs first and drops Bea and Bob, then Take keeps the next two. With the two
    // swapped, nothing would be left.
    Variant page = Queries().Call(query_id::kTake, Queries().Call(query_id::kSkip, byName, 2), 2);
    EXPECT_EQ(Elements(page), "Dan,Ann");
}

TEST_F(QueryOperationsTest, GroupByKeysAndElements) {
    // The first text gives the key and the second the element kept in the group. R&D leads because
    // Ann is met first.
    Variant groups =
        Queries().Call(query_id::kGroupByText, Source().Get(), "Dept", "Name", NewArray({}).Get());
    EXPECT_EQ(Elements(groups), "R&D:[Ann Bob Eve],Ops:[Bea Cid Dan]");
    // The key is a generated row. Three people share each of the two keys, which works because
    // such rows are equal when their members are.
    Variant byShape = Queries().Call(query_id::kGroupByText, Source().Get(), "new(Age > 40 as Senior)", "Age",
                                     NewArray({}).Get());
    EXPECT_EQ(Elements(byShape), "{Senior=False}:[35 28 19],{Senior=True}:[51 42 42]");
}

TEST_F(QueryOperationsTest, SingleValuesComeAsObjectsOrAsClrObjects) {
    EXPECT_EQ(Evaluator().Call("Text", Queries().Call(query_id::kFirst, Source().Get())).ToString(), "Ann");
    // This form returns a holder around the object, so its members are read through the holder's
    // own property call.
    Dispatcher first(Queries().Call(query_id::kFirstAsClrObject, Source().Get()).ToDispatch());
    EXPECT_EQ(first.Call(clr_id::kGetPropertyValue, "Name").ToString(), "Ann");
    EXPECT_EQ(Evaluator().Call("Text", Queries().Call(query_id::kLast, Source().Get())).ToString(), "Eve");
    EXPECT_EQ(
        Evaluator()
            .Call("Text", Queries().Call(query_id::kFirstLambda, Source().Get(), Lambda("Age > 50").Get()))
            .ToString(),
        "Bea");
    // Nobody is above 90. The OrDefault form answers with null where an error would otherwise be
    // raised.
    EXPECT_EQ(Evaluator()
                  .Call("Text", Queries().Call(query_id::kFirstOrDefaultLambda, Source().Get(),
                                               Lambda("Age > 90").Get()))
                  .ToString(),
              "null");
    // The index counts from zero, so 2 is the third person.
    EXPECT_EQ(Evaluator().Call("Text", Queries().Call(query_id::kElementAt, Source().Get(), 2)).ToString(),
              "Bob");
    EXPECT_EQ(Evaluator()
                  .Call("Text", Queries().Call(query_id::kSingleLambda, Source().Get(),
                                               Lambda("Name = \"Cid\"").Get()))
                  .ToString(),
              "Cid");
    // Bob and Dan are both 42, and Single insists on exactly one match.
    EXPECT_EQ(
        ErrorOf([&] { Queries().Call(query_id::kSingleLambda, Source().Get(), Lambda("Age = 42").Get()); }),
        "Sequence contains more than one matching element");
    // Max with a selector gives the greatest selected value, here the pay, and not the employee
    // who has it.
    EXPECT_EQ(Evaluator()
                  .Call("Text", Queries().Call(query_id::kMaxLambda, Source().Get(), Lambda("Pay").Get()))
                  .ToString(),
              "1500");
    // Strings are compared as well, so the least name is returned.
    EXPECT_EQ(Evaluator()
                  .Call("Text", Queries().Call(query_id::kMinLambda, Source().Get(), Lambda("Name").Get()))
                  .ToString(),
              "Ann");
}

TEST_F(QueryOperationsTest, CountsTruthsAndSums) {
    EXPECT_EQ(Queries().Call(query_id::kCountLambda, Source().Get(), Lambda("Age > 40").Get()).ToInt32(), 3);
    Variant longCount = Queries().Call(query_id::kLongCount, Source().Get());
    // The long count is an Int64, which automation carries as VT_I8. The llVal member read next
    // belongs to that type.
    EXPECT_EQ(longCount.Type(), VT_I8);
    EXPECT_EQ(longCount.llVal, 6);
    EXPECT_TRUE(
        Queries().Call(query_id::kAnyText, Source().Get(), "Dept = \"Ops\"", NewArray({}).Get()).ToBool());
    EXPECT_FALSE(Queries().Call(query_id::kAnyLambda, Source().Get(), Lambda("Age > 60").Get()).ToBool());
    EXPECT_TRUE(Queries().Call(query_id::kAllText, Source().Get(), "Age > 18", NewArray({}).Get()).ToBool());
    // Eve, at 19, is enough to make this False, while the limit of 18 above lets everyone pass.
    EXPECT_FALSE(
        Queries().Call(query_id::kAllText, Source().Get(), "Age > @0", NewArray({20}).Get()).ToBool());
    double average =
        Queries().Call(query_id::kAverageInt32Lambda, Source().Get(), Lambda("Age").Get()).ToDouble();
    // The ages add up to 217, and the average of Int32 values is a Double, about 36.17, so it is
    // compared with a tolerance.
    EXPECT_NEAR(average, 217.0 / 6, 1e-9);
    Variant pay = Queries().Call(query_id::kSumDecimalLambda, Source().Get(), Lambda("Pay").Get());
    // 900 + 1500 + 1200 + 800 + 1100 + 600 gives 6100. The Decimal is read as text to avoid a
    // detour through floating point.
    EXPECT_EQ(Evaluator().Call("Text", pay).ToString(), "6100");
}

TEST_F(QueryOperationsTest, TypedSumsNeedTheirElementType) {
    Variant longs = Typed("System.Int64", "Longs");
    EXPECT_EQ(Queries().Call(query_id::kSumInt64, longs).llVal, 21);
    // The Int32 form does not convert an Int64 sequence but fails on the cast. The check looks for
    // one word and leaves the rest of the message open.
    EXPECT_NE(ErrorOf([&] { Queries().Call(query_id::kSumInt32, longs); }).find("cast"), std::string::npos);
    Variant decimals = Typed("System.Decimal", "Decimals");
    EXPECT_EQ(Evaluator().Call("Text", Queries().Call(query_id::kSumDecimal, decimals)).ToString(), "3.75");
    // Values come as automation carries them and are converted to the element type.
    EXPECT_TRUE(Queries().Call(query_id::kContains, longs, 7).ToBool());
    EXPECT_FALSE(Queries().Call(query_id::kContains, longs, 8).ToBool());
}

TEST_F(QueryOperationsTest, ContainsComparesTheHeldObject) {
    // The object at index 2 is fetched from the same query that is searched, so the search can
    // find that very object.
    Variant bob = Queries().Call(query_id::kElementAt, Source().Get(), 2);
    EXPECT_TRUE(Queries().Call(query_id::kContains, Source().Get(), bob).ToBool());
    Dispatcher held(Queries().Call(query_id::kFirstAsClrObject, Source().Get()).ToDispatch());
    // The holder is accepted as an argument too, and it is the object inside it that gets
    // compared.
    EXPECT_TRUE(Queries().Call(query_id::kContainsClrObject, Source().Get(), held.Get()).ToBool());
    // The sample is also called Bob, but it is a separate object and not an element of the list,
    // so it is not found.
    EXPECT_FALSE(Queries().Call(query_id::kContains, Source().Get(), Staff().Call("Sample")).ToBool());
}

TEST_F(QueryOperationsTest, SequencesOfSequences) {
    Variant codes = Queries().Call(query_id::kSelectManyText, Source().Get(), "Codes", NewArray({}).Get());
    // Six arrays of three codes make 18 elements.
    EXPECT_EQ(Queries().Call(query_id::kCount, codes).ToInt32(), 18);
    EXPECT_EQ(Queries().Call(query_id::kSumInt32, codes).ToInt32(), 57);
    Variant longs = Queries().Call(query_id::kSelectManyText, Source().Get(), "Longs", NewArray({}).Get());
    EXPECT_EQ(Queries().Call(query_id::kCount, longs).ToInt32(), 18);
    Variant reports = Queries().Call(query_id::kSelectManyLambda, Source().Get(), Lambda("Reports").Get());
    // The people in the list have no reports, so flattening their empty sequences gives an empty
    // result and no error.
    EXPECT_EQ(Queries().Call(query_id::kCount, reports).ToInt32(), 0);
    // Age is a single number and no sequence, so there is nothing to flatten.
    EXPECT_EQ(ErrorOf([&] {
                  Queries().Call(query_id::kSelectManyText, Source().Get(), "Age", NewArray({}).Get());
              }),
              "The lamdba expression body should be a generic type.");
}

TEST_F(QueryOperationsTest, SkippingTakingReversingJoining) {
    // Skipping ends for good at the first person who fails the test. That is Bea, so Bob and the
    // others stay although they are under 50.
    EXPECT_EQ(Elements(Queries().Call(query_id::kSkipWhile, Source().Get(), Lambda("Age < 50").Get())),
              "Bea,Bob,Cid,Dan,Eve");
    // Taking stops at the same person, which leaves Ann alone.
    EXPECT_EQ(Elements(Queries().Call(query_id::kTakeWhile, Source().Get(), Lambda("Age < 50").Get())),
              "Ann");
    EXPECT_EQ(Elements(Queries().Call(query_id::kReverse, Source().Get())), "Eve,Dan,Cid,Bob,Bea,Ann");
    Variant old = Where("Age > 40");
    Variant young = Where("Age < 20");
    // The first source comes out before the second, so Eve is last although she is the youngest.
    EXPECT_EQ(Elements(Queries().Call(query_id::kUnion, old, young)), "Bea,Bob,Dan,Eve");
}

TEST_F(QueryOperationsTest, AggregateFoldsWithAndWithoutSeed) {
    Variant longs = Typed("System.Int64", "Longs");
    Variant pair = Staff().Call("TypedParameters", "System.Int64", "a", "System.Int64", "b");
    Dispatcher product(
        Expressions()
            .Call(expr_id::kParseLambdaOverParameters, pair, Variant(), "a * b", NewArray({}).Get())
            .ToDispatch());
    // Without a seed the first element is the starting value, so the accumulator and the element
    // share the type Int64.
    EXPECT_EQ(Queries().Call(query_id::kAggregate, longs, product.Get()).llVal, 315);
    // With a seed the two types may differ: the accumulator is an Int32 and the element an Int64.
    // Int32(x) keeps the body an Int32, where a plain acc + x would widen to Int64.
    Variant seeded = Staff().Call("TypedParameters", "System.Int32", "acc", "System.Int64", "x");
    Dispatcher add(Expressions()
                       .Call(expr_id::kParseLambdaOverParameters, seeded, Variant(), "acc + Int32(x)",
                             NewArray({}).Get())
                       .ToDispatch());
    // The seed 1 plus the sum of 21 checked earlier gives 22.
    EXPECT_EQ(Queries().Call(query_id::kAggregateWithSeed, longs, 1, add.Get()).ToInt32(), 22);
}

TEST_F(QueryOperationsTest, ElementTypesLookThroughCastsToObject) {
    Dispatcher employee(Queries().Call(query_id::kGetElementType, Source().Get()).ToDispatch());
    EXPECT_EQ(employee.Call("ToString").ToString(), "DynamicLinqFixture.Employee");
    // After the cast the query's static element type is Object, yet the type reported is still the
    // one beneath the cast.
    Variant objects = Queries().Call(query_id::kCast, Source().Get(), TypeOf("System.Object").Get());
    Dispatcher seen(Queries().Call(query_id::kGetElementType, objects).ToDispatch());
    EXPECT_EQ(seen.Call("ToString").ToString(), "DynamicLinqFixture.Employee");
}

TEST_F(QueryOperationsTest, ExecuteRunsAnyExpression) {
    // The provider is an explicit interface member, which automation does not reach by name.
    Dispatcher provider(Evaluator().Call("ProviderOf", Source().Get()).ToDispatch());
    Variant sum = Expressions().Call(expr_id::kParse, Variant(), "1 + 2", NewArray({}).Get());
    // The expression is a plain sum with no staff data in it, so the provider just computes 3.
    EXPECT_EQ(Queries().Call(query_id::kExecute, provider.Get(), sum).ToInt32(), 3);
    Dispatcher held(Queries().Call(query_id::kExecuteAsClrObject, provider.Get(), sum).ToDispatch());
    EXPECT_EQ(held.Call(clr_id::kAsInt32).ToInt32(), 3);
    Variant same = Queries().Call(query_id::kAsQueryable2, Source().Get());
    // Something that is already a query comes back unchanged, which is checked by comparing the
    // interface pointers themselves.
    EXPECT_EQ(same.pdispVal, Source().Get());
}

TEST_F(QueryOperationsTest, MissingArgumentsAreNamed) {
    // The text and the source are checked separately, so the message tells which of them was null.
    EXPECT_EQ(
        ErrorOf([&] { Queries().Call(query_id::kWhereText, Source().Get(), Variant(), NewArray({}).Get()); }),
        "Value cannot be null.\nParameter name: predicate");
    EXPECT_EQ(ErrorOf([&] { Queries().Call(query_id::kWhereText, Variant(), "true", NewArray({}).Get()); }),
              "Value cannot be null.\nParameter name: source");
    EXPECT_EQ(ErrorOf([&] {
                  Queries().Call(query_id::kOrderByText, Source().Get(), Variant(), NewArray({}).Get());
              }),
              "Value cannot be null.\nParameter name: ordering");
    // Here the missing argument is the element type, and the message gives it a descriptive label
    // instead of a plain parameter name.
    EXPECT_EQ(
        ErrorOf([&] { Queries().Call(query_id::kAsQueryableOfType, Variant(), Staff().Call("Create")); }),
        "Value cannot be null.\nParameter name: Generic Type (T)");
    // A predicate must yield a Boolean, and the Int32 Age cannot be promoted to one.
    EXPECT_EQ(ErrorOf([&] { Where("Age"); }), "Expression of type 'Boolean' expected");
    // The first source is present, so the error names the second one.
    EXPECT_EQ(ErrorOf([&] { Queries().Call(query_id::kUnion, Source().Get(), Variant()); }),
              "Value cannot be null.\nParameter name: source2");
}

}  // namespace
}  // namespace velorin::test
