// The tick windows' inner and outer volumes: the figures a window collects for its symbol and the ratio bar and
// texts drawn from them.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "config/ColorSet.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "tick/TickChildWnd.h"
#include "tick/TickConstants.h"

namespace {

int SymbolTypeOf(const CStockKey* key) { return key->GetAttr().GetSymbolType(); }

// Types whose pair is traded volume: the quote's cumulative fields, the trades' own volumes by side.
bool IsTradedInOutType(int type) {
  switch (type) {
    case 1: case 6: case 9: case 12: case 13: case 16: return true;
    default: return false;
  }
}

// Types whose pair is the running totals the frequency-5 ticks carry.
bool IsIndexLikeInOutType(int type) {
  switch (type) {
    case 2: case 3: case 4: case 11: case 15: return true;
    default: return false;
  }
}

bool ValidTime(int seconds) { return seconds != kMissingInt && seconds > 0; }

// The pair of one value source, (0, 0) when either side is missing.
CTickChildWnd::InOutPair PairOf(int outer, int inner) {
  if (outer == kMissingInt || inner == kMissingInt) return {};
  return {outer, inner};
}

CTickChildWnd::InOutPair TickTotals(const CStockKey* key, int frequency, int index) {
  return PairOf(key->GetTickField(frequency, index, kBATableFieldOuterVolume),
                key->GetTickField(frequency, index, kBATableFieldInnerVolume));
}

// The first tick of the recent period ending at tick last: minutes * 60 seconds before it. Ticks that come one a
// minute give it at once; otherwise the walk back stops at the first tick at least that far back, or at the
// earliest tick with a time. -1 when no tick has a time; last is then moved to the newest tick with one.
int RecentStart(const CStockKey* key, int frequency, int minutes, int& last) {
  const int span = 60 * minutes;
  const int back = last - minutes;
  if (back >= 0) {
    const int newest = key->GetTickField(frequency, last, kTickFieldTime);
    const int oldest = key->GetTickField(frequency, back, kTickFieldTime);
    if (ValidTime(newest) && ValidTime(oldest) && newest - oldest == span) return back;
  }
  while (last >= 0 && !ValidTime(key->GetTickField(frequency, last, kTickFieldTime))) --last;
  if (last < 0) return -1;
  const int newest = key->GetTickField(frequency, last, kTickFieldTime);
  int earliest = last;
  for (int i = last; i >= 0; --i) {
    const int time = key->GetTickField(frequency, i, kTickFieldTime);
    if (!ValidTime(time)) continue;
    if (time <= newest - span) return i;
    earliest = i;
  }
  return earliest;
}

// One row of the ratio bar: the inner part from the left, a pixel of the frame, the outer part to the right edge.
void DrawBarRow(CDC* dc, const CColorSet* colours, const CRect& row, long outer, long inner, int inset) {
  const long total = outer + inner;
  if (total <= 0 || row.Width() <= 0) return;
  const int split =
      static_cast<int>(static_cast<long long>(std::max(0, row.Width() - 2)) * inner / total);
  const int top = row.top + inset;
  const int bottom = row.bottom - inset;
  if (bottom <= top) return;
  if (inner != 0) {
    dc->FillSolidRect(CRect(row.left, top, row.left + split, bottom), colours->GetColor(kInOutBarInnerColor));
  }
  if (outer != 0) {
    dc->FillSolidRect(CRect(row.left + split + 1, top, row.right, bottom), colours->GetColor(kInOutBarOuterColor));
  }
}

}  // namespace

BOOL CTickChildWnd::HasInnerOuterVolume(const CStockKey* key) {
  if (key == nullptr) return FALSE;
  const int type = SymbolTypeOf(key);
  return IsTradedInOutType(type) || IsIndexLikeInOutType(type) ? TRUE : FALSE;
}

int CTickChildWnd::GetInOutTickFreq(const CStockKey* key) {
  if (key == nullptr) return 0;
  const int type = SymbolTypeOf(key);
  if (IsTradedInOutType(type)) return kTickFreqTrade;
  if (IsIndexLikeInOutType(type)) return kInOutTotalsFreq;
  return 0;
}

CTickChildWnd::InOutPair CTickChildWnd::GetInOutTotals(const CStockKey* key) {
  if (key == nullptr) return {};
  const int type = SymbolTypeOf(key);
  if (IsTradedInOutType(type)) {
    return PairOf(key->GetField(kBATableFieldOuterVolume), key->GetField(kBATableFieldInnerVolume));
  }
  if (!IsIndexLikeInOutType(type)) return {};
  const int count = key->GetTickCurrentIndex(kInOutTotalsFreq);
  return count > 0 ? TickTotals(key, kInOutTotalsFreq, count - 1) : InOutPair{};
}

CTickChildWnd::InOutPair CTickChildWnd::GetInOutLastMinutes(const CStockKey* key, int minutes) {
  const int frequency = GetInOutTickFreq(key);
  if (frequency == 0 || minutes <= 0) return {};
  int last = key->GetTickCurrentIndex(frequency) - 1;
  if (last < 0) return {};
  const int start = RecentStart(key, frequency, minutes, last);
  if (start < 0) return {};
  if (frequency == kInOutTotalsFreq) {
    const int values[] = {key->GetTickField(frequency, last, kBATableFieldOuterVolume),
                          key->GetTickField(frequency, last, kBATableFieldInnerVolume),
                          key->GetTickField(frequency, start, kBATableFieldOuterVolume),
                          key->GetTickField(frequency, start, kBATableFieldInnerVolume)};
    if (std::find(std::begin(values), std::end(values), kMissingInt) != std::end(values)) return {};
    return {static_cast<long>(values[0]) - values[2], static_cast<long>(values[1]) - values[3]};
  }
  InOutPair sum;
  std::string side;
  for (int i = start; i <= last; ++i) {
    if (!ValidTime(key->GetTickField(frequency, i, kTickFieldTime))) continue;
    const int volume = key->GetTickField(frequency, i, kTickFieldVolume);
    if (volume == kMissingInt) continue;
    // The side is read as its text: a feed may give the character where another gives the number.
    key->GetTickFieldString(frequency, i, kTickFieldSide, side);
    if (side == kInOutSideOuter) sum.outer += volume;
    if (side == kInOutSideInner) sum.inner += volume;
  }
  return sum;
}

BOOL CTickChildWnd::CollectInOutVolumes(const CStockKey* key, std::vector<long>* figures) {
  if (figures == nullptr) return FALSE;
  figures->clear();
  if (!HasInnerOuterVolume(key)) return FALSE;
  const InOutPair day = GetInOutTotals(key);
  const InOutPair recent = GetInOutLastMinutes(key, kInOutRecentMinutes);
  figures->insert(figures->end(), {day.outer, day.inner, recent.outer, recent.inner});
  return TRUE;
}

void CTickChildWnd::DrawInOutRatio(CDC* dc, const CColorSet* colours, const CRect& rect, const CStockKey* key,
                                   std::string& textA, std::string& textB, const std::vector<long>& figures) {
  textA = textB = kBATableNoRatio;
  if (key == nullptr) return;
  const int share = key->GetField(kFieldOuterShare);
  if (figures.size() >= 2 && figures[0] + figures[1] > 0 && share != kMissingInt) {
    // The outer share is in 1/10000 of the sided volume.
    const double outer = share / 100.0;
    textB = StrFormat("%.2f%%", outer);
    textA = StrFormat("%.2f%%", 100.0 - outer);
  }
  if (dc == nullptr || colours == nullptr || rect.IsRectEmpty()) return;
  const long dayOuter = figures.size() >= 2 ? figures[0] : 0;
  const long dayInner = figures.size() >= 2 ? figures[1] : 0;
  const long recentOuter = figures.size() >= 4 ? figures[2] : 0;
  const long recentInner = figures.size() >= 4 ? figures[3] : 0;
  dc->FillSolidRect(rect, colours->GetColor(kInOutBarFrameColor));
  if (dayOuter == 0 && dayInner == 0 && recentOuter == 0 && recentInner == 0) {
    CRect empty = rect;
    empty.DeflateRect(1, 1);
    dc->FillSolidRect(empty, colours->GetColor(kInOutBarEmptyColor));
    return;
  }
  CRect inner(rect.left + 1, rect.top, rect.right - 1, rect.bottom - 1);
  if (recentOuter == 0 && recentInner == 0) {
    inner.top += 1;
    DrawBarRow(dc, colours, inner, dayOuter, dayInner, 0);
    return;
  }
  const int upper = std::max(kInOutBarLeastRecentRow, rect.Height() / 3);
  const CRect recentRow(inner.left, inner.top, inner.right, std::min(inner.bottom, inner.top + upper));
  const CRect dayRow(inner.left, recentRow.bottom, inner.right, inner.bottom);
  DrawBarRow(dc, colours, recentRow, recentOuter, recentInner, 1);
  DrawBarRow(dc, colours, dayRow, dayOuter, dayInner, 0);
}
