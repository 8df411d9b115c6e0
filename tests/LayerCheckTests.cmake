# The layer check over a small tree, one include at a time: each case writes one file that
# includes one header and expects the check to accept it or to fail naming the file. Then the
# check over the real tree, which must pass.
#   cmake -DCHECK_SCRIPT=<CheckLayers.cmake> -DSOURCE_DIR=<src> -DWORK_DIR=<scratch> -P ...

cmake_minimum_required(VERSION 3.25)

set(tree "${WORK_DIR}/src")
file(REMOVE_RECURSE "${WORK_DIR}")
foreach(header Platform/Task.h Models/Game.h ViewModels/MultiSelectableItem.h
        ViewModels/MultiSelectableItemAccessors.h ViewModels/MainViewModel.h
        Converters/TonicDisplayConverter.h Audio/FluidSynth.h Kit/QtScheduler.h
        Views/MainContent.h App.h)
    file(WRITE "${tree}/${header}" "#pragma once\n")
endforeach()
file(WRITE "${WORK_DIR}/Outside.h" "#pragma once\n")

# Runs the check over a tree; the verdict is "pass" or "fail", and a failure must name the file.
function(expect_verdict name source_dir verdict file)
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${source_dir} -P "${CHECK_SCRIPT}"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(result EQUAL 0)
        set(actual pass)
    else()
        set(actual fail)
    endif()
    if(NOT actual STREQUAL verdict)
        message(SEND_ERROR "${name}: expected ${verdict}, got ${actual}\n${output}")
    elseif(verdict STREQUAL "fail" AND NOT output MATCHES "${file} includes")
        message(SEND_ERROR "${name}: the failure does not name ${file}\n${output}")
    endif()
endfunction()

# file | the include line | verdict
set(cases
    "Platform/Bad.h|#include \"Platform/Task.h\"|pass"
    "Platform/Bad.h|#include \"Models/Game.h\"|fail"
    "Platform/Bad.cpp|#  include <Models/Game.h>|fail"
    "Platform/Bad.h|#include \"../Models/Game.h\"|fail"
    "Platform/Bad.h|// #include \"Models/Game.h\"|pass"
    "Platform/Bad.h|#include <QTimer>|fail"
    "Platform/Bad.h|#include <vector>|pass"
    "Models/Bad.h|#include \"Task.h\"|pass"
    "Models/Bad.h|#include \"Game.h\"|pass"
    "Models/Bad.h|#include \"ViewModels/MultiSelectableItem.h\"|pass"
    "Models/Bad.h|#include \"ViewModels/MultiSelectableItemAccessors.h\"|fail"
    "Models/Bad.h|#include \"ViewModels/MainViewModel.h\"|fail"
    "Models/Deeper/Bad.h|#include \"Converters/TonicDisplayConverter.h\"|fail"
    "Models/Bad.h|#include \"Audio/FluidSynth.h\"|fail"
    "Models/Bad.h|#include \"App.h\"|fail"
    "Models/Bad.h|#include \"../../Outside.h\"|fail"
    "ViewModels/Bad.cpp|#include \"Models/Game.h\"|pass"
    "ViewModels/Bad.cpp|#include \"Converters/TonicDisplayConverter.h\"|fail"
    "ViewModels/Bad.cpp|#include \"Kit/QtScheduler.h\"|fail"
    "Converters/Bad.cpp|#include \"ViewModels/MainViewModel.h\"|fail"
    "Converters/Bad.cpp|#include <QString>|fail"
    "Audio/Bad.cpp|#include \"ViewModels/MainViewModel.h\"|pass"
    "Audio/Bad.cpp|#include \"Views/MainContent.h\"|fail"
    "Kit/Bad.cpp|#include \"Audio/FluidSynth.h\"|pass"
    "Views/Bad.cpp|#include \"ViewModels/MainViewModel.h\"|pass"
    "Program.cpp|#include \"App.h\"|pass"
)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 file)
    list(GET fields 1 line)
    list(GET fields 2 verdict)
    file(WRITE "${tree}/${file}" "#pragma once\n\n${line}\n")
    expect_verdict("${file}: ${line}" "${tree}" ${verdict} "${file}")
    file(REMOVE "${tree}/${file}")
endforeach()

expect_verdict("the source tree" "${SOURCE_DIR}" pass "")

