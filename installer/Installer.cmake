# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --build --preset windows --target installer`: the NSIS installer
# build-windows/vantor-<version>-setup.exe of what `cmake --install` deploys.
find_program(VANTOR_MAKENSIS makensis)
if(NOT VANTOR_MAKENSIS)
  message(STATUS "makensis not found (Debian: nsis): no installer target")
  return()
endif()
set(_installer_stage "${PROJECT_BINARY_DIR}/installer/stage")
set(_installer_work "${PROJECT_BINARY_DIR}/installer")
file(MAKE_DIRECTORY "${_installer_work}")
set(VANTOR_INSTALLER "${PROJECT_BINARY_DIR}/vantor-${PROJECT_VERSION}-setup.exe")
add_custom_target(installer
  COMMAND ${CMAKE_COMMAND} -E rm -rf "${_installer_stage}"
  COMMAND ${CMAKE_COMMAND} --install "${PROJECT_BINARY_DIR}" --prefix "${_installer_stage}"
  COMMAND ${CMAKE_COMMAND} -DSTAGE=${_installer_stage} -DOUT=${_installer_work}
          -P "${CMAKE_CURRENT_LIST_DIR}/filelist.cmake"
  COMMAND ${VANTOR_MAKENSIS} -V2 -NOCD
          "-DVERSION=${PROJECT_VERSION}" "-DSTAGE=${_installer_stage}" "-DOUTFILE=${VANTOR_INSTALLER}"
          "-X!addincludedir ${_installer_work}"
          "${CMAKE_CURRENT_LIST_DIR}/vantor.nsi"
  WORKING_DIRECTORY "${_installer_work}"
  BYPRODUCTS "${VANTOR_INSTALLER}"
  COMMENT "Building the Windows installer ${VANTOR_INSTALLER}"
  VERBATIM)
# The programs are built first: the target stands for all of them.
add_dependencies(installer ${VANTOR_INSTALLER_DEPENDS})
