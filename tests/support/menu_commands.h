#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/calculator.h"

namespace oskel::testing {

// The menu and window commands that change nothing outside the calculator, for tests that try
// each of them at any moment.
inline std::vector<std::pair<const char*, std::function<void(Calculator&)>>> MenuCommands() {
    return {
        {"copy", [](Calculator& c) { c.Copytoclipboard1Click(); }},
        {"paste", [](Calculator& c) { c.PasteNumber("-1.5E3"); }},
        {"show running", [](Calculator& c) { c.ShowRunning1Click(); }},
        {"full speed", [](Calculator& c) { c.Runatfullspeed1Click(); }},
        {"reinit", [](Calculator& c) { c.Reinit1Click(); }},
        {"comma", [](Calculator& c) { c.RadixmarkComma1Click(); }},
        {"dot", [](Calculator& c) { c.RadixMarkDot1Click(); }},
        {"select row", [](Calculator& c) { c.grdProgSelectCell(2); }},
        {"stop", [](Calculator& c) { c.StopRun(); }},
    };
}

}  // namespace oskel::testing
