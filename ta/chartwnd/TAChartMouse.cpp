// The chart window's mouse and keys: selecting areas, dragging the splitters between them, the titles' hand
// cursor, the title's symbol and the frame's symbol edit bar, the two keyboard types and the scroll bar.
#include <algorithm>
#include <string>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "config/SysParam.h"
#include "controls/KVSymbolEditToolBar.h"
#include "controls/SymbolBoxIds.h"
#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "ext/symbols/StockKey.h"
#include "news/TANewsWnd.h"
#include "pages/modules/KBCmdToggleCrosshair.h"
#include "pages/model/PaneData.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWnd.h"
#include "pages/tools/Tool.h"
#include "pages/tools/ToolConstants.h"
#include "data/ToolData.h"
#include "pages/tools/ToolMgr.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/ComboEdit.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/Messages.h"
#include "platform/ui/MouseTracking.h"
#include "platform/ui/ScreenDC.h"
#include "platform/ui/WindowPlacement.h"
#include "ta/chartwnd/ChartKeyTable.h"
#include "ta/chartwnd/ChartScrollStep.h"
#include "ta/objects/InspWnd.h"
#include "ta/chartwnd/KChartKBCmds.h"
#include "ta/chartwnd/KChartPaneWnd.h"
#include "ta/chartwnd/KChartPaneHost.h"
#include "ta/chartwnd/TAChartWnd.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/TAObj.h"

namespace {

// The splitter below an area is a zone this many pixels high.
constexpr int kSplitterZone = 2;
constexpr int kMouseTextFontKind = 0;

// The macros keep the sign of each half. During a captured drag the mouse can be left of or above
// the window, and those positions must stay negative.
CPoint PointOf(LPARAM lParam) { return CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); }

}  // namespace

// The mouse messages handled here end with 0 and do not reach the base class from this switch.
// Leaving the window goes on to the base unless a tool takes it, and a cancelled mode always goes
// on after the drag is dropped.
LRESULT CTAChartWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const UINT flags = static_cast<UINT>(wParam);
  switch (message) {
    // The chart decides first; what it leaves goes to the drawing tools from inside its handlers.
    case WM_MOUSEMOVE:
      OnMouseMove(flags, PointOf(lParam));
      return 0;
    case WM_LBUTTONDOWN:
      OnLButtonDown(flags, PointOf(lParam));
      return 0;
    case WM_LBUTTONUP:
      OnLButtonUp(flags, PointOf(lParam));
      return 0;
    case WM_LBUTTONDBLCLK:
      OnLButtonDblClk(flags, PointOf(lParam));
      return 0;
    case WM_RBUTTONDOWN:
      OnRButtonDown(flags, PointOf(lParam));
      return 0;
    case WM_MOUSELEAVE:
      OnMouseLeave();
      if (OnToolMouse(message, wParam, lParam)) return 0;
      break;
    case WM_CANCELMODE:
      // A lost capture ends a drag without applying it.
      EndSplitterDrag(FALSE);
      break;
    default:
      break;
  }
  return CTABaseWnd::WindowProc(message, wParam, lParam);
}

// The result is also kept in m_splitterHit, which EndSplitterDrag later uses as the boundary to
// move. An area whose bottom is 200 answers for y 200 and 201, since PtInRect leaves out the lower
// edge. The last area has no splitter, and -1 means none was hit.
int CTAChartWnd::HitTestSplitter(CPoint point) {
  m_splitterHit = -1;
  for (int i = 0; i < GetChartCount() - 1 && i < chartwnd::kAreaCount; ++i) {
    const CRect& area = m_areaRects[i];
    if (area.IsRectEmpty()) continue;
    if (CRect(area.left, area.bottom, area.right, area.bottom + kSplitterZone).PtInRect(point)) {
      m_splitterHit = i;
      break;
    }
  }
  return m_splitterHit;
}

void CTAChartWnd::BeginSplitterDrag(int index) {
  // An index of -1 does nothing, so callers can pass the hit test's result straight in.
  if (index < 0 || index + 1 >= chartwnd::kAreaCount) return;
  SetCapture();
  // Pending painting is finished before the tracker is inverted onto the screen. A paint coming
  // later would wipe the tracker, and the next inversion would then leave a stray line.
  UpdateWindow();
  // The two neighbouring areas together limit the drag, so moving a boundary never takes height
  // from a third one.
  m_dragBounds.UnionRect(m_areaRects[index], m_areaRects[index + 1]);
  CRect clip = m_dragBounds;
  ClientToScreen(GetSafeHwnd(), &clip);
  // ClipCursor treats the right and bottom edges as outside, so one more pixel lets the cursor
  // reach the edge itself.
  ++clip.right;
  ++clip.bottom;
  ClipCursor(&clip);
  const CRect& upper = m_areaRects[index];
  m_dragTracker.SetRect(upper.left, upper.bottom, m_areaRects[index + 1].right, upper.bottom + kSplitterZone);
  DrawTracker(m_dragTracker);
  SetSplitterCursor(index);
  m_splitterDragging = TRUE;
}

// PATINVERT combines the brush with the screen by exclusive or, so drawing the same rectangle
// twice restores what was there. Every draw needs a second one with unchanged coordinates before
// the tracker is moved or dropped.
void CTAChartWnd::DrawTracker(const CRect& rect) {
  CRect screen = rect;
  ClientToScreen(GetSafeHwnd(), &screen);
  CScreenDC dc;
  CBrush* old = dc.SelectObject(CDC::GetHalftoneBrush());
  dc.PatBlt(screen.left, screen.top, screen.Width(), screen.Height(), PATINVERT);
  dc.SelectObject(old);
}

void CTAChartWnd::SetSplitterCursor(int index) {
  ::SetCursor(::LoadCursor(nullptr, index >= 0 ? IDC_SIZENS : IDC_ARROW));
}

// Does nothing unless a drag is running, which lets the mouse move, the button release and a
// cancelled mode call it freely.
void CTAChartWnd::EndSplitterDrag(BOOL apply) {
  if (!m_splitterDragging) return;
  if (CWnd::GetCapture() == this) ::ReleaseCapture();
  ClipCursor(nullptr);
  m_splitterDragging = FALSE;
  // The second inversion at the tracker's last place takes it off the screen.
  DrawTracker(m_dragTracker);
  const int i = m_splitterHit;
  if (i < 0 || i + 1 >= chartwnd::kAreaCount) {
    Invalidate(FALSE);
    UpdateWindow();
    return;
  }
  // Until here only the tracker moved, so giving up the drag needs no restoring of the areas.
  if (!apply) return;
  const int y = m_dragTracker.top;
  // A tracker top of 240 puts the upper area's bottom at 240 and the lower area's top at 242. If
  // both already stand there, nothing is saved or recalculated.
  const bool changed = m_areaRects[i].bottom != y || m_areaRects[i + 1].top != y + kSplitterZone;
  m_areaRects[i].bottom = y;
  m_areaRects[i + 1].top = y + kSplitterZone;
  CKChartModeData* data = GetKModeData();
  if (changed && data != nullptr) {
    // The news rectangle is a copy of the last area, so it must follow when the boundary directly
    // above that area moves while the last sub chart is shown.
    if (i + 1 == GetChartCount() - 1 && data->IsLastSubChartShown(CurrentFreq())) m_newsRect = m_areaRects[i + 1];
    SaveYRatios(data, m_areaRects);
    if (auto* pane = dynamic_cast<CPaneWnd*>(GetParent())) pane->SetModified(2, TRUE, FALSE);
    CalcCurrentTA(m_firstVisible, m_lastVisible);
    if (GetStockKey() != nullptr) CalcKChartInfo(TRUE, nullptr);
    MoveNewsAndToolLabels();
  }
  Invalidate(FALSE);
}

// Both the area losing the selection and the one gaining it are repainted, and the choice is
// stored in the settings as the focus index.
void CTAChartWnd::SelectArea(int index) {
  InvalidateArea(m_selectedArea);
  m_selectedArea = index;
  if (CKChartModeData* data = GetKModeData()) data->SetFocusIndex(index);
  InvalidateArea(m_selectedArea);
}

// A point in the gap between areas gives -1, and the click handlers then leave the selection as it
// was.
int CTAChartWnd::AreaAtPoint(CPoint point) const {
  for (int i = 0; i < chartwnd::kAreaCount; ++i)
    if (!m_areaRects[i].IsRectEmpty() && m_areaRects[i].PtInRect(point)) return i;
  return -1;
}

void CTAChartWnd::OnMouseMove(UINT flags, CPoint point) {
  TRACKMOUSEEVENT track;
  track.dwFlags = TME_LEAVE;
  track.hwndTrack = GetSafeHwnd();
  // A leave request is used up once WM_MOUSELEAVE is delivered, so it is renewed on every move.
  TrackMouseEvent(&track);
  // During a drag the hot flag keeps its value. While it is set, the hit test further down is
  // skipped and m_splitterHit keeps naming the boundary being dragged.
  if (!m_splitterDragging) m_splitterHot = FALSE;
  CKChartModeData* data = GetKModeData();
  if (data == nullptr) return;

  if (IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr()) alerts->OnMouseMove(GetSafeHwnd(), point);
  CFontRef small = data->GetSmallerFontRef(kMouseTextFontKind);
  m_drInfo.OnMouseMove(point.x, point.y, data->GetShowDRForFreq() != 0, small != nullptr ? &small->GetFont() : nullptr);
  if (data->IsTickSignalShown()) m_taObj->OnSignalMouseMove(point.x, point.y, this);

  bool overTitle = false;
  if (!m_splitterDragging) {
    int hovered = -1;
    for (int i = 0; i < chartwnd::kAreaCount && hovered < 0; ++i) {
      CRect title = m_titleRects[i];
      // In a low area the title may be taller than the area, so it is cut at the area's bottom and
      // does not catch the mouse over the next one.
      title.bottom = std::min(title.bottom, m_areaRects[i].bottom);
      if (title.IsRectEmpty() || !title.PtInRect(point)) continue;
      // Without a main area the first title counts as that of area 1.
      hovered = i == 0 && !HasMainArea(data, CurrentFreq()) ? 1 : i;
      // The main chart's title is a link only while it shows overlay titles.
      if (i != 0 || m_taObj->GetMainIndicatorCount() > 0) {
        if (const CColorSet* colours = GetWndColorSet(this))
          ::SetCursor(::LoadCursorResource(colours->GetCursorID()));
        overTitle = true;
      }
    }
    // Only a change of the hovered title repaints, and then both the old and the new one, so
    // moving within one title causes no painting.
    if (hovered != m_titleHover) {
      if (m_titleHover >= 0 && m_titleHover < chartwnd::kAreaCount) InvalidateRect(&m_titleRects[m_titleHover], FALSE);
      if (hovered >= 0) InvalidateRect(&m_titleRects[hovered], FALSE);
      m_titleHover = hovered;
    }
  }
  OnTitleHover(point.x, point.y);

  if (!m_splitterHot) {
    // The order gives the title the first claim, then the tools, then the splitter. A move that a
    // tool takes never makes the splitter hot.
    if (overTitle || OnToolMouse(WM_MOUSEMOVE, flags, MAKELPARAM(point.x, point.y)) ||
        HitTestSplitter(point) < 0)
      return;
    m_splitterHot = TRUE;
  }
  // If another window took the capture in the meantime, the drag ends with the areas unchanged.
  if (CWnd::GetCapture() != this) EndSplitterDrag(FALSE);
  if (m_splitterDragging) {
    if (IsToolCapture()) ReleaseToolCapture();
    const int fontHeight = small != nullptr ? small->GetHeight() : 0;
    // A boundary keeps a font's height away from the outer edges of the two areas.
    if (point.y <= m_dragBounds.top + fontHeight || point.y >= m_dragBounds.bottom - fontHeight) return;
    const int y = std::clamp(point.y, static_cast<int>(m_dragBounds.top), static_cast<int>(m_dragBounds.bottom));
    // The tracker's top lies one pixel above the mouse: y 241 gives a strip from 240 to 242. An
    // unchanged y returns here, which avoids erasing and redrawing the same strip.
    if (y == m_dragTracker.top + 1) return;
    // Erased at the old place before the rectangle changes, because the inversion cancels out only
    // with the same coordinates.
    DrawTracker(m_dragTracker);
    m_dragTracker.top = y - 1;
    m_dragTracker.bottom = y + 1;
    DrawTracker(m_dragTracker);
  } else if (!overTitle) {
    SetSplitterCursor(HitTestSplitter(point));
  }
}

void CTAChartWnd::OnLButtonDown(UINT flags, CPoint point) {
  CKChartModeData* data = GetKModeData();
  if (GetToolMgr() == nullptr || data == nullptr) return;
  // The title's alert mark lies within the title's hot rectangle: a click on a mark with alerts lists them in the
  // frame's alert inspector instead of being taken as a click on the symbol.
  if (!GetAlertRect().IsRectEmpty() && GetAlertRect().PtInRect(point)) {
    if (IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr(); alerts != nullptr && alerts->OnClick(GetSafeHwnd(), point))
      return;
  }
  // A click taken by the symbol goes no further: no drag begins, no area is selected and no tool
  // sees it.
  if (OnTitleSymbolClick(point, FALSE)) return;
  BeginSplitterDrag(HitTestSplitter(point));
  const int area = AreaAtPoint(point);
  if (area >= 0) SelectArea(area);
  // The flag comes from the last mouse move. On a splitter the tools are left out, so that
  // dragging a boundary does not draw or move a figure as well.
  if (!m_splitterHot) {
    ActivateTools();
    OnToolMouse(WM_LBUTTONDOWN, flags, MAKELPARAM(point.x, point.y));
  }
}

void CTAChartWnd::OnLButtonUp(UINT flags, CPoint point) {
  // The placed edit bar is closed and the layout redone first, but the release still goes on to
  // the tool or the splitter.
  if (IsEditBarPlaced()) {
    HideSymbolEditBar(0);
    RelayoutKeepData();
  }
  if (GetToolMgr() == nullptr) return;
  if (!m_splitterHot) {
    if (auto* pane = dynamic_cast<CPaneWnd*>(GetParent())) pane->SetModified(1, TRUE, FALSE);
    OnToolMouse(WM_LBUTTONUP, flags, MAKELPARAM(point.x, point.y));
    return;
  }
  // Applied while m_splitterHit still names the boundary, and the inspector is laid out last so
  // that it gets the new area rectangles.
  EndSplitterDrag(TRUE);
  m_splitterHot = FALSE;
  UpdateInspectorLayout();
}

void CTAChartWnd::OnLButtonDblClk(UINT flags, CPoint point) {
  auto* pane = dynamic_cast<CPaneWnd*>(GetParent());
  if (OnTitleSymbolClick(point, TRUE)) return;
  // A double click arrives in place of the second button press, so a drag can begin here too. The
  // release that follows ends it.
  BeginSplitterDrag(HitTestSplitter(point));
  CToolMgr* mgr = GetToolMgr();
  for (int g = 0; g < chartwnd::kAreaCount; ++g) {
    if (m_areaRects[g].IsRectEmpty() || !m_areaRects[g].PtInRect(point)) continue;
    CRect title = m_titleRects[g];
    title.bottom = std::min(title.bottom, m_areaRects[g].bottom);
    const bool onTitle = !title.IsRectEmpty() && title.PtInRect(point);
    // Away from the title the figures of the pane are tested until one is hit, leaving out records
    // of the none and inspector types. The result decides between the modify tool and the
    // inspector.
    if (!onTitle && mgr != nullptr && pane != nullptr) {
      bool hit = false;
      if (CPaneData* paneData = GetPaneData()) {
        for (int i = 0; i < paneData->GetToolDataCount(); ++i) {
          ToolData record;
          if (!paneData->GetToolRecord(i, record) || record.nType == kToolTypeNone ||
              record.nType == kToolTypeInspector)
            continue;
          std::shared_ptr<CTool> tool = mgr->GetTool(record.nType);
          // A fresh copy for each test, since the tool receives a pointer and the original point
          // is needed again below.
          CPoint at = point;
          if (tool != nullptr && tool->HitTest(this, &at, &record, FALSE, FALSE)) {
            hit = true;
            break;
          }
        }
      }
      const int current = mgr->GetCurToolType();
      // A figure under the double click goes to the modify tool (a note opens its dialog).
      if (hit && current == kToolTypeModify) OnToolMouse(WM_LBUTTONDBLCLK, flags, MAKELPARAM(point.x, point.y));
      // An empty spot switches the inspector on or off only when no tool or the inspector itself
      // is current, so a double click made with a drawing tool does not disturb it.
      if (!hit && (current == kToolTypeNone || current == kToolTypeInspector)) {
        CKBCmdToggleInspectorTool toggle;
        toggle.Execute(pane);
      }
    }
    // The indicator settings of the area whose title was double clicked; the main chart's title only while it
    // shows overlay titles.
    if (onTitle && pane != nullptr && (g != 0 || m_taObj->GetMainIndicatorCount() > 0)) {
      // Selected before the command runs, so that the focus index already names the area whose
      // title was clicked.
      SelectArea(g);
      CKBCmdTAIndexSetting settings;
      settings.Execute(pane);
      break;
    }
    SelectArea(g);
    break;
  }
  ActivateTools();
  OnToolMouse(WM_LBUTTONDBLCLK, flags, MAKELPARAM(point.x, point.y));
}

// The area under the mouse is selected before a tool or the base class handles the click, so what
// they do finds that area as the current one.
void CTAChartWnd::OnRButtonDown(UINT flags, CPoint point) {
  const int area = AreaAtPoint(point);
  if (area >= 0) SelectArea(area);
  if (!OnToolMouse(WM_RBUTTONDOWN, flags, MAKELPARAM(point.x, point.y))) CTABaseWnd::OnRButtonDown(flags, point);
}

void CTAChartWnd::OnMouseLeave() {
  if (IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr()) alerts->OnMouseLeave(GetSafeHwnd());
  if (m_titleHover >= 0 && m_titleHover < chartwnd::kAreaCount) InvalidateRect(&m_titleRects[m_titleHover], FALSE);
  // With the index back at -1, returning to the same title counts as a change and repaints it.
  m_titleHover = -1;
}

BOOL CTAChartWnd::OnChartKey(UINT key, UINT /*repeat*/, UINT /*flags*/) {
  CKChartModeData* data = GetKModeData();
  // The news window always sees the key: Enter, Up and Down work its list.
  const BOOL newsHandled = m_newsWnd != nullptr && data != nullptr && data->IsLastSubChartShown(CurrentFreq()) &&
                           m_newsWnd->OnKey(key);
  if (data == nullptr) return newsHandled;
  // Every positive setting means the second key layout, and zero or less the first.
  const int type = g_pSysParam->GetKeyBoardType() > 0 ? 1 : 0;
  // The returned short has its top bit set while the key is down, which makes it negative.
  const BOOL ctrl = GetAsyncKeyState(VK_CONTROL) < 0;
  const int reserve = m_taObj->GetBackShiftSlots(m_visibleBars, data->GetNullSize(CurrentFreq()));
  const chartwnd::ChartKeyAction action =
      chartwnd::LookUpChartKey(type, key, ctrl, m_visibleBars, m_taObj->GetBarCount(), reserve);
  RunChartKeyAction(action);
  return action.handled || newsHandled;
}

void CTAChartWnd::OnHScroll(UINT code, UINT /*position*/, CWnd* /*scrollBar*/) {
  SCROLLINFO info = GetChartScrollInfo();
  int n = 0;
  BOOL moved = FALSE;
  if (code == SB_THUMBPOSITION || code == SB_THUMBTRACK) {
    // The distance comes from the scroll info and not from the message's position argument. A
    // thumb dragged from 300 to 260 gives -40.
    n = info.nTrackPos - info.nPos;
    moved = ScrollByPages(n, info);
  } else if (!LineOrPageScrollStep(code, m_visibleBars, n)) {
    return;
  }
  // Scroll stands before the or, so a remaining distance is scrolled even when the page step has
  // already moved the view.
  if (n != 0) moved = Scroll(n) || moved;
  if (!moved) return;
  Invalidate(FALSE);
  UpdateWindow();
}

// The inspector gets only the areas that are not empty, so a position in its list can differ from
// the area's index: without a main area its first block is a sub chart.
void CTAChartWnd::UpdateInspectorLayout() {
  CKChartPaneHost* pane = GetKPane();
  CInspectWnd* inspector = pane != nullptr ? pane->GetInspectWnd() : nullptr;
  CKChartModeData* data = GetKModeData();
  if (inspector == nullptr || data == nullptr) return;
  inspector->SetShowHeader(!m_areaRects[0].IsRectEmpty());
  std::vector<CRect> areas;
  for (const CRect& area : m_areaRects)
    if (!area.IsRectEmpty()) areas.push_back(area);
  if (!areas.empty() && m_titleRect.IsRectEmpty()) {
    // Without a title line the first block starts lower, where the title would have ended.
    CFontRef larger = data->GetLargerFontRef(kMouseTextFontKind);
    areas.front().top += (larger != nullptr ? larger->GetHeight() : 0) + chartwnd::kTitlePadding + chartwnd::kAreaGap;
  }
  inspector->SetItems(areas);
}
