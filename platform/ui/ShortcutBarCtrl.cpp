/*
 * Lays out, paints and hit-tests a stack of item rows under a client pane. No rectangle is stored:
 * GetItemRect works each one out from the current client size, item count, expanded lines and row
 * height, and both DrawBar and HitTest go through it, so what is drawn and what can be clicked
 * agree. Changes to those values end in Reposition, which fits the chosen item's window to the
 * pane and repaints. A click runs from OnLButtonDown through OnLButtonUp to SelectItem, then to
 * the parent.
 */
#include "platform/ui/ShortcutBarCtrl.h"

#include <algorithm>
#include <utility>

#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SysColor.h"

namespace {

constexpr int kCaptionLeft = 8;

}  // namespace

void CShortcutBarItem::SetCaption(const std::string& caption) {
  m_caption = caption;
  if (m_bar != nullptr) m_bar->Reposition();
}

CShortcutBarCtrl::CShortcutBarCtrl() = default;

CShortcutBarCtrl::~CShortcutBarCtrl() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CShortcutBarCtrl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  return CWnd::Create("XTPShortcutBar", std::string(), WS_CHILD | style, rect, parent, id);
}

CShortcutBarItem* CShortcutBarCtrl::AddItem(UINT id, CWnd* client) {
  // Items are held by pointer so that the addresses handed out, and those in m_selected and
  // m_pressed, stay valid when the vector grows.
  m_items.push_back(std::make_unique<CShortcutBarItem>(this, id, client));
  Reposition();
  return m_items.back().get();
}

CShortcutBarItem* CShortcutBarCtrl::GetItem(int index) const {
  return index >= 0 && index < GetItemCount() ? m_items[static_cast<size_t>(index)].get() : nullptr;
}

CShortcutBarItem* CShortcutBarCtrl::FindItem(UINT id) const {
  for (const auto& item : m_items)
    if (item->GetID() == id) return item.get();
  return nullptr;
}

void CShortcutBarCtrl::RemoveAllItems() {
  m_items.clear();
  // Both pointers now refer to deleted items and must be cleared before Reposition reads
  // m_selected.
  m_selected = nullptr;
  m_pressed = nullptr;
  Reposition();
}

void CShortcutBarCtrl::SetExpandedLinesCount(int lines) {
  m_expandedLines = std::max(lines, 1);
  Reposition();
}

void CShortcutBarCtrl::SetItemSize(int height) {
  m_itemHeight = std::max(height, 1);
  Reposition();
}

// With two expanded lines, two items take two rows, while three or five items take three.
int CShortcutBarCtrl::RowCount() const {
  const int items = GetItemCount();
  if (items <= m_expandedLines) return items;
  // The items past the expanded lines share one row.
  return m_expandedLines + 1;
}

CRect CShortcutBarCtrl::GetClientPaneRect() const {
  CRect client;
  GetClientRect(&client);
  // Held at the top when the rows need more height than there is: three rows of 32 in a client 80
  // high would end the pane at -16, so it ends at 0 and the rows start there.
  client.bottom = std::max(client.top, client.bottom - RowCount() * m_itemHeight);
  return client;
}

BOOL CShortcutBarCtrl::GetItemRect(const CShortcutBarItem* item, CRect* rect) const {
  if (item == nullptr || rect == nullptr) return FALSE;
  CRect client;
  GetClientRect(&client);
  const int top = GetClientPaneRect().bottom;
  for (int i = 0; i < GetItemCount(); ++i) {
    if (m_items[static_cast<size_t>(i)].get() != item) continue;
    CRect found;
    if (i < m_expandedLines || GetItemCount() <= m_expandedLines) {
      found = CRect(client.left, top + i * m_itemHeight, client.right, top + (i + 1) * m_itemHeight);
    } else {
      const int shared = GetItemCount() - m_expandedLines;
      // Five items with two expanded lines leave three cells; in a width of 100 they start at 0,
      // 33 and 66, and the last is 34 wide.
      const int cell = client.Width() / shared;
      const int left = client.left + (i - m_expandedLines) * cell;
      const int y = top + m_expandedLines * m_itemHeight;
      // The last cell takes what the division leaves.
      found = CRect(left, y, i + 1 == GetItemCount() ? client.right : left + cell, y + m_itemHeight);
    }
    // A row that does not fit whole is refused, so it is neither drawn nor clickable; in the
    // 80-high client above, the third row would end at 96.
    if (found.Width() <= 0 || found.bottom > client.bottom || found.top < client.top) return FALSE;
    *rect = found;
    return TRUE;
  }
  return FALSE;
}

CShortcutBarItem* CShortcutBarCtrl::HitTest(CPoint point) const {
  for (const auto& item : m_items) {
    CRect rect;
    if (GetItemRect(item.get(), &rect) && rect.PtInRect(point)) return item.get();
  }
  return nullptr;
}

void CShortcutBarCtrl::SelectItem(CShortcutBarItem* item) {
  if (item == nullptr) return;
  CWnd* before = m_selected != nullptr ? m_selected->GetClientWindow() : nullptr;
  CWnd* after = item->GetClientWindow();
  // Two items may share one client window; it is then left showing instead of being hidden and
  // shown again.
  if (before != nullptr && before != after && before->GetSafeHwnd() != nullptr) before->ShowWindow(SW_HIDE);
  m_selected = item;
  // Reposition works on m_selected, so it follows the assignment; it also comes before the show,
  // so the new window appears already in its place.
  Reposition();
  if (after != nullptr && after->GetSafeHwnd() != nullptr) after->ShowWindow(SW_SHOW);
}

void CShortcutBarCtrl::Reposition() {
  if (GetSafeHwnd() == nullptr) return;
  CWnd* shown = m_selected != nullptr ? m_selected->GetClientWindow() : nullptr;
  if (shown != nullptr && shown->GetSafeHwnd() != nullptr) shown->MoveWindow(GetClientPaneRect(), TRUE);
  Invalidate();
}

void CShortcutBarCtrl::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  Reposition();
}

void CShortcutBarCtrl::OnLButtonDown(UINT, CPoint point) { m_pressed = HitTest(point); }

void CShortcutBarCtrl::OnLButtonUp(UINT, CPoint point) {
  // The press is used up whatever follows. The release counts only over the item that was pressed,
  // so dragging off an item cancels the click.
  CShortcutBarItem* pressed = std::exchange(m_pressed, nullptr);
  CShortcutBarItem* item = HitTest(point);
  if (item == nullptr || item != pressed || item == m_selected) return;
  SelectItem(item);
  // Sent after SelectItem, so a parent that asks for the selected item while handling this gets
  // the new one.
  if (CWnd* parent = GetParent())
    parent->SendMessage(XTPWM_SHORTCUTBAR_NOTIFY, XTP_SBN_SELECTION_CHANGED, reinterpret_cast<LPARAM>(item));
}

void CShortcutBarCtrl::OnRButtonUp(UINT, CPoint point) {
  if (CWnd* parent = GetParent()) parent->SendMessage(XTPWM_SHORTCUTBAR_NOTIFY, XTP_SBN_RCLICK, MAKELPARAM(point.x, point.y));
}

void CShortcutBarCtrl::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  DrawBar(dc, client);
}

// The backgrounds follow the client argument, but GetItemRect measures the bar's own client area,
// so the two must match for the rows to land on their background.
void CShortcutBarCtrl::DrawBar(CDC& dc, const CRect& client) const {
  CRect pane = client;
  pane.bottom = std::max(client.top, client.bottom - RowCount() * m_itemHeight);
  dc.FillSolidRect(CRect(client.left, pane.bottom, client.right, client.bottom), GetSysColor(COLOR_BTNFACE));
  if (m_selected == nullptr || m_selected->GetClientWindow() == nullptr)
    dc.FillSolidRect(pane, GetSysColor(COLOR_WINDOW));
  CFont bold;
  LOGFONT lf;
  lf.lfWeight = FW_BOLD;
  bold.CreateFontIndirect(&lf);
  CFont* oldFont = dc.SelectObject(&bold);
  dc.SetBkMode(TRANSPARENT);
  for (const auto& item : m_items) {
    CRect rect;
    if (!GetItemRect(item.get(), &rect)) continue;
    const bool chosen = item.get() == m_selected;
    dc.FillSolidRect(rect, GetSysColor(chosen ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
    // A line above every row keeps the rows apart.
    dc.FillSolidRect(CRect(rect.left, rect.top, rect.right, rect.top + 1), GetSysColor(COLOR_BTNSHADOW));
    dc.SetTextColor(GetSysColor(chosen ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT));
    CRect text = rect;
    text.left += kCaptionLeft;
    // Keeps the text rectangle from turning inside out: in a cell 9 wide the text starts at 8 and
    // would otherwise end at 7.
    text.right = std::max(text.left, text.right - 2);
    dc.DrawText(item->GetCaption(), &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS | DT_NOPREFIX);
  }
  // The bold font is a local, so it must leave the DC before it is destroyed on return.
  dc.SelectObject(oldFont);
}
