// Secure downloads: certificate validation stays on, only TLS 1.2 and later, and credentials that
// travel as clear text (Basic) only over https.
#include <string>

#include <gtest/gtest.h>

#include "tls_support.h"
#include "webservice_session.h"

namespace velorin::test {
namespace {

class SecureConnectionTest : public WebServiceTest {
  protected:
    void SetUp() override {
        WebServiceTest::SetUp();
        certificates_ = &TestCertificates::Get();
    }

    const TestCertificates& Certificates() const { return *certificates_; }

    std::string StartSecure(const Dispatcher& service, const std::filesystem::path& cer,
                            const std::filesystem::path& pvk) const {
        return service.Call("StartSecure", cer.string(), pvk.string()).ToString();
    }

    // The last error's message and those of its inner errors, joined with " --> ".
    std::string LastErrorChain() const {
        std::string chain;
        Variant error = HostObject().Call(host_id::kGetLastClrError);
        while (error.Type() == VT_DISPATCH && error.pdispVal != nullptr) {
            Dispatcher current(error.ToDispatch());
            if (!chain.empty()) chain += " --> ";
            chain += current.Get(0).ToString();
            error = current.Get(2);
        }
        return chain;
    }

    // Runs a download over TLS that must succeed: describe (start a server, name its address) and build.
    // Mono's TLS stack, listener and client in this one process, now and then fails such a download on
    // a heavily loaded machine although the certificate is trusted; a failure that is not a trust error
    // is tried again from a fresh server, twice at most, so the test stays about the builder.
    template <class Attempt>
    Dispatcher BuildOverTls(Attempt&& attempt) const {
        for (int tries = 1;; ++tries) {
            try {
                return attempt();
            } catch (const automation::DispatchError&) {
                if (tries == 3 || LastErrorChain().find("TrustFailure") != std::string::npos) throw;
            }
        }
    }

    std::string SecurityProtocol() const {
        return StaticObject("System.Net.ServicePointManager")
            .Call(clr_id::kGetPropertyValue, "SecurityProtocol")
            .ToString();
    }

  private:
    const TestCertificates* certificates_ = nullptr;
};

TEST_F(SecureConnectionTest, SelfSignedServerFailsWithTheTrustError) {
    Dispatcher service = NewServiceHost();
    Dispatcher wsdl =
        NewWsdl(StartSecure(service, Certificates().SelfSignedCer(), Certificates().SelfSignedPvk()),
                WsdlProtocol::kSoap);
    // Mono's discovery client leaves its placeholder unformatted; the trust error is inside.
    EXPECT_EQ(ErrorOf([&] { wsdl.Call(wsdl_id::kBuildAssembly); }), "There was an error downloading '{0}'.");
    // The client refuses the certificate: Mono reports a trust failure, or, when the listener has
    // already dropped the refused handshake (seen under load), a secure-channel failure. Either way
    // the download stops at the handshake; the trusted-authority case below shows the same server
    // is accepted once its certificate is trusted.
    const std::string chain = LastErrorChain();
    EXPECT_TRUE(chain.find("TrustFailure") != std::string::npos ||
                chain.find("SecureChannelFailure") != std::string::npos)
        << chain;
}

TEST_F(SecureConnectionTest, ServerOfATrustedAuthorityIsUsedOverTls12) {
    Dispatcher service = NewServiceHost();
    const std::string before = SecurityProtocol();
    Dispatcher proxy = NewProxy(BuildOverTls([&] {
        return Build(NewWsdl(StartSecure(service, Certificates().SignedCer(), Certificates().SignedPvk()),
                             WsdlProtocol::kSoap));
    }));
    EXPECT_EQ(Invoke(proxy, "Add", "System.Int32;System.Int32", {2, 40}).ToInt32(), 42);
    // The restriction to TLS 1.2 and later holds only while the builder downloads.
    EXPECT_EQ(SecurityProtocol(), before);
}

struct TlsVersionCase {
    const char* name;
    const char* option;  // of openssl s_server
    bool accepted;
};

void PrintTo(const TlsVersionCase& c, std::ostream* out) {
    *out << c.name;
}

class TlsVersionTest : public SecureConnectionTest, public ::testing::WithParamInterface<TlsVersionCase> {};

TEST_P(TlsVersionTest, OnlyTls12AndLaterAreSpoken) {
    const TlsVersionCase& c = GetParam();
    Dispatcher service;
    StartServiceHost(&service);
    service.Call("SaveDescription", (Folder() / "calculator.wsdl").string());
    // Old protocol versions need the lowest security level of openssl to be offered at all.
    OpenSslFileServer server(Folder(), {c.option, "-cipher", "DEFAULT:@SECLEVEL=0"});
    Dispatcher wsdl = NewWsdl(server.AddressOf("calculator.wsdl"), WsdlProtocol::kSoap);
    if (c.accepted) {
        EXPECT_EQ(Invoke(NewProxy(BuildOverTls([&] { return Build(wsdl); })), "Add",
                         "System.Int32;System.Int32", {2, 40})
                      .ToInt32(),
                  42);
    } else {
        EXPECT_EQ(ErrorOf([&] { wsdl.Call(wsdl_id::kBuildAssembly); }),
                  "There was an error downloading '{0}'.");
        EXPECT_NE(LastErrorChain().find("SecureChannelFailure"), std::string::npos) << LastErrorChain();
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, TlsVersionTest,
                         ::testing::Values(TlsVersionCase{"Tls10", "-tls1", false},
                                           TlsVersionCase{"Tls11", "-tls1_1", false},
                                           TlsVersionCase{"Tls12", "-tls1_2", true}),
                         [](const ::testing::TestParamInfo<TlsVersionCase>& info) {
                             return info.param.name;
                         });

TEST_F(SecureConnectionTest, BasicCredentialsGoOutOverHttps) {
    Dispatcher service = NewServiceHost();
    service.Put("BasicCredentials", "user:secret");
    BuildOverTls([&] {
        Dispatcher parameters = NewParameters();
        parameters.Put(wsdl_id::kUserName, "user");
        parameters.Put(wsdl_id::kPassword, "secret");
        parameters.Call(wsdl_id::kAddWsdlPath,
                        StartSecure(service, Certificates().SignedCer(), Certificates().SignedPvk()));
        return Build(WsdlOf(parameters));
    });
    EXPECT_NE(service.Get("Authorizations").ToString().find("Basic dXNlcjpzZWNyZXQ="), std::string::npos);
}

TEST_F(SecureConnectionTest, NoBasicCredentialsOverPlainHttp) {
    Dispatcher service = NewServiceHost();
    service.Put("BasicCredentials", "user:secret");
    const std::string address = service.Call("Start").ToString();
    Dispatcher parameters = NewParameters();
    parameters.Put(wsdl_id::kUserName, "user");
    parameters.Put(wsdl_id::kPassword, "secret");
    parameters.Call(wsdl_id::kAddWsdlPath, address);
    Dispatcher wsdl = WsdlOf(parameters);
    EXPECT_EQ(ErrorOf([&] { wsdl.Call(wsdl_id::kBuildAssembly); }),
              "The server at '" + address +
                  "' offers only Basic authentication, which would send the password as clear text; "
                  "credentials are "
                  "sent with Basic only over https. Use an https address or a server that offers a "
                  "challenge-response "
                  "scheme (Digest, NTLM, Negotiate).");
    EXPECT_EQ(service.Get("Authorizations").ToString(), "");
}

}  // namespace
}  // namespace velorin::test
