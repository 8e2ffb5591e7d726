// One ClrObject used from several threads at once: lookups, conversions and calls stay correct.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "dynamic_session.h"

namespace velorin::test {
namespace {

constexpr DISPID kCreateByTypeWithOne = 67;  // ClrHost.ClrCreateInstance(Type, object)

// The shared objects are all made here before the threads start and captured by reference, so the
// eight threads call into the same widget, text and type lists. Each thread builds its own
// argument arrays. A wrong answer adds to one counter and a raised error to the other.
TEST_F(DynamicTest, OneClrObjectServesEightThreads) {
    constexpr int kThreads = 8;
    constexpr int kCallsPerThread = 200;
    Dispatcher widget = NewObject("DynamicFixture.Widget");
    Dispatcher text = ClrObjectOf("concurrent calls");
    Dispatcher int32List = TypeList("System.Int32");
    Dispatcher stringList = TypeList("System.String");
    Dispatcher madeType = TypeOf("DynamicFixture.Made");
    std::atomic<int> wrong{0};
    std::atomic<int> failed{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value, because the loop goes on changing t while
        // earlier threads run.
        threads.emplace_back([&, t] {
            CoInitialize(nullptr);
            // An exception leaving a thread function would end the whole process, so a failed call
            // is caught here and reported with its thread number.
            try {
                for (int i = 0; i < kCallsPerThread; ++i) {
                    // The second argument goes in as a double for an Int32 parameter, so the call
                    // has to convert it: thread 3 in pass 10 sends 3 and 10.0 and expects 13.
                    Dispatcher arguments = NewArray({t, static_cast<double>(i)});
                    if (widget
                            .Call(clr_id::kInvokeMethodWithTypeNames, "Add", "System.Int32;System.Int32",
                                  arguments.Get())
                            .ToInt32() != t + i)
                        ++wrong;
                    // The converted argument is written back into the caller's list, so the
                    // element that was a double now reads as VT_I4.
                    if (arguments.Call(array_id::kGetValue, 1).Type() != VT_I4) ++wrong;
                    // Thread 2 asks for three characters from position 2 and must get "ncu". The
                    // highest start, 7, still fits the 16 characters.
                    if (text.Call(clr_id::kInvokeMethodWithTypeNames, "Substring",
                                  "System.Int32;System.Int32", NewArray({t, 3}).Get())
                            .ToString() != std::string("concurrent calls").substr(t, 3))
                        ++wrong;
                    if (widget.Call(clr_id::kGetPropertyValueIndexed, "Item", i % 4).ToInt32() != 0) ++wrong;
                    // Calls of other methods, generic calls whose type argument differs between threads, and
                    // creations: the remembered bindings and constructors are shared by all threads.
                    if (widget
                            .Call(clr_id::kInvokeMethodWithTypeNames, "Describe", "System.String",
                                  NewArray({"x"}).Get())
                            .ToString() != "string")
                        ++wrong;
                    // Even threads ask Echo for a number and odd ones for text, from the same "7",
                    // so a binding taken from another thread shows up as the wrong result type.
                    const bool asNumber = t % 2 == 0;
                    if (widget
                            .Call(clr_id::kInvokeGenericMethodWithTypeNames, "Echo",
                                  asNumber ? int32List.Get() : stringList.Get(),
                                  asNumber ? "System.Int32" : "System.String", NewArray({"7"}).Get())
                            .Type() != (asNumber ? VT_I4 : VT_BSTR))
                        ++wrong;
                    Variant made = HostObject().Call(kCreateByTypeWithOne, madeType.Get(),
                                                     asNumber ? Variant(i) : Variant("s"));
                    if (Dispatcher(made.ToDispatch()).Call("ToString").ToString() !=
                        (asNumber ? "int:" + std::to_string(i) : std::string("string:s")))
                        ++wrong;
                }
            } catch (const DispatchError& e) {
                ADD_FAILURE() << "thread " << t << ": " << e.description();
                ++failed;
            }
            // The arrays and created objects live inside the loop body, so they are released
            // before COM closes on this thread.
            CoUninitialize();
        });
    }
    for (std::thread& thread : threads) thread.join();
    // A thread that raised an error left its loop early, so a zero count of wrong answers only
    // means something when no thread failed.
    EXPECT_EQ(failed.load(), 0);
    EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
}  // namespace velorin::test
