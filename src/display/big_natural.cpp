/*
 * Holds an unsigned integer of any size as 32-bit limbs, lowest first, with no zero limb at the
 * top, so zero has no limbs at all. Operations change the number in place and call Trim wherever
 * the top limb could become zero; the comparison relies on this form when it compares limb counts
 * first. Decimal text is read nine digits at a time through MultiplyAdd and written out by
 * repeated DivideSmall by a billion. Bit queries accept any position and read bits past the top as
 * zero.
 */
#include "display/big_natural.h"

#include <algorithm>
#include <bit>

namespace oskel {
namespace {

constexpr int LimbBits = 32;
constexpr std::uint32_t Billion = 1'000'000'000;
constexpr int BillionDigits = 9;

// Also usable at compile time; callers keep the result within 32 bits, for example 10^9 and 5^13.
constexpr std::uint32_t PowerOf(std::uint32_t base, int exponent) {
    std::uint32_t value = 1;
    for (int i = 0; i < exponent; ++i) value *= base;
    return value;
}

// 5^13 = 1220703125 is under 2^32 = 4294967296, while 5^14 = 6103515625 is over it.
constexpr int LargestFivePower = 13;  // 5^13 is the largest power of five in 32 bits

}  // namespace

BigNatural::BigNatural(std::uint64_t value) {
    // Takes 32 bits per pass, so 2^32 + 5 becomes the limbs 5 and 1, and 0 gives no limbs.
    for (; value != 0; value >>= LimbBits) Limbs.push_back(static_cast<std::uint32_t>(value));
}

BigNatural BigNatural::FromDecimalDigits(std::string_view digits) {
    BigNatural number;
    while (!digits.empty()) {
        // Reads nine digits at a time, the most that fit a 32-bit chunk. "1234567890" gives
        // 123456789 first, then number × 10 + 0 for the last digit. The text must hold decimal
        // digits only.
        const auto length = std::min<std::size_t>(digits.size(), BillionDigits);
        std::uint32_t chunk = 0;
        for (const char c : digits.substr(0, length))
            chunk = chunk * 10 + static_cast<std::uint32_t>(c - '0');
        number.MultiplyAdd(PowerOf(10, static_cast<int>(length)), chunk);
        digits.remove_prefix(length);
    }
    return number;
}

int BigNatural::BitLength() const {
    if (Limbs.empty()) return 0;
    // Example: two limbs with a top limb of 5 give 32 + 3 = 35 bits.
    return static_cast<int>(Limbs.size() - 1) * LimbBits + static_cast<int>(std::bit_width(Limbs.back()));
}

bool BigNatural::Bit(int index) const {
    const auto limb = static_cast<std::size_t>(index / LimbBits);
    // index >= 0 is tested first, so negative indexes and indexes past the top limb read as zero.
    return index >= 0 && limb < Limbs.size() && ((Limbs[limb] >> (index % LimbBits)) & 1) != 0;
}

bool BigNatural::AnyBitBelow(int index) const {
    if (index <= 0) return false;
    const auto whole = std::min(static_cast<std::size_t>(index / LimbBits), Limbs.size());
    for (std::size_t i = 0; i < whole; ++i)
        if (Limbs[i] != 0) return true;
    const int rest = index % LimbBits;
    // Example: index 40 checks limb 0 whole and then the low 8 bits of limb 1.
    return whole < Limbs.size() && rest != 0 && (Limbs[whole] & ((std::uint32_t{1} << rest) - 1)) != 0;
}

std::uint64_t BigNatural::BitsFrom(int index) const {
    std::uint64_t bits = 0;
    // Bit index + 63 becomes the top bit of the result and bit index the lowest.
    for (int i = 63; i >= 0; --i) bits = (bits << 1) | (Bit(index + i) ? 1 : 0);
    return bits;
}

void BigNatural::MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (auto& limb : Limbs) {
        // limb × factor + carry is at most (2^32 − 1)^2 + (2^32 − 1) = (2^32 − 1) × 2^32, which is
        // below 2^64, so the product never overflows.
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> LimbBits;
    }
    // On zero the loop is skipped, and a nonzero addend alone becomes the first limb.
    if (carry != 0) Limbs.push_back(static_cast<std::uint32_t>(carry));
    Trim();
}

// Splits 5^exponent into factors of 5^13 and one smaller power: exponent 30 multiplies by 5^13,
// 5^13 and 5^4.
void BigNatural::MultiplyByPowerOfFive(int exponent) {
    for (; exponent >= LargestFivePower; exponent -= LargestFivePower)
        MultiplyAdd(PowerOf(5, LargestFivePower));
    if (exponent > 0) MultiplyAdd(PowerOf(5, exponent));
}

void BigNatural::ShiftLeft(int bits) {
    // Zero stays zero, so no zero limbs are inserted below an empty number.
    if (Limbs.empty() || bits <= 0) return;
    const int rest = bits % LimbBits;
    // Skipped when rest is 0, where limb >> 32 would be undefined for a 32-bit limb; with bits 35,
    // rest 3 shifts each limb and carries its top 3 bits up, and one zero limb is then inserted
    // below.
    if (rest != 0) {
        std::uint32_t carry = 0;
        for (auto& limb : Limbs) {
            const std::uint32_t next = limb >> (LimbBits - rest);
            limb = (limb << rest) | carry;
            carry = next;
        }
        if (carry != 0) Limbs.push_back(carry);
    }
    Limbs.insert(Limbs.begin(), static_cast<std::size_t>(bits / LimbBits), 0);
}

void BigNatural::ShiftRightOne() {
    for (std::size_t i = 0; i < Limbs.size(); ++i) {
        // The lowest bit of the next limb becomes this limb's top bit.
        const std::uint32_t high = i + 1 < Limbs.size() ? Limbs[i + 1] << (LimbBits - 1) : 0;
        Limbs[i] = (Limbs[i] >> 1) | high;
    }
    Trim();
}

void BigNatural::Subtract(const BigNatural& smaller) {
    // Requires smaller <= *this: the borrow is carried only across this number's limbs.
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < Limbs.size(); ++i) {
        std::int64_t difference =
            std::int64_t{Limbs[i]} - borrow - (i < smaller.Limbs.size() ? smaller.Limbs[i] : 0);
        borrow = difference < 0 ? 1 : 0;
        // A negative difference gets 2^32 added and borrows 1 from the next limb.
        if (difference < 0) difference += std::int64_t{1} << LimbBits;
        Limbs[i] = static_cast<std::uint32_t>(difference);
    }
    Trim();
}

std::uint32_t BigNatural::DivideSmall(std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (auto limb = Limbs.rbegin(); limb != Limbs.rend(); ++limb) {
        // remainder stays below divisor, so current is below divisor × 2^32 and each quotient fits
        // one limb; divisor must not be zero.
        const std::uint64_t current = (remainder << LimbBits) | *limb;
        *limb = static_cast<std::uint32_t>(current / divisor);
        remainder = current % divisor;
    }
    Trim();
    return static_cast<std::uint32_t>(remainder);
}

// Each division by a billion takes off nine decimal digits, lowest first, until the copy is zero.
std::string BigNatural::DecimalDigits() const {
    if (Limbs.empty()) return "0";
    BigNatural rest = *this;
    std::vector<std::uint32_t> chunks;  // nine digits each, the lowest first
    while (!rest.IsZero()) chunks.push_back(rest.DivideSmall(Billion));
    std::string digits = std::to_string(chunks.back());
    for (auto chunk = chunks.rbegin() + 1; chunk != chunks.rend(); ++chunk) {
        const std::string part = std::to_string(*chunk);
        // Inner chunks are padded to nine digits: 1000000005 gives the chunks 5 and 1, written as
        // "1" then "000000005".
        digits.append(BillionDigits - part.size(), '0');
        digits += part;
    }
    return digits;
}

void BigNatural::Trim() {
    while (!Limbs.empty() && Limbs.back() == 0) Limbs.pop_back();
}

std::strong_ordering operator<=>(const BigNatural& a, const BigNatural& b) {
    // Trimmed numbers with more limbs are larger, so the limb counts decide first; otherwise limbs
    // are compared from the top down.
    if (a.Limbs.size() != b.Limbs.size()) return a.Limbs.size() <=> b.Limbs.size();
    for (std::size_t i = a.Limbs.size(); i-- > 0;)
        if (a.Limbs[i] != b.Limbs[i]) return a.Limbs[i] <=> b.Limbs[i];
    return std::strong_ordering::equal;
}

}  // namespace oskel
