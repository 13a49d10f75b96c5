#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset) and runs each for a bounded time over its seed
# corpus in tests/fuzz/corpus/<target>: scripts/fuzz.sh [seconds per target, 30 by default].
# A crash, a hang (an input slower than 10 s), a leak or a sanitizer report fails the run; the
# failing input is left in build/fuzz/artifacts/ and belongs in the corpus as a regression case.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
targets=(fuzz_config fuzz_play fuzz_script fuzz_json fuzz_lists)
scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${QUORVEL_JOBS:-$(nproc)}" --target "${targets[@]}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy TZ=Europe/Berlin
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
out=build/fuzz/runs
mkdir -p "$out" build/fuzz/artifacts
failed=()
for t in "${targets[@]}"; do
    # New inputs go to a scratch folder; the seeds in the repository are only read.
    work="$out/$t"
    mkdir -p "$work"
    echo "== $t (${seconds} s)"
    if ! "build/fuzz/tests/fuzz/$t" "$work" "tests/fuzz/corpus/$t" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=4096 -max_len=16384 -print_final_stats=1 -artifact_prefix="build/fuzz/artifacts/$t-" \
        >"$out/$t.log" 2>&1; then
        tail -n 60 "$out/$t.log"
        failed+=("$t")
    else
        grep -E "^(stat::number_of_executed_units|Done)" "$out/$t.log" || true
    fi
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzzing failed: ${failed[*]} (inputs in build/fuzz/artifacts/)"
    exit 1
fi
