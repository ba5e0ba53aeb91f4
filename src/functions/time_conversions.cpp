// →H.MS and →H: decimal hours and the H.MMSS form.
#include <charconv>
#include <cmath>
#include <string>

#include "functions/operation_support.h"

namespace oskel {

namespace {

// Every digit of `value`'s exact decimal expansion in fixed notation (a double has at
// most 1074 digits after the point).
std::string ExactDecimal(double value) {
    char buffer[1600];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1074);
    std::string text(buffer, result.ptr);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

double ReadDecimal(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string TwoDigits(double wholeNumber) {
    const int n = static_cast<int>(wholeNumber);
    return {static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

// |x| in fixed notation with 15 significant digits and no trailing zeros after the point.
std::string FifteenDigitFixed(double magnitude) {
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
    const std::string text(buffer, result.ptr);
    const std::size_t e = text.find('e');
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    const int exponent = std::stoi(text.substr(e + 1));
    std::string fixed;
    if (exponent < 0) {
        fixed = "0." + std::string(-exponent - 1, '0') + digits;
    } else {
        if (static_cast<int>(digits.size()) <= exponent + 1) digits.append(exponent + 1 - digits.size(), '0');
        fixed = digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
    }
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
    std::string text = ExactDecimal(hours) + "." + TwoDigits(minutes) + TwoDigits(seconds);
    if (fraction != 0) text += ExactDecimal(fraction).substr(2);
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
