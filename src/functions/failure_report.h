#pragma once

#include <exception>
#include <string>

namespace oskel {

// The message box text for a failure that left an operation: a floating-point fault keeps
// its own text with a full stop, anything else says that the command was not finished.
std::string FailureMessage(const std::exception& failure);
std::string UnknownFailureMessage();

}  // namespace oskel
