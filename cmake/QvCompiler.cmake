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

# Precompiled Qt headers for the big targets.
function(qv_use_pch target)
    target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/qv_pch.h)
endfunction()
