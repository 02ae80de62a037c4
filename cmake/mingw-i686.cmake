# mingw-i686.cmake - CMake toolchain for the native 32-bit Windows program, cross-built on
# Debian with mingw-w64 (packages g++-mingw-w64-i686 and binutils-mingw-w64-i686).  Used
# by scripts/build-windows.sh.
set(CMAKE_SYSTEM_PROCESSOR x86)
set(QV_MINGW_PREFIX i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
