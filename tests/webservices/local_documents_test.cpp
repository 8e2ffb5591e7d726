// Proxies built from local files: descriptions, the schemas they include, discovery maps.
#include <string>

#include <gtest/gtest.h>

#include "webservice_session.h"

namespace velorin::test {
namespace {

// Has a running service host save its documents into the test's folder, then builds proxies from
// those paths and calls Add through them, or compares the error text. SetUp starts the host and
// keeps its object in service_, which the tests ask to save descriptions, split descriptions or
// maps. AddThrough is the shared round trip from path to wsdl object, assembly, proxy and call.
// Tests of refused content write the file by hand.
class LocalDocumentTest : public WebServiceTest {
  protected:
    void SetUp() override {
        WebServiceTest::SetUp();
        StartServiceHost(&service_);
    }

    Dispatcher Service() const { return service_; }

    int AddThrough(const std::string& path) {
        Dispatcher proxy = NewProxy(Build(NewWsdl(path, WsdlProtocol::kSoap)));
        return Invoke(proxy, "Add", "System.Int32;System.Int32", {2, 40}).ToInt32();
    }

  private:
    Dispatcher service_;
};

TEST_F(LocalDocumentTest, DescriptionFile) {
    const std::string path = (Folder() / "Calculator.wsdl").string();
    Service().Call("SaveDescription", path);
    EXPECT_EQ(AddThrough(path), 42);
}

// Mixed-case names on a case-sensitive file system: the description includes its sibling schema by
// name, and a second description differing only in case is a file of its own.
TEST_F(LocalDocumentTest, FolderWithMixedCaseDescriptionAndIncludedSchema) {
    const std::filesystem::path folder = Folder() / "MixedCase";
    std::filesystem::create_directories(folder);
    Service().Call("SaveSplitDescription", (folder / "CalcService.wsdl").string(),
                   (folder / "CalcTypes.xsd").string());
    // The folder alone is enough to find the description. The next call names just the .wsdl file,
    // so there the schema can be reached only through the include.
    EXPECT_EQ(AddThrough(folder.string()), 42);
    EXPECT_EQ(AddThrough((folder / "CalcService.wsdl").string()), 42);
}

TEST_F(LocalDocumentTest, DescriptionsDifferingOnlyInCaseAreTwoFiles) {
    const std::filesystem::path folder = Folder() / "Cases";
    std::filesystem::create_directories(folder);
    Service().Call("SaveDescription", (folder / "Calc.wsdl").string());
    // On a file system that ignores case this would overwrite the valid description instead of
    // adding a second file.
    WriteFile(folder / "calc.wsdl", "<not-a-description/>");
    // Named with its folder, Calc.wsdl brings calc.wsdl along, which is read (and refused) on its own.
    EXPECT_NE(ErrorOf([&] { Build(NewWsdl((folder / "Calc.wsdl").string(), WsdlProtocol::kSoap)); }), "");
    Dispatcher parameters = NewParameters();
    // With ';' after the path the build must succeed while calc.wsdl still lies in the folder, so
    // the neighbour is not read this time.
    parameters.Call(wsdl_id::kAddWsdlPath, (folder / "Calc.wsdl").string() + ";");
    Dispatcher proxy = NewProxy(Build(WsdlOf(parameters)));
    EXPECT_EQ(Invoke(proxy, "Add", "System.Int32;System.Int32", {2, 40}).ToInt32(), 42);
}

TEST_F(LocalDocumentTest, DiscoveryMap) {
    const std::filesystem::path folder = Folder() / "Map";
    std::filesystem::create_directories(folder);
    Service().Call("SaveDiscoveryMap", folder.string(), "Calculator.discomap");
    // Only the map is named, so the description has to be found through it.
    EXPECT_EQ(AddThrough((folder / "Calculator.discomap").string()), 42);
}

TEST_F(LocalDocumentTest, UnknownFileTypeNamesTheFile) {
    const std::string path = (Folder() / "Service.xml").string();
    // The content is a description as in DescriptionFile, so the refusal rests on the .xml
    // extension alone.
    Service().Call("SaveDescription", path);
    EXPECT_EQ(ErrorOf([&] { Build(NewWsdl(path, WsdlProtocol::kSoap)); }),
              "Cannot read '" + path +
                  "': files of type '.xml' are not service descriptions, schemas or discovery maps.");
}

TEST_F(LocalDocumentTest, ServiceNamesOfAFile) {
    const std::string path = (Folder() / "Calculator.wsdl").string();
    Service().Call("SaveDescription", path);
    // The names are read without building an assembly. They come back as an array object, so the
    // first is fetched by index 0.
    Dispatcher names = ClrObjectOf(NewWsdl(path, WsdlProtocol::kSoap).Call(wsdl_id::kGetServices));
    EXPECT_EQ(names.Call(clr_id::kGetArrayElement, 0).ToString(), "Calculator");
}

TEST_F(LocalDocumentTest, ServiceNamesOfSomethingElse) {
    const std::string path = (Folder() / "Types.xsd").string();
    // This is well-formed XML with a schema root, so it is refused for what it holds and not for
    // failing to parse.
    WriteFile(path, "<schema xmlns='http://www.w3.org/2001/XMLSchema'/>");
    Dispatcher wsdl = NewWsdl(path, WsdlProtocol::kSoap);
    EXPECT_EQ(ErrorOf([&] { wsdl.Call(wsdl_id::kGetServices); }), "Invalid Web Service Description");
}

// The service-name reader takes no document type definitions (and so fetches nothing they name).
TEST_F(LocalDocumentTest, ServiceNamesRefuseADocumentTypeDefinition) {
    const std::string path = (Folder() / "Entity.wsdl").string();
    // The entity is both declared and used in the body, so a reader that accepted the declaration
    // would have to resolve it.
    WriteFile(path,
              "<?xml version='1.0'?><!DOCTYPE d [<!ENTITY e SYSTEM 'http://127.0.0.1:1/x'>]>"
              "<definitions xmlns='http://schemas.xmlsoap.org/wsdl/'>&e;</definitions>");
    Dispatcher wsdl = NewWsdl(path, WsdlProtocol::kSoap);
    // Only "DTD" is looked for, which leaves the rest of the wording free. An empty error text
    // fails the check too.
    EXPECT_NE(ErrorOf([&] { wsdl.Call(wsdl_id::kGetServices); }).find("DTD"), std::string::npos);
}

}  // namespace
}  // namespace velorin::test
