# Fails when a file of the core includes a Qt header or a header of a front end (cli/, ui/).
#   cmake -DSOURCE_DIR=<tree with src/> -P check_core_free_of_qt.cmake
file(GLOB_RECURSE core_files
    ${SOURCE_DIR}/src/engine/* ${SOURCE_DIR}/src/functions/* ${SOURCE_DIR}/src/programming/*
    ${SOURCE_DIR}/src/display/* ${SOURCE_DIR}/src/persistence/*)
list(SORT core_files)
set(offenders "")
foreach(file IN LISTS core_files)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]*|qt[a-z]*/|cli/|ui/)")
    if(lines)
        string(APPEND offenders "${file}: ${lines}\n")
    endif()
endforeach()
if(offenders)
    message(FATAL_ERROR "The core must not include Qt or front-end headers:\n${offenders}")
endif()
