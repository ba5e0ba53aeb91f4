// The work the benchmarks time, shared by the Google Benchmark program and the portable rates
// program that runs on every processor.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/calculator.h"
#include "engine/headless_host.h"

namespace oskel::bench {

// Number entry and arithmetic through the key handler, each key with its display refresh:
// 1 2 . 5 ENTER 3 × 7 + CHS, then R↓ four times.
constexpr std::array<int, 14> ArithmeticKeys{1, 2, 48, 5, 36, 3, 20, 7, 40, 16, 33, 33, 33, 33};

// LBL 0, RCL 0, 1, +, STO 0, x≠0, GTO 0: a loop that never ends, each line decoded and
// carried out by its own tick.
inline std::vector<std::string> EndlessLoopProgram() {
    return {"42 21 0", "45 0", "1", "40", "44 0", "43 30", "22 0"};
}

// A calculator without a window, started as the application starts.
struct Machine {
    Machine() { calculator.FormShow(); }
    void Press(std::initializer_list<int> keys) {
        for (int key : keys) calculator.Click(key);
    }
    HeadlessHost host;
    Calculator calculator{host};
};

}  // namespace oskel::bench
