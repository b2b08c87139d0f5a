# Writes one demo set with the demo_data command, for the tests of a build
# folder. It is written beside OUT and moved there only once whole, so a
# set cut short is never taken for a ready one.
#   cmake -DCOMMAND=<demo_data> -DOUT=<folder> [-DPLAIN=ON] -P make_demo_set.cmake
file(REMOVE_RECURSE "${OUT}" "${OUT}.part")
set(args)
if(PLAIN)
  list(APPEND args --plain)
endif()
execute_process(COMMAND "${COMMAND}" ${args} "${OUT}.part" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "demo_data ${args} ${OUT}.part failed: ${rc}")
endif()
file(RENAME "${OUT}.part" "${OUT}")
