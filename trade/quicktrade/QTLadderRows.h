#pragma once
// CQTLadderRows: the rows of the quick-trade price ladder, one integer price per row in the symbol's price units.
// The ladder runs from the limit-up down to the limit-down price, one tick a row; a symbol without usable limits
// (and the first build after the ladder is made) gets 101 rows centred on the last price. With market rows (a
// real, not a simulated, trade environment) the first row buys and the row above the last sells at market; the
// last row always holds the totals. The ladder window asks it for the rows at every refresh.

#include <vector>

class CStockKey;

class CQTLadderRows {
 public:
  // A market row's price; the totals row's is 0.
  static constexpr int kMarketPrice = 999999999;
  // Rows either side of the last price in the centred layout.
  static constexpr int kCenterHalf = 50;
  // Builds the rows for the key's quote; centreMode rebuilds the centred layout around the current last price
  // (off, an existing centred list stays as it is). TRUE when the number of rows changed.
  bool Build(const CStockKey& key, bool marketRows, bool centreMode);
  // Forgets the rows (a new symbol); the next build is a first one again only when firstAgain.
  void Clear(bool firstAgain);

  const std::vector<int>& GetPrices() const { return m_prices; }
  int GetCount() const { return static_cast<int>(m_prices.size()); }
  int GetPrice(int row) const { return row >= 0 && row < GetCount() ? m_prices[row] : 0; }
  int GetLastRow() const { return m_lastRow; }
  bool HasMarketRows() const { return m_marketRows; }
  // The first and last rows that carry a limit or ladder-end price (after and before the market rows).
  int GetFirstPriceRow() const { return m_marketRows ? 1 : 0; }
  int GetLastPriceRow() const { return GetCount() - (m_marketRows ? 3 : 2); }
  int GetTotalsRow() const { return GetCount() - 1; }
  bool IsMarketRow(int row) const { return GetPrice(row) == kMarketPrice; }

  // The last price of a quote: field 48, the reference price when that is 0 or missing.
  static int LastPrice(const CStockKey& key);

 private:
  bool BuildRange(const CStockKey& key, int up, int down, int last);
  bool BuildCentred(const CStockKey& key, int last, bool centreMode);
  void FindLastRow(int last);

  std::vector<int> m_prices;
  int m_lastRow = 0;
  bool m_built = false;
  bool m_marketRows = false;
};
