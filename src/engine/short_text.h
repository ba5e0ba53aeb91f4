#pragma once

#include <cstddef>
#include <string_view>

namespace oskel {

// Comparisons of the few characters of keycode texts, written out so that they compile
// inline on every processor: WebAssembly has no inline memcmp, and there std::string_view's
// ==, starts_with and ends_with call the C library's for two or three characters.
constexpr bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

constexpr bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && SameText({text.data(), prefix.size()}, prefix);
}

constexpr bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           SameText({text.data() + text.size() - suffix.size(), suffix.size()}, suffix);
}

}  // namespace oskel
