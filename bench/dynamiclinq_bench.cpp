// Queries written as text against the same queries written as C# expression lambdas: a predicate
// parsed once and run with Where + Count over 10^5 fixture objects, against the C# lambda over the same
// AsQueryable() source; the parse alone against the platform's compilation of the tree it produces;
// and, once, the first run of each (parse, compile and the first pass) against its steady cost.
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "support/bench_session.h"
#include "support/ratio_harness.h"

namespace velorin::bench {
namespace {

// Dispatch identifiers of ClrDynamicExpression and ClrDynamicQueryable (published, pinned by tests).
constexpr DISPID kParseLambda = 4;  // ClrDynamicExpression.ParseLambda(itType, resultType, text, values)
constexpr DISPID kWhereLambda = 6;  // ClrDynamicQueryable.Where(source, lambda)
constexpr DISPID kCount = 31;       // ClrDynamicQueryable.Count(source)
constexpr DISPID kAsQueryableOfType = 74;    // ClrDynamicQueryable.AsQueryable(type, source)
constexpr DISPID kCreateObjectArray = 51;    // ClrHost.CreateObjectArray(length)
constexpr DISPID kObjectArraySetValue = 67;  // ObjectArray.SetValue(value, index)

constexpr int kElements = 100000;
constexpr int kAge = 40;
const char* const kPrefix = "B";
const char* const kPredicate = "Age > @0 and Name.StartsWith(@1)";

struct Subjects {
    Dispatcher expressions;
    Dispatcher queries;
    Dispatcher baseline;
    Dispatcher source;
    Dispatcher employeeType;
    Dispatcher values;
    Dispatcher booleanType;
    int expected = 0;
};

Subjects Prepare(const BenchSession& session) {
    Subjects s;
    Dispatcher assemblyHelper(session.Host().Get(ClrHostDispId::AssemblyHelper).ToDispatch());
    assemblyHelper.Call("LoadFrom", VELORIN_DYNAMICLINQ_FIXTURE);
    s.expressions = session.New("VURurOrodozi.ClrDynamicExpression");
    s.queries = session.New("VURurOrodozi.ClrDynamicQueryable");
    s.baseline = session.New("DynamicLinqFixture.QueryBaseline");
    Dispatcher staff = session.New("DynamicLinqFixture.Staff");
    s.employeeType = Dispatcher(
        session.Host().Call(ClrHostDispId::GetType_String, "DynamicLinqFixture.Employee").ToDispatch());
    s.booleanType =
        Dispatcher(session.Host().Call(ClrHostDispId::GetType_String, "System.Boolean").ToDispatch());
    Variant list = staff.Call("CreateMany", kElements);
    s.source = Dispatcher(s.queries.Call(kAsQueryableOfType, s.employeeType.Get(), list).ToDispatch());
    s.values = Dispatcher(session.Host().Call(kCreateObjectArray, 2).ToDispatch());
    s.values.Call(kObjectArraySetValue, kAge, 0);
    s.values.Call(kObjectArraySetValue, kPrefix, 1);
    return s;
}

Dispatcher Parse(const Subjects& s) {
    return Dispatcher(
        s.expressions
            .Call(kParseLambda, s.employeeType.Get(), s.booleanType.Get(), kPredicate, s.values.Get())
            .ToDispatch());
}

int RunParsed(const Subjects& s, const Dispatcher& lambda) {
    Variant filtered = s.queries.Call(kWhereLambda, s.source.Get(), lambda.Get());
    return s.queries.Call(kCount, filtered).ToInt32();
}

int RunBaseline(const Subjects& s) {
    return s.baseline.Call("CountWhere", s.source.Get(), kAge, kPrefix).ToInt32();
}

double MillisecondsOf(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Run(Harness& harness, Subjects& s) {
    // The first run of each side, before anything of it has run: parse (or nothing), the provider's
    // compilation and the first pass, with the parser's and the operators' own first-call work.
    Dispatcher lambda;
    const double firstDynamic = MillisecondsOf([&] {
        lambda = Parse(s);
        s.expected = RunParsed(s, lambda);
    });
    int baselineCount = 0;
    const double firstBaseline = MillisecondsOf([&] { baselineCount = RunBaseline(s); });
    if (baselineCount != s.expected) throw std::runtime_error("the text query and the C# query disagree");
    harness.Row("first run: parse + Where + Count over 10^5 (ms)", 1, {firstDynamic}, NoTarget("ms"));
    harness.Row("first run: C# expression lambda, Where + Count over 10^5 (ms)", 1, {firstBaseline},
                NoTarget("ms"));
    {
        // Parsed once, run many times: the provider compiles the tree on every run, as it does the
        // C# lambda's, so parse and compile are amortised and the passes over the elements remain.
        Measurement m =
            harness.Measure(1, {{"parsed text, Where + Count",
                                 [&](int, uint64_t, uint64_t count) {
                                     for (uint64_t i = 0; i < count; ++i)
                                         Expect(RunParsed(s, lambda) == s.expected);
                                 }},
                                {"C# expression lambda, Where + Count", [&](int, uint64_t, uint64_t count) {
                                     for (uint64_t i = 0; i < count; ++i)
                                         Expect(RunBaseline(s) == s.expected);
                                 }}});
        harness.Report(m, "Where + Count over 10^5, text parsed once / C# expression lambda", {{1, 0}},
                       {{1, 1}}, AtMost(1.2));
        harness.Sides(m);
        harness.Report(m, "steady: parsed text, Where + Count over 10^5 (ms)", {{1, 0}}, {}, NoTarget("ms"),
                       1e3);
        harness.Report(m, "steady: C# expression lambda, Where + Count over 10^5 (ms)", {{1, 1}}, {},
                       NoTarget("ms"), 1e3);
    }
    {
        Measurement m = harness.Measure(
            1, {{"ParseLambda by DISPID",
                 [&](int, uint64_t, uint64_t count) {
                     for (uint64_t i = 0; i < count; ++i) Expect(Parse(s).Get() != nullptr);
                 }},
                {"LambdaExpression.Compile", [&](int, uint64_t, uint64_t count) {
                     for (uint64_t i = 0; i < count; ++i)
                         Expect(s.baseline.Call("Compile", lambda.Get()).Type() == VT_DISPATCH);
                 }}});
        harness.Report(m, "parse of the predicate / compilation of the tree it gives", {{1, 0}}, {{1, 1}},
                       AtMost(1.0));
        harness.Sides(m);
        harness.Report(m, "parse of the predicate, per expression (us)", {{1, 0}}, {}, NoTarget("us"), 1e6);
    }
}

}  // namespace
}  // namespace velorin::bench

int main(int argc, char** argv) {
    using namespace velorin::bench;
    CoInitialize(nullptr);
    Harness harness("dynamiclinq_bench", argc, argv);
    harness.SetThreadStart(AttachThread);
    try {
        BenchSession session;
        Subjects subjects = Prepare(session);
        Run(harness, subjects);
    } catch (const std::exception& e) {
        harness.PrintError("setting up", 1, e.what());
    }
    return harness.Finish();
}
