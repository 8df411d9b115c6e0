# The two instruments Sorvane plays, cut at build time out of the General MIDI font Debian ships
# (fluid-soundfont-gm, MIT licence) by tools/SoundFont's sf2-extract:
#   default.sf2    the grand piano (bank 0, preset 0), one channel of each stereo pair
#   warm pad.sf2   the warm pad (bank 0, preset 89), renumbered to bank 0, preset 0
# They are made once into ${SORVANE_SOUNDFONT_DIR}; sorvane_place_soundfonts(<target>) puts copies
# beside a target's binary, where the program looks for them.

set(SORVANE_GM_SOUNDFONT "/usr/share/sounds/sf2/FluidR3_GM.sf2"
    CACHE FILEPATH "General MIDI SoundFont the instruments are cut from")
if(NOT EXISTS "${SORVANE_GM_SOUNDFONT}")
    message(FATAL_ERROR "${SORVANE_GM_SOUNDFONT} is missing: install fluid-soundfont-gm "
        "(scripts/install-deps does) or set SORVANE_GM_SOUNDFONT")
endif()

set(SORVANE_SOUNDFONT_DIR "${CMAKE_BINARY_DIR}/soundfonts")
set(SORVANE_DEFAULT_SOUNDFONT "${SORVANE_SOUNDFONT_DIR}/default.sf2")
set(SORVANE_PAD_SOUNDFONT "${SORVANE_SOUNDFONT_DIR}/warm pad.sf2")

add_custom_command(OUTPUT "${SORVANE_DEFAULT_SOUNDFONT}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${SORVANE_SOUNDFONT_DIR}"
    COMMAND sf2-extract "${SORVANE_GM_SOUNDFONT}" 0 0 "${SORVANE_DEFAULT_SOUNDFONT}" --left-only
    DEPENDS sf2-extract "${SORVANE_GM_SOUNDFONT}"
    COMMENT "Cutting the grand piano out of the General MIDI SoundFont"
    VERBATIM)
add_custom_command(OUTPUT "${SORVANE_PAD_SOUNDFONT}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${SORVANE_SOUNDFONT_DIR}"
    COMMAND sf2-extract "${SORVANE_GM_SOUNDFONT}" 0 89 "${SORVANE_PAD_SOUNDFONT}" --as 0 0
    DEPENDS sf2-extract "${SORVANE_GM_SOUNDFONT}"
    COMMENT "Cutting the warm pad out of the General MIDI SoundFont"
    VERBATIM)
add_custom_target(sorvane_soundfonts ALL
    DEPENDS "${SORVANE_DEFAULT_SOUNDFONT}" "${SORVANE_PAD_SOUNDFONT}")

# Copies both fonts into the directory the target's binary is written to (single-configuration
# generators), refreshing them whenever the fonts are remade.
function(sorvane_place_soundfonts target)
    get_target_property(dir ${target} RUNTIME_OUTPUT_DIRECTORY)
    if(NOT dir)
        get_target_property(dir ${target} BINARY_DIR)
    endif()
    set(placed "${dir}/default.sf2" "${dir}/warm pad.sf2")
    add_custom_command(OUTPUT ${placed}
        COMMAND ${CMAKE_COMMAND} -E copy
            "${SORVANE_DEFAULT_SOUNDFONT}" "${SORVANE_PAD_SOUNDFONT}" "${dir}"
        DEPENDS sorvane_soundfonts "${SORVANE_DEFAULT_SOUNDFONT}" "${SORVANE_PAD_SOUNDFONT}"
        COMMENT "Placing the SoundFonts beside ${target}"
        VERBATIM)
    add_custom_target(${target}_soundfonts DEPENDS ${placed})
    add_dependencies(${target} ${target}_soundfonts)
endfunction()
