#!/bin/sh
# Runs a script through the real program in a fresh data folder that holds the given
# catalogue: run_script.sh QUORVEL SCRIPT CONFIG OUTDIR
set -eu
quorvel=$1 script=$2 config=$3 out=$4
rm -rf "$out"
mkdir -p "$out/data"
cp "$config" "$out/data/config"
cd "$out"
# Nothing listens at the download address, so the cached catalogue serves.
exec "$quorvel" --headless --seed 1 --data-dir "$out/data" --config-url https://127.0.0.1:9/config \
    --script "$script"
