/*
 * Turns a symbol's trades and the service's daily price-volume rows into the bins that a
 * price-volume window shows. Trades and daily rows collect in two separate arrays;
 * BuildShowSessions fills the shown array from them, then ApplyZoom shrinks it and, for volume
 * order, sorts it. A new source or level therefore shows only once both have run, in that order.
 * The date check in CompareDailyDate picks the daily item to load and decides whether the day's
 * trades are added on top.
 */
#include "tick/pvh/TickPVHSessions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/Time.h"
#include "tick/pvh/TickPVHConstants.h"

namespace {
// Level 1's row count; each level doubles it, up to level 6 (which level 0 shares).
constexpr int kFirstLevelRows = 10;

BOOL IsMissingPrice(int price) { return price == kMissingInt || price <= 0; }
}  // namespace

void CTickPVHSessions::SetFreq(int freq) {
  if (freq == kFreqTicks || freq == kFreqDaily) m_nPVHFreq = freq;
}

void CTickPVHSessions::SetZoom(int zoom) {
  if (zoom >= kZoomAll && zoom <= kZoomLast) m_nPVHZoom = zoom;
}

void CTickPVHSessions::RequestDailyData(CStockKey* key) const {
  if (key == nullptr || m_nPVHFreq != kFreqDaily) return;
  key->UpdateDBData(HQ_DB_PRICE_VOLUME_DAYS, std::string());
  key->UpdateDBData(HQ_DB_PRICE_VOLUME_DATED, std::string());
}

// Works incrementally: m_nLastTick holds the last trade binned and the scan starts one after it.
// With reset the array and that index go back together, since clearing one alone would lose trades
// or count them twice.
BOOL CTickPVHSessions::AddTickSessions(const CStockKey* key, BOOL reset) {
  if (reset) {
    m_arrTick.fnRemoveAll();
    m_nLastTick = -1;
  }
  if (key == nullptr) return FALSE;
  const int type = key->GetAttr().GetSymbolType();
  const int end = key->GetTickCurrentIndex(kTickFrequency);
  BOOL added = FALSE;
  for (int i = m_nLastTick + 1; i < end; ++i) {
    const int price = key->GetTickField(kTickFrequency, i, kFieldLast);
    if (IsMissingPrice(price)) continue;
    double volume = 0;
    if (type == kTypeEmerging) {
      std::string text;
      if (key->GetTickFieldString(kTickFrequency, i, kTickFieldVolume, text) == kMissingInt) continue;
      volume = std::strtod(text.c_str(), nullptr);
    } else {
      const int v = key->GetTickField(kTickFrequency, i, kTickFieldVolume);
      if (v == kMissingInt || v <= 0) continue;
      volume = v;
    }
    const int ok = type == kTypeAddTick ? m_arrTick.fnAddTick(price, volume) : m_arrTick.fnAddTickVerT(price, volume);
    // A refused trade ends the scan without moving m_nLastTick, so the next call tries it again.
    if (ok == 0) break;
    m_nLastTick = i;
    added = TRUE;
  }
  return added;
}

BOOL CTickPVHSessions::CompareDailyDate(const CStockKey* key, BOOL& differ) {
  differ = FALSE;
  if (key == nullptr) return FALSE;
  const int seconds = key->GetField(kFieldQuoteTime);
  if (seconds == kMissingInt || seconds == 0) return FALSE;
  const CTime time(static_cast<std::time_t>(seconds));
  // Packs the day into one number to match the item's date: 5 March 2024 becomes 20240305.
  const long quoteDate = time.GetYear() * 10000L + time.GetMonth() * 100L + time.GetDay();
  const long dailyDate = key->GetDBItemDateAt(HQ_DB_PRICE_VOLUME_DATED, 0);
  if (dailyDate <= 0) return FALSE;
  differ = quoteDate != dailyDate ? TRUE : FALSE;
  return TRUE;
}

void CTickPVHSessions::LoadDailySessions(const CStockKey* key) {
  m_arrDaily.fnRemoveAll();
  if (key == nullptr) return;
  const double scale = std::pow(10.0, key->GetAttr().GetDecimalPt());
  BOOL differ = FALSE;
  // Without both dates there is no telling which item fits, so the daily bins stay empty.
  if (!CompareDailyDate(key, differ)) return;
  const int item = differ ? HQ_DB_PRICE_VOLUME_DAYS : HQ_DB_PRICE_VOLUME_DATED;
  const int unitField = key->GetField(kFieldTradeUnit);
  // Daily volumes are divided by the trade unit: 25000 with a unit of 1000 is binned as 25. A
  // missing or non-positive unit divides by 1.
  const double unit = unitField == kMissingInt || unitField <= 0 ? 1.0 : unitField;
  const int rows = key->GetDBItemCount(item);
  for (int i = 0; i < rows; ++i) {
    const std::vector<std::string>* row = key->GetDBItemStringArrayAt(item, i);
    if (row == nullptr || row->size() < 2) continue;
    const auto scaled = [&](std::size_t column) {
      // Adding 0.5 before the cut to int rounds to the nearest: with two decimals, 12.34 times 100
      // may come out just under 1234 and would otherwise become 1233.
      return static_cast<int>(std::strtod((*row)[column].c_str(), nullptr) * scale + 0.5);
    };
    const int price = scaled(0);
    const double volume = std::strtod((*row)[1].c_str(), nullptr) / unit;
    if (price <= 0 || volume <= 0) continue;
    const int a = row->size() >= 4 ? scaled(2) : price;
    const int b = row->size() >= 4 ? scaled(3) : price;
    if (m_arrDaily.fnAddRangeVerT(price, a, b, volume) == 0) break;
  }
}

void CTickPVHSessions::BuildShowSessions(const CStockKey* key) {
  m_arrShow.fnRemoveAll();
  if (m_nPVHFreq == kFreqDaily) {
    m_arrShow.fnAppendArray(m_arrDaily);
    BOOL differ = FALSE;
    if (CompareDailyDate(key, differ) && !differ) return;  // the daily data include the day
  }
  m_arrShow.fnAppendArray(m_arrTick);
}

void CTickPVHSessions::ApplyZoom(BOOL reset) {
  if (reset) m_nPVHZoom = kZoomAll;
  const int n = GetZoomRowCount(m_nPVHZoom);
  if (m_arrShow.fnGetSize() > n) m_arrShow.fnShrink(n);
  if (!m_bPriceOrder) m_arrShow.fnSortByVolumeEx();
}

void CTickPVHSessions::ResetSessions() {
  m_arrTick.fnRemoveAll();
  m_arrDaily.fnRemoveAll();
  m_nLastTick = -1;
}

int CTickPVHSessions::GetZoomRowCount(int level) {
  if (level < kZoomFirst || level > kZoomLast) level = kZoomLast;
  // Level 1 gives 10, level 3 gives 10 << 2 = 40 and level 6 gives 320; 0 and kZoomNoFit also end
  // up at 320.
  return kFirstLevelRows << (level - kZoomFirst);
}

int CTickPVHSessions::FitZoomLevel() const {
  for (int level = kZoomFirst; level <= kZoomLast; ++level)
    if (GetZoomRowCount(level) >= m_arrShow.fnGetSize()) return level;
  return kZoomNoFit;
}

CTickPVHSessions::ZoomOutcome CTickPVHSessions::ApplyZoomCommand(UINT command, const CStockKey* key) {
  ZoomOutcome outcome;
  const int shown = GetShowCount();
  // Stepping away from "all" starts at the level that just fits: with 35 bins that is 3 (40 rows),
  // so "fewer" goes to 2 and shows at most 20.
  const int old = m_nPVHZoom == kZoomAll && command != tickpvh::kCmdAll ? FitZoomLevel() : m_nPVHZoom;
  int level = kZoomAll;
  if (command == tickpvh::kCmdFewer || command == tickpvh::kCmdMore) {
    m_nPVHZoom = old;
    level = command == tickpvh::kCmdFewer ? std::max(old - 1, kZoomFirst) : std::min(old + 1, kZoomLast);
    if (level == old) return outcome;
  } else if (command == tickpvh::kCmdAll) {
    m_nPVHZoom = kZoomAll;
    if (old == kZoomAll) {
      outcome.rescroll = TRUE;
      outcome.repaint = TRUE;
      return outcome;
    }
  } else {
    return outcome;
  }
  m_nPVHZoom = level;
  outcome.levelChanged = TRUE;
  if (key != nullptr) {
    // The shown bins may already be shrunk to the old level, and shrinking cannot bring rows back,
    // so they are rebuilt in full before the new level is applied.
    BuildShowSessions(key);
    ApplyZoom(FALSE);
    // A level that changes nothing does not stay.
    if (GetShowCount() == shown) m_nPVHZoom = old;
  }
  outcome.rescroll = TRUE;
  outcome.repaint = GetShowCount() != shown ? TRUE : FALSE;
  return outcome;
}

BOOL CTickPVHSessions::AcceptsTickUpdate(const CStockKey* key) const {
  if (m_nPVHFreq == kFreqTicks) return TRUE;
  BOOL differ = FALSE;
  // When the dates cannot be compared, trades are accepted, just as BuildShowSessions then appends
  // them.
  return !CompareDailyDate(key, differ) || differ ? TRUE : FALSE;
}

int CTickPVHSessions::GetLastPrice(const CStockKey* key) {
  if (key == nullptr) return -1;
  const int last = key->GetField(kFieldLast);
  return IsMissingOrZero(last) ? -1 : last;
}

const CSession& CTickPVHSessions::GetShowSession(int index) const {
  return m_arrShow.fnGetSession(index, m_bPriceOrder ? CSessionArray::kOrderPrice : CSessionArray::kOrderVolume);
}
