#pragma once
// CTickChartPaneModuleWnd: the tick pane inside a tick chart module window. It carries its own settings instead
// of reading them from page data, shows exactly one chart (chosen by the module kind) in a fixed one-chart
// layout without tabs, title, indicator or benchmarks, and takes its symbol from the page link's query or the
// module kind's default. The module window holds it by value, so it never deletes itself.

#include <functional>
#include <string>

#include "pages/model/PaneData.h"
#include "platform/ui/DC.h"
#include "tick/TickPaneWnd.h"


class CTickChartPaneModuleWnd : public CTickPaneWnd {
  DECLARE_DYNCREATE(CTickChartPaneModuleWnd, CTickPaneWnd)
  CTickChartPaneModuleWnd();
  ~CTickChartPaneModuleWnd() override;

  // Set by the module window before it makes the pane: 0 plain chart, 1 bills rate, 2 and 3 term rates.
  void SetModuleKind(int kind) { m_kind = kind; }
  int GetModuleKind() const { return m_kind; }
  // The pane's own settings (a page holds none for it).
  CPaneData* GetPaneData() const override;
  // Kind 1 is the module's one chart; every other kind of the tick pane stays an unshown placeholder.
  const CRuntimeClass* GetChildClass(int kind) const override;
  // Shows another symbol; nothing when it is the one shown (as written: the symbol table tells letter cases
  // apart) or the pane has no settings. TRUE when it changed.
  BOOL ChangeSymbol(const std::string& symbol);
  // The pane's content scaled onto a printer or preview DC: the factor from the device's resolution less the
  // reserves over the pane and a header of the given height above it, centred below the top margin for print
  // kinds 1 and 2; the header (a module window's bar) prints first, at the scaled origin. The mapping mode is the
  // module's: both scale the two axes alike.
  void PrintPaneScaled(CDC* dc, int printKind, int vertReserve, int horzReserve, int top, int headerHeight = 0,
                       const std::function<void(CDC*)>& header = nullptr, int mapMode = MM_ANISOTROPIC);
  // The factor of the last PrintPaneScaled (1 before any).
  int GetLastPrintFactor() const { return m_printFactor; }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void PostNcDestroy() override {}

 private:
  // The settings of a module pane, then the symbol from the page link (rate modules only).
  void PrepareModeData();

  CPaneData m_paneData;
  int m_kind = 0;
  int m_printFactor = 1;
};
