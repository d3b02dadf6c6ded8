#pragma once
// CMiniTradeQuoteDlg: the detail page of the mini trade dialog's quote tab. Its tool bar carries the symbol box
// (typing or picking a symbol shows it), the search, show and synchronisation buttons and the two font steps;
// each goes to the page's detail quote window, which in turn writes the symbol it takes into the box. (The trade
// side's symbol reaches that window straight from the dialog, which sends it to every window of the quote tab.)

#include <memory>
#include <string>

#include "platform/ui/ToolBar.h"
#include "trade/minitrade/MiniTradeTabQuoteBase.h"

class CNUXSymbolComboBox;
class ISymbolFinder;

// The tool bar and its controls.
constexpr UINT kMiniQuoteToolBarId = 25281;
constexpr UINT kMiniQuoteCmdSearch = 25270;
constexpr UINT kMiniQuoteSymbolBoxId = 25271;
constexpr UINT kMiniQuoteCmdShow = 25272;
constexpr UINT kMiniQuoteCmdSync = 25273;
constexpr UINT kMiniQuoteCmdFontUp = 25275;
constexpr UINT kMiniQuoteCmdFontDown = 25276;
// The sync button's tip while synchronisation is off (25273 while on).
constexpr UINT IDS_MINIQUOTE_SYNC_OFF_TIP = 25277;

class CMiniTradeQuoteDlg : public CMiniTradeTabQuoteBase {
 public:
  CMiniTradeQuoteDlg();
  ~CMiniTradeQuoteDlg() override;

  // Writes the symbol into the symbol box's edit line: 1, or 0 without a box.
  int SetSymbolText(const std::string& symbol);
  // The sync button's check and tip follow the detail window's switch.
  void ShowSyncState(BOOL sync);
  CToolBar& GetToolBar() { return m_bar; }
  CNUXSymbolComboBox* GetSymbolBox() const { return m_box.get(); }

 protected:
  int CreateToolBar() override;
  int GetToolBarHeight() const override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  // The box's text, trimmed.
  std::string BoxText() const;
  // Enter or a pick in the box: TRUE when a symbol text went to the detail window.
  BOOL ExecuteSymbolBox();
  LRESULT SendToQuoteWnd(UINT message, WPARAM wParam, LPARAM lParam);

  CToolBar m_bar;
  std::unique_ptr<ISymbolFinder> m_finder;
  std::unique_ptr<CNUXSymbolComboBox> m_box;
  BOOL m_hasCombo = FALSE;
};
