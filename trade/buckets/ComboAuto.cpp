#include "trade/buckets/ComboAuto.h"

#include <string>

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgConstants.h"

namespace {

// The number of characters of a UTF-8 text, the unit of the edit part's selection.
int CharacterCount(const std::string& text) {
  int count = 0;
  for (const unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++count;
  }
  return count;
}

}  // namespace

BOOL CComboAuto::CreateAuto(const CRect& rect, CWnd* parent, UINT id) {
  DlgItemTemplate item;
  item.kind = DlgItemTemplate::Kind::ComboBox;
  item.id = static_cast<int>(id);
  item.rect = rect;
  item.style = CBS_DROPDOWN;
  if (!CreateFromTemplate(item, parent)) return FALSE;
  // The box completes as the user expects from it (below), not by the toolkit's own rules.
  TurnOffBuiltInCompletion();
  return TRUE;
}

void CComboAuto::OnEditKeyDown(UINT vk) { m_completionEnabled = (vk != VK_DELETE && vk != VK_BACK) ? TRUE : FALSE; }

void CComboAuto::OnEditUpdate() {
  CComboBox::OnEditUpdate();
  if (!m_completionEnabled) return;
  const std::string typed = GetText();
  const int length = CharacterCount(typed);
  int start = -1;
  int end = -1;
  const BOOL selectionValid = GetEditSel(&start, &end);
  ShowDropDown(TRUE);
  if (selectionValid) SetEditSel(start, end);
  const int found = SelectString(-1, typed);
  if (found == CB_ERR) {
    // Nothing begins with the text: the box keeps what the user typed, where the caret was.
    SetEditText(typed);
    if (selectionValid) SetEditSel(start, end);
  }
  if (!selectionValid || end >= length) {
    SetEditSel(length, -1);
  } else {
    SetEditSel(start, end);
  }
  m_pendingHover = found;
  SetTimer(kHoverTimer, kHoverDelayMs);
}

void CComboAuto::OnTimer(UINT_PTR id) {
  if (id != kHoverTimer) {
    CComboBox::OnTimer(id);
    return;
  }
  KillTimer(kHoverTimer);
  const int index = m_pendingHover;
  m_pendingHover = -1;
  MoveListHighlight(index);
}

void CComboAuto::MoveListHighlight(int index) {
  if (index < 0 || index >= GetCount()) return;
  SetListHighlight(index);
}
