// Certificates made at test time with openssl, the test CA entered into the platform's per-user trust
// store (inside the test process's private folder), and an openssl TLS server limited to chosen
// protocol versions, stopped when the object goes.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "clr_session.h"

extern char** environ;

namespace velorin::test {

// The process's HOME goes to the private folder too, so nothing of the platform's per-user state
// (trust store, listener certificates) touches the real user's.
inline void UsePrivateHome() {
    static const bool done = [] {
        std::filesystem::path home = PrivateDeploymentFolder() / "home";
        std::filesystem::create_directories(home);
        setenv("HOME", home.c_str(), 1);
        return true;
    }();
    (void)done;
}

// The certificate files of the tests, made once per test process.
class TestCertificates {
  public:
    static const TestCertificates& Get() {
        static const TestCertificates certificates;
        return certificates;
    }

    // A server certificate for 127.0.0.1 signed by the test CA, which the platform is told to trust.
    std::filesystem::path SignedCer() const { return folder_ / "signed.cer"; }
    std::filesystem::path SignedPvk() const { return folder_ / "signed.pvk"; }
    std::filesystem::path SignedPem() const { return folder_ / "signed.pem"; }
    std::filesystem::path SignedKey() const { return folder_ / "signed.key"; }
    // A self-signed certificate for 127.0.0.1 nobody trusts.
    std::filesystem::path SelfSignedCer() const { return folder_ / "self.cer"; }
    std::filesystem::path SelfSignedPvk() const { return folder_ / "self.pvk"; }

  private:
    TestCertificates() : folder_(PrivateDeploymentFolder() / "certificates") {
        UsePrivateHome();
        std::filesystem::create_directories(folder_);
        std::ofstream(folder_ / "server.ext")
            << "subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n";
        const std::string in = "cd '" + folder_.string() + "' && ";
        Run(in +
            "openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days 2 -subj '/CN=Velorin "
            "Test CA'"
            " -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign");
        Run(in +
            "openssl req -newkey rsa:2048 -nodes -keyout signed.key -out signed.csr -subj /CN=127.0.0.1");
        Run(in +
            "openssl x509 -req -in signed.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out signed.pem -days "
            "2"
            " -extfile server.ext");
        Run(in +
            "openssl req -x509 -newkey rsa:2048 -nodes -keyout self.key -out self.pem -days 2 -subj "
            "/CN=127.0.0.1"
            " -addext subjectAltName=IP:127.0.0.1");
        for (const char* name : {"signed", "self"}) {
            Run(in + "openssl x509 -in " + name + ".pem -outform DER -out " + name + ".cer");
            Run(in + "openssl rsa -in " + name + ".key -outform PVK -pvk-none -out " + name + ".pvk");
        }
        // The platform's per-user trust store (under XDG_CONFIG_HOME, private to this test process).
        Run(in + "cert-sync --user ca.pem");
    }

    static void Run(const std::string& command) {
        const std::string quiet = command + " >/dev/null 2>&1";
        if (std::system(quiet.c_str()) != 0) throw std::runtime_error("failed: " + command);
    }

    std::filesystem::path folder_;
};

// A free TCP port on 127.0.0.1 (free when asked).
inline int FreeLoopbackPort() {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(s);
        throw std::runtime_error("no free loopback port");
    }
    close(s);
    return ntohs(address.sin_port);
}

// "openssl s_server -WWW": serves the files of a folder over TLS of the given protocol versions only.
class OpenSslFileServer {
  public:
    OpenSslFileServer(const std::filesystem::path& folder, const std::vector<std::string>& protocolOptions)
        : port_(FreeLoopbackPort()) {
        const TestCertificates& certificates = TestCertificates::Get();
        std::string command =
            "cd '" + folder.string() +
            "' && exec openssl s_server -quiet -WWW -accept 127.0.0.1:" + std::to_string(port_) + " -cert '" +
            certificates.SignedPem().string() + "' -key '" + certificates.SignedKey().string() + "'";
        for (const std::string& option : protocolOptions) command += " '" + option + "'";
        std::string shell = "/bin/sh", dashC = "-c";
        char* argv[] = {shell.data(), dashC.data(), command.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // The shell changes to the folder (s_server -WWW serves paths relative to it) and becomes openssl.
        int spawned = posix_spawn(&pid_, "/bin/sh", &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) throw std::runtime_error("cannot start openssl s_server");
        WaitUntilListening();
    }
    ~OpenSslFileServer() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    OpenSslFileServer(const OpenSslFileServer&) = delete;
    OpenSslFileServer& operator=(const OpenSslFileServer&) = delete;

    std::string AddressOf(const std::string& file) const {
        return "https://127.0.0.1:" + std::to_string(port_) + "/" + file;
    }

  private:
    // At most five seconds.
    void WaitUntilListening() const {
        for (int attempt = 0; attempt < 100; ++attempt) {
            int s = socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            address.sin_port = htons(static_cast<uint16_t>(port_));
            const bool connected = connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            close(s);
            if (connected) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        throw std::runtime_error("openssl s_server did not start listening");
    }

    int port_;
    pid_t pid_ = 0;
};

}  // namespace velorin::test
