#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite.
# Then it builds and runs the suite once more under AddressSanitizer,
# LeakSanitizer and UndefinedBehaviorSanitizer (in build-asan; ZEL_SANITIZE=0
# skips it), and ends with a short run of every fuzz target (scripts/fuzz.sh,
# 60 s each; ZEL_FUZZ=0 skips it).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ZEL_BUILD_DIR:-$root/build}"
jobs="${ZEL_JOBS:-$(nproc)}"

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 300

sanitize="${ZEL_SANITIZE:-1}"

if [ "$sanitize" = "1" ]; then
  san="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
  cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="$san" -DCMAKE_EXE_LINKER_FLAGS="$san" -DCMAKE_SHARED_LINKER_FLAGS="$san"
  cmake --build "$root/build-asan" -j "$jobs"
  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$root/tests/lsan.supp" ctest --test-dir "$root/build-asan" --output-on-failure \
    -j "$jobs" --timeout 300
fi

fuzz="${ZEL_FUZZ:-1}"
if [ "$fuzz" = "1" ]; then
  ZEL_FUZZ_SECONDS="${ZEL_FUZZ_SECONDS:-60}" bash "$root/scripts/fuzz.sh"
fi
