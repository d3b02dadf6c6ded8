#pragma once
// The frame's floating trade report window: the trade report pane's content in a window of its own, used while
// the user has the report float instead of docking it. So far it shows the active trade service and whether it is
// connected; the report grids come with the trade reports.

#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Dialog.h"

constexpr UINT IDD_TRADE_REPORT_DLG = 350;
constexpr UINT IDS_TRADE_REPORT_DLG_CAPTION = 37173;
// How far the floating window keeps from the desktop's bottom edge (horizontal layouts) or right edge (vertical).
constexpr int kTradeReportDesktopMargin = 50;

class CTradeReportDlg : public CDialog {
 public:
  CTradeReportDlg();
  // Creates the window hidden, owned by the frame, with its caption.
  BOOL CreateDlg(CWnd* frame, const std::string& caption);
  // The trade service reported on and its connection state (CDealMgr::TradeConnState).
  void Init(const std::string& tsid, int state);
  const std::string& GetTSID() const { return m_tsid; }
  int GetConnState() const { return m_state; }
  // The line the window shows: the service's name (its id while it has none) and its state in words.
  std::string GetStatusText() const;
  void SetFloating(BOOL floating) { m_floating = floating != FALSE; }
  BOOL IsFloating() const { return m_floating ? TRUE : FALSE; }
  // Puts the window on the desktop's work area: centred horizontally, its bottom 50 pixels above the desktop's
  // bottom, or, in the vertical layout, centred vertically with its right edge 50 pixels from the desktop's;
  // then updates it when it floats.
  void PlaceOnDesktop(BOOL vertical = FALSE);

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;

 private:
  std::string m_caption;
  std::string m_tsid;
  int m_state = 0;
  bool m_floating = false;
};
