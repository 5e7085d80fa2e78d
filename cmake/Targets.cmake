# The few kinds of target that the project is made of.

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")

function(landlord_precompile name)
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
  target_link_libraries(${name} PRIVATE landlord_options)
  target_precompile_headers(${name} PRIVATE <algorithm> <array> <chrono> <filesystem> <functional> <map> <memory>
    <mutex> <optional> <span> <string> <unordered_map> <vector> <fmt/core.h> ${ARGN})
endfunction()
landlord_precompile(landlord_pch)
if(LANDLORD_TESTS)
  landlord_precompile(landlord_test_pch <gtest/gtest.h> <gmock/gmock.h>)
endif()

# Every .cpp below a folder.
function(landlord_sources out folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(${out} ${sources} ${PROJECT_BINARY_DIR}/empty.cpp PARENT_SCOPE)
endfunction()

# Gives a target the project's flags and the precompiled standard headers.
function(landlord_target name)
  target_link_libraries(${name} PRIVATE landlord_options)
  target_precompile_headers(${name} REUSE_FROM landlord_pch)
  # Keeps the flags of programs equal to those of libraries, which the precompiled header demands.
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
endfunction()

# landlord_module(FOLDER USES...) makes the static library landlord_FOLDER from src/FOLDER.
function(landlord_module folder)
  landlord_sources(sources ${PROJECT_SOURCE_DIR}/src/${folder})
  add_library(landlord_${folder} STATIC ${sources})
  landlord_target(landlord_${folder})
  target_link_libraries(landlord_${folder} PUBLIC ${ARGN})
endfunction()

# landlord_tests(FOLDER USES...) makes the program FOLDER_tests from tests/FOLDER. CTest runs each test in
# a process of its own, so every test finds the process-wide objects fresh. FOLDER is also their label.
function(landlord_tests folder)
  landlord_sources(sources ${PROJECT_SOURCE_DIR}/tests/${folder})
  add_executable(${folder}_tests ${sources})
  target_link_libraries(${folder}_tests PRIVATE landlord_options landlord_test_main ${ARGN})
  target_precompile_headers(${folder}_tests REUSE_FROM landlord_test_pch)
  gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    TEST_PREFIX ${folder}. PROPERTIES LABELS ${folder})
endfunction()
