# Runs spindrel-sim with ARGS (separated by |), writing its report to OUT.json and its events
# to OUT.jsonl; a run that fails stops the script with what the program printed.
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${SIM} ${args} --quiet --report ${OUT}.json --events ${OUT}.jsonl
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 900)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "spindrel-sim exited with ${result}:\n${out}${err}")
endif()
