# Runs one golden keystroke case through oskel-cli and compares what it prints.
#   cmake -DCLI=<oskel-cli> -DCASE=<dir/NAME> -DSCRATCH=<empty dir> -P run_golden.cmake
# NAME.keys   the arguments of each call; calls are separated by a line "---"; "#" starts a
#             comment; @SCRATCH@ stands for a fresh directory of this case, @HERE@ for the
#             folder of the case
# NAME.out    what the calls print on standard output, one after the other
# NAME.stdin  standard input of every call (optional; empty otherwise)
# NAME.status the exit status of each call (optional; 0 for each otherwise)
# NAME.err    what the calls print on standard error (optional; not compared otherwise)
cmake_minimum_required(VERSION 3.25)

get_filename_component(here "${CASE}" DIRECTORY)
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")

file(READ "${CASE}.keys" script)
string(REPLACE "@SCRATCH@" "${SCRATCH}" script "${script}")
string(REPLACE "@HERE@" "${here}" script "${script}")
string(REGEX REPLACE "#[^\n]*" "" script "${script}")
string(REPLACE ";" "" script "${script}")  # no key or option holds one
string(REGEX REPLACE "\n---[ \t]*(\n|$)" "\n;\n" calls "${script}")

set(input "${SCRATCH}/empty.stdin")
file(WRITE "${input}" "")
if(EXISTS "${CASE}.stdin")
    set(input "${CASE}.stdin")
endif()

set(expected_status "")
if(EXISTS "${CASE}.status")
    file(READ "${CASE}.status" expected_status)
    string(STRIP "${expected_status}" expected_status)
    string(REGEX REPLACE "[ \t\n]+" ";" expected_status "${expected_status}")
endif()

set(all_out "")
set(all_err "")
set(statuses "")
foreach(call IN LISTS calls)
    string(REPLACE "\n" " " call "${call}")
    separate_arguments(arguments UNIX_COMMAND "${call}")
    execute_process(COMMAND "${CLI}" ${arguments}
        WORKING_DIRECTORY "${here}"
        INPUT_FILE "${input}"
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
    string(APPEND all_out "${out}")
    string(APPEND all_err "${err}")
    list(APPEND statuses "${status}")
    if(NOT EXISTS "${CASE}.status")
        list(APPEND expected_status 0)
    endif()
endforeach()

set(failed FALSE)
file(READ "${CASE}.out" expected_out)
if(NOT all_out STREQUAL expected_out)
    message(SEND_ERROR "standard output differs\n--- expected\n${expected_out}--- printed\n${all_out}---")
    set(failed TRUE)
endif()
if(NOT statuses STREQUAL expected_status)
    message(SEND_ERROR "exit status ${statuses}, expected ${expected_status}")
    set(failed TRUE)
endif()
if(EXISTS "${CASE}.err")
    file(READ "${CASE}.err" expected_err)
    if(NOT all_err STREQUAL expected_err)
        message(SEND_ERROR "standard error differs\n--- expected\n${expected_err}--- printed\n${all_err}---")
        set(failed TRUE)
    endif()
endif()
if(failed)
    message(FATAL_ERROR "golden case ${CASE} failed (standard error was:\n${all_err})")
endif()
