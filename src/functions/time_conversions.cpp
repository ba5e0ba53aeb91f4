// →H.MS and →H: decimal hours and the H.MMSS form.
#include <cmath>
#include <string>

#include "display/decimal_conversion.h"
#include "display/number_text.h"
#include "functions/operation_support.h"

namespace oskel {

namespace {

// Every digit of `value`'s exact decimal expansion in fixed notation.
std::string ExactDecimalText(double value) {
    return FixedNotation(ExactDecimal(value));
}

double ReadDecimal(const std::string& text) {
    return ReadNumber(text, '.').value_or(0.0);
}

std::string TwoDigits(double wholeNumber) {
    const int n = static_cast<int>(wholeNumber);
    return {static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

// |x| in fixed notation with 15 significant digits and no trailing zeros after the point.
std::string FifteenDigitFixed(double magnitude) {
    std::string fixed = FixedNotation(RoundedDecimal(magnitude, 15, DecimalRounding::HalfEven));
    if (fixed.find('.') == std::string::npos) return fixed;
    fixed.erase(fixed.find_last_not_of('0') + 1);
    if (fixed.back() == '.') fixed.pop_back();
    return fixed;
}

double ToHoursMinutesSeconds(double x) {
    if (!std::isfinite(x)) throw FloatFault(FloatFault::Kind::Invalid);
    const double a = std::fabs(x);
    const double hours = std::trunc(a);
    double v = static_cast<double>((static_cast<Extended>(a) - hours) * 60);
    const double minutes = std::trunc(v);
    v = static_cast<double>((static_cast<Extended>(v) - minutes) * 60);
    const double seconds = std::trunc(v);
    const double fraction = v - seconds;
    // h.mmss followed by the exact digits of the fraction of a second, read back as one
    // number: the double nearest to h + m/100 + (s + fraction)/10000.
    std::string text = ExactDecimalText(hours) + "." + TwoDigits(minutes) + TwoDigits(seconds);
    if (fraction != 0) text += ExactDecimalText(fraction).substr(2);
    return std::copysign(ReadDecimal(text), x);
}

double ToHours(double x) {
    if (!std::isfinite(x)) throw FloatFault(FloatFault::Kind::Invalid);
    std::string text = FifteenDigitFixed(std::fabs(x));
    const std::size_t point = text.find('.');
    if (point == std::string::npos) return x;  // whole hours
    if (text.size() - point - 1 < 4) text.append(4 - (text.size() - point - 1), '0');
    const double hours = ReadDecimal(text.substr(0, point));
    const double minutes = ReadDecimal(text.substr(point + 1, 2));
    // Minutes and seconds are taken as they stand: 1.7 is 1 hour and 70 minutes.
    const double seconds = ReadDecimal(text.substr(point + 3, 2) + "." + text.substr(point + 5) + "0");
    double e = static_cast<double>(Extended(seconds) / 60);
    e = static_cast<double>((minutes + static_cast<Extended>(e)) / 60);
    return std::copysign(static_cast<double>(hours + static_cast<Extended>(e)), x);
}

}  // namespace

void Calculator::fToHMS() {
    ReplaceX(*this, ToHoursMinutesSeconds);
}

void Calculator::gToH() {
    ReplaceX(*this, ToHours);
}

}  // namespace oskel
