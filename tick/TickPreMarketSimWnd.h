#pragma once
// CTickPreMarketSimWnd: the tick pane's board of the pre-market simulation (kind 47). It hosts the simulation's
// time-and-sales list and its chart, shows one of them below a strip of two picture buttons that switch between
// them (the choice kept in the pane's settings), hands them the pane's events, and draws a caption instead when the
// symbol has no simulation or its market is closed.

#include <array>
#include <memory>

#include "platform/ui/Bitmap.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TwoStateButton.h"
#include "tick/TickChildWnd.h"

class CTickPMSChartWnd;

class CTickPreMarketSimWnd : public CTickChildWnd {
  DECLARE_DYNCREATE(CTickPreMarketSimWnd, CTickChildWnd)
  CTickPreMarketSimWnd();
  ~CTickPreMarketSimWnd() override;

  // Exchange 3 with symbol type 9, or 6 with a sub-type other than 1.
  static BOOL HasPreMarketSim(const CStockKey* key);
  BOOL HasSimulation() const { return HasPreMarketSim(GetStockKey()); }

  void OnSymbolChanged() override;
  void OnDataNotify(int type, const void* payload, int concerned) override;
  void OnSettingsChanged() override;
  void OnPaneRefresh() override;
  void OnActivateChild(int flag) override;
  void RedrawNow() override;
  void DrawBackground(CDC* dc, int scale) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // 1 the time-and-sales list, 2 the chart.
  int GetViewMode() const { return m_viewMode; }
  CTickChildWnd* GetList() const { return m_list.get(); }
  CTickPMSChartWnd* GetChart() const { return m_chart.get(); }
  CKVTwoStateBtn* GetButton(int index) const { return index == 0 || index == 1 ? m_buttons[index].get() : nullptr; }
  const CRect& GetButtonStrip() const { return m_buttonStrip; }
  const CRect& GetChildArea() const { return m_childArea; }
  // The layout of the strips, buttons and children for the client area.
  void Layout();

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDraw(CDC* dc) override;

 private:
  void ApplyViewMode();
  void SetViewMode(int mode);
  void LoadButtonBitmaps();
  void HideAll();
  BOOL DrawNoDataCaption(CDC* dc);
  BOOL DrawMarketStateCaption(CDC* dc);
  void DrawCaption(CDC* dc, const std::string& text);

  int m_viewMode = 1;
  std::unique_ptr<CTickChildWnd> m_list;
  std::unique_ptr<CTickPMSChartWnd> m_chart;
  std::array<std::unique_ptr<CKVTwoStateBtn>, 2> m_buttons;
  std::array<CBitmap, 2> m_buttonBitmaps;
  CRect m_headerStrip;
  CRect m_buttonStrip;
  CRect m_childArea;
};
