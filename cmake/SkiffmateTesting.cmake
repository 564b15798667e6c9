# Registering tests: every test of the project goes through skiffmate_add_test.

find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(XVFB_RUN xvfb-run REQUIRED)
find_program(DBUS_RUN_SESSION dbus-run-session REQUIRED)
set(SKIFFMATE_PRIVATE_MOUNT_WRAPPER "${PROJECT_SOURCE_DIR}/tests/support/in-private-mount-namespace.sh")

# skiffmate_add_test(NAME <name>
#     [SOURCES <files...> [TARGET <program>] [LIBRARIES <libs...>] [INCLUDES <dirs...>]
#      [DEFINITIONS <defs...>] [DEPENDS <targets...>]]
#     [PROGRAM <target>] [SCRIPT <file.py>] [COMMAND <cmd...>] [ARGS <args...>]
#     [GUI] [DBUS] [PRIVATE_MOUNTS] [NAMESPACES]
#     [ENVIRONMENT <VAR=value...>] [LABELS <labels...>] [TIMEOUT <seconds>]
#     [PROPERTIES <property value...>])
#
# What runs, followed by ARGS:
#   SOURCES   a test program built from these files, named TARGET (default "test-" and the
#             test name with dashes for dots) and placed in bin/tests; linked to LIBRARIES,
#             compiled with INCLUDES and DEFINITIONS, built after DEPENDS. Further tests can
#             run it again with PROGRAM <target>.
#   PROGRAM   a program target built elsewhere.
#   SCRIPT    a Python program, relative to the current source directory.
#   COMMAND   any command line.
# Needs:
#   GUI             its own Xvfb server; without GUI, Qt draws offscreen (QT_QPA_PLATFORM),
#                   so that no test opens windows on the developer's display.
#   DBUS            its own session bus.
#   PRIVATE_MOUNTS  a private mount namespace (through a root-mapped user namespace when
#                   not privileged), where it may mount over system directories.
#   NAMESPACES      the test makes namespaces or a binfmt_misc instance of its own.
# Both namespace needs report the test as skipped (exit status 77) where the machine refuses.
# ENVIRONMENT comes after the defaults and wins over them; TIMEOUT defaults to 300 seconds.
function(skiffmate_add_test)
    cmake_parse_arguments(T "GUI;DBUS;PRIVATE_MOUNTS;NAMESPACES"
        "NAME;TARGET;PROGRAM;SCRIPT;TIMEOUT"
        "SOURCES;LIBRARIES;INCLUDES;DEFINITIONS;DEPENDS;COMMAND;ARGS;ENVIRONMENT;LABELS;PROPERTIES"
        ${ARGN})
    if(NOT T_NAME)
        message(FATAL_ERROR "skiffmate_add_test: NAME is missing")
    endif()
    if(T_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "skiffmate_add_test(${T_NAME}): unknown arguments: ${T_UNPARSED_ARGUMENTS}")
    endif()

    if(T_SOURCES)
        if(NOT T_TARGET)
            string(REPLACE "." "-" T_TARGET "test-${T_NAME}")
        endif()
        add_executable(${T_TARGET} ${T_SOURCES})
        if(TARGET Qt5::Core)
            set_target_properties(${T_TARGET} PROPERTIES AUTOMOC ON)
        endif()
        target_link_libraries(${T_TARGET} PRIVATE ${T_LIBRARIES})
        if(T_INCLUDES)
            target_include_directories(${T_TARGET} PRIVATE ${T_INCLUDES})
        endif()
        if(T_DEFINITIONS)
            target_compile_definitions(${T_TARGET} PRIVATE ${T_DEFINITIONS})
        endif()
        if(T_DEPENDS)
            add_dependencies(${T_TARGET} ${T_DEPENDS})
        endif()
        skiffmate_place_in_folder(${T_TARGET} tests)
        set(T_PROGRAM ${T_TARGET})
    elseif(T_TARGET OR T_LIBRARIES OR T_INCLUDES OR T_DEFINITIONS OR T_DEPENDS)
        message(FATAL_ERROR "skiffmate_add_test(${T_NAME}): TARGET, LIBRARIES, INCLUDES, DEFINITIONS "
                            "and DEPENDS describe a program built from SOURCES")
    endif()

    if(T_COMMAND)
        set(cmd ${T_COMMAND})
    elseif(T_SCRIPT)
        if(NOT IS_ABSOLUTE "${T_SCRIPT}")
            set(T_SCRIPT "${CMAKE_CURRENT_SOURCE_DIR}/${T_SCRIPT}")
        endif()
        set(cmd ${Python3_EXECUTABLE} "${T_SCRIPT}")
    elseif(T_PROGRAM)
        set(cmd $<TARGET_FILE:${T_PROGRAM}>)
    else()
        message(FATAL_ERROR "skiffmate_add_test(${T_NAME}): give SOURCES, PROGRAM, SCRIPT or COMMAND")
    endif()
    list(APPEND cmd ${T_ARGS})

    # innermost first: the namespace, then the bus, then the display
    if(T_PRIVATE_MOUNTS)
        set(cmd "${SKIFFMATE_PRIVATE_MOUNT_WRAPPER}" ${cmd})
    endif()
    if(T_DBUS)
        set(cmd ${DBUS_RUN_SESSION} -- ${cmd})
    endif()
    if(T_GUI)
        # -noreset, as a desktop's server: a short-lived client (xhost, a display check) that is
        # the last to leave would otherwise reset the server while the next one connects
        set(cmd ${XVFB_RUN} -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" ${cmd})
    endif()
    add_test(NAME ${T_NAME} COMMAND ${cmd})

    set(environment)
    if(NOT T_GUI)
        list(APPEND environment QT_QPA_PLATFORM=offscreen)
    endif()
    list(APPEND environment ${T_ENVIRONMENT})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT})
    if(environment)
        set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "${environment}")
    endif()
    if(T_LABELS)
        set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABELS}")
    endif()
    if(T_PRIVATE_MOUNTS OR T_NAMESPACES)
        set_tests_properties(${T_NAME} PROPERTIES SKIP_RETURN_CODE 77)
    endif()
    if(T_PROPERTIES)
        set_tests_properties(${T_NAME} PROPERTIES ${T_PROPERTIES})
    endif()
endfunction()
