// SoftExtended against the x87 unit, bit for bit, wherever long double is the x87 format.
#include "functions/soft_extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384

namespace oskel {
namespace {

// A value as both types see it: class, sign, significand (top bit set) and exponent.
struct Bits {
    SoftExtended::Kind Kind = SoftExtended::Kind::Zero;
    bool Negative = false;
    // Nonzero finite values have bit 63 set, and the value is Significand × 2^Exponent.
    std::uint64_t Significand = 0;
    int Exponent = 0;
    bool operator==(const Bits&) const = default;
};

void PrintTo(const Bits& bits, std::ostream* out) {
    *out << static_cast<int>(bits.Kind) << (bits.Negative ? " -" : " +") << std::hex << bits.Significand
         << std::dec << " p" << bits.Exponent;
}

// frexp gives a fraction in [0.5, 1); scaling by 2^64 makes a 64-bit integer with its top bit set,
// and Exponent − 64 keeps the value. For example, 1.0 gives fraction 0.5 and exponent 1, so
// Significand 2^63 and Exponent −63. frexp also normalises subnormals, so they are compared by
// value.
Bits Of(long double value) {
    if (std::isnan(value)) return {SoftExtended::Kind::NaN};  // sign and payload are not kept
    if (std::isinf(value)) return {SoftExtended::Kind::Infinite, std::signbit(value)};
    if (value == 0) return {SoftExtended::Kind::Zero, std::signbit(value)};
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(value), &exponent);
    return {SoftExtended::Kind::Finite, std::signbit(value), static_cast<std::uint64_t>(fraction * 0x1p64L),
            exponent - 64};
}

Bits Of(SoftExtended value) {
    // NaNs collapse to one Bits value here too, so any NaN matches any NaN, whatever its sign or
    // payload.
    if (value.Class() == SoftExtended::Kind::NaN) return {SoftExtended::Kind::NaN};
    return {value.Class(), value.Negative(), value.Significand(), value.Exponent()};
}

// Builds the SoftExtended from the same parts Bits reads, so both sides start from the same value.
SoftExtended Soft(long double value) {
    if (std::isnan(value)) return SoftExtended::QuietNaN();
    if (std::isinf(value)) return SoftExtended::Infinity(value < 0);
    const Bits bits = Of(value);
    return SoftExtended::FromParts(bits.Negative, bits.Significand, bits.Exponent);  // exact
}

// One operation in both forms, called on the same operands and compared through Bits.
struct Binary {
    const char* Name;
    std::function<long double(long double, long double)> Hardware;
    std::function<SoftExtended(SoftExtended, SoftExtended)> Software;
};

// Each entry pairs a hardware operator or library call with its software counterpart; fmod takes
// the dividend first.
const std::vector<Binary>& BinaryOperations() {
    static const std::vector<Binary> operations = {
        {"+", std::plus<long double>(), std::plus<SoftExtended>()},
        {"-", std::minus<long double>(), std::minus<SoftExtended>()},
        {"*", std::multiplies<long double>(), std::multiplies<SoftExtended>()},
        {"/", std::divides<long double>(), std::divides<SoftExtended>()},
        {"fmod", [](long double y, long double x) { return std::fmod(y, x); }, Fmod},
    };
    return operations;
}

struct Unary {
    const char* Name;
    std::function<long double(long double)> Hardware;
    std::function<SoftExtended(SoftExtended)> Software;
};

// The double row rounds to 53 bits and back, so the soft conversion to double must round the same
// way, subnormals and overflow included.
const std::vector<Unary>& UnaryOperations() {
    static const std::vector<Unary> operations = {
        {"sqrt", [](long double x) { return std::sqrt(x); }, Sqrt},
        {"trunc", [](long double x) { return std::trunc(x); }, Trunc},
        {"nearbyint", [](long double x) { return std::nearbyint(x); }, RoundToEven},
        // The conversion to a double, read back exactly: the second rounding of a result.
        {"double", [](long double x) { return static_cast<long double>(static_cast<double>(x)); },
         [](SoftExtended x) { return SoftExtended(static_cast<double>(x)); }},
    };
    return operations;
}

// Every operation on one pair of operands; the first difference is reported.
void ExpectSameResults(long double a, long double b) {
    const SoftExtended softA = Soft(a), softB = Soft(b);
    const auto where = [&](const char* name) {
        return std::string(name) + " of " + std::to_string(static_cast<double>(a)) + " and " +
               std::to_string(static_cast<double>(b));
    };
    // ASSERT returns from this helper on the first mismatch, skipping the remaining checks for
    // this pair.
    for (const Binary& operation : BinaryOperations())
        ASSERT_EQ(Of(operation.Hardware(a, b)), Of(operation.Software(softA, softB)))
            << where(operation.Name);
    for (const Unary& operation : UnaryOperations())
        ASSERT_EQ(Of(operation.Hardware(a)), Of(operation.Software(softA))) << where(operation.Name);
    // With a NaN operand all three comparisons must come out false on both sides.
    ASSERT_EQ(a < b, softA < softB) << where("<");
    ASSERT_EQ(a == b, softA == softB) << where("==");
    ASSERT_EQ(a >= b, softA >= softB) << where(">=");
    // Converting a long double outside the int64 range is undefined in C++, so only magnitudes
    // below 2^63 are compared.
    if (std::fabs(a) < 0x1p63L) {
        ASSERT_EQ(static_cast<std::int64_t>(a), static_cast<std::int64_t>(softA)) << where("int64");
    }
}

const long double EdgeValues[] = {0.0L, -0.0L, 1.0L, -1.0L, 3.0L, 0.1L, -2.5L, 7.0L / 3,
                                  // Ties and near-ties of the 64-bit significand and of a double's 53 bits.
                                  0x1p-64L, 0x3p-64L, 0x1p-65L, 1 + 0x1p-63L, 1 - 0x1p-64L, 1 + 0x1p-53L,
                                  1 + 0x1p-53L + 0x1p-63L, 0x1.fffffffffffffp0L + 0x1p-53L,
                                  0xF.FFFFFFFFFFFFFFFp-4L,
                                  // The ends of the ranges, subnormals of both formats.
                                  LDBL_MAX, -LDBL_MAX, LDBL_MIN, 0x1p-16445L, 0x3p-16445L, 0x1.8p-16400L,
                                  0x1p16383L, DBL_MAX, DBL_MAX + 0x1p970L, DBL_MIN, DBL_TRUE_MIN, 0x1p-1075L,
                                  0x3p-1076L, 0x1.8p-1060L, 0x1p63L, -0x1p63L, 0x1p64L, 1e300L, 1e-300L,
                                  // Infinities and NaN.
                                  HUGE_VALL, -HUGE_VALL, NAN};

// Every ordered pair of edge values, so each operation sees each value both as the left and as the
// right operand.
TEST(SoftExtendedTest, EdgeCasesMatchTheX87Unit) {
    for (const long double a : EdgeValues)
        for (const long double b : EdgeValues) ExpectSameResults(a, b);
}

// Random significands in three ranges of exponents: close together (cancellation and
// ties in sums), anywhere in the range (overflow, underflow, subnormals), and doubles.
TEST(SoftExtendedTest, RandomOperandsMatchTheX87Unit) {
    // A fixed seed keeps every run on the same operands.
    std::mt19937_64 random(20240611);
    const auto value = [&random](int lowest, int highest) {
        std::uniform_int_distribution<int> exponent(lowest, highest);
        // OR-ing in bit 63 gives a significand in [2^63, 2^64), so the magnitude is about 2^(63 +
        // exponent). The widest range thus reaches about 2^16384, past the largest finite value,
        // and down to 2^−16467, below the smallest subnormal.
        const long double magnitude =
            std::ldexp(static_cast<long double>(random() | 1ULL << 63), exponent(random));
        return random() & 1 ? -magnitude : magnitude;
    };
    const auto aDouble = [&random]() {
        std::uniform_real_distribution<double> exponent(-1100, 1100);
        // exp2 over −1100 to 1100 yields double subnormals, zeros below the smallest subnormal and
        // infinities above 2^1024.
        const double magnitude = std::exp2(exponent(random));
        return static_cast<long double>(random() & 1 ? -magnitude : magnitude);
    };
    for (int i = 0; i < 100000; ++i) {
        ExpectSameResults(value(-70, 0), value(-70, 0));
        ExpectSameResults(value(-16530, 16320), value(-16530, 16320));
        ExpectSameResults(aDouble(), aDouble());
        // Tiny against moderate operands push products and quotients into the subnormal range or
        // to zero.
        ExpectSameResults(value(-16530, -16380), value(-80, 40));
        // A failed ASSERT only leaves ExpectSameResults, so the loop checks here and stops after
        // the first mismatch.
        if (HasFatalFailure()) return;
    }
}

TEST(SoftExtendedTest, IntegersAndDoublesConvertExactly) {
    const std::int64_t integers[] = {0, 1, -1, 12345, INT64_MAX, INT64_MIN, INT64_MAX - 1};
    for (const std::int64_t n : integers)
        EXPECT_EQ(Of(static_cast<long double>(n)), Of(SoftExtended(n))) << n;
    // UINT64_MAX needs all 64 significand bits, so it converts exactly both ways.
    EXPECT_EQ(Of(static_cast<long double>(UINT64_MAX)), Of(SoftExtended(UINT64_MAX)));
    EXPECT_EQ(static_cast<std::uint64_t>(SoftExtended(UINT64_MAX)), UINT64_MAX);
    const double doubles[] = {0.0, -0.0, 0.1, -DBL_MAX, DBL_TRUE_MIN, DBL_MIN, HUGE_VAL,
                              // Each side of the powers of two where the conversion changes its way.
                              1, 1 - 0x1p-53, -0x1p-63, 0x1p-63 - 0x1p-117, 0x1p63, 0x1p63 - 0x1p10, -12.5};
    for (const double d : doubles) EXPECT_EQ(Of(static_cast<long double>(d)), Of(SoftExtended(d))) << d;
    EXPECT_EQ(Of(SoftExtended(NAN)).Kind, SoftExtended::Kind::NaN);
}

TEST(SoftExtendedTest, OutOfRangeIntegerConversionIsTheIndefiniteValue) {
    // 2^63 and NaN lie outside the int64 range and give the indefinite value INT64_MIN. −2^63 and
    // −2147483648.9 truncate to the minimum in range, which is the same value.
    EXPECT_EQ(static_cast<std::int64_t>(SoftExtended(0x1p63)), INT64_MIN);
    EXPECT_EQ(static_cast<std::int64_t>(SoftExtended::QuietNaN()), INT64_MIN);
    EXPECT_EQ(static_cast<std::int64_t>(SoftExtended(-0x1p63)), INT64_MIN);
    EXPECT_EQ(static_cast<std::int32_t>(SoftExtended(-2147483648.9)), INT32_MIN);
}

}  // namespace
}  // namespace oskel

#endif
