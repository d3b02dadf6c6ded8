#include "ta/chartwnd/TABaseWnd.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "config/ColorSet.h"
#include "data/ToolData.h"
#include "pages/tools/ToolLogicPoint.h"
#include "config/FontSize.h"
#include "config/QuoteStatusCaption.h"
#include "controls/KVSymbolEditToolBar.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "pages/modules/KBCmdToggleCrosshair.h"
#include "pages/panes/PaneHost.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/ZRMemDC.h"
#include "ta/chartwnd/ChartWndConstants.h"
#include "ta/chartwnd/KChartCmdConstants.h"
#include "ta/chartwnd/KChartPaneHost.h"
#include "ta/chartwnd/KChartPaneWnd.h"
#include "ta/kchart/KChartModeData.h"

CTABaseWnd::~CTABaseWnd() = default;

void CTABaseWnd::PostNcDestroy() { delete this; }

void CTABaseWnd::OnColorsChanged() { Invalidate(FALSE); }

void CTABaseWnd::SetToolFont(CFontSize& size) {
  CKChartModeData* data = GetKModeData();
  if (data == nullptr) return;
  size.SetSize(data->GetFontSize());
  for (int i = 0; i < chartwnd::kToolFontShrinkSteps && size.CanShrink(); ++i) size.Shrink();
}

void CTABaseWnd::GetCompareTitleRect(CRect* rect) const {
  if (rect != nullptr) rect->SetRectEmpty();
}

CKChartPaneHost* CTABaseWnd::GetKPane() const {
  // The drawing tools ask for the pane for every point of every figure: the cast is made again only when the
  // window has another parent.
  CWnd* parent = GetParent();
  if (parent != m_kPaneParent) {
    m_kPaneParent = parent;
    m_kPane = dynamic_cast<CKChartPaneHost*>(parent);
  }
  return m_kPane;
}

CKChartModeData* CTABaseWnd::GetKModeData() const {
  CKChartPaneHost* pane = GetKPane();
  return pane != nullptr ? pane->GetKModeData() : nullptr;
}

CStockKey* CTABaseWnd::GetStockKey() const {
  CKChartPaneHost* pane = GetKPane();
  return pane != nullptr ? pane->GetStockKey() : nullptr;
}

int CTABaseWnd::GetDataFreq(CStockKey* key) const {
  CKChartPaneHost* pane = GetKPane();
  return pane != nullptr ? pane->GetDataFreq(key, pane->GetKModeData()) : chartwnd::kFreqDaily;
}

BOOL CTABaseWnd::IsActivePane() const {
  CKChartPaneHost* pane = GetKPane();
  return pane != nullptr && pane->IsActiveKPane();
}

BOOL CTABaseWnd::IsPaneMenuTracking() const {
  CKChartPaneHost* pane = GetKPane();
  return pane != nullptr && pane->IsMenuTracking();
}

BOOL CTABaseWnd::IsToolUsable(int type) const {
  CStockKey* key = GetStockKey();
  if (key == nullptr) return FALSE;
  CToolMgr* mgr = GetToolMgr();
  const int asked = type == -1 && mgr != nullptr ? mgr->GetCurToolType() : type;
  if (asked != chartwnd::kToolTypeTimeSection) return CToolPaneBase::IsToolUsable(type);
  CKChartModeData* data = GetKModeData();
  const int freq = GetDataFreq(key);
  const bool dailyKind = freq == chartwnd::kFreqDaily || freq == chartwnd::kFreqDailyAdjusted;
  bool barChart = false;
  if (data != nullptr) {
    const int mainType = data->GetMainChartType(freq);
    barChart = std::find(std::begin(chartwnd::kOtherWindowChartTypes), std::end(chartwnd::kOtherWindowChartTypes),
                         mainType) == std::end(chartwnd::kOtherWindowChartTypes);
  }
  if (dailyKind && barChart && key->GetAttr().GetSymbolType() == chartwnd::kStockSymbolType)
    return CToolPaneBase::IsToolUsable(type);
  // Chosen where it cannot work: the frame drops it rather than leave a tool that does nothing.
  if (mgr != nullptr && mgr->GetCurToolType() == chartwnd::kToolTypeTimeSection) mgr->SetCurToolType(kToolTypeNone);
  return FALSE;
}

BOOL CTABaseWnd::GetStatusIconStyle(std::string& caption, COLORREF& text, COLORREF& fill) const {
  return GetStatusIconStyleOf(GetStockKey(), caption, text, fill);
}

BOOL CTABaseWnd::GetStatusIconStyleOf(const CStockKey* key, std::string& caption, COLORREF& text,
                                      COLORREF& fill) const {
  return key != nullptr &&
         GetQuoteStatusCaptionColors(static_cast<char>(key->GetField(kFieldStatus)),
                                     static_cast<char>(key->GetField(kFieldPhase)), caption, text, fill,
                                     GetWndColorSet(this)) &&
         !caption.empty();
}

void CTABaseWnd::PaintThroughBuffer(CDC& dc, CZRMemDC& buffers, const std::function<void(CDC*)>& paint) {
  CRect client;
  GetClientRect(&client);
  CDC* buffer = buffers.GetDC(client.Size(), false);
  if (buffer != nullptr) {
    paint(buffer);
    dc.BitBlt(0, 0, client.Width(), client.Height(), buffer, 0, 0, SRCCOPY);
  } else {
    paint(&dc);
  }
  if (IsEditBarPlaced()) ShowSymbolEditBar(IsActivePane(), FALSE, FALSE, FALSE);
}

void CTABaseWnd::PrintEditBarImage(CDC* dc, int scale) {
  CKVSymbolEditToolBar* bar = IsEditBarOnChart() ? GetSymbolEditBar() : nullptr;
  if (dc == nullptr || bar == nullptr || !bar->IsWindowVisible()) return;
  const int s = std::max(1, scale);
  const CRect place = GetEditBarRect();
  bar->DrawImageInto(dc, s * place.left, s * place.top);
  bar->ShowWindow(SW_HIDE);
}

void CTABaseWnd::PrintWithEditBar(CDC* dc, int scale, const std::function<void(CDC*)>& paint) {
  if (dc == nullptr) return;
  paint(dc);
  PrintEditBarImage(dc, scale);
}

void CTABaseWnd::OneAreaRect(int area, const CRect& plot, CRect* rect) {
  if (rect != nullptr) *rect = area == 0 ? plot : CRect();
}

BOOL CTABaseWnd::TakeZoomCommand(WPARAM wParam, const std::function<void(UINT)>& zoom) {
  const UINT id = LOWORD(static_cast<std::uintptr_t>(wParam));
  if (id >= kcmd::kCmdZoomOut && id <= kcmd::kCmdZoomReset) {
    zoom(id);
    return TRUE;
  }
  return id == kcmd::kCmdSettingsButton ? TRUE : FALSE;
}

void CTABaseWnd::ToggleInspectorFromPlot() {
  CToolMgr* tools = GetToolMgr();
  const int current = tools != nullptr ? tools->GetCurToolType() : -1;
  auto* pane = dynamic_cast<CKChartPaneWnd*>(GetParent());
  if (pane == nullptr || (current != kToolTypeNone && current != kToolTypeInspector)) return;
  CKBCmdToggleInspectorTool toggle;
  toggle.Execute(pane);
}

BOOL CTABaseWnd::MoveStoredPointByPixels(int area, int freq, const ToolPoint* in, ToolPoint* out, CPoint from,
                                         CPoint to) {
  if (in == nullptr || out == nullptr) return FALSE;
  CToolLogicPoint logical;
  BOOL visible = FALSE;
  CPoint pixel;
  if (!StoredToLogical(area, freq, in->nDate, in->nTimeKey, in->dPrice, &logical, &visible) ||
      !LogicalToPixelEx(area, &pixel, &logical, FALSE, &visible))
    return FALSE;
  const CPoint moved(pixel.x + to.x - from.x, pixel.y);
  CToolLogicPoint target, start, end;
  if (!PixelToLogical(area, &moved, &target) || !PixelToLogical(area, &from, &start) || !PixelToLogical(area, &to, &end))
    return FALSE;
  *out = *in;
  out->nDate = target.nDate;
  out->nTimeKey = target.nTimeKey;
  out->nBarIndex = target.nBarOffset;
  out->dPrice = to.y == from.y ? in->dPrice : in->dPrice + (end.dPrice - start.dPrice);
  return TRUE;
}

void CTABaseWnd::RunChartKeyAction(const chartwnd::ChartKeyAction& action) {
  switch (action.command) {
    case chartwnd::ChartKeyCommand::MagnifyArea:
      MagnifyFocusArea();
      break;
    case chartwnd::ChartKeyCommand::NextArea:
      SwitchFocusArea(TRUE);
      break;
    case chartwnd::ChartKeyCommand::Scroll:
      if (action.scroll != 0) ScrollChart(action.scroll);
      break;
  }
}
