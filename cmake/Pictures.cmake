# The program's pictures, as resources under /pictures: the SVG files themselves, or on Windows
# PNGs drawn from them at their own size by svg-to-png.
function(velinor_pictures target resource_name base_folder)
    if(NOT WIN32)
        qt_add_resources(${target} ${resource_name} PREFIX "/pictures" BASE ${base_folder} FILES ${ARGN})
        return()
    endif()
    set(png_folder ${CMAKE_CURRENT_BINARY_DIR}/${resource_name})
    set(pngs)
    foreach(svg IN LISTS ARGN)
        cmake_path(GET svg STEM name)
        set(png ${png_folder}/${name}.png)
        add_custom_command(OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${png_folder}
            COMMAND ${VELINOR_SVG_TO_PNG} ${CMAKE_CURRENT_SOURCE_DIR}/${svg} ${png}
            DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${svg}
            VERBATIM)
        list(APPEND pngs ${png})
    endforeach()
    qt_add_resources(${target} ${resource_name} PREFIX "/pictures" BASE ${png_folder} FILES ${pngs})
endfunction()
