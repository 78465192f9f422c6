# What every layer of the browser build compiles and links with (emscripten's toolchain).
# Exceptions are on: the JSON reader and the file system calls of the engine throw.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# clang lowers a coroutine's hand-over to the next one (symmetric transfer) to a tail call, which
# WebAssembly has as a feature of its own (browsers since 2023).
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
# The standard <coroutine> over emscripten's experimental one; clang 14 still names the
# experimental traits it finds behind the alias, which is all there is to have here.
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/include)
add_compile_options(-Wno-deprecated-experimental-coroutine)
set(CMAKE_EXECUTABLE_SUFFIX .html)
