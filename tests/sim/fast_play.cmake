# Runs spindrel-sim with --fast among ARGS and checks that no coin was launched and that it
# played as the earlier full run did: the same money, wealth and saved keys in the report, and
# the same event file. Called by CTest as
#   cmake -DSIM=program -DARGS=a|b -DOUT=path-prefix -DEARLIER=path-prefix -P fast_play.cmake

include(${CMAKE_CURRENT_LIST_DIR}/report_run.cmake)
file(READ ${OUT}.json report)
file(READ ${EARLIER}.json earlier)
string(JSON launched GET "${report}" coins launched)
if(NOT launched EQUAL 0)
  message(FATAL_ERROR "${launched} coins were launched")
endif()
foreach(field money wealth prefs)
  string(JSON value GET "${report}" ${field})
  string(JSON wanted GET "${earlier}" ${field})
  if(NOT value STREQUAL wanted)
    message(FATAL_ERROR "${field} differs from ${EARLIER}.json:\n${value}\nnot\n${wanted}")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}.jsonl ${EARLIER}.jsonl
                RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "${OUT}.jsonl and ${EARLIER}.jsonl differ")
endif()
