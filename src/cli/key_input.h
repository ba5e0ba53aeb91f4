#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace oskel::cli {

// A key as the user wrote it and the keycode it stands for.
struct PressedKey {
    std::string Text;
    int Keycode;
};

// The words of a key text: separated by white space, "#" starts a comment to the end
// of the line.
std::vector<std::string> SplitKeyText(std::string_view text);

// Every text turned into its key; Error names the first text that is no key (then
// Keys is empty).
struct ResolvedKeys {
    std::vector<PressedKey> Keys;
    std::string Error;
};
ResolvedKeys ResolveKeys(const std::vector<std::string>& texts);

}  // namespace oskel::cli
