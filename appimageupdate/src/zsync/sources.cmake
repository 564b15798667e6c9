set(APPIMAGEUPDATE_ZSYNC_SOURCES)  # the zsync work lists its sources here
