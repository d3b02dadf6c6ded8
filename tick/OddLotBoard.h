#pragma once
// CTickOddLotTradeWnd: the tick pane's odd-lot board of a listed stock: the odd-lot last and further prices and
// figure in a titled section, and the odd-lot volume in a second one. It is a quote board with its own items,
// captions, values and colours, and keeps the board's creation, mouse and notification behaviour.

#include <string>

#include "tick/QuoteBoardModel.h"
#include "tick/QuoteBoardWnd.h"

class COddLotBoardModel : public CQuoteBoardModel {
 public:
  COddLotBoardModel() { InitItemTable(); }
  void InitItemTable() override;
  std::string GetItemCaption(const CStockKey* key, int item) const override;
  int GetItemValue(const CStockKey* key, int item, std::string& text) const override;
  QuoteItemColors GetItemColors(const CStockKey* key, const CColorSet* colours, int item,
                                std::string& text) const override;
};

class CTickOddLotTradeWnd : public CTickQuoteWnd {
  DECLARE_DYNCREATE(CTickOddLotTradeWnd, CTickQuoteWnd)
  CTickOddLotTradeWnd();

  void OnSymbolChanged() override;
  void OnActivateChild(int flag) override;
  void DrawAll(CDC* dc, const CRect& inner, const CRect& clip) override;
  BOOL IsPriceClickEnabled() override { return FALSE; }

 protected:
  void DoDrawQDT_123(CDC* dc, const CRect& rect, const CStockAttr& attr) override;

 private:
  // Draws a titled box at the top-left of the rectangle; returns the box's bottom.
  int DrawTitleBox(CDC* dc, int left, int top, const std::string& title);
};
