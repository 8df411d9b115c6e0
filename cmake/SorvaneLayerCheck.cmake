# sorvane_check_layers(<source dir> <target>...): before any of the targets builds, the includes of
# every layered folder of the source tree are checked by cmake/CheckLayers.cmake, and the build
# fails on an include that points up a layer or brings Qt into the core. The check runs again
# whenever a checked file changes, or one is added or removed.
function(sorvane_check_layers source_dir)
    set(patterns)
    foreach(folder Platform Models ViewModels Converters Audio)
        list(APPEND patterns "${source_dir}/${folder}/*.h" "${source_dir}/${folder}/*.cpp")
    endforeach()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})

    set(script "${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake")
    set(stamp "${CMAKE_CURRENT_BINARY_DIR}/layers-checked.stamp")
    add_custom_command(OUTPUT "${stamp}"
        COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${source_dir} -P "${script}"
        COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
        DEPENDS "${script}" ${sources}
        COMMENT "Checking that every include follows the layers"
        VERBATIM)
    add_custom_target(sorvane_layer_check DEPENDS "${stamp}")
    foreach(target IN LISTS ARGN)
        add_dependencies(${target} sorvane_layer_check)
    endforeach()
endfunction()
