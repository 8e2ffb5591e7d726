#include "culture.h"

#include <cstdlib>
#include <cstring>

#include <automation/oleauto.h>

namespace automation::internal {

namespace {

constexpr Culture kInvariant{LOCALE_INVARIANT, "", false, u"\u00A4"};
constexpr Culture kEnglishUs{0x0409, "en-US", true, u"$"};

// The language part of a POSIX locale name: "de_DE.UTF-8@euro" -> "de_DE".
std::string_view LanguagePart(const char* name) {
    std::string_view text(name);
    const std::size_t end = text.find_first_of(".@");
    return end == std::string_view::npos ? text : text.substr(0, end);
}

}  // namespace

const Culture& ProcessCulture() {
    // The cultures carried here, by their POSIX language part. C and POSIX, and any culture not
    // listed, read as en-US.
    struct Carried {
        std::string_view posixName;
        const Culture* culture;
    };
    static constexpr Carried kCarried[] = {{"en_US", &kEnglishUs}};
    const char* name = std::getenv("LC_ALL");
    if (!name || !*name) name = std::getenv("LANG");
    if (!name) return kEnglishUs;
    const std::string_view language = LanguagePart(name);
    for (const Carried& carried : kCarried) {
        if (language == carried.posixName) return *carried.culture;
    }
    return kEnglishUs;
}

const Culture* FindCulture(LCID lcid) {
    switch (lcid & 0xFFFF) {
        case LOCALE_USER_DEFAULT:
        case LOCALE_SYSTEM_DEFAULT:
        case LOCALE_NEUTRAL:
            return &ProcessCulture();
        case LOCALE_INVARIANT:
            return &kInvariant;
        case 0x0409:
            return &kEnglishUs;
        default:
            return nullptr;
    }
}

}  // namespace automation::internal

extern "C" {

LCID STDAPICALLTYPE AutomationProcessLcid() {
    return automation::internal::ProcessCulture().lcid;
}

const char* STDAPICALLTYPE AutomationProcessCultureName() {
    return automation::internal::ProcessCulture().name;
}

}  // extern "C"
