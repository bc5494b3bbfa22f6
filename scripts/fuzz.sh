#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (in build-fuzz) and runs each one
# for ZEL_FUZZ_SECONDS seconds (default 60), all at once, starting from the
# checked-in seeds under fuzz/corpus/<target>. New inputs go to
# build-fuzz/corpus/<target>, crashes to build-fuzz/findings/<target>.
#   bash scripts/fuzz.sh                 every target
#   bash scripts/fuzz.sh fuzz_payload    one target
#   ZEL_FUZZ_SECONDS=3600 bash scripts/fuzz.sh   a longer run
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ZEL_FUZZ_BUILD_DIR:-$root/build-fuzz}"
jobs="${ZEL_JOBS:-$(nproc)}"
seconds="${ZEL_FUZZ_SECONDS:-60}"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(fuzz_rest_replies fuzz_payload fuzz_part_keys fuzz_version_text fuzz_soap_replies)
fi

flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DZEL_BUILD_FUZZ=ON -DZEL_BUILD_TESTS=OFF \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t" "$build/findings/$t"
  (cd "$build/findings/$t" &&
   "$build/fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
     -max_len=65536 -print_final_stats=1 \
     "$build/corpus/$t" "$root/fuzz/corpus/$t" >"$build/$t.log" 2>&1) &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  if wait "${pids[$i]}"; then
    echo "$t: $(grep -E '^stat::number_of_executed_units' "$build/$t.log" | awk '{print $2}') runs, no finding"
  else
    echo "$t: FINDING (see $build/$t.log and $build/findings/$t)"
    tail -60 "$build/$t.log"
    failed=1
  fi
done
exit $failed
