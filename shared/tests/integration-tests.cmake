# Tests of the desktop integration part of the integration library.

find_package(PkgConfig REQUIRED)
pkg_check_modules(SKIFFMATE_DESKTOPTEST_GIO REQUIRED IMPORTED_TARGET gio-unix-2.0)

add_library(skiffmate-desktop-testsupport STATIC
    ${CMAKE_CURRENT_LIST_DIR}/desktoptestsupport.h
    ${CMAKE_CURRENT_LIST_DIR}/desktoptestsupport.cpp)
target_include_directories(skiffmate-desktop-testsupport PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(skiffmate-desktop-testsupport
    PUBLIC skiffmate-shared-widgets Skiffmate::common Qt5::Test Qt5::Widgets
    PRIVATE PkgConfig::SKIFFMATE_DESKTOPTEST_GIO)

set(SKIFFMATE_DESKTOPTEST_ENV
    ${SKIFFMATE_FIXTURE_ENV}
    "DESKTOP_FIXTURE_SCRIPT=${CMAKE_CURRENT_LIST_DIR}/desktop_fixture.py")
set(SKIFFMATE_DESKTOPTEST_HEADLESS_ENV
    ${SKIFFMATE_DESKTOPTEST_ENV} "_FORCE_HEADLESS=1")

# One QtTest program per unit, test_desktop<unit>.cpp, run headless and on a display.
set(_desktop_test
    LIBRARIES skiffmate-desktop-testsupport skiffmate-shared-widgets Qt5::Test Qt5::DBus libappimage PkgConfig::GLIB2
    INCLUDES ${CMAKE_CURRENT_LIST_DIR}/..)

skiffmate_add_test(NAME shared.desktopentry.headless DBUS
    SOURCES test_desktopentry.cpp TARGET test-shared-desktopentry ${_desktop_test}
    ENVIRONMENT ${SKIFFMATE_DESKTOPTEST_HEADLESS_ENV})
skiffmate_add_test(NAME shared.desktopentry.graphical GUI DBUS PROGRAM test-shared-desktopentry
    ENVIRONMENT ${SKIFFMATE_DESKTOPTEST_ENV})
# The helper programs under a path with a blank: the actions must still start them.
skiffmate_add_test(NAME shared.desktopentry.blank-in-program-path DBUS PROGRAM test-shared-desktopentry
    ARGS install
    ENVIRONMENT ${SKIFFMATE_DESKTOPTEST_HEADLESS_ENV} "DESKTOP_TEST_STAGE_PREFIX=skiffmate desktop stage ")

skiffmate_add_test(NAME shared.desktopactiontranslations.headless
    SOURCES test_desktopactiontranslations.cpp TARGET test-shared-desktopactiontranslations ${_desktop_test}
    ENVIRONMENT ${SKIFFMATE_DESKTOPTEST_HEADLESS_ENV})
skiffmate_add_test(NAME shared.desktopactiontranslations.graphical GUI
    PROGRAM test-shared-desktopactiontranslations
    ENVIRONMENT ${SKIFFMATE_DESKTOPTEST_ENV})

skiffmate_add_test(NAME shared.desktopworkflow.headless DBUS
    SOURCES test_desktopworkflow.cpp TARGET test-shared-desktopworkflow ${_desktop_test}
    ENVIRONMENT ${SKIFFMATE_DESKTOPTEST_HEADLESS_ENV})
skiffmate_add_test(NAME shared.desktopworkflow.graphical GUI DBUS PROGRAM test-shared-desktopworkflow
    ENVIRONMENT ${SKIFFMATE_DESKTOPTEST_ENV})

# Malformed embedded entries against desktop-file-validate.
skiffmate_add_test(NAME shared.desktopsanitizing DBUS SOURCES test_desktopsanitizing.cpp ${_desktop_test}
    ENVIRONMENT ${SKIFFMATE_DESKTOPTEST_HEADLESS_ENV})

skiffmate_add_test(NAME shared.desktopcleanup SOURCES test_desktopcleanup.cpp ${_desktop_test}
    ENVIRONMENT ${SKIFFMATE_DESKTOPTEST_HEADLESS_ENV})
skiffmate_add_test(NAME shared.desktopcaches SOURCES test_desktopcaches.cpp ${_desktop_test}
    ENVIRONMENT ${SKIFFMATE_DESKTOPTEST_HEADLESS_ENV})

# Benchmark: built with the tests, run by hand; the registered run is a tiny smoke test.
add_executable(desktop_integration_benchmark ${CMAKE_CURRENT_LIST_DIR}/../benchmarks/desktop_integration_benchmark.cpp)
target_link_libraries(desktop_integration_benchmark PRIVATE skiffmate-desktop-testsupport skiffmate-shared
    appimageupdate Qt5::DBus libappimage PkgConfig::GLIB2)
skiffmate_place_in_folder(desktop_integration_benchmark tests)
skiffmate_add_test(NAME shared.desktop_integration_benchmark.smoke DBUS
    PROGRAM desktop_integration_benchmark ARGS --entries 20 --iterations 1
    LABELS benchmark
    ENVIRONMENT ${SKIFFMATE_DESKTOPTEST_ENV})

skiffmate_add_test(NAME shared.desktopdestinationmove DBUS
    SOURCES test_desktopdestinationmove.cpp TARGET test-shared-desktopdestinationmove ${_desktop_test}
    ENVIRONMENT ${SKIFFMATE_DESKTOPTEST_HEADLESS_ENV})
