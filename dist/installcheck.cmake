# Installs the build into a fresh temporary prefix whose path holds a space,
# checks the installed layout, then starts the installed program through
# PREFIX/bin/brodelia from a folder of recipes elsewhere with --help-file. The
# program prints its HelpFilePath and exits 0 when the file is there.
#
# cmake -DBUILD_DIR=... -DWORK_DIR=... -DSOURCE_DIR=... -P installcheck.cmake

function(fail)
    string(JOIN "" message ${ARGV})
    message(FATAL_ERROR "${message}")
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
set(prefix "${WORK_DIR}/install prefix")
set(recipes "${WORK_DIR}/recipes")
file(MAKE_DIRECTORY "${prefix}" "${recipes}")
file(REAL_PATH "${prefix}" prefix)

execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    fail("cmake --install failed (${status}):\n" "${output}" "${errors}")
endif()

foreach(path lib/brodelia/brodelia lib/brodelia/brodelia.hlp share/applications/brodelia.desktop
             share/icons/hicolor/scalable/apps/brodelia.svg
             share/icons/hicolor/48x48/apps/brodelia.png share/man/man1/brodelia.1.gz
             share/man/ja/man1/brodelia.1.gz
             share/metainfo/io.github.brodelia.Brodelia.metainfo.xml)
    if(NOT EXISTS "${prefix}/${path}")
        fail("not installed: ${path}")
    endif()
endforeach()

file(SHA256 "${prefix}/lib/brodelia/brodelia.hlp" installedHelp)
file(SHA256 "${SOURCE_DIR}/resources/brodelia.hlp" sourceHelp)
if(NOT installedHelp STREQUAL sourceHelp)
    fail("the installed help file differs from resources/brodelia.hlp")
endif()

if(NOT IS_SYMLINK "${prefix}/bin/brodelia")
    fail("bin/brodelia is not a link")
endif()
file(READ_SYMLINK "${prefix}/bin/brodelia" target)
if(NOT target STREQUAL "../lib/brodelia/brodelia")
    fail("bin/brodelia links to '${target}', not to ../lib/brodelia/brodelia")
endif()

file(STRINGS "${prefix}/share/applications/brodelia.desktop" exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=\"${prefix}/bin/brodelia\" --from-menu")
    fail("the desktop entry starts '${exec}'")
endif()

execute_process(COMMAND "${prefix}/bin/brodelia" --help-file
                WORKING_DIRECTORY "${recipes}"
                TIMEOUT 30
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(status MATCHES "timeout")
    fail("brodelia --help-file did not end within 30 s: the program opened its window "
         "instead of answering the option")
endif()
if(NOT status EQUAL 0)
    fail("brodelia --help-file from another folder ended with '${status}':\n" "${output}" "${errors}")
endif()
if(NOT output STREQUAL "${prefix}/lib/brodelia/brodelia.hlp")
    fail("brodelia --help-file printed '${output}', not '${prefix}/lib/brodelia/brodelia.hlp'")
endif()

file(GLOB left "${recipes}/*")
if(left)
    fail("brodelia --help-file wrote into its working directory: ${left}")
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
