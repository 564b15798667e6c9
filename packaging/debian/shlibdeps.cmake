# Run by CPack once the files are staged: the shared-library dependencies of the user's
# package, computed by dpkg-shlibdeps from its 64-bit programs and libraries. The i386
# preload library is left out: it is loaded only into 32-bit AppImages, which bring their
# runtime's i386 C library with them, and naming that library here would put a second C
# library (libc6-i386) onto every machine.
set(stage "${CPACK_TEMPORARY_DIRECTORY}/skiffmate")
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${stage}/*")
set(binaries)
foreach(file IN LISTS staged)
    if(IS_SYMLINK "${file}")
        continue()
    endif()
    # the ELF magic followed by the class byte 2: a 64-bit object
    file(READ "${file}" head LIMIT 5 HEX)
    if(head STREQUAL "7f454c4602")
        list(APPEND binaries "${file}")
    endif()
endforeach()

# dpkg-shlibdeps wants a source package's debian/control, and finds the package's own
# libraries ($ORIGIN, private directories) through the DEBIAN folder of the staged tree.
set(scratch "${CPACK_TEMPORARY_DIRECTORY}/shlibdeps")
file(MAKE_DIRECTORY "${scratch}/debian" "${stage}/DEBIAN")
file(TOUCH "${scratch}/debian/control")
execute_process(COMMAND dpkg-shlibdeps -O "-l${stage}/usr/lib/x86_64-linux-gnu" ${binaries}
    WORKING_DIRECTORY "${scratch}"
    OUTPUT_VARIABLE found ERROR_VARIABLE problems RESULT_VARIABLE status)
file(REMOVE_RECURSE "${scratch}" "${stage}/DEBIAN")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-shlibdeps failed: ${problems}")
endif()
string(REGEX REPLACE "^.*Depends=" "" found "${found}")
string(STRIP "${found}" found)
set(CPACK_DEBIAN_SKIFFMATE_PACKAGE_DEPENDS "${CPACK_DEBIAN_SKIFFMATE_PACKAGE_DEPENDS}, ${found}")
