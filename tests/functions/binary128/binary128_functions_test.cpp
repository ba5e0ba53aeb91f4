// The binary128 exponentials and logarithms against GCC's quadmath library: rounded to
// the 64 bits of the extended type, both must be the same value.
#include "functions/binary128_functions.h"

#include <gtest/gtest.h>
#include <quadmath.h>

#include <cmath>
#include <random>

#include "functions/soft_extended.h"

namespace oskel {
namespace {

using Quad = __float128;

// Both signed zeros give a default SoftExtended, NaN gives a quiet NaN and an infinity keeps its
// sign. Any other value is split by frexpq into a fraction in [0.5, 1) and a power of two, and
// scaling that fraction by 2^113 gives the whole significand as an integer, exactly. For 3, frexpq
// gives 0.75 and 2, so FromWide gets the sign, 3 × 2^111 and the exponent -111.
SoftExtended Rounded(Quad value) {
    if (isnanq(value)) return SoftExtended::QuietNaN();
    if (isinfq(value)) return SoftExtended::Infinity(value < 0);
    if (value == 0) return SoftExtended();
    int exponent = 0;
    const Quad fraction = frexpq(fabsq(value), &exponent);
    return SoftExtended::FromWide(value < 0, static_cast<unsigned __int128>(ldexpq(fraction, 113)),
                                  exponent - 113);
}

struct Case {
    const char* Name;
    Quad (*Ours)(Quad);
    Quad (*Reference)(Quad);
    double Lowest, Highest;  // the arguments: uniform, or m × 2^uniform for the logarithms
    bool Logarithmic;
};

const Case Cases[] = {
    {"exp", binary128::Exp<Quad>, expq, -11000, 11000, false},
    {"exp near 0", binary128::Exp<Quad>, expq, -1, 1, false},
    {"expm1", binary128::Expm1<Quad>, expm1q, -1, 1, false},
    {"log", binary128::Log<Quad>, logq, -16440, 16380, true},
    {"log near 1", binary128::Log<Quad>, logq, 0.5, 2, false},
    {"log1p", binary128::Log1p<Quad>, log1pq, -0.9, 3, false},
    {"log10", binary128::Log10<Quad>, log10q, -1000, 1000, true},
    {"sinh", binary128::Sinh<Quad>, sinhq, -30, 30, false},
    {"cosh", binary128::Cosh<Quad>, coshq, -11000, 11000, false},
    {"tanh", binary128::Tanh<Quad>, tanhq, -50, 50, false},
    {"asinh", binary128::Asinh<Quad>, asinhq, -70, 70, true},
    {"acosh", binary128::Acosh<Quad>, acoshq, 1, 1e6, false},
    {"atanh", binary128::Atanh<Quad>, atanhq, -0.999, 0.999, false},
    {"sqrt", binary128::Sqrt<Quad>, sqrtq, -16440, 16380, true},
};

TEST(Binary128Functions, RoundToTheSame64BitValuesAsQuadmath) {
    // A fixed seed makes every run draw the same arguments, so a failing argument comes back on
    // the next run.
    std::mt19937_64 random(20240611);
    for (const Case& c : Cases) {
        std::uniform_real_distribution<double> uniform(c.Lowest, c.Highest);
        for (int i = 0; i < 5000; ++i) {
            const double draw = uniform(random);
            // Arguments with all 64 bits of an extended value in use.
            const Quad base = c.Logarithmic ? binary128::ScaleByPowerOfTwo(1 + Quad(draw - std::floor(draw)),
                                                                           static_cast<int>(std::floor(draw)))
                                            : Quad(draw);
            // Among the logarithmic cases only asinh starts with 'a', so only its arguments get a
            // random sign; log, log10 and sqrt take positive arguments only.
            const bool negate = c.Logarithmic && c.Name[0] == 'a' && (random() & 1) != 0;  // asinh is odd
            // Adding a copy of base shifted 60 places down is exact: the double's 53 bits and the
            // copy's bits, 60 to 112 places below the leading one, do not overlap and fit in a
            // Quad's 113.
            const Quad x = base * (1 + Quad(0x1p-60)) * (negate ? -1 : 1);
            const SoftExtended ours = Rounded(c.Ours(x)), reference = Rounded(c.Reference(x));
            // A NaN equals nothing, itself included, so two NaN results pass through their own
            // test.
            ASSERT_TRUE(ours == reference || (IsNaN(ours) && IsNaN(reference)))
                << c.Name << " of " << static_cast<double>(x);
        }
    }
}

TEST(Binary128Functions, ExactResultsStayExact) {
    EXPECT_TRUE(binary128::Log10<Quad>(Quad(1000)) == 3);
    EXPECT_TRUE(binary128::Log<Quad>(Quad(1)) == 0);
    EXPECT_TRUE(binary128::Exp<Quad>(Quad(0)) == 1);
    // Each factor 10^9 and each partial product is exact in binary128, so the right side is
    // exactly 10^27.
    EXPECT_TRUE(binary128::Pow<Quad>(Quad(10), Quad(27)) == Quad(1000000000) * 1000000000 * 1000000000);
    EXPECT_TRUE(binary128::Pow<Quad>(Quad(10), Quad(-2)) == 1 / Quad(100));
}

}  // namespace
}  // namespace oskel
