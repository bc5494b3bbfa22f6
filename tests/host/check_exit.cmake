# zel_host's exit status and its refusals: a table of command lines, each run
# in a clean set of settings. Arguments: HOST.
cmake_minimum_required(VERSION 3.25)
set(ENV{PFM_LOG_FILE} "")

# name | settings (VAR=VALUE,...) | command line | exit status | stdout must
# match | stdout must not match
set(cases
  "all succeed|KDR_SERVICE_HOST=NO_HOST|init - status close|0|zel__wsa_close: status 0|"
  "an early failure, close succeeds|KDR_DIRECT_CONNECTION=YES,KDR_SERVICE_HOST=127.0.0.1:9|init - close|1|zel__wsa_init: status 3005.*zel__wsa_close: status 0|"
  "closed port, close succeeds|KDR_SERVICE_HOST=127.0.0.1:9,KDR_SCHEMA_NS_ROOT=schemas.kdr.test,KDR_GATEWAY2_NS_HOST=gateway2.kdr.test,KDR_LEGACY_NS_HOST=gateway.kdr.test|init - version close|1|zel__wsa_get_version: status 2960.*zel__wsa_close: status 0|"
  "unknown command: nothing runs|KDR_SERVICE_HOST=NO_HOST|init - status bogus close|2||zel__wsa_init"
  "-- ends a list, an unknown command after it is refused|KDR_SERVICE_HOST=NO_HOST|init - cpn A -- manufacturer close|2||zel__wsa_init"
  "missing arguments: nothing runs|KDR_SERVICE_HOST=NO_HOST|init - set-offline|2||zel__wsa_init"
  "cpn without a number: nothing runs|KDR_SERVICE_HOST=NO_HOST|init - cpn|2||zel__wsa_init"
  "cpn followed by a command: nothing runs|KDR_SERVICE_HOST=NO_HOST|init - cpn status close|2||zel__wsa_init"
  "cpn with -- and no number: nothing runs|KDR_SERVICE_HOST=NO_HOST|init - cpn -- close|2||zel__wsa_init"
  "-- then a command|KDR_SERVICE_HOST=NO_HOST|init - cpn A B -- status close|0|zel__wsa_get_parts_by_cpn: status 0.*zel__wsa_connection_status: status 0|"
)
set(settings KDR_DIRECT_CONNECTION KDR_SERVICE_HOST KDR_SERVICE_KEY_NAME KDR_SERVICE_KEY_FILE
    KDR_SCHEMA_NS_ROOT KDR_GATEWAY2_NS_HOST KDR_LEGACY_NS_HOST)

foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 env)
  list(GET fields 2 words)
  list(GET fields 3 want_rc)
  list(GET fields 4 want)
  list(GET fields 5 unwanted)
  string(REPLACE "," ";" env "${env}")
  foreach(var IN LISTS settings)
    unset(ENV{${var}})
  endforeach()
  string(REPLACE " " ";" words "${words}")
  set(cmd ${CMAKE_COMMAND} -E env)
  foreach(setting IN LISTS env)
    list(APPEND cmd ${setting})
  endforeach()
  execute_process(COMMAND ${cmd} ${HOST} ${words} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  set(where "${name}: zel_host ${words}\nstdout:\n${out}\nstderr:\n${err}")
  if(NOT rc EQUAL want_rc)
    message(SEND_ERROR "exit status ${rc}, not ${want_rc} - ${where}")
  endif()
  if(want AND NOT out MATCHES "${want}")
    message(SEND_ERROR "stdout does not match '${want}' - ${where}")
  endif()
  if(unwanted AND out MATCHES "${unwanted}")
    message(SEND_ERROR "stdout matches '${unwanted}' - ${where}")
  endif()
  if(want_rc EQUAL 1 AND NOT err MATCHES "zel_host: [0-9]+ of [0-9]+ commands failed")
    message(SEND_ERROR "no count of the failed commands - ${where}")
  endif()
  if(want_rc EQUAL 2 AND NOT err MATCHES "usage: ")
    message(SEND_ERROR "refused without the usage - ${where}")
  endif()
endforeach()
