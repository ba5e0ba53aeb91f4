#pragma once

#include <cmath>
#include <cstdint>

namespace oskel::binary128 {

// Exponentials and logarithms in IEEE binary128 arithmetic (`Quad`: long double where it
// has 113 bits, or the compiler's __float128), built from + − × ÷ alone. Their errors stay
// near 2^-105, far below the last bit of a 64-bit result, so rounding them once gives the
// nearest 64-bit value. Some C libraries give these functions of long double at double
// precision only; these give the same results on every processor.

// A constant to about 150 bits as the sum of three doubles.
template <class Quad>
Quad Constant(double high, double middle, double low) {
    return Quad(high) + Quad(middle) + Quad(low);
}

template <class Quad>
Quad Ln2() {
    return Constant<Quad>(0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56, 0x1.7b57a079a1934p-111);
}

template <class Quad>
Quad Log10OfE() {
    return Constant<Quad>(0x1.bcb7b1526e50ep-2, 0x1.95355baaafad3p-57, 0x1.ee191f71a3012p-112);
}

// value × 2^exponent, exact where the result is representable.
template <class Quad>
Quad ScaleByPowerOfTwo(Quad value, int exponent) {
    const Quad up = Quad(std::uint64_t{1} << 62) * 4, down = 1 / up;  // 2^64 and 2^-64
    for (; exponent >= 64; exponent -= 64) value *= up;
    for (; exponent <= -64; exponent += 64) value *= down;
    return exponent >= 0 ? value * Quad(std::uint64_t{1} << exponent)
                         : value / Quad(std::uint64_t{1} << -exponent);
}

// A positive finite value as Fraction × 2^Exponent with Fraction in [1/2, 1).
template <class Quad>
struct Decomposed {
    Quad Fraction;
    int Exponent;
};

template <class Quad>
Decomposed<Quad> Decompose(Quad value) {
    int exponent = 0;
    const double nearest = static_cast<double>(value);
    if (nearest > 0x1p-1000 && nearest < 0x1p1000) {
        std::frexp(nearest, &exponent);  // may be one too high where the rounding carried
    } else {
        // Far out: step through the range 64 binary places at a time.
        const Quad up = Quad(std::uint64_t{1} << 62) * 4;
        for (Quad scaled = value; scaled >= up; scaled /= up) exponent += 64;
        for (Quad scaled = value; scaled < 1; scaled *= up) exponent -= 64;
    }
    Quad fraction = ScaleByPowerOfTwo(value, -exponent);
    for (; fraction >= 1; fraction /= 2) ++exponent;
    for (; fraction < Quad(0.5); fraction *= 2) --exponent;
    return {fraction, exponent};
}

template <class Quad>
Quad Sqrt(Quad value) {
    if (!(value > 0)) return value;
    const auto [fraction, exponent] = Decompose(value);
    // √(f × 2^e) with an even e, from the double's root and two Newton steps (53 → 113 bits).
    const Quad even = exponent % 2 == 0 ? fraction : fraction / 2;
    const int half = (exponent % 2 == 0 ? exponent : exponent + 1) / 2;
    Quad root = std::sqrt(static_cast<double>(even));
    for (int step = 0; step < 2; ++step) root = (root + even / root) / 2;
    return ScaleByPowerOfTwo(root, half);
}

// e^x = (1 + E) × 2^K, with E kept to full relative precision for small x.
template <class Quad>
struct Exponential {
    Quad E;
    int K;
};

// For |x| below about 11,400 (beyond it the result is out of every range).
template <class Quad>
Exponential<Quad> ExponentialParts(Quad x) {
    // x = K ln 2 + r: the 64-bit head of ln 2 times K is exact, the tail adds its bits.
    const Quad ln2Head = Quad(0x1.62e42fefa39efp-1) + Quad(0x1.abcp-56);
    const Quad ln2Tail = Ln2<Quad>() - ln2Head;
    const int k = static_cast<int>(std::nearbyint(static_cast<double>(x) * 0x1.71547652b82fep0));
    Quad r = (x - k * ln2Head) - k * ln2Tail;
    // e^r − 1 for r ÷ 2^8 from its series, then squared back up eight times as
    // (1 + E)² − 1 = E (2 + E), which keeps E's relative precision.
    constexpr int Halvings = 8;
    r = ScaleByPowerOfTwo(r, -Halvings);
    Quad term = r, e = r;
    for (int n = 2; n <= 12; ++n) {
        term = term * r / n;
        e += term;
    }
    for (int i = 0; i < Halvings; ++i) e = e * (2 + e);
    return {e, k};
}

// The most positive and negative exponents with a result inside the extended range.
constexpr double ExpOverflowAbove = 11357.3;
constexpr double ExpUnderflowBelow = -11400;

template <class Quad>
Quad Exp(Quad x) {
    if (x > ExpOverflowAbove) return ScaleByPowerOfTwo(Quad(1), 16000) * ScaleByPowerOfTwo(Quad(1), 16000);
    if (x < ExpUnderflowBelow) return 0;
    const auto [e, k] = ExponentialParts(x);
    // In two steps: 2^K alone may lie beyond the range that (1 + E) 2^K still reaches.
    return ScaleByPowerOfTwo(ScaleByPowerOfTwo(1 + e, k / 2), k - k / 2);
}

template <class Quad>
Quad Expm1(Quad x) {
    if (x < -80) return -1;
    const auto [e, k] = ExponentialParts(x);
    if (k == 0) return e;
    return Exp(x) - 1;
}

// The series of 2 artanh(s) = ln((1 + s) ÷ (1 − s)) for |s| up to 0.18.
template <class Quad>
Quad TwiceArtanhSeries(Quad s) {
    const Quad square = s * s;
    Quad power = s, sum = s;
    for (int n = 3; n <= 49; n += 2) {
        power *= square;
        sum += power / n;
    }
    return 2 * sum;
}

// ln x for positive finite x.
template <class Quad>
Quad Log(Quad x) {
    auto [fraction, exponent] = Decompose(x);
    if (fraction < Quad(0.70710678118654752)) {  // into [√½, √2)
        fraction *= 2;
        --exponent;
    }
    const Quad logOfFraction = TwiceArtanhSeries((fraction - 1) / (fraction + 1));
    const Quad ln2 = Ln2<Quad>();
    const Quad ln2Head = Quad(static_cast<double>(ln2));
    return exponent * ln2Head + (exponent * (ln2 - ln2Head) + logOfFraction);
}

// ln(1 + y) for y > −1, precise for small y.
template <class Quad>
Quad Log1p(Quad y) {
    if (y > Quad(-0.29) && y < Quad(0.41)) return TwiceArtanhSeries(y / (2 + y));
    return Log(1 + y);
}

template <class Quad>
Quad Log10(Quad x) {
    return Log(x) * Log10OfE<Quad>();
}

template <class Quad>
Quad Sinh(Quad x) {
    const Quad a = x < 0 ? -x : x;
    Quad result;
    if (a < 1) {
        const Quad e = Expm1(a);
        result = (e + e / (e + 1)) / 2;
    } else if (a < 11000) {
        const Quad e = Exp(a);
        result = (e - 1 / e) / 2;
    } else {
        result = Exp(a - Ln2<Quad>());  // e^a ÷ 2, where e^a alone may overflow
    }
    return x < 0 ? -result : result;
}

template <class Quad>
Quad Cosh(Quad x) {
    const Quad a = x < 0 ? -x : x;
    if (a >= 11000) return Exp(a - Ln2<Quad>());
    const Quad e = Exp(a);
    return (e + 1 / e) / 2;
}

template <class Quad>
Quad Tanh(Quad x) {
    const Quad a = x < 0 ? -x : x;
    Quad result = 1;  // from 40 on, 1 − tanh is below 2^-115
    if (a < 40) {
        const Quad e = Expm1(2 * a);
        result = e / (e + 2);
    }
    return x < 0 ? -result : result;
}

template <class Quad>
Quad Asinh(Quad x) {
    const Quad a = x < 0 ? -x : x;
    const Quad large = ScaleByPowerOfTwo(Quad(1), 60);
    Quad result;
    if (a < Quad(0.5)) {
        result = Log1p(a + a * a / (1 + Sqrt(1 + a * a)));
    } else if (a < large) {
        result = Log(a + Sqrt(a * a + 1));
    } else {
        result = Log(a) + Ln2<Quad>();  // √(a² + 1) is a to far more than 113 bits
    }
    return x < 0 ? -result : result;
}

// For x ≥ 1.
template <class Quad>
Quad Acosh(Quad x) {
    if (x < 2) {
        const Quad t = x - 1;
        return Log1p(t + Sqrt(2 * t + t * t));
    }
    if (x < ScaleByPowerOfTwo(Quad(1), 60)) return Log(x + Sqrt(x * x - 1));
    return Log(x) + Ln2<Quad>();
}

// For |x| < 1.
template <class Quad>
Quad Atanh(Quad x) {
    const Quad a = x < 0 ? -x : x;
    const Quad result = Log1p(2 * a / (1 - a)) / 2;
    return x < 0 ? -result : result;
}

// base^exponent for a positive base, or any base with an integral exponent.
template <class Quad>
Quad Pow(Quad base, Quad exponent) {
    if (exponent == 0) return 1;
    const Quad magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude <= 1024 && magnitude == static_cast<int>(magnitude)) {
        // Small integral exponents multiply out: exact while the product fits 113 bits.
        Quad result = 1, square = base;
        for (auto n = static_cast<unsigned>(static_cast<int>(magnitude)); n != 0; n >>= 1, square *= square)
            if (n & 1u) result *= square;
        return exponent < 0 ? 1 / result : result;
    }
    return Exp(exponent * Log(base));
}

}  // namespace oskel::binary128
