# numbers_headless_tutorial(KEY): runs KEY's HeadlessTutorial.txt through the real program, in a
# fresh data folder whose cached configuration lists only that game, so the landing screen's
# new-game offer is its tutorial. The download goes to a closed local port and fails at once.
function(numbers_headless_tutorial key)
    if(NOT TARGET quorvel)
        return()
    endif()
    add_test(NAME ${key}_headless_tutorial
        COMMAND ${CMAKE_COMMAND} -DQUORVEL=$<TARGET_FILE:quorvel> -DKEY=${key}
                -DSCRIPT=${CMAKE_CURRENT_SOURCE_DIR}/HeadlessTutorial.txt
                -DCONFIG=${PROJECT_SOURCE_DIR}/assets/text/defaultConfig
                -DWORK=${CMAKE_CURRENT_BINARY_DIR}/headless_tutorial
                -P ${PROJECT_SOURCE_DIR}/tests/minigames/numbers/exactchange/RunHeadlessTutorial.cmake)
    set_tests_properties(${key}_headless_tutorial PROPERTIES
        ENVIRONMENT "TZ=Europe/Berlin;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" TIMEOUT 120)
endfunction()
