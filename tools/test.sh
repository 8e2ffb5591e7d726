#!/usr/bin/env bash
# Builds everything and runs every test: the main build under CTest, the benchmarks in quick mode
# (their ratio tables), the sanitizer build (the native layers, and the runtime and dynamic suites that
# embed Mono, with the leak suppressions and options of tests/support/mono_sanitizer_options.cpp), and a
# short fuzzing run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
jobs=${JOBS:-$(nproc)}
unset LANG LC_ALL LC_MESSAGES
export TZ=${TZ:-Europe/Berlin}

echo "== main build"
BUILD_DIR=$root/build "$root/tools/build.sh"
(cd "$root/build" && ctest --output-on-failure -j "$jobs" --timeout 600)

echo "== benchmarks (quick mode: ratios against baselines of the same run; a missed target is printed, not failed)"
bench_failed=0
for program in "$root"/build/out/*_bench; do
  [ -x "$program" ] || continue
  status=0
  VELORIN_BENCH_QUICK=1 timeout 600 "$program" || status=$?
  if [ "$status" -ne 0 ]; then echo "$(basename "$program") could not measure (exit $status)"; bench_failed=1; fi
done
[ "$bench_failed" -eq 0 ]

echo "== sanitizer build (AddressSanitizer, UndefinedBehaviorSanitizer)"
BUILD_DIR=$root/build-asan BUILD_TYPE=Debug "$root/tools/build.sh" -DVELORIN_SANITIZE=ON -DVELORIN_BUILD_BENCH=OFF
(cd "$root/build-asan" && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j "$jobs" -L sanitize --timeout 600)

echo "== fuzzing"
"$root/tools/fuzz.sh" -runs=${FUZZ_RUNS:-200000}
