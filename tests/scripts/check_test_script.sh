#!/usr/bin/env bash
# Runs scripts/test.sh with stand-ins for dpkg-query, cmake, ctest and the
# fuzz targets, each failing where a case says, and checks that every phase
# ran, the end names each phase's result with the count of skipped tests, the
# sanitizer tests run with leak detection and the suppressions, and no
# temporary directory is left behind, also when test.sh is terminated.
set -euo pipefail
root="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/fuzz/fuzz" "$work/tmp"

# A stand-in logs its arguments, terminates test.sh with every process it
# started when they match $TERM_ON (as a cancelled job or a timeout does) and
# fails when they match $FAIL_ON; ctest also
# logs the sanitizer options it was given and skips one test of the normal
# tree and two of the sanitizer tree.
for tool in cmake ctest; do
  cat > "$work/bin/$tool" <<EOT
#!/usr/bin/env bash
echo "$tool \$*" >> "$work/calls"
if [ "$tool" = ctest ]; then
  echo "options \$* | ASAN_OPTIONS=\${ASAN_OPTIONS-} LSAN_OPTIONS=\${LSAN_OPTIONS-}" >> "$work/calls"
  echo "100% tests passed, 0 tests failed out of 4"
  echo
  echo "The following tests did not run:"
  echo "	  2 - Suite.NeedsANamespace (Skipped)"
  echo "	  3 - Suite.DISABLED_Off (Disabled)"
  if [[ "\$*" == *build-asan* ]]; then echo "	  4 - Suite.AlsoSkipped (Skipped)"; fi
fi
if [ -n "\${TERM_ON:-}" ] && [[ "$tool \$*" == \$TERM_ON ]]; then kill -TERM 0; fi
if [ -n "\${FAIL_ON:-}" ] && [[ "$tool \$*" == \$FAIL_ON ]]; then exit 8; fi
EOT
done
printf '#!/usr/bin/env bash\necho "install ok installed"\n' > "$work/bin/dpkg-query"
for t in fuzz_rest_replies fuzz_payload fuzz_part_keys fuzz_version_text fuzz_soap_replies; do
  printf '#!/usr/bin/env bash\necho "fuzz %s" >> "%s/calls"\n' "$t" "$work" > "$work/fuzz/fuzz/$t"
done
chmod +x "$work/bin/"* "$work/fuzz/fuzz/"*

fails=0
# case: what fails | expected exit | expected lines of the results | calls
# [| what terminates test.sh]
check() {
  local name="$1" fail_on="$2" want_status="$3" want_results="$4" want_calls="$5"
  local term_on="${6:-}"
  rm -f "$work/calls"
  local status=0 out
  # the switches and the sanitizer options of the caller stay out; test.sh
  # runs in a process group of its own
  out="$(env -u ZEL_SANITIZE -u ZEL_FUZZ -u ASAN_OPTIONS -u LSAN_OPTIONS \
    PATH="$work/bin:$PATH" FAIL_ON="$fail_on" TERM_ON="$term_on" ZEL_BUILD_DIR="$work/build" \
    ZEL_FUZZ_BUILD_DIR="$work/fuzz" ZEL_FUZZ_SECONDS=1 ZEL_JOBS=1 TMPDIR="$work/tmp" \
    setsid -w bash "$root/scripts/test.sh" 2>&1)" || status=$?
  if [ -n "$(ls -A "$work/tmp")" ]; then
    echo "case $name: test.sh left behind: $(ls -A "$work/tmp")"
    fails=1
    rm -rf "${work:?}/tmp/"*
  fi
  local results calls
  results="$(sed -n '/^==== test.sh: results$/,$p' <<<"$out" | sed 1d | sed 's/^  //')"
  calls="$(grep -cE '^(ctest|fuzz) ' "$work/calls" || true)"
  if [ "$status" != "$want_status" ] || [ "$results" != "$want_results" ] ||
     [ "$calls" != "$want_calls" ]; then
    echo "case $name: exit $status (want $want_status), $calls test and fuzz runs (want $want_calls)"
    echo "results:"; echo "$results"; echo "want:"; echo "$want_results"
    echo "--- output"; echo "$out"
    fails=1
  fi
  # the sanitizer tests, wherever they ran: leaks detected, suppressions read
  local line asan lsan
  if [[ "$want_results" == *"sanitizer build and tests: passed"* ]] &&
     ! grep -qE '^options --test-dir [^ ]*/build-asan ' "$work/calls"; then
    echo "case $name: no sanitizer tests ran"
    fails=1
  fi
  while IFS= read -r line; do
    asan="${line#* | ASAN_OPTIONS=}"
    asan="${asan%% LSAN_OPTIONS=*}"
    lsan="${line##* LSAN_OPTIONS=}"
    if [ "$asan" != "detect_leaks=1" ] || [ "$lsan" != "suppressions=$root/tests/lsan.supp" ]; then
      echo "case $name: the sanitizer tests ran with ASAN_OPTIONS=$asan LSAN_OPTIONS=$lsan"
      fails=1
    fi
  done < <(grep -E '^options --test-dir [^ ]*/build-asan ' "$work/calls" || true)
}

check "all pass" "" 0 "dependencies: passed
build and tests: passed; 1 test skipped
sanitizer build and tests: passed; 2 tests skipped
fuzz: passed" 7
check "normal tests fail" "ctest --test-dir $work/build *" 1 "dependencies: passed
build and tests: FAILED (exit status 8); 1 test skipped
sanitizer build and tests: passed; 2 tests skipped
fuzz: passed" 7
check "sanitizer build fails" "cmake --build $root/build-asan*" 1 "dependencies: passed
build and tests: passed; 1 test skipped
sanitizer build and tests: FAILED (exit status 8)
fuzz: passed" 6
check "normal build fails" "cmake --build $work/build*" 1 "dependencies: passed
build and tests: FAILED (exit status 8)
sanitizer build and tests: passed; 2 tests skipped
fuzz: passed" 6
check "fuzz build fails" "cmake --build $work/fuzz*" 1 "dependencies: passed
build and tests: passed; 1 test skipped
sanitizer build and tests: passed; 2 tests skipped
fuzz: FAILED (exit status 8)" 2
# terminated while building: no results, and its logs removed all the same
check "terminated" "" 143 "" 0 "cmake --build $work/build*"
[ "$fails" = 0 ] && echo "test.sh phases: ok"
exit "$fails"
