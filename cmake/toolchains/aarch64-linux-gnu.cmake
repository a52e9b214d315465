set(CALC_CROSS_PROCESSOR aarch64)
set(CALC_CROSS_TRIPLE aarch64-linux-gnu)
set(CALC_CROSS_QEMU qemu-aarch64-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
