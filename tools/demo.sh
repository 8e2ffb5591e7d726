#!/usr/bin/env bash
# Builds the project and runs the demo program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
"$root/tools/build.sh" -DVELORIN_BUILD_TESTS=OFF -DVELORIN_BUILD_BENCH=OFF
exec "${BUILD_DIR:-$root/build}/out/tour"
