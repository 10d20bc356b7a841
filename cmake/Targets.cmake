# A target is a folder: every .cpp below it is built, so adding a file needs no change here.

set(HOIST_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <random> <set> <span> <string> <thread> <unordered_map> <vector>
    <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Two precompiled headers serve all targets: one for the code, one for its tests.
function(hoist_precompile name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE fmt::fmt)
    target_precompile_headers(${name} PRIVATE ${HOIST_COMMON_HEADERS} ${ARGN})
endfunction()

hoist_precompile(common_headers)
if(HOIST_TESTS)
    hoist_precompile(test_headers <gmock/gmock.h> <gtest/gtest.h>)
    target_link_libraries(test_headers PRIVATE GTest::gmock)
    target_compile_options(test_headers PRIVATE -O0)
endif()

function(hoist_configure target)
    target_precompile_headers(${target} REUSE_FROM common_headers)
endfunction()

# Tests are long to compile and short to run, so they are not optimised.
function(hoist_configure_test target)
    target_precompile_headers(${target} REUSE_FROM test_headers)
    target_compile_options(${target} PRIVATE -O0)
endfunction()

function(hoist_sources result pattern)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${pattern})
    set(${result} ${found} PARENT_SCOPE)
endfunction()

function(hoist_library folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC;PRIVATE;EXCEPT")
    hoist_sources(sources ${folder}/*.cpp)
    list(REMOVE_ITEM sources ${arg_EXCEPT})
    add_library(${folder} STATIC ${sources})
    hoist_configure(${folder})
    target_link_libraries(${folder} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

function(hoist_executable name folder)
    hoist_sources(sources ${folder}/*.cpp)
    if(sources)
        add_executable(${name} ${sources})
        hoist_configure(${name})
        target_link_libraries(${name} PRIVATE ${ARGN})
    endif()
endfunction()

function(hoist_fixture name)
    hoist_sources(sources tests/support/${name}*.cpp)
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/test_headers.cpp)
    hoist_configure_test(${name})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

function(hoist_tests layer fixture)
    hoist_sources(sources tests/${layer}/*.cpp)
    if(sources)
        add_executable(${layer}_tests ${sources})
        hoist_configure_test(${layer}_tests)
        target_link_libraries(${layer}_tests PRIVATE ${fixture})
        gtest_discover_tests(${layer}_tests NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                             PROPERTIES TIMEOUT 900)
    endif()
endfunction()
