# Fails when a source of the engine library includes a Qt header: the engine, its view models and
# converters build and run without Qt.
foreach(folder Platform Models ViewModels Converters)
    file(GLOB_RECURSE sources "${SOURCE_DIR}/src/${folder}/*.h" "${SOURCE_DIR}/src/${folder}/*.cpp")
    foreach(source IN LISTS sources)
        file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]Q")
        if(includes)
            message(SEND_ERROR "${source} includes Qt: ${includes}")
        endif()
    endforeach()
endforeach()
