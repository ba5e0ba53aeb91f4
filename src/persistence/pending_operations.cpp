// Operations not built yet: each reports itself instead of doing nothing.
#include "engine/calculator.h"

namespace oskel {

void Calculator::SetStateDirectory(const std::string&) {
    PendingOperation("SetStateDirectory");
}

bool Calculator::SaveOskel() {
    PendingOperation("SaveOskel");
    return false;
}

void Calculator::GetPrevState() {
    PendingOperation("GetPrevState");
}

void Calculator::Reinit1Click() {
    PendingOperation("Reinit1Click");
}

}  // namespace oskel
