# The Debian packages, made by CPack from the install rules:
#   skiffmate      everything a user runs (install rules without a component)
#   skiffmate-dev  headers, CMake and pkg-config files (component "dev")
# Built with "cmake --build build --target package" into build/packages, from a build for the
# /usr prefix only: Debian packages install there, and the interpreter hands over to
# /usr/bin/Skiffmate.
if(NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    message(STATUS "The Debian package is made only by a build for /usr, not ${CMAKE_INSTALL_PREFIX}")
    return()
endif()

set(SKIFFMATE_DEB_SOURCE "${CMAKE_CURRENT_LIST_DIR}")
set(SKIFFMATE_DEB_MAINTAINER "Skiffmate maintainers <maintainers@users.noreply.c-seed-617ec5a9.example>")

# The copyright file and the changelog belong into each package's documentation folder
# (Debian policy 12.5 and 12.7); the changelog compressed reproducibly.
configure_file("${SKIFFMATE_DEB_SOURCE}/changelog.in" "${CMAKE_BINARY_DIR}/packaging/changelog" @ONLY)
add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/packaging/changelog.gz"
    COMMAND gzip -9nf -k "${CMAKE_BINARY_DIR}/packaging/changelog"
    DEPENDS "${CMAKE_BINARY_DIR}/packaging/changelog"
    COMMENT "Compressing the Debian changelog")
add_custom_target(debian-changelog ALL DEPENDS "${CMAKE_BINARY_DIR}/packaging/changelog.gz")
foreach(component skiffmate dev)
    if(component STREQUAL "dev")
        set(docdir "${CMAKE_INSTALL_DATADIR}/doc/skiffmate-dev")
    else()
        set(docdir "${CMAKE_INSTALL_DATADIR}/doc/skiffmate")
    endif()
    install(FILES "${SKIFFMATE_DEB_SOURCE}/copyright" "${CMAKE_BINARY_DIR}/packaging/changelog.gz"
        DESTINATION "${docdir}" COMPONENT ${component})
endforeach()
foreach(package skiffmate skiffmate-dev)
    string(REPLACE "skiffmate-" "" component "${package}")
    install(FILES "${SKIFFMATE_DEB_SOURCE}/${package}.lintian-overrides"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides" RENAME ${package} COMPONENT ${component})
endforeach()

# Maintainer scripts, with the installed paths filled in.
set(SKIFFMATE_DEB_PRIVATE_LIBDIR "${CMAKE_INSTALL_PREFIX}/${SKIFFMATE_PRIVATE_LIBDIR}")
set(SKIFFMATE_DEB_BINFMT_CONF "${CMAKE_INSTALL_PREFIX}/lib/binfmt.d/skiffmate.conf")
set(SKIFFMATE_DEB_DAEMON "${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/skiffmated")
file(READ "${SKIFFMATE_DEB_SOURCE}/daemons.sh" daemon_functions)
string(CONFIGURE "${daemon_functions}" SKIFFMATE_DEB_DAEMON_FUNCTIONS @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${SKIFFMATE_DEB_SOURCE}/daemons.sh")
set(maintainer_scripts)
foreach(script postinst prerm postrm)
    configure_file("${SKIFFMATE_DEB_SOURCE}/${script}.in" "${CMAKE_BINARY_DIR}/packaging/scripts/${script}" @ONLY
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    list(APPEND maintainer_scripts "${CMAKE_BINARY_DIR}/packaging/scripts/${script}")
endforeach()
# Files under /etc are the administrator's to change: dpkg keeps their changes (conffiles).
list(APPEND maintainer_scripts "${SKIFFMATE_DEB_SOURCE}/triggers" "${SKIFFMATE_DEB_SOURCE}/conffiles")
# The shlibs file names the public libraries only, tied to this exact version. CPack's own
# looks at every shared object, but the private ones in the package's library folder (the
# updater libraries, the preload libraries, the libappimage module) have no versioned soname
# since nothing outside links them: they belong in no shlibs file. The ldconfig trigger of
# the public ones is in "triggers".
set(shlibs "")
foreach(library skiffmate-shared skiffmate-shared-widgets skiffmate-i18n)
    get_target_property(soversion ${library} SOVERSION)
    string(APPEND shlibs "lib${library} ${soversion} skiffmate (= ${PROJECT_VERSION})\n")
endforeach()
file(WRITE "${CMAKE_BINARY_DIR}/packaging/scripts/shlibs" "${shlibs}")
list(APPEND maintainer_scripts "${CMAKE_BINARY_DIR}/packaging/scripts/shlibs")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME skiffmate)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${SKIFFMATE_DEB_MAINTAINER}")
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}/packages")
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL skiffmate dev)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SKIFFMATE_DEB_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The integration library stays in the user's package rather than a libskiffmate-shared0 of
# its own (lintian: package-name-doesnt-match-sonames): it changes with the programs that use
# it, and the shlibs file still ties outside programs to this exact version.
set(CPACK_DEBIAN_SKIFFMATE_PACKAGE_NAME skiffmate)
set(CPACK_DEBIAN_SKIFFMATE_PACKAGE_SECTION utils)
# dpkg-shlibdeps adds the shared libraries (shlibdeps.cmake, run by CPack)
# and the manual pages are compressed (manpages.cmake)
set(CPACK_PRE_BUILD_SCRIPTS "${SKIFFMATE_DEB_SOURCE}/manpages.cmake" "${SKIFFMATE_DEB_SOURCE}/shlibdeps.cmake")
# What linking does not show: the QML modules of the update dialog's spinner, the tools that
# refresh the desktop and MIME databases, and deb-systemd-helper for the daemon's user unit.
set(CPACK_DEBIAN_SKIFFMATE_PACKAGE_DEPENDS
    "qml-module-qtquick2, qml-module-qtquick-controls2, qml-module-qtquick-layouts, desktop-file-utils, shared-mime-info, init-system-helpers (>= 1.52)")
# Qt's own catalogues: the texts of standard buttons and, for Arabic and Hebrew, the mirrored
# layout. Without a desktop environment, xdg-open tells an AppImage by its contents through
# libfile-mimeinfo-perl's mimetype and then finds the launcher in the MIME cache (the "file"
# command calls it an executable); mailcap holds the launcher for run-mailcap's callers.
set(CPACK_DEBIAN_SKIFFMATE_PACKAGE_RECOMMENDS
    "gtk-update-icon-cache, systemd, qttranslations5-l10n, libfile-mimeinfo-perl, mailcap")
set(CPACK_DEBIAN_SKIFFMATE_PACKAGE_CONTROL_EXTRA ${maintainer_scripts})
# The first line is the synopsis; CPack indents the others and turns empty lines into " .".
set(CPACK_COMPONENT_SKIFFMATE_DESCRIPTION "AppImage files that feel native on the desktop
Skiffmate integrates AppImage files into a Linux desktop. Executing or
opening an AppImage asks once whether to move it into ~/Applications; it
then appears in the menu with actions to update it and to delete it into
the trash. A per-user daemon integrates AppImages dropped into watched
folders and tells the user about updates, which are downloaded as deltas.

The package registers an interpreter for AppImages with binfmt_misc and
contains the launcher, the daemon, the command-line tool skiffmate-cli,
the update and remove helpers and the libraries they share.")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME skiffmate-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_ARCHITECTURE amd64)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "skiffmate (= ${PROJECT_VERSION}), qtbase5-dev")
set(CPACK_COMPONENT_DEV_DESCRIPTION "development files for Skiffmate's libraries
Skiffmate integrates AppImage files into a Linux desktop.

This package contains the headers, the CMake package and the pkg-config
files of Skiffmate's integration library and updater libraries, for
programs that integrate or update AppImages the way Skiffmate does.")

include(CPack)
