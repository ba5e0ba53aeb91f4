// Operations not built yet: each reports itself instead of doing nothing.
#include "engine/calculator.h"

namespace oskel {

// Each body passes its own name to PendingOperation, so whatever that reports names the key or
// command that was asked for; no calculator state is changed here.
void Calculator::DeleteProgramStep() {
    PendingOperation("DeleteProgramStep");
}

void Calculator::StoreProgramStep() {
    PendingOperation("StoreProgramStep");
}

void Calculator::SST() {
    PendingOperation("SST");
}

void Calculator::gBST() {
    PendingOperation("gBST");
}

void Calculator::gPR() {
    PendingOperation("gPR");
}

void Calculator::fClearPRGM() {
    PendingOperation("fClearPRGM");
}

void Calculator::gMem() {
    PendingOperation("gMem");
}

void Calculator::RunProg() {
    PendingOperation("RunProg");
}

// A timer tick only reports here, so no program line is carried out and the pointer does not move.
void Calculator::Timer1Timer() {
    PendingOperation("Timer1Timer");
}

void Calculator::RS() {
    PendingOperation("RS");
}

void Calculator::fA() {
    PendingOperation("fA");
}

void Calculator::fB() {
    PendingOperation("fB");
}

void Calculator::fC() {
    PendingOperation("fC");
}

void Calculator::fD() {
    PendingOperation("fD");
}

void Calculator::fE() {
    PendingOperation("fE");
}

void Calculator::fLBL() {
    PendingOperation("fLBL");
}

void Calculator::GTO() {
    PendingOperation("GTO");
}

void Calculator::GSB() {
    PendingOperation("GSB");
}

void Calculator::GTOI() {
    PendingOperation("GTOI");
}

void Calculator::GSBI() {
    PendingOperation("GSBI");
}

void Calculator::gRTN() {
    PendingOperation("gRTN");
}

void Calculator::fPSE() {
    PendingOperation("fPSE");
}

void Calculator::fUser() {
    PendingOperation("fUser");
}

void Calculator::ShowRunning1Click() {
    PendingOperation("ShowRunning1Click");
}

// The conditional tests only report, so nothing here decides whether the following step is
// skipped.
void Calculator::fxEQy() {
    PendingOperation("fxEQy");
}

void Calculator::fxGTy() {
    PendingOperation("fxGTy");
}

void Calculator::fxLEy() {
    PendingOperation("fxLEy");
}

void Calculator::fxNEy() {
    PendingOperation("fxNEy");
}

void Calculator::gxEQ0() {
    PendingOperation("gxEQ0");
}

void Calculator::gxGT0() {
    PendingOperation("gxGT0");
}

void Calculator::gxLT0() {
    PendingOperation("gxLT0");
}

void Calculator::gxNE0() {
    PendingOperation("gxNE0");
}

// The flag number is unnamed and unused, so setting, clearing or testing any flag reports the same
// name.
void Calculator::gSF(int) {
    PendingOperation("gSF");
}

void Calculator::gCF(int) {
    PendingOperation("gCF");
}

void Calculator::gCheckF(int) {
    PendingOperation("gCheckF");
}

void Calculator::fDSE() {
    PendingOperation("fDSE");
}

void Calculator::fISG() {
    PendingOperation("fISG");
}

// Returns false after the report, so a caller sees a failed load; program memory and its name are
// not touched here.
bool Calculator::LoadProgram(const std::string&) {
    PendingOperation("LoadProgram");
    return false;
}

// Likewise false: no file is written, and the caller sees a failed save.
bool Calculator::SaveProgram(const std::string&) {
    PendingOperation("SaveProgram");
    return false;
}

}  // namespace oskel
