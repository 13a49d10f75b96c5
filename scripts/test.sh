#!/usr/bin/env bash
# Sets up, builds and runs every test: scripts/test.sh [preset] (dev by default, or asan, release).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-dev}"
scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset"
