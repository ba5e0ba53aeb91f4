// STO, RCL, STO arithmetic, I, (i), x⇄I, x⇄(i) and CLEAR REG.
#include <cmath>
#include <optional>
#include <utility>

#include "functions/operation_support.h"

namespace oskel {

namespace {

// The registers an indirect operation may reach through I: R0..R.9 and I itself, or
// R0..R.9 only for STO arithmetic.
constexpr int WithI = MemI;
constexpr int WithoutI = MemI - 1;

// The register I points to: its integer part, truncated toward zero. Nothing when that
// lies below 0 or beyond `highest`, however far (a huge I never wraps around).
std::optional<int> IndirectIndex(double i, int highest) {
    const double index = std::trunc(i);
    if (!(index >= 0 && index <= highest)) return std::nullopt;  // NaN included
    return static_cast<int>(index);
}

bool IsRegister(int index) {
    return index >= 0 && index <= MemI;
}

// register op value, computed in extended precision; a fault leaves the register as it was.
template <class Operation>
void Combine(Calculator& calculator, int index, double value, Operation operation) {
    MachineState& state = StateAccess::Of(calculator);
    if (!IsRegister(index)) {
        calculator.Error(IndexError);
        return;
    }
    state.Memory[index] = StoreDouble(operation(state.Memory[index], value));
    state.EndOperation();
}

// The indirect form of a register operation: I chooses the register.
template <class Action>
void Indirect(Calculator& calculator, int highest, Action action) {
    const std::optional<int> index = IndirectIndex(calculator.State().Memory[MemI], highest);
    if (!index) {
        calculator.Error(IndexError);
        return;
    }
    action(*index);
    StateAccess::Of(calculator).EndOperation();
}

}  // namespace

void Calculator::STO(int index, double value) {
    Combine(*this, index, value, [](Extended, Extended x) { return x; });
}

void Calculator::STOPlus(int index, double value) {
    Combine(*this, index, value, [](Extended r, Extended x) { return r + x; });
}

void Calculator::STOMinus(int index, double value) {
    Combine(*this, index, value, [](Extended r, Extended x) { return r - x; });
}

void Calculator::STOMult(int index, double value) {
    Combine(*this, index, value, [](Extended r, Extended x) { return r * x; });
}

void Calculator::STODiv(int index, double value) {
    Combine(*this, index, value, CheckedDivide);
}

void Calculator::StoI() {
    STO(MemI, Registers[0]);
}

void Calculator::RCL(int index) {
    if (!IsRegister(index)) {
        Error(IndexError);
        return;
    }
    // A recall always lifts the stack, also right after ENTER.
    Enter();
    Registers[0] = Memory[index];
    EndOperation();
}

void Calculator::RCLI() {
    RCL(MemI);
}

void Calculator::fExchangeXI() {
    std::swap(Registers[0], Memory[MemI]);
    EndOperation();
}

void Calculator::fClearReg() {
    Memory = {};
    EndOperation();
}

void Calculator::Sto_i() {
    Indirect(*this, WithI, [this](int k) { Memory[k] = Registers[0]; });
}

void Calculator::StoPlus_i() {
    Indirect(*this, WithoutI, [this](int k) { STOPlus(k, Registers[0]); });
}

void Calculator::StoMinus_i() {
    Indirect(*this, WithoutI, [this](int k) { STOMinus(k, Registers[0]); });
}

void Calculator::StoMult_i() {
    Indirect(*this, WithoutI, [this](int k) { STOMult(k, Registers[0]); });
}

void Calculator::StoDiv_i() {
    Indirect(*this, WithoutI, [this](int k) { STODiv(k, Registers[0]); });
}

void Calculator::RCL_i() {
    // Unlike RCL n, the indirect recall replaces X without lifting the stack.
    Indirect(*this, WithI, [this](int k) { Registers[0] = Memory[k]; });
}

void Calculator::fExchangeX_i() {
    Indirect(*this, WithI, [this](int k) { std::swap(Registers[0], Memory[k]); });
}

}  // namespace oskel
