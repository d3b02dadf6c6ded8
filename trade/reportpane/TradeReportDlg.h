#pragma once
// CTradeReportDlg: the floating trade report window with the reports in it: the frame's window of its own
// (caption, sizes, stay-on-top switch) around the trade report's body, which the docked pane shares. It shows
// the active trade service's accounts and reports as the pane does, but follows no other view's account and
// is not one of the deal manager's notified windows; it lives as long as its main frame.

#include <memory>
#include <string>

#include "frame/TradeReportDlgFace.h"
#include "trade/reportpane/TradeReportWindow.h"

class CMainFrame;

class CTradeReportDlg : public CTradeReportWindow<CTradeReportDlgFace> {
 public:
  explicit CTradeReportDlg(CMainFrame* mainFrame);
  ~CTradeReportDlg() override;

  void Reload(const std::string& tsid, BOOL active) override;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnDestroy() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void RelayoutContent() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
