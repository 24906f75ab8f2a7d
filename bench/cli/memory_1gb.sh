#!/usr/bin/env bash
# Converts a generated table of about 1 GB with qelcnv-cli and reports the peak
# resident memory (GNU time, Debian package "time"); deletes its files after.
# Usage: bench/cli/memory_1gb.sh BUILD_DIR [JOBS]
set -euo pipefail

build=${1:?build folder}
jobs=${2:-$(nproc)}
here=$(cd "$(dirname "$0")" && pwd)
cmake --build "$build" --target qelcnv-cli
cli="$build/apps/qelcnv-cli/qelcnv-cli"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One million rows generated, their body repeated up to 1 GB.
/usr/bin/python3 "$here/make_table.py" "$work/part.csv" 1000000
head -n 1 "$work/part.csv" > "$work/table.csv"
tail -n +2 "$work/part.csv" > "$work/body.csv"
while [ "$(stat -c %s "$work/table.csv")" -lt 1000000000 ]; do cat "$work/body.csv" >> "$work/table.csv"; done
rm "$work/part.csv" "$work/body.csv"

targets=()
for element in Si Ti Al Fe Mn Mg Ca Na K P; do targets+=(--to "$element ppm"); done
/usr/bin/time -v -o "$work/time.txt" "$cli" convert --quiet --jobs "$jobs" "${targets[@]}" "$work/table.csv" \
    > "$work/converted.csv"
echo "input $(($(stat -c %s "$work/table.csv") / 1000000)) MB, output $(($(stat -c %s "$work/converted.csv") / 1000000)) MB, --jobs $jobs"
grep -E "Elapsed \(wall clock\)|Maximum resident set size" "$work/time.txt"
