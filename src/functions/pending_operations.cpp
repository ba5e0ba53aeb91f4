// Operations not built yet: each reports itself instead of doing nothing.
#include "engine/calculator.h"

namespace oskel {

// RCL n calls Enter to lift the stack before it recalls a register. The string passed is this
// member's own name, as in every member here, so a report names exactly the member that was
// called.
void Calculator::Enter() {
    PendingOperation("Enter");
}

// y^x calls StackDown after it computes its result and before it stores that result in X.
void Calculator::StackDown() {
    PendingOperation("StackDown");
}

// No member here reads or writes X, Y, LAST X or Memory itself; PendingOperation is the only call
// made.
void Calculator::Plus() {
    PendingOperation("Plus");
}

void Calculator::Minus() {
    PendingOperation("Minus");
}

void Calculator::Multiply() {
    PendingOperation("Multiply");
}

void Calculator::Divide() {
    PendingOperation("Divide");
}

void Calculator::RollDown() {
    PendingOperation("RollDown");
}

void Calculator::gRollUp() {
    PendingOperation("gRollUp");
}

void Calculator::ExchangeXY() {
    PendingOperation("ExchangeXY");
}

void Calculator::gClearx() {
    PendingOperation("gClearx");
}

void Calculator::gLastX() {
    PendingOperation("gLastX");
}

void Calculator::SquareRoot() {
    PendingOperation("SquareRoot");
}

void Calculator::RaiseToEPower() {
    PendingOperation("RaiseToEPower");
}

void Calculator::RaiseTo10Power() {
    PendingOperation("RaiseTo10Power");
}

void Calculator::RaiseToNPower() {
    PendingOperation("RaiseToNPower");
}

void Calculator::Reciproke() {
    PendingOperation("Reciproke");
}

// The trigonometric members through gArcHypTan compute nothing here, so the angle mode chosen by
// gDeg, gRad or gGRD has no effect on them.
void Calculator::Sinus() {
    PendingOperation("Sinus");
}

void Calculator::Cosinus() {
    PendingOperation("Cosinus");
}

void Calculator::Tangens() {
    PendingOperation("Tangens");
}

void Calculator::gArcSin() {
    PendingOperation("gArcSin");
}

void Calculator::gArcCos() {
    PendingOperation("gArcCos");
}

void Calculator::gArcTan() {
    PendingOperation("gArcTan");
}

void Calculator::fHypSin() {
    PendingOperation("fHypSin");
}

void Calculator::fHypCos() {
    PendingOperation("fHypCos");
}

void Calculator::fHypTan() {
    PendingOperation("fHypTan");
}

void Calculator::gArcHypSin() {
    PendingOperation("gArcHypSin");
}

void Calculator::gArcHypCos() {
    PendingOperation("gArcHypCos");
}

void Calculator::gArcHypTan() {
    PendingOperation("gArcHypTan");
}

void Calculator::gSquare() {
    PendingOperation("gSquare");
}

void Calculator::gNatLog() {
    PendingOperation("gNatLog");
}

void Calculator::gTenLog() {
    PendingOperation("gTenLog");
}

// gPercent and gDeltaPercent leave both Y and X as they were.
void Calculator::gPercent() {
    PendingOperation("gPercent");
}

void Calculator::gDeltaPercent() {
    PendingOperation("gDeltaPercent");
}

void Calculator::gAbsolut() {
    PendingOperation("gAbsolut");
}

void Calculator::fPi() {
    PendingOperation("fPi");
}

void Calculator::fRandom() {
    PendingOperation("fRandom");
}

void Calculator::StoRandom() {
    PendingOperation("StoRandom");
}

void Calculator::fFrac() {
    PendingOperation("fFrac");
}

void Calculator::gInt() {
    PendingOperation("gInt");
}

void Calculator::gRound() {
    PendingOperation("gRound");
}

void Calculator::gDeg() {
    PendingOperation("gDeg");
}

void Calculator::gRad() {
    PendingOperation("gRad");
}

void Calculator::gGRD() {
    PendingOperation("gGRD");
}

// x! here does no factorial or Gamma work and does not set LAST X.
void Calculator::fFaculteit() {
    PendingOperation("fFaculteit");
}

void Calculator::fPyx() {
    PendingOperation("fPyx");
}

void Calculator::gCxy() {
    PendingOperation("gCxy");
}

// SigmaPlus, gSigmaMinus and the other statistics members through fClearSigma read and change no
// summation registers here.
void Calculator::SigmaPlus() {
    PendingOperation("SigmaPlus");
}

void Calculator::gSigmaMinus() {
    PendingOperation("gSigmaMinus");
}

void Calculator::gMeanX() {
    PendingOperation("gMeanX");
}

void Calculator::gStandardDev() {
    PendingOperation("gStandardDev");
}

void Calculator::fLR() {
    PendingOperation("fLR");
}

void Calculator::fyr() {
    PendingOperation("fyr");
}

void Calculator::RCLSigma() {
    PendingOperation("RCLSigma");
}

void Calculator::fClearSigma() {
    PendingOperation("fClearSigma");
}

// The register index and the value are unnamed and dropped, so nothing here checks the index
// against the registers. The same holds for the four STO arithmetic members below.
void Calculator::STO(int, double) {
    PendingOperation("STO");
}

void Calculator::STODiv(int, double) {
    PendingOperation("STODiv");
}

void Calculator::STOMult(int, double) {
    PendingOperation("STOMult");
}

void Calculator::STOMinus(int, double) {
    PendingOperation("STOMinus");
}

void Calculator::STOPlus(int, double) {
    PendingOperation("STOPlus");
}

// The index is dropped here as well, and no stack lift through Enter takes place.
void Calculator::RCL(int) {
    PendingOperation("RCL");
}

// The indirect forms take no argument because their register would come from I, and these members
// never read I.
void Calculator::Sto_i() {
    PendingOperation("Sto_i");
}

void Calculator::StoI() {
    PendingOperation("StoI");
}

void Calculator::StoDiv_i() {
    PendingOperation("StoDiv_i");
}

void Calculator::StoMult_i() {
    PendingOperation("StoMult_i");
}

void Calculator::StoMinus_i() {
    PendingOperation("StoMinus_i");
}

void Calculator::StoPlus_i() {
    PendingOperation("StoPlus_i");
}

void Calculator::RCL_i() {
    PendingOperation("RCL_i");
}

void Calculator::RCLI() {
    PendingOperation("RCLI");
}

void Calculator::fExchangeXI() {
    PendingOperation("fExchangeXI");
}

void Calculator::fExchangeX_i() {
    PendingOperation("fExchangeX_i");
}

void Calculator::fClearReg() {
    PendingOperation("fClearReg");
}

void Calculator::fToHMS() {
    PendingOperation("fToHMS");
}

void Calculator::gToH() {
    PendingOperation("gToH");
}

void Calculator::fToRAD() {
    PendingOperation("fToRAD");
}

void Calculator::gToDEG() {
    PendingOperation("gToDEG");
}

void Calculator::fToRadSys() {
    PendingOperation("fToRadSys");
}

// Each member in this list is only its name string. Defining another one this way still needs a
// matching declaration in the Calculator class.
void Calculator::gToPolar() {
    PendingOperation("gToPolar");
}

}  // namespace oskel
