# mingw-x86_64.cmake - CMake toolchain for the same program as a 64-bit Windows program
# (packages g++-mingw-w64-x86-64 and binutils-mingw-w64-x86-64), for machines that run
# only 64-bit code under Wine (scripts/windows-check.sh).
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(QV_MINGW_PREFIX x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
