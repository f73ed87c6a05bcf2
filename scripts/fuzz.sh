#!/usr/bin/env bash
# Builds the conversion request's libFuzzer target with clang and runs it for a bounded
# time (seconds, default 60) from the committed seed corpus. New inputs go to a scratch
# corpus, so the committed one stays small.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

bash scripts/install-deps.sh clang libclang-rt-14-dev
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow \
        -fno-sanitize-recover=all" \
    -DPLOXEN_BUILD_TESTS=OFF -DPLOXEN_BUILD_FUZZ=ON >/dev/null
cmake --build build-fuzz --target conversion_request_fuzz -j "$(nproc)"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
build-fuzz/tests/fuzz/conversion_request_fuzz -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix=build-fuzz/ "$scratch" tests/fuzz/corpus
