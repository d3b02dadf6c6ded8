#pragma once
// The trade report pane: the window of docking pane 6703, where the trade reports of the current trade service
// are shown. So far it shows which service it reports on and whether that service is connected; the report
// grids come with the trade reports.

#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Dialog.h"

constexpr UINT IDD_TRADE_REPORT_PANE = 339;
// Layouts of the pane: controls side by side for the left and right sides, one above the other for top and bottom.
constexpr int kTradeReportLayoutSide = 1;
constexpr int kTradeReportLayoutBand = 2;

class CTradeReportPane : public CDialog {
 public:
  CTradeReportPane();
  // Creates the window from its template with the frame as parent and owner.
  BOOL CreatePane(CWnd* frame);
  // The service reported on (its display name) and its connection state (CDealMgr::TradeConnState).
  void SetConnState(const std::string& title, int state);
  const std::string& GetTitle() const { return m_title; }
  int GetConnState() const { return m_state; }
  // The line the pane shows for its service and state.
  std::string GetStatusText() const;
  void RelayoutForDockSide(int side);
  int GetLayout() const { return m_layout; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;

 private:
  std::string m_title;
  int m_state = 0;
  int m_layout = kTradeReportLayoutBand;
};
