#pragma once
// CQuickReportWnd: a quick report tab of the mini-trade dialog: a plain child window that hosts one quick
// report panel and gives it settings of its own (never loaded or saved), since it is not a page pane.

#include <memory>

#include "trade/quickreport/QuickReportPaneImpl.h"
#include "trade/minitrade/MiniTradeBaseWnd.h"

class CQuickReportModeData;
class CQuickReportPane;

class CQuickReportWnd : public CMiniTradeBaseWnd, public IQuickReportSettingsHost {
 public:
  CQuickReportWnd();
  ~CQuickReportWnd() override;

  // New settings with their defaults and this Layout; the panel lays itself out for it.
  void SetLayout(int layout);
  // The panel's accounts of the active trade service and a forced query (a trade login change).
  void RefreshAccounts();
  CQuickReportModeData* GetQuickReportModeData() const override { return m_mode.get(); }
  CQuickReportPane* GetPanel() const { return m_panel.get(); }

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  std::unique_ptr<CQuickReportModeData> m_mode;
  std::unique_ptr<CQuickReportPane> m_panel;
};
