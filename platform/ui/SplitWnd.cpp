/*
 * Keeps a list of owned pane windows in step with the rectangles of a CArea: pane i sits at area
 * i, and the methods rely on that pairing. A change alters the area's rectangles first, then moves
 * the affected windows to them; where the order may have changed SortPanes renumbers both sides,
 * and OnAction comes last. A bar drag runs from OnLButtonDown through OnMouseMove to OnLButtonUp
 * with its state in Impl, and puts off sorting and the report until the button is released.
 */
#include "platform/ui/SplitWnd.h"

#include <algorithm>
#include <set>

#include "platform/core/Object.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"

struct CKVSplitWnd::Impl {
  CArea area;
  std::vector<std::unique_ptr<CWnd>> panes;  // in area order
  COLORREF background = RGB(0, 0, 0);
  bool tracking = false;
  CArea::Bar bar;
  int barStart = 0;  // the pointer's coordinate across the bar when the drag started or last moved it
  bool barMoved = false;
};

CKVSplitWnd::CKVSplitWnd() : m_d(std::make_unique<Impl>()) {}

CKVSplitWnd::~CKVSplitWnd() { DestroyPanes(); }

BOOL CKVSplitWnd::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  return CWnd::Create("KVSplitWnd", "", style, rect, parent, id);
}

CWnd* CKVSplitWnd::MakePane(const CRuntimeClass* cls, void* param, const CRect& rect) {
  if (cls == nullptr) return nullptr;
  // Owned here until the window exists, so an object that is no CWnd or whose Create fails is
  // deleted; on success the caller takes the raw pointer into panes.
  std::unique_ptr<CObject> object(cls->CreateObject());
  auto* wnd = dynamic_cast<CWnd*>(object.get());
  if (wnd == nullptr) return nullptr;
  // With ids 0xE900 and 0xE902 in use, the new pane gets 0xE901.
  std::set<int> used;
  for (const auto& p : m_d->panes) used.insert(p->GetDlgCtrlID());
  UINT id = kFirstPaneId;
  while (used.count(static_cast<int>(id))) ++id;
  if (!wnd->Create(cls->m_lpszClassName, "", WS_CHILD | WS_VISIBLE, rect, this, id, param)) return nullptr;
  object.release();
  return wnd;
}

BOOL CKVSplitWnd::CreatePanes(const CArea& area, const std::vector<void*>& params,
                              const std::vector<const CRuntimeClass*>& classes) {
  DestroyPanes();
  m_d->area = area;
  CRect client;
  GetClientRect(&client);
  // With an empty client area the area keeps its own size, and OnSize fits it later.
  if (!client.IsRectEmpty() && !(m_d->area.GetSize() == CSize(client.Width(), client.Height()))) {
    m_d->area.Resize(client.Width(), client.Height());
  }
  for (int i = 0; i < m_d->area.GetAreaCount(); ++i) {
    // For three areas and two classes, areas 0 and 1 take classes 0 and 1, and area 2 takes class
    // 1 again. With no classes MakePane gets null and the making fails at the first area.
    const CRuntimeClass* cls = classes.empty() ? nullptr : classes[std::min<size_t>(i, classes.size() - 1)];
    void* param = static_cast<size_t>(i) < params.size() ? params[i] : nullptr;
    CWnd* pane = MakePane(cls, param, m_d->area.GetAreaRect(i));
    if (pane == nullptr) {
      // Drops the areas that got no window, so areas and panes stay equal in number.
      m_d->area.SetAreaCount(i);
      return FALSE;
    }
    m_d->panes.emplace_back(pane);
  }
  SortPanes();
  return TRUE;
}

void CKVSplitWnd::DestroyPanes() {
  for (auto& pane : m_d->panes) pane->DestroyWindow();
  m_d->panes.clear();
  m_d->area.SetAreaCount(0);
}

int CKVSplitWnd::GetPaneCount() const { return static_cast<int>(m_d->panes.size()); }

CWnd* CKVSplitWnd::GetPane(int index) const {
  return index >= 0 && index < GetPaneCount() ? m_d->panes[index].get() : nullptr;
}

int CKVSplitWnd::GetPaneIndex(const CWnd* pane) const {
  for (int i = 0; i < GetPaneCount(); ++i) {
    if (m_d->panes[i].get() == pane) return i;
  }
  return -1;
}

const CArea& CKVSplitWnd::GetArea() const { return m_d->area; }

CRect CKVSplitWnd::GetPaneRect(int index) const {
  return index >= 0 && index < GetPaneCount() ? m_d->area.GetAreaRect(index) : CRect();
}

BOOL CKVSplitWnd::CheckCanSplit(const CWnd* pane, int type) const {
  const int i = GetPaneIndex(pane);
  return i >= 0 && m_d->area.CanSplit(i, type);
}

BOOL CKVSplitWnd::Split(CWnd* pane, int type, const std::vector<void*>& params) {
  return pane != nullptr && Split(pane, type, params, pane->GetRuntimeClass());
}

BOOL CKVSplitWnd::Split(CWnd* pane, int type, const std::vector<void*>& params, const CRuntimeClass* newClass) {
  const int i = GetPaneIndex(pane);
  if (i < 0) return FALSE;
  // Copied before the split shrinks it, for the undo below.
  const CRect whole = m_d->area.GetAreaRect(i);
  const int before = GetPaneCount();
  if (!m_d->area.Split(i, type)) return FALSE;
  const CRuntimeClass* cls = newClass;
  // The new areas are taken to stand after the old ones, so area k pairs with the pane appended at
  // k.
  for (int k = before; k < m_d->area.GetAreaCount(); ++k) {
    const size_t p = static_cast<size_t>(k - before);
    CWnd* made = MakePane(cls, p < params.size() ? params[p] : nullptr, m_d->area.GetAreaRect(k));
    if (made == nullptr) {
      // Undone: the panes made for the split go and the pane keeps its whole room.
      while (GetPaneCount() > before) {
        m_d->panes.back()->DestroyWindow();
        m_d->panes.pop_back();
      }
      m_d->area.SetAreaCount(before);
      m_d->area.SetAreaRect(i, whole);
      return FALSE;
    }
    m_d->panes.emplace_back(made);
  }
  // Moved only once all new panes exist, so the undo above need not move it back.
  pane->MoveWindow(m_d->area.GetAreaRect(i));
  SortPanes();
  Invalidate();
  OnAction(kActionSplit);
  return TRUE;
}

BOOL CKVSplitWnd::CanMergedBy(const CWnd* pane, int side) const {
  const int i = GetPaneIndex(pane);
  return i >= 0 && m_d->area.CanMerge(i, side);
}

BOOL CKVSplitWnd::MergedBy(CWnd* pane, int side) {
  const int i = GetPaneIndex(pane);
  std::vector<int> grown;
  if (i < 0 || !m_d->area.Merge(i, side, &grown)) return FALSE;
  // Taken out of the list before its window is destroyed, so code run by the destruction no longer
  // finds it as a pane. The indexes in grown are used after the erase, so they must count without
  // the merged pane.
  std::unique_ptr<CWnd> gone = std::move(m_d->panes[i]);
  m_d->panes.erase(m_d->panes.begin() + i);
  gone->DestroyWindow();
  gone.reset();
  for (int g : grown) m_d->panes[g]->MoveWindow(m_d->area.GetAreaRect(g));
  SortPanes();
  OnAction(kActionMerge);
  return TRUE;
}

BOOL CKVSplitWnd::MoveBar(CPoint from, CPoint to) {
  std::vector<int> moved;
  if (!m_d->area.MoveBar(from, to, &moved)) return FALSE;
  for (int i : moved) m_d->panes[i]->MoveWindow(m_d->area.GetAreaRect(i));
  SortPanes();
  Invalidate();
  OnAction(kActionLayout);
  return TRUE;
}

BOOL CKVSplitWnd::IsTracking() const { return m_d->tracking; }

CKVSplitWnd::Layout CKVSplitWnd::SaveLayout() const {
  Layout layout;
  for (int i = 0; i < GetPaneCount(); ++i) {
    layout.panes.push_back(m_d->panes[i].get());
    layout.rects.push_back(m_d->area.GetAreaRect(i));
  }
  return layout;
}

BOOL CKVSplitWnd::RestoreLayout(const Layout& layout) {
  if (layout.panes.size() != m_d->panes.size() || layout.rects.size() != layout.panes.size()) return FALSE;
  std::vector<std::unique_ptr<CWnd>> reordered(m_d->panes.size());
  // This loop only checks; panes move in the next one. The saved pointers are compared with the
  // current panes, not followed. For panes A and B, a layout of A, A fails at its second entry.
  for (size_t k = 0; k < layout.panes.size(); ++k) {
    const int i = GetPaneIndex(layout.panes[k]);
    if (i < 0 || reordered[k] != nullptr) return FALSE;
    for (size_t j = 0; j < k; ++j) {
      if (layout.panes[j] == layout.panes[k]) return FALSE;
    }
  }
  for (size_t k = 0; k < layout.panes.size(); ++k) {
    // Entries already moved out are null, so each later lookup still finds its own pane.
    reordered[k] = std::move(m_d->panes[GetPaneIndex(layout.panes[k])]);
  }
  m_d->panes = std::move(reordered);
  for (size_t k = 0; k < layout.rects.size(); ++k) m_d->area.SetAreaRect(static_cast<int>(k), layout.rects[k]);
  PlacePanes();
  SortPanes();
  Invalidate();
  OnAction(kActionLayout);
  return TRUE;
}

void CKVSplitWnd::SetBackgroundColor(COLORREF color) {
  m_d->background = color;
  Invalidate();
}

void CKVSplitWnd::OnAction(int) {}

void CKVSplitWnd::PlacePanes() {
  for (int i = 0; i < GetPaneCount(); ++i) m_d->panes[i]->MoveWindow(m_d->area.GetAreaRect(i));
}

// The order is read as old indexes in their new sequence: with 2, 0, 1 the pane from place 2 comes
// first. It must name each pane exactly once, since a pane left out would be deleted with the old
// list. Pane indexes held from before the call may be stale after it.
void CKVSplitWnd::SortPanes() {
  std::vector<int> order;
  m_d->area.Sort(&order);
  std::vector<std::unique_ptr<CWnd>> sorted;
  for (int i : order) sorted.push_back(std::move(m_d->panes[i]));
  m_d->panes = std::move(sorted);
}

void CKVSplitWnd::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(client, m_d->background);
}

void CKVSplitWnd::OnSize(UINT, int cx, int cy) {
  // A size of zero, as when minimised, is ignored, so the panes keep their last layout.
  if (cx <= 0 || cy <= 0) return;
  if (m_d->area.GetAreaCount() == 0) {
    m_d->area.SetSize(cx, cy);
    return;
  }
  m_d->area.Resize(cx, cy);
  PlacePanes();
  OnAction(kActionResize);
}

void CKVSplitWnd::OnLButtonDown(UINT, CPoint point) {
  if (!m_d->area.HitBar(point, &m_d->bar)) return;
  m_d->tracking = true;
  m_d->barMoved = false;
  m_d->barStart = m_d->bar.vertical ? point.x : point.y;
  SetCapture();
}

void CKVSplitWnd::OnMouseMove(UINT, CPoint point) {
  if (!m_d->tracking) return;
  const int at = m_d->bar.vertical ? point.x : point.y;
  const int moved = m_d->area.MoveBar(m_d->bar, at - m_d->barStart);
  if (moved == 0) return;
  // Advances by what the bar did, not by what the pointer asked. With start 100, pointer 130 and a
  // bar that could go only 20, the start becomes 120, so the pointer must come back past 120
  // before the bar turns round.
  m_d->barStart += moved;
  m_d->barMoved = true;
  // The panes are not sorted during the drag, because before and after hold pane indexes that
  // sorting could make wrong.
  for (int i : m_d->bar.before) m_d->panes[i]->MoveWindow(m_d->area.GetAreaRect(i));
  for (int i : m_d->bar.after) m_d->panes[i]->MoveWindow(m_d->area.GetAreaRect(i));
  Invalidate();
}

void CKVSplitWnd::OnLButtonUp(UINT flags, CPoint point) {
  if (!m_d->tracking) return;
  // Takes in the release point while tracking is still set; without it OnMouseMove returns at
  // once.
  OnMouseMove(flags, point);
  m_d->tracking = false;
  ReleaseCapture();
  // A click on a bar that moves nothing is not reported.
  if (!m_d->barMoved) return;
  SortPanes();
  OnAction(kActionLayout);
}

void CKVSplitWnd::OnDestroy() { DestroyPanes(); }
