#pragma once

#include <string_view>

namespace oskel {

class Calculator;

// What Execute does with each operation number, as tables.
using Operation = void (Calculator::*)();
using RegisterOperation = void (Calculator::*)(int index, double value);
using IndexOperation = void (Calculator::*)(int index);

// The top-row keys whose meaning USER mode exchanges with the labels A..E.
struct UserKeyEntry {
    int Number;
    Operation Normal;
    Operation InUserMode;
};

// Operations that take a register or a flag from the keys after their prefix,
// e.g. "44 48 3" (STO . 3) or "43 4 7" (SF 7). A fixed register is given as FixedIndex.
struct OperandEntry {
    int Number;
    std::string_view Prefix;  // the sequence before the operand, e.g. "44 10 "
    RegisterOperation Register = nullptr;
    IndexOperation Index = nullptr;
    bool FlagOperand = false;  // a single digit; otherwise a register n or . n
    int FixedIndex = -1;
};

// Each returns nullptr when the number is not of its kind.
Operation FindOperation(int number);
const UserKeyEntry* FindUserKey(int number);
const OperandEntry* FindOperandOperation(int number);

// Numbers that Execute carries out in itself: number entry, CHS and ON.
bool IsNumberEntryKey(int number);  // 0..9, CHS 16, EEX 26 and the radix key 48

// Whether Execute knows the number (anything else is an "Undeclared function").
bool IsDeclaredOperation(int number);

}  // namespace oskel
