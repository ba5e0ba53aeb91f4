/*
 * Builds picture-cache names from a kind and numbers, each number added after a dash. For example,
 * kind "key" with {3, -1} gives "key-3--1".
 */
#include "ui/picture_cache.h"

#include <QLatin1String>
#include <charconv>
#include <limits>

namespace oskel::ui {

QString PictureName(std::string_view kind, std::initializer_list<long long> numbers) {
    // A dash, a sign and the digits of the longest number.
    constexpr int NumberRoom = 2 + std::numeric_limits<long long>::digits10 + 1;
    QString name;
    name.reserve(static_cast<qsizetype>(kind.size()) + NumberRoom * static_cast<qsizetype>(numbers.size()));
    name.append(QLatin1String(kind.data(), static_cast<qsizetype>(kind.size())));
    for (long long number : numbers) {
        char digits[NumberRoom];
        digits[0] = '-';
        // The number is written after the dash; the buffer always fits it, so ptr marks its end.
        const char* end = std::to_chars(digits + 1, digits + NumberRoom, number).ptr;
        name.append(QLatin1String(digits, end - digits));
    }
    return name;
}

}  // namespace oskel::ui
