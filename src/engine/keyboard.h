#pragma once

#include <span>
#include <string_view>

namespace oskel {

// Keycodes with a role of their own: a key's row and column (digit keys carry their digit).
namespace Keycode {
inline constexpr int Divide = 10;
inline constexpr int Multiply = 20;
inline constexpr int Minus = 30;
inline constexpr int Plus = 40;
inline constexpr int SingleStep = 21;  // SST
inline constexpr int GoTo = 22;        // GTO
inline constexpr int Eex = 26;
inline constexpr int ChangeSign = 16;  // CHS
inline constexpr int RunStop = 31;     // R/S
inline constexpr int GoSub = 32;       // GSB
inline constexpr int RollDown = 33;    // R↓
inline constexpr int Backspace = 35;   // ←
inline constexpr int Enter = 36;
inline constexpr int On = 41;
inline constexpr int F = 42;
inline constexpr int G = 43;
inline constexpr int Store = 44;   // STO
inline constexpr int Recall = 45;  // RCL
inline constexpr int Radix = 48;
inline constexpr int SigmaPlus = 49;  // Σ+
inline constexpr int Indirect = 24;   // (i)
inline constexpr int Index = 25;      // I
}  // namespace Keycode

// One key of the calculator's keyboard: where it sits and what is printed on and around it
// (the key vocabulary adds the other spellings). Rows and columns count from 0; ENTER spans two rows.
struct KeyDescription {
    int Keycode;
    int Row;
    int Column;
    int RowSpan;
    std::string_view Face;
    std::string_view FLabel;  // above the key; empty where the key has no f function
    std::string_view GLabel;  // on the key's lower face; empty where it has no g function
};

inline constexpr int KeyboardRows = 4;
inline constexpr int KeyboardColumns = 10;

// Every key once, row by row and left to right (ENTER in row 3): 39 keys on 40 places.
std::span<const KeyDescription> Keyboard();

// The key with this keycode; nullptr when no key has it.
const KeyDescription* FindKey(int keycode);

// The key that covers the place at row and column (ENTER covers two); nullptr off the grid.
const KeyDescription* KeyAt(int row, int column);

// True for the keycode of a key of the keyboard.
bool IsKeycode(int keycode);

}  // namespace oskel
