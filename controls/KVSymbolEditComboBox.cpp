#include "controls/KVSymbolEditComboBox.h"

void CKVSymbolEditComboBox::OnEditFocus(BOOL gained) {
  // A focus loss while the user drags the list's edge is no leaving: the focus comes back at once.
  if (!gained && List().IsResizing()) {
    FocusEdit();
    return;
  }
  CNUXSymbolComboBox::OnEditFocus(gained);
  if (gained) {
    SelectAll();
    return;
  }
  Search().OnKillFocus();
  if (!m_executeOnKillFocus) return;
  if (m_skipNextExecute) {
    m_skipNextExecute = 0;
    return;
  }
  Execute();
}
