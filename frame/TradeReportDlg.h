#pragma once
// The frame's floating trade report window: the trade report pane's content in a window of its own, used while
// the user has the report float instead of docking it. So far it shows the active trade service and whether it is
// connected; the report grids come with the trade reports.

#include <string>

#include "platform/core/WinTypes.h"
#include "frame/TradeReportDlgSizes.h"
#include "platform/ui/Dialog.h"

class CAppRegConfig;

constexpr UINT IDD_TRADE_REPORT_DLG = 350;
constexpr UINT IDS_TRADE_REPORT_DLG_CAPTION = 37173;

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
  // The sizes of the two layouts from the frame's registry settings, once per window: the window is then
  // placed for the layout; true when it was shown when the frame last saved them.
  bool LoadSizes(const CAppRegConfig& reg, int layout);
  // Stores the sizes and whether the window is shown now.
  void SaveSizes(CAppRegConfig& reg) const;
  // Sizes and places the window for the layout on the desktop's work area (CTradeReportDlgSizes::Place); then
  // updates it when it floats.
  void Place(int layout);
  // Takes the window's present size as the layout's (a minimised window: the defaults).
  void RememberSize(int layout);
  const CTradeReportDlgSizes& GetSizes() const { return m_sizes; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;

 private:
  std::string m_caption;
  std::string m_tsid;
  int m_state = 0;
  bool m_floating = false;
  CTradeReportDlgSizes m_sizes;
  bool m_sizesLoaded = false;
};
