# A cable driver library as the program loads it: a shared library in the top of the build
# tree, beside the program, that shows only the names it marks for export (its version script
# holds back what hidden visibility lets through), so that no stray symbol of it shadows one of
# the program's own. On Windows it is named without the lib prefix, like FTD2XX.dll.
function(velinor_driver_library target exports_map)
    add_library(${target} SHARED ${ARGN})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    set_target_properties(${target} PROPERTIES
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON
        LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}
        RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}
    )
    if(WIN32)
        set_target_properties(${target} PROPERTIES PREFIX "")
    else()
        target_link_options(${target} PRIVATE -Wl,--version-script=${exports_map})
        # Every name resolved within the library, except in the fuzzing build: clang leaves the
        # sanitizers' runtime to the fuzz program that loads it.
        if(NOT VELINOR_FUZZ)
            target_link_options(${target} PRIVATE -Wl,--no-undefined)
        endif()
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${exports_map})
    endif()
endfunction()
