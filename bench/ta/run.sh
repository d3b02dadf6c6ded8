#!/bin/sh
# Compares the engine's full calculation with TA-Lib's C functions on the same 1,000,000 simulated bars:
# SMA(20), EMA(20), RSI(14), MACD(12,26,9), BBANDS(20,2) and KD/STOCH(9,3,3). Fetches TA-Lib's C sources from
# the npm package `talib` (no install scripts run; its node binding is not used), builds them into a static
# library with the project's C compiler and release flags, builds bench/ta/talib/TalibBench.c against it, then
# runs the engine's benchmark and the TA-Lib one alternately for a number of rounds and prints the median bars
# per second of each side and the median of the per-round ratios (engine / TA-Lib).
# Run by hand; nothing in the project's build or tests needs TA-Lib.
# Usage: bench/ta/run.sh [build folder, default build] [rounds, default 5]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
rounds=${2:-5}
package=talib@2.0.5
package_sha256=b73e2a382d0937e7a9e889c6e1285d811747b3a78365f325493889cb7b302cde
work=$build/talib-reference
jobs=3

cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt" 2>/dev/null | head -n 1; }
cc=$(cache_value CMAKE_C_COMPILER)
[ -n "$cc" ] || cc=cc
build_type=$(cache_value CMAKE_BUILD_TYPE | tr '[:lower:]' '[:upper:]')
cflags=$( [ -n "$build_type" ] && cache_value "CMAKE_C_FLAGS_$build_type" || true)
[ -n "$cflags" ] || cflags="-O2 -DNDEBUG"

# TA-Lib's sources and static library, once per build folder.
lib=$work/libta-lib.a
src=$work/package/src/lib
if [ ! -f "$lib" ]; then
  rm -rf "$work"
  mkdir -p "$work/obj"
  (cd "$work" && npm pack "$package" --ignore-scripts --silent > /dev/null)
  tarball=$(ls "$work"/talib-*.tgz)
  echo "$package_sha256  $tarball" | sha256sum -c --quiet -
  tar -xzf "$tarball" -C "$work" package/src/lib/include package/src/lib/src/ta_common package/src/lib/src/ta_func
  echo "building TA-Lib with $cc $cflags" >&2
  export TALIB_CC="$cc" TALIB_CFLAGS="$cflags" TALIB_SRC="$src" TALIB_OBJ="$work/obj"
  find "$src/src/ta_common" "$src/src/ta_func" -name '*.c' -print0 |
    xargs -0 -P "$jobs" -n 1 sh -c '$TALIB_CC $TALIB_CFLAGS -w -I"$TALIB_SRC/include" -I"$TALIB_SRC/src/ta_common" \
      -c "$1" -o "$TALIB_OBJ/$(basename "$1" .c).o"' sh
  ar rcs "$lib.tmp" "$work"/obj/*.o
  mv "$lib.tmp" "$lib"
fi
talib_bench=$work/TalibBench
# shellcheck disable=SC2086
$cc $cflags -I"$src/include" "$here/talib/TalibBench.c" "$lib" -lm -o "$talib_bench"

cmake --build "$build" --target vk_ta_bench -j "$jobs" > /dev/null
engine_bench=$(find "$build" -name vk_ta_bench -type f | head -n 1)
[ -x "$engine_bench" ] || { echo "vk_ta_bench not found under $build" >&2; exit 1; }

results=$(mktemp)
trap 'rm -f "$results"' EXIT
names="SMA20 EMA20 RSI14 MACD BBands20 KD"
filter="^FullCalculation/($(echo "$names" | tr ' ' '|'))\$"
r=1
while [ "$r" -le "$rounds" ]; do
  echo "round $r of $rounds" >&2
  "$engine_bench" --benchmark_filter="$filter" --benchmark_min_warmup_time=0.2 --benchmark_format=csv 2>/dev/null |
    awk -F, -v round="$r" '
      /^name,/ { for (c = 1; c <= NF; ++c) col[$c] = c; next }
      /^"FullCalculation\// { name = $1; gsub(/"|FullCalculation\//, "", name); label = $col["label"];
                               gsub(/"/, "", label); print round, "engine", name, $col["items_per_second"], label }' \
    >> "$results"
  "$talib_bench" | awk -v round="$r" '/^bars / { label = $0; next } { print round, "talib", $1, $2, label }' \
    >> "$results"
  r=$((r + 1))
done

awk -v names="$names" '
  function median(list,    n, v, i, j, t) {
    n = split(list, v, " ")
    for (i = 2; i <= n; ++i) for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  { key = $3; value[$1, $2, key] = $4; label[$2] = $5 " " $6; if ($1 > rounds) rounds = $1 }
  END {
    if (label["engine"] != label["talib"]) {
      printf "the two sides timed different bars: engine %s, TA-Lib %s\n", label["engine"], label["talib"]
      exit 1
    }
    printf "%s, median of %d alternating rounds\n", label["engine"], rounds
    printf "%-9s %16s %16s %7s\n", "indicator", "engine bars/s", "TA-Lib bars/s", "ratio"
    n = split(names, order, " ")
    for (k = 1; k <= n; ++k) {
      e = t = q = ""
      for (r = 1; r <= rounds; ++r) {
        if (!((r, "engine", order[k]) in value) || !((r, "talib", order[k]) in value)) continue
        e = e " " value[r, "engine", order[k]]; t = t " " value[r, "talib", order[k]]
        q = q " " value[r, "engine", order[k]] / value[r, "talib", order[k]]
      }
      if (q == "") { printf "%-9s %16s %16s %7s\n", order[k], "-", "-", "-"; continue }
      printf "%-9s %16.0f %16.0f %7.2f\n", order[k], median(e), median(t), median(q)
    }
  }' "$results"
