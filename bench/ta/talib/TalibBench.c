/* Times TA-Lib's C functions that match six of the engine's indicators on the engine benchmark's 1,000,000
 * simulated bars (the generator of bench/ta/SimBars.h, line for line). Prints "bars <checksum>" and then one line
 * "<name> <bars per second>" per indicator, the names those of the engine benchmark's FullCalculation rows.
 * Built and run by bench/ta/run.sh; never part of the project's build.
 * Usage: TalibBench [seconds per indicator, default 0.5] [name ...] */

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "ta_libc.h"

enum { kBars = 1000000 };
static const uint32_t kSimBarSeed = 20261216u;

static uint32_t g_state;

static uint32_t NextRandom(void) {
  g_state += 0x6D2B79F5u;
  uint32_t t = g_state;
  t = (t ^ (t >> 15)) * (t | 1u);
  t ^= t + (t ^ (t >> 7)) * (t | 61u);
  return t ^ (t >> 14);
}

static int32_t Max32(int32_t a, int32_t b) { return a > b ? a : b; }
static int32_t Min32(int32_t a, int32_t b) { return a < b ? a : b; }

static double g_high[kBars], g_low[kBars], g_close[kBars];
static double g_out1[kBars], g_out2[kBars], g_out3[kBars];

/* FNV-1a over date, open, high, low, close and volume of every bar, as SimBarsChecksum computes it. */
static uint64_t g_checksum = 14695981039346656037ull;

static void Mix(int64_t v) {
  for (int b = 0; b < 8; ++b) {
    g_checksum ^= (uint64_t)v >> (8 * b) & 0xFFu;
    g_checksum *= 1099511628211ull;
  }
}

static void MakeBars(void) {
  g_state = kSimBarSeed;
  int32_t close = 10000;
  for (int i = 0; i < kBars; ++i) {
    const int32_t open = close;
    const int32_t change = (int32_t)(NextRandom() % 201) - 100;
    close = Max32(100, open + change);
    const int32_t up = (int32_t)(NextRandom() % 60);
    const int32_t down = (int32_t)(NextRandom() % 60);
    const int32_t high = Max32(open, close) + up;
    const int32_t low = Max32(1, Min32(open, close) - down);
    const double volume = 1000 + NextRandom() % 100000;
    g_high[i] = high;
    g_low[i] = low;
    g_close[i] = close;
    Mix(20000101 + i);
    Mix(open);
    Mix(high);
    Mix(low);
    Mix(close);
    Mix((int64_t)volume);
  }
}

static int Run(const char* name) {
  int begin = 0, count = 0;
  TA_RetCode rc = TA_BAD_PARAM;
  const int last = kBars - 1;
  if (strcmp(name, "SMA20") == 0) {
    rc = TA_SMA(0, last, g_close, 20, &begin, &count, g_out1);
  } else if (strcmp(name, "EMA20") == 0) {
    rc = TA_EMA(0, last, g_close, 20, &begin, &count, g_out1);
  } else if (strcmp(name, "RSI14") == 0) {
    rc = TA_RSI(0, last, g_close, 14, &begin, &count, g_out1);
  } else if (strcmp(name, "MACD") == 0) {
    rc = TA_MACD(0, last, g_close, 12, 26, 9, &begin, &count, g_out1, g_out2, g_out3);
  } else if (strcmp(name, "BBands20") == 0) {
    rc = TA_BBANDS(0, last, g_close, 20, 2.0, 2.0, TA_MAType_SMA, &begin, &count, g_out1, g_out2, g_out3);
  } else if (strcmp(name, "KD") == 0) {
    rc = TA_STOCH(0, last, g_high, g_low, g_close, 9, 3, TA_MAType_SMA, 3, TA_MAType_SMA, &begin, &count, g_out1,
                  g_out2);
  }
  if (rc != TA_SUCCESS || count <= 0) {
    fprintf(stderr, "%s: TA-Lib answered %d with %d values\n", name, (int)rc, count);
    return 0;
  }
  return 1;
}

static double CpuSeconds(void) {
  struct timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

int main(int argc, char** argv) {
  static const char* const kNames[] = {"SMA20", "EMA20", "RSI14", "MACD", "BBands20", "KD"};
  const double minSeconds = argc > 1 ? atof(argv[1]) : 0.5;
  if (TA_Initialize() != TA_SUCCESS) {
    fprintf(stderr, "TA_Initialize failed\n");
    return 1;
  }
  MakeBars();
  printf("bars %016llx\n", (unsigned long long)g_checksum);
  for (size_t k = 0; k < sizeof kNames / sizeof kNames[0]; ++k) {
    const char* name = kNames[k];
    if (argc > 2) {
      int wanted = 0;
      for (int a = 2; a < argc; ++a) wanted |= strcmp(argv[a], name) == 0;
      if (!wanted) continue;
    }
    if (!Run(name)) return 1; /* warm-up */
    long calls = 0;
    const double start = CpuSeconds();
    double elapsed = 0;
    do {
      Run(name);
      ++calls;
      elapsed = CpuSeconds() - start;
    } while (elapsed < minSeconds);
    printf("%s %.0f\n", name, (double)calls * kBars / elapsed);
    fflush(stdout);
  }
  TA_Shutdown();
  return 0;
}
