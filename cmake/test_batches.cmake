# Registers a GoogleTest program's cases with ctest.
#
# After each link the program lists its cases (cmake/list_gtest_cases.cmake)
# and ctest reads them (cmake/add_gtest_batches.cmake). By default each case
# is a ctest test of its own, named after it, run in a process of its own.
# With MISTCHASER_TEST_BATCH set to N > 1 (the test script does), the cases
# run N to a process, in the order the program lists them, as ctest tests
# named <program>/<n>: each test process loads some sixty shared libraries
# and starts and stops SDL, which costs more than most cases do. The slow
# cases (tests/slow_test_list.cmake) still run alone, under their own names;
# the cases that skip on some machines (tests/skipping_test_list.cmake) are
# batched apart. A failing batch prints GoogleTest's list of the cases that
# failed; rerun one with the program's --gtest_filter.
#
# A ctest test passes only when every case in it ran. One of the cases that
# may skip shows as skipped when any of its cases skipped (and none failed);
# any other test fails when GoogleTest reports a case skipped (its
# "[  SKIPPED ]" lines), so a case that skips where nothing is meant to
# skip is seen, batched or not.
#
#   mc_discover_tests(test_x TIMEOUT 300 [ENVIRONMENT "A=b"]
#                     [FIXTURES_REQUIRED name] [BATCH max])
# BATCH caps the batch size for a program whose cases must not share a
# process (1: one case a process).
include(${CMAKE_SOURCE_DIR}/tests/slow_test_list.cmake)
include(${CMAKE_SOURCE_DIR}/tests/skipping_test_list.cmake)
# GoogleTest's summary of a run in which a case skipped, at the end of the
# output: a test of the cases that may skip that prints it shows as skipped.
# A case that failed (listed after the skipped ones), or anything printed
# after the list, keeps the test's own result.
set(MC_SOME_SKIPPED "\\[  SKIPPED \\] [0-9]+ tests?, listed below:(\n\\[  SKIPPED \\] [^\n]+)+\n*$")
# GoogleTest's line for a case that skipped: any other test that prints it
# fails.
set(MC_A_SKIP "\\[  SKIPPED \\]")
set(MISTCHASER_TEST_BATCH 1 CACHE STRING "GoogleTest cases run in one test process (1: one each)")

function(mc_discover_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "TIMEOUT;ENVIRONMENT;FIXTURES_REQUIRED;BATCH" "")
  set(batch ${MISTCHASER_TEST_BATCH})
  if(DEFINED ARG_BATCH AND ARG_BATCH LESS batch)
    set(batch ${ARG_BATCH})
  endif()
  if(batch LESS 1)
    set(batch 1)
  endif()

  # After each link: the program's case list, as a CMake list.
  set(cases_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_cases.cmake)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:${target}> -DOUT=${cases_file}
      -DWORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/list_gtest_cases.cmake
    BYPRODUCTS ${cases_file} VERBATIM)

  # Read by ctest: the batches, from the list the last link wrote
  # (cmake/add_gtest_batches.cmake). A batch has twice a case's time.
  set(batch_timeout ${ARG_TIMEOUT})
  if(batch GREATER 1)
    math(EXPR batch_timeout "${ARG_TIMEOUT} * 2")
  endif()
  set(script "")
  string(APPEND script "set(mc_target [==[${target}]==])\n")
  string(APPEND script "set(mc_exe [==[$<TARGET_FILE:${target}>]==])\n")
  string(APPEND script "set(mc_cases_file [==[${cases_file}]==])\n")
  string(APPEND script "set(mc_batch ${batch})\n")
  string(APPEND script "set(mc_slow [==[${MC_SLOW_TESTS}]==])\n")
  string(APPEND script "set(mc_skipping [==[${MC_SKIPPING_TESTS}]==])\n")
  string(APPEND script "set(mc_some_skipped [==[${MC_SOME_SKIPPED}]==])\n")
  string(APPEND script "set(mc_a_skip [==[${MC_A_SKIP}]==])\n")
  string(APPEND script "set(mc_working_directory [==[${CMAKE_CURRENT_BINARY_DIR}]==])\n")
  string(APPEND script "set(mc_timeout ${batch_timeout})\n")
  string(APPEND script "set(mc_environment [==[${ARG_ENVIRONMENT}]==])\n")
  string(APPEND script "set(mc_fixtures [==[${ARG_FIXTURES_REQUIRED}]==])\n")
  string(APPEND script "include([==[${CMAKE_SOURCE_DIR}/cmake/add_gtest_batches.cmake]==])\n")
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_batches.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT "${script}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
