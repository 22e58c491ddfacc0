# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DBUILD=<build folder> -DSOURCE=<source folder> -DSCRATCH=<folder> -P installed-help.cmake
#
# Installs the build into a scratch prefix and checks that the help arrives
# whole: every page, style sheet and picture of data/help/ byte for byte, in
# share/vantor/help/ and reached from the program folder through the link
# lib/vantor/help, where the programs look for it.
file(REMOVE_RECURSE "${SCRATCH}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${SCRATCH}"
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${errors}")
endif()
if(NOT IS_SYMLINK "${SCRATCH}/lib/vantor/help")
  message(FATAL_ERROR "lib/vantor/help is not a link to the installed help")
endif()
file(GLOB_RECURSE files RELATIVE "${SOURCE}/data/help" "${SOURCE}/data/help/*")
set(pictures 0)
foreach(file IN LISTS files)
  foreach(installed IN ITEMS "${SCRATCH}/share/vantor/help/${file}" "${SCRATCH}/lib/vantor/help/${file}")
    if(NOT EXISTS "${installed}")
      message(FATAL_ERROR "not installed: ${installed}")
    endif()
    file(SHA256 "${SOURCE}/data/help/${file}" expected)
    file(SHA256 "${installed}" actual)
    if(NOT expected STREQUAL actual)
      message(FATAL_ERROR "installed file differs from the source: ${installed}")
    endif()
  endforeach()
  if(file MATCHES "^pictures/.*\\.png$")
    math(EXPR pictures "${pictures} + 1")
  endif()
endforeach()
if(pictures LESS 5)
  message(FATAL_ERROR "only ${pictures} pictures in data/help/pictures/")
endif()
file(REMOVE_RECURSE "${SCRATCH}")
