/*
 * Converts between OLE date numbers, calendar fields and text. Both directions go through a day
 * count from 1970, shifted by kEpoch to the OLE day 0. SplitDate turns a number into fields and
 * FormatDate prints them; ParseDate cuts text into tokens, decides which number is the day, month
 * or year, and hands the fields to JoinDate. JoinDate makes the final check of the fields, so
 * ParseDate can pass on implausible numbers unchecked.
 */
#include "ole_date.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

namespace automation::internal {

namespace {

// Days from 1970-01-01 in the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before. The leap
    // day then falls at the end of the year and does not shift any other month.
    y -= m <= 2;
    // Division truncates towards zero, so negative years are moved down first to land in the right
    // 400-year block; yoe then stays within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // March is month 0 here and February month 11. The 153 is the length of five months in a row
    // (31, 30, 31, 30, 31); for 1 April, (153 * 1 + 2) / 5 gives 31, the days in March.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 is the number of days in 400 years, and 719468 the days from 1 March of year 0 to 1
    // January 1970.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil, with the same years starting in March; constants changed in one
// must be changed in the other.
void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days gathered so far before dividing by 365; otherwise the last days of a
    // block would run over into a year too many.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February were counted with the year before, so they get their calendar year back
    // here.
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

// Day 0 of an OLE date, counted from 1970: -25569. SplitDate adds it and JoinDate subtracts it.
const std::int64_t kEpoch = DaysFromCivil(1899, 12, 30);

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The month indexes the table directly, so it must already be within 1 to 12.
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Folds ASCII letters only, whatever the locale, which is enough for the English names compared
// here.
char16_t Lower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
}

bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

// 1..12 for an English month name or its first three letters ("Sept" too), 0 otherwise.
int MonthFromName(std::u16string_view word) {
    static constexpr std::u16string_view kMonths[] = {u"january",   u"february", u"march",    u"april",
                                                      u"may",       u"june",     u"july",     u"august",
                                                      u"september", u"october",  u"november", u"december"};
    for (int m = 0; m < 12; ++m) {
        if (EqualsIgnoringCase(word, kMonths[m]) || EqualsIgnoringCase(word, kMonths[m].substr(0, 3)))
            return m + 1;
    }
    if (EqualsIgnoringCase(word, u"sept")) return 9;
    return 0;
}

bool IsDayName(std::u16string_view word) {
    static constexpr std::u16string_view kDays[] = {u"sunday",   u"monday", u"tuesday", u"wednesday",
                                                    u"thursday", u"friday", u"saturday"};
    for (auto day : kDays) {
        if (EqualsIgnoringCase(word, day) || EqualsIgnoringCase(word, day.substr(0, 3))) return true;
    }
    return false;
}

// The year in the local time zone, used for texts that leave the year out; the same text can thus
// give another date next year.
int CurrentYear() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

struct Token {
    enum Kind { Number, Word, Time } kind;
    // A view into the text being parsed, so a token must not outlive it. In a Word token, value
    // holds the month number, 1 to 12.
    std::u16string_view text;
    int value = 0;       // Number
    int digitCount = 0;  // Number
};

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}
bool IsLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}
// All separators are equal, so "1999-12-31" and "1999/12/31" give the same tokens, and a '-' is
// never read as a minus sign.
bool IsSeparator(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'/' || c == u'-' || c == u'.' || c == u',' || c == u'\r' ||
           c == u'\n';
}

// "H:mm[:ss[.fff]]" starting at text[i]; advances i.
bool ParseClock(std::u16string_view text, std::size_t& i, int& hour, int& minute, double& seconds) {
    int parts[3] = {0, 0, 0};
    int count = 0;
    double fraction = 0;
    while (count < 3) {
        // Each part takes at most four digits, which keeps the value small. A fifth digit is left
        // unread, so no ':' follows and the clock ends there.
        std::size_t start = i;
        int value = 0;
        while (i < text.size() && IsDigit(text[i]) && i - start < 4) value = value * 10 + (text[i++] - u'0');
        if (i == start) return false;
        parts[count++] = value;
        // After the third part a further ':' is left in place; ParseDate does not accept it, so
        // "1:2:3:4" is refused.
        if (i < text.size() && text[i] == u':' && count < 3) {
            ++i;
            continue;
        }
        break;
    }
    // An hour alone is no clock. Seconds may be missing and are then 0; ranges are left for
    // JoinDate to check.
    if (count < 2) return false;
    if (count == 3 && i < text.size() && text[i] == u'.') {
        ++i;
        double scale = 0.1;
        const std::size_t start = i;
        while (i < text.size() && IsDigit(text[i])) {
            fraction += (text[i++] - u'0') * scale;
            scale /= 10;
        }
        if (i == start) return false;
    }
    hour = parts[0], minute = parts[1];
    seconds = parts[2] + fraction;
    return true;
}

}  // namespace

bool IsDateInRange(double value) {
    // The open bounds leave room for a time on the first and last day: -657434.75 is 18:00 on 1
    // January 100. NaN fails both comparisons.
    return value > kMinDate - 1.0 && value < kMaxDate + 1.0;
}

bool SplitDate(DATE value, DateParts& parts) {
    if (!std::isfinite(value) || !IsDateInRange(value)) return false;
    // Truncation, not floor, because the fraction counts forward even on negative days: -1.25
    // splits into day -1 and 0.25, which is 06:00 on 29 December 1899.
    double whole = std::trunc(value);
    // Round to the nearest second; 24:00 carries into the next calendar day.
    auto seconds = static_cast<std::int64_t>(std::floor(std::fabs(value - whole) * 86400.0 + 0.5));
    auto day = static_cast<std::int64_t>(whole);
    // 0.999999 rounds to 86400 seconds and becomes midnight of day 1. Adding one to the day is
    // right for negative days too, since the time runs forward there as well.
    if (seconds >= 86400) {
        seconds -= 86400;
        ++day;
    }
    CivilFromDays(day + kEpoch, parts.year, parts.month, parts.day);
    parts.hour = static_cast<int>(seconds / 3600);
    parts.minute = static_cast<int>(seconds / 60 % 60);
    parts.second = static_cast<int>(seconds % 60);
    // The carry can push the last half second of 31 December 9999 into year 10000, which the range
    // test above could not see.
    return parts.year >= 100 && parts.year <= 9999;
}

bool JoinDate(const DateParts& p, double fractionOfSecond, DATE& value) {
    // The month is tested before DaysInMonth uses it as an index, so the order of these conditions
    // matters. value is left untouched when a field is refused.
    if (p.year < 100 || p.year > 9999 || p.month < 1 || p.month > 12 || p.day < 1 ||
        p.day > DaysInMonth(p.year, p.month) || p.hour < 0 || p.hour > 23 || p.minute < 0 || p.minute > 59 ||
        p.second < 0 || p.second > 59 || fractionOfSecond < 0 || fractionOfSecond >= 1) {
        return false;
    }
    const auto day = static_cast<double>(
        DaysFromCivil(p.year, static_cast<unsigned>(p.month), static_cast<unsigned>(p.day)) - kEpoch);
    const double time = (p.hour * 3600.0 + p.minute * 60.0 + p.second + fractionOfSecond) / 86400.0;
    // The time moves away from zero on negative days: day -1 at 06:00 is -1 - 0.25 = -1.25, which
    // SplitDate reads back.
    value = day >= 0 ? day + time : day - time;
    return true;
}

HRESULT FormatDate(DATE value, const DateTextStyle& style, std::string& text) {
    DateParts p{};
    if (!SplitDate(value, p)) return E_INVALIDARG;
    char date[24];
    char time[24];
    if (style.twelveHour) {
        std::snprintf(date, sizeof date, "%d/%d/%04d", p.month, p.day, p.year);
        // Hours 0 and 12 both print as 12, told apart by AM and PM; 13 becomes 1.
        const int hour = p.hour % 12 == 0 ? 12 : p.hour % 12;
        std::snprintf(time, sizeof time, "%d:%02d:%02d %s", hour, p.minute, p.second,
                      p.hour < 12 ? "AM" : "PM");
    } else {
        std::snprintf(date, sizeof date, "%02d/%02d/%04d", p.month, p.day, p.year);
        std::snprintf(time, sizeof time, "%02d:%02d:%02d", p.hour, p.minute, p.second);
    }
    // Tested on the rounded fields, not on the number: 0.999999 has already become midnight of 31
    // December 1899 and prints as a date.
    const bool dayZero = p.year == 1899 && p.month == 12 && p.day == 30;
    const bool midnight = p.hour == 0 && p.minute == 0 && p.second == 0;
    // timeOnly is tested first and wins if both flags are set.
    if (style.timeOnly || (dayZero && !style.dateOnly)) {
        text = time;
    } else if (style.dateOnly || midnight) {
        text = date;
    } else {
        text = std::string(date) + " " + time;
    }
    return S_OK;
}

// Works in three steps: cut the text into tokens and pick out the clock, settle the hour with AM
// or PM, then assign the remaining numbers to day, month and year by their count and look. value
// is written only on success.
HRESULT ParseDate(std::u16string_view text, DATE& value) {
    std::vector<Token> tokens;
    std::optional<int> hour, minute;
    double seconds = 0;
    std::optional<bool> afternoon;  // AM / PM marker
    bool dotSeen = false;           // "2.5" is a number, not 5 February
    std::size_t i = 0;
    while (i < text.size()) {
        const char16_t c = text[i];
        if (IsSeparator(c)) {
            dotSeen = dotSeen || c == u'.';
            ++i;
        } else if (IsDigit(c)) {
            // A clock ("13:45") or a plain number.
            std::size_t end = i;
            while (end < text.size() && IsDigit(text[end])) ++end;
            // Looking ahead for the ':' decides between clock and number before anything is
            // consumed, since ParseClock has to start at the first digit.
            if (end < text.size() && text[end] == u':') {
                if (hour) return DISP_E_TYPEMISMATCH;
                int h = 0, m = 0;
                if (!ParseClock(text, i, h, m, seconds)) return DISP_E_TYPEMISMATCH;
                hour = h, minute = m;
                continue;
            }
            // No part of a date has more than four digits, so a run such as "19991231" is refused;
            // the limit also keeps value from overflowing.
            if (end - i > 4) return DISP_E_TYPEMISMATCH;
            Token token{Token::Number, text.substr(i, end - i)};
            for (std::size_t k = i; k < end; ++k) token.value = token.value * 10 + (text[k] - u'0');
            token.digitCount = static_cast<int>(end - i);
            tokens.push_back(token);
            i = end;
        } else if (IsLetter(c)) {
            std::size_t end = i;
            while (end < text.size() && IsLetter(text[end])) ++end;
            std::u16string_view word = text.substr(i, end - i);
            i = end;
            if (EqualsIgnoringCase(word, u"am") || EqualsIgnoringCase(word, u"a")) {
                if (afternoon) return DISP_E_TYPEMISMATCH;
                afternoon = false;
            } else if (EqualsIgnoringCase(word, u"pm") || EqualsIgnoringCase(word, u"p")) {
                if (afternoon) return DISP_E_TYPEMISMATCH;
                afternoon = true;
            } else if (EqualsIgnoringCase(word, u"t") && !tokens.empty() && !hour) {
                // Accepted only after a date part and before any clock, as in
                // "1999-12-31T13:45:30"; elsewhere a lone "t" is refused as an unknown word.
                continue;  // ISO 8601 date/time separator
            } else if (IsDayName(word)) {
                // The day name is dropped without being compared with the date.
                continue;
            } else if (MonthFromName(word)) {
                tokens.push_back(Token{Token::Word, word, MonthFromName(word), 0});
            } else {
                return DISP_E_TYPEMISMATCH;
            }
        } else {
            return DISP_E_TYPEMISMATCH;
        }
    }

    // "3 PM": a lone number before the marker is the hour.
    if (afternoon && !hour && !tokens.empty() && tokens.back().kind == Token::Number &&
        tokens.back().digitCount <= 2) {
        // In "12/31/1999 3 PM" the last number, 3, becomes the hour and three numbers remain for
        // the date. The limit of two digits keeps a year from being taken as the hour.
        hour = tokens.back().value, minute = 0;
        tokens.pop_back();
    }
    if (afternoon) {
        // A marker needs an hour on the 12-hour clock, so "13:00 PM" is refused. 1 PM becomes 13,
        // 12 PM stays 12 and 12 AM becomes 0.
        if (!hour || *hour < 1 || *hour > 12) return DISP_E_TYPEMISMATCH;
        if (*afternoon && *hour != 12) *hour += 12;
        if (!*afternoon && *hour == 12) *hour = 0;
    }

    std::vector<Token> numbers;
    int monthName = 0;
    for (const Token& token : tokens) {
        if (token.kind == Token::Word) {
            if (monthName) return DISP_E_TYPEMISMATCH;
            monthName = token.value;
        } else {
            numbers.push_back(token);
        }
    }
    // The digit count matters as well as the value: "99" is too large for a day, and "0005" is a
    // year because it is written with four digits.
    auto looksLikeYear = [](const Token& t) { return t.digitCount >= 3 || t.value > 31; };
    auto fullYear = [](const Token& t) {
        if (t.digitCount > 2) return t.value;
        // Two-digit years turn over at 30: "29" is 2029 and "30" is 1930. Years written with three
        // or four digits are taken as they stand.
        return t.value < 30 ? 2000 + t.value : 1900 + t.value;
    };

    // Starts at day 0, so a text with only a clock gives just the fraction: "6:00" is 0.25.
    DateParts parts{1899, 12, 30, 0, 0, 0};
    if (monthName) {
        parts.month = monthName;
        if (numbers.size() == 2) {
            // Takes both "31 Dec 1999" and "1999 Dec 31". If neither number looks like a year, the
            // first is the day.
            const bool firstIsYear = looksLikeYear(numbers[0]);
            const Token& dayToken = firstIsYear ? numbers[1] : numbers[0];
            const Token& yearToken = firstIsYear ? numbers[0] : numbers[1];
            parts.day = dayToken.value;
            parts.year = fullYear(yearToken);
        } else if (numbers.size() == 1) {
            // "Dec 1999" means the first of that month, while "Dec 31" means that day in the
            // current year.
            if (looksLikeYear(numbers[0])) {
                parts.year = fullYear(numbers[0]);
                parts.day = 1;
            } else {
                parts.year = CurrentYear();
                parts.day = numbers[0].value;
            }
        } else {
            return DISP_E_TYPEMISMATCH;
        }
    } else if (numbers.size() == 3) {
        if (looksLikeYear(numbers[0])) {
            parts.year = fullYear(numbers[0]), parts.month = numbers[1].value, parts.day = numbers[2].value;
        } else {
            parts.month = numbers[0].value, parts.day = numbers[1].value, parts.year = fullYear(numbers[2]);
            // Month first is the rule, so "1/2/1999" is 2 January. "31/12/1999" cannot be read
            // that way and is swapped to 31 December.
            if (parts.month > 12 && parts.day <= 12) std::swap(parts.month, parts.day);
        }
    } else if (numbers.size() == 2) {
        // With three numbers dots are fine, as in "31.12.1999"; two numbers with a dot are more
        // likely a decimal fraction.
        if (dotSeen) return DISP_E_TYPEMISMATCH;
        if (looksLikeYear(numbers[1])) {
            parts.month = numbers[0].value, parts.day = 1, parts.year = fullYear(numbers[1]);
        } else if (looksLikeYear(numbers[0])) {
            parts.year = fullYear(numbers[0]), parts.month = numbers[1].value, parts.day = 1;
        } else {
            parts.month = numbers[0].value, parts.day = numbers[1].value, parts.year = CurrentYear();
            if (parts.month > 12 && parts.day <= 12) std::swap(parts.month, parts.day);
        }
    } else if (!numbers.empty() || !hour) {
        // Reached with one number or more than three, or with neither a date nor a clock, as in
        // empty text.
        return DISP_E_TYPEMISMATCH;
    }

    double fraction = 0;
    if (hour) {
        parts.hour = *hour, parts.minute = *minute;
        // JoinDate takes whole seconds and the rest apart: "13:45:30.5" passes 30 and 0.5.
        parts.second = static_cast<int>(seconds);
        fraction = seconds - parts.second;
    }
    // Impossible fields such as month 13, 30 February or minute 75 are caught here.
    return JoinDate(parts, fraction, value) ? S_OK : DISP_E_TYPEMISMATCH;
}

}  // namespace automation::internal
