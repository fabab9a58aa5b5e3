# Runs spindrel-sim once (after an optional first run on the same files) and checks its exit
# code, what it printed and what it wrote. Called by CTest as
#   cmake -DSIM=program -DARGS=a|b|c -DEXIT=0 [-DOUTPUT=regex] [-DFILE=path -DFILE_MATCH=regex]
#         [-DFIRST_ARGS=a|b] [-DREMOVE=path|path] [-DSAME_FILES=a|b] -P run_sim.cmake
# Lists are separated by '|', since CTest passes ';' on in ways that differ between versions.

function(split out text)
  string(REPLACE "|" ";" list "${text}")
  set(${out} "${list}" PARENT_SCOPE)
endfunction()

function(run_sim args_text result_var output_var)
  split(args "${args_text}")
  execute_process(COMMAND ${SIM} ${args} RESULT_VARIABLE result OUTPUT_VARIABLE out
                  ERROR_VARIABLE err TIMEOUT 600)
  set(${result_var} "${result}" PARENT_SCOPE)
  set(${output_var} "${out}${err}" PARENT_SCOPE)
endfunction()

if(DEFINED REMOVE)
  split(paths "${REMOVE}")
  file(REMOVE ${paths})
endif()

if(DEFINED FIRST_ARGS)
  run_sim("${FIRST_ARGS}" result output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the first run exited with ${result}:\n${output}")
  endif()
endif()

run_sim("${ARGS}" result output)
if(NOT result EQUAL EXIT)
  message(FATAL_ERROR "exit code ${result}, expected ${EXIT}:\n${output}")
endif()
if(DEFINED OUTPUT AND NOT output MATCHES "${OUTPUT}")
  message(FATAL_ERROR "the output does not match '${OUTPUT}':\n${output}")
endif()
if(DEFINED FILE)
  file(READ "${FILE}" content)
  if(NOT content MATCHES "${FILE_MATCH}")
    message(FATAL_ERROR "${FILE} does not match '${FILE_MATCH}':\n${content}")
  endif()
endif()
# SAME_FILES holds pairs: a|b|c|d compares a with b and c with d.
if(DEFINED SAME_FILES)
  split(files "${SAME_FILES}")
  while(files)
    list(POP_FRONT files first second)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${first} ${second}
                    RESULT_VARIABLE differ)
    if(differ)
      message(FATAL_ERROR "${first} and ${second} differ")
    endif()
  endwhile()
endif()
