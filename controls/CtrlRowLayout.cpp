/*
 * Fits one row of controls into a rectangle in two stages, the arithmetic first and the window
 * moves after it. Arrange gives Layout a test for the ids the dialog has; Layout sums the shown
 * items, settles the gap, changes the items' widths and lists a rectangle per control, and Arrange
 * moves the windows there. The fitted widths are stored in the items, so the next call starts from
 * them and not from the widths first given.
 */
#include "controls/CtrlRowLayout.h"

#include <algorithm>

#include "platform/ui/Dialog.h"

CSize CCtrlRowLayout::ContentSize() const {
  CSize size(0, 0);
  for (const CCtrlRowItem& item : m_items) {
    if (!item.IsVisible()) continue;
    size.cx += item.GetRect().Width();
    size.cy = std::max(size.cy, item.GetRect().Height());
  }
  // The margins count even when nothing shows, so a row of hidden controls still takes 2 pixels
  // with a margin of 1.
  size.cy += 2 * m_margin;
  return size;
}

CSize CCtrlRowLayout::GetContentSize(const CDialog* dialog) const { return dialog != nullptr ? ContentSize() : CSize(0, 0); }

int CCtrlRowLayout::GetVisibleCount() const {
  return static_cast<int>(std::count_if(m_items.begin(), m_items.end(), [](const CCtrlRowItem& i) { return i.IsVisible(); }));
}

int CCtrlRowLayout::GapFor(const CRect& row, int contentWidth) const {
  const int n = GetVisibleCount();
  if (n == 0) return m_gap;
  // Shares the free width over n + 1 gaps: two controls of 92 pixels together in a row of 100 give
  // 8 / 3 = 2, below a limit of 5. Controls wider than the row give a negative share, raised to 0.
  return std::max(std::min(m_gap, (row.Width() - contentWidth) / (n + 1)), 0);
}

int CCtrlRowLayout::GetGap(const CRect& row, const CDialog* dialog) const {
  return GapFor(row, GetContentSize(dialog).cx);
}

int CCtrlRowLayout::Layout(const CRect& row, const std::function<bool(int id)>& exists,
                           std::vector<CtrlRowPlacement>* moves) {
  if (moves != nullptr) moves->clear();
  const CSize content = ContentSize();
  const int height = content.cy;
  const int n = GetVisibleCount();
  if (n == 0) return height;
  const int gap = GapFor(row, content.cx);
  const int needed = gap * (n + 1) + content.cx;
  const int available = row.Width();

  // Too narrow: the first controls that can shrink give up their width first. Room to spare: the first that
  // can grow take it first, and what none can take stays free.
  const bool shrink = needed > available;
  int room = shrink ? needed - available : available - needed;
  for (CCtrlRowItem& item : m_items) {
    if (room <= 0) break;
    if (!item.IsVisible()) continue;
    const CRect& r = item.GetRect();
    // With 120 needed and 100 available, room is 20: a first control 60 wide with a least width of
    // 45 gives 15, the next one 5.
    const int take = std::min(room, shrink ? r.Width() - item.GetMinWidth() : item.GetMaxWidth() - r.Width());
    item.SetRect(CRect(r.left, r.top, r.right + (shrink ? -take : take), r.bottom));
    room -= take;
  }
  if (shrink && room > 0) return height;  // even the least widths do not fit: the controls stay where they are

  std::vector<const CCtrlRowItem*> left, centre, right;
  for (const CCtrlRowItem& item : m_items) {
    if (!item.IsVisible()) continue;
    if (item.GetAlignment() == kCtrlRowAlignCentre) centre.push_back(&item);
    else if (item.GetAlignment() == kCtrlRowAlignRight) right.push_back(&item);
    else left.push_back(&item);
  }
  auto place = [&](const CCtrlRowItem& item, int x) {
    const CRect& r = item.GetRect();
    const int top = row.top + (height - r.Height()) / 2;
    if (moves != nullptr) moves->push_back({item.GetID(), CRect(x, top, x + r.Width(), top + r.Height())});
  };

  int x = row.left;
  for (const CCtrlRowItem* item : left) {
    if (!exists(item->GetID())) continue;
    x += gap;
    place(*item, x);
    x += item->GetRect().Width();
  }
  const int leftEnd = x;

  x = row.right;
  for (const CCtrlRowItem* item : right) {
    if (!exists(item->GetID())) continue;
    x -= item->GetRect().Width() + gap;
    place(*item, x);
  }
  const int rightStart = x;

  // Counts a gap before each control and one after the last, which keeps the group off the right
  // one; controls the dialog lacks count too. One 50-pixel control with gap 5 in a row from 0 to
  // 300 gives total 60, start 120 and a place from 125 to 175.
  int total = gap * (static_cast<int>(centre.size()) + 1);
  for (const CCtrlRowItem* item : centre) total += item->GetRect().Width();
  // Centred, but pushed right off the left group and then left off the right group (the right bound wins).
  int start = std::max(leftEnd, row.left + (available - total) / 2);
  start = std::min(start, rightStart - total);
  for (const CCtrlRowItem* item : centre) {
    if (!exists(item->GetID())) continue;
    const int at = start + gap;
    place(*item, at);
    start = at + item->GetRect().Width();
  }
  return height;
}

int CCtrlRowLayout::Arrange(const CRect& row, CDialog* dialog) {
  if (dialog == nullptr) return 0;
  std::vector<CtrlRowPlacement> moves;
  const int height = Layout(row, [dialog](int id) { return dialog->GetDlgItem(id) != nullptr; }, &moves);
  for (const CtrlRowPlacement& move : moves)
    if (CWnd* control = dialog->GetDlgItem(move.id)) control->MoveWindow(move.rect, TRUE);
  return height;
}
