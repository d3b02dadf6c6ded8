#!/usr/bin/env bash
# Builds the tree with sanitizers into a folder of its own and runs the tests there.
#   scripts/sanitize.sh          AddressSanitizer (with LeakSanitizer) and UndefinedBehaviorSanitizer, every test
#   scripts/sanitize.sh thread   ThreadSanitizer, the tests of platform/ui, ext/, services/, tick/ (the
#                                intraday chart's seconds worker), the K chart's (ta/, modes/, news/), the alert
#                                list's (alerts/: records arrive on the alert data's thread) and the utilities'
#                                readers-writer lock
# VK_JOBS=n limits the build and test jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-address}
bash scripts/deps.sh
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
jobs=${VK_JOBS:-$(nproc)}
supp="$PWD/scripts/sanitizers"
case "$mode" in
  address)
    build=${VK_SANITIZE_BUILD_DIR:-build-asan}
    flags="address,undefined"
    labels=""
    # The leak checker's tracking of dynamic thread-local blocks reads freed ones once a plug-in with
    # thread-local data is unloaded, and then dies: leaks are still found without that tracking.
    export ASAN_OPTIONS="detect_leaks=1:strict_init_order=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0"
    export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    ;;
  thread)
    build=${VK_SANITIZE_BUILD_DIR:-build-tsan}
    flags="thread"
    labels="^vk_platform_ui_tests$|^vk_ext_.*_tests$|^vk_services_tests$|^vk_tick_tests$"
    labels+="|^vk_kchart_tests$|^vk_ta_tests$|^vk_ta_chartwnd_tests$|^vk_modes_tests$|^vk_news_tests$"
    labels+="|^vk_alerts_tests$"
    # The browser engine is built without the checker, starts its own threads and even calls the program's own
    # copies of the standard library's templates, so its races show up in frames of ours and cannot be left out
    # by its frames: the tests that load it carry the label browser-engine (their files are named so where their
    # test program is registered, vk_tests BROWSER_ENGINE) and run under the address checker only.
    export TSAN_OPTIONS="suppressions=$supp/tsan.supp:halt_on_error=1:second_deadlock_stack=1"
    ;;
  *)
    echo "usage: scripts/sanitize.sh [thread]" >&2
    exit 2
    ;;
esac

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVK_SANITIZE="$flags" >/dev/null
cmake --build "$build" -j "$jobs"
# Sanitized code runs several times slower: the time-outs grow with it.
if [ -n "$labels" ]; then
  ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 600 -L "$labels" -LE 'fuzz-replay|^browser-engine$'
  # Of the utilities' tests, the readers-writer lock's belong here: the message worker's locks are made of it.
  ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 600 -R '^ReadWriteLockTest\.'
else
  # The browser engine's own library frees some objects through a base of another size, which the address
  # checker reports inside the engine: the tests that load the engine (the browser control's, the page-number
  # list's, the HTML message window's and the notice dialogs', the program's, whose menu walk opens that
  # list, the trade views' that show the broker's pages in the HTML message window, and the web views', among
  # them the news bar's story view, and every test labelled browser-engine) run with that one check off,
  # every other test with all checks.
  engine='^vk_platform_web_tests$|^vk_pages_web_tests$|^vk_ext_ui_tests$|^vk_controls_notice_tests$|^vk_app_tests$'
  engine+='|^vk_trade_tests$|^vk_web_tests$|^browser-engine$'
  ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 600 -LE "$engine|^installed$"
  ASAN_OPTIONS="$ASAN_OPTIONS:new_delete_type_mismatch=0" \
    ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 600 -L "$engine"
  # The installed program on a real X display loads the engine too, and the X, GL and message-bus libraries it
  # loads and unloads as plug-ins keep blocks of their own until the process ends (reported without a module):
  # those runs check memory errors and undefined behaviour, not leaks.
  ASAN_OPTIONS="$ASAN_OPTIONS:new_delete_type_mismatch=0:detect_leaks=0" \
    ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 600 -L '^installed$'
fi
