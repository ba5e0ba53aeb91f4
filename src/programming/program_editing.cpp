// Program memory in program mode: storing and deleting steps, BST, P/R, CLEAR PRGM, MEM.
#include <algorithm>
#include <string>
#include <string_view>

#include "display/message_texts.h"
#include "engine/calculator.h"

namespace oskel {

namespace {

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void Calculator::StoreProgramStep() {
    if (Program.size() >= MostProgramLines) {
        Error(MessageText::ProgramMemoryFull);  // the step is not stored
        return;
    }
    const int lineCount = static_cast<int>(Program.size());
    const int index = std::clamp(ProgramPointer, 0, lineCount);
    Program.insert(Program.begin() + index, std::string(TrimBlanks(KeyBuffer)));
    ProgramPointer = index + 1;
    UpdateFrmProg(true);
}

void Calculator::DeleteProgramStep() {
    // At step 000 there is no step to delete.
    if (ProgramPointer <= 0 || ProgramPointer > static_cast<int>(Program.size())) return;
    Program.erase(Program.begin() + (ProgramPointer - 1));
    --ProgramPointer;
    UpdateFrmProg(true);
}

void Calculator::gBST() {
    if (ProgramPointer > 0) {
        --ProgramPointer;
        if (ProgramPointer == 0) ProgramPointer = static_cast<int>(Program.size());
    } else {
        ProgramPointer = 0;
    }
    UpdateFrmProg(false);
    Display();
}

void Calculator::gPR() {
    if (OperatingMode == ProgramMode) {
        OperatingMode = RunMode;
        SaveOskel();
        return;
    }
    // Program mode from a run can only come from outside the keyboard: stop the run first.
    if (OperatingMode == Running) EnableTimer1(false);
    OperatingMode = ProgramMode;
    ProgramPointer = std::clamp(ProgramPointer, 0, static_cast<int>(Program.size()));
}

void Calculator::fClearPRGM() {
    if (OperatingMode == ProgramMode) {
        Program.clear();
        ProgramPointer = 0;
        ProgramName = "(none)";
        UpdateFrmProg(true);
    } else if (OperatingMode == RunMode) {
        ProgramPointer = std::min(1, static_cast<int>(Program.size()));
        UpdateFrmProg(false);
        EndOperation();
    }
}

void Calculator::gMem() {
    const long long freeSteps = 999 - static_cast<long long>(Program.size());
    Error(MessageText::Memory(freeSteps, RadixMark));
}

}  // namespace oskel
