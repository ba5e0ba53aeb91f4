// The tests of X, the user flags and the loop counters DSE and ISG. Each decides whether
// the next program line runs; a skip moves the pointer on by one more line.
#include <cmath>

#include "engine/calculator.h"
#include "programming/loop_counter.h"

namespace oskel {

namespace {

void SkipUnless(MachineState& state, bool carryOn) {
    if (!carryOn) ++state.ProgramPointer;
    state.EndOperation();
}

bool IsFlag(int flag) {
    return flag >= 0 && flag <= 9;
}

}  // namespace

void Calculator::fxEQy() {
    SkipUnless(*this, Registers[0] == Registers[1]);
}
void Calculator::fxNEy() {
    SkipUnless(*this, Registers[0] != Registers[1]);
}
void Calculator::fxGTy() {
    SkipUnless(*this, Registers[0] > Registers[1]);
}
void Calculator::fxLEy() {
    SkipUnless(*this, Registers[0] <= Registers[1]);
}
void Calculator::gxEQ0() {
    SkipUnless(*this, Registers[0] == 0);
}
void Calculator::gxNE0() {
    SkipUnless(*this, Registers[0] != 0);
}
void Calculator::gxGT0() {
    SkipUnless(*this, Registers[0] > 0);
}
void Calculator::gxLT0() {
    SkipUnless(*this, Registers[0] < 0);
}

void Calculator::gSF(int flag) {
    if (IsFlag(flag)) Flags[flag] = true;
    EndOperation();
    UpdateFrmProg(false);
}

void Calculator::gCF(int flag) {
    if (IsFlag(flag)) Flags[flag] = false;
    EndOperation();
    UpdateFrmProg(false);
}

void Calculator::gCheckF(int flag) {
    SkipUnless(*this, IsFlag(flag) && Flags[flag]);
}

void Calculator::fDSE() {
    const LoopCounter counter = ReadLoopCounter(Memory[MemI], DecimalSeparator);
    Memory[MemI] -= counter.Step;
    // A counter that steps past its limit ends the loop as well as one that lands on it.
    SkipUnless(*this, std::trunc(Memory[MemI]) > counter.Limit);
}

void Calculator::fISG() {
    const LoopCounter counter = ReadLoopCounter(Memory[MemI], DecimalSeparator);
    Memory[MemI] += counter.Step;
    SkipUnless(*this, std::trunc(Memory[MemI]) <= counter.Limit);
}

}  // namespace oskel
