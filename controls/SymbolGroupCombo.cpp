#include "controls/SymbolGroupCombo.h"

#include <algorithm>
#include <utility>

#include "ext/base/KVLog.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DlgControls.h"

namespace {

// Group-box entries past the two list kinds carry this base plus their place among the entries.
constexpr DWORD_PTR kItemGroupBase = 0x100;

bool ModeShowsType3(int mode) { return mode == 1 || mode == 4 || mode == 10; }
bool ModeShowsGroups(int mode) {
  return ModeShowsType3(mode) || mode == 5 || mode == 8 || mode == 11 || mode == 12 || mode == 16;
}

// The list-id kind of a group type, and back.
int KindOfGroupType(int type) {
  switch (type) {
    case CSymbolGroupCombo::kGroupType1:
      return kListGroup;
    case CSymbolGroupCombo::kGroupType3:
      return kListSpecial;
    case CSymbolGroupCombo::kGroupType101:
      return kListGroup2;
    default:
      return kListDefault;
  }
}

int GroupTypeOfKind(int kind) {
  switch (kind) {
    case kListGroup:
      return CSymbolGroupCombo::kGroupType1;
    case kListSpecial:
      return CSymbolGroupCombo::kGroupType3;
    case kListGroup2:
      return CSymbolGroupCombo::kGroupType101;
    default:
      return 0;
  }
}

// The text before the first comma, and after it (without a comma all of it is the sub-group's).
std::pair<std::string, std::string> SplitGroupText(const std::string& text) {
  const size_t comma = text.find(',');
  if (comma == std::string::npos) return {std::string(), text};
  return {text.substr(0, comma), text.substr(comma + 1)};
}

}  // namespace

CSymbolGroupCombo::CSymbolGroupCombo(std::function<CKVSymbolListMgr*()> symbolLists,
                                     std::function<std::string(UINT)> loadString)
    : m_symbolLists(std::move(symbolLists)), m_loadString(std::move(loadString)) {}

BOOL CSymbolGroupCombo::Init(CComboBox* groupBox, CComboBox* listBox) {
  m_groupBox = groupBox;
  m_listBox = listBox;
  Clear();
  m_userLists.clear();
  m_kind6Lists.clear();
  LoadGroups(kGroupType1, FALSE);
  LoadGroups(kGroupType3, FALSE);
  LoadUserLists(FALSE);
  LoadKind6Lists(FALSE);
  FillGroups(0);
  return TRUE;
}

CSymbolGroupCombo::GroupTable* CSymbolGroupCombo::FindTable(int groupType) {
  for (GroupTable& table : m_tables)
    if (table.type == groupType) return &table;
  return nullptr;
}

const CSymbolGroupCombo::GroupTable* CSymbolGroupCombo::FindTable(int groupType) const {
  for (const GroupTable& table : m_tables)
    if (table.type == groupType) return &table;
  return nullptr;
}

void CSymbolGroupCombo::DropTable(int groupType) {
  m_tables.erase(std::remove_if(m_tables.begin(), m_tables.end(),
                                [groupType](const GroupTable& t) { return t.type == groupType; }),
                 m_tables.end());
}

void CSymbolGroupCombo::Clear() {
  m_tables.clear();
  m_entries.clear();
}

void CSymbolGroupCombo::EmptyBox(CComboBox* box) {
  if (box == nullptr || box->GetSafeHwnd() == nullptr) return;
  m_filling = TRUE;
  // An open list would go on showing the entries just dropped.
  box->ShowDropDown(FALSE);
  box->ResetContent();
  m_filling = FALSE;
}

void CSymbolGroupCombo::SelectIn(CComboBox* box, int index) {
  if (box == nullptr || box->GetSafeHwnd() == nullptr) return;
  m_filling = TRUE;
  box->SetCurSel(index);
  m_filling = FALSE;
}

std::vector<CSymbolGroupCombo::GroupInfo> CSymbolGroupCombo::ReadSubGroups(const CKVSymbolListMgr& mgr, int groupType,
                                                                          const std::string& name) const {
  std::vector<GroupInfo> out;
  for (const std::string& sub : mgr.GetSubGroups(groupType, name)) out.push_back({groupType, sub, sub});
  return out;
}

const CSymbolGroupCombo::GroupEntry* CSymbolGroupCombo::EntryAt(int index) const {
  if (m_groupBox == nullptr || index < 0 || index >= m_groupBox->GetCount()) return nullptr;
  const DWORD_PTR data = m_groupBox->GetItemData(index);
  if (data == kItemUserLists || data == kItemKind6Lists) {
    static const GroupEntry user{kItemUserLists, {}}, kind6{kItemKind6Lists, {}};
    return data == kItemUserLists ? &user : &kind6;
  }
  const size_t place = static_cast<size_t>(data - kItemGroupBase);
  return data >= kItemGroupBase && place < m_entries.size() ? &m_entries[place] : nullptr;
}

void CSymbolGroupCombo::AddGroupEntry(const std::string& caption, const GroupEntry& entry) {
  const int index = m_groupBox->AddString(caption);
  if (entry.data == kItemUserLists || entry.data == kItemKind6Lists) {
    m_groupBox->SetItemData(index, entry.data);
    return;
  }
  m_entries.push_back(entry);
  m_groupBox->SetItemData(index, kItemGroupBase + m_entries.size() - 1);
}

void CSymbolGroupCombo::FillGroups(int mode) {
  if (m_groupBox == nullptr || m_groupBox->GetSafeHwnd() == nullptr) return;
  m_filling = TRUE;
  m_groupBox->ResetContent();
  m_entries.clear();
  CKVSymbolListMgr* mgr = m_symbolLists ? m_symbolLists() : nullptr;
  if (ModeShowsGroups(mode)) {
    auto caption = [this](UINT id) { return m_loadString ? m_loadString(id) : std::string(); };
    AddGroupEntry(caption(kStrUserLists), {kItemUserLists, {}});
    if (!m_kind6Lists.empty()) AddGroupEntry(caption(kStrKind6Lists), {kItemKind6Lists, {}});
    for (const GroupTable& table : m_tables) {
      if (table.type == kGroupType3 && !ModeShowsType3(mode)) continue;
      for (const GroupInfo& group : table.groups) {
        // Only groups that have sub-groups can be chosen.
        if (mgr == nullptr || mgr->GetSubGroups(table.type, group.name).empty()) continue;
        AddGroupEntry(group.caption, {0, group});
      }
    }
  }
  m_filling = FALSE;
  m_mode = mode;
  // The entries are new: the next group choice fills the list box whatever it held.
  m_lastGroup = -1;
}

BOOL CSymbolGroupCombo::OnGroupSelChange(CComboBox* box, BOOL force) {
  if (box != m_groupBox || m_groupBox == nullptr || m_listBox == nullptr) return TRUE;
  const int group = GetGroupSel();
  if (group == m_lastGroup && !force && m_listBox->GetCount() > 0) return TRUE;
  EmptyBox(m_listBox);
  const GroupEntry* entry = EntryAt(group);
  if (entry != nullptr) {
    std::vector<std::string> captions;
    if (group == 0 && entry->data == kItemUserLists) {
      for (const ListInfo& list : m_userLists) captions.push_back(list.caption);
    } else if (group == 1 && entry->data == kItemKind6Lists) {
      for (const ListInfo& list : m_kind6Lists) captions.push_back(list.caption);
    } else if (entry->data >= kItemGroupBase || entry->data == 0) {
      const GroupInfo chosen = entry->group;
      LoadSubGroups(chosen.type, chosen.name, FALSE);
      if (const GroupTable* table = FindTable(chosen.type))
        for (const GroupInfo& sub : table->subGroups) captions.push_back(sub.caption);
    }
    m_filling = TRUE;
    for (const std::string& caption : captions) m_listBox->AddString(caption);
    m_filling = FALSE;
  }
  if (m_listBox->GetCount() > 0) SelectIn(m_listBox, 0);
  m_lastGroup = group;
  return TRUE;
}

int CSymbolGroupCombo::GetGroupSel() const {
  if (m_groupBox == nullptr || m_groupBox->GetSafeHwnd() == nullptr) return -1;
  const int sel = m_groupBox->GetCurSel();
  return sel < 0 ? -1 : sel;
}

int CSymbolGroupCombo::GetListSel() const {
  if (m_listBox == nullptr || m_listBox->GetSafeHwnd() == nullptr) return -1;
  const int sel = m_listBox->GetCurSel();
  return sel < 0 ? -1 : sel;
}

BOOL CSymbolGroupCombo::SetGroupSel(int index) {
  if (m_groupBox == nullptr || index >= m_groupBox->GetCount()) return FALSE;
  SelectIn(m_groupBox, index);
  OnGroupSelChange(m_groupBox, FALSE);
  return TRUE;
}

BOOL CSymbolGroupCombo::SetListSel(int index) {
  if (m_listBox == nullptr || index >= m_listBox->GetCount()) return FALSE;
  SelectIn(m_listBox, index);
  return TRUE;
}

void CSymbolGroupCombo::GetListID(CListID& id) const {
  const int g = m_lastGroup;
  const GroupEntry* entry = EntryAt(g);
  const DWORD_PTR d = entry != nullptr ? entry->data : 0;
  const int l = GetListSel();
  auto listAt = [l](const std::vector<ListInfo>& lists) {
    return l >= 0 && l < static_cast<int>(lists.size()) ? lists[static_cast<size_t>(l)] : ListInfo{};
  };
  // The id keeps the chosen list's caption as its display name, as the panes show it.
  if (l == -1 || (g == 0 && d == kItemUserLists)) {
    const ListInfo list = listAt(m_userLists);
    id.SetData(kListUser, list.name, 1);
    id.SetName(list.caption);
    return;
  }
  if (g == 1 && d == kItemKind6Lists) {
    const ListInfo list = listAt(m_kind6Lists);
    id.SetData(kListTrade, list.name, 1);
    id.SetName(list.caption);
    return;
  }
  if (g == -1 || entry == nullptr) return;
  const GroupTable* table = FindTable(entry->group.type);
  if (table == nullptr) return;
  const std::string sub =
      l < static_cast<int>(table->subGroups.size()) ? table->subGroups[static_cast<size_t>(l)].name : std::string();
  id.SetData(KindOfGroupType(entry->group.type),
             table->subGroups.empty() ? std::string() : entry->group.name + "," + sub, 1);
  id.SetName(sub);
}

int CSymbolGroupCombo::FindListByName(const std::vector<ListInfo>& lists, const std::string& name) const {
  for (size_t i = 0; i < lists.size(); ++i)
    if (EqualsNoCase(lists[i].name, name)) return static_cast<int>(i);
  return -1;
}

int CSymbolGroupCombo::FirstGroupEntry() const { return m_kind6Lists.empty() ? 1 : 2; }

void CSymbolGroupCombo::SelectListID(int mode, const CListID* id) {
  FillGroups(mode);
  if (m_groupBox == nullptr || m_listBox == nullptr) return;
  // Nothing shows the id: neither box has a selection, and the list box holds nothing of an earlier entry.
  auto none = [this] {
    SelectIn(m_groupBox, -1);
    EmptyBox(m_listBox);
    m_lastGroup = -1;
  };
  if (id == nullptr) {
    none();
    return;
  }
  const int kind = id->GetType();
  switch (kind) {
    case kListDefault: {
      SetGroupSel(0);
      CKVSymbolListMgr* mgr = m_symbolLists ? m_symbolLists() : nullptr;
      const int index = mgr != nullptr ? mgr->GetDefaultListIndex() : -1;
      SelectIn(m_listBox, index >= 0 && index < m_listBox->GetCount() ? index : -1);
      return;
    }
    case kListUser:
    case kListAll:
      SetGroupSel(0);
      SelectIn(m_listBox, FindListByName(m_userLists, id->GetText()));
      return;
    case kListTrade:
      SetGroupSel(1);
      SelectIn(m_listBox, FindListByName(m_kind6Lists, id->GetText()));
      return;
    case kListGroup:
    case kListSpecial:
    case kListGroup2: {
      const auto [groupName, subName] = SplitGroupText(id->GetText());
      const int type = GroupTypeOfKind(kind);
      for (int i = FirstGroupEntry(); i < m_groupBox->GetCount(); ++i) {
        const GroupEntry* entry = EntryAt(i);
        if (entry == nullptr || entry->group.type != type || !EqualsNoCase(entry->group.name, groupName)) continue;
        SetGroupSel(i);
        const GroupTable* table = FindTable(type);
        if (table != nullptr)
          for (size_t s = 0; s < table->subGroups.size(); ++s)
            if (EqualsNoCase(table->subGroups[s].name, subName)) {
              SelectIn(m_listBox, static_cast<int>(s));
              return;
            }
        // The sub-group is gone: nothing shows the id.
        SelectIn(m_groupBox, -1);
        SelectIn(m_listBox, -1);
        return;
      }
      none();
      return;
    }
    default:
      none();
      return;
  }
}

BOOL CSymbolGroupCombo::LoadGroups(int groupType, BOOL reselect) {
  CListID remembered;
  if (reselect) GetListID(remembered);
  CKVSymbolListMgr* mgr = m_symbolLists ? m_symbolLists() : nullptr;
  if (mgr == nullptr) return TRUE;
  GroupTable* table = FindTable(groupType);
  if (table == nullptr) {
    m_tables.push_back(GroupTable{groupType, {}, {}});
    table = &m_tables.back();
  }
  std::vector<GroupInfo> groups;
  const int count = mgr->GetGroupCount(groupType);
  for (int i = 0; i < count; ++i) {
    std::string name;
    if (!mgr->GetGroupInfo(groupType, i, name)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSymbolGroupCombo::LoadGroups(%d): group %d cannot be read", groupType, i);
      return FALSE;
    }
    groups.push_back({groupType, name, name});
  }
  table->groups = std::move(groups);
  table->subGroups.clear();
  if (table->groups.empty()) DropTable(groupType);
  if (reselect) {
    const int mode = m_mode;
    m_mode = 0;
    EmptyBox(m_groupBox);
    EmptyBox(m_listBox);
    m_lastGroup = -1;
    SelectListID(mode, &remembered);
  }
  return TRUE;
}

BOOL CSymbolGroupCombo::LoadSubGroups(int groupType, const std::string& groupName, BOOL onlyIfCurrent) {
  std::string rememberedSub;
  if (onlyIfCurrent) {
    CListID current;
    GetListID(current);
    const auto [name, sub] = SplitGroupText(current.GetText());
    if (current.GetType() != KindOfGroupType(groupType) || !EqualsNoCase(name, groupName)) return TRUE;
    rememberedSub = sub;
  }
  CKVSymbolListMgr* mgr = m_symbolLists ? m_symbolLists() : nullptr;
  if (mgr == nullptr) return TRUE;
  std::string found;
  bool exists = false;
  for (int i = 0; i < mgr->GetGroupCount(groupType) && !exists; ++i)
    exists = mgr->GetGroupInfo(groupType, i, found) && found == groupName;
  if (!exists) {
    KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CSymbolGroupCombo::LoadSubGroups(%d): no group %s", groupType,
              groupName.c_str());
    return FALSE;
  }
  std::vector<GroupInfo> subs = ReadSubGroups(*mgr, groupType, groupName);
  if (subs.empty()) {
    DropTable(groupType);
    return TRUE;
  }
  GroupTable* table = FindTable(groupType);
  if (table == nullptr) {
    m_tables.push_back(GroupTable{groupType, {}, {}});
    table = &m_tables.back();
  }
  table->subGroups = std::move(subs);
  if (onlyIfCurrent) {
    OnGroupSelChange(m_groupBox, TRUE);
    for (size_t s = 0; s < table->subGroups.size(); ++s)
      if (EqualsNoCase(table->subGroups[s].name, rememberedSub)) SelectIn(m_listBox, static_cast<int>(s));
  }
  return TRUE;
}

BOOL CSymbolGroupCombo::ReadLists(int kind, std::vector<ListInfo>& out) {
  out.clear();
  CKVSymbolListMgr* mgr = m_symbolLists ? m_symbolLists() : nullptr;
  if (mgr == nullptr) return TRUE;
  const int count = mgr->GetKVSymbolListCount(kind);
  for (int i = 0; i < count; ++i) {
    SymbolListInfo info;
    if (!mgr->GetKVSymbolListInfo(kind, i, info)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSymbolGroupCombo: list %d of kind %d cannot be read", i, kind);
      return FALSE;
    }
    out.push_back({info.GetID(), info.GetName().empty() ? info.GetID() : info.GetName()});
  }
  return TRUE;
}

void CSymbolGroupCombo::ReselectList(DWORD_PTR data, const std::string& name, std::vector<ListInfo>& lists) {
  const GroupEntry* entry = EntryAt(GetGroupSel());
  if (entry == nullptr || entry->data != data) return;
  OnGroupSelChange(m_groupBox, TRUE);
  SelectIn(m_listBox, FindListByName(lists, name));
}

// Reloads one of the two list arrays; with reselect and the group box on that array's entry, the list chosen
// before is chosen again by name.
BOOL CSymbolGroupCombo::ReloadListArray(int kind, DWORD_PTR data, std::vector<ListInfo>& lists, BOOL reselect) {
  const GroupEntry* entry = EntryAt(GetGroupSel());
  // The user lists count only as the first entry, where they always stand.
  const bool showing = reselect && entry != nullptr && entry->data == data &&
                       (data != kItemUserLists || GetGroupSel() == 0);
  const int l = GetListSel();
  const std::string name =
      showing && l >= 0 && l < static_cast<int>(lists.size()) ? lists[static_cast<size_t>(l)].name : std::string();
  if (!ReadLists(kind, lists)) return FALSE;
  if (showing) ReselectList(data, name, lists);
  return TRUE;
}

BOOL CSymbolGroupCombo::LoadUserLists(BOOL reselect) {
  return ReloadListArray(kListUser, kItemUserLists, m_userLists, reselect);
}

BOOL CSymbolGroupCombo::LoadKind6Lists(BOOL reselect) {
  return ReloadListArray(kListTrade, kItemKind6Lists, m_kind6Lists, reselect);
}
