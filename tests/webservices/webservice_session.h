// Web-service proxy tests: a fresh ClrHost with the loopback SOAP host assembly loaded, hosts started
// on free loopback ports and stopped when the test ends, and a private folder for files of the test.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dynamic_session.h"
#include "tls_support.h"

namespace velorin::test {

// The protocol numbers of the proxy builder.
enum class WsdlProtocol { kSoap = 0, kSoap12 = 1, kHttpPost = 2, kHttpGet = 3, kHttpSoap = 4 };

namespace wsdl_id {
inline constexpr DISPID kCreateWsdlFromParameters = 55;
inline constexpr DISPID kCreateWsdlFromPath = 550;
// ClrWsdlParameters
inline constexpr DISPID kProtocol = 0;
inline constexpr DISPID kDomain = 1;
inline constexpr DISPID kUserName = 2;
inline constexpr DISPID kPassword = 3;
inline constexpr DISPID kAddWsdlPath = 8;
// ClrWSDL
inline constexpr DISPID kBuildAssembly = 2;
inline constexpr DISPID kGetServices = 3;
}  // namespace wsdl_id

class WebServiceTest : public DynamicTest {
  protected:
    void SetUp() override {
        UsePrivateHome();
        DynamicTest::SetUp();
        Dispatcher helper(HostObject().Get(host_id::kAssemblyHelper).ToDispatch());
        helper.Call("LoadFrom", VELORIN_SOAP_HOST_FIXTURE);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        folder_ = PrivateDeploymentFolder() / "webservices" / name;
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }

    void TearDown() override {
        for (const Dispatcher& host : hosts_) host.Call("Stop");
        hosts_.clear();
        DynamicTest::TearDown();
    }

    // A new, not yet started loopback host.
    Dispatcher NewServiceHost() {
        Dispatcher empty = NewArray({});
        Variant created = HostObject().Call(host_id::kCreateByNameWithList,
                                            "VelorinTest.WebServices.LoopbackSoapHost", empty.Get());
        Dispatcher host(created.ToDispatch());
        hosts_.push_back(host);
        return host;
    }

    // A host started over http; the address of its description.
    std::string StartServiceHost(Dispatcher* started = nullptr) {
        Dispatcher host = NewServiceHost();
        std::string address = host.Call("Start").ToString();
        if (started != nullptr) *started = host;
        return address;
    }

    Dispatcher NewWsdl(const std::string& path, WsdlProtocol protocol) const {
        return Dispatcher(
            HostObject().Call(wsdl_id::kCreateWsdlFromPath, path, static_cast<int>(protocol)).ToDispatch());
    }

    Dispatcher NewParameters() const {
        Dispatcher empty = NewArray({});
        return Dispatcher(
            HostObject()
                .Call(host_id::kCreateByNameWithList, "VURurOrodozi.ClrWsdlParameters", empty.Get())
                .ToDispatch());
    }

    Dispatcher WsdlOf(const Dispatcher& parameters) const {
        return Dispatcher(
            HostObject().Call(wsdl_id::kCreateWsdlFromParameters, parameters.Get()).ToDispatch());
    }

    // The built assembly as a ClrObject.
    Dispatcher Build(const Dispatcher& wsdl) const { return ClrObjectOf(wsdl.Call(wsdl_id::kBuildAssembly)); }

    // A new instance of a type of the built assembly, as a ClrObject.
    Dispatcher NewProxy(const Dispatcher& assembly, const std::string& typeName = "Calculator") const {
        Variant instance = assembly.Call(clr_id::kInvokeMethodWithTypeNames, "CreateInstance",
                                         "System.String", NewArray({typeName}).Get());
        EXPECT_EQ(instance.Type(), VT_DISPATCH) << typeName << " is not in the built assembly";
        return ClrObjectOf(instance);
    }

    // A call of a proxy method with its parameter type names.
    Variant Invoke(const Dispatcher& proxy, const std::string& method, const std::string& typeNames,
                   std::initializer_list<Variant> arguments) const {
        return proxy.Call(clr_id::kInvokeMethodWithTypeNames, method, typeNames, NewArray(arguments).Get());
    }

    const std::filesystem::path& Folder() const { return folder_; }

    // The names of the files in the folder (not recursive), sorted.
    static std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            names.push_back(entry.path().lexically_relative(folder).string());
        std::sort(names.begin(), names.end());
        return names;
    }

    static void WriteFile(const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path) << text;
    }

  private:
    std::filesystem::path folder_;
    std::vector<Dispatcher> hosts_;
};

}  // namespace velorin::test
