# the desktop integration work lists its sources here
set(SKIFFMATE_SHARED_INTEGRATION_SOURCES)
