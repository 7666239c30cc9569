#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz, then runs each one for SECONDS
# seconds on a copy of its corpus (fuzz/corpus/TARGET), and prints the executions and
# findings of every target. A target stops at its first finding; the input is kept in
# build-fuzz/runs/TARGET/findings/. Exit status 1 when any target found something.
#
# Usage: tools/fuzz.sh SECONDS [TARGET...]   (default: every target, one after another)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:?usage: tools/fuzz.sh SECONDS [TARGET...]}
shift
targets=("$@")
if ((${#targets[@]} == 0)); then
    targets=(fuzz_record_stream fuzz_container fuzz_top_list fuzz_replay fuzz_viewer fuzz_settings_restore)
fi

if ! command -v clang++ >/dev/null; then
    echo "tools/fuzz.sh needs clang: tools/setup.sh installs it" >&2
    exit 2
fi
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DFALBLOK_FUZZ=ON -DFALBLOK_BENCH=OFF >/dev/null
cmake --build build-fuzz --target "${targets[@]}"

export UBSAN_OPTIONS=print_stacktrace=1
summary=()
found=0
for target in "${targets[@]}"; do
    run=build-fuzz/runs/$target
    rm -rf "$run"
    mkdir -p "$run/corpus" "$run/findings"
    cp fuzz/corpus/"$target"/* "$run/corpus/"
    echo "== $target: ${seconds} s"
    status=0
    build-fuzz/fuzz/"$target" "$run/corpus" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$run/findings/" >"$run/log" 2>&1 || status=$?
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$run/log" | tail -n 1)
    findings=$(find "$run/findings" -type f | wc -l)
    if ((status != 0 && findings == 0)); then
        findings=1  # stopped without leaving an input (the log tells why)
    fi
    if ((findings > 0)); then
        found=1
        tail -n 40 "$run/log"
    fi
    summary+=("$(printf '%-24s %12s executions  %d findings' "$target" "${executions:-?}" "$findings")")
done

printf '%s\n' "${summary[@]}"
exit "$found"
