#include "ta/tools/InspTool.h"

#include <cmath>

#include "pages/panes/PaneHost.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "pages/tools/ToolPaneBase.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/Wnd.h"
#include "ta/objects/InspBar.h"
#include "ta/objects/InspItem.h"

namespace {
// The whole chart, as GetChartRect names it.
constexpr int kInspectWholeChart = -1;
// The marker is drawn over the background colour in the cross-hair colour.
constexpr int kInspectMarkerBack = 20;
constexpr int kInspectMarkerColor = 281;
// The layout kind the inspector hands its bar.
constexpr int kInspectLayoutKind = 1;
// A price the chart reports for no value.
constexpr double kInspectMissingPrice = 2147483648.0;

bool IsInspectArrow(UINT key) { return key >= VK_LEFT && key <= VK_DOWN; }
}  // namespace

CInspectorTool::CInspectorTool(BOOL usePaneOption) : m_usePaneOption(usePaneOption != FALSE) {
  m_bNeedsCapture = FALSE;
  m_inspected.nType = kToolTypeInspector;
  m_inspected.points[1].nDate = kInspectNoMarker;
}

int CInspectorTool::GetKindFlags() const { return static_cast<int>(kToolKindInspector); }

int CInspectorTool::GetToolType() const { return kToolTypeInspector; }

BOOL CInspectorTool::Reset() {
  m_bNeedsCapture = FALSE;
  m_pane = nullptr;
  m_downArea = 0;
  return TRUE;
}

CInspector* CInspectorTool::GetBar(CToolPaneBase* pane) const {
  IPaneMainFrame* frame = m_pToolMgr != nullptr ? m_pToolMgr->GetFrame() : nullptr;
  if (frame == nullptr && pane != nullptr) frame = GetPaneMainFrame(pane);
  return frame != nullptr ? frame->GetInspector() : nullptr;
}

BOOL CInspectorTool::PaneOption(CToolPaneBase* pane) const {
  return m_usePaneOption && pane != nullptr ? pane->GetInspectOption() : FALSE;
}

BOOL CInspectorTool::TakePoint(CToolPaneBase* pane, int x, int y, UINT message, int key, CPoint* pixel) {
  ToolPoint stored = m_inspected.points[0];
  if (!PlacePoint(pane, x, y, &stored, pixel, message, key)) return FALSE;
  // PlacePoint gave the working record the key of the area under the cursor.
  m_data.nType = kToolTypeInspector;
  m_data.nFreq = m_nFreq;
  m_data.points[0] = stored;
  m_pane = pane;
  const ToolPoint marker = m_inspected.points[1];
  m_inspected = m_data;
  m_inspected.points[1] = marker;
  return TRUE;
}

void CInspectorTool::TellPane(CToolPaneBase* pane) {
  const ToolPoint& point = m_inspected.points[0];
  pane->UpdateAtLatest(pane->ParseAreaKey(m_inspected.strAreaKey, TRUE), point.nDate, point.nBarIndex);
}

int CInspectorTool::OnMouseMessage(CToolPaneBase* pane, UINT message, WPARAM /*wParam*/, int x, int y) {
  if (pane == nullptr || pane->GetSafeHwnd() == nullptr) return kToolResultNone;
  const ToolData old = m_inspected;
  const BOOL captured = pane->IsToolCapture();
  switch (message) {
    case WM_MOUSEMOVE:
      if (captured) {
        if (TakePoint(pane, x, y, message)) {
          MoveMarker(pane, old);
          TellPane(pane);
          ShowValues(pane, TRUE, PaneOption(pane));
        }
        return kToolResultHandled;
      }
      // Without a button the point follows the mouse only with Shift held, or while the page shows its cross line.
      if ((::GetKeyState(VK_SHIFT) < 0 || IsCrossLineMode(pane)) && TakePoint(pane, x, y, message)) {
        MoveMarker(pane, old);
        TellPane(pane);
        ShowValues(pane, TRUE, PaneOption(pane));
      }
      return kToolResultNone;
    case WM_LBUTTONDOWN:
      if (!TakePoint(pane, x, y, message)) return kToolResultNone;
      MoveMarker(pane, old);
      m_downArea = m_nArea;
      TellPane(pane);
      return ShowValues(pane, TRUE, PaneOption(pane)) ? kToolResultCapture : kToolResultNone;
    case WM_LBUTTONUP:
      if (!captured) return kToolResultNone;
      if (TakePoint(pane, x, y, message)) {
        MoveMarker(pane, old);
        TellPane(pane);
        ShowValues(pane, TRUE, PaneOption(pane));
      }
      return kToolResultRelease;
    default:
      return kToolResultNone;
  }
}

int CInspectorTool::OnKeyMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, LPARAM /*lParam*/,
                                 int* /*unused*/) {
  if (pane == nullptr || pane->GetSafeHwnd() == nullptr) return kToolResultNone;
  const UINT key = static_cast<UINT>(wParam);
  if (message == WM_KEYUP && key == VK_ESCAPE && pane->IsToolCapture()) {
    pane->SendMessage(WM_CANCELMODE, 0, 0);
    return kToolResultHandled;
  }
  if (message != WM_KEYDOWN || !IsInspectArrow(key) || m_inspected.points[1].nDate == kInspectNoMarker) return kToolResultNone;
  CPoint pixel;
  BOOL visible = FALSE;
  if (!StoredToPixel(pane, m_inspected, m_inspected.points[1], &pixel, &visible, TRUE) || !visible)
    return kToolResultNone;
  // The chart moves the point by the key (sideways by bars or ticks, up and down by its steps of value) and
  // answers the pixel it reached.
  const ToolData old = m_inspected;
  if (!TakePoint(pane, pixel.x, pixel.y, WM_KEYDOWN, static_cast<int>(key), &pixel)) return kToolResultNone;
  double& price = m_inspected.points[0].dPrice;
  if (price == kInspectMissingPrice || price == -kInspectMissingPrice) price = 0;
  CPoint screen = pixel;
  ::ClientToScreen(pane->GetSafeHwnd(), &screen);
  ::SetCursorPos(screen.x, screen.y);
  MoveMarker(pane, old);
  TellPane(pane);
  ShowValues(pane, TRUE, PaneOption(pane));
  return kToolResultHandled;
}

void CInspectorTool::OnCancelMode(CToolPaneBase* /*pane*/) { m_bTrackOnly = true; }

BOOL CInspectorTool::DrawMarker(CToolPaneBase* pane, CDC* dc, CPoint point) {
  CRect chart;
  if (dc == nullptr || !pane->GetChartRect(&chart, kInspectWholeChart) || !chart.PtInRect(point)) return FALSE;
  // Two inverting passes: over the background the second leaves the cross-hair colour.
  const int oldRop = dc->SetROP2(R2_XORPEN);
  for (int index : {kInspectMarkerBack, kInspectMarkerColor}) {
    CPen pen(PS_SOLID, 1, GetToolColor(pane, index));
    CPen* oldPen = dc->SelectObject(&pen);
    dc->MoveTo(point.x, chart.top);
    dc->LineTo(point.x, chart.bottom);
    dc->MoveTo(chart.left, point.y);
    dc->LineTo(chart.right, point.y);
    dc->SelectObject(oldPen);
  }
  dc->SetROP2(oldRop);
  return TRUE;
}

void CInspectorTool::InvalidateMarker(CToolPaneBase* pane, CPoint point) {
  CRect chart;
  if (!pane->GetChartRect(&chart, kInspectWholeChart) || !chart.PtInRect(point)) return;
  const CRect column(point.x - 1, chart.top, point.x + 2, chart.bottom);
  const CRect row(chart.left, point.y - 1, chart.right, point.y + 2);
  pane->InvalidateRect(&column, FALSE);
  pane->InvalidateRect(&row, FALSE);
}

void CInspectorTool::MoveMarker(CToolPaneBase* pane, const ToolData& old) {
  CPoint before, after;
  BOOL oldShown = FALSE, newShown = FALSE;
  const bool hadMarker = old.points[1].nDate != kInspectNoMarker &&
                         StoredToPixel(pane, old, old.points[1], &before, &oldShown, TRUE) && oldShown;
  const bool hasPoint = m_inspected.points[0].nDate != -1 &&
                        StoredToPixel(pane, m_inspected, m_inspected.points[0], &after, &newShown, TRUE) && newShown;
  if (hadMarker && hasPoint && before == after && old.points[1] == m_inspected.points[0]) {
    m_inspected.points[1] = m_inspected.points[0];
    return;
  }
  // The chart paints the marker from the inspected record (Track): repainting both places moves it.
  if (hadMarker) InvalidateMarker(pane, before);
  m_inspected.points[1] = m_inspected.points[0];
  if (hasPoint) {
    m_ptMarker = after;
    InvalidateMarker(pane, after);
  } else {
    m_ptMarker = CPoint(kToolNoPoint, kToolNoPoint);
  }
}

void CInspectorTool::Track(CToolPaneBase* pane, CDC* dc, BOOL /*recordOnly*/) {
  if (pane == nullptr || pane != m_pane || m_inspected.points[1].nDate == kInspectNoMarker) return;
  CPoint pixel;
  BOOL visible = FALSE;
  if (StoredToPixel(pane, m_inspected, m_inspected.points[1], &pixel, &visible, TRUE) && visible)
    DrawMarker(pane, dc, pixel);
}

void CInspectorTool::OnIdle(CToolPaneBase* pane, CPoint* /*cursor*/) {
  if (pane == nullptr || m_pane == nullptr) return;
  const int area = pane->ParseAreaKey(m_inspected.strAreaKey, TRUE);
  if (area < 0) return;
  const ToolPoint& marker = m_inspected.points[1];
  CToolLogicPoint logical;
  BOOL visible = FALSE;
  if (pane->StoredToLogical(area, m_inspected.nFreq, marker.nDate, marker.nTimeKey, marker.dPrice, &logical,
                            &visible) &&
      visible)
    pane->MarkBar(marker, m_nFreq, area);
}

void CInspectorTool::Activate(BOOL on) {
  CBaseTool::Activate(on);
  CToolPaneBase* pane = m_pToolMgr != nullptr ? m_pToolMgr->GetCurPane() : nullptr;
  if (!on && pane != nullptr && pane->GetSafeHwnd() != nullptr && pane == m_pane) {
    // The marker goes with the tool.
    const ToolData old = m_inspected;
    m_inspected.points[0].nDate = -1;
    MoveMarker(pane, old);
  }
  Hide();
}

void CInspectorTool::OnBindPane(CToolPaneBase* pane, BOOL bind) {
  CBaseTool::OnBindPane(pane, bind);
  if (!bind) return;
  m_bTrackOnly = false;
  if (m_pane != nullptr && m_pane != pane) Hide();
}

BOOL CInspectorTool::BelongsTo(CToolPaneBase* pane) { return pane != nullptr && pane == m_pane ? TRUE : FALSE; }

int CInspectorTool::GetArea(CToolPaneBase* pane) {
  if (pane == nullptr) return -1;
  if (m_pane == nullptr) m_pane = pane;
  int area = pane->ParseAreaKey(m_inspected.strAreaKey, TRUE);
  if (area < 0 || !pane->GetAreaInfo(area, nullptr)) {
    area = -1;
    for (int candidate = 0; candidate < pane->GetAreaCount(); ++candidate) {
      if (!pane->GetAreaInfo(candidate, nullptr)) continue;
      area = candidate;
      pane->GetAreaKey(candidate, m_inspected.strAreaKey);
      break;
    }
  }
  m_nArea = area;
  return area;
}

void CInspectorTool::GetInspectPoint(CToolPaneBase* pane, ToolPoint* out) {
  if (pane != nullptr && pane == m_pane && out != nullptr) *out = m_inspected.points[1];
}

void CInspectorTool::OnToolValue(CToolPaneBase* pane, int index, int64_t value, void* data, int flag) {
  if (pane == nullptr) return;
  if (m_pane == nullptr) m_pane = pane;
  if (pane != m_pane) return;
  int area = pane->ParseAreaKey(m_inspected.strAreaKey, TRUE);
  if (area < 0) area = pane->GetDefaultArea();
  m_nArea = area;
  if (index == 0) {
    // Only where the point is: its pixel waits for the end of the edit.
    const ToolPoint& point = m_inspected.points[0];
    CToolLogicPoint logical;
    BOOL visible = FALSE;
    CPoint pixel(kToolNoPoint, kToolNoPoint);
    if (!(pane->StoredToLogical(area, m_inspected.nFreq, point.nDate, point.nTimeKey, point.dPrice, &logical,
                                &visible) &&
          visible && pane->LogicalToPixel(area, &logical, &pixel)))
      pixel = CPoint(kToolNoPoint, kToolNoPoint);
    m_pending = pixel;
    m_notified = 1;
    return;
  }
  if (pane->IsToolCapture()) {
    m_notified = 0;
    return;
  }
  m_previous = m_inspected;
  ToolData old = m_inspected;
  m_inspected.points[0].nDate = -1;
  MoveMarker(pane, old);
  ToolPoint& point = m_inspected.points[0];
  point.nDate = static_cast<int>(reinterpret_cast<intptr_t>(data));
  point.nTimeKey = flag;
  point.dPrice = static_cast<double>(value);
  m_nFreq = pane->GetAreaFreq(area);
  m_inspected.nFreq = m_nFreq;
  pane->GetAreaKey(area, m_inspected.strAreaKey);
  pane->UpdateBarIndex(area, &point);
  m_notified = 1;
}

void CInspectorTool::Deactivate(CToolPaneBase* pane, int value) {
  if (pane == nullptr || pane != m_pane) return;
  if (value == 0) {
    CToolLogicPoint logical;
    CPoint pending = m_pending;
    if (m_pending.x != kToolNoPoint && pane->PixelToLogical(m_downArea, &pending, &logical)) {
      m_inspected.points[0].nDate = logical.nDate;
      m_inspected.points[0].nTimeKey = logical.nTimeKey;
      m_inspected.points[0].dPrice = logical.dPrice;
    } else if (m_pending.x != kToolNoPoint) {
      InvalidateMarker(pane, m_pending);
      m_pending = CPoint(kToolNoPoint, kToolNoPoint);
    }
    // The marker is drawn afresh at the inspected point.
    ToolData old = m_inspected;
    old.points[1].nDate = kInspectNoMarker;
    MoveMarker(pane, old);
    ShowValues(pane, TRUE, PaneOption(pane));
    return;
  }
  if (m_notified == 0) return;
  m_previous.points[1].nDate = kInspectNoMarker;
  MoveMarker(pane, m_previous);
  if (m_ptMarker.x != kToolNoPoint) InvalidateMarker(pane, m_ptMarker);
  ShowValues(pane, TRUE, PaneOption(pane));
}

void CInspectorTool::RefreshInspector(CToolPaneBase* pane) { ShowValues(pane, TRUE, PaneOption(pane)); }

void CInspectorTool::OnCaptureEnd() { m_inspected.points[1].nDate = kInspectNoMarker; }

BOOL CInspectorTool::ShowValues(CToolPaneBase* pane, BOOL show, BOOL option) {
  CInspector* bar = GetBar(pane);
  if (pane == nullptr || bar == nullptr) return FALSE;
  const BOOL follow = IsCrossLineMode(pane);
  int area = pane->ParseAreaKey(m_inspected.strAreaKey, TRUE);
  if (area < 0) {
    if (!follow) return FALSE;
    area = 0;
  }
  const ToolPoint& point = m_inspected.points[0];
  CToolLogicPoint logical;
  BOOL visible = FALSE;
  const BOOL converted =
      pane->StoredToLogical(area, m_inspected.nFreq, point.nDate, point.nTimeKey, point.dPrice, &logical, &visible);
  if (!visible || !(converted || follow)) return FALSE;
  std::vector<CInspectItem> lines;
  if (pane->GetInspectLines(area, point, lines) < 1 || lines.empty()) return FALSE;
  CPoint anchor;
  if (!pane->LogicalToPixel(area, &logical, &anchor)) anchor = CPoint(0, 0);
  ::ClientToScreen(pane->GetSafeHwnd(), &anchor);
  // The chart's option decides whether the bar is shown beside it at all.
  bar->ShowItems(pane, anchor, kInspectLayoutKind, area, lines, follow, show && option);
  return TRUE;
}

void CInspectorTool::Hide() { HideOn(m_pane != nullptr && m_pane->GetSafeHwnd() != nullptr); }

void CInspectorTool::HideOn(bool unmark) {
  m_inspected.points[1].nDate = kInspectNoMarker;
  m_inspected.strAreaKey.clear();
  if (m_pane != nullptr) {
    if (CInspector* bar = GetBar(m_pane)) bar->HideBar();
    // The chart's mark of the inspected bar goes with the tool.
    if (unmark) m_pane->MarkBar(m_inspected.points[1], m_nFreq, 0);
  }
  m_pane = nullptr;
}

void CInspectorTool::OnPaneDestroyed(CToolPaneBase* pane) {
  if (pane == nullptr || pane != m_pane) return;
  // A pane on its way out is asked nothing more.
  HideOn(false);
}
