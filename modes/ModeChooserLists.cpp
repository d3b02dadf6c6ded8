#include "modes/ModeChooserLists.h"

#include <algorithm>

#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "modes/ModeConstants.h"
#include "modes/ModeListEntries.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/Dialog.h"

CModeChooserLists::CModeChooserLists(CDialog& page, CListBox& available, CCheckListBox& chosen, ButtonIds buttons,
                                     InsertWhenNone where)
    : m_page(page), m_available(available), m_chosen(chosen), m_buttons(buttons), m_where(where) {}

void CModeChooserLists::Enable(int id, BOOL enable) {
  if (CWnd* button = m_page.GetDlgItem(id)) button->EnableWindow(enable);
}

void CModeChooserLists::Focus(int id) {
  if (CWnd* button = m_page.GetDlgItem(id)) m_page.GotoDlgCtrl(button);
}

bool CModeChooserLists::IsChosen(const std::string& name) const {
  for (int i = 0; i < m_chosen.GetCount(); ++i)
    if (EqualsNoCase(m_chosen.GetText(i), name)) return true;
  return false;
}

void CModeChooserLists::PruneAvailable() {
  for (int i = m_available.GetCount() - 1; i >= 0; --i)
    if (IsChosen(m_available.GetText(i))) m_available.DeleteString(i);
}

void CModeChooserLists::UpdateMoveButtons() {
  const int selected = m_chosen.GetCurSel();
  const int count = m_chosen.GetCount();
  Enable(m_buttons.up, selected > 0 && selected < count);
  Enable(m_buttons.down, selected >= 0 && selected < count - 1);
  Enable(m_buttons.remove, count > 0);
  if (count == 0) Focus(m_buttons.add);
}

void CModeChooserLists::UpdateAddRemove() {
  if (m_available.GetCount() == 0) Focus(m_buttons.remove);
  Enable(m_buttons.add, m_available.GetCount() > 0);
  if (m_chosen.GetCount() == 0) Focus(m_buttons.add);
  Enable(m_buttons.remove, m_chosen.GetCount() > 0);
}

void CModeChooserLists::OnAvailableSelected() {
  const bool there = m_available.GetCurSel() >= 0 && IsChosen(m_available.GetText(m_available.GetCurSel()));
  if (there) Focus(m_buttons.remove);
  Enable(m_buttons.add, !there);
}

BOOL CModeChooserLists::NeedsSelection(const CListBox& list) const { return !ListHasSelection(&m_page, list); }

BOOL CModeChooserLists::Add() {
  if (NeedsSelection(m_available)) return FALSE;
  const int from = m_available.GetCurSel();
  const std::string name = m_available.GetText(from);
  if (IsChosen(name)) {
    Focus(m_buttons.remove);
    Enable(m_buttons.add, FALSE);
    return FALSE;
  }
  const int selected = m_chosen.GetCurSel();
  const int at = selected >= 0 ? selected + 1 : (m_where == InsertWhenNone::kTop ? 0 : m_chosen.GetCount());
  const int index = m_chosen.InsertString(at, name);
  m_chosen.SetItemData(index, m_available.GetItemData(from));
  m_chosen.SetCheck(index, 1);
  m_chosen.SetCurSel(index);
  UpdateMoveButtons();
  m_available.DeleteString(from);
  m_available.SetCurSel(m_available.GetCount() == 0 ? -1 : std::min(from, m_available.GetCount() - 1));
  OnAvailableSelected();
  UpdateAddRemove();
  return TRUE;
}

std::string CModeChooserLists::RemoveSelected() {
  if (NeedsSelection(m_chosen)) return std::string();
  const int from = m_chosen.GetCurSel();
  std::string name = m_chosen.GetText(from);
  m_chosen.DeleteString(from);
  m_chosen.SetCurSel(m_chosen.GetCount() == 0 ? -1 : std::min(from, m_chosen.GetCount() - 1));
  UpdateMoveButtons();
  return name;
}

void CModeChooserLists::Move(int step) {
  if (NeedsSelection(m_chosen)) return;
  const int from = m_chosen.GetCurSel();
  const int to = from + step;
  if (to < 0 || to >= m_chosen.GetCount()) return;
  MoveListEntry(m_chosen, from, to);
  UpdateMoveButtons();
}
