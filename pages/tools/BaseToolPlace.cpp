// CBaseTool placing a figure: a cursor position turned into a point of the chart area where placing began
// (snapped onto a bar value while a snap key is held), the one-point and two-point handlers that store the finished
// record, the Escape that cancels, and the tool's cursor.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "ext/base/KVLog.h"
#include "pages/panes/PaneHost.h"
#include "pages/tools/BaseTool.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "pages/tools/ToolPaneBase.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/Wnd.h"

namespace {

// The kinds bit that lets a tool place points in every area, not only in the main chart (area 0).
constexpr int kToolKindEveryArea = 0x2000;
// The tool flags of K-line charts and of tick charts: which bar values the snap keys move a price onto.
constexpr unsigned kToolFlagsKLine = 0x02;
constexpr unsigned kToolFlagsTick = 0x01;
// The snap keys of each mode: letters (with Ctrl unless the tool holds the capture), then characters.
constexpr int kSnapLetters2[] = {81, 113};
constexpr int kSnapChars2[] = {33, 93};
constexpr int kSnapLetters3[] = {65, 97};
constexpr int kSnapChars3[] = {34, 39};
constexpr int kSnapLetters4[] = {87, 119};
constexpr int kSnapChars4[] = {91};
constexpr int kSnapModes[] = {2, 3, 4};
// The arrow keys move a point by 1, by 3 with Shift, by 20 with Ctrl (Ctrl wins): bars sideways, pixels up and down.
constexpr int kNudgeStep = 1;
constexpr int kNudgeShiftStep = 3;
constexpr int kNudgeCtrlStep = 20;

template <size_t N>
bool Holds(const int (&keys)[N], int key) {
  return std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}

bool IsArrowKey(UINT key) { return key >= VK_LEFT && key <= VK_DOWN; }

// A key that moves or snaps a point: the arrows and the snap keys of the three modes.
bool IsPlacingKey(UINT message, int key) {
  if (message == WM_KEYDOWN && IsArrowKey(static_cast<UINT>(key))) return true;
  return Holds(kSnapLetters2, key) || Holds(kSnapChars2, key) || Holds(kSnapLetters3, key) ||
         Holds(kSnapChars3, key) || Holds(kSnapLetters4, key) || Holds(kSnapChars4, key);
}

bool IsPlaceKey(WPARAM key) { return key == VK_SPACE || key == VK_RETURN; }

// The cursor in the pane's client coordinates.
CPoint CursorIn(CToolPaneBase* pane) {
  CPoint cursor;
  ::GetCursorPos(&cursor);
  ::ScreenToClient(pane->GetSafeHwnd(), &cursor);
  return cursor;
}

}  // namespace

BOOL CBaseTool::SnapToBar(int mode, UINT message, int key, BOOL ctrlRequired, const CToolLogicPoint* point,
                          CToolPaneBase* pane, const CPoint* at) {
  if (message == WM_KEYDOWN && IsArrowKey(static_cast<UINT>(key))) return FALSE;
  if (mode < 2 || mode > 4) {
    if (mode != 1) m_nSnapMode = 0;
    return FALSE;
  }
  // Space or Enter keeps the snap of the mode in force while the cursor still sits on that mode's value: its
  // value is the nearest of the bar's four to the point's price and lies on the very pixel of the point.
  if (IsPlaceKey(static_cast<WPARAM>(key))) {
    if (m_nSnapMode != mode || point == nullptr || pane == nullptr || at == nullptr) return FALSE;
    const int values[] = {point->nBarValue1, point->nBarValue2, point->nBarValue3, point->nBarValue4};
    double nearest = std::abs(point->dPrice - values[0]);
    for (int value : values) nearest = std::min(nearest, std::abs(point->dPrice - value));
    const int target = values[mode - 1];
    if (std::abs(point->dPrice - target) != nearest) return FALSE;
    m_nSnapMode = 0;
    CToolLogicPoint snapped = *point;
    snapped.dPrice = target;
    CPoint pixel;
    return pane->LogicalToPixel(m_nArea, &snapped, &pixel) && pixel == *at ? TRUE : FALSE;
  }
  const bool ctrl = !ctrlRequired || ::GetKeyState(VK_CONTROL) < 0 || ::GetAsyncKeyState(VK_CONTROL) < 0;
  bool accepted = false;
  switch (mode) {
    case 2:
      accepted = (ctrl && Holds(kSnapLetters2, key)) || Holds(kSnapChars2, key);
      break;
    case 3:
      accepted = (ctrl && Holds(kSnapLetters3, key)) || Holds(kSnapChars3, key);
      break;
    default:
      accepted = (ctrl && Holds(kSnapLetters4, key)) || Holds(kSnapChars4, key);
      break;
  }
  if (accepted) m_nSnapMode = mode;
  return accepted ? TRUE : FALSE;
}

BOOL CBaseTool::PointToLogical(CToolPaneBase* pane, CPoint* point, CToolLogicPoint* out, UINT message, int key) {
  if (pane == nullptr || point == nullptr || out == nullptr) return FALSE;
  const BOOL captured = pane->IsToolCapture();
  const int previous = m_nArea;
  // While placing, the point stays in the area where placing began; only the inspector follows the cursor.
  if (captured && GetToolType() != kToolTypeInspector)
    m_nArea = m_nArea < 0 ? 0 : m_nArea;
  else
    m_nArea = pane->HitTestArea(*point, nullptr, GetToolType() == kToolTypeInspector);
  const auto fail = [&] {
    ClearPoints();
    return FALSE;
  };
  if (m_nArea < 0) {
    m_nArea = previous;
    return fail();
  }
  if (GetToolType() == kToolTypeInspector) pane->GetAreaKey(m_nArea, m_data.strAreaKey);
  if (!pane->GetAreaInfo(m_nArea, nullptr) || !(m_nArea == 0 || (GetKindFlags() & kToolKindEveryArea) != 0))
    return fail();
  m_nFreq = pane->GetAreaFreq(m_nArea);
  if (!pane->PixelToLogical(m_nArea, point, out) && !captured) return fail();
  const bool nudge = message == WM_KEYDOWN && IsArrowKey(static_cast<UINT>(key));
  if (nudge && !NudgePoint(pane, point, out, static_cast<UINT>(key), captured)) return fail();
  // The snap key: the key of a key message, else the key held while the button message runs.
  const int snapKey = nudge ? 0 : message == WM_KEYDOWN || message == WM_CHAR ? key : m_nHeldKey;
  m_bSnapped = FALSE;
  if (snapKey != 0) {
    if (m_nArea != 0) return fail();
    const unsigned flags = pane->GetToolFlags();
    const BOOL ctrlRequired = captured ? FALSE : TRUE;
    int mode = 0;
    const CPoint at = *point;
    for (int candidate : kSnapModes)
      if (SnapToBar(candidate, message, snapKey, ctrlRequired, out, pane, &at)) {
        mode = candidate;
        break;
      }
    if (mode == 0 || (flags & (kToolFlagsKLine | kToolFlagsTick)) == 0) return fail();
    if ((flags & kToolFlagsKLine) != 0)
      out->dPrice = mode == 2 ? out->nBarValue2 : mode == 3 ? out->nBarValue3 : out->nBarValue4;
    else
      out->dPrice = out->nBarValue4;
    m_bSnapped = TRUE;
  }
  CPoint placed;
  if (!pane->LogicalToPixel(m_nArea, out, &placed)) {
    if (!captured) return fail();
    placed = *point;
  }
  const CPoint incoming = *point;
  *point = placed;
  if (m_bSnapped) m_ptSnap = placed;
  if (message == WM_KEYDOWN || message == WM_CHAR) {
    m_ptStart = placed;
    m_lpStart = *out;
  } else if (!m_bHovering) {
    m_ptStart = incoming;
    m_lpStart = *out;
    m_ptEnd = m_ptStart;
    m_lpEnd = m_lpStart;
  }
  return TRUE;
}

BOOL CBaseTool::NudgePoint(CToolPaneBase* pane, CPoint* point, CToolLogicPoint* out, UINT key, BOOL captured) {
  const int step = ::GetKeyState(VK_CONTROL) < 0 ? kNudgeCtrlStep
                   : ::GetKeyState(VK_SHIFT) < 0 ? kNudgeShiftStep
                                                 : kNudgeStep;
  const int dx = key == VK_LEFT ? -step : key == VK_RIGHT ? step : 0;
  const int dy = key == VK_UP ? -step : key == VK_DOWN ? step : 0;
  ClearSnap();
  CToolLogicPoint moved;
  int next = -1;
  BOOL leftTop = FALSE, leftBottom = FALSE;
  if (!pane->NudgeLogical(m_nArea, out, &moved, dx, dy, &next, &leftTop, &leftBottom)) return FALSE;
  if (dy == 0 || (!leftTop && !leftBottom)) {
    *out = moved;
    return TRUE;
  }
  // Out through an edge, the point goes on in the neighbouring area, but never while a figure is being placed.
  CRect nextRect;
  if (captured || next < 0 || !pane->GetChartRect(&nextRect, next)) return FALSE;
  CPoint there(point->x, (leftTop ? nextRect.bottom : nextRect.top) + dy);
  if (pane->HitTestArea(there, nullptr, FALSE) != next || !pane->PixelToLogical(next, &there, out)) return FALSE;
  m_nArea = next;
  *point = there;
  return TRUE;
}

BOOL CBaseTool::MoveFigure(CToolPaneBase* pane, ToolData& record, int area, CPoint from, CPoint to) {
  if (pane == nullptr) return TRUE;
  const auto move = [&](ToolPoint& point) {
    ToolPoint moved;
    if (!pane->MoveStoredPoint(area, &point, &moved, from, to)) return;
    point = moved;
    pane->RefreshStoredPoint(area, &point);
  };
  const int kind = ToolHandleKindOfType(record.nType);
  ToolPoint& first = record.points[0];
  ToolPoint& second = record.points[1];
  if (kind == kToolHandleOnePoint) {
    move(first);
  } else if (kind == kToolHandleTwoPoints || kind == kToolHandleBox) {
    // The leading point moves first, so a point held at the chart's last slot does not overtake the other.
    const bool right = to.x >= from.x;
    const bool firstLeads = right ? first.nBarIndex >= second.nBarIndex : first.nBarIndex < second.nBarIndex;
    move(firstLeads ? first : second);
    move(firstLeads ? second : first);
  }
  return TRUE;
}

BOOL CBaseTool::IsCrossLineMode(CToolPaneBase* pane) const {
  if (pane == nullptr || pane->GetSafeHwnd() == nullptr || GetToolType() != kToolTypeInspector) return FALSE;
  return pane->SupportsCrossLine() && pane->IsPageCrossLineShown() ? TRUE : FALSE;
}

void CBaseTool::ShowTrackStatus(CToolPaneBase* pane, const CToolLogicPoint* point) {
  if (pane == nullptr || pane->GetSafeHwnd() == nullptr) return;
  CWnd* top = pane;
  while (CWnd* parent = top->GetParent()) top = parent;
  IPaneMainFrame* frame = GetPaneMainFrame(pane);
  if (point == nullptr || frame == nullptr) {
    top->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE, 0);
    return;
  }
  std::string text;
  pane->GetStatusText(m_nArea, point, text);
  frame->SetStatusText(text);
}

CBaseTool::KeptPoints CBaseTool::KeepPoints() const {
  return KeptPoints{m_ptStart, m_ptEnd, m_lpStart, m_lpEnd, m_bSnapped, m_ptSnap};
}

void CBaseTool::RestorePoints(const KeptPoints& kept) {
  m_ptStart = kept.start;
  m_ptEnd = kept.end;
  m_lpStart = kept.logicalStart;
  m_lpEnd = kept.logicalEnd;
  m_bSnapped = kept.snapped;
  m_ptSnap = kept.snapAt;
}

int CBaseTool::HoverTrack(CToolPaneBase* pane, int x, int y) {
  if (pane == nullptr) return kToolResultNone;
  // The hovered point is only shown: the points of a figure and the snap stay as they are.
  const KeptPoints kept = KeepPoints();
  m_bHovering = true;
  ToolPoint scratch;
  PlacePoint(pane, x, y, &scratch, nullptr, WM_MOUSEMOVE);
  m_bHovering = false;
  RestorePoints(kept);
  return kToolResultNone;
}

BOOL CBaseTool::PlacePoint(CToolPaneBase* pane, int x, int y, ToolPoint* stored, CPoint* pixel, UINT message,
                           int key) {
  CPoint point(x, y);
  CToolLogicPoint logical;
  // A point outside the data (at no bar) leaves the stored point where it was, and the status bar its idle text.
  if (!PointToLogical(pane, &point, &logical, message, key) || logical.nDate == 0) {
    ShowTrackStatus(pane, nullptr);
    return FALSE;
  }
  ShowTrackStatus(pane, &logical);
  stored->nDate = logical.nDate;
  stored->nTimeKey = logical.nTimeKey;
  // The chart's empty value is no price.
  stored->dPrice = logical.dPrice == kToolEmptyValue || logical.dPrice == -kToolEmptyValue ? 0 : logical.dPrice;
  pane->UpdateBarIndex(m_nArea, stored);
  if (pixel != nullptr) *pixel = point;
  return TRUE;
}

void CBaseTool::BeginRecord(CToolPaneBase* pane, BOOL normKey) {
  m_data.nType = GetToolType();
  m_data.strAreaKey.clear();
  pane->GetAreaKey(m_nArea, m_data.strAreaKey);
  m_data.nFreq = m_nFreq;
  m_data.bNormKey = normKey != FALSE;
}

int CBaseTool::OnMouseOnePoint(CToolPaneBase* pane, UINT message, int x, int y, BOOL normKey) {
  if (pane == nullptr) return kToolResultNone;
  const BOOL captured = pane->IsToolCapture();
  switch (message) {
    case WM_MOUSEMOVE:
      if (!captured) return HoverTrack(pane, x, y);
      if (IsKeyCursorEcho(x, y)) return kToolResultHandled;
      // The chart repaints the figure at the newest point; moves queued before that paint cost only their
      // conversion, so a quick drag never falls behind the cursor.
      if (PlacePoint(pane, x, y, &m_data.points[0], &m_ptStart, message)) pane->InvalidateChart(m_nArea, m_data.strAreaKey);
      return kToolResultHandled;
    case WM_LBUTTONDOWN:
      m_data = ToolData();
      if (!PlacePoint(pane, x, y, &m_data.points[0], &m_ptStart, message)) return kToolResultNone;
      BeginRecord(pane, normKey);
      pane->InvalidateChart(m_nArea, m_data.strAreaKey);
      return kToolResultCapture;
    case WM_LBUTTONUP: {
      if (!captured) return kToolResultNone;
      PlacePoint(pane, x, y, &m_data.points[0], &m_ptStart, message);
      m_data.nFreq = m_nFreq;
      m_data.bNormKey = normKey != FALSE;
      pane->NormalizeAreaKey(m_data.strAreaKey);
      if (!IsAlreadyStored(pane, &m_data)) SaveFigure(pane, m_data);
      pane->InvalidateChart(m_nArea, m_data.strAreaKey);
      return kToolResultRelease;
    }
    default:
      return kToolResultNone;
  }
}

int CBaseTool::OnMouseTwoPoint(CToolPaneBase* pane, UINT message, int x, int y) {
  if (pane == nullptr) return kToolResultNone;
  const BOOL captured = pane->IsToolCapture();
  if (message == WM_MOUSEMOVE) {
    if (!captured) return HoverTrack(pane, x, y);
    if (IsKeyCursorEcho(x, y)) return kToolResultHandled;
    if (m_bSnapped && CPoint(x, y) != m_ptSnap) ClearSnap();
    CPoint end;
    if (PlaceSecondPoint(pane, x, y, &end, message)) {
      m_ptEnd = end;
      // As for one point: the repaint draws the band to the newest end only.
      pane->InvalidateChart(m_nArea, m_data.strAreaKey);
    }
    return kToolResultHandled;
  }
  if (message != WM_LBUTTONDOWN && message != WM_LBUTTONUP) return kToolResultNone;
  if (!captured) {
    if (message != WM_LBUTTONDOWN) return kToolResultNone;
    m_data = ToolData();
    CPoint start;
    if (!PlacePoint(pane, x, y, &m_data.points[0], &start, message)) return kToolResultNone;
    m_data.points[1] = m_data.points[0];
    m_ptStart = m_ptEnd = start;
    BeginRecord(pane, FALSE);
    return kToolResultCapture;
  }
  // The second point: a snapped end keeps its snapped value.
  CPoint end = m_ptEnd;
  if (!m_bSnapped) PlaceSecondPoint(pane, x, y, &end, message);
  m_ptEnd = end;
  if (m_ptEnd != m_ptStart) {
    m_data.nFreq = m_nFreq;
    m_data.bNormKey = false;
    if (FinishFigure(pane, m_data)) SaveFigure(pane, m_data);
    pane->InvalidateChart(m_nArea, m_data.strAreaKey);
  }
  ClearSnap();
  return kToolResultRelease;
}

BOOL CBaseTool::SnapByPlaceKey(CToolPaneBase* pane, CPoint cursor, WPARAM key, CToolLogicPoint* snapped) {
  if (m_nSnapMode == 0) return FALSE;
  // The conversion by the key leaves a figure's first point where it was; the snap it finds stays.
  const KeptPoints kept = KeepPoints();
  const BOOL held = PointToLogical(pane, &cursor, snapped, WM_KEYDOWN, static_cast<int>(key)) && m_bSnapped;
  const BOOL snap = m_bSnapped;
  const CPoint snapAt = m_ptSnap;
  RestorePoints(kept);
  m_bSnapped = snap;
  m_ptSnap = snapAt;
  return held;
}

void CBaseTool::TakeSecondPoint(CToolPaneBase* pane, CPoint pixel, const CToolLogicPoint& moved) {
  m_ptEnd = pixel;
  m_lpEnd = moved;
  ToolPoint& end = m_data.points[1];
  end.nDate = moved.nDate;
  end.nTimeKey = moved.nTimeKey;
  end.dPrice = moved.dPrice == kToolEmptyValue || moved.dPrice == -kToolEmptyValue ? 0 : moved.dPrice;
  pane->UpdateBarIndex(m_nArea, &end);
}

BOOL CBaseTool::PlaceSecondPoint(CToolPaneBase* pane, int x, int y, CPoint* end, UINT message) {
  // The first point's place survives the conversion of the second.
  const CPoint start = m_ptStart;
  const CToolLogicPoint logicalStart = m_lpStart;
  m_bHovering = true;
  const BOOL placed = PlacePoint(pane, x, y, &m_data.points[1], end, message);
  m_bHovering = false;
  m_ptStart = start;
  m_lpStart = logicalStart;
  return placed;
}

bool CBaseTool::IsKeyCursorEcho(int x, int y) {
  const bool echo = m_ptKeyCursor == CPoint(x, y);
  m_ptKeyCursor = CPoint(kToolNoPoint, kToolNoPoint);
  return echo;
}

void CBaseTool::ClearSnap() {
  m_bSnapped = FALSE;
  m_ptSnap = CPoint(kToolNoPoint, kToolNoPoint);
  m_nSnapMode = 0;
}

int CBaseTool::OnKeyMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, LPARAM /*lParam*/, int* /*unused*/) {
  if (pane == nullptr || GetToolType() == kToolTypeModify) return kToolResultNone;
  // Escape while placing abandons the figure; Escape at any other time does nothing.
  if (message == WM_KEYUP && wParam == VK_ESCAPE && pane->IsToolCapture()) {
    pane->SendMessage(WM_CANCELMODE, 0, 0);
    return kToolResultHandled;
  }
  // The arrows move the point under the cursor and the snap keys put it on a bar value; the cursor follows. Other
  // keys (Shift and Ctrl among them, pressed before an arrow) leave the point alone.
  if ((message != WM_KEYDOWN && message != WM_CHAR) || !IsPlacingKey(message, static_cast<int>(wParam)))
    return kToolResultNone;
  CPoint cursor = CursorIn(pane);
  CToolLogicPoint logical;
  if (!PointToLogical(pane, &cursor, &logical, message, static_cast<int>(wParam))) return kToolResultNone;
  ShowTrackStatus(pane, &logical);
  m_ptKeyCursor = cursor;
  ::ClientToScreen(pane->GetSafeHwnd(), &cursor);
  ::SetCursorPos(cursor.x, cursor.y);
  return kToolResultHandled;
}

int CBaseTool::OnKeyOnePoint(CToolPaneBase* pane, UINT message, WPARAM key, BOOL normKey) {
  if (pane == nullptr) return kToolResultNone;
  if (!IsPlaceKey(key)) return CBaseTool::OnKeyMessage(pane, message, key, 0, nullptr);
  if (message == WM_CHAR) return kToolResultHandled;
  if (message != WM_KEYDOWN) return kToolResultNone;
  if (pane->IsToolCapture()) return kToolResultHandled;
  // The figure is placed at the cursor at once.
  const CPoint cursor = CursorIn(pane);
  m_data = ToolData();
  if (!PlacePoint(pane, cursor.x, cursor.y, &m_data.points[0], &m_ptStart, WM_MOUSEMOVE)) return kToolResultHandled;
  CToolLogicPoint snapped;
  if (SnapByPlaceKey(pane, cursor, key, &snapped)) m_data.points[0].dPrice = snapped.dPrice;
  BeginRecord(pane, normKey);
  pane->NormalizeAreaKey(m_data.strAreaKey);
  if (!IsAlreadyStored(pane, &m_data)) SaveFigure(pane, m_data);
  pane->InvalidateChart(m_nArea, m_data.strAreaKey);
  return kToolResultHandled;
}

int CBaseTool::OnKeyTwoPoint(CToolPaneBase* pane, UINT message, WPARAM key, BOOL save) {
  if (pane == nullptr) return kToolResultNone;
  const BOOL captured = pane->IsToolCapture();
  if (!IsPlaceKey(key)) {
    // A key move while placing moves the second point; the first stays where it was set.
    const CPoint start = m_ptStart;
    const CToolLogicPoint logicalStart = m_lpStart;
    const int result = CBaseTool::OnKeyMessage(pane, message, key, 0, nullptr);
    if (result != kToolResultHandled || !captured) return result;
    const CToolLogicPoint moved = m_lpStart;
    const CPoint movedPixel = m_ptStart;
    m_ptStart = start;
    m_lpStart = logicalStart;
    TakeSecondPoint(pane, movedPixel, moved);
    return result;
  }
  if (message == WM_CHAR) return kToolResultHandled;
  if (message != WM_KEYDOWN) return kToolResultNone;
  const CPoint cursor = CursorIn(pane);
  // Without a figure under way the cursor is the first point, as a first click makes it.
  if (!captured) return OnMouseTwoPoint(pane, WM_LBUTTONDOWN, cursor.x, cursor.y);
  CToolLogicPoint snapped;
  if (!m_bSnapped && SnapByPlaceKey(pane, cursor, key, &snapped)) TakeSecondPoint(pane, cursor, snapped);
  CPoint end = m_ptEnd;
  if (!m_bSnapped) PlaceSecondPoint(pane, cursor.x, cursor.y, &end, WM_LBUTTONUP);
  m_ptEnd = end;
  ClearSnap();
  // A figure whose end is its start is no figure.
  if (m_data.points[1] == m_data.points[0]) return kToolResultRelease;
  m_data.nFreq = m_nFreq;
  m_data.bNormKey = false;
  pane->NormalizeAreaKey(m_data.strAreaKey);
  if (FinishFigure(pane, m_data) && save) SaveFigure(pane, m_data);
  pane->InvalidateChart(m_nArea, m_data.strAreaKey);
  return kToolResultRelease;
}

void CBaseTool::OnCancelMode(CToolPaneBase* pane) {
  if (GetToolType() == kToolTypeModify) return;
  // A figure under way leaves the chart with its band.
  if (pane != nullptr && pane->GetSafeHwnd() != nullptr && m_data.nType == GetToolType())
    pane->InvalidateChart(m_nArea, m_data.strAreaKey);
  m_bHideCrossHair = false;
  m_bRestart = true;
  ClearSnap();
  ClearPoints();
}

BOOL CBaseTool::UpdateCursor(CToolPaneBase* pane, UINT /*hitTest*/, UINT /*message*/) {
  // The modify tool shows cursors of its own.
  if (pane == nullptr || GetToolType() == kToolTypeModify) return FALSE;
  CPoint cursor;
  ::GetCursorPos(&cursor);
  ::ScreenToClient(pane->GetSafeHwnd(), &cursor);
  CRect chart;
  const BOOL inChart = pane->GetChartRect(&chart, -1) && chart.PtInRect(cursor);
  const BOOL inArea = pane->IsToolCapture() || pane->HitTestArea(cursor, nullptr, FALSE) >= 0;
  if (!inChart || !inArea) {
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    return TRUE;
  }
  // The tool's own picture in the pane's colour style (1401, 1451 or 1501 for the first type).
  const CColorSet* colors = GetWndColorSet(pane);
  const int id = (colors != nullptr ? colors->GetCursorBaseID() : IDC_SCHEME_CURSOR_BASE[0]) + GetToolType() - 1;
  HCURSOR picture = LoadCursorResource(id);
  if (picture == nullptr) {
    static bool logged = false;
    if (!logged) KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CBaseTool::UpdateCursor no cursor picture %d", id);
    logged = true;
    picture = ::LoadCursor(nullptr, IDC_CROSS);
  }
  ::SetCursor(picture);
  return TRUE;
}
