/*
 * Builds a 256-entry table at compile time that maps each character to its lit segments, with bit
 * n standing for segment letter 'A' + n. SegmentsOf is then one indexed load, and a character
 * missing from Glyphs maps to zero.
 */
#include "display/segment_table.h"

#include <array>
#include <string_view>

namespace oskel {
namespace {

struct Glyph {
    char Character;
    std::string_view Segments;
};

constexpr Glyph Glyphs[] = {
    {'-', "G"},      {'0', "ABCDEF"}, {'1', "BC"},    {'2', "ABDEG"},   {'3', "ABCDG"},  {'4', "BCFG"},
    {'5', "ACDFG"},  {'6', "ACDEFG"}, {'7', "ABC"},   {'8', "ABCDEFG"}, {'9', "ABCDFG"}, {'E', "ADEFG"},
    {'F', "AEFG"},   {'L', "DEF"},    {'P', "ABEFG"}, {'R', "AF"},      {'a', "ABCDEG"}, {'d', "BCDEG"},
    {'g', "ABCDFG"}, {'i', "B"},      {'n', "ABF"},   {'o', "CDEG"},    {'r', "EG"},     {'t', "DEFG"},
    {'u', "BFG"},    {'y', "BCDFG"},
};

constexpr auto BuildTable() {
    std::array<std::uint8_t, 256> table{};
    for (const auto& glyph : Glyphs) {
        std::uint8_t bits = 0;
        // Each segment letter sets bit letter - 'A': "BC" for '1' gives 0b110, which is SegB |
        // SegC.
        for (const char segment : glyph.Segments) bits |= static_cast<std::uint8_t>(1 << (segment - 'A'));
        table[static_cast<unsigned char>(glyph.Character)] = bits;
    }
    return table;
}

constexpr auto Table = BuildTable();

}  // namespace

std::uint8_t SegmentsOf(char c) {
    // The unsigned cast keeps negative chars within 0..255.
    return Table[static_cast<unsigned char>(c)];
}

}  // namespace oskel
