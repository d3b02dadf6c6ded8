#pragma once
// CTradeReportPane: the trade report pane, the window of docking pane 6703: a resizable dialog (template 339)
// with the account box, the query and order buttons, the group buttons, the switch icon and the two reports,
// which forwards its messages to its body (CTradeReportPaneImpl, shared with the floating report dialog).
// Enter and Escape never close it.

#include <memory>
#include <string>

#include "ext/ui/VariantButton.h"
#include "frame/TradeReportPane.h"
#include "trade/reportpane/TradeReportWindow.h"

class CTradeReportPaneImpl;

class CTradeReportPane : public CTradeReportWindow<CTradeReportPaneFace> {
 public:
  CTradeReportPane();
  ~CTradeReportPane() override;

  CVariantButton& GetCloseButton() { return m_close; }

  // ---- the frame's face (its CreatePane makes this window from this template) ----
  void Reload(const std::string& tsid, BOOL active) override;
  void RelayoutForDockSide(int side) override;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override {}
  void OnDestroy() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // The close cross of the pane's corner, made at run time in place of the template's plain button.
  CVariantButton m_close;
};
