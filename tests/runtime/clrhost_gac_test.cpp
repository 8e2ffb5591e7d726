// GetGACAssemblyPath over the runtime's global assembly cache: partial names the cache accepts resolve to
// the file inside the cache, the highest version wins, and anything that is not an assembly name gets the
// library's message without any path outside the cache being formed.
#include <algorithm>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <automation/automation.h>
#include <automation/dispatch.h>

#include "support/clr_host_ids.h"
#include "support/clr_session.h"

namespace {

using automation::Dispatcher;
using automation::DispatchError;
using automation::Variant;
using velorin::test::ClrSessionTest;
using namespace velorin::test::host_id;

// Asks a live ClrHost for the cache path of an assembly name and compares the answer with a path
// built here from kGacRoot, so the cache's folder layout is written down once. Two parameterized
// suites hold names that resolve and names that raise; a third fixture covers the choice among
// versions, a null argument and the call by member name. The root is fixed, so the successful
// lookups need a Mono installation with its cache in that place. Failed calls arrive as
// DispatchError, and the rejection cases read their result from that exception.
const std::filesystem::path kGacRoot = "/usr/lib/mono/gac";

std::string GacPath(const std::string& name, const std::string& entry) {
    return (kGacRoot / name / entry / (name + ".dll")).string();
}

struct GoodName {
    const char* name;
    std::string expectedPath;
};

// GoogleTest finds this overload through the argument's type and uses it to show the parameter in
// its messages.
void PrintTo(const GoodName& m, std::ostream* out) {
    std::ostream& os = *out;
    os << '"' << m.name << '"';
}

class GacLookupTest : public ClrSessionTest, public ::testing::WithParamInterface<GoodName> {};

TEST_P(GacLookupTest, FindsTheAssemblyFileInTheCache) {
    const GoodName& c = GetParam();
    std::string path = Dispatcher(Host()).Call(kGetGACAssemblyPath, c.name).ToString();
    EXPECT_EQ(path, c.expectedPath);
    // Equal text alone would also pass for a path put together without looking at the disk, so the
    // file itself is checked too.
    EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
}

// Objects at namespace scope in one file are initialized in the order of their definitions, so
// this line has to stay below kGacRoot.
const std::string kSystemXml = GacPath("System.Xml", "4.0.0.0__b77a5c561934e089");

INSTANTIATE_TEST_SUITE_P(
    PartialNames, GacLookupTest,
    ::testing::Values(
        GoodName{"System.Xml", kSystemXml}, GoodName{"system.xml", kSystemXml},
        GoodName{"System.Xml, Version=4.0.0.0", kSystemXml}, GoodName{"System.Xml, Version=4.0", kSystemXml},
        GoodName{"System.Xml, Culture=neutral", kSystemXml},
        GoodName{"System.Xml, PublicKeyToken=b77a5c561934e089", kSystemXml},
        GoodName{"System.Xml, PublicKeyToken=B77A5C561934E089", kSystemXml},
        GoodName{"System.Xml, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089", kSystemXml},
        GoodName{"System", GacPath("System", "4.0.0.0__b77a5c561934e089")}));

struct BadName {
    const char* name;
    const char* message;
};

void PrintTo(const BadName& m, std::ostream* out) {
    std::ostream& os = *out;
    // The quotes keep the empty name visible in a test report.
    os << '"' << m.name << '"';
}

class GacRejectionTest : public ClrSessionTest, public ::testing::WithParamInterface<BadName> {};

TEST_P(GacRejectionTest, RaisesTheLibrarysMessage) {
    const BadName& c = GetParam();
    try {
        std::string path = Dispatcher(Host()).Call(kGetGACAssemblyPath, c.name).ToString();
        FAIL() << "'" << c.name << "' gave " << path;
    } catch (const DispatchError& e) {
        // This code says the member itself raised an error; an unknown identifier or an unsuitable
        // argument count is reported with other codes.
        EXPECT_EQ(e.hresult(), DISP_E_EXCEPTION);
        EXPECT_EQ(e.description(), c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    NotInTheCache, GacRejectionTest,
    ::testing::Values(
        BadName{"", "partialAssemblyName is empty"},
        BadName{"No.Such.Assembly", "Assembly Info Cannot be found: No.Such.Assembly"},
        BadName{"mscorlib", "Assembly Info Cannot be found: mscorlib"},
        BadName{"System.Xml, Version=2.0.0.0", "Assembly Info Cannot be found: System.Xml, Version=2.0.0.0"},
        BadName{"System.Xml, Culture=de", "Assembly Info Cannot be found: System.Xml, Culture=de"},
        BadName{"System.Xml, PublicKeyToken=null",
                "Assembly Info Cannot be found: System.Xml, PublicKeyToken=null"},
        BadName{"System.Xml, PublicKeyToken=0000000000000000",
                "Assembly Info Cannot be found: System.Xml, PublicKeyToken=0000000000000000"},
        BadName{"../../etc/passwd", "Assembly Info Cannot be found: ../../etc/passwd"},
        BadName{"/etc/passwd", "Assembly Info Cannot be found: /etc/passwd"},
        BadName{"..", "Assembly Info Cannot be found: .."}, BadName{".", "Assembly Info Cannot be found: ."},
        BadName{"System.*", "Assembly Info Cannot be found: System.*"},
        BadName{"Syste?.Xml", "Assembly Info Cannot be found: Syste?.Xml"},
        BadName{"..\\..\\System.Xml", "Assembly Info Cannot be found: ..\\..\\System.Xml"},
        BadName{"System.Xml,,,", "Assembly Info Cannot be found: System.Xml,,,"}));

class GacVersionTest : public ClrSessionTest {};

// Entry folders of one name in the cache, "<version>_<culture>_<token>".
std::vector<std::string> Entries(const std::string& name) {
    std::vector<std::string> entries;
    std::error_code ec;
    // With the error code passed in, a folder that cannot be opened gives an empty range instead
    // of an exception, so a missing assembly leads to a skipped test.
    for (const auto& entry : std::filesystem::directory_iterator(kGacRoot / name, ec)) {
        if (std::filesystem::is_regular_file(entry.path() / (name + ".dll")))
            entries.push_back(entry.path().filename());
    }
    return entries;
}

TEST_F(GacVersionTest, PicksTheHighestVersionNumericallyAndHonoursAGivenVersion) {
    // Mono ships three versions of the build framework: 4.0, 12.0 and 14.0 (12 < 4 as text).
    const std::string name = "Microsoft.Build.Framework";
    const std::vector<std::string> entries = Entries(name);
    const std::string v14 = "14.0.0.0__b03f5f7f11d50a3a";
    const std::string v4 = "4.0.0.0__b03f5f7f11d50a3a";
    // Both entries are needed: without the higher one the first expectation has no target, and
    // without the lower one the second has none.
    if (std::find(entries.begin(), entries.end(), v14) == entries.end() ||
        std::find(entries.begin(), entries.end(), v4) == entries.end()) {
        GTEST_SKIP() << "this Mono installation does not carry several versions of " << name;
    }
    Dispatcher host(Host());
    EXPECT_EQ(host.Call(kGetGACAssemblyPath, name).ToString(), GacPath(name, v14));
    EXPECT_EQ(host.Call(kGetGACAssemblyPath, name + ", Version=4.0.0.0").ToString(), GacPath(name, v4));
}

TEST_F(GacVersionTest, ANullNameIsEmpty) {
    try {
        Dispatcher(Host()).Call(kGetGACAssemblyPath, Variant::Null());
        FAIL() << "a null name gave a path";
    } catch (const DispatchError& e) {
        // Null is treated like the empty string and gives the same message.
        EXPECT_EQ(e.description(), "partialAssemblyName is empty");
    }
}

TEST_F(GacVersionTest, ByNameAsWell) {
    EXPECT_EQ(Dispatcher(Host()).Call("GetGACAssemblyPath", "System.Xml").ToString(), kSystemXml);
}

}  // namespace
