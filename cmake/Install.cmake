# SPDX-License-Identifier: GPL-3.0-or-later
# Installation and the Debian package (cpack -G DEB).
#
# Layout under the prefix (docs/platform.md):
#   lib/vantor/             the programs side by side, as the installation check
#                           wants them, with the files they look for beside
#                           themselves (links into share/vantor/)
#   bin/                    links to the programs
#   share/vantor/           those data files and translations/ (vantor_ja.qm, ...)
#   share/applications/, share/metainfo/, share/mime/packages/,
#   share/icons/hicolor/, share/man/man1/, share/bash-completion/completions/
#
# A program is installed, with its desktop entry, icon and man page, only when
# its target exists, so that programs join the package as they are added.
include(GNUInstallDirs)

set(VANTOR_INSTALL_PROGRAMDIR "lib/vantor" CACHE STRING "Folder of the programs, relative to the prefix")
set(VANTOR_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/vantor")
set(VANTOR_INSTALL_DOCDIR "${CMAKE_INSTALL_DATAROOTDIR}/doc/vantor")

set(data "${PROJECT_SOURCE_DIR}/data")
set(links "${PROJECT_BINARY_DIR}/install-links")

# A relative symbolic link installed as `folder/name` that points to
# `target` (a path relative to the prefix), made in the build folder first.
function(vantor_install_link folder name target)
  file(RELATIVE_PATH to "/prefix/${folder}" "/prefix/${target}")
  file(MAKE_DIRECTORY "${links}/${folder}")
  file(CREATE_LINK "${to}" "${links}/${folder}/${name}" SYMBOLIC)
  install(FILES "${links}/${folder}/${name}" DESTINATION "${folder}")
endfunction()

# Programs, their links in bin/ and their man pages.
set(VANTOR_INSTALLED_PROGRAMS "")
foreach(program IN ITEMS vantor vantorc scriptsmith vantori vantorv vxf)
  if(NOT TARGET ${program})
    continue()
  endif()
  list(APPEND VANTOR_INSTALLED_PROGRAMS ${program})
  install(TARGETS ${program} RUNTIME DESTINATION "${VANTOR_INSTALL_PROGRAMDIR}")
  vantor_install_link("${CMAKE_INSTALL_BINDIR}" ${program} "${VANTOR_INSTALL_PROGRAMDIR}/${program}")
  install(FILES "${data}/man/${program}.1" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
endforeach()

# The update request's module, opened by the programs from their folder.
if(TARGET vantor_fetch)
  install(TARGETS vantor_fetch LIBRARY DESTINATION "${VANTOR_INSTALL_PROGRAMDIR}")
endif()

# Icons and desktop entries of the programs that have them.
foreach(program IN ITEMS vantor vantorc scriptsmith vantori vantorv)
  if(NOT TARGET ${program})
    continue()
  endif()
  install(FILES "${data}/icons/scalable/${program}.svg"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
  foreach(size IN ITEMS 16 22 24 32 48 64 128 256)
    install(FILES "${data}/icons/png/${size}x${size}/${program}.png"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
  endforeach()
  if(EXISTS "${data}/desktop/${program}.desktop")
    install(FILES "${data}/desktop/${program}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
  endif()
endforeach()

if(TARGET vantor)
  # The tray icon for panels that draw symbolic icons.
  install(FILES "${data}/icons/scalable/vantor-symbolic.svg"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
  # The .vxf type and the entry that opens such files in the tray launcher;
  # the same names the per-user association writes (platform/ShellIntegration).
  install(FILES "${data}/mime/vantor-vxf.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages")
  install(FILES "${data}/desktop/vantor-vxf.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
  install(FILES "${data}/metainfo/example.vantor.Vantor.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
endif()

if(TARGET vxf)
  install(FILES "${data}/completion/vxf" DESTINATION "${CMAKE_INSTALL_DATADIR}/bash-completion/completions")
  # vantor's completion lives in the same file (its node paths come from vxf).
  if(TARGET vantor)
    vantor_install_link("${CMAKE_INSTALL_DATADIR}/bash-completion/completions" vantor
                        "${CMAKE_INSTALL_DATADIR}/bash-completion/completions/vxf")
  endif()
endif()

# Files the programs look for beside themselves: kept in share/vantor and
# linked into the program folder. Each is installed once it is in data/.
foreach(name IN ITEMS KeyFile.ini SynComp.pro ttmacro.tpl Vantor.chm)
  if(EXISTS "${data}/${name}")
    install(FILES "${data}/${name}" DESTINATION "${VANTOR_INSTALL_DATADIR}")
    vantor_install_link("${VANTOR_INSTALL_PROGRAMDIR}" "${name}" "${VANTOR_INSTALL_DATADIR}/${name}")
  endif()
endforeach()

# The help pages, a folder beside the programs like the files above.
install(DIRECTORY "${data}/help" DESTINATION "${VANTOR_INSTALL_DATADIR}")
vantor_install_link("${VANTOR_INSTALL_PROGRAMDIR}" "help" "${VANTOR_INSTALL_DATADIR}/help")

# The translations (made by the build), a folder beside the programs too.
# Qt's own come from Debian's qt6-translations-l10n.
install(FILES ${VANTOR_TRANSLATION_QM_FILES} DESTINATION "${VANTOR_INSTALL_DATADIR}/translations")
vantor_install_link("${VANTOR_INSTALL_PROGRAMDIR}" "translations" "${VANTOR_INSTALL_DATADIR}/translations")

install(FILES "${PROJECT_SOURCE_DIR}/README.md" DESTINATION "${VANTOR_INSTALL_DOCDIR}")
install(FILES "${data}/demo-tree.json" DESTINATION "${VANTOR_INSTALL_DOCDIR}/examples")

# The Debian package.
set(CPACK_PACKAGE_NAME "vantor")
set(CPACK_PACKAGE_VENDOR "The Vantor developers")
set(CPACK_PACKAGE_CONTACT "The Vantor developers <maintainers@vantor.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "organise, edit and launch Tera Term macros of your connections")
# One string: a semicolon would split it into a CMake list.
set(CPACK_PACKAGE_DESCRIPTION "Vantor keeps connections (hosts, network devices, serial ports) as a tree
whose nodes carry TTL macros for the Tera Term terminal emulator. A tray
launcher runs them from its menu and on schedules, a configuration utility
edits the tree and its macros, and a wizard writes login macros.")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "net")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://www.vantor.example")
# Shared libraries (Qt, QScintilla, libcrypto, libc) come from dpkg-shlibdeps;
# the rest are programs the suite starts or talks to.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "dbus, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, hicolor-icon-theme, shared-mime-info, desktop-file-utils, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "wine, gnome-keyring | keepassxc | kwalletmanager")
set(CPACK_GENERATOR "DEB")
include(CPack)
