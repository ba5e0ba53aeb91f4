#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace oskel {

// The one vocabulary of the calculator's keys and program steps. A row names a key ("34"),
// a shifted key ("42 30") or a whole step ("42 22 23") by its keycodes and adds the spellings
// we accept beside the label printed on the keyboard: ASCII forms ("x<>y"), the words of the
// program window's mnemonics ("x><y") and the command line's names ("SWAP"). Words of a
// spelling are separated by blanks; spellings by "|".
struct VocabularyRow {
    std::string_view Keycodes;
    std::string_view Spellings;
};

std::span<const VocabularyRow> VocabularyRows();

// Every spelling of a key or shifted key: the printed label first ("x⇄y"), then the row's
// ("X<>Y", "SWAP", ...). Empty for keycodes that name no key.
std::vector<std::string_view> KeySpellings(std::string_view keycodes);

// The label key that a letter A … E names (11 … 15), in either case.
std::optional<int> LabelKey(std::string_view letter);

// The key a command-line word names: any spelling of the key's unshifted function, or a label
// letter A … E for the key that carries it. Nothing for other words.
std::optional<int> KeyOfName(std::string_view name);

// The key's name in the command line's help: its first spelling written in ASCII ("SQRT"
// for √x, "+" for +).
std::string_view KeyName(int keycode);

// The text by which spellings match: words separated by single blanks, ASCII letters in upper
// case. "g  rad" matches "G RAD", never "GRAD".
std::string SpellingKey(std::string_view text);

// The words of a text, split at blanks, tabs and the other white space of a line.
std::vector<std::string_view> SpellingWords(std::string_view text);

}  // namespace oskel
