#pragma once

#include <cstddef>
#include <system_error>
#include <type_traits>

#include "engine/machine_state.h"

namespace oskel {

// Why a file was refused where the system itself has no error of its own.
enum class FileRefusal {
    NotARegularFile = 1,
    TooLarge,      // more than MostFileBytes
    TooManyLines,  // a program of more than MostProgramLines lines
    HoldsNul,      // a text file with a NUL byte in it
};
std::error_code make_error_code(FileRefusal refusal);

// What the last failed system call reported (errno); an input/output error where it said nothing.
std::error_code LastSystemError();

// The most a state file or a program file may hold, far above any real use (the most
// program lines, MostProgramLines, is program memory's own bound).
inline constexpr std::size_t MostFileBytes = std::size_t{64} << 20;

}  // namespace oskel

template <>
struct std::is_error_code_enum<oskel::FileRefusal> : std::true_type {};
