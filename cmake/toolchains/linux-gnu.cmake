# Cross build for another Linux processor with Debian's cross compilers
# (g++-<triple>), its programs and tests run under user-mode emulation
# (qemu-user-static).  The including file sets CALC_CROSS_PROCESSOR, the
# processor's name as CMake knows it, CALC_CROSS_TRIPLE and CALC_CROSS_QEMU.
#
# Nothing is registered with the kernel: every foreign program is started
# with the emulator in front of it, as CTest does for CMAKE_CROSSCOMPILING_EMULATOR
# and the end-to-end harness does for the calculators.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${CALC_CROSS_PROCESSOR})

set(CMAKE_C_COMPILER ${CALC_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${CALC_CROSS_TRIPLE}-g++)

# Libraries and headers of the target only; programs of the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${CALC_CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The dynamically linked tests find the target's C and C++ libraries under -L.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CALC_CROSS_QEMU} -L /usr/${CALC_CROSS_TRIPLE})
