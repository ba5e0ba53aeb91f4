// SST: one step forward; in run mode the step is also shown and carried out.
#include "engine/calculator.h"
#include "programming/scoped_flag.h"

namespace oskel {

void Calculator::SST() {
    // SST is never a program step; a line holding it (from a file) does nothing when run.
    if (OperatingMode == Running || SingleStepInProgress) return;
    const ScopedFlag step(SingleStepInProgress);
    const int lineCount = static_cast<int>(Program.size());
    if (lineCount == 0) {
        ShowProgStep(" 000-");
        return;
    }
    if (OperatingMode != ProgramMode) {
        // After the last line has run, single-stepping starts again at step 001.
        if (ProgramPointer < 0 || ProgramPointer >= lineCount) ProgramPointer = 0;
        ShowProgStep(" " + Program[ProgramPointer]);
        ExecuteProgramLine();
    }
    ++ProgramPointer;
    HostRef.UpdateFrmProg(false);
    if (ProgramPointer > lineCount) ProgramPointer = 1;
}

}  // namespace oskel
