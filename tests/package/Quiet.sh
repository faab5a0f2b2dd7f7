#!/usr/bin/env bash
# Runs a checker and passes only when it succeeds and prints no line matching the pattern:
# Quiet.sh PATTERN COMMAND [ARGUMENTS ...]
set -uo pipefail
pattern=$1
shift
output=$("$@" 2>&1)
status=$?
printf '%s\n' "$output"
[ "$status" -eq 0 ] || { echo "$1 failed with exit code $status" >&2; exit 1; }
if printf '%s\n' "$output" | grep -qE "$pattern"; then
    echo "$1 printed what it must not (lines matching $pattern)" >&2
    exit 1
fi
