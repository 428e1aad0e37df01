# A program with windows on a static Qt carries its platform plugins inside: the native one
# and offscreen, on which the tests run.
function(velinor_platform_plugins target)
    get_target_property(qt_type Qt6::Core TYPE)
    if(WIN32 AND qt_type STREQUAL "STATIC_LIBRARY")
        qt_import_plugins(${target} INCLUDE Qt6::QWindowsIntegrationPlugin Qt6::QOffscreenIntegrationPlugin)
    endif()
endfunction()
