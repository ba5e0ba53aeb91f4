#pragma once

#include <bit>
#include <cstdint>

namespace oskel {

// The binary formats a value is rounded to: `Precision` significant bits, steps of
// 2^MinExponent at the bottom of the range, values below 2^LimitExponent.
struct BinaryFormat {
    int Precision;
    int MinExponent;
    int LimitExponent;
};
inline constexpr BinaryFormat ExtendedFormat{64, -16445, 16384};
inline constexpr BinaryFormat DoubleFormat{53, -1074, 1024};

// A rounded magnitude: Significand × 2^Exponent, with Significand below 2^Precision;
// zero after an underflow, Overflow when it left the range.
struct RoundedMagnitude {
    std::uint64_t Significand = 0;
    int Exponent = 0;
    bool Overflow = false;
};

// `significand` (not zero) × 2^exponent rounded to nearest, ties to even, in `format`.
constexpr RoundedMagnitude RoundToFormat(const BinaryFormat& format, unsigned __int128 significand,
                                         int exponent, bool sticky) {
    using Wide = unsigned __int128;
    const auto high = static_cast<std::uint64_t>(significand >> 64);
    const int length = high != 0 ? 128 - std::countl_zero(high)
                                 : 64 - std::countl_zero(static_cast<std::uint64_t>(significand));
    const int top = exponent + length;  // the value lies in [2^(top-1), 2^top)
    const int quantum =
        top - format.Precision > format.MinExponent ? top - format.Precision : format.MinExponent;
    const int drop = quantum - exponent;

    RoundedMagnitude result;
    result.Exponent = quantum;
    if (drop <= 0) {
        result.Significand = static_cast<std::uint64_t>(significand << -drop);
    } else {
        const Wide kept = drop < 128 ? significand >> drop : 0;
        const bool half = drop <= 128 && ((significand >> (drop - 1)) & 1) != 0;
        const bool below =
            sticky || (drop > 1 && (drop > 128 || (significand & ((Wide{1} << (drop - 1)) - 1)) != 0));
        const bool up = half && (below || (kept & 1) != 0);
        Wide rounded = kept + (up ? 1 : 0);
        if (rounded >> format.Precision != 0) {  // carried into a new top bit
            rounded >>= 1;
            ++result.Exponent;
        }
        result.Significand = static_cast<std::uint64_t>(rounded);
    }
    if (result.Significand != 0) {
        const int resultTop = result.Exponent + 64 - std::countl_zero(result.Significand);
        result.Overflow = resultTop > format.LimitExponent;
    }
    return result;
}

}  // namespace oskel
