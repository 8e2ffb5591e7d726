// Dynamic query tests: a fresh ClrHost with the query fixture loaded, the parser and the query
// operations created as a native client creates them, and helpers that read a parsed lambda back.
#pragma once

#include <string>
#include <vector>

#include "dynamic_session.h"

namespace velorin::test {

// Dispatch identifiers of ClrDynamicExpression.
namespace expr_id {
inline constexpr DISPID kParse = 0;
inline constexpr DISPID kParseWithTypeArray = 1;
inline constexpr DISPID kParseLambda = 4;
inline constexpr DISPID kParseLambdaWithTypeArray = 5;
inline constexpr DISPID kParseLambdaOverParameters = 8;
inline constexpr DISPID kCreateClass = 12;
}  // namespace expr_id

// Dispatch identifiers of ClrParseException.
namespace parse_error_id {
inline constexpr DISPID kMessage = 0;
inline constexpr DISPID kToString = 9;
}  // namespace parse_error_id

// Dispatch identifiers of the library's exception wrapper.
namespace exception_id {
inline constexpr DISPID kMessage = 0;
inline constexpr DISPID kData = 1;
}  // namespace exception_id

// Dispatch identifiers of ClrDynamicQueryable used by the tests, plain source kind unless marked.
namespace query_id {
inline constexpr DISPID kAnyLambda = 2;
inline constexpr DISPID kAnyText = 3;
inline constexpr DISPID kWhereText = 4;
inline constexpr DISPID kWhereTextGeneric = 5;
inline constexpr DISPID kWhereLambda = 6;
inline constexpr DISPID kSelectText = 8;
inline constexpr DISPID kSelectManyText = 12;
inline constexpr DISPID kSelectManyLambda = 14;
inline constexpr DISPID kOrderByText = 15;
inline constexpr DISPID kOrderByLambda = 17;
inline constexpr DISPID kOrderByDescendingLambda = 19;
inline constexpr DISPID kTake = 21;
inline constexpr DISPID kSkip = 23;
inline constexpr DISPID kGroupByText = 25;
inline constexpr DISPID kCount = 31;
inline constexpr DISPID kCountLambda = 33;
inline constexpr DISPID kThenByLambda = 34;
inline constexpr DISPID kThenByDescendingLambda = 36;
inline constexpr DISPID kFirst = 38;
inline constexpr DISPID kFirstAsClrObject = 39;
inline constexpr DISPID kFirstLambda = 42;
inline constexpr DISPID kFirstOrDefaultLambda = 50;
inline constexpr DISPID kAggregate = 54;
inline constexpr DISPID kAggregateWithSeed = 56;
inline constexpr DISPID kGetElementType = 58;
inline constexpr DISPID kAsQueryableOfType = 74;
inline constexpr DISPID kAsQueryable2 = 79;
inline constexpr DISPID kExecute = 85;
inline constexpr DISPID kExecuteAsClrObject = 86;
inline constexpr DISPID kLast = 87;
inline constexpr DISPID kLongCount = 102;
inline constexpr DISPID kAllText = 106;
inline constexpr DISPID kAverageInt32Lambda = 111;
inline constexpr DISPID kCast = 129;
inline constexpr DISPID kContains = 131;
inline constexpr DISPID kDistinct = 137;
inline constexpr DISPID kElementAt = 139;
inline constexpr DISPID kMaxLambda = 155;
inline constexpr DISPID kMinLambda = 163;
inline constexpr DISPID kReverse = 169;
inline constexpr DISPID kSingleLambda = 179;
inline constexpr DISPID kSkipWhile = 191;
inline constexpr DISPID kSumInt32 = 193;
inline constexpr DISPID kSumInt64 = 201;
inline constexpr DISPID kSumDecimal = 209;
inline constexpr DISPID kSumDecimalLambda = 211;
inline constexpr DISPID kTakeWhile = 213;
inline constexpr DISPID kUnion = 217;
inline constexpr DISPID kContainsClrObject = 219;
}  // namespace query_id

class DynamicLinqTest : public DynamicTest {
  protected:
    void SetUp() override {
        DynamicTest::SetUp();
        Dispatcher helper(HostObject().Get(host_id::kAssemblyHelper).ToDispatch());
        helper.Call("LoadFrom", VELORIN_DYNAMICLINQ_FIXTURE);
        expressions_ = New("VURurOrodozi.ClrDynamicExpression");
        queries_ = New("VURurOrodozi.ClrDynamicQueryable");
        staff_ = New("DynamicLinqFixture.Staff");
        evaluator_ = New("DynamicLinqFixture.Evaluator");
        employee_ = TypeOf("DynamicLinqFixture.Employee");
    }

    // A new object of the type (constructor without arguments), as the object itself.
    Dispatcher New(const std::string& typeName) const {
        return Dispatcher(
            HostObject().Call(host_id::kCreateByNameWithList, typeName, NewArray({}).Get()).ToDispatch());
    }

    const Dispatcher& Expressions() const { return expressions_; }
    const Dispatcher& Queries() const { return queries_; }
    const Dispatcher& Staff() const { return staff_; }
    const Dispatcher& Evaluator() const { return evaluator_; }
    const Dispatcher& EmployeeType() const { return employee_; }

    // The staff list as a queryable of employees.
    Dispatcher StaffQuery() const {
        Variant list = staff_.Call("Create");
        return Dispatcher(queries_.Call(query_id::kAsQueryableOfType, employee_.Get(), list).ToDispatch());
    }

    // A lambda over an employee parsed from the text, with any result type.
    Dispatcher Lambda(const std::string& text, std::initializer_list<Variant> values = {}) const {
        Variant lambda = expressions_.Call(expr_id::kParseLambda, employee_.Get(), Variant(), text,
                                           NewArray(values).Get());
        return Dispatcher(lambda.ToDispatch());
    }

    // The simple name of a lambda body's type, read through the platform's own properties.
    static std::string BodyTypeName(const Dispatcher& lambda) {
        Dispatcher body(lambda.Get("Body").ToDispatch());
        Dispatcher type(body.Get("Type").ToDispatch());
        return type.Get("Name").ToString();
    }

    // The elements of a sequence as the evaluator writes them, joined by ",".
    std::string Elements(const Variant& sequence) const {
        return evaluator_.Call("Join", sequence).ToString();
    }

  private:
    Dispatcher expressions_;
    Dispatcher queries_;
    Dispatcher staff_;
    Dispatcher evaluator_;
    Dispatcher employee_;
};

}  // namespace velorin::test
