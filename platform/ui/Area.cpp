/*
 * Divides a rectangle into areas separated by bars and keeps them as plain rectangles in m_rects,
 * named by index. Much of the code is written once for both directions: axis picks x or y, and Lo
 * and Hi read or write the matching edge. Bars are not stored; they are gaps of m_bar pixels
 * between facing edges, which CanMerge, Merge and HitBar find by exact comparison, so code that
 * moves an edge must move its partner across the bar equally. Merge and Sort renumber areas, so
 * indices held outside go stale.
 */
#include "platform/ui/Area.h"

#include <algorithm>
#include <numeric>

namespace {

// Edges along one axis: 0 is x (left/right), 1 is y (top/bottom).
int& Lo(CRect& r, int axis) { return axis == 0 ? r.left : r.top; }
int& Hi(CRect& r, int axis) { return axis == 0 ? r.right : r.bottom; }
int Lo(const CRect& r, int axis) { return axis == 0 ? r.left : r.top; }
int Hi(const CRect& r, int axis) { return axis == 0 ? r.right : r.bottom; }
int Extent(const CSize& s, int axis) { return axis == 0 ? s.cx : s.cy; }
int Coord(CPoint p, int axis) { return axis == 0 ? p.x : p.y; }

// Maps an edge coordinate when the extent along an axis changes from before to after. Edges on the outer border
// stay on it; a right (or bottom) edge moves in proportion; a left (or top) edge follows the edge before its bar.
int ScaleEdge(int edge, bool leading, int before, int after, int border, int bar) {
  if (leading && edge <= border) return border;
  if (!leading && edge >= before - border) return after - border;
  const int inner = std::max(1, before - 2 * border);
  const int from = leading ? edge - bar : edge;
  // Size 100 to 200, border 1, bar 2: a right edge at 49 goes to 1 + 48 * 198 / 98 = 97. The left
  // edge across the bar, at 51, is scaled as 49 and gets the bar back, 99, so rounding cannot
  // change the bar's width.
  const long long scaled = border + static_cast<long long>(from - border) * (after - 2 * border) / inner;
  return static_cast<int>(scaled) + (leading ? bar : 0);
}

}  // namespace

CArea::CArea(int barWidth, int border, int minSize) : m_bar(barWidth), m_border(border), m_minSize(minSize) {}

void CArea::SetSize(int cx, int cy) { m_size = CSize(cx, cy); }

void CArea::SetSingleArea() {
  m_rects.assign(1, CRect(m_border, m_border, m_size.cx - m_border, m_size.cy - m_border));
}

BOOL CArea::SetAreaCount(int count) {
  if (count < 0 || count > kMaxAreas) return FALSE;
  m_rects.resize(static_cast<size_t>(count));
  return TRUE;
}

CRect CArea::GetAreaRect(int index) const {
  return index >= 0 && index < GetAreaCount() ? m_rects[index] : CRect();
}

BOOL CArea::SetAreaRect(int index, const CRect& rect) {
  if (index < 0 || index >= GetAreaCount()) return FALSE;
  m_rects[index] = rect;
  return TRUE;
}

BOOL CArea::IsValid() const {
  if (m_rects.empty()) return FALSE;
  const CRect inner(m_border, m_border, m_size.cx - m_border, m_size.cy - m_border);
  for (size_t i = 0; i < m_rects.size(); ++i) {
    const CRect& r = m_rects[i];
    if (r.Width() < m_minSize || r.Height() < m_minSize) return FALSE;
    if (r.left < inner.left || r.top < inner.top || r.right > inner.right || r.bottom > inner.bottom) return FALSE;
    for (size_t j = i + 1; j < m_rects.size(); ++j) {
      CRect both;
      // Touching areas pass: only an overlap counts, and the bar's gap is not checked here.
      if (both.IntersectRect(r, m_rects[j])) return FALSE;
    }
  }
  return TRUE;
}

// m_minSize is not applied here, so a strong shrink can leave areas that IsValid refuses.
void CArea::Resize(int cx, int cy) {
  const CSize before = m_size;
  m_size = CSize(cx, cy);
  for (CRect& r : m_rects) {
    for (int axis = 0; axis < 2; ++axis) {
      const int from = Extent(before, axis), to = Extent(m_size, axis);
      Lo(r, axis) = ScaleEdge(Lo(r, axis), true, from, to, m_border, m_bar);
      Hi(r, axis) = ScaleEdge(Hi(r, axis), false, from, to, m_border, m_bar);
    }
  }
}

BOOL CArea::CanSplit(int index, int type) const {
  if (index < 0 || index >= GetAreaCount() || type < kSplitColumns2 || type > kSplitRows3) return FALSE;
  const int parts = type >= kSplitColumns3 ? 3 : 2;
  // A split adds parts - 1 areas: from 31, two parts fit the limit of 32 and three do not.
  if (GetAreaCount() + parts - 1 > kMaxAreas) return FALSE;
  const int axis = type % 2 == 0 ? 0 : 1;
  const CRect& r = m_rects[index];
  const int room = Hi(r, axis) - Lo(r, axis) - (parts - 1) * m_bar;
  return room / parts >= m_minSize ? TRUE : FALSE;
}

BOOL CArea::Split(int index, int type) {
  if (!CanSplit(index, type)) return FALSE;
  const int parts = type >= kSplitColumns3 ? 3 : 2;
  const int axis = type % 2 == 0 ? 0 : 1;
  // A copy, since the first part overwrites this element and push_back may move the vector's
  // storage.
  const CRect whole = m_rects[index];
  const int room = Hi(whole, axis) - Lo(whole, axis) - (parts - 1) * m_bar;
  int start = Lo(whole, axis);
  for (int p = 0; p < parts; ++p) {
    CRect part = whole;
    Lo(part, axis) = start;
    // The last part takes the division's remainder: 1 to 99 in three with bar 2 leaves room 94 and
    // gives widths 31, 31 and 32.
    Hi(part, axis) = p == parts - 1 ? Hi(whole, axis) : start + room / parts;
    start = Hi(part, axis) + m_bar;
    if (p == 0) {
      m_rects[index] = part;
    } else {
      m_rects.push_back(part);
    }
  }
  return TRUE;
}

BOOL CArea::CanMerge(int index, int side) const {
  if (index < 0 || index >= GetAreaCount() || side < kMergeLeft || side > kMergeBottom) return FALSE;
  const CRect& a = m_rects[index];
  const int axis = side % 2 == 0 ? 0 : 1;  // the axis across the shared bar
  const int along = 1 - axis;
  const bool before = side < kMergeRight;
  // The neighbours whose edge faces the area across one bar, sorted along the edge.
  std::vector<CRect> facing;
  for (int i = 0; i < GetAreaCount(); ++i) {
    if (i == index) continue;
    const CRect& n = m_rects[i];
    const bool faces = before ? Hi(n, axis) + m_bar == Lo(a, axis) : Lo(n, axis) == Hi(a, axis) + m_bar;
    // The overlap along the edge must be real; a neighbour that only meets the area at a corner or
    // starts past the crossing bar does not count.
    if (!faces || Hi(n, along) <= Lo(a, along) || Lo(n, along) >= Hi(a, along)) continue;
    facing.push_back(n);
  }
  if (facing.empty()) return FALSE;
  std::sort(facing.begin(), facing.end(),
            [along](const CRect& x, const CRect& y) { return Lo(x, along) < Lo(y, along); });
  // They must cover the edge exactly: no neighbour sticking out, no gap but bars between them.
  if (Lo(facing.front(), along) != Lo(a, along) || Hi(facing.back(), along) != Hi(a, along)) return FALSE;
  for (size_t i = 1; i < facing.size(); ++i) {
    if (Lo(facing[i], along) != Hi(facing[i - 1], along) + m_bar) return FALSE;
  }
  return TRUE;
}

BOOL CArea::Merge(int index, int side, std::vector<int>* grown) {
  if (!CanMerge(index, side)) return FALSE;
  const CRect a = m_rects[index];
  const int axis = side % 2 == 0 ? 0 : 1;
  const int along = 1 - axis;
  const bool before = side < kMergeRight;
  std::vector<int> changed;
  for (int i = 0; i < GetAreaCount(); ++i) {
    if (i == index) continue;
    CRect& n = m_rects[i];
    // The same test as in CanMerge, so the areas that grow are the ones it checked; a is a copy,
    // so earlier growth does not disturb it.
    const bool faces = before ? Hi(n, axis) + m_bar == Lo(a, axis) : Lo(n, axis) == Hi(a, axis) + m_bar;
    if (!faces || Hi(n, along) <= Lo(a, along) || Lo(n, along) >= Hi(a, along)) continue;
    if (before) {
      Hi(n, axis) = Hi(a, axis);
    } else {
      Lo(n, axis) = Lo(a, axis);
    }
    // Indices as they will be after the erase: with area 1 removed, neighbour 3 is reported as 2.
    changed.push_back(i > index ? i - 1 : i);
  }
  m_rects.erase(m_rects.begin() + index);
  if (grown) *grown = changed;
  return TRUE;
}

BOOL CArea::HitBar(CPoint point, Bar* bar) const {
  for (const CRect& r : m_rects) {
    if (r.PtInRect(point)) return FALSE;
  }
  for (int axis = 0; axis < 2; ++axis) {
    const int along = 1 - axis;
    const int c = Coord(point, axis), d = Coord(point, along);
    // An area whose trailing edge the point lies just past, within the area's stretch along the bar.
    for (const CRect& r : m_rects) {
      // Where two bars cross in a 2 x 2 grid, no area's stretch covers the point, so the crossing
      // itself is no hit.
      if (!(c >= Hi(r, axis) && c < Hi(r, axis) + m_bar && d >= Lo(r, along) && d < Hi(r, along))) continue;
      Bar found;
      found.vertical = axis == 0;
      found.position = Hi(r, axis);
      // Grow the bar's stretch over every edge on its line that touches it (across crossing bars too).
      int lo = Lo(r, along), hi = Hi(r, along);
      std::vector<bool> taken(m_rects.size(), false);
      // Each new area can widen the stretch and bring others within reach, so passes repeat until
      // one adds nothing. In a 2 x 2 grid in reading order, a hit beside area 0 on the vertical
      // bar ends with before 0, 2 and after 1, 3.
      for (bool grew = true; grew;) {
        grew = false;
        for (size_t i = 0; i < m_rects.size(); ++i) {
          const CRect& n = m_rects[i];
          if (taken[i] || Lo(n, along) > hi + m_bar || Hi(n, along) < lo - m_bar) continue;
          const bool isBefore = Hi(n, axis) == found.position;
          const bool isAfter = Lo(n, axis) == found.position + m_bar;
          if (!isBefore && !isAfter) continue;
          taken[i] = true;
          (isBefore ? found.before : found.after).push_back(static_cast<int>(i));
          lo = std::min(lo, Lo(n, along));
          hi = std::max(hi, Hi(n, along));
          grew = true;
        }
      }
      if (found.after.empty()) continue;  // the outer border, not a bar
      if (bar) *bar = found;
      return TRUE;
    }
  }
  return FALSE;
}

// The bar's indices are used as they stand, so no Split, Merge or Sort may come between HitBar and
// this call.
int CArea::MoveBar(const Bar& bar, int delta) {
  const int axis = bar.vertical ? 0 : 1;
  int lowest = delta, highest = delta;
  // Lo + m_minSize - Hi is minus the room an area can give: 48 wide with minimum 10 limits a delta
  // of -60 to -38.
  for (int i : bar.before) lowest = std::max(lowest, Lo(m_rects[i], axis) + m_minSize - Hi(m_rects[i], axis));
  for (int i : bar.after) highest = std::min(highest, Hi(m_rects[i], axis) - m_minSize - Lo(m_rects[i], axis));
  // The 0 bound keeps an area already below the minimum from pushing the bar the opposite way.
  const int moved = delta < 0 ? std::min(0, lowest) : std::max(0, highest);
  if (moved == 0) return 0;
  for (int i : bar.before) Hi(m_rects[i], axis) += moved;
  for (int i : bar.after) Lo(m_rects[i], axis) += moved;
  return moved;
}

BOOL CArea::MoveBar(CPoint from, CPoint to, std::vector<int>* moved) {
  Bar bar;
  if (!HitBar(from, &bar)) return FALSE;
  const int axis = bar.vertical ? 0 : 1;
  const int distance = MoveBar(bar, Coord(to, axis) - Coord(from, axis));
  if (moved) {
    moved->clear();
    if (distance != 0) {
      *moved = bar.before;
      moved->insert(moved->end(), bar.after.begin(), bar.after.end());
      std::sort(moved->begin(), moved->end());
    }
  }
  // TRUE says a bar was hit, even when the clamp left it in place; moved is then empty.
  return TRUE;
}

void CArea::Sort(std::vector<int>* order) {
  std::vector<int> idx(m_rects.size());
  std::iota(idx.begin(), idx.end(), 0);
  std::stable_sort(idx.begin(), idx.end(), [this](int a, int b) {
    const CRect& x = m_rects[a];
    const CRect& y = m_rects[b];
    return x.top != y.top ? x.top < y.top : x.left < y.left;
  });
  std::vector<CRect> sorted;
  for (int i : idx) sorted.push_back(m_rects[i]);
  m_rects = std::move(sorted);
  // Read as order[new] = old: two areas on one row, stored right then left, give 1, 0.
  if (order) *order = idx;
}
