# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows folder of the suite: `cmake --install build-windows --prefix DIR`
# puts the programs side by side in DIR (the installation check looks for
# the siblings beside the running executable) with everything they need on a
# Windows machine that has nothing else installed:
#   DIR/*.exe                the programs, with their icons and version resources
#   DIR/Qt6*.dll, libqscintilla2_qt6.dll, libqt6keychain.dll
#   DIR/libstdc++-6.dll, libgcc_s_seh-1.dll, libwinpthread-1.dll (mingw-w64 runtime)
#   DIR/platforms/qwindows.dll, DIR/styles/, DIR/imageformats/, DIR/tls/
#   DIR/KeyFile.ini, SynComp.pro, ttmacro.tpl, help/
#   DIR/translations/        the suite's vantor_*.qm and Qt's qtbase_*.qm
#   DIR/licenses/            the licences of Qt, QScintilla and QtKeychain
# windeployqt does not exist for a cross build; this does its part for the
# few modules the suite uses, and at install time follows the imports of
# every installed executable and DLL so that no DLL of the toolchain is
# forgotten. A program is deployed once its target exists.
set(VANTOR_WINDOWS_PROGRAMS vantor vantorc scriptsmith vantori vantorv vxf)
set(_deploy_data "${PROJECT_SOURCE_DIR}/data")
set(VANTOR_INSTALLER_DEPENDS "")

# The icon of each program as resource 1, which the shell and Qt show.
foreach(program IN LISTS VANTOR_WINDOWS_PROGRAMS)
  if(NOT TARGET ${program})
    continue()
  endif()
  install(TARGETS ${program} RUNTIME DESTINATION .)
  list(APPEND VANTOR_INSTALLER_DEPENDS ${program})
  set(icon "${_deploy_data}/icons/windows/${program}.ico")
  if(EXISTS "${icon}")
    set(rc "${PROJECT_BINARY_DIR}/icons/${program}_icon.rc")
    file(CONFIGURE OUTPUT "${rc}" CONTENT "1 ICON \"${icon}\"\n")
    target_sources(${program} PRIVATE "${rc}")
  endif()
endforeach()

# Qt and the two libraries on top of it. QtKeychain and QScintilla are
# shipped whether or not the programs built so far import them.
set(_deploy_prefix "${VANTOR_WINDOWS_PREFIX}")
set(_deploy_dlls "")
foreach(name IN ITEMS Qt6Core Qt6Gui Qt6Widgets Qt6Network Qt6PrintSupport libqscintilla2_qt6 libqt6keychain)
  list(APPEND _deploy_dlls "${_deploy_prefix}/bin/${name}.dll")
endforeach()
install(FILES ${_deploy_dlls} DESTINATION .)
# Plugins: the platform, the native style, the icon reader, TLS through Schannel.
foreach(plugin IN ITEMS platforms/qwindows styles/qwindowsvistastyle imageformats/qico tls/qschannelbackend)
  get_filename_component(folder "${plugin}" DIRECTORY)
  install(FILES "${_deploy_prefix}/plugins/${plugin}.dll" DESTINATION "${folder}")
endforeach()
if(EXISTS "${_deploy_prefix}/share/licenses")
  install(DIRECTORY "${_deploy_prefix}/share/licenses/" DESTINATION licenses)
endif()

# The mingw-w64 runtime: where the compiler keeps libstdc++ and libgcc, and
# the target's own lib folder for winpthreads.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-libgcc-file-name
  OUTPUT_VARIABLE _deploy_libgcc OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(_deploy_gcc_dir "${_deploy_libgcc}" DIRECTORY)
set(_deploy_search "${_deploy_prefix}/bin" "${_deploy_gcc_dir}" "/usr/${VANTOR_MINGW_TRIPLE}/lib")
set(_deploy_runtime "")
foreach(name IN ITEMS libstdc++-6 libgcc_s_seh-1 libwinpthread-1)
  find_file(_deploy_${name} "${name}.dll" PATHS ${_deploy_search} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT _deploy_${name})
    message(FATAL_ERROR "The mingw-w64 runtime ${name}.dll is not in ${_deploy_search}")
  endif()
  list(APPEND _deploy_runtime "${_deploy_${name}}")
endforeach()
install(FILES ${_deploy_runtime} DESTINATION .)

# The files the programs look for beside themselves.
foreach(name IN ITEMS KeyFile.ini SynComp.pro ttmacro.tpl)
  install(FILES "${_deploy_data}/${name}" DESTINATION .)
endforeach()
install(DIRECTORY "${_deploy_data}/help" DESTINATION .)
# The suite's translations and Qt's own for the same languages: the cross-built
# Qt has none, the host's are of the same version (qt6-translations-l10n).
install(FILES ${VANTOR_TRANSLATION_QM_FILES} DESTINATION translations)
if(NOT VANTOR_QT_TRANSLATIONS)
  message(FATAL_ERROR "Qt's translations (qtbase_ja.qm) not found (Debian: qt6-translations-l10n)")
endif()
foreach(language IN LISTS VANTOR_TRANSLATION_LANGUAGES)
  install(FILES "${VANTOR_QT_TRANSLATIONS}/qtbase_${language}.qm" DESTINATION translations)
endforeach()
install(FILES "${PROJECT_SOURCE_DIR}/README.md" DESTINATION .)
install(FILES "${_deploy_data}/icons/windows/vantor.ico" DESTINATION . RENAME vxf-file.ico)

# Every DLL an installed file imports must be in the folder unless Windows
# has it; a DLL of the toolchain that is imported but not listed above is
# copied, one that cannot be found anywhere fails the installation.
find_program(VANTOR_OBJDUMP NAMES ${VANTOR_MINGW_TRIPLE}-objdump REQUIRED)
install(CODE "
  set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
  set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
  set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND \"${VANTOR_OBJDUMP}\")
  set(dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  file(GLOB exes \"\${dir}/*.exe\")
  file(GLOB_RECURSE dlls \"\${dir}/*.dll\")
  file(GET_RUNTIME_DEPENDENCIES
    EXECUTABLES \${exes} LIBRARIES \${dlls}
    DIRECTORIES ${_deploy_search}
    RESOLVED_DEPENDENCIES_VAR found
    UNRESOLVED_DEPENDENCIES_VAR system
    CONFLICTING_DEPENDENCIES_PREFIX twice)
  # A DLL found both in the folder and in the toolchain is deployed already.
  foreach(dll IN LISTS found)
    get_filename_component(name \"\${dll}\" NAME)
    if(NOT EXISTS \"\${dir}/\${name}\")
      message(STATUS \"Deploying imported \${name}\")
      file(INSTALL \"\${dll}\" DESTINATION \"\${dir}\")
    endif()
  endforeach()
")

include("${PROJECT_SOURCE_DIR}/installer/Installer.cmake")

# The installed suite end to end (scripts/windows-stage runs it).
add_subdirectory("${PROJECT_SOURCE_DIR}/tests/windows-e2e" "${PROJECT_BINARY_DIR}/tests/windows-e2e")
