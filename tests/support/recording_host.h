#pragma once

#include <vector>

#include "engine/headless_host.h"

namespace oskel::testing {

// Records what the calculator asks of the windows around it.
class RecordingHost : public HeadlessHost {
public:
    std::vector<char> RadixMarkChecks;
    std::vector<bool> ProgramRefreshes;  // the `full` argument of each refresh
    int InspectorHides = 0;

    void SetRadixMarkChecks(char radixMark) override { RadixMarkChecks.push_back(radixMark); }
    void UpdateFrmProg(bool full) override { ProgramRefreshes.push_back(full); }
    void HideInspectorWindows() override { ++InspectorHides; }
};

}  // namespace oskel::testing
