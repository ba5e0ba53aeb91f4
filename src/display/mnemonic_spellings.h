#pragma once

#include <string>
#include <string_view>

namespace oskel {

// The text by which mnemonics are matched: without blanks or tabs, ASCII letters in upper
// case ("f LBL a" and "FLBLA" match alike).
std::string MnemonicKey(std::string_view text);

// The keycode string that a mnemonic names: the program window's own mnemonic, or one of
// the common spellings accepted beside it ("LBL A", "x²", "R↓", "Σ+"), matched without
// regard to case and spacing. An empty view when the text names no step, or when a
// spelling could mean two steps. The view stays valid for the life of the program.
std::string_view KeycodesOfMnemonic(std::string_view text);

}  // namespace oskel
