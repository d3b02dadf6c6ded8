#include "platform/ui/GalleryPopup.h"

#include <algorithm>
#include <utility>

#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/WndInternal.h"

CGalleryPopup::CGalleryPopup() = default;

CGalleryPopup::~CGalleryPopup() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

void CGalleryPopup::SetLayout(CSize size, int itemsWidth) {
  m_size = size;
  m_itemsWidth = itemsWidth;
  m_items.clear();
  m_rects.clear();
}

void CGalleryPopup::AddItem(const Item& item) {
  // The next item starts after the last one, or on a new row when it would pass the items' width; a label
  // stands on a row of its own.
  int x = 0;
  int y = 0;
  int rowBottom = 0;
  if (!m_rects.empty()) {
    const CRect& last = m_rects.back();
    x = last.right;
    y = last.top;
    for (const CRect& r : m_rects)
      if (r.top == y) rowBottom = std::max(rowBottom, r.bottom);
    if (m_items.back().label) x = m_itemsWidth;
  }
  CRect rect;
  if (item.label) {
    if (x > 0) y = rowBottom;
    rect = CRect(0, y, m_itemsWidth, y + kLabelHeight);
  } else {
    if (x > 0 && x + item.size.cx > m_itemsWidth) {
      x = 0;
      y = rowBottom;
    }
    rect = CRect(x, y, x + item.size.cx, y + item.size.cy);
  }
  m_items.push_back(item);
  m_rects.push_back(rect);
}

CRect CGalleryPopup::GetItemRect(int index) const {
  return index >= 0 && index < static_cast<int>(m_rects.size()) ? m_rects[static_cast<size_t>(index)] : CRect();
}

int CGalleryPopup::ItemFromPoint(CPoint point) const {
  for (size_t i = 0; i < m_rects.size(); ++i)
    if (!m_items[i].label && m_rects[i].PtInRect(point)) return static_cast<int>(i);
  return -1;
}

BOOL CGalleryPopup::Popup(CPoint at, CWnd* parent, ChooseHandler handler) {
  m_handler = std::move(handler);
  m_hot = -1;
  const CRect place(at.x, at.y, at.x + m_size.cx, at.y + m_size.cy);
  if (GetSafeHwnd() == nullptr) {
    if (!CreateEx(0, "GalleryPopup", std::string(), WS_POPUP, place, parent, 0)) return FALSE;
    // A pop-up as menus are: a click outside closes it and the keys come to it while it is open.
    wndlayer::MakePopupWindow(this, [this] { m_open = false; });
  }
  MoveWindow(place.left, place.top, m_size.cx, m_size.cy, FALSE);
  ShowWindow(SW_SHOW);
  m_open = true;
  SetFocus();
  return TRUE;
}

void CGalleryPopup::DrawGallery(CDC& dc) {
  const CRect whole(0, 0, m_size.cx, m_size.cy);
  dc.FillSolidRect(whole, GetSysColor(COLOR_WINDOW));
  dc.Draw3dRect(whole, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW));
  dc.SetBkMode(TRANSPARENT);
  for (size_t i = 0; i < m_items.size(); ++i) {
    const Item& item = m_items[i];
    CRect rect = m_rects[i];
    if (item.label) {
      dc.FillSolidRect(rect, GetSysColor(COLOR_BTNFACE));
      dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
      CRect text = rect;
      text.DeflateRect(kButtonInset * 2, 0);
      dc.DrawText(item.text, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
      continue;
    }
    // A button: its face inset inside the item, raised, the one under the mouse in the highlight colours.
    rect.DeflateRect(kButtonInset, kButtonInset);
    const bool hot = static_cast<int>(i) == m_hot;
    dc.FillSolidRect(rect, GetSysColor(hot ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
    dc.Draw3dRect(rect, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
    dc.SetTextColor(GetSysColor(hot ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT));
    dc.DrawText(item.text, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
  }
}

void CGalleryPopup::OnPaint(CDC& dc) { DrawGallery(dc); }

void CGalleryPopup::OnMouseMove(UINT /*flags*/, CPoint point) {
  const int hot = ItemFromPoint(point);
  if (hot == m_hot) return;
  m_hot = hot;
  Invalidate(FALSE);
}

void CGalleryPopup::OnLButtonUp(UINT /*flags*/, CPoint point) {
  const int index = ItemFromPoint(point);
  if (index >= 0) Choose(index);
}

void CGalleryPopup::OnKeyDown(UINT ch, UINT /*repeat*/, UINT /*flags*/) {
  if (ch == VK_ESCAPE) ShowWindow(SW_HIDE);
}

void CGalleryPopup::Choose(int index) {
  const UINT id = m_items[static_cast<size_t>(index)].id;
  // The handler may close the owner; the gallery hides first so nothing of it stays on screen.
  m_open = false;
  ShowWindow(SW_HIDE);
  if (m_handler) m_handler(id);
}
