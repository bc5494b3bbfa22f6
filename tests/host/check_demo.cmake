# scripts/demo.sh with extra sub-commands: they act on the open library (a
# second status still shows the connection) and the demo ends with status 0.
# It keeps the library log and says where; an extra word that is no
# sub-command is refused, not read as an argument of the demo's own last one.
set(ENV{ZEL_BUILD_DIR} ${BUILD_DIR})
# a log of its own: other tests run the demo at the same time
set(ENV{ZEL_DEMO_LOG} ${BUILD_DIR}/demo/check-demo.log)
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

if(NOT out MATCHES "library log: ([^\n]+)\n")
  message(FATAL_ERROR "the demo does not say where the library log is:\n${out}")
endif()
set(log "${CMAKE_MATCH_1}")
if(NOT EXISTS "${log}")
  message(FATAL_ERROR "the library log ${log} is gone")
endif()
file(READ "${log}" text)
if(NOT text MATCHES "SUCCESSFULLY CONNECTED TO KDR SERVICES")
  message(FATAL_ERROR "the library log ${log} lacks the connection:\n${text}")
endif()

execute_process(COMMAND bash ${DEMO} manufacturer RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "unknown command: manufacturer\nusage: zel_host")
  message(FATAL_ERROR "demo.sh manufacturer exited with ${rc}\n${out}\n${err}")
endif()
