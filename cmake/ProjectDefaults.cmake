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

# The cluster that the server store's cases of a CTest run share: started by the test
# "server:start" before the first of them and stopped, with its folder removed, by
# "server:stop" after the last (the CTest fixture zv_test_server). In the build folder, unless
# the postgres system user cannot reach it when the tests run as root (a build under /root) or
# its path is too long for the server's socket: then in the system's temporary folder, under a
# name of this build's.
set(server_dir ${CMAKE_BINARY_DIR}/test-server)
execute_process(COMMAND id -u OUTPUT_VARIABLE user_id OUTPUT_STRIP_TRAILING_WHITESPACE)
if(user_id STREQUAL "0")
  execute_process(COMMAND runuser -u postgres -- test -x ${CMAKE_BINARY_DIR}
    RESULT_VARIABLE unreachable OUTPUT_QUIET ERROR_QUIET)
endif()
string(LENGTH "${server_dir}" server_dir_length)
if(unreachable OR server_dir_length GREATER 90)
  string(MD5 build_hash "${CMAKE_BINARY_DIR}")
  string(SUBSTRING "${build_hash}" 0 12 build_hash)
  set(server_dir /tmp/zv-test-server-${build_hash})
endif()
set(ZV_TEST_SERVER_DIR ${server_dir} CACHE PATH
  "Folder of the throwaway PostgreSQL cluster of the server store's test cases")

function(zv_test_server_fixture)
  get_property(defined GLOBAL PROPERTY zv_test_server_fixture)
  if(defined)
    return()
  endif()
  set_property(GLOBAL PROPERTY zv_test_server_fixture TRUE)
  set(script ${PROJECT_SOURCE_DIR}/scripts/local-server)
  add_test(NAME server:start COMMAND ${script} start --throwaway ${ZV_TEST_SERVER_DIR})
  add_test(NAME server:stop COMMAND ${script} stop --throwaway ${ZV_TEST_SERVER_DIR})
  set_tests_properties(server:start PROPERTIES FIXTURES_SETUP zv_test_server LABELS server)
  set_tests_properties(server:stop PROPERTIES FIXTURES_CLEANUP zv_test_server LABELS server)
endfunction()

# The discovery hands a property's value on as separate words, so the cases would get only
# the first variable of the environment: they get their properties from a file of their own
# instead, which CTest reads after the discovered list.
function(zv_test_case_properties cases properties)
  set(file ${CMAKE_CURRENT_BINARY_DIR}/${cases}_properties.cmake)
  file(WRITE ${file}
    "if(${cases})\n"
    "  set_tests_properties(\${${cases}} PROPERTIES ${properties})\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${file})
endfunction()

# One test executable per layer; CTest sees each case on its own, or with WHOLE the program
# as one test, for a suite whose cases share what its process starts once (a server).
# BOTH_STORES registers every case a second time, "server:Suite.Case" (or "server:NAME" for
# WHOLE) with the label server,
# on a fresh database of the run's shared cluster (ZV_TEST_STORE=server, support/test_store.h);
# FILE_ONLY names the GoogleTest patterns of the cases that look at the file itself, which
# the second registration leaves out:
#   zv_test_executable(database_tests BOTH_STORES FILE_ONLY "CreateDatabase.*Size*" SOURCES ...)
function(zv_test_executable name)
  cmake_parse_arguments(ARG "WHOLE;BOTH_STORES" "" "SOURCES;LIBS;FILE_ONLY" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  zv_defaults(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  set(server_environment
    "${ZV_TEST_ENVIRONMENT};ZV_TEST_STORE=server;ZV_TEST_SERVER=${ZV_TEST_SERVER_DIR}")
  set(filter "*")
  if(ARG_FILE_ONLY)
    list(JOIN ARG_FILE_ONLY ":" file_only)
    set(filter "-${file_only}")
  endif()
  if(ARG_BOTH_STORES)
    zv_test_server_fixture()
  endif()
  if(ARG_WHOLE)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ZV_TEST_ENVIRONMENT}")
    if(ARG_BOTH_STORES)
      add_test(NAME server:${name} COMMAND ${name} --gtest_filter=${filter})
      set_tests_properties(server:${name} PROPERTIES ENVIRONMENT "${server_environment}"
        FIXTURES_REQUIRED zv_test_server LABELS server)
    endif()
    return()
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_LIST ${name}_cases)
  zv_test_case_properties(${name}_cases "ENVIRONMENT [==[${ZV_TEST_ENVIRONMENT}]==]")
  if(ARG_BOTH_STORES)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_PREFIX "server:"
      TEST_FILTER "${filter}" TEST_LIST ${name}_server_cases)
    zv_test_case_properties(${name}_server_cases
      "ENVIRONMENT [==[${server_environment}]==] FIXTURES_REQUIRED zv_test_server LABELS server")
  endif()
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
