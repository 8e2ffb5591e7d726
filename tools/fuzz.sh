#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each; extra arguments go to libFuzzer
# (default: 10^6 runs).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz
cmake -S "$root/fuzz" -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}"
args=("$@")
[ ${#args[@]} -eq 0 ] && args=(-runs=1000000)
for f in "$build"/fuzz_*; do
  [ -x "$f" ] || continue
  corpus=$build/corpus-$(basename "$f")
  mkdir -p "$corpus"
  echo "-- $(basename "$f") ${args[*]}"
  "$f" "${args[@]}" "$corpus" "$root/fuzz/seeds/$(basename "$f")" 2>&1 | tail -n 3
done
