# WebAssembly with Debian's emscripten; its programs run under node with the host's files
# (NODERAWFS), and take the same arguments as the native ones: node oskel-cli.js 2 ENTER 3 +.
execute_process(COMMAND em-config EMSCRIPTEN_ROOT OUTPUT_VARIABLE emscripten_root OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
include(${emscripten_root}/cmake/Modules/Platform/Emscripten.cmake)

# The core reports faults by exceptions. A program for node is one file that loads from any
# path, sees the host's files and environment; long double reaches its full range in the C
# library's number conversions. The web page (OSKEL_WEB) sets its own flags (src/web).
#
# Speed: every engine with WebAssembly exceptions also has bulk memory (memcpy and memset as
# one instruction), conversions to integers that do not trap (no range check around each) and
# sign extension. Whole-program optimisation (full LTO: Debian's emscripten has no thin-LTO
# libraries) inlines across the core's files, as the run loop and the key handler want; it
# makes every link a compile of the whole program, so -DOSKEL_WASM_LTO=OFF leaves it out
# where only the answers matter (CI's test build). With the whole program in sight, a virtual
# call whose class has one implementation in the program becomes a direct call (whole-program
# vtables; hidden visibility lets the linker know no other implementation can come): the
# host, the clock and the calculator talk through interfaces a dozen times a program step, and
# an indirect call costs WebAssembly a table lookup and a type check each time.
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions -mbulk-memory -mnontrapping-fptoint -msign-ext")
if(NOT DEFINED OSKEL_WASM_LTO OR OSKEL_WASM_LTO)
    string(APPEND CMAKE_CXX_FLAGS_INIT " -flto -fwhole-program-vtables -fvisibility=hidden")
endif()
if(OSKEL_WEB)
    set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions")
else()
    set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions -sNODERAWFS=1 -sSINGLE_FILE=1 -sEXIT_RUNTIME=1 \
-sALLOW_MEMORY_GROWTH=1 -sPRINTF_LONG_DOUBLE=1 --pre-js ${CMAKE_CURRENT_LIST_DIR}/node_environment.js")
endif()
