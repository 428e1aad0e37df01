# The window's views reach the main window through MainFrame alone: no file in a window/ folder
# other than src/main/window/ includes main/window/FormMain.h. Fails naming each file that does.
# cmake -DSOURCE_DIR=<the src folder> -P views_see_only_the_frame.cmake
cmake_minimum_required(VERSION 3.22)

file(GLOB views "${SOURCE_DIR}/*/window/*.h" "${SOURCE_DIR}/*/window/*.cpp")
list(FILTER views EXCLUDE REGEX "/main/window/")
if(NOT views)
    message(FATAL_ERROR "No view source found under \"${SOURCE_DIR}\".")
endif()

set(offenders "")
foreach(view IN LISTS views)
    file(STRINGS "${view}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"main/window/FormMain\\.h\"")
    if(includes)
        file(RELATIVE_PATH shown "${SOURCE_DIR}" "${view}")
        list(APPEND offenders ${shown})
    endif()
endforeach()
if(offenders)
    list(JOIN offenders ", " offenders)
    message(FATAL_ERROR "These views include main/window/FormMain.h instead of MainFrame.h: ${offenders}")
endif()
