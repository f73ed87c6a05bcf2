#!/usr/bin/env bash
# clang-tidy and cppcheck over our own sources as the build compiles them; any finding
# fails. Needs a configured build (make build) for its compile commands.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
bash scripts/install-deps.sh clang-tidy cppcheck

mapfile -t sources < <(grep -o '"file": "[^"]*"' "$build/compile_commands.json" | cut -d'"' -f4 |
    grep -v -e '_autogen/' -e "/$build/" | sort -u)
echo "clang-tidy: ${#sources[@]} files"
findings=$(clang-tidy -p "$build" --quiet "${sources[@]}" 2>/dev/null | grep -E 'warning:|error:' || true)
cppcheck_findings=$(cppcheck --enable=warning,performance,portability --std=c++20 --quiet \
    --library=googletest --library=qt --suppress=missingIncludeSystem --inline-suppr -I . \
    core platform ui resources tests/core tests/support 2>&1 || true)
if [ -n "$findings$cppcheck_findings" ]; then
    printf '%s\n' "$findings" "$cppcheck_findings" >&2
    exit 1
fi
echo "clang-tidy and cppcheck: no findings"
