// Invariant-culture numeric text: the parser behind every string-to-number coercion and the
// formatter of floating-point values.
#include "number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace automation::internal {

namespace {

// More significant digits than any destination can use (a DECIMAL has 29, a double needs 17 for
// exact rounding); the rest only decides rounding, through `inexact`.
constexpr std::size_t kMaxDigits = 64;
// Exponents beyond this are overflow or zero for every destination.
constexpr std::int64_t kExponentLimit = 100000;

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}
bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Returns -1 for anything that is not a hexadecimal digit. The caller also compares the result
// with its base, so the same function serves octal, where 8 and above are refused.
int HexValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

// "&H..." (hexadecimal) or "&O..." / "&..." (octal): up to 64 bits.
bool ParseBitPattern(std::u16string_view body, ParsedNumber& out) {
    // Octal is the default, so "&17" and "&O17" both give 15; an H switches to base 16. Index 0 is
    // the '&' that the caller has already seen.
    int base = 8;
    std::size_t i = 1;
    if (i < body.size() && (body[i] == u'H' || body[i] == u'h')) {
        base = 16, ++i;
    } else if (i < body.size() && (body[i] == u'O' || body[i] == u'o')) {
        ++i;
    }
    // A prefix with no digits after it, such as "&H", is not a number.
    if (i >= body.size()) return false;
    std::uint64_t value = 0;
    for (; i < body.size(); ++i) {
        const int digit = HexValue(body[i]);
        if (digit < 0 || digit >= base) return false;
        // Checked before the multiplication, while the top bits are still there: one more digit
        // shifts the value by 4 or 3 bits. Sixteen F digits pass and a seventeenth is refused,
        // while leading zeros cost nothing.
        if (value > (std::numeric_limits<std::uint64_t>::max() >> (base == 16 ? 4 : 3))) return false;
        value = value * base + static_cast<unsigned>(digit);
    }
    out.isBitPattern = true;
    out.bits = value;
    return true;
}

}  // namespace

// Peels the text from the outside inwards: blanks, then one sign, then the currency symbol, then
// either a bit pattern or the decimal scan. When it returns false, out may already hold some
// digits and must not be used.
bool ParseNumber(std::u16string_view text, ParsedNumber& out, std::u16string_view currency) {
    out = ParsedNumber{};
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    std::u16string_view body = text.substr(begin, end - begin);
    if (body.empty()) return false;

    bool negative = false;
    bool signSeen = false;
    // A single character cannot be both parentheses, so the body has at least two characters here
    // and size() - 2 cannot wrap around.
    if (body.front() == u'(' && body.back() == u')') {
        negative = true, signSeen = true;
        body = body.substr(1, body.size() - 2);
    }
    if (!body.empty() && (body.front() == u'+' || body.front() == u'-')) {
        // Parentheses already mean negative, so "(-5)" is refused instead of being negated twice.
        if (signSeen) return false;
        negative = body.front() == u'-', signSeen = true;
        body.remove_prefix(1);
    } else if (!body.empty() && (body.back() == u'+' || body.back() == u'-')) {
        if (signSeen) return false;
        negative = body.back() == u'-', signSeen = true;
        body.remove_suffix(1);
    }
    // "$5", "-$5", "($5)", "5$", and the sign inside the symbol: "$-5".
    if (!currency.empty() && body.size() > currency.size()) {
        // The symbol is removed from one end only, and a text that is nothing but the symbol is
        // left alone and fails later for lack of digits.
        bool stripped = false;
        if (body.substr(0, currency.size()) == currency) {
            body.remove_prefix(currency.size()), stripped = true;
        } else if (body.substr(body.size() - currency.size()) == currency) {
            body.remove_suffix(currency.size()), stripped = true;
        }
        // For "$-5" the first sign test saw '$' and '5', so the sign turns up only now. In "-$-5"
        // a sign was already taken; the second one stays in the body and stops the digit scan.
        if (stripped && !signSeen && !body.empty() && (body.front() == u'+' || body.front() == u'-')) {
            negative = body.front() == u'-', signSeen = true;
            body.remove_prefix(1);
        }
    }
    if (body.empty()) return false;
    if (body.front() == u'&') {
        if (signSeen) return false;
        return ParseBitPattern(body, out);
    }

    std::size_t i = 0;
    bool anyDigit = false;
    std::int64_t exponent = 0;
    // Keeps digits * 10^exponent equal to what has been read, apart from dropped digits. For
    // "0.0123" the zero after the point gives exponent -1, then 1, 2 and 3 are stored and lower it
    // to -4: 123 * 10^-4.
    auto takeDigit = [&](char16_t c, bool fraction) {
        anyDigit = true;
        if (out.digits.empty() && c == u'0') {
            if (fraction) --exponent;  // leading zeros of a fraction only move the point
            return;
        }
        if (out.digits.size() < kMaxDigits) {
            out.digits.push_back(static_cast<char>(c));
            if (fraction) --exponent;
        } else {
            // With the buffer full, a dropped integer digit still multiplies the value by ten, so
            // the exponent grows; a dropped fraction digit changes nothing but inexact.
            if (c != u'0') out.inexact = true;
            if (!fraction) ++exponent;
        }
    };
    // Integer part, with group separators between digits.
    for (; i < body.size(); ++i) {
        if (IsDigit(body[i])) {
            takeDigit(body[i], false);
        } else if (body[i] == u',' && anyDigit) {
            // Group sizes are not checked: "1,234" and "12,34" both read as 1234. A comma before
            // the first digit or after the point ends the scan, and the text is then refused.
            continue;
        } else {
            break;
        }
    }
    if (i < body.size() && body[i] == u'.') {
        for (++i; i < body.size() && IsDigit(body[i]); ++i) takeDigit(body[i], true);
    }
    // "5." and ".5" are both accepted, but a lone "." has no digit on either side.
    if (!anyDigit) return false;
    if (i < body.size() && (body[i] == u'e' || body[i] == u'E')) {
        ++i;
        bool exponentNegative = false;
        if (i < body.size() && (body[i] == u'+' || body[i] == u'-')) exponentNegative = body[i++] == u'-';
        if (i >= body.size() || !IsDigit(body[i])) return false;
        std::int64_t value = 0;
        for (; i < body.size() && IsDigit(body[i]); ++i) {
            // Stops accumulating once the limit is reached, so a long exponent cannot overflow,
            // yet still consumes its digits so that the whole text counts as used.
            if (value < kExponentLimit) value = value * 10 + (body[i] - u'0');
        }
        exponent += exponentNegative ? -value : value;
    }
    if (i != body.size()) return false;
    // The clamp keeps later sums with a scale or a digit count small, while the value stays far
    // outside what the destinations can hold.
    if (exponent > kExponentLimit) exponent = kExponentLimit;
    if (exponent < -kExponentLimit) exponent = -kExponentLimit;
    // Zero is stored as an empty digit string, without sign or exponent, so "-0.00" and "0" give
    // the same result.
    out.negative = negative && !out.digits.empty();
    out.exponent = out.digits.empty() ? 0 : exponent;
    return true;
}

// Gives the magnitude without the sign, which stays with the caller. A bit pattern has no digits
// and would come out as 0, so isBitPattern has to be looked at first.
bool RoundScaled(const ParsedNumber& number, int scale, UInt128& magnitude) {
    magnitude = 0;
    if (number.digits.empty()) return true;
    const std::int64_t shift = number.exponent + scale;
    const auto length = static_cast<std::int64_t>(number.digits.size());
    constexpr std::int64_t kMaxIntegerDigits = 38;  // 10^38 < 2^128
    // The number of digits left of the point after scaling. For 1.25 at scale 1, digits "125" and
    // exponent -2 give 3 - 2 + 1 = 2: 12 is kept and 5 is dropped.
    const std::int64_t integerDigits = length + shift;
    // With at most 38 digits neither the loops below nor a round-up to 10^38 can overflow. It also
    // keeps a clamped huge exponent from running the padding loop.
    if (integerDigits > kMaxIntegerDigits) return false;
    UInt128 value = 0;
    for (std::int64_t k = 0; k < std::min(length, std::max<std::int64_t>(integerDigits, 0)); ++k) {
        value = value * 10 + static_cast<unsigned>(number.digits[k] - '0');
    }
    for (std::int64_t k = length; k < integerDigits; ++k) value *= 10;
    // Round half to even on the first dropped digit and whatever follows it.
    const std::int64_t firstDropped = integerDigits;
    if (firstDropped < length) {
        int dropped = 0;
        bool restNonzero = number.inexact;
        if (firstDropped >= 0) {
            dropped = number.digits[firstDropped] - '0';
            for (std::int64_t k = firstDropped + 1; k < length && !restNonzero; ++k) {
                restNonzero = number.digits[k] != '0';
            }
        } else {
            // For 0.0004 at scale 2, integerDigits is -1: the first dropped place is an implied 0,
            // so the result stays 0.
            restNonzero = true;  // all digits lie below the first dropped position, which is a zero
        }
        // An exact half goes to the even neighbour: 1.25 at scale 1 gives 12, while 1.35 gives 14.
        // Any nonzero digit after the 5 makes it more than half and rounds up.
        if (dropped > 5 || (dropped == 5 && (restNonzero || (value & 1)))) ++value;
    }
    magnitude = value;
    return true;
}

bool ToDouble(const ParsedNumber& number, double& out) {
    if (number.isBitPattern) {
        out = static_cast<double>(number.bits);
        return true;
    }
    if (number.digits.empty()) {
        out = 0.0;
        return true;
    }
    // The magnitude of the leading digit decides overflow and underflow before from_chars sees it.
    const std::int64_t leading = number.exponent + static_cast<std::int64_t>(number.digits.size()) - 1;
    // A rough guard, well outside the range of a double, which ends near 1.8E308 and 5E-324. The
    // exact limits are left to from_chars.
    if (leading > 400) return false;
    if (leading < -400) {
        out = number.negative ? -0.0 : 0.0;
        return true;
    }
    std::string text = number.digits;
    if (number.inexact) text += '1';  // a sticky digit keeps the rounding direction right
    text += 'e';
    // The extra digit multiplies the digit string by ten, so the exponent drops by one to make up
    // for it.
    text += std::to_string(number.exponent - (number.inexact ? 1 : 0));
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports overflow and underflow with the same error, so the leading digit's
    // exponent tells them apart: too large fails, too small becomes zero.
    if (result.ec == std::errc::result_out_of_range) {
        if (leading > 0) return false;
        value = 0.0;
    } else if (result.ec != std::errc()) {
        return false;
    }
    if (std::isinf(value)) return false;
    out = number.negative ? -value : value;
    return true;
}

std::string FormatReal(double value, int precision) {
    // Negative zero compares equal to 0.0 and leaves here too, so no sign is written for it.
    if (value == 0.0) return "0";
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The exact binary value to 40 significant digits, then rounded half away from zero to
    // `precision` digits as Windows does (654322.25f becomes "654322.3").
    char buffer[80];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 39);
    const std::string text(buffer, result.ptr);
    const std::size_t e = text.find('e');
    // The scientific form is "d.ddde+XX": position 1 is the point, which is skipped, leaving 40
    // digits. precision must therefore lie between 1 and 39, since the digit at that index is read
    // next.
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    int exponent = std::stoi(text.substr(e + 1));
    // One digit is enough for half away from zero, whatever follows it. 654322.25 at precision 7
    // has 5 as its eighth digit, so 6543222 becomes 6543223.
    const bool up = digits[static_cast<std::size_t>(precision)] >= '5';
    digits.resize(static_cast<std::size_t>(precision));
    if (up) {
        int k = precision - 1;
        while (k >= 0 && digits[static_cast<std::size_t>(k)] == '9')
            digits[static_cast<std::size_t>(k--)] = '0';
        // Every kept digit was a 9: 9.99 at precision 2 turns "99" into "00", then into "10" with
        // the exponent raised from 0 to 1, and prints as "10".
        if (k < 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        } else {
            ++digits[static_cast<std::size_t>(k)];
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int count = static_cast<int>(digits.size());
    std::string out = value < 0 ? "-" : "";
    // Plain digits while they fit in `precision` places: integers up to precision digits, fractions
    // whose last digit lies at most `precision` places after the point; otherwise d.dddE+XX.
    if (exponent >= precision || (exponent < 0 && count - exponent - 1 > precision)) {
        // For a fraction, count - exponent - 1 is the number of places after the point. 5.6789E-11
        // needs 5 + 11 - 1 = 15 and stays plain at precision 15; 1.5E-16 needs 17 and comes here.
        out += digits.substr(0, 1);
        if (count > 1) out += "." + digits.substr(1);
        char tail[16];
        std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+',
                      exponent < 0 ? -exponent : exponent);
        return out + tail;
    }
    if (exponent < 0) return out + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    const auto integerDigits = static_cast<std::size_t>(exponent + 1);
    // Zeros that were stripped or lie beyond the digits are put back: 1200 has digits "12" and
    // exponent 3, so two zeros are added.
    if (digits.size() <= integerDigits) return out + digits + std::string(integerDigits - digits.size(), '0');
    return out + digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}

// The standard formatting functions have no portable form for 128-bit integers, so the digits are
// taken off from the lowest up and then reversed. Zero is handled apart because the loop would
// give an empty string.
std::string FormatUnsigned(UInt128 value) {
    if (value == 0) return "0";
    std::string text;
    while (value > 0) {
        text.push_back(static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    }
    return std::string(text.rbegin(), text.rend());
}

}  // namespace automation::internal
