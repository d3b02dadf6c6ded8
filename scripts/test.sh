#!/usr/bin/env bash
# Builds everything and runs every test. Installs what it needs first, so a fresh machine passes.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
# Let ccache share results between checkouts in different folders (CI builds a fresh clone each time).
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
build=${VK_BUILD_DIR:-build}
jobs=$(nproc)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$jobs"
# The tests of the end-to-end programs run in their one-process shards (label in-shard: see vk_tests), each once.
# An end-to-end test waits part of its time on its program's windows, timers and X server: one test more than
# there are cores keeps the cores busier (on two cores running three, a sixth of their time was still idle).
status=0
ctest --test-dir "$build" --output-on-failure -j "$((jobs + 1))" --timeout 120 -LE '^in-shard$' || status=$?
if [ "$status" -ne 0 ]; then
  # A run's last lines are often all that is kept of it: each failed test's failures again, after the summary.
  awk -f scripts/failed-test-lines.awk "$build/Testing/Temporary/LastTest.log" || true
fi
exit "$status"
