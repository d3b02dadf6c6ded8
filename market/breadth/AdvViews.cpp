/*
 * Looks up what a market-breadth view reads and holds from two constant tables, both indexed by
 * AdvID minus kFirstAdvID, so their rows must stay in AdvID order. The functions that index a
 * table test the id with IsAdvView first. The two ratio functions are pure and differ only in what
 * they return when no ratio exists.
 */
#include "market/breadth/AdvViews.h"

#include "ext/symbols/StockKey.h"

namespace adv {

namespace {

constexpr double kViewPercent = 100.0;
// The rows by AdvID 1 to 12.
constexpr AdvKinds kViews[] = {
    {1, 1, 11, 11, 2, kWideCapacity},     {4, 5, 12, 13, 2, kNarrowCapacity},  {8, 8, 14, 14, 2, kNarrowCapacity},
    {19, 19, 15, 15, 2, kNarrowCapacity}, {20, 20, 16, 16, 2, kNarrowCapacity}, {6, 7, 17, 18, 2, kNarrowCapacity},
    {8, 8, 14, 14, 1, kNarrowCapacity},   {8, 8, 14, 14, 1, kNarrowCapacity},  {26, 26, 23, 23, 1, kNarrowCapacity},
    {26, 26, 23, 23, 1, kNarrowCapacity}, {1, 11, 1, 11, 2, 0},                {1, 11, 1, 11, 2, 0}};
// The cache of each view: 7 and 8 share one.
constexpr int kCacheOf[] = {0, 1, 2, 3, 4, 5, 6, 6, 7, 8, -1, -1};

}  // namespace

bool IsAdvView(int advId) { return advId >= kFirstAdvID && advId <= kLastAdvID; }
bool IsMinuteView(int advId) { return advId == kShanghaiView || advId == kShenzhenView; }
bool IsRatioView(int advId) { return advId >= kFirstRatioView && advId <= kLastRatioView; }

BOOL GetAdvKinds(int advId, AdvKinds* kinds) {
  if (kinds == nullptr) return FALSE;
  *kinds = AdvKinds{};
  // The row was reset just above, so a caller that ignores FALSE still reads zeros.
  if (!IsAdvView(advId)) return FALSE;
  *kinds = kViews[advId - kFirstAdvID];
  return kinds->index0 > 0 && kinds->index1 > 0 && kinds->breadth0 > 0 && kinds->breadth1 > 0;
}

const char* IndexSymbolOf(int advId) {
  if (advId == kShanghaiView) return kShanghaiIndex;
  if (advId == kShenzhenView) return kShenzhenIndex;
  return kTaiwanIndex;
}

const char* BreadthSymbolOf(int advId) { return IsMinuteView(advId) ? "" : kTaiwanBreadth; }

// AdvID 8 reads entry 7 and gets cache 6, as AdvID 7 does; 11 and 12 find -1 in the table itself.
int CacheGroupOf(int advId) { return IsAdvView(advId) ? kCacheOf[advId - kFirstAdvID] : -1; }

int CapacityOf(int advId) {
  if (advId == kFirstAdvID) return kWideCapacity;
  if (advId > kFirstAdvID && advId < kShanghaiView) return kNarrowCapacity;
  return 0;
}

double IndexRatio(int a, int b) {
  // Both 0 would divide by 0: the element stays missing, as a sample takes 0 then.
  if (a == kMissingInt || b == kMissingInt || static_cast<double>(a) + b == 0) return kAdvMissing;
  // The operands are widened before the sum, so two large ints cannot overflow. Fields 30 and 10
  // give 30 * 100 / 40 = 75.
  return static_cast<double>(a) * kViewPercent / (static_cast<double>(a) + b);
}

double SampleRatio(int a, int b) {
  if (a == kMissingInt || b == kMissingInt || static_cast<double>(a) + b == 0) return 0;
  return static_cast<double>(a) * kViewPercent / (static_cast<double>(a) + b);
}

}  // namespace adv
