# Tests of the desktop integration part of the integration library.

find_package(PkgConfig REQUIRED)
pkg_check_modules(SKIFFMATE_DESKTOPTEST_GIO REQUIRED IMPORTED_TARGET gio-unix-2.0)

add_library(skiffmate-desktop-testsupport STATIC
    ${CMAKE_CURRENT_LIST_DIR}/desktoptestsupport.h
    ${CMAKE_CURRENT_LIST_DIR}/desktoptestsupport.cpp)
target_include_directories(skiffmate-desktop-testsupport PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(skiffmate-desktop-testsupport
    PUBLIC skiffmate-shared Qt5::Test Qt5::Widgets
    PRIVATE PkgConfig::SKIFFMATE_DESKTOPTEST_GIO)

set(SKIFFMATE_DESKTOPTEST_ENV
    ${SKIFFMATE_FIXTURE_ENV}
    "DESKTOP_FIXTURE_SCRIPT=${CMAKE_CURRENT_LIST_DIR}/desktop_fixture.py")
set(SKIFFMATE_DESKTOPTEST_HEADLESS_ENV
    ${SKIFFMATE_DESKTOPTEST_ENV} "_FORCE_HEADLESS=1" "QT_QPA_PLATFORM=offscreen")

# skiffmate_desktop_test_program(<name>): a QtTest program from <name>.cpp.
function(skiffmate_desktop_test_program name)
    add_executable(${name} ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
    target_link_libraries(${name} PRIVATE skiffmate-desktop-testsupport skiffmate-shared Qt5::Test Qt5::DBus
        libappimage PkgConfig::GLIB2)
    skiffmate_place_in_folder(${name} tests)
endfunction()

skiffmate_desktop_test_program(test_desktopentry)
skiffmate_add_test(NAME shared.desktopentry.headless
    COMMAND $<TARGET_FILE:test_desktopentry> DBUS
    ENVIRONMENT ${SKIFFMATE_DESKTOPTEST_HEADLESS_ENV})
skiffmate_add_test(NAME shared.desktopentry.graphical
    COMMAND $<TARGET_FILE:test_desktopentry> GUI DBUS
    ENVIRONMENT ${SKIFFMATE_DESKTOPTEST_ENV})

# The helper programs under a path with a blank: the actions must still start them.
skiffmate_add_test(NAME shared.desktopentry.blank-in-program-path
    COMMAND $<TARGET_FILE:test_desktopentry> install DBUS
    ENVIRONMENT ${SKIFFMATE_DESKTOPTEST_HEADLESS_ENV} "DESKTOP_TEST_STAGE_PREFIX=skiffmate desktop stage ")

skiffmate_desktop_test_program(test_desktopactiontranslations)
skiffmate_add_test(NAME shared.desktopactiontranslations.headless
    COMMAND $<TARGET_FILE:test_desktopactiontranslations>
    ENVIRONMENT ${SKIFFMATE_DESKTOPTEST_HEADLESS_ENV})
skiffmate_add_test(NAME shared.desktopactiontranslations.graphical
    COMMAND $<TARGET_FILE:test_desktopactiontranslations> GUI
    ENVIRONMENT ${SKIFFMATE_DESKTOPTEST_ENV})

skiffmate_desktop_test_program(test_desktopworkflow)
skiffmate_add_test(NAME shared.desktopworkflow.headless
    COMMAND $<TARGET_FILE:test_desktopworkflow> DBUS
    ENVIRONMENT ${SKIFFMATE_DESKTOPTEST_HEADLESS_ENV})
skiffmate_add_test(NAME shared.desktopworkflow.graphical
    COMMAND $<TARGET_FILE:test_desktopworkflow> GUI DBUS
    ENVIRONMENT ${SKIFFMATE_DESKTOPTEST_ENV})

skiffmate_desktop_test_program(test_desktopcleanup)
skiffmate_add_test(NAME shared.desktopcleanup
    COMMAND $<TARGET_FILE:test_desktopcleanup>
    ENVIRONMENT ${SKIFFMATE_DESKTOPTEST_HEADLESS_ENV})

skiffmate_desktop_test_program(test_desktopcaches)
skiffmate_add_test(NAME shared.desktopcaches
    COMMAND $<TARGET_FILE:test_desktopcaches>
    ENVIRONMENT ${SKIFFMATE_DESKTOPTEST_HEADLESS_ENV})

# Benchmark: built with the tests, run by hand; the registered run is a tiny smoke test.
add_executable(desktop_integration_benchmark ${CMAKE_CURRENT_LIST_DIR}/../benchmarks/desktop_integration_benchmark.cpp)
target_link_libraries(desktop_integration_benchmark PRIVATE skiffmate-desktop-testsupport skiffmate-shared
    appimageupdate Qt5::DBus libappimage PkgConfig::GLIB2)
skiffmate_place_in_folder(desktop_integration_benchmark tests)
skiffmate_add_test(NAME shared.desktop_integration_benchmark.smoke
    COMMAND $<TARGET_FILE:desktop_integration_benchmark> --entries 20 --iterations 1 DBUS
    LABELS benchmark
    ENVIRONMENT ${SKIFFMATE_DESKTOPTEST_ENV})
