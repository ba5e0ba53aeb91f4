# Fails when a file of the core includes a Qt header, a header of a front end (cli/, ui/) or of
# the operating system's layer (system/, which the browser page has not), and when a file of
# system/ includes Qt or a front end.
#   cmake -DSOURCE_DIR=<tree with src/> -P check_core_free_of_qt.cmake
# Each check: its name | the folders it reads | the includes they must not have.
set(checks
    "core|engine functions programming display persistence|Q[A-Za-z]*|qt[a-z]*/|cli/|ui/|system/"
    "system|system|Q[A-Za-z]*|qt[a-z]*/|cli/|ui/")
set(offenders "")
foreach(check IN LISTS checks)
    string(REPLACE "|" ";" parts "${check}")
    list(POP_FRONT parts part folders)
    string(REPLACE " " ";" folders "${folders}")
    list(JOIN parts "|" forbidden)
    set(files "")
    foreach(folder IN LISTS folders)
        file(GLOB_RECURSE folder_files ${SOURCE_DIR}/src/${folder}/*)
        list(APPEND files ${folder_files})
    endforeach()
    list(SORT files)
    foreach(file IN LISTS files)
        file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](${forbidden})")
        if(lines)
            string(APPEND offenders "${file} (${part}): ${lines}\n")
        endif()
    endforeach()
endforeach()
if(offenders)
    message(FATAL_ERROR "The core must not include Qt, front-end or system headers, nor system/ Qt or "
                        "front-end ones:\n${offenders}")
endif()
