# Compiler settings shared by every target of the project.
function(zv_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
endfunction()

# A library that is loaded or shared across the module boundary: only what it marks
# with ZV_EXPORT is visible.
function(zv_hidden_visibility target)
  set_target_properties(${target} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    C_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# What every test process finds in its environment.
set(ZV_TEST_ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZV_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp")

# One test executable per layer; CTest sees each case on its own.
function(zv_test_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  zv_defaults(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "${ZV_TEST_ENVIRONMENT}")
endfunction()
