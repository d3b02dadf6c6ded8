#pragma once
// CMultiOrderRec: one row of a multi-order list: the row's own copy of a listed order and its cells, in the
// column order of its grid's layout, written again from the order whenever it changes.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ext/ui/StockTradeRec.h"
#include "trade/views/MultiOrderLayout.h"

class CMultiOrderRec : public CStockTradeRec {
  DECLARE_DYNAMIC(CMultiOrderRec, CStockTradeRec)

 public:
  // offsetChoices: the open/close cell lists the market's values (by its text) rather than being a check.
  explicit CMultiOrderRec(std::unique_ptr<COrder> order, const CMultiOrderLayout& layout = CMultiOrderLayout::List(),
                          bool offsetChoices = false);

  const CMultiOrderLayout& Layout() const { return *m_layout; }
  // Whether the open/close cell picks one of the market's values (else it is the day-trade check).
  bool OffersOffsetChoices() const { return m_offsetChoices; }

  // Writes every cell from the order (the check box follows the order's checked flag).
  void Refresh();
  BOOL IsChecked() const { return IsItemChecked(0); }
  // Ticks or clears the row's box and the order's checked flag together.
  void SetChecked(BOOL checked);
  // The symbols whose keys in the trade library's pool the row holds a reference to (given back when it goes):
  // its symbol; both legs of a two-leg combination; the combined id of a spread.
  const std::vector<std::string>& PoolKeys() const { return m_poolKeys; }
  void SetPoolKeys(std::vector<std::string> keys) { m_poolKeys = std::move(keys); }
  void AddPoolKey(const std::string& symbol) { m_poolKeys.push_back(symbol); }
  bool HoldsPoolKey(const std::string& symbol) const;
  // A two-leg row's current price is worked out from its legs' (or its spread's) quotes: whether it is known.
  // Its value is the order's current price, and 0 is a price such a row can have.
  bool IsLegPriceKnown() const { return m_legPriceKnown; }
  void SetLegPriceKnown(bool known) { m_legPriceKnown = known; }
  // What a two-leg row shows while its price is unknown: nothing in a list, "--" in the broker's grids, which say
  // that the quote has no price rather than that none came yet.
  void SetUnpricedText(std::string text) {
    m_unpricedText = std::move(text);
    Refresh();
  }

 private:
  void SetText(int role, const std::string& text);

  const CMultiOrderLayout* m_layout;
  bool m_offsetChoices;
  std::vector<std::string> m_poolKeys;
  bool m_legPriceKnown = false;
  std::string m_unpricedText;
};
