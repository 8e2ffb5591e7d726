// OLE dates: days since 30 December 1899 (day 0); the fraction is the time of day whatever the sign,
// so -1.25 is 29 December 1899 06:00. Valid from 1 January 100 to 31 December 9999.
#pragma once

#include <string>
#include <string_view>

#include <automation/hresult.h>
#include <automation/types.h>

namespace automation::internal {

constexpr double kMinDate = -657434.0;  // 1 January 100
constexpr double kMaxDate = 2958465.0;  // 31 December 9999

// Whether a number may become a DATE: strictly between kMinDate - 1 and kMaxDate + 1.
bool IsDateInRange(double value);

struct DateParts {
    int year, month, day, hour, minute, second;
};

// Calendar fields, rounded to the nearest second; false for NaN or a date outside the range.
bool SplitDate(DATE value, DateParts& parts);
// The DATE of calendar fields; false for invalid fields.
bool JoinDate(const DateParts& parts, double fractionOfSecond, DATE& value);

struct DateTextStyle {
    bool twelveHour = false;  // en-US "M/d/yyyy h:mm:ss AM"; invariant "MM/dd/yyyy HH:mm:ss"
    bool dateOnly = false;    // VAR_DATEVALUEONLY: the date even on day 0, never the time
    bool timeOnly = false;    // VAR_TIMEVALUEONLY: the time even at midnight, never the date
};

// The date, the time, or both: the time alone on day 0, the date alone at midnight, unless the style
// asks for one part. E_INVALIDARG for a value that is not a valid date.
HRESULT FormatDate(DATE value, const DateTextStyle& style, std::string& text);

// Lenient invariant-culture date and time text: "12/31/1999", "1999-12-31", "31 Dec 1999",
// "December 31, 1999 1:30 PM", "13:45:30", "1999-12-31T13:45:30". DISP_E_TYPEMISMATCH when it is not
// a date.
HRESULT ParseDate(std::u16string_view text, DATE& value);

}  // namespace automation::internal
