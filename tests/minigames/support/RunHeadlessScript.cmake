# cmake -DQUORVEL=... -DSCRIPT=... -DCONFIG=... [-DGAME=key] -DWORK=... -P RunHeadlessScript.cmake
# Screenshots the script takes land in WORK.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
if(GAME STREQUAL "")
    file(COPY_FILE ${CONFIG} ${WORK}/data/config)
else()
    file(READ ${CONFIG} config)
    string(JSON count LENGTH "${config}" miniGameList)
    math(EXPR last "${count} - 1")
    set(record "")
    foreach(i RANGE ${last})
        string(JSON entry GET "${config}" miniGameList ${i})
        string(JSON entryKey GET "${entry}" key)
        if(entryKey STREQUAL GAME)
            set(record "${entry}")
        endif()
    endforeach()
    if(record STREQUAL "")
        message(FATAL_ERROR "${CONFIG} has no record with the key ${GAME}")
    endif()
    string(JSON record SET "${record}" pickOrder 1)
    string(JSON config SET "${config}" miniGameList "[${record}]")
    file(WRITE ${WORK}/data/config "${config}")
endif()
execute_process(
    COMMAND ${QUORVEL} --headless --seed 1 --data-dir ${WORK}/data --config-url https://127.0.0.1:9/config
            --script ${SCRIPT}
    WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${SCRIPT} ended with ${result}")
endif()
