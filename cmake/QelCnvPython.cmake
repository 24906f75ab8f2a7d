# Debian's own python3, not whichever python3 comes first on PATH: the
# package is built for, tested with and installed for /usr/bin/python3.
set(QELCNV_PYTHON /usr/bin/python3 CACHE FILEPATH "The Python interpreter the qelcnv package is built for")
set(Python_EXECUTABLE ${QELCNV_PYTHON})
set(PYBIND11_FINDPYTHON ON)
find_package(Python 3 QUIET COMPONENTS Interpreter Development.Module)
if(Python_Development.Module_FOUND)
    find_package(pybind11 2.10 CONFIG QUIET)
endif()
if(pybind11_FOUND)
    add_subdirectory(python)
else()
    message(STATUS "Python package qelcnv skipped: needs pybind11-dev and python3-dev for ${QELCNV_PYTHON}")
endif()
