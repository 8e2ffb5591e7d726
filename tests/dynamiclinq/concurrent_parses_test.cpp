// Parses from eight threads at once that share the class factory: every thread asks for the same new
// projection shapes at the same moment, and each shape must get exactly one class.
#include <atomic>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "dynamiclinq_session.h"

namespace velorin::test {
namespace {

TEST_F(DynamicLinqTest, EightThreadsShareOneClassPerShape) {
    constexpr int kThreads = 8;
    constexpr int kShapes = 12;
    std::vector<std::vector<std::string>> seen(kThreads, std::vector<std::string>(kShapes));
    std::atomic<int> ready{0};
    std::atomic<int> failed{0};
    std::atomic<int> wrong{0};
    Variant sample = Staff().Call("Sample");
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            CoInitialize(nullptr);
            ++ready;
            while (ready.load() < kThreads) std::this_thread::yield();
            try {
                for (int s = 0; s < kShapes; ++s) {
                    // Threads walk the shapes in different orders, so first requests collide.
                    int shape = (s + t) % kShapes;
                    std::string text = "new(Name, Age + " + std::to_string(shape) + " alias Shape" +
                                       std::to_string(shape) + ")";
                    Dispatcher lambda = Lambda(text);
                    seen[t][shape] = BodyTypeName(lambda);
                    std::string expected =
                        "{Name=Bob, Shape" + std::to_string(shape) + "=" + std::to_string(42 + shape) + "}";
                    if (Evaluator().Call("Evaluate", lambda.Get(), sample).ToString() != expected) ++wrong;
                    // Plain parses run alongside.
                    if (BodyTypeName(Lambda("Age > @0 and Name.StartsWith(@1)", {t, "B"})) != "Boolean")
                        ++wrong;
                }
            } catch (const DispatchError& e) {
                ADD_FAILURE() << "thread " << t << ": " << e.description();
                ++failed;
            }
            CoUninitialize();
        });
    }
    for (std::thread& thread : threads) thread.join();
    ASSERT_EQ(failed.load(), 0);
    EXPECT_EQ(wrong.load(), 0);
    std::set<std::string> classes;
    for (int shape = 0; shape < kShapes; ++shape) {
        SCOPED_TRACE(shape);
        for (int t = 1; t < kThreads; ++t) EXPECT_EQ(seen[t][shape], seen[0][shape]);
        classes.insert(seen[0][shape]);
    }
    EXPECT_EQ(classes.size(), static_cast<size_t>(kShapes));
    // The same shape asked for again later is still that class.
    EXPECT_EQ(BodyTypeName(Lambda("new(Name, Age + 3 alias Shape3)")), seen[0][3]);
}

}  // namespace
}  // namespace velorin::test
