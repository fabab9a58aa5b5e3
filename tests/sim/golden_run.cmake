# Runs spindrel-sim and checks one SHA-256 over its report and event file against a pinned
# value. Called by CTest as
#   cmake -DSIM=program -DARGS=a|b -DOUT=path-prefix -DGOLDEN=sha256 -P golden_run.cmake

include(${CMAKE_CURRENT_LIST_DIR}/report_run.cmake)
file(READ ${OUT}.json report)
file(READ ${OUT}.jsonl events)
string(SHA256 hash "${report}${events}")
if(NOT hash STREQUAL GOLDEN)
  message(FATAL_ERROR "the run played differently: hash ${hash}, pinned ${GOLDEN}\n"
                      "(see ${OUT}.json and ${OUT}.jsonl; a change that means to alter play "
                      "pins the new hash in tests/sim/CMakeLists.txt in the same commit)")
endif()
