#include "trade/quicktrade/QTLadderRows.h"

#include "ext/base/KVLog.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"

namespace {

constexpr int kNoPrice = 0x7FFFFFFF;
constexpr int kRangeRowLimit = 100000;

bool Usable(int price) { return price != 0 && price != kNoPrice && price != kMissingInt; }

}  // namespace

int CQTLadderRows::LastPrice(const CStockKey& key) {
  const int last = key.GetField(kFieldLast);
  return Usable(last) ? last : key.GetField(kFieldReference);
}

void CQTLadderRows::Clear(bool firstAgain) {
  m_prices.clear();
  m_lastRow = 0;
  if (firstAgain) m_built = false;
}

bool CQTLadderRows::Build(const CStockKey& key, bool marketRows, bool centreMode) {
  if (marketRows != m_marketRows) m_prices.clear();
  m_marketRows = marketRows;
  const int up = key.GetField(kFieldLimitUp);
  const int down = key.GetField(kFieldLimitDown);
  const int last = LastPrice(key);
  // The first build after the ladder is made is centred even with limits, so the last price is in view at
  // once; the next one lays the limits out.
  if (up == 0 || down == 0 || up == kMissingInt || down == kMissingInt || down >= up || !m_built) {
    m_built = true;
    return BuildCentred(key, last, centreMode);
  }
  return BuildRange(key, up, down, last);
}

bool CQTLadderRows::BuildRange(const CStockKey& key, int up, int down, int last) {
  // The rows hang only on the limits, the market rows and the tick table: a moved last price only moves the
  // last row, so the walk from limit-up to limit-down runs again only when a limit changes.
  const bool unchanged = !m_prices.empty() && GetCount() > (m_marketRows ? 3 : 2) &&
                         m_prices[GetFirstPriceRow()] == up && m_prices[GetLastPriceRow()] == down;
  if (unchanged) {
    FindLastRow(last);
    return false;
  }
  const int before = GetCount();
  const CStockAttr& attr = key.GetAttr();
  m_prices.clear();
  if (m_marketRows) m_prices.push_back(kMarketPrice);
  int price = up;
  m_prices.push_back(price);
  while (price > down) {
    int next = attr.FindLowerPrice(price);
    if (next == price) next = price - attr.FindSpread(price - 1);
    // A step that does not lower the price would add rows for ever: the range ends there.
    if (next >= price || GetCount() >= kRangeRowLimit) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQTLadderRows::BuildRange() %s no lower tick below %d: range cut",
                key.GetSymbolID().c_str(), price);
      break;
    }
    price = next;
    m_prices.push_back(price);
  }
  if (m_marketRows) m_prices.push_back(kMarketPrice);
  m_prices.push_back(0);
  FindLastRow(last);
  return GetCount() != before;
}

bool CQTLadderRows::BuildCentred(const CStockKey& key, int last, bool centreMode) {
  const int before = GetCount();
  if (!centreMode && !m_prices.empty() && m_prices.front() != 0) return false;
  const int count = 2 * kCenterHalf + 1;
  m_prices.assign(count, 0);
  m_lastRow = kCenterHalf;
  if (last <= 0 || last == kNoPrice || last == kMissingInt) return count != before;
  const CStockAttr& attr = key.GetAttr();
  m_prices[kCenterHalf] = last;
  for (int row = kCenterHalf - 1; row >= 0; --row) {
    const int below = m_prices[row + 1];
    int price = attr.FindUpperPrice1(below);
    if (price == below) price = below + attr.FindSpread(below + 1);
    m_prices[row] = price;
  }
  for (int row = kCenterHalf + 1; row < count; ++row) {
    const int above = m_prices[row - 1];
    int price = attr.FindLowerPrice1(above);
    if (price == above) price = above < 2 ? 0 : above - attr.FindSpread(above - 1);
    m_prices[row] = price;
  }
  if (m_marketRows) {
    m_prices[0] = kMarketPrice;
    m_prices[count - 2] = kMarketPrice;
  }
  // The last row is the totals row in either environment.
  m_prices[count - 1] = 0;
  return count != before;
}

void CQTLadderRows::FindLastRow(int last) {
  m_lastRow = 0;
  for (int row = 0; row < GetCount(); ++row) {
    if (m_prices[row] == kMarketPrice) continue;
    if (m_prices[row] <= last) {
      m_lastRow = row;
      return;
    }
  }
}
