# Runs qelcnv-cli on one case folder and compares its standard output, standard
# error and exit status with the folder's files stdout, stderr and status, byte
# for byte. The folder's args holds one argument per line, paths relative to
# the project's root, where the tool runs; a file stdin is fed to it.
# -DPROGRAM=the tool -DCASE=the case folder -DSOURCE_DIR=the project's root -DOUTPUT=a folder for the results
file(STRINGS ${CASE}/args arguments)
set(input)
if(EXISTS ${CASE}/stdin)
    set(input INPUT_FILE ${CASE}/stdin)
endif()
file(MAKE_DIRECTORY ${OUTPUT})
execute_process(COMMAND ${PROGRAM} ${arguments} ${input}
    OUTPUT_FILE ${OUTPUT}/stdout ERROR_FILE ${OUTPUT}/stderr RESULT_VARIABLE status WORKING_DIRECTORY ${SOURCE_DIR})

file(READ ${CASE}/status expected_status)
string(STRIP "${expected_status}" expected_status)
set(failed FALSE)
if(NOT status STREQUAL expected_status)
    message(SEND_ERROR "exit status ${status}, expected ${expected_status}")
    set(failed TRUE)
endif()
foreach(stream stdout stderr)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${CASE}/${stream} ${OUTPUT}/${stream}
        RESULT_VARIABLE differ)
    if(differ)
        file(READ ${OUTPUT}/${stream} actual)
        message(SEND_ERROR "${stream} differs from ${CASE}/${stream}; it is:\n${actual}")
        set(failed TRUE)
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "case ${CASE} failed")
endif()
