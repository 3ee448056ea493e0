# Runs one fuzz target for a fixed number of inputs from its seeds, with a fixed
# random seed, and fails the test when it finds a crash, a hang or a leak.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${FUZZER} -runs=${RUNS} -seed=1 -timeout=10 -max_len=16384
          -artifact_prefix=${WORK}/ ${WORK} ${SEEDS}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${result}); the input is in ${WORK}:\n${output}")
endif()
string(REGEX MATCH "Done [0-9]+ runs" done "${output}")
if(NOT done)
  message(FATAL_ERROR "${FUZZER} did not finish its runs:\n${output}")
endif()
message(STATUS "${done}")
