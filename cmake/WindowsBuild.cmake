# SPDX-License-Identifier: GPL-3.0-or-later
# What a cross build for Windows needs beyond the toolchain file: tests and
# helper programs run under Wine through a small wrapper that puts the DLLs
# of the cross-built Qt and of the mingw-w64 runtime on Wine's path.
# Version resources of the executables (cmake/VersionNote.cmake).
enable_language(RC)
if(NOT CMAKE_CROSSCOMPILING)
  return()
endif()
find_program(VANTOR_WINE NAMES wine REQUIRED)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-libgcc-file-name
  OUTPUT_VARIABLE _vantor_libgcc OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(_vantor_gcc_dir "${_vantor_libgcc}" DIRECTORY)
set(VANTOR_WINE_PATH "")
foreach(dir "${VANTOR_WINDOWS_PREFIX}/bin" "${_vantor_gcc_dir}" "/usr/x86_64-w64-mingw32/lib")
  string(REPLACE "/" "\\" dir "${dir}")
  list(APPEND VANTOR_WINE_PATH "Z:${dir}")
endforeach()
list(JOIN VANTOR_WINE_PATH ";" VANTOR_WINE_PATH)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${PROJECT_BINARY_DIR}/wine-run @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run)
