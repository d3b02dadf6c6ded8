#pragma once
// CMiniTradeQuotePaneWnd: the quote table of the mini trade dialog's list pages. It is the quote table pane
// living outside any page: its settings are those of the list window that holds it (without the header strip),
// and a symbol the user picks becomes an order for the dialog's trade pane of its kind instead of going to linked
// panes; a double-clicked symbol is shown on the dialog's detail page.

#include <string>

#include "quote/QuotePaneWnd.h"

class CMiniTradeQuotePaneWnd : public CQuotePaneWnd {
  DECLARE_DYNCREATE(CMiniTradeQuotePaneWnd, CQuotePaneWnd)
  CMiniTradeQuotePaneWnd() = default;

  // The quote settings are those of the list window that holds the pane (null under another parent); the pane
  // lies in no page, so it has no pane data and no other mode.
  CModeData* GetModeData(int mode) const override;
  // GetModeData's quote settings, the header strip off.
  CQuoteModeData* GetQuoteModeData() override;
  // The pane lies in no page.
  std::string GetTitle(BOOL full) override;
  // A symbol chosen by click or key: an order of it for the trade pane of its deal kind, when the market data is
  // connected, the symbol known and traded (a spread only by two traded legs). FALSE when none was sent.
  BOOL OrderPickedSymbol(const std::string& symbol);
  // A double-clicked symbol: the detail page is selected and shows it. FALSE when the dialog has no detail page.
  BOOL ShowOnDetailPage(const std::string& symbol);
  // After a font size change: the fonts, layout and rows again; nothing before the table is ready.
  void RefreshFont();

  // IQuoteGridOwner
  void OnSymbolChosen(const std::string& symbol, const std::string& relatedId) override;
  void OnRowDoubleClicked(const std::string& symbol, BOOL actionDone) override;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  // The first paint fits the columns to their texts once (widening them only): at creation the table had
  // neither its size nor its rows' texts to fit them by.
  void OnPaint(CDC& dc) override;

 private:
  BOOL m_firstPaint = TRUE;

  // A login-service notice of changed symbol lists (type 3, kind 4): the list window refills its combo when the
  // pane shows a user list and the notice counts lists anew.
  void OnListNotice(LPARAM payload);
};
