# oskel_build_options: the compiler settings of Oskel's own targets. Every project target links
# it; third-party code (GoogleTest, Google Benchmark, Qt) does not, so it never sees our warnings.
add_library(oskel_build_options INTERFACE)

if(MSVC)
    target_compile_options(oskel_build_options INTERFACE /W4 /fp:precise $<$<BOOL:${OSKEL_WERROR}>:/WX>)
else()
    # Exact IEEE arithmetic: no contraction into fused multiply-add, no fast-math.
    target_compile_options(oskel_build_options INTERFACE
        -Wall -Wextra -ffp-contract=off $<$<BOOL:${OSKEL_WERROR}>:-Werror>)
endif()

if(OSKEL_SANITIZE)
    target_compile_options(oskel_build_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(oskel_build_options INTERFACE -fsanitize=address,undefined)
endif()

# The fuzz build (clang only): the core and every target are instrumented for libFuzzer and
# run under AddressSanitizer and UndefinedBehaviorSanitizer; fuzz/ links the fuzzer's main.
if(OSKEL_FUZZ)
    target_compile_options(oskel_build_options INTERFACE
        -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(oskel_build_options INTERFACE -fsanitize=address,undefined)
endif()

# The package's build: Debian's flags as dpkg-buildflags gives them with every hardening
# feature (stack protector, _FORTIFY_SOURCE, RELRO, BIND_NOW), on top of the build type's.
option(OSKEL_DEBIAN_BUILD_FLAGS "Add Debian's hardened build flags (dpkg-buildflags)" OFF)
if(OSKEL_DEBIAN_BUILD_FLAGS)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get ${kind}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
            RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "OSKEL_DEBIAN_BUILD_FLAGS needs dpkg-buildflags (package dpkg-dev)")
        endif()
        separate_arguments(debian_${kind} UNIX_COMMAND "${flags}")
    endforeach()
    target_compile_options(oskel_build_options INTERFACE ${debian_CPPFLAGS} ${debian_CXXFLAGS})
    target_link_options(oskel_build_options INTERFACE ${debian_LDFLAGS})
    message(STATUS "Debian build flags: ${debian_CPPFLAGS} ${debian_CXXFLAGS} ${debian_LDFLAGS}")
endif()
