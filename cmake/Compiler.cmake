set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# No fused multiply-add: a seed must give the same run on every processor.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -ffp-contract=off)
# Designated initialisers leave fields at their defaults on purpose, and the other two misfire on the standard
# library in GCC 12.
add_compile_options(-Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>
                    $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)

if(HOIST_SANITIZE STREQUAL "address")
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
elseif(HOIST_SANITIZE STREQUAL "thread")
    add_compile_options(-fsanitize=thread)
    add_link_options(-fsanitize=thread)
elseif(HOIST_SANITIZE)
    message(FATAL_ERROR "HOIST_SANITIZE is 'address' or 'thread', not '${HOIST_SANITIZE}'")
endif()

# Without a build type: optimised, with line numbers for stack traces and with assertions.
if(NOT CMAKE_BUILD_TYPE)
    add_compile_options(-g1 -O1)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let all checkouts on a machine share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
# Each library that an executable does not call would still cost time at launch.
add_link_options(LINKER:--as-needed)
