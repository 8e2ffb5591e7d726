// The cultures coercion formats and parses in, and the one rule that picks them from an LCID.
//
// The rule (shared with the managed VARIANT reader through AutomationProcessLcid):
// - LOCALE_INVARIANT (0x007F) is the invariant culture, 0x0409 is en-US (sort bits ignored);
// - LOCALE_USER_DEFAULT, LOCALE_SYSTEM_DEFAULT and LOCALE_NEUTRAL are the process culture, named by
//   LC_ALL, else LANG: unset, empty, C or POSIX (any encoding) and en_US mean en-US; a culture this
//   layer carries no data for also reads as en-US;
// - any other LCID is refused with E_INVALIDARG.
#pragma once

#include <string_view>

#include <automation/types.h>

namespace automation::internal {

struct Culture {
    LCID lcid;
    const char* name;              // "en-US", "" for the invariant culture
    bool twelveHour;               // en-US: "1/2/2000 1:05:00 PM"; invariant: "01/02/2000 13:05:00"
    std::u16string_view currency;  // accepted around numeric text: "$1.50"
};

// The culture an LCID names, or null when this layer refuses it.
const Culture* FindCulture(LCID lcid);
// The culture the default LCIDs stand for.
const Culture& ProcessCulture();

}  // namespace automation::internal
