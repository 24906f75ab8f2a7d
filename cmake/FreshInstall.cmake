# Installs a build tree into an emptied prefix: cmake -DBUILD_DIR=... -DPREFIX=... -P FreshInstall.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "installing into ${PREFIX} failed")
endif()
