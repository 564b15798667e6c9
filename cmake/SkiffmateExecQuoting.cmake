# Installed programs named in the files that other programs read to start them (desktop
# entries, systemd units), written by each reader's quoting rules, so that an install prefix
# with blanks or other special characters still names exactly that program. Included by
# install(CODE) blocks too, where the final prefix is known.

# skiffmate_desktop_exec_program(<variable> <program>)
# The program as the first word of a desktop entry's "Exec" value, as stored in the file.
# Desktop Entry Specification, "The Exec key": an argument holding a reserved character is
# enclosed in double quotes, inside which ", `, $ and \ are preceded by a backslash; a
# literal % is written %%. The key-file layer then escapes backslashes, newlines, tabs and
# carriage returns once more ("Possible value types", string).
function(skiffmate_desktop_exec_program variable program)
    set(value "${program}")
    if(value MATCHES "[ \t\n\"'\\\\><~|&;$*?#()`]")
        string(REPLACE "\\" "\\\\" value "${value}")
        string(REPLACE "\"" "\\\"" value "${value}")
        string(REPLACE "`" "\\`" value "${value}")
        string(REPLACE "$" "\\$" value "${value}")
        set(value "\"${value}\"")
    endif()
    string(REPLACE "%" "%%" value "${value}")
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\n" "\\n" value "${value}")
    string(REPLACE "\t" "\\t" value "${value}")
    string(REPLACE "\r" "\\r" value "${value}")
    set(${variable} "${value}" PARENT_SCOPE)
endfunction()

# skiffmate_systemd_exec_program(<variable> <program>)
# The program as the first word of a systemd unit's "ExecStart" line. systemd refuses a
# program path holding quotes, backslashes or control characters ("Executable name contains
# special characters"), so such a prefix is refused here, at install time, instead of
# leaving a unit that never starts. A blank is quoted with double quotes (systemd.syntax(7),
# "Quoting"); "%" starts a specifier anywhere on the line, so a literal one is "%%"
# (systemd.unit(5)). The program itself never undergoes "$" substitution (systemd.service(5),
# "Command lines").
function(skiffmate_systemd_exec_program variable program)
    string(ASCII 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 127 controls)
    if(program MATCHES "[\"'\\\\${controls}]")
        message(FATAL_ERROR "systemd cannot start a program whose path holds quotes, backslashes or control "
                            "characters: ${program}")
    endif()
    set(value "${program}")
    if(value MATCHES " ")
        set(value "\"${value}\"")
    endif()
    string(REPLACE "%" "%%" value "${value}")
    set(${variable} "${value}" PARENT_SCOPE)
endfunction()
