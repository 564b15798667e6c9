# Run by CPack once the files are staged: manual pages are installed compressed (Debian
# policy 12.1), with gzip -9n so that the package is reproducible.
foreach(component skiffmate dev)
    file(GLOB pages "${CPACK_TEMPORARY_DIRECTORY}/${component}/usr/share/man/man*/*")
    foreach(page IN LISTS pages)
        if(NOT page MATCHES "\\.gz$")
            execute_process(COMMAND gzip -9nf "${page}" RESULT_VARIABLE status)
            if(NOT status EQUAL 0)
                message(FATAL_ERROR "gzip ${page} failed")
            endif()
        endif()
    endforeach()
endforeach()
