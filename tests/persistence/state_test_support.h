#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/calculator.h"
#include "engine/headless_host.h"
#include "engine/state_access.h"
#include "support/recording_host.h"
#include "support/temp_directory.h"

namespace oskel::testing {

// One run of the application: a calculator started over a state directory.
struct ApplicationRun {
    explicit ApplicationRun(const std::string& stateDirectory, char decimalSeparator = '.') {
        Calc.SetSystemDecimalSeparator(decimalSeparator);
        Calc.SetStateDirectory(stateDirectory);
        Calc.FormShow();
    }
    MachineState& State() { return StateAccess::Of(Calc); }

    RecordingHost Host;
    Calculator Calc{Host};
};

// A first run over an empty state directory, and later runs over the same directory.
class StateFileFixture : public ::testing::Test {
protected:
    std::filesystem::path File() const { return Dir / "Oskel0.ini"; }
    MachineState& State() { return First.State(); }

    ApplicationRun& Restart(char decimalSeparator = '.') {
        Later = std::make_unique<ApplicationRun>(Dir.String(), decimalSeparator);
        return *Later;
    }
    // Starts a run over a file written by hand.
    ApplicationRun& StartWith(std::string_view text, char decimalSeparator = '.') {
        TempDirectory::Write(File(), text);
        return Restart(decimalSeparator);
    }

    TempDirectory Dir;
    ApplicationRun First{Dir.String()};
    std::unique_ptr<ApplicationRun> Later;
};

}  // namespace oskel::testing
