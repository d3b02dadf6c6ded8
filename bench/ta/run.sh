#!/bin/sh
# Runs the engine's benchmark and the reference package's timings on the same 1,000,000 simulated bars and
# prints bars per second of both and their ratio per indicator.
# Usage: bench/ta/run.sh [build folder]   (the folder where vk_ta_bench was built; default build)
set -e
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build}
bench=$(find "$build" -name vk_ta_bench -type f | head -n 1)
[ -x "$bench" ] || { echo "vk_ta_bench not found under $build" >&2; exit 1; }
[ -d "$root/scripts/ta-reference/node_modules" ] || (cd "$root/scripts/ta-reference" && npm install --no-audit --no-fund)
engine=$(mktemp)
reference=$(mktemp)
trap 'rm -f "$engine" "$reference"' EXIT
"$bench" --benchmark_filter=FullCalculation --benchmark_min_warmup_time=0.5 --benchmark_format=csv 2>/dev/null |
  awk -F, '/^"FullCalculation\//{ name=$1; gsub(/"|FullCalculation\//, "", name); sub(/\/.*/, "", name);
           print name, $(NF-3) }' > "$engine"
node "$here/bench.js" > "$reference"
printf '%-10s %16s %16s %8s\n' indicator engine_bars/s reference_bars/s ratio
awk 'NR==FNR { ref[$1]=$2; next }
     { r = ($1 in ref) ? ref[$1] : 0;
       printf "%-10s %16.0f %16s %8s\n", $1, $2, (r ? r : "-"), (r ? sprintf("%.1f", $2 / r) : "-") }' \
  "$reference" "$engine"
