#include "controls/KVSymbolEditComboBox.h"

void CKVSymbolEditComboBox::OnEditFocus(BOOL gained) {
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
