// velorin::LoadClrHost() and velorin::ClrHost as a program using the installed client header sees them:
// the root object answers by dispatch identifier, and a loader failure arrives as velorin::LoadError
// carrying the loader's own text (checked in a child process, the host keeps its state per process).
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <velorin/client.h>

#include "clr_session.h"

// POSIX leaves the declaration of this variable to the program. RunProbe copies the child's
// environment from it.
extern char** environ;

namespace {

using automation::Dispatcher;
using VURurOrodozi::ClrHostDispId;
using VURurOrodozi::TypeDispId;

class ClientTest : public ::testing::Test {
  protected:
    // Runs before the first load in each test body. The returned path is dropped here; the loader
    // failure test calls the function again to get it.
    void SetUp() override { velorin::test::PrivateDeploymentFolder(); }
};

TEST_F(ClientTest, LoadClrHostGivesARootObjectThatAnswersByDispatchIdentifier) {
    velorin::ClrHost host = velorin::LoadClrHost();
    ASSERT_TRUE(host);
    // The loader has already checked the version; the same call by number must still succeed.
    EXPECT_NO_THROW(host.Root().Call(ClrHostDispId::ValidateFileVersion, 6, 0, 7, 5));

    Dispatcher type = host.GetType("System.Text.StringBuilder");
    ASSERT_TRUE(type);
    EXPECT_EQ(type.Get(TypeDispId::FullName).ToString(), "System.Text.StringBuilder");
    // No such type: a null Dispatcher, not an exception.
    EXPECT_FALSE(host.GetType("No.Such.Type"));
}

// Each line has a different argument count or type, and the values differ by position, so
// arguments passed on in the wrong order would show: System.Version would print "2.1" instead of
// "1.2".
TEST_F(ClientTest, CreateInstancePicksTheConstructorByArgumentCount) {
    const velorin::ClrHost host = velorin::LoadClrHost();
    EXPECT_EQ(host.CreateInstance("System.Text.StringBuilder").Call("ToString").ToString(), "");
    EXPECT_EQ(host.CreateInstance("System.Text.StringBuilder", "abc").Get("Length").ToInt32(), 3);
    EXPECT_EQ(host.CreateInstance("System.Version", 1, 2).Call("ToString").ToString(), "1.2");
    EXPECT_EQ(host.CreateInstance("System.Version", 1, 2, 3, 4).Call("ToString").ToString(), "1.2.3.4");
    // The five arguments are days, hours, minutes, seconds and milliseconds, so the last one must
    // come back as 5.
    EXPECT_EQ(host.CreateInstance("System.TimeSpan", 1, 2, 3, 4, 5).Get("Milliseconds").ToInt32(), 5);
}

TEST_F(ClientTest, CreateObjectArrayHasTheRequestedLength) {
    const velorin::ClrHost host = velorin::LoadClrHost();
    EXPECT_EQ(host.CreateObjectArray(3).Get("Length").ToInt32(), 3);
}

TEST_F(ClientTest, AFailedCallThrowsDispatchErrorAndLeavesTheClrException) {
    const velorin::ClrHost host = velorin::LoadClrHost();
    // Unlike GetType, which gives a null Dispatcher for an unknown type, creating an instance of
    // one throws.
    EXPECT_THROW(host.CreateInstance("No.Such.Type"), automation::DispatchError);
    Dispatcher builder = host.CreateInstance("System.Text.StringBuilder");
    // The builder is empty, so removing five characters from index 100 is out of range and the
    // .NET method itself throws.
    EXPECT_THROW(builder.Call("Remove", 100, 5), automation::DispatchError);
    Dispatcher last = host.GetLastClrError();
    ASSERT_TRUE(last);
    EXPECT_NE(last.Get("Message").ToString(), "");
}

TEST_F(ClientTest, EachLoadGivesANewRootAndCopiesShareIt) {
    const velorin::ClrHost first = velorin::LoadClrHost();
    const velorin::ClrHost second = velorin::LoadClrHost();
    // Both hosts are still alive here, so the second root cannot have been given the address of a
    // released first one.
    EXPECT_NE(first.Root().Get(), second.Root().Get());
    const velorin::ClrHost copy = first;
    EXPECT_EQ(copy.Root().Get(), first.Root().Get());
    EXPECT_EQ(copy.GetType("System.String").Get(TypeDispId::FullName).ToString(), "System.String");
}

TEST_F(ClientTest, AClrHostBuiltFromADispatcherUsesThatObject) {
    IDispatch* raw = nullptr;
    ULONG_PTR library = 0;
    GetClrLibraryHandle(&raw, &library);
    ASSERT_NE(raw, nullptr);
    // Adopt takes over the reference that GetClrLibraryHandle returned, so the test does not
    // release raw itself.
    const velorin::ClrHost host(Dispatcher(automation::ComPtr<IDispatch>::Adopt(raw)));
    EXPECT_EQ(host.Root().Get(), raw);
    EXPECT_EQ(host.CreateObjectArray(2).Get("Length").ToInt32(), 2);
    ::dlclose(reinterpret_cast<void*>(library));
}

// ---- the loader's failures, each in a child process ----

// Runs the probe with the given extra environment and returns its "key: value" lines.
std::map<std::string, std::string> RunProbe(const std::map<std::string, std::string>& extra) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        // Variables about to be overridden are left out, not just followed by a second entry,
        // because with duplicates a lookup may find the old value. The name is the text before the
        // first '='.
        if (!extra.contains(text.substr(0, text.find('=')))) entries.push_back(text);
    }
    for (const auto& [name, value] : extra) entries.push_back(name + "=" + value);
    std::vector<char*> envp;
    // These pointers lead into the strings held by entries, so entries must not change or go away
    // until the spawn is done.
    for (auto& entry : entries) envp.push_back(entry.data());
    envp.push_back(nullptr);

    int pipeEnds[2];
    // Close-on-exec shuts both original pipe ends in the probe. The copy made on its standard
    // output does not inherit the flag and stays open.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    std::string program = VELORIN_LOAD_ERROR_PROBE;
    char* argv[] = {program.data(), nullptr};
    pid_t child = 0;
    // posix_spawn returns the error number instead of setting errno, so the result is kept for the
    // message below.
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    std::string output;
    char buffer[4096];
    // Reads until end of file, which comes only once every write end is closed; that is why the
    // parent closes its own first. Waiting for the child before reading could hang if its output
    // filled the pipe.
    for (ssize_t got; spawned == 0 && (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeEnds[0]);
    // Thrown only after the pipe is closed, and before waitpid, since there is no child to wait
    // for.
    if (spawned != 0)
        throw std::runtime_error(std::string("cannot start the probe: ") + std::strerror(spawned));
    int status = 0;
    ::waitpid(child, &status, 0);
    // The probe returns 0 even when it caught an exception, so any other ending means it did not
    // finish its report.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;

    std::map<std::string, std::string> facts;
    std::size_t start = 0;
    while (start < output.size()) {
        std::size_t end = output.find('\n', start);
        if (end == std::string::npos) end = output.size();
        const std::string line = output.substr(start, end - start);
        // Splits at the first ": ", so a value may hold more of them: "what: a: b" gives the key
        // "what" and the value "a: b". A line without the separator is skipped, and "loader: "
        // gives an empty value.
        if (const std::size_t colon = line.find(": "); colon != std::string::npos)
            facts[line.substr(0, colon)] = line.substr(colon + 2);
        start = end + 1;
    }
    return facts;
}

TEST_F(ClientTest, ALoaderFailureThrowsLoadErrorWithTheLoadersText) {
    const std::filesystem::path notALibrary = velorin::test::PrivateDeploymentFolder() / "not-a-library.so";
    // The temporary stream is destroyed at the end of this statement, so the text is flushed and
    // the file closed before a probe opens it.
    std::ofstream(notALibrary) << "this is text, not a shared object\n";
    const std::string frameworkMissing = "requires .Net framework 4.6 or later";
    struct Case {
        const char* what;
        std::map<std::string, std::string> environment;
    };
    const Case cases[] = {
        {"a runtime library that is not a library", {{"VELORIN_MONO_LIBRARY", notALibrary.string()}}},
        {"a runtime library that does not exist",
         {{"VELORIN_MONO_LIBRARY", "/nonexistent/libmonosgen-2.0.so.1"}}},
        {"a class library that does not exist",
         {{"VELORIN_MONO_CLASS_LIBRARY", "/nonexistent/mscorlib.dll"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Not const, because operator[] adds an empty text for a key the probe did not print; the
        // comparison then fails instead of throwing.
        auto facts = RunProbe(c.environment);
        EXPECT_EQ(facts["caught"], "LoadError");
        EXPECT_NE(facts["what"].find(frameworkMissing), std::string::npos) << facts["what"];
        // The probe asks the loader for its text separately after the catch, so equality shows
        // that the exception carries it unchanged.
        EXPECT_EQ(facts["what"], facts["loader"]);
        // E_FAIL, in the eight hex digits the probe prints without a prefix.
        EXPECT_EQ(facts["hresult"], "80004005");
    }
}

// The control for the failures above: the same probe with an unchanged environment must succeed,
// so those failures come from the variables set there.
TEST_F(ClientTest, TheProbeLoadsWhenNothingIsMadeToFail) {
    auto facts = RunProbe({});
    EXPECT_EQ(facts["caught"], "nothing");
    EXPECT_EQ(facts["loader"], "");
}

}  // namespace
