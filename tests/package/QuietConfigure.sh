#!/usr/bin/env bash
# A first ./run configures on a machine that has only the program's packages: what only the
# tests and benchmarks need (GoogleTest, Qt Test, Google Benchmark) is missing there, and CMake
# says so in one quiet line instead of a wall of warnings. Here they are hidden from CMake.
set -euo pipefail
root=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Found also under /lib, where /lib is /usr/lib.
hidden=(/usr/include/gtest)
for package in GTest Qt6Test benchmark; do
    hidden+=(/usr/lib/*/cmake/"$package" /lib/*/cmake/"$package")
done
ignored=$(IFS=';' && echo "${hidden[*]}")
cmake -S "$root" -B "$scratch/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    "-DCMAKE_IGNORE_PATH=$ignored" >"$scratch/output" 2>"$scratch/warnings"
grep -q 'GoogleTest or Qt Test missing' "$scratch/output" ||
    { echo "the test packages were not hidden from CMake" >&2; exit 1; }
if [ -s "$scratch/warnings" ]; then
    echo "configuring without the test packages printed:" >&2
    cat "$scratch/warnings" >&2
    exit 1
fi
