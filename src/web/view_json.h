#pragma once

#include <string>

#include "engine/calculator_face.h"

namespace oskel::web {

// The calculator's views as JSON for the page: what it reads, never writes.

// The display: each digit as its segment bits (A..G as bits 0..6) with the point as bit 7
// and the tail as bit 8, the lit annunciators, the text a person reads and the lit
// annunciators' words, the shift keys that are on, and whether a program runs.
std::string DisplayJson(const CalculatorFace& calculator);

// The stack window's and the storage registers window's rows, as [label, value] pairs.
std::string RegistersJson(const CalculatorFace& calculator);

// The program memory window: its name, row count, current row and flag cells, and the rows
// from `first` on, at most `count` of them, as [step, line, mnemonic].
std::string ProgramJson(const CalculatorFace& calculator, int first, int count);

// The paper tape's lines, oldest first.
std::string TapeJson(const CalculatorFace& calculator);

}  // namespace oskel::web
