# Fails when a file of the core includes a Qt header.
file(GLOB_RECURSE core_files
    ${SOURCE_DIR}/src/engine/* ${SOURCE_DIR}/src/functions/* ${SOURCE_DIR}/src/programming/*
    ${SOURCE_DIR}/src/display/* ${SOURCE_DIR}/src/persistence/*)
set(offenders "")
foreach(file IN LISTS core_files)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]*|qt[a-z]*/)")
    if(lines)
        list(APPEND offenders "${file}: ${lines}")
    endif()
endforeach()
if(offenders)
    message(FATAL_ERROR "The core must not include Qt headers:\n${offenders}")
endif()
