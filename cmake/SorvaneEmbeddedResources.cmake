# The files built into the program: the spoken degree names (src/SpeechSamples) and the folk
# melody files (src/FolkDatabase), turned by tools/EmbedResources into a generated C++ table that
# ResourceStore reads. Store order: the twelve samples in chromatic-label order below, then the
# folk files in ordinal order of their names.

function(sorvane_embed_resources target source_dir)
    # Sample file names stand for the labels "1"..."7", "♭2", "♭3", "♭6", "♭7" and "#4".
    set(samples 1 2 3 4 5 6 7 flat-2 flat-3 flat-6 flat-7 sharp-4)
    file(GLOB folk RELATIVE "${source_dir}/FolkDatabase" CONFIGURE_DEPENDS
        "${source_dir}/FolkDatabase/*.mf")
    list(SORT folk COMPARE STRING CASE SENSITIVE)

    set(arguments)
    set(files)
    foreach(sample IN LISTS samples)
        set(file "${source_dir}/SpeechSamples/${sample}.wav")
        list(APPEND arguments "Sorvane.SpeechSamples.${sample}.wav" "${file}")
        list(APPEND files "${file}")
    endforeach()
    foreach(melody IN LISTS folk)
        set(file "${source_dir}/FolkDatabase/${melody}")
        list(APPEND arguments "Sorvane.FolkDatabase.${melody}" "${file}")
        list(APPEND files "${file}")
    endforeach()

    set(output "${CMAKE_CURRENT_BINARY_DIR}/ResourceStoreEntries.cpp")
    add_custom_command(OUTPUT "${output}"
        COMMAND embed-resources "${output}" ${arguments}
        DEPENDS embed-resources ${files}
        COMMENT "Embedding the speech samples and folk melody files"
        VERBATIM)
    target_sources(${target} PRIVATE "${output}")
endfunction()
