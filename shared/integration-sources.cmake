# Sources of the desktop integration part of the integration library.
set(SKIFFMATE_SHARED_INTEGRATION_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/glibhandles.h
    ${CMAKE_CURRENT_LIST_DIR}/desktopexec.h
    ${CMAKE_CURRENT_LIST_DIR}/desktopexec.cpp
    ${CMAKE_CURRENT_LIST_DIR}/desktopentry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/actiontranslations.cpp
    ${CMAKE_CURRENT_LIST_DIR}/integration.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cleanup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cachetools.cpp
)
