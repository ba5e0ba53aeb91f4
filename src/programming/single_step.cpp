// SST: one step forward; in run mode the step is also shown and carried out.
#include <exception>

#include "display/message_texts.h"
#include "engine/calculator.h"
#include "engine/scoped_value.h"
#include "functions/float_fault.h"

namespace oskel {

void Calculator::SST() {
    // SST is never a program step; a line holding it (from a file) does nothing when run.
    if (OperatingMode == Running || SingleStepInProgress) return;
    const int lineCount = static_cast<int>(Program.size());
    if (lineCount == 0) {
        ShowProgStep(MessageText::StepZero);
        return;
    }
    if (OperatingMode == ProgramMode) return StepPast(lineCount);
    // After the last line has run, single-stepping starts again at step 001.
    if (ProgramPointer < 0 || ProgramPointer >= lineCount) ProgramPointer = 0;
    ShowProgStep(" " + Program[ProgramPointer], true);  // CarryOutShownStep follows
}

void Calculator::CarryOutShownStep() {
    const int lineCount = static_cast<int>(Program.size());
    if (ProgramPointer < 0 || ProgramPointer >= lineCount) return;
    try {
        const ScopedValue step(SingleStepInProgress, true);
        ExecuteProgramLine();
    } catch (const std::exception& failure) {
        AbandonKey(FailureMessage(failure));
        return;
    }
    StepPast(lineCount);
}

void Calculator::StepPast(int lineCount) {
    ++ProgramPointer;
    UpdateFrmProg(false);
    if (ProgramPointer > lineCount) ProgramPointer = 1;
}

}  // namespace oskel
