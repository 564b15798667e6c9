# Where things land in the build tree and in an installation.
#
# Every program of folder X is built into ${CMAKE_BINARY_DIR}/bin/X, two levels below the
# build root, so the build-tree lookups of the programs ("../../i18n/generated/l10n",
# "../../resources/fallback-icons", "../<folder>" for helper programs) work unchanged.

# Installed: the private library directory holds the helper programs, the updater
# libraries and the interpreter; the multiarch part is fixed text.
set(SKIFFMATE_PRIVATE_LIBDIR "lib/x86_64-linux-gnu/skiffmate")
set(SKIFFMATE_PRIVATE_DATADIR "${CMAKE_INSTALL_DATADIR}/skiffmate")

set(SKIFFMATE_BIN_ROOT "${CMAKE_BINARY_DIR}/bin")

# skiffmate_place_in_folder(<target> <folder>): put a program or shared library into
# bin/<folder> of the build tree.
function(skiffmate_place_in_folder target folder)
    set_target_properties(${target} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY "${SKIFFMATE_BIN_ROOT}/${folder}"
        LIBRARY_OUTPUT_DIRECTORY "${SKIFFMATE_BIN_ROOT}/${folder}")
endfunction()

# pkg-config files name the prefix relative to their own directory.
file(RELATIVE_PATH SKIFFMATE_PC_PREFIX_FROM_PCDIR "/prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/prefix")
