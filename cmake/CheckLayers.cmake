# Checks that every include of the layered folders of a source tree points down, never up:
#   cmake -DSOURCE_DIR=<src> -P CheckLayers.cmake
# Fails, naming each offending file and include, when a file includes a header of a layer above
# its own (or of a layer beside it), a file of the Qt side (src/Kit, src/Controls, src/Views,
# src/Assets, the files directly in src), a header outside the source tree, or, in the core, Qt.
# An include is resolved as the compiler does: a quoted one next to the including file first,
# then from the source root, where every folder includes from; what resolves to neither is a
# system or third-party header. The Qt side itself is not checked: it may use anything below it.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "Usage: cmake -DSOURCE_DIR=<src> -P CheckLayers.cmake")
endif()
cmake_path(ABSOLUTE_PATH SOURCE_DIR NORMALIZE)

# Each layered folder and the folders its files may include from, lowest layer first.
set(layers Platform Models ViewModels Converters Audio)
set(may_include_Platform Platform)
set(may_include_Models Platform Models)
set(may_include_ViewModels Platform Models ViewModels)
set(may_include_Converters Platform Models Converters)
set(may_include_Audio Platform Models ViewModels Converters Audio)
# The one header the models take from above: the selectable option, which depends only on the
# platform layer and is built into a library of its own below the game.
set(also_Models ViewModels/MultiSelectableItem.h)
# The layers that build and run without Qt.
set(qt_free Platform Models ViewModels Converters)

set(failures 0)
foreach(layer IN LISTS layers)
    file(GLOB_RECURSE sources "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
    list(SORT sources)
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH here)
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY "${SOURCE_DIR}" OUTPUT_VARIABLE shown)
        file(STRINGS "${source}" directives REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        foreach(directive IN LISTS directives)
            if(NOT directive MATCHES "include[ \t]*([<\"])([^>\"]+)[>\"]")
                continue()
            endif()
            set(quoted "${CMAKE_MATCH_1}")
            set(path "${CMAKE_MATCH_2}")
            if(quoted STREQUAL "<")
                set(written "<${path}>")
            else()
                set(written "\"${path}\"")
            endif()

            set(resolved "")
            if(quoted STREQUAL "\"" AND EXISTS "${here}/${path}")
                set(resolved "${here}/${path}")
            elseif(EXISTS "${SOURCE_DIR}/${path}")
                set(resolved "${SOURCE_DIR}/${path}")
            endif()

            set(reason "")
            if(resolved)
                cmake_path(NORMAL_PATH resolved)
                cmake_path(RELATIVE_PATH resolved BASE_DIRECTORY "${SOURCE_DIR}"
                    OUTPUT_VARIABLE target)
                string(REGEX MATCH "^[^/]*" folder "${target}")
                if(folder STREQUAL ".." OR IS_ABSOLUTE "${target}")
                    set(reason "it lies outside the source tree")
                elseif(folder IN_LIST may_include_${layer} OR target IN_LIST also_${layer})
                    # Down the layers, or the layer's own.
                elseif(folder IN_LIST layers)
                    set(reason "${folder} is not below ${layer}")
                else()
                    set(reason "${target} belongs to the Qt side")
                endif()
            elseif(path MATCHES "^Q" AND layer IN_LIST qt_free)
                set(reason "${layer} builds without Qt")
            endif()

            if(reason)
                message(SEND_ERROR "${shown} includes ${written}: ${reason}.")
                math(EXPR failures "${failures} + 1")
            endif()
        endforeach()
    endforeach()
endforeach()

if(failures GREATER 0)
    message(FATAL_ERROR "${failures} include(s) break the layers: Platform, then Models, then "
        "ViewModels and Converters, then Audio and the Qt side.")
endif()
