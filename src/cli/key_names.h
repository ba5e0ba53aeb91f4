#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace oskel::cli {

// Longer than every key name and keycode: a longer text is no key, whatever it starts with.
inline constexpr std::size_t MostKeyTextLength = 64;

// The keycode for a key written as a keycode ("36") or as a name ("ENTER", "enter").
// Nothing when the text names no key.
std::optional<int> KeycodeFromText(std::string_view text);

// Where the command line tells the user to look for the keys.
inline constexpr std::string_view CommandLineKeyHint = "see --help for the keys";

// The one-line complaint about a text that names no key, ending with the hint in brackets.
std::string UnknownKeyMessage(std::string_view text, std::string_view hint = CommandLineKeyHint);

// A readable table of every key for the help text.
std::string KeyNamesHelp();

}  // namespace oskel::cli
