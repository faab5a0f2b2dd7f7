#!/usr/bin/env bash
# The README names every package that ./run and ./test install, so that a newcomer knows what
# comes onto the machine.
set -euo pipefail
root=$1
source "$root/tools/setup.sh"
missing=()
for package in "${gangflur_build_packages[@]}" "${gangflur_test_packages[@]}"; do
    grep -q "\`$package\`" "$root/README.md" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "README.md does not name these packages: ${missing[*]}" >&2
    exit 1
fi
