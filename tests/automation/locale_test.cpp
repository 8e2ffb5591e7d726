// Locales: which culture an LCID names (en-US, invariant, the process culture from LC_ALL / LANG,
// or refused), and how numbers, currency, booleans and dates format and parse in each. Rows name
// their source: the function's documentation ("doc"), a recorded Windows result ("Windows"), or
// "ruling".
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "variant_text.h"

namespace automation::testing {
namespace {

constexpr LCID kUs = 0x0409;
constexpr const char* kInvalidArg = "error 0x80070057";

// Sets LC_ALL and LANG for one scope and restores them afterwards.
class Environment {
  public:
    Environment(std::optional<std::string> lcAll, std::optional<std::string> lang)
        : lcAll_(Get("LC_ALL")), lang_(Get("LANG")) {
        Set("LC_ALL", lcAll);
        Set("LANG", lang);
    }
    ~Environment() {
        Set("LC_ALL", lcAll_);
        Set("LANG", lang_);
    }

  private:
    static std::optional<std::string> Get(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Set(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    std::optional<std::string> lcAll_, lang_;
};

// The process culture (ruling: the layer carries en-US and the invariant culture; C, POSIX, unset
// and any culture it does not carry read as en-US).
TEST(ProcessCulture, ComesFromLcAllThenLang) {
    struct Case {
        std::optional<std::string> lcAll, lang;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt},
        {std::string("C"), std::nullopt},
        {std::nullopt, std::string("POSIX")},
        {std::nullopt, std::string("C.UTF-8")},
        {std::nullopt, std::string("en_US.UTF-8")},
        {std::string(""), std::string("en_US")},
        {std::nullopt, std::string("de_DE.UTF-8")},
        {std::string("en_US.UTF-8@euro"), std::string("fr_FR")},
    };
    for (const Case& c : cases) {
        Environment scope(c.lcAll, c.lang);
        EXPECT_EQ(AutomationProcessLcid(), kUs) << c.lcAll.value_or("-") << " " << c.lang.value_or("-");
        EXPECT_STREQ(AutomationProcessCultureName(), "en-US");
    }
}

struct Case {
    Variant source;
    VARTYPE target;
    USHORT flags;
    LCID lcid;
    std::string expected;
};

std::string ConvertIn(const Case& c) {
    Variant out;
    const HRESULT hr = VariantChangeTypeEx(&out, &c.source, c.lcid, c.flags, c.target);
    if (FAILED(hr)) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "error 0x%08X", static_cast<unsigned>(hr));
        return buffer;
    }
    return Describe(out);
}

void ExpectAll(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(ConvertIn(c), c.expected) << Describe(c.source) << " -> vt " << c.target << " flags "
                                            << c.flags << " lcid 0x" << std::hex << c.lcid;
    }
}

TEST(LocaleRule, WhichLcidsAreHonoured) {
    Environment scope(std::nullopt, std::nullopt);
    const Variant noon = Date(36526.5);
    ExpectAll({
        {noon, VT_BSTR, 0, kUs, "BSTR \"1/1/2000 12:00:00 PM\""},                  // Windows
        {noon, VT_BSTR, 0, LOCALE_USER_DEFAULT, "BSTR \"1/1/2000 12:00:00 PM\""},  // ruling (process culture)
        {noon, VT_BSTR, 0, LOCALE_SYSTEM_DEFAULT, "BSTR \"1/1/2000 12:00:00 PM\""},  // ruling
        {noon, VT_BSTR, 0, LOCALE_NEUTRAL, "BSTR \"1/1/2000 12:00:00 PM\""},         // ruling
        {noon, VT_BSTR, 0, LOCALE_INVARIANT, "BSTR \"01/01/2000 12:00:00\""},        // Windows
        {noon, VT_BSTR, 0, 0x10409, "BSTR \"1/1/2000 12:00:00 PM\""},  // ruling: sort bits do not matter
        {noon, VT_BSTR, 0, 0x0407, kInvalidArg},                       // ruling: not carried, refused
        {noon, VT_BSTR, 0, 0x0411, kInvalidArg},                       // ruling
        {I4(5), VT_I8, 0, 0x0407, kInvalidArg},  // ruling: refused whatever the conversion
    });
    // VariantChangeType is VariantChangeTypeEx with LOCALE_USER_DEFAULT (doc).
    Variant out;
    ASSERT_EQ(VariantChangeType(&out, &noon, 0, VT_BSTR), S_OK);
    EXPECT_EQ(Describe(out), "BSTR \"1/1/2000 12:00:00 PM\"");
}

TEST(LocaleRule, DatesFormatInTheCulture) {
    ExpectAll({
        {Date(36526.0), VT_BSTR, 0, kUs, "BSTR \"1/1/2000\""},                         // Windows
        {Date(0.5), VT_BSTR, 0, kUs, "BSTR \"12:00:00 PM\""},                          // Windows
        {Date(0.0), VT_BSTR, 0, kUs, "BSTR \"12:00:00 AM\""},                          // Windows
        {Date(36526.0416666666667), VT_BSTR, 0, kUs, "BSTR \"1/1/2000 1:00:00 AM\""},  // Windows
        {Date(36526.9993055555556), VT_BSTR, 0, kUs, "BSTR \"1/1/2000 11:59:00 PM\""},
        {Date(-1.25), VT_BSTR, 0, kUs, "BSTR \"12/29/1899 6:00:00 AM\""},  // Windows
        {Date(45351.5732638888889), VT_BSTR, 0, kUs, "BSTR \"2/29/2024 1:45:30 PM\""},
        {Date(-657434.0), VT_BSTR, 0, kUs, "BSTR \"1/1/0100\""},         // ruling: four year digits
        {Date(0.5), VT_BSTR, 0, LOCALE_INVARIANT, "BSTR \"12:00:00\""},  // Windows
        {Date(36526.75), VT_BSTR, 0, LOCALE_INVARIANT, "BSTR \"01/01/2000 18:00:00\""},
    });
}

TEST(LocaleRule, NumbersCurrencyAndBooleans) {
    ExpectAll({
        {R8(1234.5), VT_BSTR, 0, kUs, "BSTR \"1234.5\""},        // Windows: no group separators
        {Cy(-15000), VT_BSTR, 0, kUs, "BSTR \"-1.5\""},          // Windows: currency as a number
        {Str(u"1,234.5"), VT_R8, 0, kUs, "R8 1234.5"},           // Windows
        {Str(u"$1,234.50"), VT_CY, 0, kUs, "CY 1234.5000"},      // Windows
        {Str(u"($1.50)"), VT_CY, 0, kUs, "CY -1.5000"},          // Windows
        {Str(u"$-1.50"), VT_CY, 0, kUs, "CY -1.5000"},           // ruling
        {Str(u"1.50$"), VT_CY, 0, kUs, "CY 1.5000"},             // ruling
        {Str(u"$1.50"), VT_CY, 0, LOCALE_INVARIANT, kMismatch},  // ruling
        {Str(u"\u00A41.50"), VT_CY, 0, LOCALE_INVARIANT, "CY 1.5000"},
        {Str(u"$"), VT_CY, 0, kUs, kMismatch},
        {Str(u"$$1"), VT_CY, 0, kUs, kMismatch},
        {Str(u"1.5"), VT_R8, 0, kUs, "R8 1.5"},
        {Str(u"1,5"), VT_R8, 0, kUs, "R8 15"},  // ruling
        // Booleans: VARIANT_ALPHABOOL and VARIANT_LOCALBOOL write words (doc), otherwise the number.
        {Bool(VARIANT_TRUE), VT_BSTR, 0, kUs, "BSTR \"-1\""},                      // doc
        {Bool(VARIANT_TRUE), VT_BSTR, VARIANT_ALPHABOOL, kUs, "BSTR \"True\""},    // doc
        {Bool(VARIANT_FALSE), VT_BSTR, VARIANT_LOCALBOOL, kUs, "BSTR \"False\""},  // doc
        {Bool(VARIANT_TRUE), VT_BSTR, VARIANT_LOCALBOOL, LOCALE_INVARIANT, "BSTR \"True\""},
        {Str(u"True"), VT_BOOL, VARIANT_LOCALBOOL, kUs, "BOOL -1"},  // doc
        {Str(u"false"), VT_BOOL, 0, kUs, "BOOL 0"},                  // Windows
    });
}

// The date and time texts Windows accepts, and the ones it refuses, in en-US.
TEST(LocaleRule, DateTextForms) {
    ExpectAll({
        // Time alone: day 0.
        {Str(u"13:45"), VT_DATE, 0, kUs, "DATE " + Shortest((13 * 60 + 45) / 1440.0)},    // Windows
        {Str(u"1:45 PM"), VT_DATE, 0, kUs, "DATE " + Shortest((13 * 60 + 45) / 1440.0)},  // Windows
        {Str(u"1:45pm"), VT_DATE, 0, kUs, "DATE " + Shortest((13 * 60 + 45) / 1440.0)},   // Windows
        {Str(u"1 PM"), VT_DATE, 0, kUs, "DATE " + Shortest(13 / 24.0)},                   // Windows
        {Str(u"12 AM"), VT_DATE, 0, kUs, "DATE 0"},                                       // Windows
        {Str(u"12:30 AM"), VT_DATE, 0, kUs, "DATE " + Shortest(30 / 1440.0)},             // Windows
        {Str(u"12:30 PM"), VT_DATE, 0, kUs, "DATE " + Shortest(750 / 1440.0)},            // Windows
        {Str(u"6:00:00 PM"), VT_DATE, 0, kUs, "DATE 0.75"},                               // Windows
        {Str(u"6:00:00 p"), VT_DATE, 0, kUs, "DATE 0.75"},                                // ruling
        // Dates with month names, dots and dashes.
        {Str(u"Jan 5 2000"), VT_DATE, 0, kUs, "DATE 36530"},    // Windows
        {Str(u"5-Jan-2000"), VT_DATE, 0, kUs, "DATE 36530"},    // Windows
        {Str(u"January 2000"), VT_DATE, 0, kUs, "DATE 36526"},  // Windows: the first of the month
        {Str(u"Sept 1, 2000"), VT_DATE, 0, kUs, "DATE 36770"},  // ruling
        {Str(u"31.12.1999"), VT_DATE, 0, kUs, "DATE 36525"},    // Windows
        {Str(u"1.5.2000"), VT_DATE, 0, kUs, "DATE 36530"},      // ruling: month first, as en-US writes
        {Str(u"1999.12.31"), VT_DATE, 0, kUs, "DATE 36525"},    // ruling: a leading year
        {Str(u"1/1/2000 12:00:00 PM"), VT_DATE, 0, kUs, "DATE 36526.5"},  // Windows: its own output
        {Str(u"12/29/1899 6:00:00 AM"), VT_DATE, 0, kUs, "DATE -1.25"},   // Windows
        {Str(u"1/1/2000 12:00:00"), VT_DATE, 0, LOCALE_INVARIANT, "DATE 36526.5"},
        // Refused, as on Windows.
        {Str(u"25:00"), VT_DATE, 0, kUs, kMismatch},
        {Str(u"1:60 PM"), VT_DATE, 0, kUs, kMismatch},
        {Str(u"13 PM"), VT_DATE, 0, kUs, kMismatch},
        {Str(u"0:30 AM"), VT_DATE, 0, kUs, kMismatch},
        {Str(u"PM"), VT_DATE, 0, kUs, kMismatch},
        {Str(u"1:00 PM PM"), VT_DATE, 0, kUs, kMismatch},
        {Str(u"1/1/2000 noon"), VT_DATE, 0, kUs, kMismatch},
        {Str(u"Smarch 1 2000"), VT_DATE, 0, kUs, kMismatch},
        {Str(u"2.5"), VT_DATE, 0, kUs, kMismatch},
        {Str(u"1/1/2000"), VT_DATE, 0, 0x0407, kInvalidArg},  // ruling: refused culture
    });
}

}  // namespace
}  // namespace automation::testing
