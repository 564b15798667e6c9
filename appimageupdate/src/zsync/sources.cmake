# Sources of the zsync control-file reader and block matching, built into the appimageupdate target.
set(APPIMAGEUPDATE_ZSYNC_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/controlfile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/md4.cpp
    ${CMAKE_CURRENT_LIST_DIR}/blockmatcher.cpp
    ${CMAKE_CURRENT_LIST_DIR}/candidatescan.cpp
    ${CMAKE_CURRENT_LIST_DIR}/parallelsearch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/byteranges.cpp
    ${CMAKE_CURRENT_LIST_DIR}/inplacecompare.cpp
)
