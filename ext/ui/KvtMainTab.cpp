#include "ext/ui/KvtMainTab.h"

int CKvtMainTab::InsertView(int index, const std::string& caption, CWnd* view, int image) {
  if (index < 0) return -1;
  if (view == nullptr) return InsertItem(index, caption, image);
  return AddControl(caption, view, index >= GetItemCount() ? -1 : index, image);
}

int CKvtMainTab::SelectCyclic(int step) {
  const int count = GetItemCount();
  if (count <= 0) return -1;
  const int current = GetCurSel() < 0 ? 0 : GetCurSel();
  const int target = ((current + step) % count + count) % count;
  SelectAsUser(target);
  return GetCurSel();
}
