/*
 * Merges a symbol's trades and its five quote levels into one price-sorted table, turns rows into
 * column texts and decides which columns fit. BuildData first gathers the listed prices, then
 * rebuilds the rows from them and only then adds up the trades, because a volume needs a row to go
 * to. An incremental pass relies on the tick position and the totals left by the pass before it;
 * Clear resets both. Volumes are summed as whole numbers and as doubles side by side, and the
 * symbol's type picks which of the two the texts use.
 */
#include "tick/pvh/PVHAnalysisRows.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "config/ValueTests.h"
#include "controls/StockValueFormat.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/StrFormat.h"
#include "tick/pvh/TickPVHSessions.h"

namespace {
constexpr int kTicks = CTickPVHSessions::kTickFrequency;
// The symbol types whose special quote price shows as a text.
constexpr int kSpecialPriceTypes[] = {6, 9};
// A text column needs its width and this; the bar at least kBarRoom and at most kBarWidest.
constexpr int kColumnPad = 2;
constexpr int kBarRoom = 42;
constexpr int kBarWidest = 100;
constexpr int kLeastGap = 2;

BOOL IsValidPrice(int price) { return price != kMissingInt && price > 0 ? TRUE : FALSE; }
}  // namespace

void CPVHAnalysisRows::Clear() {
  m_rows.clear();
  m_setPrices.clear();
  m_setTraded.clear();
  m_setQuoted.clear();
  m_nNextTick = 0;
  m_nTotalVolume = 0;
  m_dTotalVolume = 0;
}

// Binary search over the descending rows. With rows 105, 103 and 100, price 103 stops at index 1;
// price 102 stops at the row of 100, which does not match, and gives -1.
int CPVHAnalysisRows::FindRow(int price) const {
  // The rows stand highest first.
  const auto it = std::lower_bound(m_rows.begin(), m_rows.end(), price,
                                   [](const tagPVHData& row, int p) { return row.nPrice > p; });
  return it != m_rows.end() && it->nPrice == price ? static_cast<int>(it - m_rows.begin()) : -1;
}

void CPVHAnalysisRows::BuildData(const CStockKey* key, BOOL full) {
  // This has to run while m_setQuoted still holds the levels of the pass before; a price that has
  // also traded stays.
  if (!full) {
    // A price that was only quoted leaves with the quote.
    for (int price : m_setQuoted)
      if (m_setTraded.count(price) == 0) m_setPrices.erase(price);
  }
  if (key == nullptr) return;
  // The range is half open: with 120 ticks taken before and 125 there now, an incremental pass
  // reads 120 to 124.
  const int first = full ? 0 : m_nNextTick;
  const int end = key->GetTickCurrentIndex(kTicks);
  m_nNextTick = end;
  if (full) m_setPrices.clear();
  for (int i = first; i < end; ++i) {
    const int price = key->GetTickField(kTicks, i, kFieldLast);
    if (!IsValidPrice(price)) continue;
    m_setPrices.insert(price);
    m_setTraded.insert(price);
  }
  m_setQuoted.clear();
  std::map<int, QuoteLevel> levels;
  const BOOL emergingQuote = key->GetAttr().GetSymbolType() == CTickPVHSessions::kTypeEmerging;
  // An emerging stock quotes its levels in fields of their own, each volume as whole lots and odd shares.
  const int denominator = emergingQuote ? GetPriceDenominator(key) : 1;
  // Enters the zero-based level l into the map. A missing or zero price adds nothing, while a
  // missing volume still lists the level with volume 0. With a denominator of 1000, 3 lots and 250
  // odd shares give 3.25, so the volume is in lots.
  const auto level = [&](int priceField, int volumeField, int lotsField, int l, UINT label) {
    const int price = key->GetField(priceField + l);
    if (IsMissingOrZero(price)) return;
    double volume = 0;
    if (emergingQuote) {
      const int odd = key->GetField(volumeField + l);
      const int lots = key->GetField(lotsField + l);
      if (odd != kMissingInt && lots != kMissingInt && denominator > 0 && denominator != kMissingInt)
        volume = (odd + static_cast<double>(lots) * denominator) / denominator;
    } else {
      const int v = key->GetField(volumeField + l);
      volume = v == kMissingInt ? 0.0 : v;
    }
    levels[price] = {label + static_cast<UINT>(l), volume};
  };
  // An ask entry replaces a bid entry at the same price.
  for (int l = 0; l < kLevels; ++l) {
    if (emergingQuote)
      level(kFieldEmgBid1, kFieldEmgBidOdd1, kFieldEmgBidLots1, l, kStrBidLabel);
    else
      level(kFieldBookBidPrice, kFieldBookBidVolume, 0, l, kStrBidLabel);
  }
  for (int l = 0; l < kLevels; ++l) {
    if (emergingQuote)
      level(kFieldEmgAsk1, kFieldEmgAskOdd1, kFieldEmgAskLots1, l, kStrAskLabel);
    else
      level(kFieldBookAskPrice, kFieldBookAskVolume, 0, l, kStrAskLabel);
  }
  for (const auto& [price, level] : levels) {
    m_setPrices.insert(price);
    m_setQuoted.insert(price);
  }
  // The rows of the listed prices, highest first, keeping what an incremental pass counted before.
  std::vector<tagPVHData> rows;
  rows.reserve(m_setPrices.size());
  for (auto it = m_setPrices.rbegin(); it != m_setPrices.rend(); ++it) {
    tagPVHData row;
    // The old row is copied whole so its traded sums carry over. The quote fields are then
    // overwritten in every row, which removes the mark of a level that has moved away.
    if (!full) {
      const int old = FindRow(*it);
      if (old >= 0) row = m_rows[static_cast<std::size_t>(old)];
    }
    row.nPrice = *it;
    row.nQuoted = 0;
    row.nLabel = 0;
    row.dQuoteVolume = 0;
    const auto level = levels.find(*it);
    if (level != levels.end()) {
      row.nQuoted = 1;
      row.nLabel = level->second.label;
      row.dQuoteVolume = level->second.volume;
    }
    rows.push_back(row);
  }
  m_rows = std::move(rows);
  if (full) {
    m_nTotalVolume = 0;
    m_dTotalVolume = 0;
  }
  const BOOL emerging = key->GetAttr().GetSymbolType() == CTickPVHSessions::kTypeEmerging;
  // The ticks are walked a second time because the rows their volumes go to exist only now; a tick
  // whose price has no row is skipped.
  for (int i = first; i < end; ++i) {
    const int price = key->GetTickField(kTicks, i, kFieldLast);
    const int r = FindRow(price);
    if (r < 0) continue;
    std::string text;
    const int volume = key->GetTickFieldString(kTicks, i, kTickFieldVolume, text);
    if (volume == kMissingInt || volume < 0) continue;
    // For an emerging stock the double sums are fed from the field's text, which keeps any
    // fraction written there; other symbols feed both sums the same number.
    const double dVolume = emerging ? std::strtod(text.c_str(), nullptr) : volume;
    tagPVHData& row = m_rows[static_cast<std::size_t>(r)];
    row.nVolume += volume;
    row.dVolume += dVolume;
    m_nTotalVolume += volume;
    m_dTotalVolume += dVolume;
    // A trade with none of these three sides still counts in the row's volume, the totals and the
    // number of trades, so the sides may add up to less than the volume.
    std::string side;
    key->GetTickFieldString(kTicks, i, kTickFieldSide, side);
    if (side == "1") {
      row.nSide1 += volume;
      row.dSide1 += dVolume;
    } else if (side == "2") {
      row.nSide2 += volume;
      row.dSide2 += dVolume;
    } else if (side == "0") {
      row.nSide0 += volume;
      row.dSide0 += dVolume;
    }
    ++row.nCount;
  }
}

std::string CPVHAnalysisRows::GetCellText(const CStockKey* key, UINT column, int row) const {
  if (key == nullptr || row < 0 || row >= GetCount()) return std::string();
  const tagPVHData& data = GetRow(row);
  const CStockAttr& attr = key->GetAttr();
  const BOOL emerging = attr.GetSymbolType() == CTickPVHSessions::kTypeEmerging;
  const auto volumeText = [&](double volume, double* shown) {
    std::string text;
    if (emerging) {
      text = volume == 0 ? StrFormat("%d", 0) : attr.GetEMGStockFormat(kTickFieldVolume, volume);
      if (shown != nullptr) *shown = volume;
    } else {
      FormatStockField(key, text, volume, kTickFieldVolume, shown, FALSE);
    }
    return text;
  };
  switch (column) {
    case kColPrice:
      if (data.nPrice == kSpecialPrice && std::find(std::begin(kSpecialPriceTypes), std::end(kSpecialPriceTypes),
                                                    attr.GetSymbolType()) != std::end(kSpecialPriceTypes))
        return LoadString(kStrSpecialPrice);
      return attr.GetPriceString(data.nPrice);
    case kColQuote:
      if (data.nQuoted == 0) return std::string("0");
      return emerging ? FormatEmgStockPrice(&attr, kTickFieldVolume, data.dQuoteVolume)
                      : StrFormat("%.0f", data.dQuoteVolume);
    case kColVolume:
      return volumeText(emerging ? data.dVolume : data.nVolume, nullptr);
    case kColCount:
      return StrFormat("%d", data.nCount);
    case kColAverage: {
      // Guards the division below. A shown volume of 250 over 4 trades is 62.5, which becomes 63.
      if (data.nCount < 1) return std::string("0");
      double shown = 0;
      volumeText(emerging ? data.dVolume : data.nVolume, &shown);
      // The average of what the volume column shows, rounded half up.
      const double average = std::floor(shown / data.nCount + 0.5);
      return volumeText(average, nullptr);
    }
    case kColPercent: {
      const double total = emerging ? m_dTotalVolume : m_nTotalVolume;
      // The window's bar drawing compares against this exact text, so its form must stay the same
      // in both places.
      if (total <= 0) return std::string("0.0%");
      return StrFormat("%.1f%%", (emerging ? data.dVolume : data.nVolume) * 100.0 / total);
    }
    default:
      return std::string();
  }
}

// Stops at the first column that does not fit, so a later narrow one never overtakes it. With room
// and content width 200 and text widths 50, 40, 60 and 70, the room falls to 148, 106 and 44; the
// fourth needs 72 and is refused. The 50 pixels left over 3 columns give a gap of 16.
CPVHAnalysisRows::Admission CPVHAnalysisRows::AdmitColumns(const std::vector<UINT>& ids,
                                                           const std::vector<int>& measured, int room,
                                                           int contentWidth) {
  Admission out;
  out.widths.assign(ids.size(), 0);
  int admitted = 0;
  int used = 0;
  for (std::size_t i = 0; i < ids.size() && i < measured.size(); ++i) {
    int width = measured[i];
    if (ids[i] == kColBar) {
      // The measured width is ignored for the bar: it takes 40 to 100 pixels, so a room of 60
      // gives 58 and a room of 300 gives 100.
      if (room < kBarRoom) break;
      width = std::min(room - kColumnPad, kBarWidest);
    } else if (width + kColumnPad > room) {
      break;
    }
    out.widths[i] = width;
    room -= width + kColumnPad;
    used += width;
    ++admitted;
  }
  // Each admitted column has already paid 2 pixels of room, so the least gap fits when room and
  // content width are equal, as the window passes them.
  out.gap = admitted == 0 ? 0 : std::max(kLeastGap, (contentWidth - used) / admitted);
  return out;
}
