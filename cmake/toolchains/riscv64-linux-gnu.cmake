set(CALC_CROSS_PROCESSOR riscv64)
set(CALC_CROSS_TRIPLE riscv64-linux-gnu)
set(CALC_CROSS_QEMU qemu-riscv64-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
