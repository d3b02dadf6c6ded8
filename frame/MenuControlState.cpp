#include "frame/MenuControlState.h"

#include <algorithm>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "frame/FrameServiceIds.h"

namespace {

int FirstPopupWith(const CMenu& bar, UINT id) {
  for (int i = 0; i < bar.GetMenuItemCount(); ++i) {
    const CMenu* sub = bar.GetSubMenu(i);
    if (sub != nullptr && sub->ContainsCommand(id)) return i;
  }
  return -1;
}

// The caption and shortcut parts of an item text.
std::string CaptionPart(const std::string& text) { return text.substr(0, text.find('\t')); }
std::string ShortcutPart(const std::string& text) {
  const size_t tab = text.find('\t');
  return tab == std::string::npos ? std::string() : text.substr(tab + 1);
}
std::string CaptionWithShortcut(const std::string& caption, const std::string& shortcut) {
  return shortcut.empty() ? caption : caption + "\t" + shortcut;
}

}  // namespace

CMenu* FollowMenuPath(CMenu& bar, const std::vector<std::string>& path) {
  CMenu* current = &bar;
  for (const std::string& step : path) {
    CMenu* next = nullptr;
    if (!step.empty()) {
      for (int i = 0; i < current->GetMenuItemCount() && next == nullptr; ++i) {
        CMenu* sub = current->GetSubMenu(i);
        if (sub != nullptr && current->GetMenuString(static_cast<UINT>(i), MF_BYPOSITION).rfind(step, 0) == 0)
          next = sub;
      }
    }
    if (next == nullptr) return nullptr;
    current = next;
  }
  return current;
}

BOOL SetMenuItemCaption(CMenu& menu, UINT id, const std::string& caption) {
  if (!menu.ContainsCommand(id)) return FALSE;
  const std::string text = menu.GetMenuString(id, MF_BYCOMMAND);
  return menu.ModifyText(id, MF_BYCOMMAND, CaptionWithShortcut(caption, ShortcutPart(text)));
}

BOOL SetMenuItemShortcut(CMenu& menu, UINT id, const std::string& shortcut) {
  if (!menu.ContainsCommand(id)) return FALSE;
  const std::string text = menu.GetMenuString(id, MF_BYCOMMAND);
  return menu.ModifyText(id, MF_BYCOMMAND, CaptionWithShortcut(CaptionPart(text), shortcut));
}

std::string GetMenuItemShortcut(const CMenu& menu, UINT id) {
  return ShortcutPart(menu.GetMenuString(id, MF_BYCOMMAND));
}

void CMenuControlState::Reset() {
  m_hidden.clear();
  m_toolTips.clear();
}

int CMenuControlState::ToOriginal(const CMenu& bar, int position) const {
  std::vector<int> originals;
  for (const HiddenPopup& h : m_hidden)
    if (h.parent == &bar) originals.push_back(h.original);
  std::sort(originals.begin(), originals.end());
  int original = position;
  for (int o : originals)
    if (o <= original) ++original;
  return original;
}

int CMenuControlState::ToPosition(const HiddenPopup& hidden) const {
  int position = hidden.original;
  for (const HiddenPopup& h : m_hidden)
    if (&h != &hidden && h.parent == hidden.parent && h.original < hidden.original) --position;
  return position;
}

void CMenuControlState::Hide(CMenu& bar, int position) {
  const CMenu::Item* item = bar.GetItem(position);
  HiddenPopup hidden;
  hidden.parent = &bar;
  hidden.original = ToOriginal(bar, position);
  hidden.flags = item->flags & ~(MF_POPUP | MF_BYPOSITION);
  hidden.text = item->text;
  hidden.controlId = item->controlId;
  hidden.data = item->data;
  hidden.popup = item->popup->Clone();
  bar.RemoveMenu(static_cast<UINT>(position), MF_BYPOSITION);
  m_hidden.push_back(std::move(hidden));
}

void CMenuControlState::Show(CMenu& bar, size_t hiddenIndex) {
  HiddenPopup& hidden = m_hidden[hiddenIndex];
  const int position = std::min(ToPosition(hidden), bar.GetMenuItemCount());
  if (position == bar.GetMenuItemCount()) {
    bar.AppendPopup(std::move(hidden.popup), hidden.text, hidden.flags, hidden.controlId);
  } else {
    // The platform menu inserts plain items only: the place is made first, then given its pop-up.
    bar.InsertMenu(position, hidden.flags, 0, hidden.text);
    bar.SetPopup(position, std::move(hidden.popup));
  }
  bar.SetItemData(position, hidden.data);
  m_hidden.erase(m_hidden.begin() + static_cast<long>(hiddenIndex));
}

BOOL CMenuControlState::SetPopupVisibleFor(CMenu& bar, UINT id, BOOL visible) {
  const int shown = FirstPopupWith(bar, id);
  const int shownOriginal = shown >= 0 ? ToOriginal(bar, shown) : -1;
  int hiddenIndex = -1;
  for (size_t i = 0; i < m_hidden.size(); ++i) {
    const HiddenPopup& h = m_hidden[i];
    if (h.parent != &bar || !h.popup->ContainsCommand(id)) continue;
    if (hiddenIndex < 0 || h.original < m_hidden[static_cast<size_t>(hiddenIndex)].original)
      hiddenIndex = static_cast<int>(i);
  }
  if (shown < 0 && hiddenIndex < 0) return FALSE;
  const bool firstIsHidden =
      hiddenIndex >= 0 && (shown < 0 || m_hidden[static_cast<size_t>(hiddenIndex)].original < shownOriginal);
  if (visible && firstIsHidden) Show(bar, static_cast<size_t>(hiddenIndex));
  if (!visible && !firstIsHidden) Hide(bar, shown);
  return TRUE;
}

BOOL CMenuControlState::SetPopupVisibleByPath(const std::vector<std::string>& path, CMenu& bar, UINT id,
                                              BOOL visible) {
  CMenu* target = FollowMenuPath(bar, path);
  if (target == nullptr) return TRUE;
  return SetPopupVisibleFor(*target, id, visible);
}

BOOL CMenuControlState::SetMenuTextByPath(const std::vector<std::string>& path, CMenu& bar, UINT id,
                                          const std::string& text, int kind) {
  CMenu* target = FollowMenuPath(bar, path);
  if (target == nullptr) return TRUE;
  if (!target->ContainsCommand(id)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::SetMenuTextByPath() no control %u", id);
    return FALSE;
  }
  switch (kind) {
    case kMenuTextCaption:
      return SetMenuItemCaption(*target, id, text);
    case kMenuTextShortcut:
      return SetMenuItemShortcut(*target, id, text);
    case kMenuTextToolTip:
      // The platform menus show no tool tips: the text is kept for whoever shows the command's help.
      m_toolTips[id] = text;
      return TRUE;
    default:
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::SetMenuTextByPath() unknown kind %d", kind);
      return FALSE;
  }
}

std::string CMenuControlState::GetToolTip(UINT id) const {
  const auto it = m_toolTips.find(id);
  return it == m_toolTips.end() ? std::string() : it->second;
}

BOOL CMenuControlState::IsPopupHidden(const CMenu& bar, UINT id) const {
  for (const HiddenPopup& h : m_hidden)
    if (h.parent == &bar && h.popup->ContainsCommand(id)) return TRUE;
  return FALSE;
}
