// CoInitialize is counted per thread: the first call answers S_OK, later ones S_FALSE.
#include <thread>

#include <gtest/gtest.h>

#include <automation/automation.h>

namespace {

// The CoInitialize tests each run in a fresh thread that is joined at once, so the count begins at
// zero whatever the runner's own thread has done, and no open initialisation reaches another test.
TEST(CoInitialize, CountsPerThread) {
    std::thread([] {
        EXPECT_EQ(CoInitialize(nullptr), S_OK);
        EXPECT_EQ(CoInitialize(nullptr), S_FALSE);
        // S_FALSE counts as a success too, so three initialisations are open after this call. The
        // two closes below leave one, the next call makes it two, and two more closes bring it to
        // zero.
        EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_FALSE);
        std::thread([] { EXPECT_EQ(CoInitialize(nullptr), S_OK) << "another thread starts afresh"; }).join();
        CoUninitialize();
        CoUninitialize();
        EXPECT_EQ(CoInitialize(nullptr), S_FALSE) << "one initialisation is still open";
        CoUninitialize();
        CoUninitialize();
        EXPECT_EQ(CoInitialize(nullptr), S_OK) << "balanced: the next call initialises again";
        CoUninitialize();
        CoUninitialize();  // an extra call does not underflow the counter
        EXPECT_EQ(CoInitialize(nullptr), S_OK);
        CoUninitialize();
    }).join();
}

TEST(CoInitialize, ModelChangeAndReservedArgument) {
    std::thread([] {
        EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
        // Asking for another model is refused without adding to the count: S_OK and S_FALSE make
        // two, hence two closes below.
        EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), RPC_E_CHANGED_MODE);
        EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_FALSE);
        CoUninitialize();
        CoUninitialize();
        int reserved = 0;
        EXPECT_EQ(CoInitialize(&reserved), E_INVALIDARG);
        EXPECT_EQ(CoInitialize(nullptr), S_OK) << "the refused call was not counted";
        CoUninitialize();
    }).join();
}

TEST(CoTaskMem, AllocatesAndFrees) {
    void* p = CoTaskMemAlloc(16);
    ASSERT_NE(p, nullptr);
    // The block may move, so the returned pointer replaces the old one and is the only one freed.
    p = CoTaskMemRealloc(p, 64);
    ASSERT_NE(p, nullptr);
    CoTaskMemFree(p);
    CoTaskMemFree(nullptr);
}

}  // namespace
