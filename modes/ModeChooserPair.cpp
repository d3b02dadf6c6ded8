#include "modes/ModeChooserPair.h"

#include <algorithm>

#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "modes/ModeConstants.h"
#include "modes/ModeListEntries.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"

CModeChooserPair::CModeChooserPair(CDialog* page, const ModeChooserIds& ids, BOOL messageWithoutSelection)
    : m_page(page), m_ids(ids), m_bMessage(messageWithoutSelection) {}

CListBox* CModeChooserPair::Available() const { return m_page->GetDlgItemAs<CListBox>(m_ids.available); }

CCheckListBox* CModeChooserPair::Chosen() const { return m_page->GetDlgItemAs<CCheckListBox>(m_ids.chosen); }

void CModeChooserPair::Enable(int id, BOOL enable) const {
  if (CWnd* button = m_page->GetDlgItem(id)) button->EnableWindow(enable);
}

void CModeChooserPair::Focus(int id) const {
  if (CWnd* control = m_page->GetDlgItem(id)) m_page->GotoDlgCtrl(control);
}

int CModeChooserPair::NeedSelection(CListBox* list) const {
  const int selected = list != nullptr ? list->GetCurSel() : LB_ERR;
  if (selected >= 0) return selected;
  if (m_bMessage) kvShowMessageStr(m_page->GetSafeHwnd(), LoadString(IDS_MODE_NO_SELECTION), MB_OK);
  return -1;
}

void CModeChooserPair::UpdateMoveButtons(int position) const {
  CCheckListBox* chosen = Chosen();
  const int count = chosen != nullptr ? chosen->GetCount() : 0;
  const BOOL valid = position >= 0 && position < count;
  Enable(m_ids.up, valid && position > 0);
  Enable(m_ids.down, valid && position < count - 1);
  Enable(m_ids.remove, count > 0);
  if (count == 0) Focus(m_ids.add);
}

void CModeChooserPair::UpdateAddRemove() const {
  CListBox* available = Available();
  CCheckListBox* chosen = Chosen();
  const bool none = available == nullptr || available->GetCount() == 0;
  Enable(m_ids.add, !none);
  if (none) Focus(m_ids.remove);
  const bool empty = chosen == nullptr || chosen->GetCount() == 0;
  Enable(m_ids.remove, !empty);
  if (empty) Focus(m_ids.add);
}

void CModeChooserPair::Move(int step) const {
  CCheckListBox* chosen = Chosen();
  const int from = NeedSelection(chosen);
  if (from < 0) return;
  const int to = from + step;
  if (to < 0 || to >= chosen->GetCount()) return;
  // The entry moved is taken out and put back at its neighbour's place, which moves the neighbour by one.
  MoveListEntry(*chosen, from, to);
  UpdateMoveButtons(to);
}

int CModeChooserPair::MoveToChosen(int from, const std::string& text, BOOL topWhenNone) const {
  CListBox* available = Available();
  CCheckListBox* chosen = Chosen();
  const UINT_PTR record = available->GetItemData(from);
  const int after = chosen->GetCurSel();
  const int at = chosen->InsertString(after >= 0 ? after + 1 : (topWhenNone ? 0 : chosen->GetCount()), text);
  chosen->SetItemData(at, record);
  chosen->SetCheck(at, 1);
  chosen->SetCurSel(at);
  UpdateMoveButtons(at);
  DeleteListEntry(*available, from);
  return at;
}

void CModeChooserPair::RefuseAdd() const {
  Focus(m_ids.remove);
  Enable(m_ids.add, FALSE);
}

int CModeChooserPair::FindChosenExact(const std::string& text) const {
  CCheckListBox* chosen = Chosen();
  for (int i = 0; chosen != nullptr && i < chosen->GetCount(); ++i)
    if (chosen->GetText(i) == text) return i;
  return -1;
}

int CModeChooserPair::FindChosenPrefix(const std::string& text) const {
  CCheckListBox* chosen = Chosen();
  for (int i = 0; chosen != nullptr && i < chosen->GetCount(); ++i)
    if (chosen->GetText(i).compare(0, text.size(), text) == 0) return i;
  return -1;
}

BOOL CModeChooserPair::OnCommand(int id, int code, const std::function<void()>& add,
                                 const std::function<void()>& remove,
                                 const std::function<void()>& availableSelected) const {
  if (id == m_ids.available && code == LBN_DBLCLK) {
    add();
    return TRUE;
  }
  if (id == m_ids.available && code == LBN_SELCHANGE) {
    if (availableSelected) availableSelected();
    return TRUE;
  }
  if (id == m_ids.chosen && code == LBN_SELCHANGE) {
    CCheckListBox* chosen = Chosen();
    UpdateMoveButtons(chosen != nullptr ? chosen->GetCurSel() : -1);
    return TRUE;
  }
  if (code != BN_CLICKED) return FALSE;
  if (id == m_ids.add) add();
  else if (id == m_ids.remove) remove();
  else if (id == m_ids.up) Move(-1);
  else if (id == m_ids.down) Move(1);
  else return FALSE;
  return TRUE;
}
