# windows.cmake - the native 32-bit Windows program, included by CMakeLists.txt when the
# target system is Windows (toolchain cmake/mingw-i686.cmake, scripts/build-windows.sh).
# The same application folders are compiled against the real Windows headers and linked
# with the system's libraries; the resource script goes through windres into the
# executable.  No Qt, none of the Linux layer (only platform/shared and platform/win), no
# tests, no resource compiler of ours.
enable_language(RC)

# The 32-bit program computes as the 64-bit ones do: floating point in SSE2 (no x87 excess
# precision), so every figure and report comes out as the Linux program's; the stack is
# realigned where SSE needs it, since Windows calls window procedures with only 4-byte
# alignment.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  add_compile_options(-msse2 -mfpmath=sse -mstackrealign)
endif()

# What both programs share of the layer (platform/shared/) and what the layer offers that
# Windows lacks, written for Windows (platform/win/).
file(GLOB QV_WIN_PLATFORM_SRC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/shared/*.cpp
  ${CMAKE_SOURCE_DIR}/platform/win/*.cpp)

set(QV_WIN_APP_SRC)
foreach(sub common carddb analysis decks shell)
  file(GLOB src CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${sub}/*.cpp)
  list(APPEND QV_WIN_APP_SRC ${src})
endforeach()

# One executable from all the objects: WinMain is in shell/, and the C runtime's start-up
# code that calls it comes last on the link line.
add_executable(quorvalin WIN32 ${QV_WIN_APP_SRC} ${QV_WIN_PLATFORM_SRC}
  ${CMAKE_SOURCE_DIR}/resources/quorvalin.rc)
target_include_directories(quorvalin PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/platform
  ${CMAKE_SOURCE_DIR}/resources)
# The C++ and GCC run-times linked in: quorvalin.exe needs no DLL beyond Windows' own.
target_link_options(quorvalin PRIVATE -static -static-libgcc -static-libstdc++)
target_link_libraries(quorvalin PRIVATE comctl32 comdlg32 shell32 gdi32 user32 kernel32)

# The Windows side of the smoke test under Wine (scripts/windows-check.sh): a console
# program that works quorvalin.exe from outside through window messages.
if(QV_TESTS)
  add_executable(qvwincheck ${CMAKE_SOURCE_DIR}/tests/wine/win/wincheck.cpp)
  target_include_directories(qvwincheck PRIVATE ${CMAKE_SOURCE_DIR}/resources)
  target_link_options(qvwincheck PRIVATE -static -static-libgcc -static-libstdc++)
endif()
