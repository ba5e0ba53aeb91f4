// SST: one step forward; in run mode the step is also shown and carried out.
#include "display/message_texts.h"
#include "engine/calculator.h"
#include "engine/scoped_value.h"

namespace oskel {

void Calculator::SST() {
    // SST is never a program step; a line holding it (from a file) does nothing when run.
    if (OperatingMode == Running || SingleStepInProgress) return;
    const ScopedValue step(SingleStepInProgress, true);
    const int lineCount = static_cast<int>(Program.size());
    if (lineCount == 0) {
        ShowProgStep(MessageText::StepZero);
        return;
    }
    if (OperatingMode != ProgramMode) {
        // After the last line has run, single-stepping starts again at step 001.
        if (ProgramPointer < 0 || ProgramPointer >= lineCount) ProgramPointer = 0;
        ShowProgStep(" " + Program[ProgramPointer]);
        // A menu command during the preview (a program loaded, Reinit) may have taken the line.
        if (ProgramPointer >= static_cast<int>(Program.size())) return;
        ExecuteProgramLine();
    }
    ++ProgramPointer;
    UpdateFrmProg(false);
    if (ProgramPointer > lineCount) ProgramPointer = 1;
}

}  // namespace oskel
