#!/usr/bin/env bash
# The native driver writes the cases; both drivers answer them; every answer must match.
#   compare_drivers.sh NATIVE_DRIVER RUN_WASI_MJS WASM_DRIVER WORK_DIR
set -euo pipefail
native=$1 run_wasi=$2 wasm=$3 work=$4
mkdir -p "$work"
"$native" --cases >"$work/cases.txt"
"$native" <"$work/cases.txt" >"$work/native.txt"
node --no-warnings "$run_wasi" "$wasm" <"$work/cases.txt" >"$work/wasm.txt"
cases=$(wc -l <"$work/cases.txt")
answers=$(wc -l <"$work/wasm.txt")
if [ "$answers" -ne "$cases" ]; then
    echo "the wasm driver answered $answers of $cases cases" >&2
    exit 1
fi
if ! cmp -s "$work/native.txt" "$work/wasm.txt"; then
    echo "native and wasm answers differ; the first cases that do:" >&2
    awk -v native="$work/native.txt" -v wasm="$work/wasm.txt" '{
        getline a <native; getline b <wasm
        if (a != b && shown++ < 20) printf "%s\n  native: %s\n  wasm:   %s\n", $0, a, b
    }' "$work/cases.txt" >&2
    exit 1
fi
echo "native and wasm agree on all $cases cases"
