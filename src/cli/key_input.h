#pragma once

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

// The words of a key text: separated by white space, "#" starts a comment to the end
// of the line.
std::vector<std::string> SplitKeyText(std::string_view text);

// Every text turned into its key; Error names the first text that is no key, with the
// hint where the keys are listed (then Keys is empty).
struct ResolvedKeys {
    std::vector<PressedKey> Keys;
    std::string Error;
};
ResolvedKeys ResolveKeys(const std::vector<std::string>& texts, std::string_view hint = CommandLineKeyHint);

}  // namespace oskel::cli
