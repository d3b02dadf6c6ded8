/*
 * Keeps a column of groups and link items and works out their places afresh whenever it paints or
 * hit-tests. No rectangle is stored: GetItemRect walks the groups down from the top margin, and
 * DrawPanel and HitTest both use it, so what is drawn and what can be clicked agree. Changes of
 * caption, selection, fold state or margins end in Reposition, which invalidates the window. A
 * left click runs from HitTest to the focus or fold state and then to the owner by a synchronous
 * message. The panel owns its groups and they own their items; the focused and pressed items are
 * plain pointers into them.
 */
#include "platform/ui/TaskPanel.h"

#include <algorithm>

#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Font.h"
#include "platform/ui/SysColor.h"

namespace {

// The panel's measures, in pixels.
constexpr int kDefaultMargin = 8;        // around the groups, until the owner sets its own
constexpr int kDefaultGroupSpacing = 8;  // between two groups
constexpr int kCaptionHeight = 24;  // a group's caption bar
constexpr int kItemHeight = 20;     // a link item's row
constexpr int kItemIndent = 12;     // a link item's text from the group's left edge
constexpr int kCaptionTextLeft = 8;
constexpr int kGlyphSize = 8;       // the fold mark at the caption's right end
constexpr COLORREF kLinkColor = RGB(0, 51, 153);

}  // namespace

void CTaskPanelItem::SetCaption(const std::string& caption) {
  m_caption = caption;
  if (m_panel != nullptr) m_panel->Reposition();
}

CTaskPanelGroupItem::CTaskPanelGroupItem(CTaskPanelGroup* group, UINT id)
    : CTaskPanelItem(group->GetTaskPanel(), id), m_group(group) {}

void CTaskPanelGroupItem::SetItemSelected(BOOL selected) {
  m_selected = selected != FALSE;
  if (m_panel != nullptr) m_panel->Reposition();
}

// The group calls its panel without a null check when it changes, so it must be given one that
// outlives it.
CTaskPanelGroup::CTaskPanelGroup(CTaskPanel* panel, UINT id) : CTaskPanelItem(panel, id) {}

CTaskPanelGroupItem* CTaskPanelGroup::AddLinkItem(UINT id) {
  // Items are held by pointer, so an address handed out earlier stays good when the vector grows.
  m_items.push_back(std::make_unique<CTaskPanelGroupItem>(this, id));
  m_panel->Reposition();
  return m_items.back().get();
}

CTaskPanelGroupItem* CTaskPanelGroup::GetItem(int index) const {
  return index >= 0 && index < GetItemCount() ? m_items[static_cast<size_t>(index)].get() : nullptr;
}

CTaskPanelGroupItem* CTaskPanelGroup::FindItem(UINT id) const {
  for (const auto& item : m_items)
    if (item->GetID() == id) return item.get();
  return nullptr;
}

CTaskPanelGroupItem* CTaskPanelGroup::GetSelectedItem() const {
  for (const auto& item : m_items)
    if (item->IsItemSelected()) return item.get();
  return nullptr;
}

// Works for a group that is not expandable too: that flag is looked at when the user clicks the
// caption and when the fold mark is drawn, not here.
void CTaskPanelGroup::SetExpanded(BOOL expanded) {
  m_expanded = expanded != FALSE;
  m_panel->Reposition();
}

void CTaskPanelGroup::ShowCaption(BOOL show) {
  m_captionShown = show != FALSE;
  m_panel->Reposition();
}

// ---- the panel -----------------------------------------------------------------------------------------------

CTaskPanel::CTaskPanel()
    : m_margins(kDefaultMargin, kDefaultMargin, kDefaultMargin, kDefaultMargin),
      m_groupSpacing(kDefaultGroupSpacing) {}

void CTaskPanel::SetMargins(int left, int top, int right, int bottom, int middle) {
  // Negative measures count as 0, so groups can neither start outside the client area nor overlap.
  m_margins = CRect(std::max(left, 0), std::max(top, 0), std::max(right, 0), std::max(bottom, 0));
  m_groupSpacing = std::max(middle, 0);
  Reposition();
}

CTaskPanel::~CTaskPanel() {
  // The window goes while the groups and the other members still exist.
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CTaskPanel::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  return CWnd::Create("XTPTaskPanel", std::string(), WS_CHILD | WS_VISIBLE | style, rect, parent, id);
}

// Keeps the handle, not the object, so NotifyOwner can ask IsWindow whether the owner is still
// there.
void CTaskPanel::SetOwner(CWnd* owner) { m_owner = owner != nullptr ? owner->GetSafeHwnd() : nullptr; }

CTaskPanelGroup* CTaskPanel::AddGroup(UINT id) {
  m_groups.push_back(std::make_unique<CTaskPanelGroup>(this, id));
  Reposition();
  return m_groups.back().get();
}

CTaskPanelGroup* CTaskPanel::GetGroup(int index) const {
  return index >= 0 && index < GetGroupCount() ? m_groups[static_cast<size_t>(index)].get() : nullptr;
}

CTaskPanelGroup* CTaskPanel::FindGroup(UINT id) const {
  for (const auto& group : m_groups)
    if (group->GetID() == id) return group.get();
  return nullptr;
}

CTaskPanelItem* CTaskPanel::FindItem(UINT id) const {
  if (CTaskPanelGroup* group = FindGroup(id)) return group;
  for (const auto& group : m_groups)
    if (CTaskPanelGroupItem* item = group->FindItem(id)) return item;
  return nullptr;
}

void CTaskPanel::Reset() {
  // Both point into the groups, so they are cleared before the groups are freed.
  m_focused = nullptr;
  m_pressed = nullptr;
  m_groups.clear();
  Reposition();
}

void CTaskPanel::SetFocusedItem(CTaskPanelGroupItem* item) {
  m_focused = item;
  // Selection is exclusive within the item's own group; other groups keep theirs. A null item
  // drops the focus and leaves the selections as they are.
  if (item != nullptr && m_selectOnFocus) {
    CTaskPanelGroup* group = item->GetParentGroup();
    for (int i = 0; i < group->GetItemCount(); ++i) group->GetItem(i)->SetItemSelected(group->GetItem(i) == item);
  }
  Reposition();
}

void CTaskPanel::Reposition() {
  if (GetSafeHwnd() != nullptr) Invalidate();
}

// Walks the layout until it meets the item. With the default measures, an open group of two items
// has its caption at 8 to 32 and its rows at 32 to 52 and 52 to 72, and the next group starts at
// 80; folded, the next one starts at 40.
BOOL CTaskPanel::GetItemRect(const CTaskPanelItem* item, CRect* rect) const {
  if (item == nullptr || rect == nullptr) return FALSE;
  CRect client;
  GetClientRect(&client);
  const int left = m_margins.left;
  // In a window narrower than its margins the rectangles become empty instead of inverted, and no
  // point hits them.
  const int right = std::max(client.right - m_margins.right, left);
  int y = m_margins.top;
  for (const auto& group : m_groups) {
    if (group->IsCaptionVisible()) {
      if (group.get() == item) {
        *rect = CRect(left, y, right, y + kCaptionHeight);
        return TRUE;
      }
      y += kCaptionHeight;
    } else if (group.get() == item) {
      return FALSE;
    }
    // A group without a caption shows its items even when folded, since there would be nothing to
    // click to open it.
    if (group->IsExpanded() || !group->IsCaptionVisible()) {
      for (int i = 0; i < group->GetItemCount(); ++i) {
        if (group->GetItem(i) == item) {
          *rect = CRect(left, y, right, y + kItemHeight);
          return TRUE;
        }
        y += kItemHeight;
      }
    }
    y += m_groupSpacing;
  }
  return FALSE;
}

// The margins and the gaps between groups belong to no item and give null.
CTaskPanelItem* CTaskPanel::HitTest(CPoint point) const {
  for (const auto& group : m_groups) {
    CRect rect;
    if (GetItemRect(group.get(), &rect) && rect.PtInRect(point)) return group.get();
    for (int i = 0; i < group->GetItemCount(); ++i)
      if (GetItemRect(group->GetItem(i), &rect) && rect.PtInRect(point)) return group->GetItem(i);
  }
  return nullptr;
}

LRESULT CTaskPanel::NotifyOwner(CTaskPanelItem* item, WPARAM code) {
  HWND owner = m_owner;
  // An owner that was not set or no longer exists is replaced by the parent.
  if (!IsWindow(owner)) owner = GetParent() != nullptr ? GetParent()->GetSafeHwnd() : nullptr;
  if (owner == nullptr) return 0;
  return ::SendMessage(owner, XTPWM_TASKPANEL_NOTIFY, code, reinterpret_cast<LPARAM>(item));
}

void CTaskPanel::OnClick(CTaskPanelGroupItem* item) { NotifyOwner(item, XTP_TPN_CLICK); }

void CTaskPanel::OnLButtonDown(UINT, CPoint point) { m_pressed = HitTest(point); }

void CTaskPanel::OnLButtonUp(UINT, CPoint point) {
  // The pressed item is forgotten before anything else, so a release counts once, and only when it
  // lands on the item the button went down on.
  CTaskPanelItem* pressed = std::exchange(m_pressed, nullptr);
  CTaskPanelItem* item = HitTest(point);
  if (item == nullptr || item != pressed) return;
  if (item->IsGroup()) {
    auto* group = static_cast<CTaskPanelGroup*>(item);
    if (!group->IsExpandable()) return;
    // The fold state changes first, so the owner already reads the new one. The group is not used
    // after the message, whose handler may reset the panel.
    group->SetExpanded(!group->IsExpanded());
    NotifyOwner(group, XTP_TPN_GROUPEXPANDED);
    return;
  }
  auto* link = static_cast<CTaskPanelGroupItem*>(item);
  // Focus and selection are set before the owner hears of the click, so its handler can ask for
  // them.
  SetFocusedItem(link);
  OnClick(link);
}

void CTaskPanel::OnRButtonUp(UINT, CPoint point) {
  if (CTaskPanelItem* item = HitTest(point)) NotifyOwner(item, XTP_TPN_RCLICK);
}

void CTaskPanel::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  DrawPanel(dc, client);
}

void CTaskPanel::DrawPanel(CDC& dc, const CRect& client) const {
  dc.FillSolidRect(client, GetSysColor(COLOR_WINDOW));
  CFont bold;
  LOGFONT lf;
  lf.lfWeight = FW_BOLD;
  bold.CreateFontIndirect(&lf);
  CFont normal;
  const LOGFONT plain;
  normal.CreateFontIndirect(&plain);
  CFont* oldFont = dc.SelectObject(&bold);
  dc.SetBkMode(TRANSPARENT);
  for (const auto& group : m_groups) {
    CRect rect;
    if (GetItemRect(group.get(), &rect)) {
      dc.FillSolidRect(rect, GetSysColor(COLOR_BTNFACE));
      dc.SelectObject(&bold);
      dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
      CRect text = rect;
      text.left += kCaptionTextLeft;
      // The text ends where the fold mark begins, 16 pixels from the caption's right edge.
      text.right -= kCaptionTextLeft + kGlyphSize;
      dc.DrawText(group->GetCaption(), &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS | DT_NOPREFIX);
      if (group->IsExpandable()) {
        // Centres the mark: in a 24-pixel caption, an 8-pixel mark starts 8 pixels below the top.
        const int top = rect.top + (rect.Height() - kGlyphSize) / 2;
        const CRect glyph(rect.right - kCaptionTextLeft - kGlyphSize, top, rect.right - kCaptionTextLeft,
                          top + kGlyphSize);
        CDrawFunc::DrawTriangle(&dc, glyph, group->IsExpanded(), GetSysColor(COLOR_BTNTEXT));
      }
    }
    dc.SelectObject(&normal);
    for (int i = 0; i < group->GetItemCount(); ++i) {
      const CTaskPanelGroupItem* item = group->GetItem(i);
      // The rows of a folded group have no rectangle and are skipped here.
      if (!GetItemRect(item, &rect)) continue;
      if (item->IsItemSelected()) dc.FillSolidRect(rect, GetSysColor(COLOR_3DLIGHT));
      dc.SetTextColor(kLinkColor);
      CRect text = rect;
      text.left += kItemIndent;
      dc.DrawText(item->GetCaption(), &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
  }
  // The first font goes back into the DC before the two local fonts are destroyed, as a font must
  // not be deleted while selected.
  dc.SelectObject(oldFont);
}
