# Registers a GoogleTest program's cases with ctest.
#
# By default each case is a ctest test of its own, run in a process of its
# own (gtest_discover_tests). With MISTCHASER_TEST_BATCH set to N > 1 (the
# test script does), the cases run N to a process, in the order the program
# lists them, as ctest tests named <program>/<n>: each test process loads
# some sixty shared libraries and starts and stops SDL, which costs more
# than most cases do. The slow cases (tests/slow_test_list.cmake) still run
# alone, under their own names. A failing batch prints GoogleTest's list of
# the cases that failed; rerun one with --gtest_filter.
#
#   mc_discover_tests(test_x TIMEOUT 300 [ENVIRONMENT "A=b"]
#                     [FIXTURES_REQUIRED name] [BATCH max])
# BATCH caps the batch size for a program whose cases must not share a
# process (1: one case a process).
include(GoogleTest)
include(${CMAKE_SOURCE_DIR}/tests/slow_test_list.cmake)
set(MISTCHASER_TEST_BATCH 1 CACHE STRING "GoogleTest cases run in one test process (1: one each)")

function(mc_discover_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "TIMEOUT;ENVIRONMENT;FIXTURES_REQUIRED;BATCH" "")
  set(batch ${MISTCHASER_TEST_BATCH})
  if(DEFINED ARG_BATCH AND ARG_BATCH LESS batch)
    set(batch ${ARG_BATCH})
  endif()
  set(properties TIMEOUT ${ARG_TIMEOUT})
  if(ARG_ENVIRONMENT)
    list(APPEND properties ENVIRONMENT "${ARG_ENVIRONMENT}")
  endif()
  if(ARG_FIXTURES_REQUIRED)
    list(APPEND properties FIXTURES_REQUIRED ${ARG_FIXTURES_REQUIRED})
  endif()
  if(batch LESS_EQUAL 1)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} PROPERTIES ${properties})
    return()
  endif()

  # After each link: the program's case list, as a CMake list.
  set(cases_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_cases.cmake)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:${target}> -DOUT=${cases_file}
      -DWORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/list_gtest_cases.cmake
    BYPRODUCTS ${cases_file} VERBATIM)

  # Read by ctest: the batches, from the list the last link wrote.
  set(timeout ${ARG_TIMEOUT})
  math(EXPR batch_timeout "${timeout} * 2")
  set(script "")
  string(APPEND script "set(exe [==[$<TARGET_FILE:${target}>]==])\n")
  string(APPEND script "set(slow [==[${MC_SLOW_TESTS}]==])\n")
  string(APPEND script "if(NOT EXISTS [==[${cases_file}]==])\n")
  string(APPEND script "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n")
  string(APPEND script "  return()\n")
  string(APPEND script "endif()\n")
  string(APPEND script "include([==[${cases_file}]==])\n")
  string(APPEND script "set(names \"\")\n")
  string(APPEND script "set(filters \"\")\n")
  string(APPEND script "set(pending \"\")\n")
  string(APPEND script "foreach(case IN LISTS mc_cases)\n")
  string(APPEND script "  list(FIND slow \"\${case}\" at)\n")
  string(APPEND script "  if(at GREATER -1)\n")
  string(APPEND script "    list(APPEND names \"\${case}\")\n")
  string(APPEND script "    list(APPEND filters \"\${case}\")\n")
  string(APPEND script "  else()\n")
  string(APPEND script "    list(APPEND pending \"\${case}\")\n")
  string(APPEND script "    list(LENGTH pending n)\n")
  string(APPEND script "    if(n EQUAL ${batch})\n")
  string(APPEND script "      list(LENGTH names k)\n")
  string(APPEND script "      list(APPEND names \"${target}/\${k}\")\n")
  string(APPEND script "      string(REPLACE \";\" \":\" joined \"\${pending}\")\n")
  string(APPEND script "      list(APPEND filters \"\${joined}\")\n")
  string(APPEND script "      set(pending \"\")\n")
  string(APPEND script "    endif()\n")
  string(APPEND script "  endif()\n")
  string(APPEND script "endforeach()\n")
  string(APPEND script "if(pending)\n")
  string(APPEND script "  list(LENGTH names k)\n")
  string(APPEND script "  list(APPEND names \"${target}/\${k}\")\n")
  string(APPEND script "  string(REPLACE \";\" \":\" joined \"\${pending}\")\n")
  string(APPEND script "  list(APPEND filters \"\${joined}\")\n")
  string(APPEND script "endif()\n")
  string(APPEND script "list(LENGTH names count)\n")
  string(APPEND script "if(count EQUAL 0)\n")
  string(APPEND script "  return()\n")
  string(APPEND script "endif()\n")
  string(APPEND script "math(EXPR last \"\${count} - 1\")\n")
  string(APPEND script "foreach(i RANGE \${last})\n")
  string(APPEND script "  list(GET names \${i} name)\n")
  string(APPEND script "  list(GET filters \${i} filter)\n")
  string(APPEND script "  add_test(\"\${name}\" \"\${exe}\" \"--gtest_filter=\${filter}\")\n")
  string(APPEND script "  set_tests_properties(\"\${name}\" PROPERTIES WORKING_DIRECTORY [==[${CMAKE_CURRENT_BINARY_DIR}]==]")
  string(APPEND script " TIMEOUT ${batch_timeout})\n")
  if(ARG_ENVIRONMENT)
    string(APPEND script "  set_tests_properties(\"\${name}\" PROPERTIES ENVIRONMENT [==[${ARG_ENVIRONMENT}]==])\n")
  endif()
  if(ARG_FIXTURES_REQUIRED)
    string(APPEND script "  set_tests_properties(\"\${name}\" PROPERTIES FIXTURES_REQUIRED [==[${ARG_FIXTURES_REQUIRED}]==])\n")
  endif()
  string(APPEND script "endforeach()\n")
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_batches.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT "${script}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
