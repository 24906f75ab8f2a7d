#!/usr/bin/env bash
# Times qelcnv-cli convert against pandas on a generated table of ROWS rows
# (default 1,000,000) and ten oxide columns, converted to ten element-ppm
# columns, with --jobs 1 and with the default jobs (the number of cores).
# Usage: bench/cli/compare_pandas.sh BUILD_DIR [ROWS]
set -euo pipefail

build=${1:?build folder}
rows=${2:-1000000}
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3
cmake --build "$build" --target qelcnv-cli
cli="$build/apps/qelcnv-cli/qelcnv-cli"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

oxides=(SiO2 TiO2 Al2O3 Fe2O3 MnO MgO CaO Na2O K2O P2O5)
elements=(Si Ti Al Fe Mn Mg Ca Na K P)
targets=()
for element in "${elements[@]}"; do targets+=(--to "$element ppm"); done

"$python" "$here/make_table.py" "$work/table.csv" "$rows"
bytes=$(stat -c %s "$work/table.csv")

# The factors, as the engine gives them: 1 % of each oxide converted once.
{
    (IFS=,; echo "${oxides[*]/%/ %}")
    (IFS=,; echo "${elements[*]/%/ ppm}")
    echo "$(IFS=,; echo "${oxides[*]/%/ %}")"$'\n'"$(printf '1,%.0s' "${oxides[@]}" | sed 's/,$//')" \
        | "$cli" convert --quiet "${targets[@]}" | tail -n 1 | cut -d, -f11-
} > "$work/factors.csv"

# Runs a command with its standard output into a file; prints the seconds it took.
seconds() { # OUTPUT COMMAND...
    local output=$1 start end
    shift
    start=$(date +%s%N)
    "$@" > "$output"
    end=$(date +%s%N)
    awk -v ns=$((end - start)) 'BEGIN { printf "%.3f", ns / 1e9 }'
}

report() { # name seconds
    awk -v name="$1" -v s="$2" -v rows="$rows" -v bytes="$bytes" \
        'BEGIN { printf "%-24s %7.2f s  %10.0f rows/s  %7.1f MB/s\n", name, s, rows / s, bytes / s / 1e6 }'
}

echo "table: $rows rows x ${#oxides[@]} oxide columns, $((bytes / 1000000)) MB; $(nproc) cores"
pandas_s=$(seconds /dev/null "$python" "$here/pandas_convert.py" "$work/table.csv" "$work/pandas.csv" "$work/factors.csv")
report "pandas" "$pandas_s"
for jobs in 1 "$(nproc)"; do
    cli_s=$(seconds "$work/cli.csv" "$cli" convert --quiet --jobs "$jobs" "${targets[@]}" "$work/table.csv")
    report "qelcnv-cli --jobs $jobs" "$cli_s"
    awk -v p="$pandas_s" -v c="$cli_s" -v j="$jobs" 'BEGIN { printf "  pandas / qelcnv-cli (--jobs %s): %.2f\n", j, p / c }'
done
