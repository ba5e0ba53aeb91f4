# The calls of a golden keystroke case CASE (see run_golden.cmake), in a fresh folder SCRATCH:
# golden_calls() sets `here` (the case's folder), `calls` (a list, the arguments of each call
# on one line) and `input` (the file each call reads as standard input).
macro(golden_calls)
    get_filename_component(here "${CASE}" DIRECTORY)
    file(REMOVE_RECURSE "${SCRATCH}")
    file(MAKE_DIRECTORY "${SCRATCH}")

    file(READ "${CASE}.keys" script)
    string(REPLACE "@SCRATCH@" "${SCRATCH}" script "${script}")
    string(REPLACE "@HERE@" "${here}" script "${script}")
    string(REGEX REPLACE "#[^\n]*" "" script "${script}")
    string(REPLACE ";" "" script "${script}")  # no key or option holds one
    string(REGEX REPLACE "\n---[ \t]*(\n|$)" "\n;\n" calls "${script}")
    list(TRANSFORM calls REPLACE "\n" " ")

    set(input "${SCRATCH}/empty.stdin")
    file(WRITE "${input}" "")
    if(EXISTS "${CASE}.stdin")
        set(input "${CASE}.stdin")
    endif()
endmacro()
