/*
 * Builds the message box text for an exception that escaped a command; a FloatFault keeps its
 * text, anything else gets a generic prefix.
 */
#include "functions/failure_report.h"

#include "functions/float_fault.h"

namespace oskel {

std::string FailureMessage(const std::exception& failure) {
    if (dynamic_cast<const FloatFault*>(&failure) != nullptr) return std::string(failure.what()) + ".";
    return std::string("The command could not be completed: ") + failure.what() + ".";
}

std::string UnknownFailureMessage() {
    return "The command could not be completed.";
}

}  // namespace oskel
