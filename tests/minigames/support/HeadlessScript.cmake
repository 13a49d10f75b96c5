# quorvel_headless_script(NAME SCRIPT file CONFIG file [GAME key]): a test that plays the script
# through the real program, headless with seed 1, in a fresh data folder whose cached configuration
# is CONFIG, or only GAME's record of it (first in the pick order) when GAME is given. The download
# goes to a closed local port and fails at once, so the cached configuration serves.
include_guard(GLOBAL)

function(quorvel_headless_script name)
    cmake_parse_arguments(ARG "" "SCRIPT;CONFIG;GAME" "" ${ARGN})
    if(NOT TARGET quorvel)
        return()
    endif()
    # Relative paths are the calling folder's.
    get_filename_component(script ${ARG_SCRIPT} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    get_filename_component(config ${ARG_CONFIG} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    add_test(NAME ${name}
        COMMAND ${CMAKE_COMMAND} -DQUORVEL=$<TARGET_FILE:quorvel> -DSCRIPT=${script} -DCONFIG=${config}
                -DGAME=${ARG_GAME} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/${name}
                -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/RunHeadlessScript.cmake)
    set_tests_properties(${name} PROPERTIES TIMEOUT 120
        ENVIRONMENT "TZ=Europe/Berlin;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()
