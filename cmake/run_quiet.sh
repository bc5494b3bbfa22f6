#!/bin/sh
# run_quiet.sh COMMAND [ARGS...]: runs the command and shows what it printed
# only when it fails (soapcpp2 prints its banner and progress on every run
# and has no option to keep quiet).
out=$("$@" 2>&1) && exit 0
status=$?
printf '%s\n' "$out" >&2
echo "run_quiet.sh: $* failed ($status)" >&2
exit "$status"
