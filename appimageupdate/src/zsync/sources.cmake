# Sources of the zsync control-file reader and delta engine, built into the appimageupdate target.
set(APPIMAGEUPDATE_ZSYNC_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/controlfile.cpp
)
