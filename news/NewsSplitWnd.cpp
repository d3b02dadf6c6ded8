/*
 * Arranges the headline list and the story view one above the other with a bar between them.
 * CreateChildren builds the panes from a given area, ShowDetail and AddPaneBelow change the
 * arrangement later, and the mouse handlers let the user drag the bar. The arrangement last
 * settled on is kept in m_lastArea; OnSize works from it while its pane count still fits, so that
 * repeated resizing does not wear down the proportions. The end of a drag writes the type and the
 * heights to the pane's mode data.
 */
#include "news/NewsSplitWnd.h"

#include <algorithm>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "news/NewsChildWnd.h"
#include "news/NewsGrid.h"
#include "news/NewsModeData.h"
#include "news/NewsPaneWnd.h"
#include "news/NewsDetailWnd.h"
#include "news/NewsTitleWnd.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"

CNewsSplitWnd::CNewsSplitWnd() = default;

CNewsSplitWnd::~CNewsSplitWnd() = default;

CNewsPaneWnd* CNewsSplitWnd::GetPaneWnd() const { return dynamic_cast<CNewsPaneWnd*>(GetParent()); }

CNewsModeData* CNewsSplitWnd::GetModeData() const {
  CNewsPaneWnd* pane = GetPaneWnd();
  return pane != nullptr ? pane->GetNewsModeData() : nullptr;
}

const CRuntimeClass* CNewsSplitWnd::ChildClass(int index) const {
  CNewsPaneWnd* pane = GetPaneWnd();
  return pane != nullptr ? pane->GetChildClass(index) : nullptr;
}

bool CNewsSplitWnd::IsHeadlineList(const CWnd* pane) { return dynamic_cast<const CNewsTitleWnd*>(pane) != nullptr; }

// Any news child that is not a headline list counts as a story view; a null pointer or another
// kind of window is neither.
bool CNewsSplitWnd::IsStoryView(const CWnd* pane) {
  return dynamic_cast<const CNewsChildWnd*>(pane) != nullptr && !IsHeadlineList(pane);
}

CNewsChildWnd* CNewsSplitWnd::GetChild(int index) const { return dynamic_cast<CNewsChildWnd*>(GetPane(index)); }

CNewsTitleWnd* CNewsSplitWnd::GetHeadlineList() const { return dynamic_cast<CNewsTitleWnd*>(GetPane(0)); }

// The active child and the kept area belong to earlier panes, so both are dropped first; after a
// failure OnSize has no old area to scale.
BOOL CNewsSplitWnd::CreateChildren(const CArea& area, CNewsModeData* data,
                                   const std::vector<const CRuntimeClass*>& classes) {
  m_active = nullptr;
  m_hasLastArea = false;
  if (!CreatePanes(area, {data, data}, classes)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CNewsSplitWnd: the panes of %d areas cannot be made", area.GetAreaCount());
    return FALSE;
  }
  SaveLastArea();
  return TRUE;
}

void CNewsSplitWnd::SaveLastArea() {
  m_lastArea = GetArea();
  m_hasLastArea = true;
}

void CNewsSplitWnd::ShowDetail(int what, BOOL show) {
  if (what != kDetailStory || GetParent() == nullptr || GetPaneCount() == 0) return;
  CNewsModeData* data = GetModeData();
  if (show) {
    const bool two = GetPaneCount() == 2;
    if (!two) AddPaneBelow(GetPane(0), data);
    m_active = two ? nullptr : GetChild(0);
    return;
  }
  // A story standing alone first gets the headline list above it, so that the merge below has a
  // list to fall back on.
  if (GetPaneCount() == 1 && IsStoryView(GetPane(0))) AddPaneBelow(GetPane(0), data);
  if (GetPaneCount() == 2 && MergedBy(GetPane(1), CArea::kMergeTop)) SaveLastArea();
  m_active = GetChild(0);
  CNewsPaneWnd* pane = GetPaneWnd();
  CPaneFrame* frame = pane != nullptr ? pane->GetPaneFrame() : nullptr;
  // The focus moves only while the pane's frame is the active one; hiding a story elsewhere must
  // not pull the keyboard away.
  if (frame != nullptr && frame->IsActiveFrame() && GetPane(0) != nullptr) GetPane(0)->SetFocus();
}

// Adds whichever of the two kinds is lacking: a story view goes below a headline list, but a
// headline list goes above a story view, despite the name. The early returns come before anything
// is changed.
BOOL CNewsSplitWnd::AddPaneBelow(CWnd* pane, CNewsModeData* data) {
  const int index = GetPaneIndex(pane);
  if (index < 0 || !CheckCanSplit(pane, CArea::kSplitRows2)) return FALSE;
  const bool story = IsStoryView(pane);
  const CRuntimeClass* other = ChildClass(story ? 0 : 1);
  if (other == nullptr) return FALSE;
  int top = CNewsModeData::kDefaultSize, down = CNewsModeData::kDefaultSize;
  if (data != nullptr) data->GetSplitSizes(top, down);
  const CRect old = GetPaneRect(index);
  std::vector<CWnd*> before;
  // The windows are noted before the split so that the new one can be recognised as the one not
  // among them.
  for (int i = 0; i < GetPaneCount(); ++i) before.push_back(GetPane(i));
  if (!Split(pane, CArea::kSplitRows2, {data}, other)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CNewsSplitWnd: the %s cannot be made", story ? "headline list" : "story view");
    return FALSE;
  }
  CWnd* made = nullptr;
  for (int i = 0; i < GetPaneCount(); ++i)
    if (std::find(before.begin(), before.end(), GetPane(i)) == before.end()) made = GetPane(i);
  // The upper pane takes its share of the old height less the bar; both keep the area's minimum.
  const int bar = GetArea().GetBarWidth();
  const int least = GetArea().GetMinSize();
  // Sizes of 60 and 40 in a height of 400 with a bar of 4 give 397 * 60 / 100 = 238, so the panes
  // cover 0 to 238 and 242 to 400. The max keeps two zero sizes from dividing by zero.
  int end = old.top + (old.bottom - old.top - bar + 1) * top / std::max(top + down, 1);
  // std::clamp needs ordered limits. In a height too small for two minimums the inner max raises
  // the upper limit to the lower one, and the upper pane gets its minimum.
  end = std::clamp(end, old.top + least, std::max(old.top + least, old.bottom - bar - least));
  const CRect upper(old.left, old.top, old.right, end);
  const CRect lower(old.left, end + bar, old.right, old.bottom);
  Layout layout = SaveLayout();
  // Rectangles are matched by window and not by position, because either the old or the new pane
  // may be the upper one.
  for (size_t k = 0; k < layout.panes.size(); ++k) {
    if (layout.panes[k] == pane) layout.rects[k] = story ? lower : upper;
    if (layout.panes[k] == made) layout.rects[k] = story ? upper : lower;
  }
  RestoreLayout(layout);
  CRect repaint = old;
  repaint.InflateRect(1, 1);
  InvalidateRect(&repaint, TRUE);
  SaveLastArea();
  return TRUE;
}

void CNewsSplitWnd::SetActivePane(CNewsChildWnd* child) {
  if (child == m_active) return;
  // The earlier child is called only while it is still one of the panes, since a merge may have
  // taken it out.
  if (m_active != nullptr && GetPaneIndex(m_active) >= 0) {
    m_active->SetActive(0);
    if (auto* list = dynamic_cast<CNewsTitleWnd*>(m_active)) list->SetSelectionMark(0);
  }
  m_active = child;
  if (auto* list = dynamic_cast<CNewsTitleWnd*>(child)) list->SetSelectionMark(1);
}

void CNewsSplitWnd::InitChildren() {
  for (int i = 0; i < GetPaneCount(); ++i)
    if (CNewsChildWnd* child = GetChild(i)) child->InitChild();
}

void CNewsSplitWnd::RefreshLayoutAll() {
  for (int i = 0; i < GetPaneCount(); ++i)
    if (CNewsChildWnd* child = GetChild(i)) child->RefreshLayout();
}

void CNewsSplitWnd::ResetAll() {
  for (int i = 0; i < GetPaneCount(); ++i)
    if (CNewsChildWnd* child = GetChild(i)) child->ResetChild();
}

void CNewsSplitWnd::NewsArrayChanged(BOOL visibleChanged) {
  for (int i = 0; i < GetPaneCount(); ++i)
    if (CNewsChildWnd* child = GetChild(i)) child->OnNewsArrayChanged(visibleChanged);
}

// The headline lists reload; the story view empties its page.
void CNewsSplitWnd::ReloadChildren() {
  for (int i = 0; i < GetPaneCount(); ++i) {
    if (auto* list = dynamic_cast<CNewsTitleWnd*>(GetPane(i))) list->ReloadList();
    if (auto* story = dynamic_cast<CNewsDetailWnd*>(GetPane(i))) story->ShowBlankPage();
  }
}

// The story view's title bar.
void CNewsSplitWnd::RepaintDetailTitles() {
  for (int i = 0; i < GetPaneCount(); ++i)
    if (IsStoryView(GetPane(i))) GetPane(i)->Invalidate(FALSE);
}

void CNewsSplitWnd::RedrawChildren() {
  Invalidate(FALSE);
  for (int i = 0; i < GetPaneCount(); ++i)
    if (CNewsChildWnd* child = GetChild(i)) child->OnColorsChanged();
}

// One pane wide and n panes high, with n - 1 bars between them. Two panes with a border of 2, a
// minimum of 30 and a bar of 4 need 34 by 68; an empty window counts as one pane.
CSize CNewsSplitWnd::CalcMinSize() const {
  const CArea& area = GetArea();
  const int n = std::max(GetPaneCount(), 1);
  return CSize(2 * area.GetBorder() + area.GetMinSize(),
               2 * area.GetBorder() + n * area.GetMinSize() + (n - 1) * area.GetBarWidth());
}

// The bar moves only as far as the other pane can give without going below its own minimum.
// Heights of 200 and 50 with minimums of 60 and 80 give a delta of -30, hence 170 and 80; when
// both are too low nothing moves.
void CNewsSplitWnd::KeepMinimumHeights(CArea& area, int minUpper, int minLower) {
  if (area.GetAreaCount() != 2) return;
  const CRect upper = area.GetAreaRect(0);
  const CRect lower = area.GetAreaRect(1);
  // Areas that do not lie one below the other in this order, such as two side by side, are left
  // alone.
  if (upper.bottom > lower.top) return;
  int delta = 0;
  if (lower.Height() < minLower && upper.Height() > minUpper)
    delta = -std::min(minLower - lower.Height(), upper.Height() - minUpper);
  else if (upper.Height() < minUpper && lower.Height() > minLower)
    delta = std::min(minUpper - upper.Height(), lower.Height() - minLower);
  CArea::Bar bar;
  // A rectangle's bottom edge is just outside it, so this point falls on the bar.
  if (delta != 0 && area.HitBar(CPoint(upper.left, upper.bottom), &bar)) area.MoveBar(bar, delta);
}

void CNewsSplitWnd::OnSize(UINT type, int cx, int cy) {
  const bool relayout = GetPaneCount() > 0 && type != SIZE_MINIMIZED && cx > 0 && cy > 0 &&
                        !(GetArea().GetSize() == CSize(cx, cy));
  if (!relayout) {
    CPaneSplitWnd::OnSize(type, cx, cy);
    Invalidate(FALSE);
    return;
  }
  const CSize least = CalcMinSize();
  // Below the minimum the panes keep their rectangles until a size comes that can hold them.
  if (cx < least.cx || cy < least.cy) return;
  // The resize and the correction of the heights work on a copy. Shrinking the window and
  // enlarging it again therefore starts from the saved arrangement each time, not from the
  // squeezed one.
  CArea area = m_hasLastArea && m_lastArea.GetAreaCount() == GetPaneCount() ? m_lastArea : GetArea();
  area.Resize(cx, cy);
  if (GetPaneCount() == 2 && GetChild(0) != nullptr && GetChild(1) != nullptr)
    KeepMinimumHeights(area, GetChild(0)->GetMinHeight(), GetChild(1)->GetMinHeight());
  // The base class goes first, so that the rectangles restored below are the ones that stay.
  CPaneSplitWnd::OnSize(type, cx, cy);
  Layout layout = SaveLayout();
  for (size_t k = 0; k < layout.rects.size(); ++k) layout.rects[k] = area.GetAreaRect(static_cast<int>(k));
  RestoreLayout(layout);
  Invalidate(FALSE);
}

void CNewsSplitWnd::OnLButtonDown(UINT flags, CPoint point) {
  CArea::Bar bar;
  // The pointer's distance from the bar's position, which OnMouseMove uses to find the bar from
  // the pointer: a press at 203 on a bar at 200 gives 3.
  if (GetArea().HitBar(point, &bar)) m_grabOffset = (bar.vertical ? point.x : point.y) - bar.position;
  CPaneSplitWnd::OnLButtonDown(flags, point);
}

void CNewsSplitWnd::OnMouseMove(UINT flags, CPoint point) {
  CNewsPaneWnd* pane = GetPaneWnd();
  if (pane == nullptr || !pane->IsReady()) return;
  if (IsTracking() && GetPaneCount() == 2 && GetPaneRect(0).bottom <= GetPaneRect(1).top) {
    CRect client;
    GetClientRect(&client);
    const int border = GetArea().GetBorder();
    const int t = client.top + 2 * border;
    const int u = client.bottom - 2 * border;
    const int m0 = GetChild(0) != nullptr ? GetChild(0)->GetMinHeight() : 0;
    const int m1 = GetChild(1) != nullptr ? GetChild(1)->GetMinHeight() : 0;
    // The limits hold for the bar's middle; the pointer holds the bar where the drag took it.
    const int middle = GetArea().GetBarWidth() / 2;
    int y = point.y - m_grabOffset + middle;
    // With a bar of 4, an offset of 3, u at 396 and m1 at 80, a pointer at 350 puts the middle at
    // 349, which leaves 47 below; y becomes 316 and the pointer is passed on as 317. When neither
    // side can have its minimum, the move is dropped.
    if (y - t > m0 && u - y < m1)
      y = u - m1;
    else if (y - t < m0 && u - y > m1)
      y = t + m0;
    else if (y - t < m0 && u - y < m1)
      return;
    point.y = y + m_grabOffset - middle;
  }
  CPaneSplitWnd::OnMouseMove(flags, point);
}

void CNewsSplitWnd::OnLButtonUp(UINT flags, CPoint point) {
  // Asked before the base class handles the release, as the drag is over afterwards.
  const bool dragged = IsTracking();
  CPaneSplitWnd::OnLButtonUp(flags, point);
  // Only the end of a drag records the arrangement: a click on the frame between the panes changes nothing.
  CNewsModeData* data = GetModeData();
  if (!dragged || data == nullptr) return;
  // When one pane is left after the drag, the type follows the kind of that pane, and the pane
  // becomes the active one.
  if (GetPaneCount() == 1) {
    data->SetType(IsHeadlineList(GetPane(0)) ? kTypeList : kTypeStoryOnly);
    SetActivePane(GetChild(0));
  } else if (GetPaneCount() == 2) {
    // AddPaneBelow reads these sizes as a ratio, so plain heights will do even if the window has
    // another height by then.
    data->SetSplitSizes(GetPaneRect(0).Height(), GetPaneRect(1).Height());
    data->SetType(kTypeListAndStory);
  }
  SaveLastArea();
  if (CNewsPaneWnd* pane = GetPaneWnd()) pane->SetModified(2, TRUE, FALSE);
}

void CNewsSplitWnd::OnSetFocus(CWnd* oldWnd) {
  CPaneSplitWnd::OnSetFocus(oldWnd);
  // With a story view in first place the focus stays where the base class left it.
  if (GetPaneCount() > 0 && IsHeadlineList(GetPane(0))) GetPane(0)->SetFocus();
}

void CNewsSplitWnd::OnRButtonUp(UINT flags, CPoint point) { PassRightButtonUp(this, flags, point); }

void CNewsSplitWnd::OnDrawPaneBorder(CDC* dc, const CRect& paneRect) {
  CColorSet* colors = GetWndColorSet(this);
  DrawPartFrame(dc, paneRect, colors != nullptr ? colors->GetColor(CLR_BACKGROUND) : RGB(0, 0, 0));
}

void CNewsSplitWnd::OnPaint(CDC& dc) { Paint(dc); }

void CNewsSplitWnd::Paint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  CColorSet* colors = GetWndColorSet(this);
  dc.FillSolidRect(client, colors != nullptr ? colors->GetColor(CLR_BACKGROUND) : RGB(0, 0, 0));
  // The frames come after the fill, which covers the whole client area and would wipe them out.
  for (int i = 0; i < GetPaneCount(); ++i) OnDrawPaneBorder(&dc, GetPaneRect(i));
}

LRESULT CNewsSplitWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Paint fills the client area itself, so erasing it first would only add flicker.
  if (message == WM_ERASEBKGND && GetPaneCount() > 0) return TRUE;
  return CPaneSplitWnd::WindowProc(message, wParam, lParam);
}
