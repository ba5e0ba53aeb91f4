# Runs each call of a golden keystroke case with --json through a native oskel-cli and through
# the target's, and compares all that each prints and its exit status: the display and every
# register to the last bit are the same on every processor.
#   cmake -DREFERENCE=<native oskel-cli> -DCLI=<target's oskel-cli> -DRUNNER=<node | qemu-aarch64;-L;DIR>
#         -DCASE=<dir/NAME> -DSCRATCH=<empty dir> -P same_on_target.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/golden_calls.cmake)

# The calls known to answer differently on a target, as "NAME call-number: the reason". None.
# Such a call could only come from a function of a rare argument: on x86-64 the exponentials,
# logarithms and trigonometric functions are the C library's x87 ones, kept as they are, which
# round about one random argument in 4,000 (log10, acosh, tan) one unit apart in the last bit
# from the binary128 ones that the other targets use. No golden call meets one.
set(known_differences)

get_filename_component(name "${CASE}" NAME)
foreach(side reference target)
    golden_calls()  # a fresh folder for each side: the calls may write files there
    set(command "${REFERENCE}")
    if(side STREQUAL "target")
        set(command ${RUNNER} "${CLI}")
    endif()
    set(index 0)
    foreach(call IN LISTS calls)
        separate_arguments(arguments UNIX_COMMAND "${call}")
        execute_process(COMMAND ${command} --json ${arguments}
            WORKING_DIRECTORY "${here}"
            INPUT_FILE "${input}"
            OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
        set(${side}_${index} "status ${status}\nstandard output:\n${out}\nstandard error:\n${err}")
        math(EXPR index "${index} + 1")
    endforeach()
endforeach()

set(differences "")
math(EXPR last "${index} - 1")
foreach(i RANGE ${last})
    if(reference_${i} STREQUAL target_${i})
        continue()
    endif()
    set(known FALSE)
    foreach(difference IN LISTS known_differences)
        if(difference MATCHES "^${name} ${i}:")
            set(known TRUE)
        endif()
    endforeach()
    if(NOT known)
        string(APPEND differences "call ${i}:\nnative:\n${reference_${i}}\ntarget:\n${target_${i}}\n")
    endif()
endforeach()
if(differences)
    message(FATAL_ERROR "${name} answers differently on the target:\n${differences}")
endif()
