// Labels, GTO, GSB, RTN and the label keys A..E.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "display/message_texts.h"
#include "engine/calculator.h"
#include "programming/label_search.h"

namespace oskel {

namespace {

// Far beyond any real nesting, but a program that calls itself without end stops here
// instead of filling the memory.
constexpr std::size_t MostReturnAddresses = 1'000'000;

// The label code of a GTO or GSB line: at most two characters after its first blank.
std::string_view LabelOperand(std::string_view line) {
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return {};
    return line.substr(blank + 1, 2);
}

// The line a running program is carrying out.
std::string_view CurrentLine(const std::vector<std::string>& program, int pointer) {
    if (pointer < 0 || pointer >= static_cast<int>(program.size())) return {};
    return program[pointer];
}

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void Calculator::fLBL() {}

void Calculator::GTO() {
    if (OperatingMode == ProgramMode) return;
    EndOperation();
    if (OperatingMode == Running) {
        GoToLabel(LabelOperand(CurrentLine(Program, ProgramPointer)));
    } else {
        ProgramPointer = 0;
        GoToLabel(LabelOperand(KeyBuffer));
    }
}

void Calculator::GSB() {
    if (OperatingMode == ProgramMode) return;
    EndOperation();
    if (OperatingMode == Running) {
        CallLabel(TrimBlanks(LabelOperand(CurrentLine(Program, ProgramPointer))));
    } else {
        ProgramPointer = 0;
        // Keyed, the code starts at the fourth character: "32 11" calls A.
        const std::string_view keys = KeyBuffer;
        CallLabel(TrimBlanks(keys.substr(std::min<std::size_t>(3, keys.size()), 2)));
    }
}

void Calculator::GTOI() {
    if (OperatingMode == ProgramMode) return;
    EndOperation();
    // Keyed, GTO I finds its label from the top, as keyed GTO does.
    if (OperatingMode != Running) ProgramPointer = 0;
    GoToLabel(IndirectLabelCode(Memory[MemI]));
}

void Calculator::GSBI() {
    if (OperatingMode == ProgramMode) return;
    EndOperation();
    if (OperatingMode != Running) ProgramPointer = 0;
    CallLabel(IndirectLabelCode(Memory[MemI]));
}

void Calculator::GoToLabel(std::string_view code) {
    ProgramPointer = code.empty() ? -1 : FindLabel(Program, LabelLine(code), ProgramPointer);
    if (ProgramPointer < 0) {
        Error(MessageText::LabelError);
        return;
    }
    UpdateFrmProg(false);
}

void Calculator::CallLabel(std::string_view code) {
    if (OperatingMode == Running && ReturnStack.size() >= MostReturnAddresses) {
        Error(MessageText::ReturnStackError);  // the pointer stays on the call, as a fault leaves it
        return;
    }
    const int returnAddress = ProgramPointer;
    ProgramPointer = code.empty() ? -1 : FindLabel(Program, LabelLine(code), ProgramPointer);
    if (ProgramPointer < 0) {
        Error(MessageText::LabelError);  // a failed call leaves no return address behind
        return;
    }
    if (OperatingMode == Running) {
        ReturnStack.push_front(returnAddress);
    } else {
        RunProg();
    }
}

void Calculator::gRTN() {
    UpdateFrmProg(false);
    if (ReturnStack.empty()) {
        StopRequested = true;
        KeyBuffer.clear();
        ProgramPointer = 0;
        UpdateFrmProg(false);  // the program window follows the pointer back to step 000
        EndOperation();
        Display();
        return;
    }
    ProgramPointer = ReturnStack.front();
    ReturnStack.pop_front();
    // A number keyed in the subroutine ends there, as at every other return.
    EndOperation();
}

void Calculator::StartAtLabel(const std::string& code) {
    EndOperation();
    ProgramPointer = FindLine(Program, LabelLine(code));
    if (ProgramPointer < 0) {
        ProgramPointer = 0;
        Error(MessageText::LabelError);
        return;
    }
    if (OperatingMode != Running) RunProg();
}

void Calculator::fA() {
    StartAtLabel("11");
}
void Calculator::fB() {
    StartAtLabel("12");
}
void Calculator::fC() {
    StartAtLabel("13");
}
void Calculator::fD() {
    StartAtLabel("14");
}
void Calculator::fE() {
    StartAtLabel("15");
}

}  // namespace oskel
