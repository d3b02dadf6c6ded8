#!/usr/bin/env bash
# Builds every fuzz target with clang and libFuzzer (AddressSanitizer and UndefinedBehaviorSanitizer on) into
# build-fuzz/ and runs each for a bounded time, several at once. Fails when any target finds a crash, a leak,
# undefined behaviour, a time-out or memory out of proportion; the input is kept under build-fuzz/fuzz/findings/.
#   scripts/fuzz.sh [seconds per target, default 60] [target name ...]   (VK_JOBS=n: at most n at once)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
bash scripts/deps.sh
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
build=${VK_FUZZ_BUILD_DIR:-build-fuzz}
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVK_FUZZ=ON >/dev/null
bin="$build/fuzz/bin"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  cmake --build "$build" -j "${VK_JOBS:-$(nproc)}" --target vk_fuzz
  for f in "$bin"/*.seeds; do targets+=("$(basename "$f" .seeds)"); done
else
  cmake --build "$build" -j "${VK_JOBS:-$(nproc)}" --target "${targets[@]}"
fi

# Leaks of a single input count; a slow input (10 s) or one that takes over 2 GB is a finding too.
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run_one() {
  local name=$1 corpus="$build/fuzz/corpus/$1" findings="$build/fuzz/findings/$1"
  mkdir -p "$corpus" "$findings"
  while IFS= read -r seed; do
    [ -z "$seed" ] && continue
    if [ -d "$seed" ]; then find "$seed" -type f -exec cp -n {} "$corpus/" \; ; elif [ -f "$seed" ]; then cp -n "$seed" "$corpus/"; fi
  done <"$bin/$name.seeds"
  if "$bin/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=2048 \
      -artifact_prefix="$findings/" -print_final_stats=1 "$corpus" >"$build/fuzz/$name.log" 2>&1; then
    echo "ok      $name ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$build/fuzz/$name.log" | grep -o '[0-9]*$') runs)"
  else
    echo "FAILED  $name: see $build/fuzz/$name.log and $findings/"
    return 1
  fi
}
export -f run_one
export build bin seconds

printf '%s\n' "${targets[@]}" | xargs -P "${VK_JOBS:-$(nproc)}" -I{} bash -c 'run_one {}'
