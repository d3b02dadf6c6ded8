#pragma once
// CQTSideBar4Stk: the quick-trade window's side bar while a stock is traded: the futures and options bar with
// stocks for products (the last hundred), the stock lists of the trade service, the order counts in trading
// units without the open-position row, and the holdings line: three holding quantities of the stock, each of
// which a click hands to the order entry with its trade kind.

#include <memory>
#include <string>
#include <vector>

#include "trade/quicktrade/QTSideBar4.h"

class CQTSideBar4Stk : public CQTSideBar4 {
 public:
  // The holdings line: three pairs of a caption and a value, each pair a trade kind code of the order entry.
  static constexpr int kHoldingPairs = 3;
  static constexpr int kHoldingKinds[kHoldingPairs] = {0, 5, 6};
  static constexpr int kGridCellWidth = 100;
  // The column widths the holdings line starts with (captions, values) and the rows a click counts in.
  static constexpr int kHoldingCaptionWidth = 20;
  static constexpr int kHoldingValueWidth = 40;
  static constexpr int kHoldingClickRows = 3;

  CQTSideBar4Stk();
  ~CQTSideBar4Stk() override;

  BOOL UpdateHoldings(int first, int second, int third) override;
  // The text of a holdings cell (0 to 5: caption, value, caption, value ...).
  std::string GetHoldingText(int cell) const;
  CQTSideTable4* GetHoldingsTable() const { return m_holdings.get(); }
  // A click on a holdings cell: its number goes to the order entry as the quantity, then its pair's kind.
  BOOL OnHoldingClick(int row, int column);

 protected:
  bool AcceptsKind(int kind) const override { return kind == 0; }
  const char* ListSuffix() const override;
  UINT TradeListsTextId() const override;
  int GridCellWidth() const override { return kGridCellWidth; }
  std::unique_ptr<CGridButtonCtrlQT> MakeGrid() const override;
  std::vector<std::string> SavedProducts(const CQTModeData4& settings) const override;
  void SaveProducts(CQTModeData4& settings, const std::vector<std::string>& symbols) const override;
  void LoadUnsavedProducts() override { LoadTradeServiceLists(); }
  bool KindChangeRearranges(int oldKind, int newKind) const override { return oldKind != newKind; }
  bool RebuildsAfterRecent() const override { return false; }
  void ApplyKindLayout() override;
  void LayoutExtras(int width) override;
  BOOL CreateExtras() override;
  void ApplyFontToExtras(const LOGFONT& font) override;
  void AddToProdList(const std::string&) override {}
  BOOL OnTableClick(UINT id, int row, int column) override;
  bool RefocusesAfterClickOn(HWND target) const override;

 private:
  std::unique_ptr<CQTSideTable4> m_holdings;
};
