// Discovery documents served by an address, and the errors of a build in the builder's own words.
#include <string>

#include <gtest/gtest.h>

#include "webservice_session.h"

namespace velorin::test {
namespace {

std::string DiscoveryAddress(const std::string& descriptionAddress) {
    return descriptionAddress.substr(0, descriptionAddress.find('?')) + "?disco";
}

TEST_F(WebServiceTest, DiscoveryDocumentLeadsToTheDescription) {
    Dispatcher proxy = NewProxy(Build(NewWsdl(DiscoveryAddress(StartServiceHost()), WsdlProtocol::kSoap)));
    EXPECT_EQ(Invoke(proxy, "Add", "System.Int32;System.Int32", {2, 40}).ToInt32(), 42);
}

// The first recorded discovery error, its inner errors joined with " --> " (Mono's texts keep their
// placeholders unformatted).
TEST_F(WebServiceTest, DiscoveryErrorsArriveAsOneChain) {
    Dispatcher service = NewServiceHost();
    service.Put("DiscoveryListsAMissingContract", true);
    Dispatcher wsdl = NewWsdl(DiscoveryAddress(service.Call("Start").ToString()), WsdlProtocol::kSoap);
    EXPECT_EQ(ErrorOf([&] { wsdl.Call(wsdl_id::kBuildAssembly); }),
              "There was an error downloading '{0}'. --> The request failed with HTTP status {0}: {1}.");
}

TEST_F(WebServiceTest, EntryOfUnknownKind) {
    Dispatcher parameters = NewParameters();
    parameters.Call(wsdl_id::kAddWsdlPath, "http://127.0.0.1:1/a?wsdl");
    // Creation by name takes its constructor arguments as a list, so an empty array stands for
    // none.
    Dispatcher empty = NewArray({});
    Dispatcher entry(
        HostObject()
            .Call(host_id::kCreateByNameWithList, "VURurOrodozi.ClrWsdlAbsolutePath", empty.Get())
            .ToDispatch());
    entry.Put("AbsolutePath", "somewhere");
    // Index 0 puts the entry ahead of the address added above. The expected text names
    // "somewhere", so the build must stop at this entry and not at the address.
    Dispatcher(parameters.Get("AbsoluteWSDLPaths").ToDispatch()).Call("Insert", 0, entry.Get());
    Dispatcher wsdl = WsdlOf(parameters);
    EXPECT_EQ(ErrorOf([&] { wsdl.Call(wsdl_id::kBuildAssembly); }),
              "WSDL File or URL is not valid: somewhere");
}

TEST_F(WebServiceTest, ProtocolOutsideTheListIsRefused) {
    Dispatcher parameters = NewParameters();
    parameters.Call(wsdl_id::kAddWsdlPath, StartServiceHost());
    // The number is put directly because NewWsdl takes a WsdlProtocol. The refusal is expected
    // from the build, the one call inside ErrorOf.
    parameters.Put(wsdl_id::kProtocol, 9);
    Dispatcher wsdl = WsdlOf(parameters);
    EXPECT_EQ(ErrorOf([&] { wsdl.Call(wsdl_id::kBuildAssembly); }),
              "The protocol '9' is not one the proxy builder knows.");
}

}  // namespace
}  // namespace velorin::test
