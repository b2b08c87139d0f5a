# Read by ctest in each test folder, after the folder's tests are listed.
# ctest starts the tests of higher COST first, so on two cores the longest
# ones do not start last and leave one core waiting on them at the end. (A
# test folder ctest has run before orders by its measured times instead.) A
# name that is not in the folder is passed over.
include(${CMAKE_CURRENT_LIST_DIR}/slow_test_list.cmake)
foreach(test IN LISTS MC_SLOW_TESTS)
  set_tests_properties(${test} PROPERTIES COST 100)
endforeach()
