// How AddWsdlPath turns files, folders, lists and addresses into document sources.
#include <string>

#include <gtest/gtest.h>

#include "webservice_session.h"

namespace velorin::test {
namespace {

// Runs a table of path texts through AddWsdlPath and checks what each one becomes. A row gets a
// fresh parameters object; after a successful call its AbsoluteWSDLPaths list is rendered as one
// line of text, while for a failing call the error message is compared instead. Inputs and
// expectations share a placeholder for the folder that SetUp fills with small files, so both are
// expanded before use. A last test covers parameters to which no path was added.
struct PathCase {
    const char* name;
    const char* path;      // "@" stands for the test's folder
    const char* expected;  // entries "kind:WsdlPath>AbsolutePath" joined with " | ", or "!" and the error
};

void PrintTo(const PathCase& c, std::ostream* out) {
    *out << c.name;
}

// A single file is followed by the matching entries of its folder, so Calc.wsdl appears twice in
// the first row. Files in a semicolon list do not bring their folders, and the empty item between
// two semicolons adds nothing.
const PathCase kPaths[] = {
    {"FileBringsItsFolder", "@/Calc.wsdl", "Local:@/Calc.wsdl | Local:@/Calc.wsdl | Local:@/Types.xsd"},
    {"FolderInPatternOrder", "@", "Local:@/Calc.wsdl | Local:@/Types.xsd"},
    {"ListWithoutFolders", "@/Types.xsd;;@/Calc.wsdl", "Local:@/Types.xsd | Local:@/Calc.wsdl"},
    {"DiscoveryMapFirst", "@/maps", "Local:@/maps/Calc.discomap | Local:@/maps/Calc.wsdl"},
    {"Address", "http://127.0.0.1:8080/svc/A.asmx?wsdl", "Url:http://127.0.0.1:8080/svc/A.asmx?wsdl"},
    {"SecureAddress", "HTTPS://Example.test/Svc",
     "Url+tls:HTTPS://Example.test/Svc>https://example.test/Svc"},
    {"ListOfAddresses", "http://a.test/1;https://b.test/2", "Url:http://a.test/1 | Url+tls:https://b.test/2"},
    {"Empty", "", "!WSDL File or URL has not been specified\nParameter name: WsdlPath"},
    {"FileWithoutExtension", "@/README", "!File does not have extension: @/README"},
    {"NoSuchFile", "@/Missing.wsdl", "!Invalid WSDL Path: @/Missing.wsdl"},
    {"Text", "not a path", "!Invalid WSDL Path: not a path"},
};

class PathAddingTest : public WebServiceTest, public ::testing::WithParamInterface<PathCase> {
  protected:
    void SetUp() override {
        WebServiceTest::SetUp();
        // README serves the row about a missing extension; the last three must stay out of the
        // folder's entries.
        for (const char* name : {"Calc.wsdl", "Types.xsd", "README", "notes.txt", "Calc.disco", "Other.xml"})
            WriteFile(Folder() / name, "<x/>");
        // Lies inside the folder of the "@" row, whose expectation names nothing from it:
        // subfolders are not searched.
        std::filesystem::create_directories(Folder() / "maps");
        for (const char* name : {"Calc.wsdl", "Calc.discomap"}) WriteFile(Folder() / "maps" / name, "<x/>");
    }

    std::string Expand(const std::string& text) const {
        std::string result;
        for (char c : text) result += c == '@' ? Folder().string() : std::string(1, c);
        return result;
    }

    // The entries in the form of the table.
    std::string Entries(const Dispatcher& parameters) const {
        Dispatcher list(parameters.Get("AbsoluteWSDLPaths").ToDispatch());
        std::string text;
        const int count = list.Get("Count").ToInt32();
        for (int i = 0; i < count; ++i) {
            Dispatcher entry(list.Get("Item", i).ToDispatch());
            const std::string given = entry.Get("WsdlPath").ToString();
            const std::string absolute = entry.Get("AbsolutePath").ToString();
            const int kind = entry.Get("PathType").ToInt32();
            if (!text.empty()) text += " | ";
            text += kind == 1 ? "Local" : kind == 2 ? "Url" : "Unknown";
            if (entry.Get("IsSecured").ToBool()) text += "+tls";
            text += ":" + given;
            if (absolute != given) text += ">" + absolute;
        }
        return text;
    }
};

TEST_P(PathAddingTest, GivesTheEntries) {
    const PathCase& c = GetParam();
    Dispatcher parameters = NewParameters();
    const std::string expected = Expand(c.expected);
    if (expected[0] == '!') {
        EXPECT_EQ(ErrorOf([&] { parameters.Call(wsdl_id::kAddWsdlPath, Expand(c.path)); }),
                  expected.substr(1));
    } else {
        parameters.Call(wsdl_id::kAddWsdlPath, Expand(c.path));
        EXPECT_EQ(Entries(parameters), expected);
    }
}

// The row's name becomes part of the test name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Paths, PathAddingTest, ::testing::ValuesIn(kPaths),
                         [](const ::testing::TestParamInfo<PathCase>& info) { return info.param.name; });

TEST_F(WebServiceTest, NoEntriesIsAnError) {
    Dispatcher parameters = NewParameters();
    EXPECT_EQ(ErrorOf([&] { parameters.Get("AbsoluteWSDLPaths"); }), "Wsdl path has not been specified.");
    // Making the object from empty parameters is not expected to fail; the error comes from the
    // two calls below.
    Dispatcher wsdl = WsdlOf(parameters);
    EXPECT_EQ(ErrorOf([&] { wsdl.Call(wsdl_id::kBuildAssembly); }), "Wsdl path has not been specified.");
    EXPECT_EQ(ErrorOf([&] { wsdl.Call(wsdl_id::kGetServices); }), "Wsdl path has not been specified.");
}

}  // namespace
}  // namespace velorin::test
