/*
 * Reorders and removes list box entries while keeping a sensible selection, and guards commands
 * that need one.
 */
#include "modes/ModeListEntries.h"

#include <algorithm>
#include <string>

#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "modes/ModeConstants.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/ListBox.h"

// The target index counts after the removal: moving 0 to 2 in A B C D gives B C A D. Text, data
// and check are read before DeleteString, which drops them with the entry.
int MoveListEntry(CListBox& list, int from, int to) {
  if (from < 0 || to < 0 || from >= list.GetCount() || to >= list.GetCount()) return -1;
  auto* checks = dynamic_cast<CCheckListBox*>(&list);
  const std::string text = list.GetText(from);
  const UINT_PTR data = list.GetItemData(from);
  const int check = checks != nullptr ? checks->GetCheck(from) : 0;
  list.DeleteString(from);
  const int index = list.InsertString(to, text);
  list.SetItemData(index, data);
  if (checks != nullptr) checks->SetCheck(index, check);
  list.SetCurSel(index);
  return index;
}

void DeleteListEntry(CListBox& list, int at) {
  list.DeleteString(at);
  const int left = list.GetCount();
  // Deleting index 2 of three entries leaves two, and min(2, 1) selects index 1.
  list.SetCurSel(left == 0 ? -1 : std::min(at, left - 1));
}

BOOL ListHasSelection(CWnd* page, const CListBox& list) {
  if (list.GetCurSel() >= 0) return TRUE;
  kvShowMessageStr(page != nullptr ? page->GetSafeHwnd() : nullptr, LoadString(IDS_MODE_NO_SELECTION), MB_OK);
  return FALSE;
}
