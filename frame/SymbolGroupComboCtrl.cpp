#include "frame/SymbolGroupComboCtrl.h"

#include <utility>

#include "ext/symbols/KVSymbolListMgr.h"
#include "frame/ListSelectorIds.h"
#include "platform/ui/DlgControls.h"

namespace {
constexpr int kSourceCount = 4;

int SourceIndex(CSymbolGroupComboCtrl::Source source) { return static_cast<int>(source); }

// The lists of one list kind (1 or 6) as entries, named by their list names (the id when unnamed).
std::vector<CSymbolGroupComboCtrl::ListEntry> UserLists(const CKVSymbolListMgr& mgr, int type) {
  std::vector<CSymbolGroupComboCtrl::ListEntry> out;
  const int count = mgr.GetKVSymbolListCount(type);
  for (int i = 0; i < count; ++i) {
    SymbolListInfo info;
    if (!mgr.GetKVSymbolListInfo(type, i, info)) continue;
    CSymbolGroupComboCtrl::ListEntry entry;
    entry.text = info.GetName().empty() ? info.GetID() : info.GetName();
    entry.id = CListID(type, info.GetID());
    entry.id.SetName(entry.text);
    out.push_back(std::move(entry));
  }
  return out;
}
}  // namespace

CSymbolGroupComboCtrl::CSymbolGroupComboCtrl(std::function<std::string(UINT)> loadString)
    : m_loadString(std::move(loadString)) {}

BOOL CSymbolGroupComboCtrl::Attach(CComboBox* kindCombo, CComboBox* groupCombo, CKVSymbolListMgr* mgr) {
  if (kindCombo == nullptr || groupCombo == nullptr || mgr == nullptr) return FALSE;
  if (kindCombo->GetSafeHwnd() == nullptr || groupCombo->GetSafeHwnd() == nullptr) return FALSE;
  m_kind = kindCombo;
  m_group = groupCombo;
  m_mgr = mgr;
  for (auto& lists : m_bySource) lists.clear();
  for (int s = 0; s < kSourceCount; ++s) LoadSource(static_cast<Source>(s));
  RebuildCategories();
  FillKindCombo();
  Reset();
  return TRUE;
}

void CSymbolGroupComboCtrl::LoadSource(Source source) {
  std::vector<Category>& out = m_bySource[SourceIndex(source)];
  out.clear();
  if (m_mgr == nullptr) return;
  auto named = [this](UINT id) { return m_loadString ? m_loadString(id) : std::string(); };
  switch (source) {
    case Source::Group: {
      // Each group of kind 1 is a category; its sub-groups are the lists "group,sub-group".
      const int count = m_mgr->GetGroupCount(kGroupNormal);
      for (int i = 0; i < count; ++i) {
        Category category;
        category.source = source;
        if (!m_mgr->GetGroupInfo(kGroupNormal, i, category.name)) continue;
        std::vector<std::string> subs = m_mgr->GetSubGroups(kGroupNormal, category.name);
        // A group without sub-groups is one list of its own name.
        if (subs.empty()) subs.push_back(std::string());
        for (const std::string& sub : subs) {
          ListEntry entry;
          entry.text = sub.empty() ? category.name : sub;
          entry.id = CListID(kListGroup, sub.empty() ? category.name : category.name + "," + sub);
          entry.id.SetName(entry.text);
          category.lists.push_back(std::move(entry));
        }
        out.push_back(std::move(category));
      }
      break;
    }
    case Source::Special: {
      // The one-level groups of kind 3 make one category.
      Category category;
      category.source = source;
      category.name = named(IDS_LIST_CATEGORY_SPECIAL);
      const int count = m_mgr->GetGroupCount(kGroupSpecial);
      for (int i = 0; i < count; ++i) {
        std::string name;
        if (!m_mgr->GetGroupInfo(kGroupSpecial, i, name)) continue;
        ListEntry entry;
        entry.text = name;
        entry.id = CListID(kListSpecial, name);
        entry.id.SetName(name);
        category.lists.push_back(std::move(entry));
      }
      if (!category.lists.empty()) out.push_back(std::move(category));
      break;
    }
    case Source::UserList:
    case Source::TradeList: {
      Category category;
      category.source = source;
      const bool user = source == Source::UserList;
      category.name = named(user ? IDS_LIST_CATEGORY_USER : IDS_LIST_CATEGORY_TRADE);
      category.lists = UserLists(*m_mgr, user ? kListUser : kListTrade);
      if (!category.lists.empty()) out.push_back(std::move(category));
      break;
    }
  }
}

void CSymbolGroupComboCtrl::RebuildCategories() {
  m_categories.clear();
  for (const auto& lists : m_bySource) m_categories.insert(m_categories.end(), lists.begin(), lists.end());
}

void CSymbolGroupComboCtrl::FillKindCombo() {
  if (m_kind == nullptr) return;
  SetFilling(TRUE);
  m_kind->ResetContent();
  for (const Category& category : m_categories) m_kind->AddString(category.name);
  SetFilling(FALSE);
}

void CSymbolGroupComboCtrl::RefreshKind(int kind, BOOL keepSelection) {
  if (kind != kGroupNormal && kind != kGroupSpecial) return;
  LoadSource(kind == kGroupNormal ? Source::Group : Source::Special);
  Refill(keepSelection);
}

void CSymbolGroupComboCtrl::ReloadLists(int kind, BOOL keepSelection) {
  if (kind != kListUser && kind != kListTrade) return;
  LoadSource(kind == kListUser ? Source::UserList : Source::TradeList);
  Refill(keepSelection);
}

void CSymbolGroupComboCtrl::Refill(BOOL keepSelection) {
  // Remember the chosen category by its place of origin and name, and the chosen list by its id.
  const Category* before = GetCategory(GetCategoryIndex());
  const bool hadCategory = before != nullptr;
  const Source source = hadCategory ? before->source : Source::Group;
  const std::string name = hadCategory ? before->name : std::string();
  CListID list;
  const bool hadList = BuildListID(&list) != FALSE;
  RebuildCategories();
  FillKindCombo();
  if (!keepSelection || !hadCategory) {
    Reset();
    return;
  }
  int category = -1;
  for (int i = 0; i < GetCategoryCount(); ++i) {
    if (m_categories[static_cast<size_t>(i)].source == source && m_categories[static_cast<size_t>(i)].name == name) {
      category = i;
      break;
    }
  }
  if (category < 0) {
    Reset();
    return;
  }
  SelectCategory(category);
  if (hadList) {
    int c = -1;
    int l = -1;
    if (Find(list, &c, &l) && c == category) SelectList(l);
  }
}

void CSymbolGroupComboCtrl::Clear() {
  for (auto& lists : m_bySource) lists.clear();
  m_categories.clear();
  SetFilling(TRUE);
  if (m_kind != nullptr) m_kind->ResetContent();
  if (m_group != nullptr) m_group->ResetContent();
  SetFilling(FALSE);
}

const CSymbolGroupComboCtrl::Category* CSymbolGroupComboCtrl::GetCategory(int index) const {
  if (index < 0 || index >= GetCategoryCount()) return nullptr;
  return &m_categories[static_cast<size_t>(index)];
}

int CSymbolGroupComboCtrl::GetCategoryIndex() const {
  if (m_kind == nullptr) return -1;
  const int sel = m_kind->GetCurSel();
  return sel < 0 || sel >= GetCategoryCount() ? -1 : sel;
}

BOOL CSymbolGroupComboCtrl::SelectCategory(int index) {
  if (m_kind == nullptr || index < 0 || index >= GetCategoryCount()) return FALSE;
  SetFilling(TRUE);
  m_kind->SetCurSel(index);
  SetFilling(FALSE);
  RefillListCombo();
  return TRUE;
}

void CSymbolGroupComboCtrl::RefillListCombo() {
  if (m_group == nullptr) return;
  SetFilling(TRUE);
  m_group->ResetContent();
  if (const Category* category = GetCategory(GetCategoryIndex()))
    for (const ListEntry& entry : category->lists) m_group->AddString(entry.text);
  m_group->SetCurSel(-1);
  SetFilling(FALSE);
}

int CSymbolGroupComboCtrl::GetListIndex() const {
  const Category* category = GetCategory(GetCategoryIndex());
  if (category == nullptr || m_group == nullptr) return -1;
  const int sel = m_group->GetCurSel();
  return sel < 0 || sel >= static_cast<int>(category->lists.size()) ? -1 : sel;
}

BOOL CSymbolGroupComboCtrl::SelectList(int index) {
  const Category* category = GetCategory(GetCategoryIndex());
  if (category == nullptr || index < 0 || index >= static_cast<int>(category->lists.size())) return FALSE;
  SetFilling(TRUE);
  m_group->SetCurSel(index);
  SetFilling(FALSE);
  return TRUE;
}

BOOL CSymbolGroupComboCtrl::BuildListID(CListID* out) const {
  const Category* category = GetCategory(GetCategoryIndex());
  const int list = GetListIndex();
  if (out == nullptr || category == nullptr || list < 0) return FALSE;
  *out = category->lists[static_cast<size_t>(list)].id;
  return TRUE;
}

BOOL CSymbolGroupComboCtrl::Find(const CListID& id, int* category, int* list) const {
  CListID wanted = id;
  if (id.GetType() == kListDefault) {
    // The default list is one of the user lists.
    SymbolListInfo info;
    const int index = m_mgr != nullptr ? m_mgr->GetDefaultListIndex() : -1;
    if (index < 0 || !m_mgr->GetKVSymbolListInfo(kListUser, index, info)) return FALSE;
    wanted = CListID(kListUser, info.GetID());
  }
  for (size_t c = 0; c < m_categories.size(); ++c) {
    const auto& lists = m_categories[c].lists;
    for (size_t l = 0; l < lists.size(); ++l) {
      if (lists[l].id == wanted) {
        *category = static_cast<int>(c);
        *list = static_cast<int>(l);
        return TRUE;
      }
    }
  }
  return FALSE;
}

BOOL CSymbolGroupComboCtrl::SelectListID(const CListID& id) {
  if (m_kind == nullptr) return FALSE;
  int category = -1;
  int list = -1;
  if (!Find(id, &category, &list)) {
    SetFilling(TRUE);
    if (m_group != nullptr) m_group->SetCurSel(-1);
    SetFilling(FALSE);
    return FALSE;
  }
  if (category != GetCategoryIndex()) SelectCategory(category);
  return SelectList(list);
}

void CSymbolGroupComboCtrl::Reset() {
  if (m_kind == nullptr) return;
  if (GetCategoryCount() > 0) {
    SelectCategory(0);
  } else {
    SetFilling(TRUE);
    m_kind->SetCurSel(-1);
    if (m_group != nullptr) m_group->ResetContent();
    SetFilling(FALSE);
  }
}
