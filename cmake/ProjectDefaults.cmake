# Compiler settings shared by every target of the project: with GCC, which builds and tests
# everything, a warning stops the build.
function(zv_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter
    $<$<CXX_COMPILER_ID:GNU>:-Werror>)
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

# One test executable per layer; CTest sees each case on its own, or with WHOLE the program
# as one test, for a suite whose cases share what its process starts once (a server).
function(zv_test_executable name)
  cmake_parse_arguments(ARG "WHOLE" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  zv_defaults(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  if(ARG_WHOLE)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ZV_TEST_ENVIRONMENT}")
    return()
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_LIST ${name}_cases)
  # The discovery hands a property's value on as separate words, so the cases would get only
  # the first variable of the environment: they get it from a file of their own instead, which
  # CTest reads after the discovered list.
  set(environment ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
  file(WRITE ${environment}
    "if(${name}_cases)\n"
    "  set_tests_properties(\${${name}_cases} PROPERTIES ENVIRONMENT [==[${ZV_TEST_ENVIRONMENT}]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${environment})
endfunction()

# A module that erp-host loads from the folder "modules" beside it: its exports in
# src/exports.cpp, the static layers linked in (the module has its own application object,
# format settings and module context) and the database engine as the one shared library. The
# version script exports.map leaves the host protocol's exports as the only dynamic symbols.
# The module links with gold: the default linker keeps the typeinfo of a few library templates
# as local entries of the dynamic symbol table, where they are no exports but still show in
# the module's symbol list.
#   zv_module(Quintoral_2 LINKS zv_quintoral_2 zv_purchasing zv_materials)
function(zv_module target)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  set(exports ${CMAKE_CURRENT_SOURCE_DIR}/exports.map)
  add_library(${target} SHARED src/exports.cpp)
  target_link_libraries(${target} PRIVATE ${ARG_LINKS} zv_db)
  target_link_options(${target} PRIVATE
    -Wl,--version-script=${exports} -Wl,--no-undefined -fuse-ld=gold)
  set_target_properties(${target} PROPERTIES
    LINK_DEPENDS ${exports}
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/modules)
  zv_defaults(${target})
  zv_hidden_visibility(${target})
endfunction()
