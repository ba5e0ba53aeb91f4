// x!, Py,x and Cy,x.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "functions/operation_support.h"
#include "functions/special_functions.h"

namespace oskel {

namespace {

constexpr double Int32Max = std::numeric_limits<std::int32_t>::max();
// Below this, Gamma(x + 1) of a non-integral x is far below the smallest double.
constexpr double GammaUnderflowBelow = -1.0E4;
// The table and the Gamma routine serve counts up to this; larger ones multiply out.
constexpr double LargestTabledCount = 170;

double Factorial(double x) {
    if (std::trunc(x) == x) {
        // Beyond the 32-bit range a factorial is far beyond the double range.
        return x > Int32Max ? special_functions::LargeResult
                            : special_functions::FactorialOf(static_cast<std::int32_t>(x));
    }
    if (x < GammaUnderflowBelow) return 0;
    return special_functions::GammaOf(x + 1);
}

// A count too large for a double is shown as the large result, as x! shows it.
double CountAsDouble(Extended count) {
    return count > DBL_MAX ? special_functions::LargeResult : static_cast<double>(count);
}

// n! ÷ m! for n beyond the table, as the product of its n − m largest factors. The loop
// ends early once the product has left the double range.
double LargePermutations(Extended n, Extended factors) {
    Extended product = 1;
    for (Extended i = 0; i < factors && product <= DBL_MAX; ++i) product *= n - i;
    return CountAsDouble(product);
}

// n! ÷ (k! (n − k)!) for n beyond the table, multiplied out over the shorter side.
double LargeCombinations(Extended n, Extended k) {
    const Extended shorter = Fmin(k, n - k);
    Extended product = 1;
    for (Extended i = 1; i <= shorter && product <= DBL_MAX; ++i) product = product * (n - shorter + i) / i;
    return CountAsDouble(product);
}

// The arguments of Py,x and Cy,x: n = int(Y) items, k = int(X) of them chosen.
struct CountArguments {
    Extended Y, X, N, K;
};

// Both count functions truncate their arguments and leave Y in place; a negative
// argument, or more items to choose than there are, has no count ("  Error 0  ").
std::optional<CountArguments> ReadCountArguments(const MachineState& state) {
    const Extended y = state.Registers[1], x = state.Registers[0];
    const CountArguments arguments{y, x, Trunc(y), Trunc(x)};
    if (x < 0 || y < 0 || arguments.K > arguments.N) return std::nullopt;
    return arguments;
}

// The count of factors n − m in int(Y)! ÷ int(Y − X)!, taken from the parts of Y and X:
// Y − X itself may have more digits than extended precision holds (Y = 1E20, X = 3).
// It is int(X), and one more where Y's fraction lies below X's (5.2 and 2.7: 5! ÷ 2!).
Extended PermutationFactors(const CountArguments& a) {
    const bool borrows = a.N > a.K && a.Y - a.N < a.X - a.K;
    return a.K + (borrows ? 1 : 0);
}

double Permutations(const CountArguments& a) {
    if (a.N > LargestTabledCount) return LargePermutations(a.N, PermutationFactors(a));
    // The divisor truncates Y − X itself, not the difference of the truncated values.
    const Extended m = Trunc(a.Y - a.X);
    const Extended dividend = special_functions::FactorialOf(static_cast<std::int32_t>(a.N));
    return static_cast<double>(dividend / special_functions::FactorialOf(static_cast<std::int32_t>(m)));
}

double Combinations(const CountArguments& a) {
    if (a.N > LargestTabledCount) return LargeCombinations(a.N, a.K);
    const auto n = static_cast<std::int32_t>(a.N), k = static_cast<std::int32_t>(a.K);
    const Extended divisor =
        static_cast<Extended>(special_functions::FactorialOf(k)) * special_functions::FactorialOf(n - k);
    return static_cast<double>(special_functions::FactorialOf(n) / divisor);
}

template <class Count>
void ReplaceXByCount(Calculator& calculator, Count count) {
    MachineState& state = StateAccess::Of(calculator);
    state.LastX = state.Registers[0];
    const std::optional<CountArguments> arguments = ReadCountArguments(state);
    if (!arguments) {
        calculator.Error(MathError);
        return;
    }
    state.Registers[0] = count(*arguments);
    state.EndOperation();
}

}  // namespace

void Calculator::fFaculteit() {
    LastX = Registers[0];
    const double x = Registers[0];
    if (x < 0 && std::trunc(x) == x) {
        Error(MathError);  // the poles of Gamma
        return;
    }
    Registers[0] = Factorial(x);
    EndOperation();
}

void Calculator::fPyx() {
    ReplaceXByCount(*this, Permutations);
}

void Calculator::gCxy() {
    ReplaceXByCount(*this, Combinations);
}

}  // namespace oskel
