# Build of the browser version with Debian's clang-19 for WebAssembly (make web):
#   cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE=cmake/wasm32-wasi.cmake
# wasi-libc and the wasm32 builds of libc++ and libc++abi come from Debian's packages
# (wasi-libc, libc++-19-dev-wasm32, libc++abi-19-dev-wasm32, libclang-rt-19-dev-wasm32),
# linked by lld-19; they live where clang looks for its wasm32-wasi target by default.
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
# Platform/WASI.cmake, which CMake 3.25 does not have.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})

set(PLOXEN_WASM_TARGET wasm32-wasi)
set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_C_COMPILER_TARGET ${PLOXEN_WASM_TARGET})
set(CMAKE_CXX_COMPILER_TARGET ${PLOXEN_WASM_TARGET})
# An archive of wasm objects needs an archiver that indexes them: LLVM's (Debian: llvm).
find_program(CMAKE_AR NAMES llvm-ar-19 llvm-ar REQUIRED)
find_program(CMAKE_RANLIB NAMES llvm-ranlib-19 llvm-ranlib REQUIRED)

# The wasm32 libc++ is built without exceptions, and nothing here needs run-time types.
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions -fno-rtti")

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Programs of the build (the page generator, the tests' drivers) run under Node's WASI.
get_filename_component(PLOXEN_WASI_RUN ${CMAKE_CURRENT_LIST_DIR}/../scripts/web/run-wasi.mjs ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-warnings ${PLOXEN_WASI_RUN})
