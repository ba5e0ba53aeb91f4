#include "display/display_formats.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "display/decimal_digits.h"
#include "display/number_text.h"

namespace oskel {
namespace {

// Nine decimals already fill the eleven positions after a one-digit integer part.
constexpr int MaxRadixLength = 9;

int RadixLength(const FormatSettings& settings) {
    return std::clamp(settings.RadixLength, 0, MaxRadixLength);
}

char SignCharacter(Extended value) {
    return value < 0 ? '-' : ' ';  // a negative zero shows no sign
}

// Digits fall into groups of three counted from the right.
void AppendGrouped(std::string& text, std::string_view digits, char group) {
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += group;
        text += digits[i];
    }
}

// The number before and after the "E" of the ten-digit exponent number text. The
// exponent is taken whole, so three-digit exponents show in full.
struct ScientificParts {
    Extended Mantissa = 0;
    int Exponent = 0;
};

ScientificParts TenDigitParts(Extended magnitude) {
    if (magnitude == 0) return {};
    const SignificantDigits rounded = RoundToSignificant(magnitude, 10);
    std::uint64_t digits = 0;
    for (int i = 0; i < rounded.Count; ++i)
        digits = digits * 10 + static_cast<unsigned>(rounded.Digits[i] - '0');
    return {static_cast<Extended>(digits) / 1'000'000'000, rounded.Exponent - 1};
}

std::string ExponentField(int exponent, int size) {
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, std::abs(exponent)).ptr;
    const int length = static_cast<int>(end - digits);
    std::string field(1, exponent < 0 ? '-' : ' ');
    field.append(std::max(size - length, 0), '0');
    field.append(digits, end);
    return field;
}

// Sign, mantissa padded with blanks or cut to leave room for the exponent field, the field.
std::string JoinScientific(char sign, std::string mantissa, int exponent, const FormatSettings& settings) {
    const std::string field = ExponentField(exponent, settings.ExponentSize);
    const int width = std::max(settings.NumberOfDigits - static_cast<int>(field.size()), 1);
    mantissa.resize(width, ' ');
    const auto separator = mantissa.find(settings.DecimalSeparator);
    if (separator != std::string::npos) mantissa[separator] = settings.RadixCharacter;
    std::string text(1, sign);
    text += mantissa;
    text += field;
    return text;
}

// Appends the separator when the mantissa has none, and returns where it stands.
std::string::size_type EnsureSeparator(std::string& mantissa, char separator) {
    auto position = mantissa.find(separator);
    if (position == std::string::npos) {
        position = mantissa.size();
        mantissa += separator;
    }
    return position;
}

std::string ZeroPaddedDigits(std::uint64_t value, std::size_t width) {
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    const auto length = static_cast<std::size_t>(end - buffer);
    std::string digits(length < width ? width - length : 0, '0');
    return digits.append(buffer, end);
}

bool NeedsExponentField(Extended magnitude) {
    if (magnitude == 0) return false;
    // Well inside the range, where rounding to ten digits cannot cross 10^-4 or 10^10.
    if (magnitude >= 2e-4 && magnitude <= 9e9) return false;
    const int exponent = RoundToSignificant(magnitude, 10).Exponent;
    return exponent > 10 || exponent < -3;
}

}  // namespace

std::string FixText(Extended value, const FormatSettings& settings) {
    const Extended magnitude = Abs(value);
    if (NeedsExponentField(magnitude)) return SciText(value, settings);
    const int decimals = RadixLength(settings);
    const double rounded = RoundDecimals(magnitude, decimals);
    // Below 10^10 with at most nine decimals: the scaled value fits into 64 bits.
    const auto scaled = ScaledHalfUp(rounded, decimals);
    if (!scaled || *scaled > std::numeric_limits<std::uint64_t>::max()) return SciText(value, settings);

    // The integer part keeps at least its one digit.
    const std::string digits = ZeroPaddedDigits(static_cast<std::uint64_t>(*scaled), decimals + 1);
    const std::string_view all = digits;
    const auto integerDigits = all.size() - decimals;

    std::string text(1, SignCharacter(value));
    AppendGrouped(text, all.substr(0, integerDigits), settings.GroupCharacter);
    text += settings.RadixCharacter;
    text += all.substr(integerDigits);
    return text;
}

std::string SciText(Extended value, const FormatSettings& settings) {
    const int decimals = RadixLength(settings);
    auto [mantissa, exponent] = TenDigitParts(Abs(value));
    double rounded = RoundDecimals(mantissa, decimals);
    if (rounded == 10) {
        rounded = 1;
        ++exponent;
    }
    std::string text = GeneralNumberText(rounded, 10, settings.DecimalSeparator);
    const auto separator = EnsureSeparator(text, settings.DecimalSeparator);
    text.resize(separator + 1 + decimals, '0');
    return JoinScientific(SignCharacter(value), std::move(text), exponent, settings);
}

std::string EngText(Extended value, const FormatSettings& settings) {
    const int decimals = RadixLength(settings);
    auto [mantissa, exponent] = TenDigitParts(Abs(value));
    std::string text =
        decimals < 3 ? GeneralNumberText(RoundDecimals(mantissa, decimals), 10, settings.DecimalSeparator)
                     : GeneralNumberText(mantissa, decimals + 1, settings.DecimalSeparator);
    auto separator = EnsureSeparator(text, settings.DecimalSeparator);
    if (static_cast<int>(text.size()) < decimals) text.resize(decimals, '0');
    if (decimals == 0) text += "00";
    if (decimals == 1) text += '0';

    // Move the separator so that the exponent becomes a multiple of three.
    const int shift = ((exponent % 3) + 3) % 3;
    if (text.size() < separator + 1 + shift) text.resize(separator + 1 + shift, '0');
    text.erase(separator, 1);
    separator += shift;
    text.insert(separator, 1, settings.DecimalSeparator);
    exponent -= shift;

    if (static_cast<int>(text.size()) < decimals + 2) text.resize(decimals + 2, '0');
    text.resize(std::min(text.size(), separator + 1 + decimals));
    return JoinScientific(SignCharacter(value), std::move(text), exponent, settings);
}

std::string EditingText(std::string_view entry, const FormatSettings& settings) {
    // The sign comes from the text, so a keyed "-0," keeps its minus sign.
    const bool negative = !entry.empty() && entry.front() == '-';
    if (negative) entry.remove_prefix(1);
    const auto integerEnd = std::min(entry.find_first_not_of("0123456789"), entry.size());

    std::string text(1, negative ? '-' : ' ');
    AppendGrouped(text, entry.substr(0, integerEnd), settings.GroupCharacter);
    for (const char c : entry.substr(integerEnd))
        text += c == settings.DecimalSeparator ? settings.RadixCharacter : c;
    return text;
}

}  // namespace oskel
