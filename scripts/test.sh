#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite.
# Then it builds and runs the suite once more under AddressSanitizer,
# LeakSanitizer and UndefinedBehaviorSanitizer (in build-asan; ZEL_SANITIZE=0
# skips it), and ends with a short run of every fuzz target (scripts/fuzz.sh,
# 60 s each; ZEL_FUZZ=0 skips it). Every phase runs whatever the earlier ones
# gave; the end lists each phase's result (with how many tests were skipped
# where a phase ran tests), and the exit status is 1 when any of them failed.
# ZEL_REQUIRE_PRIVATE_NETWORK=1 (set by .ci/run; no other value) fails the
# tests that need a network namespace of their own where none can be made or a
# fixed port they need is busy, instead of skipping them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ZEL_BUILD_DIR:-$root/build}"
jobs="${ZEL_JOBS:-$(nproc)}"
sanitize="${ZEL_SANITIZE:-1}"
fuzz="${ZEL_FUZZ:-1}"
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT

# ctest with its output kept for the count of skipped tests.
run_ctest() {
  ctest "$@" | tee -a "$logs/$phase_name"
}

deps_phase() {
  bash "$root/scripts/install-deps.sh"
}

normal_phase() {
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$build" -j "$jobs"
  run_ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 300
}

sanitizer_phase() {
  local san="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
  cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="$san" -DCMAKE_EXE_LINKER_FLAGS="$san" -DCMAKE_SHARED_LINKER_FLAGS="$san"
  cmake --build "$root/build-asan" -j "$jobs"
  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$root/tests/lsan.supp" \
    run_ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs" --timeout 300
}

fuzz_phase() {
  ZEL_FUZZ_SECONDS="${ZEL_FUZZ_SECONDS:-60}" bash "$root/scripts/fuzz.sh"
}

results=()
failed=0

# "; N tests skipped" after a phase whose ctest ran to its summary.
skipped_tests() {
  local log="$logs/$1" n
  [ -f "$log" ] && grep -qE '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" || return 0
  n="$(grep -cE '^[[:space:]]*[0-9]+ - .* \(Skipped\)$' "$log" || true)"
  if [ "$n" = 1 ]; then echo "; 1 test skipped"; else echo "; $n tests skipped"; fi
}

# Runs a phase in a subshell that stops at its first failing command.
run_phase() {
  local name="$1" phase="$2"
  echo "==== test.sh: $name"
  set +e
  ( set -e; phase_name="$phase"; "$phase" )
  local status=$?
  set -e
  if [ "$status" -eq 0 ]; then
    results+=("$name: passed$(skipped_tests "$phase")")
  else
    results+=("$name: FAILED (exit status $status)$(skipped_tests "$phase")")
    failed=1
  fi
}

run_phase "dependencies" deps_phase
run_phase "build and tests" normal_phase
if [ "$sanitize" = "1" ]; then
  run_phase "sanitizer build and tests" sanitizer_phase
else
  results+=("sanitizer build and tests: skipped (ZEL_SANITIZE=$sanitize)")
fi
if [ "$fuzz" = "1" ]; then
  run_phase "fuzz" fuzz_phase
else
  results+=("fuzz: skipped (ZEL_FUZZ=$fuzz)")
fi

echo "==== test.sh: results"
for r in "${results[@]}"; do
  echo "  $r"
done
exit "$failed"
