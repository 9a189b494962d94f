# qv_add_test(<name> SOURCES <files...> [LIBS <targets...>] [ENV <VAR=value...>] [LABELS <labels...>])
# One QtTest program under CTest, run offscreen.

# The test programs share one precompiled header. A stub program makes it, built with the tests' own
# flags (a program's, not a library's: the position-independence of the code must match).
function(qv_add_test_pch)
    if(NOT QV_USE_PCH)
        return()
    endif()
    add_executable(qv_test_pch ${PROJECT_SOURCE_DIR}/cmake/qv_test_pch.cpp)
    target_link_libraries(qv_test_pch PRIVATE Qt6::Test qv_qt qv_proto)
    target_precompile_headers(qv_test_pch PRIVATE ${QV_PCH_HEADERS} <QtTest>)
endfunction()

function(qv_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;ENV;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    # Every test program sees the same Qt modules, so that they compile with the same definitions and
    # share the precompiled header.
    target_link_libraries(${name} PRIVATE Qt6::Test qv_qt qv_proto ${ARG_LIBS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
    qv_target_defaults(${name})
    if(QV_USE_PCH)
        target_precompile_headers(${name} REUSE_FROM qv_test_pch)
    endif()
    add_test(NAME ${name} COMMAND ${name})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${ARG_TIMEOUT}
        LABELS "${ARG_LABELS}"
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1;${ARG_ENV}")
endfunction()
