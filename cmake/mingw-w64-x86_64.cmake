# Cross build of the Windows program with Debian's MinGW-w64 (make windows):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PLOXEN_MINGW_TARGET x86_64-w64-mingw32)

# The posix thread model, named outright rather than through the unsuffixed alternative,
# which points at win32 by default. GCC 12's win32 model has no std::mutex or
# std::condition_variable, and GoogleTest needs both on Windows even without pthreads; the
# posix model has them through winpthreads, which the static link below puts into the
# program, so it still imports system DLLs only. Both models read and write floating-point
# numbers the same way in <charconv>.
set(CMAKE_C_COMPILER ${PLOXEN_MINGW_TARGET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PLOXEN_MINGW_TARGET}-g++-posix)
set(CMAKE_RC_COMPILER ${PLOXEN_MINGW_TARGET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${PLOXEN_MINGW_TARGET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C and C++ runtimes go into each program, which then imports system DLLs only and
# runs from any folder. The GNU linker would write the moment of linking into the PE
# header; without it, two links of the same objects give the same program file.
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-static -static-libgcc -static-libstdc++ -Wl,--no-insert-timestamp")

# CTest runs the test programs through Wine; scripts/wine/session.sh provides the prefix,
# display and wine server they share.
get_filename_component(PLOXEN_WINE_RUN ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine/run.sh ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PLOXEN_WINE_RUN})
