# Drops from the list `var` the files of subfolders that have a CMakeLists.txt of their own: such a
# subfolder is a target of its own.
function(mirou_own_files var)
  file(GLOB_RECURSE nested LIST_DIRECTORIES false ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  set(kept ${${var}})
  foreach(list ${nested})
    get_filename_component(folder ${list} DIRECTORY)
    list(FILTER kept EXCLUDE REGEX "^${folder}/")
  endforeach()
  set(${var} ${kept} PARENT_SCOPE)
endfunction()

# mirou_module(NAME DEPS...): a static library of every .cpp in the current folder and below.
# Its public include root is src/, so code includes "engine/base/event.h".
function(mirou_module name)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  mirou_own_files(sources)
  mirou_own_files(headers)
  add_library(${name} STATIC ${sources} ${headers})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  target_precompile_headers(${name} REUSE_FROM mirou_pch)
endfunction()

# mirou_tests(NAME DEPS...): one test program of every .cpp in the current folder. CTest runs
# each of its tests as a process of its own, named NAME.Suite.Test and labelled NAME, so that the
# tests of one program run side by side (`ctest -L NAME` runs one program's).
function(mirou_tests name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  mirou_own_files(sources)
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARGN} mirou_test_main)
  target_precompile_headers(${name} REUSE_FROM mirou_test_pch)
  # The list of tests is read from the program each time it is linked.
  gtest_discover_tests(${name} TEST_PREFIX "${name}." TEST_LIST ${name}_TESTS NO_PRETTY_VALUES
                       WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 120)
  # The tests' properties are set in a file of our own, read after the list: the discovery would
  # split the environment's list into words. The test programs' main prints the skip line when
  # tests were skipped and none failed.
  set(environment "MIROU_CONTENT=${PROJECT_SOURCE_DIR}/content")
  string(APPEND environment ";LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
  string(APPEND environment
         "$<$<BOOL:$<TARGET_PROPERTY:${name},MIROU_NO_LEAK_CHECK>>:;ASAN_OPTIONS=detect_leaks=0>")
  set(properties "${CMAKE_CURRENT_BINARY_DIR}/${name}_properties.cmake")
  file(GENERATE OUTPUT "${properties}" CONTENT "if(DEFINED ${name}_TESTS)
  set_tests_properties(\${${name}_TESTS} PROPERTIES
    ENVIRONMENT [==[${environment}]==]
    SKIP_REGULAR_EXPRESSION [==[skipped for want of: ]==]
    LABELS ${name})
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${properties}")
endfunction()

# mirou_gl_tests(NAME): for test programs that drive the GL driver and the font libraries. Those
# libraries keep caches until exit and unload code that the leak checker then cannot name, so
# leak checking is off there; the address and undefined-behaviour checks stay on.
function(mirou_gl_tests name)
  set_property(TARGET ${name} PROPERTY MIROU_NO_LEAK_CHECK ON)
endfunction()

# One precompiled header of standard library parts, shared by every target.
set(MIROU_PCH_HEADERS
  <algorithm> <cmath> <cstdint> <functional> <map> <memory> <optional> <string>
  <string_view> <unordered_map> <utility> <variant> <vector> <coroutine> <span>)
add_library(mirou_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
target_precompile_headers(mirou_pch PRIVATE ${MIROU_PCH_HEADERS})

# The test programs' own: the same parts, GoogleTest, and the reflection that nearly every test
# describes its probes with. Shared by every test target.
if(MIROU_TESTS)
  add_library(mirou_test_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
  target_link_libraries(mirou_test_pch PRIVATE engine_reflect GTest::gtest)
  target_precompile_headers(mirou_test_pch PRIVATE ${MIROU_PCH_HEADERS} <gtest/gtest.h>
    "${PROJECT_SOURCE_DIR}/src/engine/reflect/type_builder.h")
endif()
