#include "modes/wizard/WizardTwoLists.h"

#include "platform/ui/CheckListBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"

namespace {

void EnableItem(CDialog* page, int id, BOOL enable) {
  if (CWnd* item = page->GetDlgItem(id)) item->EnableWindow(enable);
}

// Remove while something is chosen; else the focus goes to Add first.
void UpdateRemove(CDialog* page, const CListBox& chosen, int addId, int removeId) {
  if (chosen.GetCount() > 0) {
    EnableItem(page, removeId, TRUE);
    return;
  }
  page->GotoDlgCtrl(page->GetDlgItem(addId));
  EnableItem(page, removeId, FALSE);
}

}  // namespace

void UpdateWizardMoveButtons(CDialog* page, const CListBox& chosen, CWnd& up, CWnd& down, int index, int addId,
                             int removeId) {
  const int count = chosen.GetCount();
  const bool inside = index >= 0 && index < count;
  up.EnableWindow(inside && index > 0);
  down.EnableWindow(inside && index < count - 1);
  UpdateRemove(page, chosen, addId, removeId);
}

void UpdateWizardAddRemoveButtons(CDialog* page, const CListBox& offered, const CListBox& chosen, int addId,
                                  int removeId) {
  if (offered.GetCount() == 0) {
    page->GotoDlgCtrl(page->GetDlgItem(removeId));
    EnableItem(page, addId, FALSE);
  } else {
    EnableItem(page, addId, TRUE);
  }
  UpdateRemove(page, chosen, addId, removeId);
}

std::vector<std::string> WizardListTexts(const CListBox& list) {
  std::vector<std::string> texts;
  for (int i = 0; i < list.GetCount(); ++i) texts.push_back(list.GetText(i));
  return texts;
}

std::vector<int> WizardListTicks(const CCheckListBox& list) {
  std::vector<int> ticks;
  for (int i = 0; i < list.GetCount(); ++i) ticks.push_back(list.GetCheck(i) == BST_CHECKED ? 1 : 0);
  return ticks;
}
