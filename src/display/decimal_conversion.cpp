/*
 * Converts between binary floating-point numbers and decimal digits with integer arithmetic only.
 * ExactDecimal writes every digit of m × 2^e through BigNatural. RoundedDecimal and
 * ShortestDecimal round those exact digits, and ShortestDecimal tests each candidate by reading it
 * back through NearestDouble. NearestBinary strips zeros and settles zero and overflow from the
 * point alone. It then tries QuickNearestBinary on short inputs and otherwise hands
 * ExactNearestBinary the deciding digits plus one sticky digit.
 */
#include "display/decimal_conversion.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "display/big_natural.h"
#include "display/exact_nearest_binary.h"
#include "display/quick_nearest_binary.h"

namespace oskel {
namespace {

// Seventeen for double: ShortestDecimal tries shorter lengths first and falls back to this many.
constexpr int DoubleDigits = std::numeric_limits<double>::max_digits10;

void TrimTrailingZeros(DecimalNumber& number) {
    const auto last = number.Digits.find_last_not_of('0');
    // When every digit is '0', last is npos and one "0" is kept; "1200" becomes "12".
    number.Digits.erase(last == std::string::npos ? 1 : last + 1);
}

// Adds one unit in the last digit; a carry out of the first digit moves the point.
void Increment(DecimalNumber& number) {
    auto digit = number.Digits.rbegin();
    for (; digit != number.Digits.rend() && *digit == '9'; ++digit) *digit = '0';
    if (digit != number.Digits.rend()) {
        ++*digit;
    } else {
        // The digits are all '0' here: "999" at Point 2 becomes "100" at Point 3, so 99.9 plus 0.1
        // is 100 and the length is unchanged.
        number.Digits.insert(number.Digits.begin(), '1');
        number.Digits.pop_back();
        ++number.Point;
    }
}

// The exact digits cut to `count`, rounded by the digits cut off.
DecimalNumber Round(DecimalNumber exact, int count, DecimalRounding rounding) {
    const auto kept = static_cast<std::size_t>(count);
    // The exact digits end here, so padding with zeros is exact and needs no rounding.
    if (exact.Digits.size() <= kept) {
        exact.Digits.resize(kept, '0');
        return exact;
    }
    const char first = exact.Digits[kept];
    const bool beyondHalf = exact.Digits.find_first_not_of('0', kept + 1) != std::string::npos;
    // Callers keep count at least 1, so kept - 1 is a valid index. For "125" cut to 2 digits, a
    // lone '5' over the even '2' gives "12" under HalfEven and "13" under HalfUp.
    const bool odd = (exact.Digits[kept - 1] - '0') % 2 != 0;
    const bool up =
        first > '5' || (first == '5' && (beyondHalf || odd || rounding == DecimalRounding::HalfUp));
    exact.Digits.resize(kept);
    if (up) Increment(exact);
    return exact;
}

}  // namespace

BinaryNumber BinaryOf(double value) {
    int exponent = 0;
    // For a nonzero value the fraction has at most 53 significant bits, so scaling it by 2^53
    // gives an integer and the cast is exact.
    const double fraction = std::frexp(std::fabs(value), &exponent);  // in [1/2, 1), or zero
    const auto significand =
        static_cast<std::uint64_t>(std::ldexp(fraction, DoubleReadFormat.SignificandBits));
    if (significand == 0) return {std::signbit(value), 0, 0};
    return {std::signbit(value), significand, exponent - DoubleReadFormat.SignificandBits};
}

double DoubleOf(const BinaryNumber& number) {
    const double magnitude = std::ldexp(static_cast<double>(number.Significand), number.Exponent);
    return number.Negative ? -magnitude : magnitude;
}

DecimalNumber ExactDecimal(const BinaryNumber& number) {
    if (number.Significand == 0) return {number.Negative, "0", 1};
    // Dropping trailing zero bits keeps the big number small: 0.75 = 3 × 2^-2 gives 3 × 5^2 = 75,
    // and the point lands at 2 - 2 = 0, giving 0.75.
    const int zeros = std::countr_zero(number.Significand);
    BigNatural n(number.Significand >> zeros);
    const int exponent = number.Exponent + zeros;
    // m × 2^-k = m × 5^k / 10^k: the digits of m × 5^k, the point k places from the right.
    if (exponent >= 0) {
        n.ShiftLeft(exponent);
    } else {
        n.MultiplyByPowerOfFive(-exponent);
    }
    DecimalNumber decimal{number.Negative, n.DecimalDigits(), 0};
    decimal.Point = static_cast<int>(decimal.Digits.size()) + std::min(exponent, 0);
    TrimTrailingZeros(decimal);
    return decimal;
}

DecimalNumber ExactDecimal(double value) {
    return ExactDecimal(BinaryOf(value));
}

DecimalNumber RoundedDecimal(const BinaryNumber& number, int count, DecimalRounding rounding) {
    count = std::max(count, 1);
    if (number.Significand == 0)
        return {number.Negative, std::string(static_cast<std::size_t>(count), '0'), 1};
    return Round(ExactDecimal(number), count, rounding);
}

DecimalNumber RoundedDecimal(double value, int count, DecimalRounding rounding) {
    return RoundedDecimal(BinaryOf(value), count, rounding);
}

DecimalNumber ShortestDecimal(double value) {
    const DecimalNumber exact = ExactDecimal(value);
    if (value == 0) return exact;
    const auto readsBack = [value](DecimalNumber candidate) {
        TrimTrailingZeros(candidate);
        // Trailing zeros left by padding or a carry are dropped, both for the read-back and for
        // the result.
        return NearestDouble(candidate) == value ? std::optional(candidate) : std::nullopt;
    };
    // The nearest number of each length is the best candidate; only where the value is a
    // power of two, whose gap below is half the gap above, may the next one up read back too.
    const std::uint64_t significand = BinaryOf(value).Significand;
    const bool powerOfTwo = (significand & (significand - 1)) == 0;
    for (int count = 1; count < DoubleDigits; ++count) {
        DecimalNumber nearest = Round(exact, count, DecimalRounding::HalfEven);
        if (auto found = readsBack(nearest)) return *found;
        if (!powerOfTwo) continue;
        Increment(nearest);
        if (auto found = readsBack(nearest)) return *found;
    }
    // max_digits10 digits always read back to the same double.
    DecimalNumber nearest = Round(exact, DoubleDigits, DecimalRounding::HalfEven);
    TrimTrailingZeros(nearest);
    return nearest;
}

std::optional<BinaryNumber> NearestBinary(const DecimalNumber& number, const ReadFormat& format) {
    std::string_view digits = number.Digits;
    const auto first = digits.find_first_not_of('0');
    if (first == std::string_view::npos) return BinaryNumber{number.Negative, 0, 0};
    // Only leading zeros move the point: "00120" at Point 3 (1.2) becomes "12" at Point 1.
    digits = digits.substr(first, digits.find_last_not_of('0') + 1 - first);
    const int point = number.Point - static_cast<int>(first);
    if (point <= format.MinPoint) return BinaryNumber{number.Negative, 0, 0};
    if (point >= format.MaxPoint) return std::nullopt;

    // Nineteen digits always fit into a 64-bit significand.
    constexpr std::size_t QuickDigits = std::numeric_limits<std::uint64_t>::digits10;
    if (digits.size() <= QuickDigits) {
        std::uint64_t significand = 0;
        for (const char c : digits) significand = significand * 10 + static_cast<std::uint64_t>(c - '0');
        const int exponent = point - static_cast<int>(digits.size());
        // The quick path may decline, and then the exact path below decides.
        if (auto quick = QuickNearestBinary(number.Negative, significand, exponent, format)) return quick;
    }

    // Digits beyond the deciding ones only tell that the number lies above the digits kept:
    // one more digit 1 says as much.
    std::string deciding;
    if (digits.size() > static_cast<std::size_t>(format.DecidingDigits)) {
        deciding = digits.substr(0, static_cast<std::size_t>(format.DecidingDigits));
        deciding += '1';
        // deciding is declared outside the branch because digits views it until the final call.
        digits = deciding;
    }
    // The exponent is taken after the sticky digit is appended, so the point keeps its place.
    return ExactNearestBinary(number.Negative, digits, point - static_cast<int>(digits.size()), format);
}

std::optional<BinaryNumber> NearestBinary(bool negative, std::uint64_t significand, int exponent,
                                          const ReadFormat& format) {
    if (auto quick = QuickNearestBinary(negative, significand, exponent, format)) return quick;
    DecimalNumber number{negative, std::to_string(significand), 0};
    // 125 with exponent -2 gives "125" at Point 1, that is 1.25.
    number.Point = static_cast<int>(number.Digits.size()) + exponent;
    return NearestBinary(number, format);
}

std::optional<double> NearestDouble(const DecimalNumber& number) {
    const std::optional<BinaryNumber> nearest = NearestBinary(number, DoubleReadFormat);
    if (!nearest) return std::nullopt;
    // A zero result keeps its sign: a negative one gives -0.0.
    return DoubleOf(*nearest);
}

std::string FixedNotation(const DecimalNumber& number) {
    std::string text = number.Negative ? "-" : "";
    const auto size = static_cast<int>(number.Digits.size());
    // "123" reads "0.00123" at Point -2, "12300" at Point 5 and "1.23" at Point 1.
    if (number.Point <= 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-number.Point), '0');
        text += number.Digits;
    } else if (number.Point >= size) {
        text += number.Digits;
        text.append(static_cast<std::size_t>(number.Point - size), '0');
    } else {
        text.append(number.Digits, 0, static_cast<std::size_t>(number.Point));
        text += '.';
        text.append(number.Digits, static_cast<std::size_t>(number.Point));
    }
    return text;
}

}  // namespace oskel
