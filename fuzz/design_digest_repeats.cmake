# Runs design_digest twice on COUNT designs of every family and fails unless both runs print the
# same COUNT well-formed lines: the digest is worth nothing to a before/after comparison if it
# varies between runs.
execute_process(COMMAND ${DIGEST} no_such_family 1 RESULT_VARIABLE status OUTPUT_QUIET
  ERROR_VARIABLE usage)
if(status EQUAL 0 OR NOT usage MATCHES "families: ([a-z_ ]+)")
  message(FATAL_ERROR "an unknown family is not refused: ${status} ${usage}")
endif()
string(REPLACE " " ";" families "${CMAKE_MATCH_1}")
foreach(family IN LISTS families)
  foreach(run first second)
    execute_process(COMMAND ${DIGEST} ${family} ${COUNT} 7 RESULT_VARIABLE status
      OUTPUT_VARIABLE ${run} ERROR_VARIABLE summary)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${family}: design_digest failed (${status}): ${summary}")
    endif()
  endforeach()
  if(NOT first STREQUAL second)
    message(FATAL_ERROR "${family}: two runs differ\n${first}\n${second}")
  endif()
  string(REGEX MATCHALL "[0-9]+ [0-9a-f]+\n" lines "${first}")
  list(LENGTH lines n)
  if(NOT n EQUAL COUNT OR NOT first MATCHES "^0 [0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f]\n")
    message(FATAL_ERROR "${family}: not ${COUNT} lines of an index and 16 hex digits:\n${first}")
  endif()
  message(STATUS "${summary}")
endforeach()
