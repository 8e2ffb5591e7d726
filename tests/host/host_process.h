// Test harness for the host library: per-test sandboxes for the user's folders, and calls of the
// host's exports in fresh child processes (the host keeps module state for the life of a process).
#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace host_test {

std::string OutDir();
// The host library variant built as libhost_<variant>.so (see CMakeLists.txt).
std::string HostLibrary(const std::string& variant);
// A library of the output folder by target name: lib<target>.so.
std::string OutputLibrary(const std::string& target);

std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);
std::set<std::string> ListFolder(const std::string& folder);
ino_t InodeOf(const std::string& path);

// A fresh folder holding HOME, XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME and TMPDIR of one
// test, plus a stand-in Mono that passes the framework check. Removed when the test ends.
class Sandbox {
  public:
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

    std::string root, home, config, data, cache, tmp;

    std::string SharedFolder() const;       // where development mode keeps its copy and record
    std::string PrivateTempFolder() const;  // where deployed-application mode writes first
    std::string FallbackFolder() const;     // where it writes when the temporary folder is unusable
    std::string SettingsFile() const;

    // Makes this a development machine: writes the settings file, with RootDir when given.
    void MakeDevelopmentMachine(const std::optional<std::string>& rootDir = std::nullopt) const;

    // Extra environment for the children: a value sets, nullopt unsets.
    std::map<std::string, std::optional<std::string>> environment;

    // Applies the sandbox's environment to the current process (call in the child).
    void Apply() const;
};

// What one GetClrLibraryHandle call gave a native caller.
struct CallOutcome {
    bool returnedFirstArgument = false;
    bool hasClrHost = false;
    bool hasHandle = false;
    std::string lastError;              // GetClrLibraryLastError right after the call
    bool lastErrorIsNull = false;       // ... returned as a null BSTR
    bool validatesById = false;         // ValidateFileVersion(6,0,7,5) by dispatch identifier 201
    bool validatesByName = false;       // ... and by name
    std::string loadedFile;             // the file behind the returned module handle
    long liveObjectsAfterRelease = -1;  // host objects alive once the caller released its own
    std::string hostPointer;            // identity of the ClrHost object (while all calls' objects live)
    std::string handleValue;
};

struct ChildResult {
    bool exitedNormally = false;
    int exitCode = -1;
    int signal = 0;
    std::vector<std::string> fields;
};

// A child process running `body`; Wait() collects what it reported and how it ended.
class ChildProcess {
  public:
    explicit ChildProcess(const std::function<std::vector<std::string>()>& body);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ChildProcess(ChildProcess&& other) noexcept;
    ~ChildProcess();
    ChildResult Wait();

  private:
    pid_t pid_ = -1;
    int reportFd_ = -1;
};

// Runs `body` in a child process and returns what it reported.
ChildResult RunInChild(const std::function<std::vector<std::string>()>& body);

// In a fresh child with the sandbox's environment: loads the host variant and calls
// GetClrLibraryHandle `calls` times (keeping every returned object until all calls are done).
std::vector<CallOutcome> CallHost(const Sandbox& sandbox, const std::string& variant, int calls = 1);

// In the current process (a child): the same, without forking.
std::vector<CallOutcome> CallHostHere(const std::string& hostLibrary, int calls);

std::vector<std::string> Serialize(const std::vector<CallOutcome>& outcomes);
std::vector<CallOutcome> Deserialize(const std::vector<std::string>& fields);

}  // namespace host_test
