/*
 * Converts between extended-precision numbers and decimal text in both directions.
 * GeneralNumberText and ExponentNumberText round through RoundToSignificant, then lay out the
 * digits in fixed or exponent form. ReadNumber and ReadWideNumber split the text with Parse into
 * NumberParts, and Read then picks a conversion. Read uses one exact double multiplication or
 * division when it can, asks NearestBinary for the nearest double otherwise, and for the wide
 * reader falls back to the extended format. RoundDecimals scales by a power of ten, adds a half
 * and truncates. The power-of-ten tables are built at compile time.
 */
#include "display/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "display/decimal_conversion.h"
#include "display/decimal_digits.h"

namespace oskel {
namespace {

// Entry k holds 10^k, built by repeated multiplication, so it stays exact only while 10^k fits the
// significand of Float.
template <typename Float, std::size_t Count>
constexpr auto Powers() {
    std::array<Float, Count> powers{};
    Float value = 1;
    for (auto& power : powers) {
        power = value;
        value *= 10;
    }
    return powers;
}

// 10^0 .. 10^27 are exact in the 64-bit extended significand, 10^0 .. 10^22 in a double.
constexpr auto PowersOfTen = Powers<Extended, 28>();
constexpr auto ExactPowersOfTen = Powers<double, 23>();
// The last index of ExactPowersOfTen; the fast path in Read may index the table with any scale up
// to this in either direction.
constexpr long MaxExactPower = 22;
// 2^53: every whole number up to it converts to a double without rounding.
constexpr std::uint64_t MaxExactMantissa = std::uint64_t{1} << 53;

Extended PowerOfTen(int n) {
    // Below 28 the exact table value is used; larger n falls back to Pow.
    return n < static_cast<int>(PowersOfTen.size()) ? PowersOfTen[n] : Pow(10, n);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Only spaces and tabs count as blanks here.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

void AppendExponent(std::string& text, int exponent) {
    char digits[12];
    // to_chars writes no terminator, so the returned end pointer bounds what is appended.
    const auto end = std::to_chars(digits, digits + sizeof digits, exponent).ptr;
    text.append(digits, end);
}

}  // namespace

std::string GeneralNumberText(Extended value, int precision, char decimalSeparator) {
    if (IsNaN(value)) return "NAN";
    if (IsInf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0) return "0";
    // For example, 25 becomes 18 and 0 becomes 2; the upper bound also keeps the PowersOfTen index
    // below in range.
    precision = std::clamp(precision, 2, 18);
    // A whole number of at most `precision` digits is written as it is, without rounding.
    if (const Extended magnitude = Abs(value);
        magnitude < PowersOfTen[static_cast<std::size_t>(precision)] && magnitude == Trunc(magnitude)) {
        char digits[24];
        // The minus sign sits in front of the digits, so a negative text starts at digits and a
        // positive one at digits + 1.
        digits[0] = '-';
        const auto end =
            std::to_chars(digits + 1, digits + sizeof digits, static_cast<std::uint64_t>(magnitude)).ptr;
        return std::string(value < 0 ? digits : digits + 1, end);
    }

    SignificantDigits rounded = RoundToSignificant(Abs(value), precision);
    int count = rounded.Count;
    while (count > 1 && rounded.Digits[count - 1] == '0') --count;
    const char* digits = rounded.Digits.data();
    // For example, 1234.5 gives digits "12345" and exponent 4.
    const int exponent = rounded.Exponent;  // value = 0.digits x 10^exponent

    // Written into a buffer first: the longest text is "-0.000" and 18 digits.
    char buffer[48];
    char* out = buffer;
    const auto put = [&out](const char* from, int length) { out = std::copy_n(from, length, out); };
    if (value < 0) *out++ = '-';
    // Exponent 4 with five digits writes "1234", the separator, then "5". Exponent 3 with digits
    // "12" writes "12" and pads to "120" without a separator.
    if (exponent >= 1 && exponent <= precision) {
        put(digits, std::min(count, exponent));
        if (count < exponent) out = std::fill_n(out, exponent - count, '0');
        if (count > exponent) {
            *out++ = decimalSeparator;
            put(digits + exponent, count - exponent);
        }
    } else if (exponent <= 0 && exponent >= -3) {
        *out++ = '0';
        *out++ = decimalSeparator;
        out = std::fill_n(out, -exponent, '0');
        put(digits, count);
    } else {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = decimalSeparator;
            put(digits + 1, count - 1);
        }
        *out++ = 'E';
        // exponent - 1 moves from the 0.ddd form to d.ddd: digits "12" with exponent 7 print as
        // "1.2E6".
        out = std::to_chars(out, buffer + sizeof buffer, exponent - 1).ptr;
    }
    return std::string(buffer, out);
}

std::string ExponentNumberText(Extended value, int precision, char decimalSeparator) {
    if (IsNaN(value)) return "NAN";
    if (IsInf(value)) return value < 0 ? "-INF" : "INF";
    precision = std::clamp(precision, 1, 19);

    SignificantDigits rounded;
    if (value != 0) {
        rounded = RoundToSignificant(Abs(value), precision);
    } else {
        // Zero gets precision zeros and exponent 1, so it prints as "0.000E+0" with a zero
        // exponent.
        rounded.Digits.fill('0');
        rounded.Count = precision;
        rounded.Exponent = 1;
    }
    std::string text;
    if (value < 0) text += '-';
    text += rounded.Digits[0];
    text += decimalSeparator;
    // Exactly precision - 1 digits follow the first, trailing zeros kept. For example, 123.456 at
    // precision 10 gives "1.234560000", and exponent 3 gives "E+2".
    text.append(rounded.Digits.data() + 1, precision - 1);
    text += 'E';
    // Exponent 1 or more means the value is at least 1; exponent 0 (0.5, say) gives "E-1".
    text += rounded.Exponent >= 1 ? '+' : '-';
    AppendExponent(text, std::abs(rounded.Exponent - 1));
    return text;
}

namespace {

// A number text taken apart: its value is Mantissa x 10^(Tens + Exponent), unless a digit
// other than zero followed the first 19.
struct NumberParts {
    bool Negative = false;
    std::uint64_t Mantissa = 0;  // the first 19 significant digits
    int MantissaDigits = 0;
    bool MoreDigits = false;  // a digit other than zero after the first 19
    int Tens = 0;
    long Exponent = 0;        // the exponent part, limited to a million either way
    std::string_view Digits;  // the digits with at most one decimal separator among them
};

// The number's digits without the separator, the point placed by the exponent part.
DecimalNumber Decimal(const NumberParts& parts, char decimalSeparator) {
    // "12.5E2" loses its separator to give "125" with Point 2 + 2 = 4. Without a separator, Point
    // starts at the digit count.
    DecimalNumber decimal{parts.Negative, std::string(parts.Digits), 0};
    const auto separator = decimal.Digits.find(decimalSeparator);
    if (separator != std::string::npos) decimal.Digits.erase(separator, 1);
    decimal.Point =
        static_cast<int>(static_cast<long>(std::min(separator, decimal.Digits.size())) + parts.Exponent);
    return decimal;
}

// "-0.0250E3" gives Negative, Mantissa 250, Tens -4 and Exponent 3, so 250 x 10^-1 = 25. Only the
// zero after the separator moves Tens, because leading zeros are not stored.
std::optional<NumberParts> Parse(std::string_view text, char decimalSeparator) {
    text = TrimBlanks(text);
    NumberParts parts;
    std::size_t i = 0;
    parts.Negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;

    bool anyDigit = false;
    bool separatorSeen = false;
    const std::size_t digitsBegin = i;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == decimalSeparator && !separatorSeen) {
            separatorSeen = true;
            continue;
        }
        if (!IsDigit(c)) break;
        anyDigit = true;
        // Leading zeros add no mantissa digit. After the separator each one still lowers Tens by
        // one place.
        if (parts.Mantissa == 0 && c == '0') {
            parts.Tens -= separatorSeen ? 1 : 0;
        } else if (parts.MantissaDigits < 19) {
            parts.Mantissa = parts.Mantissa * 10 + static_cast<unsigned>(c - '0');
            ++parts.MantissaDigits;
            parts.Tens -= separatorSeen ? 1 : 0;
        } else {
            // Past the 19th digit, a digit before the separator still scales the value up by ten.
            // After the separator it only marks MoreDigits.
            parts.Tens += separatorSeen ? 0 : 1;
            parts.MoreDigits = parts.MoreDigits || c != '0';
        }
    }
    // At least a digit or a separator is needed, so empty text or a lone sign gives nothing.
    if (!anyDigit && !separatorSeen) return std::nullopt;
    // The raw text between sign and exponent part, leading zeros included, is kept for the
    // full-digit path in Decimal.
    parts.Digits = text.substr(digitsBegin, i - digitsBegin);

    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        const bool negativeExponent = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
        // An exponent marker needs at least one digit after it: "1E" and "1E+" are refused.
        if (i == text.size() || !IsDigit(text[i])) return std::nullopt;
        for (; i < text.size() && IsDigit(text[i]); ++i)
            parts.Exponent = std::min(parts.Exponent * 10 + (text[i] - '0'), 1'000'000L);
        if (negativeExponent) parts.Exponent = -parts.Exponent;
    }
    // Any character left over, including a second separator, refuses the whole text.
    if (i != text.size()) return std::nullopt;
    return parts;
}

enum class Range { Double, Extended };

std::optional<Extended> Read(std::string_view text, char decimalSeparator, Range range) {
    const std::optional<NumberParts> parts = Parse(text, decimalSeparator);
    if (!parts) return std::nullopt;
    const double sign = parts->Negative ? -1.0 : 1.0;
    // Any all-zero mantissa gives a signed zero, so "-0" reads as -0.0.
    if (parts->Mantissa == 0) return sign * 0.0;
    const long scale = parts->Tens + parts->Exponent;
    // "1.5E3" has Mantissa 15 and scale 2, and 15 x 100 is exact. With both operands exact, the
    // result is correctly rounded.
    if (parts->Mantissa <= MaxExactMantissa && std::labs(scale) <= MaxExactPower) {
        // An exact operand times or over an exact power of ten: a single rounding.
        const auto exact = static_cast<double>(parts->Mantissa);
        return sign * (scale >= 0 ? exact * ExactPowersOfTen[scale] : exact / ExactPowersOfTen[-scale]);
    }
    const auto nearest = [&](const ReadFormat& format) {
        // When digits past the 19th are not all zero, the mantissa alone would lose them, so the
        // full digit string goes to NearestBinary.
        if (parts->MoreDigits) return NearestBinary(Decimal(*parts, decimalSeparator), format);
        return NearestBinary(parts->Negative, parts->Mantissa, static_cast<int>(scale), format);
    };
    // A value that fits a double is returned as a double even for the wide reader. Only a failure
    // here reaches the extended format.
    if (const auto number = nearest(DoubleReadFormat)) return DoubleOf(*number);
    if (range == Range::Double) return std::nullopt;
    const auto wide = nearest(ExtendedReadFormat);
    if (!wide) return std::nullopt;
    return ExtendedFromParts(wide->Negative, wide->Significand, wide->Exponent);
}

}  // namespace

std::optional<double> ReadNumber(std::string_view text, char decimalSeparator) {
    const auto value = Read(text, decimalSeparator, Range::Double);
    if (!value) return std::nullopt;
    return static_cast<double>(*value);  // exact: the value is a double
}

std::optional<Extended> ReadWideNumber(std::string_view text, char decimalSeparator) {
    return Read(text, decimalSeparator, Range::Extended);
}

double RoundDecimals(Extended x, int n) {
    const Extended factor = n >= 1 ? PowerOfTen(n) : Extended(1);
    // n below 1 uses factor 1 and rounds to a whole number. For example, 1.25 with n = 1 gives
    // 12.5 + 0.5 = 13, truncated to 13, so 1.3.
    const Extended shifted = x * factor + 0.5;
    return static_cast<double>(Trunc(shifted) / factor);
}

}  // namespace oskel
