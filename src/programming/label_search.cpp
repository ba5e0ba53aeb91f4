/*
 * Builds label lines as a fixed prefix plus a code and finds them in the program: FindLabel scans
 * from a start index, then from the top allowing case differences; IndirectLabelCode turns an
 * index value into such a code.
 */
#include "programming/label_search.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/short_text.h"

namespace oskel {

namespace {

// Lengths must match; each byte passes through unsigned char before tolower.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

std::string LabelLine(std::string_view code) {
    std::string line = "42 21 ";
    line += code;
    return line;
}

int FindLabel(const std::vector<std::string>& program, std::string_view labelLine, int from) {
    const int count = static_cast<int>(program.size());
    for (int index = std::max(from, 0); index < count; ++index) {
        if (SameText(program[index], labelLine)) return index;
    }
    for (int index = 0; index < count; ++index) {
        if (SameText(program[index], labelLine) || SameIgnoringCase(program[index], labelLine)) return index;
    }
    return -1;
}

int FindLine(const std::vector<std::string>& program, std::string_view text) {
    const auto found = std::find(program.begin(), program.end(), text);
    return found == program.end() ? -1 : static_cast<int>(found - program.begin());
}

std::string IndirectLabelCode(double index) {
    const double number = std::trunc(index);
    // Truncation comes first: 9.7 gives "9", and -0.5 truncates to -0, which passes the test and
    // gives "0".
    if (number >= 0 && number <= 9) return std::to_string(static_cast<int>(number));
    // 12 gives "13", the code fC starts at.
    if (number >= 10 && number <= 14) return std::to_string(static_cast<int>(number) + 1);
    return {};
}

}  // namespace oskel
