#!/usr/bin/env python3
"""Checks every function of the calculator against a high-precision reference.

Each case keys its arguments and the function into oskel-cli --json, reads the exact
argument the calculator held (LAST X, or X and Y before the function) and the result,
and compares the result with the function evaluated by mpmath at 200 bits.

Usage: check_accuracy.py [RUNNER ...] OSKEL_CLI
RUNNER is what runs a program built for another processor: "node", "qemu-aarch64 -L DIR".
"""

import json
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from fractions import Fraction

from mpmath import mp, mpf

mp.prec = 200

DBL_MIN = 2.2250738585072014e-308
SMALLEST_SUBNORMAL = 5e-324
DIRECT = 1e-15  # bound for the elementary functions
GAMMA = 1e-13   # bound for x! and Gamma
EXACT = 0       # the result must be the double the calculator defines

RAD = ["g", "8"]
DEG = ["g", "7"]
GRAD = ["g", "9"]


def number_keys(text):
    """Keys that enter `text` (for example "-1.5e-300"); exponents beyond two digits are
    built as a product."""
    mantissa, _, exponent = text.lower().partition("e")
    exponent = int(exponent or 0)
    if abs(exponent) > 99:
        first = 99 if exponent > 0 else -99
        return number_keys(f"{mantissa}e{first}") + ["ENTER"] + number_keys(f"1e{exponent - first}") + ["*"]
    negative = mantissa.startswith("-")
    keys = ["48" if c == "." else c for c in mantissa.lstrip("-+")]
    if negative:
        keys.append("CHS")
    if exponent:
        keys += ["EEX"] + list(f"{abs(exponent):02d}")
        if exponent < 0:
            keys.append("CHS")
    return keys


class Cli:
    """Runs oskel-cli, a fresh calculator for each list of keys, as many at once as there are
    processors."""

    def __init__(self, command):
        self.command = command
        self.pool = ThreadPoolExecutor(max_workers=os.cpu_count() or 1)

    def run(self, keys):
        output = subprocess.run([*self.command, "--json", *keys], capture_output=True, text=True, check=True).stdout
        return json.loads(output)

    def run_each(self, key_lists):
        return list(self.pool.map(self.run, key_lists))


def as_float(value):
    return {"inf": float("inf"), "-inf": float("-inf"), "nan": float("nan")}.get(value, value) if isinstance(value, str) else float(value)


def round_through_extended(value):
    """The double nearest to the 64-bit-significand value nearest to `value` (a Fraction)."""
    def round_bits(v, bits):
        if v == 0:
            return v
        sign = -1 if v < 0 else 1
        v = abs(v)
        e = v.numerator.bit_length() - v.denominator.bit_length()
        while Fraction(2) ** e > v:
            e -= 1
        while Fraction(2) ** (e + 1) <= v:
            e += 1
        scale = Fraction(2) ** (bits - 1 - e)
        return sign * Fraction(round(v * scale)) / scale  # round() ties to even
    return float(round_bits(round_bits(value, 64), 53))


def degree_rounded(value):
    """A trigonometric value in DEG or GRAD mode: rounded to 10 places with the step
    10^-10 held as a double."""
    step = Fraction(1e-10)
    steps = round(Fraction(value) / step) if not isinstance(value, Fraction) else round(value / step)
    return round_through_extended(steps * step)


def relative_error(result, reference):
    if reference == 0:
        return abs(result)
    return float(abs((mpf(result) - reference) / reference))


class Checker:
    def __init__(self, cli):
        self.cli = cli
        self.failures = []
        self.count = 0

    def fail(self, name, argument, result, reference, error):
        self.failures.append(f"{name}({argument}): got {result!r}, reference {reference}, error {error}")

    def compare(self, name, argument, result, reference, bound):
        self.count += 1
        if bound == EXACT:
            expected = reference if isinstance(reference, float) else float(reference)
            if result != expected:
                self.fail(name, argument, result, repr(expected), "not exact")
            return
        if abs(reference) < DBL_MIN:  # below the normal range only absolute accuracy counts
            if abs(mpf(result) - reference) > SMALLEST_SUBNORMAL:
                self.fail(name, argument, result, mp.nstr(reference, 17), "beyond one subnormal step")
            return
        error = relative_error(result, reference)
        if error > bound:
            self.fail(name, argument, result, mp.nstr(reference, 17), f"{error:.3g} > {bound:g}")

    def unary(self, name, mode, function_keys, reference, arguments, bound):
        states = self.cli.run_each([mode + number_keys(text) + function_keys for text in arguments])
        for state in states:
            argument = as_float(state["lastx"])
            if state["messages"]:
                self.count += 1
                self.fail(name, argument, state["messages"], "a value", "unexpected message")
                continue
            self.compare(name, argument, as_float(state["x"]), reference(argument), bound)

    def binary(self, name, mode, function_keys, reference, pairs, bound, result_keys=("x",)):
        """pairs of (y text, x text); reference(y, x) gives one value per result key."""
        # The exact arguments come back with the result, kept in R1 and R2 (an argument beyond
        # 1e99 is keyed as a product, which may push the other one out of the stack).
        states = self.cli.run_each([mode + number_keys(x_text) + ["STO", "2"] + number_keys(y_text) + ["STO", "1", "RCL", "2"]
                                    + function_keys for y_text, x_text in pairs])
        for state in states:
            y, x = as_float(state["memory"][1]), as_float(state["memory"][2])
            if state["messages"]:
                self.count += 1
                self.fail(name, (y, x), state["messages"], "a value", "unexpected message")
                continue
            for key, expected in zip(result_keys, reference(y, x)):
                self.compare(f"{name}.{key}", (y, x), as_float(state[key]), expected, bound)

    def error(self, name, mode, function_keys, arguments, message):
        states = self.cli.run_each([mode + number_keys(text) + function_keys for text in arguments])
        for text, state in zip(arguments, states):
            self.count += 1
            if message not in state["messages"]:
                self.fail(name, text, state["messages"], message, "missing error")


def exact_power(base, exponent):
    return float(Fraction(base) ** exponent)


def check_all(checker):
    u, b = checker.unary, checker.binary
    # Powers, roots and logarithms.
    u("sqrt", DEG, ["SQRT"], lambda x: mp.sqrt(x), ["2", "0.5", "1e-300", "1e300", "1.797693134e308", "4.9406564584e-324", "1.0000000001"], DIRECT)
    u("exp", DEG, ["E^X"], lambda x: mp.exp(x), ["1", "-1", "1e-10", "-1e-20", "0.5", "700", "-700", "709.78", "-745", "100.123"], DIRECT)
    u("tenpower", DEG, ["10^X"], lambda x: mpf(10) ** x, ["0.5", "-0.3", "1e-12", "-300.2", "307.5", "308.2", "-323.5", "12.345"], DIRECT)
    u("reciprocal", DEG, ["1/X"], lambda x: 1 / x, ["3", "-7e-300", "1e-308", "1.7e308", "0.1", "-123456.789"], DIRECT)
    u("square", DEG, ["g", "SQRT"], lambda x: x * x, ["3.3", "1e150", "-1.3e154", "1e-170", "0.1"], DIRECT)
    u("ln", DEG, ["g", "E^X"], lambda x: mp.log(x), ["2", "0.5", "1e-300", "1e300", "1.0000000001", "0.9999999999", "4.9406564584e-324", "1.797693134e308"], DIRECT)
    u("log", DEG, ["g", "10^X"], lambda x: mp.log10(x), ["2", "0.5", "1e-300", "1e300", "1.0000000001", "0.9999999999", "7.3e-310"], DIRECT)
    b("ypower", DEG, ["Y^X"], lambda y, x: [mpf(y) ** x],
      [("2", "0.5"), ("10", "-3.3"), ("0.5", "1000.5"), ("1.0000001", "1e8"), ("7", "300.2"), ("1e-300", "1.01"),
       ("123.456", "-45.6"), ("-1.5", "1025"), ("-3", "-2001"), ("-1.0000001", "12345678"), ("2", "-1074"), ("0.99", "-70000")], DIRECT)
    # Trigonometry in radians, away from the zeros of the functions.
    angles = ["0.5", "1", "-1", "1e-10", "100", "1e5", "1e22", "-3", "1.5707963", "3.1", "6e10", "1e300"]
    u("sin", RAD, ["SIN"], lambda x: mp.sin(x), angles, DIRECT)
    u("cos", RAD, ["COS"], lambda x: mp.cos(x), angles, DIRECT)
    u("tan", RAD, ["TAN"], lambda x: mp.tan(x), angles, DIRECT)
    ratios = ["0.5", "-0.3", "1e-10", "0.9999999999", "-0.999999", "0.1", "1", "-1"]
    u("asin", RAD, ["g", "SIN"], lambda x: mp.asin(x), ratios, DIRECT)
    u("acos", RAD, ["g", "COS"], lambda x: mp.acos(x), [r for r in ratios if r != "1"], DIRECT)
    u("atan", RAD, ["g", "TAN"], lambda x: mp.atan(x), ratios + ["1e10", "-1e300", "1e-300"], DIRECT)
    # Hyperbolic functions and their inverses.
    u("sinh", DEG, ["f", "GTO", "SIN"], lambda x: mp.sinh(x), ["1e-10", "1e-300", "0.5", "-3", "20", "700", "-710"], DIRECT)
    u("cosh", DEG, ["f", "GTO", "COS"], lambda x: mp.cosh(x), ["1e-10", "0.5", "-3", "20", "700", "-710"], DIRECT)
    u("tanh", DEG, ["f", "GTO", "TAN"], lambda x: mp.tanh(x), ["1e-10", "1e-300", "0.5", "-3", "20", "1e4", "-1e300"], DIRECT)
    u("asinh", DEG, ["g", "GTO", "SIN"], lambda x: mp.asinh(x), ["1e-10", "1e-300", "0.5", "-3", "-1e10", "1e300", "-1e300"], DIRECT)
    u("acosh", DEG, ["g", "GTO", "COS"], lambda x: mp.acosh(x), ["1", "1.0000000001", "2", "1e10", "1e300"], DIRECT)
    u("atanh", DEG, ["g", "GTO", "TAN"], lambda x: mp.atanh(x), ["1e-10", "1e-300", "0.5", "-0.9999999999", "0.999999"], DIRECT)
    # Coordinates in radians.
    b("polar", RAD, ["g", "EEX"], lambda y, x: [mp.sqrt(mpf(x) ** 2 + mpf(y) ** 2), mp.atan2(y, x)],
      [("4", "3"), ("1e-300", "1e-300"), ("-1e300", "1e300"), ("1e-20", "-1"), ("-2", "0.5"), ("1", "1e-20")], DIRECT, ("x", "y"))
    b("rectangular", RAD, ["f", "EEX"], lambda y, x: [mp.cos(y) * x, mp.sin(y) * x],
      [("0.5", "2"), ("1e-10", "1"), ("100", "3"), ("-2", "1e300"), ("1", "-7.5")], DIRECT, ("x", "y"))
    # x! and Gamma.
    gammas = ["0.5", "-0.5", "-1.5", "2.7", "10.3", "12.9", "13.5", "20.5", "50.25", "100.7", "150.3", "169.9", "170.5",
              "-2.5", "-12.7", "-13.5", "-20.3", "-100.5", "-150.5", "-170.3", "-172.5", "-175.5", "1e-5", "-1e-5", "0.03", "-0.97", "3.2e-2"]
    u("factorial", DEG, ["f", "0"], lambda x: mp.gamma(mpf(float(Fraction(x) + 1))), gammas, GAMMA)
    u("factorial", DEG, ["f", "0"], lambda x: mp.factorial(int(x)), [str(n) for n in range(23, 171, 7)], GAMMA)
    # What is defined exactly.
    u("factorial", DEG, ["f", "0"], lambda x: float(mp.factorial(int(x))), [str(n) for n in range(0, 34)], EXACT)
    small_powers = [(str(base), str(exponent)) for base in range(2, 11) for exponent in list(range(-10, 0)) + list(range(0, 31))]
    b("ypower", DEG, ["Y^X"], lambda y, x: [exact_power(int(y), int(x))], small_powers, EXACT)
    b("ypower", DEG, ["Y^X"], lambda y, x: [exact_power(int(y), int(x))], [("-3", "5"), ("-2", "-3"), ("-7", "4")], EXACT)
    for mode, turn, name in ((DEG, 360, "deg"), (GRAD, 400, "grad")):
        step = 15 if turn == 360 else 50
        for function, keys in (("sin", ["SIN"]), ("cos", ["COS"]), ("tan", ["TAN"])):
            poles = lambda a, t=turn: a % (t // 2) == t // 4  # TAN 90 has too many digits to round
            angles = [a for a in range(-turn, 2 * turn + 1, step) if not (function == "tan" and poles(a))]
            reference = lambda a, f=function, t=turn: degree_rounded(Fraction(str(mp.nstr(getattr(mp, f)(2 * mp.pi * mpf(a) / t), 40))))
            u(f"{function}_{name}", mode, keys, reference, [str(a) for a in angles], EXACT)
    checker.error("tan_deg", DEG, ["TAN"], ["90", "270", "-90"], "  Error 0  ")
    checker.error("tan_grad", GRAD, ["TAN"], ["100", "300"], "  Error 0  ")


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    checker = Checker(Cli(sys.argv[1:]))
    check_all(checker)
    for failure in checker.failures:
        print("FAIL", failure)
    print(f"{checker.count} values checked, {len(checker.failures)} failures")
    return 1 if checker.failures else 0


if __name__ == "__main__":
    sys.exit(main())
