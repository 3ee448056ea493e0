# Runs torqa-dump on PROJECT and compares its output with EXPECTED byte for byte.
execute_process(COMMAND ${DUMP} ${PROJECT}
  OUTPUT_FILE ${ACTUAL}
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "torqa-dump failed (${result}): ${errors}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ACTUAL} ${EXPECTED} RESULT_VARIABLE different)
if(different)
  execute_process(COMMAND diff -u ${EXPECTED} ${ACTUAL} OUTPUT_VARIABLE delta)
  message(FATAL_ERROR "torqa-dump output differs from ${EXPECTED}:\n${delta}")
endif()
