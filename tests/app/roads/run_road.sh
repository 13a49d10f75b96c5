#!/bin/sh
# Runs a road script through the real program in a fresh data folder that holds the test
# catalogue: run_road.sh QUORVEL SCRIPT CONFIG OUTDIR
set -eu
quorvel=$1 script=$2 config=$3 out=$4
rm -rf "$out"
mkdir -p "$out/data"
cp "$config" "$out/data/config"
cd "$out"
# The download fails at once (nothing listens there), so the cached test catalogue serves.
QUORVEL_TEST_MINIGAME=1 exec "$quorvel" --headless --seed 1 --data-dir "$out/data" \
    --config-url https://127.0.0.1:9/config --script "$script"
