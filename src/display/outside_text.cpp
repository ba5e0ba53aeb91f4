#include "display/outside_text.h"

#include <array>
#include <limits>

namespace oskel {

namespace {

constexpr std::string_view Ellipsis = "\xE2\x80\xA6";
constexpr std::size_t Unbounded = std::numeric_limits<std::size_t>::max();

enum class LineEnds { Escaped, Kept };

struct Decoded {
    char32_t CodePoint = 0;
    std::size_t Length = 0;  // 0: no valid UTF-8 character starts here
};

// The first character of a non-empty text; overlong forms, surrogates and anything past
// U+10FFFF are not characters.
Decoded FirstCharacter(std::string_view text) {
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {lead, 1};
    struct Form {
        unsigned char Mask, Lead;
        std::size_t Length;
        char32_t Least;
    };
    constexpr std::array<Form, 3> forms = {
        {{0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}}};
    for (const Form& form : forms) {
        if ((lead & form.Mask) != form.Lead) continue;
        if (text.size() < form.Length) return {};
        char32_t value = lead & static_cast<unsigned char>(~form.Mask);
        for (std::size_t index = 1; index < form.Length; ++index) {
            if ((byte(index) & 0xC0) != 0x80) return {};
            value = value << 6 | (byte(index) & 0x3F);
        }
        if (value < form.Least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {};
        return {value, form.Length};
    }
    return {};
}

// Characters that act instead of showing: controls, and those that reorder, hide or break
// the text around them.
bool Acts(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::string Escape(char letter, char32_t value, int digits) {
    constexpr std::string_view hex = "0123456789abcdef";
    std::string escape = {'\\', letter};
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) escape += hex[(value >> shift) & 0xF];
    return escape;
}

// One character as shown: itself, or its escape.
std::string ShownCharacter(std::string_view character, Decoded decoded, LineEnds lineEnds) {
    if (decoded.Length == 0) return Escape('x', static_cast<unsigned char>(character[0]), 2);
    if (!Acts(decoded.CodePoint) || (decoded.CodePoint == '\n' && lineEnds == LineEnds::Kept))
        return std::string(character.substr(0, decoded.Length));
    return decoded.CodePoint < 0x80 ? Escape('x', decoded.CodePoint, 2) : Escape('u', decoded.CodePoint, 4);
}

// An escape counts as the characters it shows, so the cut bounds what is seen.
std::string Shown(std::string_view text, LineEnds lineEnds, std::size_t most) {
    std::string shown;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        const Decoded decoded = FirstCharacter(rest);
        const std::string piece = ShownCharacter(rest, decoded, lineEnds);
        const bool escaped = piece.size() != decoded.Length;  // an escape is never as long
        const std::size_t width = escaped ? piece.size() : 1;
        if (characters + width > most) return shown += Ellipsis;
        shown += piece;
        characters += width;
        at += decoded.Length == 0 ? 1 : decoded.Length;
    }
    return shown;
}

}  // namespace

std::string ShownOutsideText(std::string_view text) {
    return Shown(text, LineEnds::Escaped, MostShownCharacters);
}

std::string ShownMessage(std::string_view message) {
    return Shown(message, LineEnds::Kept, Unbounded);
}

std::size_t CharacterBoundary(std::string_view text, std::size_t most) {
    if (text.size() <= most) return text.size();
    std::size_t cut = most;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return cut;
}

}  // namespace oskel
