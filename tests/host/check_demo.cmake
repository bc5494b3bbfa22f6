# scripts/demo.sh with extra sub-commands: they act on the open library (a
# second status still shows the connection) and the demo ends with status 0.
set(ENV{ZEL_BUILD_DIR} ${BUILD_DIR})
execute_process(COMMAND bash ${DEMO} version status RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "demo.sh exited with ${rc}\n${out}\n${err}")
endif()
string(REGEX MATCHALL "Connected to 127\\.0\\.0\\.1:[0-9]+" connected "${out}")
list(LENGTH connected n)
if(NOT n EQUAL 2)
  message(FATAL_ERROR "the extra status did not see the open connection:\n${out}")
endif()
