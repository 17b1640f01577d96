# The compiler gates the program's own targets are built under; with
# BRODELIA_WERROR (on in CI) every warning fails the build.
#
# brodelia_gates: the warnings, no implicit conversion between QString or
# QByteArray and 8-bit strings either way (so every such conversion says its
# encoding), no Qt keywords (Q_SIGNALS, Q_EMIT instead) and no Qt API
# deprecated by 6.4.
option(BRODELIA_WERROR "Treat every compiler warning as an error" OFF)

add_library(brodelia_gates INTERFACE)
target_compile_definitions(brodelia_gates INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_CAST_FROM_BYTEARRAY
    QT_NO_KEYWORDS
    QT_DISABLE_DEPRECATED_BEFORE=0x060400)
target_compile_options(brodelia_gates INTERFACE
    -Wall -Wextra -Wpedantic
    -Wnon-virtual-dtor -Woverloaded-virtual -Wshadow
    $<$<BOOL:${BRODELIA_WERROR}>:-Werror>)

# brodelia_apply_gates(GATES DIR...): links the interface target GATES to each
# target that compiles code in DIR and the folders below it, so a new target
# gets the gates without a line of its own.
function(brodelia_apply_gates gates)
    foreach(dir IN LISTS ARGN)
        get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_target_property(type ${target} TYPE)
            if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
                target_link_libraries(${target} PRIVATE ${gates})
            endif()
        endforeach()
        get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
        brodelia_apply_gates(${gates} ${subdirs})
    endforeach()
endfunction()
