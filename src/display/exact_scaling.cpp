#include "display/exact_scaling.h"

#include <array>
#include <cstdlib>

namespace oskel {

namespace {

// An unsigned integer of up to 16,896 bits, in 32-bit limbs with the lowest first: enough
// for twice a significand times any power of two or five that the extended range needs.
class BigUnsigned {
public:
    explicit BigUnsigned(std::uint64_t value) {
        Limbs[0] = static_cast<std::uint32_t>(value);
        Limbs[1] = static_cast<std::uint32_t>(value >> 32);
        Size = Limbs[1] != 0 ? 2 : 1;
    }

    void MultiplyBy(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (int i = 0; i < Size; ++i) {
            carry += std::uint64_t{Limbs[i]} * factor;
            Limbs[i] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        if (carry != 0) Limbs[Size++] = static_cast<std::uint32_t>(carry);
    }

    // Floor division by a small divisor.
    void DivideBy(std::uint32_t divisor) {
        std::uint64_t remainder = 0;
        for (int i = Size - 1; i >= 0; --i) {
            const std::uint64_t current = (remainder << 32) | Limbs[i];
            Limbs[i] = static_cast<std::uint32_t>(current / divisor);
            remainder = current % divisor;
        }
        while (Size > 1 && Limbs[Size - 1] == 0) --Size;
    }

    void ShiftLeft(int bits) {
        const int limbs = bits / 32, rest = bits % 32;
        if (rest != 0) {
            std::uint32_t carry = 0;
            for (int i = 0; i < Size; ++i) {
                const std::uint32_t next = Limbs[i] >> (32 - rest);
                Limbs[i] = (Limbs[i] << rest) | carry;
                carry = next;
            }
            if (carry != 0) Limbs[Size++] = carry;
        }
        if (limbs == 0) return;
        for (int i = Size - 1; i >= 0; --i) Limbs[i + limbs] = Limbs[i];
        for (int i = 0; i < limbs; ++i) Limbs[i] = 0;
        Size += limbs;
    }

    // Floor division by 2^bits, keeping the low 128 bits of the result.
    unsigned __int128 ShiftedRightLow128(int bits) const {
        unsigned __int128 result = 0;
        for (int bit = 0; bit < 128; bit += 32) {
            const int from = bits + bit;
            const int limb = from / 32, rest = from % 32;
            if (limb >= Size) break;
            std::uint64_t window = Limbs[limb];
            if (limb + 1 < Size) window |= std::uint64_t{Limbs[limb + 1]} << 32;
            result |= static_cast<unsigned __int128>(static_cast<std::uint32_t>(window >> rest)) << bit;
        }
        return result;
    }

private:
    std::array<std::uint32_t, 528> Limbs{};
    int Size = 1;
};

constexpr std::uint32_t FiveToThe13 = 1220703125;  // the largest power of five in 32 bits

void MultiplyByPowerOfFive(BigUnsigned& value, int exponent) {
    for (; exponent >= 13; exponent -= 13) value.MultiplyBy(FiveToThe13);
    for (; exponent > 0; --exponent) value.MultiplyBy(5);
}

void DivideByPowerOfFive(BigUnsigned& value, int exponent) {
    for (; exponent >= 13; exponent -= 13) value.DivideBy(FiveToThe13);
    for (; exponent > 0; --exponent) value.DivideBy(5);
}

}  // namespace

unsigned __int128 ExactScaledHalfUp(std::uint64_t significand, int twos, int scale) {
    // x = significand × 2^(twos + scale) × 5^scale rounded half up is (⌊2x⌋ + 1) ÷ 2, and
    // ⌊2x⌋ comes from a chain of floor divisions by small numbers, which compose exactly.
    BigUnsigned doubled(significand);
    const int powerOfTwo = twos + scale + 1;
    if (powerOfTwo > 0) doubled.ShiftLeft(powerOfTwo);
    if (scale >= 0) {
        MultiplyByPowerOfFive(doubled, scale);
    } else {
        DivideByPowerOfFive(doubled, -scale);
    }
    const unsigned __int128 floorOfDouble = doubled.ShiftedRightLow128(powerOfTwo < 0 ? -powerOfTwo : 0);
    return (floorOfDouble + 1) >> 1;
}

}  // namespace oskel
