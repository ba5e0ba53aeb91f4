#pragma once

#include <string>

namespace oskel {

// Every message the display shows, eleven positions each (shorter ones leave the last
// positions blank).
namespace MessageText {
inline const std::string MathError = "  Error 0  ";
inline const std::string StatisticsError = "  Error 2  ";
inline const std::string IndexError = "  Error 3  ";
inline const std::string LabelError = "  Error 4  ";
inline const std::string ReturnStackError = "  Error 5  ";  // subroutines nested too deep
inline const std::string ProgramMemoryFull = "  Error 6  ";
inline const std::string ReinitError = "  Pr Error ";
inline const std::string TenPowerOverflow = " 9.99999 99";  // 10^x shows it for every fault
inline const std::string Running = "  Running  ";
inline const std::string Blank = "           ";
inline const std::string StepZero = " 000-";

// MEM: the free program lines and the radix mark in use, " P-n, r- .9".
inline std::string Memory(int freeSteps, char radixMark) {
    return " P-" + std::to_string(freeSteps) + ", r- " + radixMark + "9";
}
}  // namespace MessageText

}  // namespace oskel
