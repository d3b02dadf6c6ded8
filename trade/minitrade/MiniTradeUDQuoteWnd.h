#pragma once
// CMiniTradeUDQuoteWnd: the list window of the mini trade dialog's second quote page: a quote table over one of
// the user's symbol lists under a tool bar whose combo box picks the list, with the column and list editors, the
// font steps and the column fitting. CMiniTradeTSQuoteWnd, the third page's, shows the trade side's lists the
// same way.

#include <string>
#include <vector>

#include "ext/symbols/KVSymbolListMgr.h"
#include "pages/model/QuoteModeData.h"
#include "trade/minitrade/MiniTradeBaseWnd.h"
#include "trade/minitrade/MiniTradeQuotePaneWnd.h"
#include "trade/minitrade/MiniUDToolBar.h"

class CKVCustomizeComboBox;

class CMiniTradeUDQuoteWnd : public CMiniTradeBaseWnd {
 public:
  CMiniTradeUDQuoteWnd();
  ~CMiniTradeUDQuoteWnd() override;

  // The settings the quote table shows and keeps.
  CQuoteModeData* GetModeData() const { return &m_mode; }
  CMiniTradeQuotePaneWnd& GetQuotePane() { return m_pane; }
  CMiniUDToolBar& GetToolBar() { return m_bar; }
  CKVCustomizeComboBox* GetListCombo() const { return m_bar.GetListCombo(); }
  // The combo box refilled with the lists of the table's list type (1 or 6), the table's list selected (else the
  // first); without lists of that type it keeps its items. Its open list is as wide as its widest name, at least
  // 150 pixels, plus 6; it is disabled while the settings lock the symbol.
  void FillListCombo();
  // The list of a combo item goes to the table, whose first symbol then becomes the active one.
  void OnListChosen(int index);

 protected:
  // The trade side's lists window: another list type and id.
  explicit CMiniTradeUDQuoteWnd(const CListID& list);

  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Layout(int cx, int cy);
  void StepFont(UINT command);
  void ApplyFontSize(int size);

  mutable CQuoteModeData m_mode;
  CMiniUDToolBar m_bar;
  CMiniTradeQuotePaneWnd m_pane;
  // One record per combo item; an item's data points into it.
  std::vector<SymbolListInfo> m_records;
};

class CMiniTradeTSQuoteWnd : public CMiniTradeUDQuoteWnd {
 public:
  CMiniTradeTSQuoteWnd();
};
