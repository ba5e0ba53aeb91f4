/*
 * Maps the operation numbers that DecodeKeycodes yields to what Execute calls, using three
 * constant tables: plain operations, the top-row keys that USER mode swaps with A..E, and
 * operations that read a register or flag operand. On the first lookup of its kind, each table is
 * turned into a NumberIndex of pointers to its entries, and later lookups only read that index.
 * The numbers follow the decoder's rules, e.g. HYP SIN (42 22 23) decodes to 42 * 10000 + 2200 +
 * 23 = 422223, the fHypSin entry.
 */
#include "engine/operation_table.h"

#include <cstdint>

#include "engine/calculator.h"
#include "engine/keyboard.h"
#include "engine/number_index.h"

namespace oskel {

namespace {

struct OperationEntry {
    int Number;
    Operation Method;
};

using C = Calculator;

// Each number may occur only once here, since NumberIndex::Add asserts on a number added twice. A
// number the decoder yields that is absent here, in UserKeys and in OperandOperations counts as
// undeclared.
constexpr OperationEntry Operations[] = {
    // Stack and arithmetic
    {10, &C::Divide},
    {20, &C::Multiply},
    {30, &C::Minus},
    {40, &C::Plus},
    {33, &C::RollDown},
    {4333, &C::gRollUp},
    {34, &C::ExchangeXY},
    {36, &C::Enter},
    {4335, &C::gClearx},
    {4336, &C::gLastX},
    // Elementary functions
    {23, &C::Sinus},
    {24, &C::Cosinus},
    {25, &C::Tangens},
    {4323, &C::gArcSin},
    {4324, &C::gArcCos},
    {4325, &C::gArcTan},
    {422223, &C::fHypSin},
    {422224, &C::fHypCos},
    {422225, &C::fHypTan},
    {432223, &C::gArcHypSin},
    {432224, &C::gArcHypCos},
    {432225, &C::gArcHypTan},
    {4311, &C::gSquare},
    {4312, &C::gNatLog},
    {4313, &C::gTenLog},
    {4314, &C::gPercent},
    {4315, &C::gDeltaPercent},
    {4316, &C::gAbsolut},
    {4216, &C::fPi},
    {4236, &C::fRandom},
    {4436, &C::StoRandom},
    {4244, &C::fFrac},
    {4344, &C::gInt},
    {4334, &C::gRound},
    {437, &C::gDeg},
    {438, &C::gRad},
    {439, &C::gGRD},
    // Gamma, factorial and probability
    {420, &C::fFaculteit},
    {421, &C::fPyx},
    {431, &C::gCxy},
    // Statistics
    {49, &C::SigmaPlus},
    {4349, &C::gSigmaMinus},
    {430, &C::gMeanX},
    {4348, &C::gStandardDev},
    {4249, &C::fLR},
    {4248, &C::fyr},
    {4549, &C::RCLSigma},
    {4232, &C::fClearSigma},
    // Storage registers and indirect addressing
    {4424, &C::Sto_i},
    {4425, &C::StoI},
    {441024, &C::StoDiv_i},
    {442024, &C::StoMult_i},
    {443024, &C::StoMinus_i},
    {444024, &C::StoPlus_i},
    {4524, &C::RCL_i},
    {4525, &C::RCLI},
    {424, &C::fExchangeXI},
    {4223, &C::fExchangeX_i},
    {4234, &C::fClearReg},
    // Conversions
    {422, &C::fToHMS},
    {432, &C::gToH},
    {423, &C::fToRAD},
    {433, &C::gToDEG},
    {4226, &C::fToRadSys},
    {4326, &C::gToPolar},
    // Program memory and execution
    {21, &C::SST},
    {4321, &C::gBST},
    {4331, &C::gPR},
    {4233, &C::fClearPRGM},
    {4345, &C::gMem},
    {22, &C::GTO},
    {2225, &C::GTOI},
    {32, &C::GSB},
    {3225, &C::GSBI},
    {31, &C::RS},
    {4332, &C::gRTN},
    {4221, &C::fLBL},
    {4231, &C::fPSE},
    {4245, &C::fUser},
    // Tests and loop counters
    {425, &C::fDSE},
    {426, &C::fISG},
    {4240, &C::fxEQy},
    {4220, &C::fxGTy},
    {4210, &C::fxLEy},
    {4230, &C::fxNEy},
    {4340, &C::gxEQ0},
    {4320, &C::gxGT0},
    {4310, &C::gxLT0},
    {4330, &C::gxNE0},
    // Number entry, display formats and messages
    {35, &C::RemoveDigit},
    {26, &C::StartEEX},
    {427, &C::fFix},
    {428, &C::fSci},
    {429, &C::fEng},
    {4235, &C::fPrefix}};

// Normal and InUserMode are crossed: keycode 11 alone runs SquareRoot and f 11 (4211) runs fA, and
// in USER mode the two meanings swap.
constexpr UserKeyEntry UserKeys[] = {{11, &C::SquareRoot, &C::fA},      {12, &C::RaiseToEPower, &C::fB},
                                     {13, &C::RaiseTo10Power, &C::fC},  {14, &C::RaiseToNPower, &C::fD},
                                     {15, &C::Reciproke, &C::fE},       {4211, &C::fA, &C::SquareRoot},
                                     {4212, &C::fB, &C::RaiseToEPower}, {4213, &C::fC, &C::RaiseTo10Power},
                                     {4214, &C::fD, &C::RaiseToNPower}, {4215, &C::fE, &C::Reciproke}};

constexpr OperandEntry OperandOperations[] = {{44, "44 ", &C::STO},
                                              {4410, "44 10 ", &C::STODiv},
                                              {4420, "44 20 ", &C::STOMult},
                                              {4430, "44 30 ", &C::STOMinus},
                                              {4440, "44 40 ", &C::STOPlus},
                                              {441025, "44 10 25", &C::STODiv, nullptr, false, MemI},
                                              {442025, "44 20 25", &C::STOMult, nullptr, false, MemI},
                                              {443025, "44 30 25", &C::STOMinus, nullptr, false, MemI},
                                              {444025, "44 40 25", &C::STOPlus, nullptr, false, MemI},
                                              {45, "45 ", nullptr, &C::RCL},
                                              {43400, "43 4 ", nullptr, &C::gSF, true},
                                              {43500, "43 5 ", nullptr, &C::gCF, true},
                                              {43600, "43 6 ", nullptr, &C::gCheckF, true}};

// The entries of a table by their numbers; SlotBits leaves room for four times as many.
template <int SlotBits, typename Entry, std::size_t N>
NumberIndex<const Entry*, SlotBits> IndexByNumber(const Entry (&entries)[N]) {
    // A compile-time form of the quarter-full limit that NumberIndex::Add checks only by assert at
    // run time.
    static_assert(N <= (std::size_t{1} << SlotBits) / 4);
    NumberIndex<const Entry*, SlotBits> index;
    // The index holds addresses into the constexpr array, which has static storage, so the
    // pointers stay valid for the whole run.
    for (const Entry& entry : entries) index.Add(static_cast<std::uint32_t>(entry.Number), &entry);
    return index;
}

// The entry of a number, or nullptr: negative numbers are none of them.
template <typename Entry, int SlotBits>
const Entry* Find(const NumberIndex<const Entry*, SlotBits>& index, int number) {
    // InvalidSequence (-1) casts to the index's empty marker, and Find stops at the first slot
    // holding that marker and returns nullptr. IncompleteSequence (-2) casts to a number that no
    // entry has.
    return index.Find(static_cast<std::uint32_t>(number), nullptr);
}

}  // namespace

Operation FindOperation(int number) {
    // Built once, on the first call, as a local static. Nine slot bits give 512 slots, which is
    // room for 128 entries.
    static const auto index = IndexByNumber<9>(Operations);
    const OperationEntry* entry = Find(index, number);
    return entry ? entry->Method : nullptr;
}

const UserKeyEntry* FindUserKey(int number) {
    static const auto index = IndexByNumber<6>(UserKeys);
    return Find(index, number);
}

const OperandEntry* FindOperandOperation(int number) {
    static const auto index = IndexByNumber<6>(OperandOperations);
    return Find(index, number);
}

bool IsNumberEntryKey(int number) {
    return (number >= 0 && number <= 9) || number == 16 || number == 26 || number == 48;
}

// The cheap range checks run before the three hash lookups. A number needs to be in only one
// table, e.g. 44 (STO n) is declared by OperandOperations alone.
bool IsDeclaredOperation(int number) {
    return IsNumberEntryKey(number) || number == Keycode::On || FindOperation(number) != nullptr ||
           FindUserKey(number) != nullptr || FindOperandOperation(number) != nullptr;
}

}  // namespace oskel
