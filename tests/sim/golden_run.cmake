# Runs spindrel-sim and checks one SHA-256 over its report and event file against a pinned
# value. Called by CTest as
#   cmake -DSIM=program -DARGS=a|b -DOUT=path-prefix -DGOLDEN=sha256 -P golden_run.cmake

string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${SIM} ${args} --quiet --report ${OUT}.json --events ${OUT}.jsonl
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 900)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "spindrel-sim exited with ${result}:\n${out}${err}")
endif()
file(READ ${OUT}.json report)
file(READ ${OUT}.jsonl events)
string(SHA256 hash "${report}${events}")
if(NOT hash STREQUAL GOLDEN)
  message(FATAL_ERROR "the run played differently: hash ${hash}, pinned ${GOLDEN}\n"
                      "(see ${OUT}.json and ${OUT}.jsonl; a change that means to alter play "
                      "pins the new hash in tests/sim/CMakeLists.txt in the same commit)")
endif()
