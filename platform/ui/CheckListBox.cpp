#include "platform/ui/CheckListBox.h"

#include "platform/ui/ListBoxInternal.h"

BOOL CCheckListBox::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  m_impl->checkBoxes = true;
  return CreateListBox(parent, id, rect, style & LBS_OWNERDRAWFIXED);
}

int CCheckListBox::GetCheck(int index) const {
  if (index < 0 || index >= GetCount()) return LB_ERR;
  return m_impl->rows[static_cast<size_t>(index)].check;
}

void CCheckListBox::SetCheck(int index, int check) {
  if (index < 0 || index >= GetCount()) return;
  m_impl->rows[static_cast<size_t>(index)].check = check != 0 ? 1 : 0;
  m_impl->ShowRow(index);
}

void CCheckListBox::Enable(int index, BOOL enable) {
  if (index < 0 || index >= GetCount()) return;
  m_impl->rows[static_cast<size_t>(index)].enabled = enable != FALSE;
  m_impl->ShowRow(index);
}

BOOL CCheckListBox::IsEnabled(int index) const {
  if (index < 0 || index >= GetCount()) return FALSE;
  return m_impl->rows[static_cast<size_t>(index)].enabled ? TRUE : FALSE;
}

BOOL CCheckListBox::ClickCheckAsUser(int index) {
  if (index < 0 || index >= GetCount() || !IsWindowEnabled() || !IsEnabled(index)) return FALSE;
  if (m_impl->list) {
    // The box itself changes; the list tells the parent as it does for the mouse.
    QListWidgetItem* item = m_impl->list->item(index);
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    return TRUE;
  }
  m_impl->rows[static_cast<size_t>(index)].check ^= 1;
  Notify(CLBN_CHKCHANGE);
  return TRUE;
}
