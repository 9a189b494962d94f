# qv_add_test(<name> SOURCES <files...> [LIBS <targets...>] [ENV <VAR=value...>] [LABELS <labels...>]
#             [LAUNCHER <program...>])
# One QtTest program under CTest, run offscreen (through the launcher, when one is given).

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

# moc for a test program's own files, without the program's include paths. A test class needs
# nothing but its own text, and automoc's moc read every header a test includes (about 3 s per
# program) and compiled an empty file per program. A source whose class moc must see is one that
# names Q_OBJECT or Q_GADGET when the build is configured: its "<name>.moc" (a .cpp, included at
# its end) or "moc_<name>.cpp" (a header, compiled beside it) is made in the program's folder.
function(qv_moc_test_sources target)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF)
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_moc)
    foreach(source ${ARGN})
        get_filename_component(path ${source} ABSOLUTE)
        file(STRINGS ${path} classes REGEX "Q_OBJECT|Q_GADGET")
        if(NOT classes)
            continue()
        endif()
        get_filename_component(base ${path} NAME_WE)
        if(path MATCHES "\\.cpp$")
            set(output ${dir}/${base}.moc)
        else()
            set(output ${dir}/moc_${base}.cpp)
        endif()
        add_custom_command(OUTPUT ${output}
            COMMAND Qt6::moc -o ${output} ${path}
            DEPENDS ${path} Qt6::moc
            COMMENT "moc ${source} (${target})"
            VERBATIM)
        target_sources(${target} PRIVATE ${output})
    endforeach()
    target_include_directories(${target} PRIVATE ${dir})
endfunction()

function(qv_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;ENV;LABELS;LAUNCHER" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    # Every test program sees the same Qt modules, so that they compile with the same definitions and
    # share the precompiled header.
    target_link_libraries(${name} PRIVATE Qt6::Test qv_qt qv_proto ${ARG_LIBS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
    qv_target_defaults(${name})
    qv_moc_test_sources(${name} ${ARG_SOURCES})
    if(QV_USE_PCH)
        target_precompile_headers(${name} REUSE_FROM qv_test_pch)
    endif()
    if(ARG_LAUNCHER)
        add_test(NAME ${name} COMMAND ${ARG_LAUNCHER} $<TARGET_FILE:${name}>)
    else()
        add_test(NAME ${name} COMMAND ${name})
    endif()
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
