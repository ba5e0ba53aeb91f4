#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace oskel {

// One row of the program memory window's mnemonic table.
struct MnemonicRow {
    std::string Keycodes;
    std::string Text;
};

// The 330 rows of the mnemonic table, one for each keycode string a program step can show.
const std::vector<MnemonicRow>& MnemonicRows();

// The mnemonic of a program line whose whole text is a keycode string of the table ("32 11" gives
// "GSB A"); an empty view for any other line. The view stays valid for the life of the program.
std::string_view Mnemonic(std::string_view programLine);

// A key sequence as the paper tape prints it: its mnemonic without trailing blanks, the name
// of a key the program window shows no mnemonic for ("g BST", "f A"), or else its keycodes.
std::string KeyMnemonic(std::string_view keycodes);

}  // namespace oskel
