# Runs while installing, once the prefix is known: makes PREFIX/bin/brodelia a
# relative link to the program and writes the desktop entry that starts it.

set(prefix "${CMAKE_INSTALL_PREFIX}")
get_filename_component(prefix "${prefix}" ABSOLUTE)
set(staged "$ENV{DESTDIR}${prefix}")

# Quotes a path for the Exec key of a desktop entry: inside double quotes the
# characters " ` $ and \ take a backslash; then, as in every string value of an
# entry, each backslash is written twice, and % is written as %%.
function(brodelia_desktop_exec path out)
    if(path MATCHES "[\n\r]")
        message(FATAL_ERROR "A desktop entry cannot start a program whose path holds a line break: ${path}")
    endif()
    string(REPLACE "\\" "\\\\" quoted "${path}")
    string(REPLACE "\"" "\\\"" quoted "${quoted}")
    string(REPLACE "`" "\\`" quoted "${quoted}")
    string(REPLACE "$" "\\$" quoted "${quoted}")
    string(REPLACE "\\" "\\\\" quoted "\"${quoted}\"")
    string(REPLACE "%" "%%" quoted "${quoted}")
    set(${out} "${quoted}" PARENT_SCOPE)
endfunction()

# The install manifest names files without DESTDIR, as CMake's own rules do.
set(link "${BRODELIA_BIN_DIR}/brodelia")
file(RELATIVE_PATH target "${prefix}/${BRODELIA_BIN_DIR}" "${prefix}/${BRODELIA_PROGRAM_DIR}/brodelia")
message(STATUS "Installing: ${staged}/${link} -> ${target}")
file(MAKE_DIRECTORY "${staged}/${BRODELIA_BIN_DIR}")
file(REMOVE "${staged}/${link}")
file(CREATE_LINK "${target}" "${staged}/${link}" SYMBOLIC)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${prefix}/${link}")

set(entry "${BRODELIA_DESKTOP_DIR}/brodelia.desktop")
brodelia_desktop_exec("${prefix}/${link}" BRODELIA_DESKTOP_EXEC)
message(STATUS "Installing: ${staged}/${entry}")
configure_file("${BRODELIA_DESKTOP_TEMPLATE}" "${staged}/${entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${prefix}/${entry}")
