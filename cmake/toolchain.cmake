# Compiler flags, the compiler cache and the precompiled header.
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

separate_arguments(preset_flags UNIX_COMMAND "${GORVANTH_FLAGS}")
set(code_flags -std=c++20 -ffp-contract=off -fno-math-errno -fno-pie ${preset_flags})
add_compile_options(${code_flags} -Wall -Wextra -Werror -Wstring-conversion -Woverloaded-virtual
                    -Wno-missing-designated-field-initializers -Wno-missing-field-initializers -Wno-missing-braces
                    -Wno-unused-parameter -Wno-mismatched-tags -Wno-deprecated-declarations)
add_link_options(-fuse-ld=mold -no-pie ${preset_flags})
# With link-time optimisation the linker keeps the code it made for each source, so that linking again after a small
# change, or linking the next program of the same sources, takes seconds instead of a minute.
if(GORVANTH_FLAGS MATCHES "-flto")
    add_link_options(-Wl,-plugin-opt=cache-dir=${PROJECT_BINARY_DIR}/lto-cache)
endif()

# Paths are made relative, so that all checkouts on a machine share one cache.
find_program(ccache_program ccache)
if(ccache_program)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${ccache_program})
endif()

# The precompiled header lives outside the checkout for the same reason, under a name that covers all it depends on.
set(standard_header ${PROJECT_SOURCE_DIR}/src/engine/standard.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${standard_header})
execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${code_flags} -E -P -x c++ - INPUT_FILE ${standard_header}
                OUTPUT_VARIABLE standard_text COMMAND_ERROR_IS_FATAL ANY)
string(SHA1 standard_hash "${CMAKE_CXX_COMPILER_VERSION} ${code_flags} ${standard_text}")
if(DEFINED ENV{XDG_CACHE_HOME})
    set(standard_folder $ENV{XDG_CACHE_HOME}/gorvanth-build/${standard_hash})
elseif(DEFINED ENV{HOME})
    set(standard_folder $ENV{HOME}/.cache/gorvanth-build/${standard_hash})
else()
    set(standard_folder ${PROJECT_BINARY_DIR}/${standard_hash})
endif()
set(standard_pch ${standard_folder}/standard.pch)
file(LOCK ${standard_folder} DIRECTORY)
if(NOT EXISTS ${standard_pch})
    file(COPY_FILE ${standard_header} ${standard_folder}/standard.h)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${code_flags} -Xclang -fno-pch-timestamp -fpch-instantiate-templates
                            -x c++-header ${standard_folder}/standard.h -o ${standard_pch} COMMAND_ERROR_IS_FATAL ANY)
endif()
file(LOCK ${standard_folder} DIRECTORY RELEASE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${standard_pch})

function(use_precompiled_header)
    set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_OPTIONS -include-pch ${standard_pch})
endfunction()
