# qv_add_test(<name> SOURCES <files...> [LIBS <targets...>] [ENV <VAR=value...>] [LABELS <labels...>])
# One QtTest program under CTest, run offscreen.

# The sanitizers' options of every test program (and of the programs it starts, which inherit
# them): LeakSanitizer reports what is left allocated at exit and fails the test, except what the
# system libraries keep for the life of the process (tests/lsan.supp); UBSan prints its stack.
set(QV_TEST_SANITIZER_ENV
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1")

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
    # A softphone made without a stack of its own loads the liblinphone module (lib/quvera/ of the
    # build tree, which is not beside a test program).
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${ARG_TIMEOUT}
        LABELS "${ARG_LABELS}"
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${QV_TEST_SANITIZER_ENV};QV_SIPSTACK_MODULE=$<TARGET_FILE:qv_sipstack_linphone>;${ARG_ENV}")
endfunction()

# Tests whose programs still leave memory of ours behind at exit (the client's application object,
# a proxy lookup, a view's textures): their leaks are not checked until these are mended.
function(qv_test_without_leak_check)
    foreach(name ${ARGN})
        set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
    endforeach()
endfunction()
