# Turns a file into a C header holding its bytes as an array and its size as an unsigned int.
# Both names are the file name with every character that is neither a letter nor a digit
# replaced by "_"; the size's name adds "_len".
#
#   cmake -DINPUT=<file> -DOUTPUT=<header> -P embed_file.cmake

if(NOT INPUT OR NOT OUTPUT)
    message(FATAL_ERROR "embed_file.cmake needs INPUT and OUTPUT")
endif()

get_filename_component(file_name "${INPUT}" NAME)
string(MAKE_C_IDENTIFIER "${file_name}" symbol)

file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR byte_count "${hex_length} / 2")

# sixteen bytes per line keeps the header readable
string(REPEAT "[0-9a-f]" 32 sixteen_bytes)
string(REGEX REPLACE "(${sixteen_bytes})" "\\1\n    " hex "${hex}")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")

file(WRITE "${OUTPUT}.tmp"
"/* generated from ${file_name} by embed_file.cmake; do not edit */
#pragma once

static const unsigned char ${symbol}[] = {
    ${bytes}
};
static const unsigned int ${symbol}_len = ${byte_count};
")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
