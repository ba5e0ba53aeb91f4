#!/usr/bin/env python3
"""Writes src/display/powers_of_five.h: the first 128 bits of 5^q, cut toward zero, for the
decimal exponents q that a double's text can have. The quick way of reading a number text
multiplies by them; tests/display/powers_of_five_test.cpp checks every row again.

    scripts/powers_of_five.py > src/display/powers_of_five.h
"""

SMALLEST, LARGEST = -342, 308
MASK = (1 << 64) - 1


def row(q):
    """(T, e) with 5^q = (T + d) x 2^e, 2^127 <= T < 2^128 and 0 <= d < 1."""
    if q >= 0:
        power = 5**q
        e = power.bit_length() - 128
        return (power >> e if e >= 0 else power << -e), e
    divisor = 5**-q
    k = 127 + divisor.bit_length()
    while ((1 << k) // divisor).bit_length() > 128:
        k -= 1
    while ((1 << k) // divisor).bit_length() < 128:
        k += 1
    return (1 << k) // divisor, -k


print("""#pragma once
// Written by scripts/powers_of_five.py: do not edit.

#include <cstdint>

namespace oskel {

// 5^q = (High x 2^64 + Low + d) x 2^Exponent with 0 <= d < 1 and the top bit of High set.
struct PowerOfFive {
    std::uint64_t High;
    std::uint64_t Low;
    int Exponent;
};

inline constexpr int SmallestPowerOfFive = %d;
inline constexpr int LargestPowerOfFive = %d;

// Row q - SmallestPowerOfFive holds 5^q.
// clang-format off
inline constexpr PowerOfFive PowersOfFive[] = {""" % (SMALLEST, LARGEST))
for q in range(SMALLEST, LARGEST + 1):
    t, e = row(q)
    print("    {0x%016xu, 0x%016xu, %d}," % (t >> 64, t & MASK, e))
print("""};
// clang-format on

}  // namespace oskel""")
