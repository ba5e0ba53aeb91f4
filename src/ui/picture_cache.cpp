#include "ui/picture_cache.h"

#include <array>
#include <charconv>

namespace oskel::ui {

QString PictureName(std::string_view kind, std::initializer_list<long long> numbers) {
    std::array<char, 160> text{};
    char* end = std::copy(kind.begin(), kind.begin() + std::min<std::size_t>(kind.size(), 64), text.begin());
    for (long long number : numbers) {
        *end++ = '-';
        end = std::to_chars(end, text.end(), number).ptr;
    }
    return QString::fromLatin1(text.data(), end - text.data());
}

}  // namespace oskel::ui
