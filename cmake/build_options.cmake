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
