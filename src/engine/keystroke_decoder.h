#pragma once

#include <string_view>

namespace oskel {

// Decoder results besides operation numbers.
inline constexpr int InvalidSequence = -1;
inline constexpr int IncompleteSequence = -2;

struct DecodedSequence {
    int Number = InvalidSequence;  // an operation number, InvalidSequence or IncompleteSequence
    bool Programmable = true;      // false only for the nine operations that act at once
};

// Turns a keycode string such as "42 21 11" into the operation number that Execute
// dispatches on. Pure and allocation-free: a text always decodes the same way, so
// program lines may be decoded once and cached.
DecodedSequence DecodeKeycodes(std::string_view text, char decimalSeparator);

// The text without its leading and trailing blanks and control characters.
std::string_view TrimmedKeycodes(std::string_view text);

// SST, BST, ←, ON, CLEAR PRGM, CLEAR PREFIX, USER, MEM and P/R: never stored as steps.
bool IsImmediateOperation(int number);

}  // namespace oskel
