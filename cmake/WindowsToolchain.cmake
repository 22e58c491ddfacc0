# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (posix threads)
# against the Qt that scripts/windows-toolchain builds. Used by the
# "windows" preset and, copied into the prefix, by the toolchain build itself.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VANTOR_MINGW_TRIPLE x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${VANTOR_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VANTOR_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VANTOR_MINGW_TRIPLE}-windres)

# The prefix of the cross-built Qt: given on the command line, in the
# environment, or the versioned folder in the user's cache.
if(NOT VANTOR_WINDOWS_PREFIX)
  if(DEFINED ENV{VANTOR_WINDOWS_PREFIX})
    set(VANTOR_WINDOWS_PREFIX "$ENV{VANTOR_WINDOWS_PREFIX}")
  else()
    if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
      set(_vantor_cache "$ENV{XDG_CACHE_HOME}")
    else()
      set(_vantor_cache "$ENV{HOME}/.cache")
    endif()
    file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/WindowsToolchainVersion.txt" _vantor_version LIMIT_COUNT 1)
    set(VANTOR_WINDOWS_PREFIX "${_vantor_cache}/vantor/windows-toolchain/${_vantor_version}")
  endif()
endif()
set(VANTOR_WINDOWS_PREFIX "${VANTOR_WINDOWS_PREFIX}" CACHE PATH "Prefix of the Qt built for Windows")
# try_compile projects see the same prefix.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VANTOR_WINDOWS_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/${VANTOR_MINGW_TRIPLE} "${VANTOR_WINDOWS_PREFIX}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# moc, rcc and uic come from Debian's Qt of the same version.
if(NOT QT_HOST_PATH)
  set(QT_HOST_PATH /usr CACHE PATH "Host Qt")
endif()
# Debian keeps the host's CMake packages in the multiarch folder, which a
# search under QT_HOST_PATH does not look into while cross-compiling.
if(NOT QT_HOST_PATH_CMAKE_DIR)
  execute_process(COMMAND gcc -print-multiarch OUTPUT_VARIABLE _vantor_multiarch
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(_vantor_multiarch AND EXISTS "${QT_HOST_PATH}/lib/${_vantor_multiarch}/cmake/Qt6HostInfo")
    set(QT_HOST_PATH_CMAKE_DIR "${QT_HOST_PATH}/lib/${_vantor_multiarch}/cmake" CACHE PATH "Host Qt's CMake packages")
  endif()
endif()

# Programs of the build run under Wine (cmake/WindowsBuild.cmake wraps it).
find_program(VANTOR_WINE NAMES wine)
if(VANTOR_WINE AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${VANTOR_WINE}")
endif()
