#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace oskel {

// Most characters a message shows of one text from outside (a file name, a listing line,
// the clipboard, a server's reply); a longer one is cut and ends in "…".
inline constexpr std::size_t MostShownCharacters = 300;

// A text from outside as a message shows it: control characters as "\x1b", the characters
// that reorder or hide text (bidirectional marks, overrides, isolates, line separators) as
// "\u202e", each byte of invalid UTF-8 as "\xff"; then cut to MostShownCharacters. Line ends
// are escaped too: a text from outside never adds a line to a message.
std::string ShownOutsideText(std::string_view text);

// A whole message as the window or the command line shows it: escaped as above but for its
// line ends, and never cut. The last guard for outside text a message took in unescaped.
std::string ShownMessage(std::string_view message);

// The length of the longest head of the UTF-8 text of at most `most` bytes that ends
// between two characters.
std::size_t CharacterBoundary(std::string_view text, std::size_t most);

}  // namespace oskel
