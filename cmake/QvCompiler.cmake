# Compiler settings shared by every target of the project.

# The compiler cache, when present. scripts/run-tests.sh keeps it in the user's cache folder with the
# clone as its base directory, so that a clone in another folder hits the objects of an earlier build.
find_program(QV_CCACHE ccache)
if(QV_CCACHE)
    set(CMAKE_C_COMPILER_LAUNCHER ${QV_CCACHE})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${QV_CCACHE})
endif()

set(QV_CLANG OFF)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(QV_CLANG ON)
    # Precompiled headers without the times of their headers: made from the same headers under the
    # same paths, they are the same bytes, and the compiler cache hits the objects that use them.
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    # lld links the test build's two hundred programs in a fraction of the default linker's time.
    find_program(QV_LLD ld.lld)
    if(QV_LLD)
        add_link_options(-fuse-ld=lld)
    endif()
endif()

# The GNU linker packs the program's relative relocations (DT_RELR, which the C library reads
# since 2.36): their table shrinks from about a megabyte, which the dynamic linker reads at every
# start and which stays mapped, to a few kilobytes.
if(NOT QV_CLANG)
    include(CheckLinkerFlag)
    check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" QV_LINKER_PACKS_RELOCATIONS)
    if(QV_LINKER_PACKS_RELOCATIONS)
        add_link_options(-Wl,-z,pack-relative-relocs)
    endif()
endif()

if(QV_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz targets (tests/fuzz) are part of the clang sanitizer build: its libraries carry libFuzzer's
# coverage, so the fuzzers link the same libraries as the tests.
if(QV_SANITIZE AND QV_CLANG)
    set(QV_FUZZERS ON)
else()
    set(QV_FUZZERS OFF)
endif()

# Warnings for the project's own targets (not for generated code).
function(qv_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# A target that is installed: for one, CMake ends the build tree's run path with a separator, so
# that installing can rewrite it in place, and the loader reads that empty entry as the working
# folder, which it then searches first for every library. With static layers such a target links no
# library of the build tree and is built with its installed run path (none). The shared layers of
# the test build need their build-tree run path, and keep it.
function(qv_installed_run_path target)
    if(NOT QV_SHARED_LAYERS)
        set_target_properties(${target} PROPERTIES BUILD_WITH_INSTALL_RPATH ON)
    endif()
endfunction()

# A library of the client (static, or shared with QV_SHARED_LAYERS). It defines no export macro
# (nothing uses one), so its objects are the same as in a static build and ccache shares them.
function(qv_add_library name)
    add_library(${name} ${QV_LIBRARY_TYPE} ${ARGN})
    set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
    if(QV_FUZZERS)
        target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
endfunction()

# A layer of the client: a library (QV_LIBRARY_TYPE) that links the given layers below it and the Qt modules
# of the client (qv_qt). Its folders add the sources with target_sources().
function(qv_add_layer name)
    qv_add_library(${name})
    target_link_libraries(${name} PUBLIC ${ARGN} qv_qt)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    # A layer may have no sources of its own yet.
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    qv_target_defaults(${name})
endfunction()

# The Qt headers and the generated protobuf headers that nearly every source includes (the protobuf
# headers cost more to parse than Qt's). They are named by their include paths, not wrapped in a
# header of the tree, so that the precompiled header does not depend on the clone's folder.
set(QV_PCH_HEADERS <QtCore> <QtGui> <QtQml> <QtSql> <QtNetwork>)
file(GLOB qv_proto_schemas RELATIVE ${PROJECT_SOURCE_DIR}/proto CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/proto/*.proto)
foreach(schema ${qv_proto_schemas})
    string(REGEX REPLACE "\\.proto$" ".pb.h" header ${schema})
    list(APPEND QV_PCH_HEADERS <${header}>)
endforeach()

# Precompiled Qt headers for the big targets.
function(qv_use_pch target)
    if(NOT QV_USE_PCH)
        return()
    endif()
    target_precompile_headers(${target} PRIVATE ${QV_PCH_HEADERS})
endfunction()

# The precompiled headers of one target for others built with the same flags and definitions.
function(qv_reuse_pch owner)
    if(NOT QV_USE_PCH)
        return()
    endif()
    foreach(target ${ARGN})
        target_precompile_headers(${target} REUSE_FROM ${owner})
    endforeach()
endfunction()
