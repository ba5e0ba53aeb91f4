#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace oskel {

// The program line that marks a label: "42 21 " + the label's code ("11" is A, "3" is 3).
std::string LabelLine(std::string_view code);

// Where the label line stands: the first exact match from `from` to the last line, else the
// first line from the top that matches without regard to letter case; -1 when none does.
int FindLabel(const std::vector<std::string>& program, std::string_view labelLine, int from);

// The first line from the top that equals `text` exactly; -1 when none does.
int FindLine(const std::vector<std::string>& program, std::string_view text);

// The label code that the index register names for GTO I and GSB I: 0..9 are the digit
// labels, 10..14 the labels A..E. Empty when the value names no label.
std::string IndirectLabelCode(double index);

}  // namespace oskel
