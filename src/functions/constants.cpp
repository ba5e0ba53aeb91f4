// π, RAN# and STO RAN#.
#include "functions/angles.h"
#include "functions/operation_support.h"

namespace oskel {

namespace {

constexpr std::uint32_t RandomMultiplier = 134775813;
constexpr std::uint32_t RandomIncrement = 1;
constexpr double RandomRange = 0x1p32;

}  // namespace

void Calculator::fPi() {
    // Directly after ENTER the constant replaces the copy ENTER made.
    if (!LastKeyWasEnter) Enter();
    Registers[0] = StoredPi;
    EndOperation();
}

void Calculator::fRandom() {
    if (!LastKeyWasEnter) Enter();
    RandomSeed = RandomSeed * RandomMultiplier + RandomIncrement;  // modulo 2^32
    Registers[0] = static_cast<double>(RandomSeed / RandomRange);
    EndOperation();
}

void Calculator::StoRandom() {
    // The low 32 bits of the 64-bit integer, in two's complement for a negative X.
    RandomSeed = static_cast<std::uint32_t>(CheckedTruncToInt64(Extended(Registers[0]) * 1'000'000'000));
    EndOperation();
}

}  // namespace oskel
