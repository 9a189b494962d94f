# The build's version text: <major>.R<build>_<commit>, for example 121.R5172_afee97e09.
# <build> is the number of commits on the checked-out branch, <commit> its short hash.
#
# Included from the project, it writes generated/QvVersion.h once at configure time and adds the
# target qv_version, which writes it again at every build; the header changes (and what includes it
# is compiled again) only when the commit does. Run as a script (cmake -P) it only writes the header:
#   cmake -DQV_SOURCE_DIR=<source> -DQV_VERSION_HEADER=<header> -P QvVersion.cmake

set(QV_VERSION_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/QvVersion.h.in)

function(qv_write_version source_dir header)
    set(QV_VERSION_MAJOR 121)
    set(QV_BUILD_NUMBER 0)
    set(QV_COMMIT unknown)
    find_package(Git QUIET)
    if(GIT_FOUND)
        execute_process(COMMAND ${GIT_EXECUTABLE} rev-list --count HEAD
            WORKING_DIRECTORY ${source_dir} OUTPUT_VARIABLE count
            OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE count_result)
        execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --short=9 HEAD
            WORKING_DIRECTORY ${source_dir} OUTPUT_VARIABLE hash
            OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE hash_result)
        if(count_result EQUAL 0 AND hash_result EQUAL 0)
            set(QV_BUILD_NUMBER ${count})
            set(QV_COMMIT ${hash})
        endif()
    endif()
    set(QV_CLIENT_VERSION "${QV_VERSION_MAJOR}.R${QV_BUILD_NUMBER}_${QV_COMMIT}")
    # configure_file leaves the file alone when its content stays the same.
    configure_file(${QV_VERSION_TEMPLATE} ${header} @ONLY)
    set(QV_CLIENT_VERSION ${QV_CLIENT_VERSION} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
    qv_write_version(${QV_SOURCE_DIR} ${QV_VERSION_HEADER})
    return()
endif()

set(QV_VERSION_HEADER ${CMAKE_BINARY_DIR}/generated/QvVersion.h)
qv_write_version(${PROJECT_SOURCE_DIR} ${QV_VERSION_HEADER})
message(STATUS "Client version: ${QV_CLIENT_VERSION}")
add_custom_target(qv_version
    COMMAND ${CMAKE_COMMAND} -DQV_SOURCE_DIR=${PROJECT_SOURCE_DIR} -DQV_VERSION_HEADER=${QV_VERSION_HEADER}
        -P ${CMAKE_CURRENT_LIST_FILE}
    BYPRODUCTS ${QV_VERSION_HEADER}
    COMMENT "Version text of the build"
    VERBATIM)
include_directories(${CMAKE_BINARY_DIR}/generated)
