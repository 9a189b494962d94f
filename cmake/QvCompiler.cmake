# Compiler settings shared by every target of the project.

find_program(QV_CCACHE ccache)
if(QV_CCACHE)
    set(CMAKE_C_COMPILER_LAUNCHER ${QV_CCACHE})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${QV_CCACHE})
endif()

if(QV_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# Warnings for the project's own targets (not for generated code).
function(qv_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# A library of the client (static, or shared with QV_SHARED_LAYERS). It defines no export macro
# (nothing uses one), so its objects are the same as in a static build and ccache shares them.
function(qv_add_library name)
    add_library(${name} ${QV_LIBRARY_TYPE} ${ARGN})
    set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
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

# Precompiled Qt headers for the big targets.
function(qv_use_pch target)
    if(NOT QV_USE_PCH)
        return()
    endif()
    target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/qv_pch.h)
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
