#!/bin/sh
# Plays a tutorial script through the real program in a fresh data folder whose cached catalogue
# holds only the game under test: run_tutorial.sh QUORVEL SCRIPT CONFIG OUTDIR
set -eu
quorvel=$1 script=$2 config=$3 out=$4
rm -rf "$out"
mkdir -p "$out/data"
cp "$config" "$out/data/config"
cd "$out"
# The download fails at once (nothing listens there), so the cached catalogue serves.
exec "$quorvel" --headless --seed 1 --data-dir "$out/data" --config-url https://127.0.0.1:9/config \
    --script "$script"
