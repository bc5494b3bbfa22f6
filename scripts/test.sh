#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite.
# ZEL_SANITIZE=1 builds and runs it once more under AddressSanitizer,
# LeakSanitizer and UndefinedBehaviorSanitizer (in build-asan); in CI
# (CI=true) that pass is on unless ZEL_SANITIZE=0. Then, in CI or with
# ZEL_FUZZ=1, a short run of every fuzz target (scripts/fuzz.sh, 30 s each).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ZEL_BUILD_DIR:-$root/build}"
jobs="${ZEL_JOBS:-$(nproc)}"

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 300

sanitize="${ZEL_SANITIZE:-}"
if [ -z "$sanitize" ]; then
  if [ "${CI:-}" = "true" ]; then sanitize=1; else sanitize=0; fi
fi

if [ "$sanitize" = "1" ]; then
  san="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
  cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="$san" -DCMAKE_EXE_LINKER_FLAGS="$san" -DCMAKE_SHARED_LINKER_FLAGS="$san"
  cmake --build "$root/build-asan" -j "$jobs"
  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$root/tests/lsan.supp" ctest --test-dir "$root/build-asan" --output-on-failure \
    -j "$jobs" --timeout 300
fi

fuzz="${ZEL_FUZZ:-}"
if [ -z "$fuzz" ]; then
  if [ "${CI:-}" = "true" ]; then fuzz=1; else fuzz=0; fi
fi
if [ "$fuzz" = "1" ]; then
  ZEL_FUZZ_SECONDS="${ZEL_FUZZ_SECONDS:-30}" bash "$root/scripts/fuzz.sh"
fi
