#include "frame/VeskaFlatTabCtrl.h"

#include <algorithm>

#include "ext/base/KvMessage.h"
#include "frame/MainFrameIds.h"

CVeskaFlatTabCtrl::CVeskaFlatTabCtrl() : CMultiDocTabCtrl(kHorizontal) {}

int CVeskaFlatTabCtrl::InsertTab(int index, int key, int kind, const std::string& caption) {
  const int at = InsertItem(index, caption);
  m_props.insert(m_props.begin() + std::clamp(at, 0, static_cast<int>(m_props.size())), Item_Property{key, kind});
  return at;
}

BOOL CVeskaFlatTabCtrl::RemoveTab(int index) {
  if (index < 0 || index >= static_cast<int>(m_props.size())) return FALSE;
  DeleteItem(index);
  m_props.erase(m_props.begin() + index);
  return TRUE;
}

void CVeskaFlatTabCtrl::RemoveAllTabs() {
  DeleteAllItems();
  m_props.clear();
}

int CVeskaFlatTabCtrl::GetKeyAt(int index) const {
  if (index < 0 || index >= static_cast<int>(m_props.size())) return -1;
  return m_props[static_cast<size_t>(index)].key;
}

int CVeskaFlatTabCtrl::GetKindAt(int index) const {
  if (index < 0 || index >= static_cast<int>(m_props.size())) return 0;
  return m_props[static_cast<size_t>(index)].kind;
}

int CVeskaFlatTabCtrl::FindKey(int key) const {
  for (size_t i = 0; i < m_props.size(); ++i)
    if (m_props[i].key == key) return static_cast<int>(i);
  return -1;
}

BOOL CVeskaFlatTabCtrl::OnSelecting(int index) {
  if (GetKindAt(index) != 0) return TRUE;
  kvShowMessageStr(GetParent() != nullptr ? GetParent()->GetSafeHwnd() : nullptr, kTabNotAvailableText,
                   MB_OK | MB_ICONINFORMATION);
  return FALSE;
}
