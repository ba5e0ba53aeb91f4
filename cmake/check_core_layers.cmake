# Fails when an include runs against the direction of the core's layers.
#   cmake -DSOURCE_DIR=<tree with src/> -P check_core_layers.cmake
#
# The core's folders are layers, from the bottom: engine (machine state, decoder, keyboard,
# host, clock), functions, display, persistence, programming. A file includes headers of its
# own folder and of the folders below it. Above them all sits the calculator: its face
# (engine/calculator_face.h), its class (engine/calculator.h), and its operations, whose
# definitions live in the folder of their subsystem and include calculator.h (the functions
# through functions/operation_support.h); those files may include any folder. The front ends
# (cli/, ui/) see only the face: they never include calculator.h.
cmake_minimum_required(VERSION 3.20)
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
set(layers engine functions display persistence programming)
set(calculator_headers engine/calculator.h engine/calculator_face.h functions/operation_support.h)
set(include_regex "^[ \t]*#[ \t]*include[ \t]*\"([a-z_]+)/[^\"]+\"")

set(offenders "")
foreach(layer IN LISTS layers)
    list(FIND layers ${layer} rank)
    file(GLOB layer_files ${SOURCE_DIR}/src/${layer}/*)
    list(SORT layer_files)
    foreach(file IN LISTS layer_files)
        file(RELATIVE_PATH name ${SOURCE_DIR}/src ${file})
        file(STRINGS ${file} includes REGEX "${include_regex}")
        set(of_calculator FALSE)
        if(name IN_LIST calculator_headers)
            set(of_calculator TRUE)
        endif()
        foreach(header IN LISTS calculator_headers)
            if(includes MATCHES "\"${header}\"")
                set(of_calculator TRUE)
            endif()
        endforeach()
        if(of_calculator)
            continue()
        endif()
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "${include_regex}.*" "\\1" folder "${line}")
            list(FIND layers ${folder} included_rank)
            if(included_rank GREATER rank)
                string(APPEND offenders "${file}: ${line}\n")
            endif()
        endforeach()
    endforeach()
endforeach()

file(GLOB_RECURSE front_end_files ${SOURCE_DIR}/src/cli/* ${SOURCE_DIR}/src/ui/*)
list(SORT front_end_files)
foreach(file IN LISTS front_end_files)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"engine/calculator\\.h\"")
    if(lines)
        string(APPEND offenders "${file}: ${lines} (front ends include engine/calculator_face.h)\n")
    endif()
endforeach()

if(offenders)
    message(FATAL_ERROR "An include runs against the layers of the core:\n${offenders}")
endif()
