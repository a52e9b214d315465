# Cross build for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64).
# The posix thread model is chosen for its complete C++ thread support, which
# GoogleTest and the test harness use; the programs themselves start no thread.
#
# The programs and the tests run under Wine: cmake/wine-run.sh stands in front
# of every program that CTest starts, in a Wine prefix of the build's own.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CALC_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${CALC_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${CALC_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${CALC_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${CALC_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../wine-run.sh ${CMAKE_BINARY_DIR}/wine)
