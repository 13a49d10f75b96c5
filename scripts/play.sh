#!/usr/bin/env bash
# Sets up, builds and starts the game; extra arguments go to the program (see quorvel --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target quorvel
exec build/release/app/quorvel "$@"
