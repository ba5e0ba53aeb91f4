#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "display/display_model.h"
#include "engine/machine_state.h"

namespace oskel::cli {

// A number as JSON: integral values as integers, others in their shortest round-trip
// form, non-finite ones as the strings "inf", "-inf" and "nan".
nlohmann::ordered_json JsonNumber(double value);

// Any bytes as a JSON string: valid UTF-8 passes unchanged, and every byte that is not
// part of a valid UTF-8 sequence stands for the Latin-1 character of its code, so no
// text makes the report fail and none of its bytes is lost.
std::string JsonText(std::string_view bytes);

// The whole report of --json: display, stack, registers, flags, modes, program and the
// messages shown, in that order.
nlohmann::ordered_json JsonReport(const MachineState& state, const DisplayModel& screen,
                                  const std::vector<std::string>& messages);

}  // namespace oskel::cli
