# The libraries Oskel builds with, found on the host or, in a cross build, made for the target.
#
# nlohmann_json and CLI11 are headers only. A cross build takes those headers alone, through a
# folder of links of its own: the host's /usr/include would put the host's C library before
# the target's. GoogleTest is built from Debian's sources with the target's compiler.
if(NOT CMAKE_CROSSCOMPILING)
    find_package(nlohmann_json REQUIRED)
    find_package(CLI11 REQUIRED)
    find_package(GTest REQUIRED)
    return()
endif()

set(host_headers ${PROJECT_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(library nlohmann_json:nlohmann/json.hpp CLI11:CLI/CLI.hpp)
    string(REPLACE ":" ";" parts ${library})
    list(GET parts 0 name)
    list(GET parts 1 header)
    find_path(${name}_DIR ${header} PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    get_filename_component(folder ${header} DIRECTORY)
    file(CREATE_LINK ${${name}_DIR}/${folder} ${host_headers}/${folder} SYMBOLIC)
    add_library(${name}::${name} INTERFACE IMPORTED)
    set_target_properties(${name}::${name} PROPERTIES INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${host_headers}
                                                      INTERFACE_INCLUDE_DIRECTORIES ${host_headers})
endforeach()

find_path(OSKEL_GOOGLETEST_SOURCE CMakeLists.txt PATHS /usr/src/googletest NO_CMAKE_FIND_ROOT_PATH REQUIRED
    DOC "GoogleTest's sources, built with the target's compiler")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads ${EMSCRIPTEN} CACHE BOOL "" FORCE)  # no threads in the WebAssembly build
add_subdirectory(${OSKEL_GOOGLETEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
foreach(library gtest gtest_main gmock)
    if(NOT TARGET GTest::${library})
        add_library(GTest::${library} ALIAS ${library})
    endif()
endforeach()
