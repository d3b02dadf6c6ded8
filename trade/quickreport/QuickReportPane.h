#pragma once
// CQuickReportPane: the quick report panel, the first view of a quick report pane and the only view of a
// mini-trade quick report tab: a resizable child dialog (template 390) with the account box, the query, mark
// and cancel buttons, the pending-account icon and the order or fill list of one market, which forwards its
// messages to its body (CQuickReportPaneImpl). Enter and Escape never close it; the user's keys and clicks
// also reach the hosting window.

#include "platform/ui/ResizeDialog.h"
#include "trade/quickreport/QuickReportPaneImpl.h"
#include "trade/reportpane/TradeReportWindow.h"

class CColorSet;

// The dialog the trade report window's message forwarding wraps.
class CQuickReportPaneFace : public CResizeDialog {
 public:
  CQuickReportPaneFace();
};

class CQuickReportPane : public CTradeReportWindow<CQuickReportPaneFace> {
 public:
  // settings: the hosting window's quick report settings (it outlives the panel).
  explicit CQuickReportPane(const IQuickReportSettingsHost* settings);
  ~CQuickReportPane() override;

  // Makes the panel's window as a child of the host.
  BOOL CreatePanel(CWnd* parent);
  CQuickReportPaneImpl* GetQuickImpl() const { return static_cast<CQuickReportPaneImpl*>(GetImpl()); }
  // The active trade service's accounts and a forced query.
  void RefreshAccounts() { GetQuickImpl()->RefreshAccounts(); }
  // Both lists in the colours of the window's colour set (its background and text), redrawn; nothing without
  // a colour set.
  void ApplyColorSet();
  // Buys and sells in the rise and fall colours of the window's colour set (kept from the last colour change);
  // FALSE without one.
  BOOL GetSideColors(COLORREF* buy, COLORREF* sell) const override;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override {}
  void OnDestroy() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // A notification that came while the panel was hidden queries once it is painted again.
  void OnPaint(CDC& dc) override;

 private:
  void KeepSideColors(const CColorSet& colors) const;

  bool m_deferredRefresh = false;
  mutable bool m_hasSideColors = false;
  mutable COLORREF m_buyColor = 0;
  mutable COLORREF m_sellColor = 0;
};
