# The build's version text: <major>.R<build>_<commit>, for example 121.R5172_afee97e09.
# <build> is the number of commits on the checked-out branch, <commit> its short hash.

set(QV_VERSION_MAJOR 121)
find_package(Git QUIET)
set(QV_BUILD_NUMBER 0)
set(QV_COMMIT unknown)
if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-list --count HEAD
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE _count
        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE _rc1)
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --short=9 HEAD
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE _hash
        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE _rc2)
    if(_rc1 EQUAL 0 AND _rc2 EQUAL 0)
        set(QV_BUILD_NUMBER ${_count})
        set(QV_COMMIT ${_hash})
    endif()
endif()
set(QV_CLIENT_VERSION "${QV_VERSION_MAJOR}.R${QV_BUILD_NUMBER}_${QV_COMMIT}")
message(STATUS "Client version: ${QV_CLIENT_VERSION}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/QvVersion.h.in ${CMAKE_BINARY_DIR}/generated/QvVersion.h @ONLY)
include_directories(${CMAKE_BINARY_DIR}/generated)
