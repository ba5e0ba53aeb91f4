#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/key_names.h"

namespace oskel::cli {

// A key as the user wrote it and the keycode it stands for.
struct PressedKey {
    std::string Text;
    int Keycode;
};

// The words of a key text one after the other, as they are read: separated by white
// space, "#" starts a comment to the end of the line. A word longer than any key keeps
// only its start (enough to show it, and still too long to be a key), so no input makes it
// grow without bound.
class KeyWords {
public:
    explicit KeyWords(std::istream& in) : In(in) {}
    // The next word; nothing at the end of the input.
    std::optional<std::string> Next();

    static constexpr std::size_t MostKept = MostKeyTextLength + 1;

private:
    std::istream& In;
};

// Every word of a key text.
std::vector<std::string> SplitKeyText(std::string_view text);

// Every text turned into its key; Error names the first text that is no key, with the
// hint where the keys are listed (then Keys is empty).
struct ResolvedKeys {
    std::vector<PressedKey> Keys;
    std::string Error;
};
ResolvedKeys ResolveKeys(const std::vector<std::string>& texts, std::string_view hint = CommandLineKeyHint);

}  // namespace oskel::cli
