/*
 * Gives a test its own folder tree and environment, calls a host library's exports in a forked
 * child and carries the observations back to the parent. On the main path CallHost forks, the
 * child applies the sandbox, CallHostHere loads the library and records each call, and Serialize
 * flattens the records into strings. ChildProcess sends those strings through a pipe, Wait splits
 * them again and Deserialize rebuilds the records. Serialize and Deserialize share one field
 * order, and the framing written by the constructor has to match what Wait parses.
 */
#include "host_process.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <automation/automation.h>
#include <host/clr_host_library.h>

namespace host_test {
namespace {

using GetClrLibraryHandleFunction = IDispatch** (*)(IDispatch**, ULONG_PTR*);
using GetClrLibraryLastErrorFunction = void (*)(BSTR*);
using LiveObjectsFunction = long (*)();

// Loops because write may accept only part of the bytes. Exit code 120 marks a failed report,
// apart from 121 for an exception in the body.
void WriteAllOrDie(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) ::_exit(120);
        done += static_cast<std::size_t>(n);
    }
}

std::string MakeFolder(const std::string& path) {
    std::filesystem::create_directories(path);
    return path;
}

}  // namespace

std::string OutDir() {
    return VELORIN_OUT_DIR;
}
std::string HostLibrary(const std::string& variant) {
    return OutDir() + "/libhost_" + variant + ".so";
}
std::string OutputLibrary(const std::string& target) {
    return OutDir() + "/lib" + target + ".so";
}

// A file that cannot be opened reads as an empty string, just like an empty file.
std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The parent folder has to exist already, since ofstream creates the file but no directories.
void WriteFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The error_code overload turns a missing folder into an empty set instead of an exception, so a
// test can check that nothing was deployed.
std::set<std::string> ListFolder(const std::string& folder) {
    std::set<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Comparing the inode before and after a call tells a kept file from one replaced under the same
// name. lstat looks at a symbolic link itself, and 0 means the path could not be examined.
ino_t InodeOf(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

Sandbox::Sandbox() {
    // mkdtemp fills in the X characters in place, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/velorin-host-test-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) throw std::runtime_error("mkdtemp failed");
    root = pattern;
    home = MakeFolder(root + "/home");
    config = MakeFolder(root + "/config");
    data = MakeFolder(root + "/data");
    cache = MakeFolder(root + "/cache");
    tmp = MakeFolder(root + "/tmp");
    MakeFolder(root + "/mono/4.5");
    WriteFileBytes(root + "/mono/4.5/mscorlib.dll", "class library stand-in");
}

Sandbox::~Sandbox() {
    // With an error_code, a failed removal does not throw out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(root, error);
}

// The folder paths end in a slash, so callers append a file name directly.
std::string Sandbox::SharedFolder() const {
    return data + "/Velorin Technologies/Runtime Host Library/";
}
std::string Sandbox::PrivateTempFolder() const {
    return tmp + "/velorin-" + std::to_string(::getuid()) + "/";
}
std::string Sandbox::FallbackFolder() const {
    return cache + "/Velorin Technologies/Runtime Host Library/";
}
std::string Sandbox::SettingsFile() const {
    return config + "/Velorin Technologies/Velorin Runtime Environment.ini";
}

// Without rootDir the file still gets a RootDir line, with nothing after the equals sign.
void Sandbox::MakeDevelopmentMachine(const std::optional<std::string>& rootDir) const {
    MakeFolder(config + "/Velorin Technologies");
    WriteFileBytes(SettingsFile(), "[Installation]\nRootDir=" + rootDir.value_or("") + "\n");
}

void Sandbox::Apply() const {
    // The defaults include an explicit unset of VELORIN_RUNTIME_ROOTDIR, so a value inherited from
    // the shell running the tests cannot leak in.
    std::map<std::string, std::optional<std::string>> values = {
        {"HOME", home},
        {"XDG_CONFIG_HOME", config},
        {"XDG_DATA_HOME", data},
        {"XDG_CACHE_HOME", cache},
        {"TMPDIR", tmp},
        {"VELORIN_MONO_LIBRARY", OutputLibrary("host_fake_mono_6_8")},
        {"VELORIN_MONO_CLASS_LIBRARY", root + "/mono/4.5/mscorlib.dll"},
        {"VELORIN_RUNTIME_ROOTDIR", std::nullopt},
    };
    // Overrides are merged before anything is applied, so a test's entry replaces the default of
    // the same name.
    for (const auto& [name, value] : environment) values[name] = value;
    for (const auto& [name, value] : values) {
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }
}

ChildProcess::ChildProcess(const std::function<std::vector<std::string>()>& body) {
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    // Flushes stdio before the fork; otherwise the child would inherit pending output and could
    // print it a second time.
    std::fflush(nullptr);
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        ::close(pipeFds[0]);
        std::string message;
        try {
            // Each field is framed as length, colon, bytes, so "ok" followed by an empty field
            // becomes "2:ok0:" and fields may themselves contain colons.
            for (const std::string& field : body()) {
                message += std::to_string(field.size()) + ":" + field;
            }
        } catch (const std::exception& error) {
            // A normal report starts with a digit or is empty, so a leading '!' can only mean an
            // exception.
            WriteAllOrDie(pipeFds[1], std::string("!") + error.what());
            ::_exit(121);
        }
        WriteAllOrDie(pipeFds[1], message);
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    reportFd_ = pipeFds[0];
}

// The source is left with -1 in both members, so its destructor does not wait for a child it no
// longer owns.
ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)), reportFd_(std::exchange(other.reportFd_, -1)) {}

// Reaps a child nobody waited for, blocking until it ends. After Wait, pid_ is -1 and nothing
// happens here.
ChildProcess::~ChildProcess() {
    if (pid_ > 0) Wait();
}

ChildResult ChildProcess::Wait() {
    std::string received;
    char buffer[4096];
    ssize_t n;
    // Drains the pipe before waitpid: a child with a report larger than the pipe's buffer would
    // block in write while the parent waited for its exit. The loop ends at end of file, which is
    // why the constructor closes the parent's write end.
    while ((n = ::read(reportFd_, buffer, sizeof buffer)) > 0)
        received.append(buffer, static_cast<std::size_t>(n));
    ::close(std::exchange(reportFd_, -1));
    int status = 0;
    ::waitpid(std::exchange(pid_, -1), &status, 0);
    ChildResult result;
    result.exitedNormally = WIFEXITED(status);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    if (!received.empty() && received[0] == '!') {
        result.fields.push_back(received);
        return result;
    }
    std::size_t pos = 0;
    // For "2:ok0:" the first pass takes "ok" and moves pos to 4; the second takes an empty field
    // and moves it to 6, the end.
    while (pos < received.size()) {
        const std::size_t colon = received.find(':', pos);
        if (colon == std::string::npos) break;
        const std::size_t length = std::stoul(received.substr(pos, colon - pos));
        result.fields.push_back(received.substr(colon + 1, length));
        pos = colon + 1 + length;
    }
    return result;
}

// The body may capture by reference because fork copies the parent's memory, but its changes stay
// in the child; only the returned strings come back.
ChildResult RunInChild(const std::function<std::vector<std::string>()>& body) {
    return ChildProcess(body).Wait();
}

std::vector<CallOutcome> CallHostHere(const std::string& hostLibrary, int calls) {
    void* host = ::dlopen(hostLibrary.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (host == nullptr) throw std::runtime_error(std::string("cannot load the host: ") + ::dlerror());
    auto getHandle = reinterpret_cast<GetClrLibraryHandleFunction>(::dlsym(host, "GetClrLibraryHandle"));
    auto getLastError =
        reinterpret_cast<GetClrLibraryLastErrorFunction>(::dlsym(host, "GetClrLibraryLastError"));
    if (getHandle == nullptr || getLastError == nullptr) throw std::runtime_error("host exports missing");

    std::vector<CallOutcome> outcomes;
    // Keeps the objects alive until the loop ends, so two of them cannot share an address and
    // hostPointer can tell them apart.
    std::vector<automation::ComPtr<IDispatch>> hosts;
    std::vector<void*> handles;
    for (int i = 0; i < calls; ++i) {
        CallOutcome outcome;
        IDispatch* clrHost = nullptr;
        ULONG_PTR handle = 0;
        outcome.returnedFirstArgument = getHandle(&clrHost, &handle) == &clrHost;
        outcome.hasClrHost = clrHost != nullptr;
        outcome.hasHandle = handle != 0;
        BSTR text = nullptr;
        getLastError(&text);
        // Null is recorded separately because lastError is empty in that case too.
        outcome.lastErrorIsNull = text == nullptr;
        outcome.lastError = automation::Bstr::Adopt(text).ToUtf8();
        outcome.hostPointer = std::to_string(reinterpret_cast<std::uintptr_t>(clrHost));
        outcome.handleValue = std::to_string(handle);
        auto owned = automation::ComPtr<IDispatch>::Adopt(clrHost);
        if (owned) {
            automation::Dispatcher dispatcher(owned);
            outcome.validatesById = dispatcher.Call(201, 6, 0, 7, 5).ToBool();
            outcome.validatesByName = dispatcher.Call("ValidateFileVersion", 6, 0, 7, 5).ToBool();
        }
        if (handle != 0) {
            link_map* map = nullptr;
            // The handle is used as a dlopen handle, whose link map names the file it was loaded
            // from. If the lookup fails, loadedFile stays empty.
            if (::dlinfo(reinterpret_cast<void*>(handle), RTLD_DI_LINKMAP, &map) == 0 && map != nullptr) {
                outcome.loadedFile = map->l_name;
            }
            handles.push_back(reinterpret_cast<void*>(handle));
        }
        hosts.push_back(std::move(owned));
        outcomes.push_back(outcome);
    }
    // The order matters: objects are released first, then the survivors are counted, and the
    // handles are closed last, because the counting function lives in the library itself.
    hosts.clear();
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        if (!outcomes[i].hasHandle) continue;
        void* library = reinterpret_cast<void*>(std::stoull(outcomes[i].handleValue));
        // A library without this export leaves the count at -1, which differs from a true zero.
        if (auto live = reinterpret_cast<LiveObjectsFunction>(::dlsym(library, "TestLibraryLiveObjects"))) {
            outcomes[i].liveObjectsAfterRelease = live();
        }
    }
    // Closes once per returned handle, so a handle that two calls returned is closed twice.
    for (void* handle : handles) ::dlclose(handle);
    return outcomes;
}

std::vector<std::string> Serialize(const std::vector<CallOutcome>& outcomes) {
    std::vector<std::string> fields;
    for (const CallOutcome& o : outcomes) {
        // Eleven fields per outcome, in the order Deserialize reads them; a new field needs a
        // change in both and in kFields. Booleans become "1" or "0".
        fields.insert(fields.end(),
                      {std::to_string(o.returnedFirstArgument), std::to_string(o.hasClrHost),
                       std::to_string(o.hasHandle), o.lastError, std::to_string(o.lastErrorIsNull),
                       std::to_string(o.validatesById), std::to_string(o.validatesByName), o.loadedFile,
                       std::to_string(o.liveObjectsAfterRelease), o.hostPointer, o.handleValue});
    }
    return fields;
}

std::vector<CallOutcome> Deserialize(const std::vector<std::string>& fields) {
    constexpr std::size_t kFields = 11;
    // Two outcomes give 22 fields and pass; a lone exception message gives one field and is
    // rethrown with its text.
    if (fields.size() % kFields != 0) {
        throw std::runtime_error("child reported: " + (fields.empty() ? std::string("nothing") : fields[0]));
    }
    std::vector<CallOutcome> outcomes;
    for (std::size_t i = 0; i < fields.size(); i += kFields) {
        CallOutcome o;
        o.returnedFirstArgument = fields[i] == "1";
        o.hasClrHost = fields[i + 1] == "1";
        o.hasHandle = fields[i + 2] == "1";
        o.lastError = fields[i + 3];
        o.lastErrorIsNull = fields[i + 4] == "1";
        o.validatesById = fields[i + 5] == "1";
        o.validatesByName = fields[i + 6] == "1";
        o.loadedFile = fields[i + 7];
        o.liveObjectsAfterRelease = std::stol(fields[i + 8]);
        o.hostPointer = fields[i + 9];
        o.handleValue = fields[i + 10];
        outcomes.push_back(o);
    }
    return outcomes;
}

std::vector<CallOutcome> CallHost(const Sandbox& sandbox, const std::string& variant, int calls) {
    const ChildResult child = RunInChild([&] {
        sandbox.Apply();
        return Serialize(CallHostHere(HostLibrary(variant), calls));
    });
    // Throws so that the test fails with the cause instead of comparing missing results. A child
    // killed by signal 11 is reported as signal 11, exit -1.
    if (!child.exitedNormally || child.exitCode != 0) {
        throw std::runtime_error("the child calling " + variant + " died (signal " +
                                 std::to_string(child.signal) + ", exit " + std::to_string(child.exitCode) +
                                 ")" + (child.fields.empty() ? "" : ": " + child.fields[0]));
    }
    return Deserialize(child.fields);
}

}  // namespace host_test
