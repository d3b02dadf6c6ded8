#pragma once
// CTradeReportPaneFace: what the frame knows of the trade report pane, the window of docking pane 6703 where
// the trade reports of the current trade service are shown: it is made with the frame as parent, told the
// service and its state after the trade panes are made and after every trade login change, and told where the
// frame docked it. The trade area's pane (trade/) fills it with the reports; on its own the face shows only
// which service it reports on and whether that service is connected.

#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/ResizeDialog.h"

constexpr UINT IDD_TRADE_REPORT_PANE = 339;
// The frame's command to the trade report pane and window after it restored its settings (the report's layout
// among them): they lay themselves out again.
constexpr UINT kCmdTradeReportRelayout = 6496;
// Layouts of the pane: controls side by side for the left and right sides, one above the other for top and bottom.
constexpr int kTradeReportLayoutSide = 1;
constexpr int kTradeReportLayoutBand = 2;

class CTradeReportPaneFace : public CResizeDialog {
 public:
  CTradeReportPaneFace();
  // Creates the window from its template with the frame as parent and owner.
  virtual BOOL CreatePane(CWnd* frame);
  // The service reported on (its display name) and its connection state (CDealMgr::TradeConnState).
  void SetConnState(const std::string& title, int state);
  const std::string& GetTitle() const { return m_title; }
  int GetConnState() const { return m_state; }
  // The line the face shows for its service and state.
  std::string GetStatusText() const;
  // The service's accounts again (active: the service is connected), and its reports queried.
  virtual void Reload(const std::string& tsid, BOOL active);
  // The frame docked the pane at a side (0 left, 1 right, 2 top, 3 bottom).
  virtual void RelayoutForDockSide(int side);
  int GetLayout() const { return m_layout; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;

 private:
  std::string m_title;
  int m_state = 0;
  int m_layout = kTradeReportLayoutBand;
};
