#include "ext/symbols/KVSymbolListMgr.h"

#include <filesystem>
#include <system_error>

#include <algorithm>
#include <cstring>
#include <sstream>

#include <pugixml.hpp>

#include "ext/symbols/GroupListDlg.h"
#include "ext/symbols/IndicatorSearchDlg.h"
#include "ext/symbols/QuoteStore.h"
#include "platform/core/StrFormat.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/SymbolSearchDlg.h"
#include "platform/core/FileSystem.h"
#include "platform/core/TextCompare.h"

namespace {


void PutText(char* field, size_t size, const std::string& text) {
  std::memset(field, 0, size);
  std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

std::vector<std::string> SplitRows(const std::string& text) {
  std::vector<std::string> rows;
  size_t start = 0;
  while (start < text.size()) {
    size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    if (comma > start) rows.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  return rows;
}

std::string JoinRows(const std::vector<std::string>& rows) {
  std::string joined;
  for (const std::string& row : rows) {
    if (!joined.empty()) joined += ',';
    joined += row;
  }
  return joined;
}

}  // namespace

std::string SymbolListInfo::GetID() const { return RecordFieldText(id, sizeof(id)); }
std::string SymbolListInfo::GetName() const { return RecordFieldText(name, sizeof(name)); }

// ---- the list file ----

BOOL CKVSymbolListMgr::LoadFile(const std::string& path) {
  pugi::xml_document doc;
  if (!doc.load_file(path.c_str())) return FALSE;
  const pugi::xml_node root = doc.child("SymbolLists");
  if (!root) return FALSE;
  m_lists.clear();
  m_defaultId = root.attribute("Default").as_string();
  for (const pugi::xml_node list : root.children("List")) {
    const int type = list.attribute("Type").as_int(kListUser);
    if (type != kListUser && type != kListTrade) continue;
    m_lists[type].push_back(List{list.attribute("ID").as_string(), list.attribute("Name").as_string(),
                                 SplitRows(list.text().as_string()), list.attribute("System").as_int(0) == 1});
  }
  m_file = path;
  return TRUE;
}

BOOL CKVSymbolListMgr::LoadUserFile(const std::string& path) {
  std::vector<List> trade;
  if (auto kept = m_lists.find(kListTrade); kept != m_lists.end()) trade = kept->second;
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) {
    if (!LoadFile(path)) return FALSE;
  } else {
    m_lists.clear();
    m_defaultId.clear();
    m_file = path;
  }
  if (!trade.empty()) m_lists[kListTrade] = std::move(trade);
  return TRUE;
}

BOOL CKVSymbolListMgr::SaveFile(const std::string& path) {
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("SymbolLists");
  root.append_attribute("Default") = m_defaultId.c_str();
  for (const auto& [type, lists] : m_lists) {
    for (const List& list : lists) {
      pugi::xml_node node = root.append_child("List");
      node.append_attribute("ID") = list.id.c_str();
      node.append_attribute("Name") = list.name.c_str();
      node.append_attribute("Type") = type;
      if (list.system) node.append_attribute("System") = 1;
      node.text().set(JoinRows(list.rows).c_str());
    }
  }
  std::ostringstream text;
  doc.save(text, "  ");
  if (!WriteFileAtomic(path, text.str())) return FALSE;
  m_file = path;
  return TRUE;
}

BOOL CKVSymbolListMgr::SaveSymbolList() {
  if (m_file.empty()) return FALSE;
  return SaveFile(m_file);
}

// ---- lists ----

BOOL CKVSymbolListMgr::AddSymbolList(const std::string& id, int type, const std::string& name,
                                     const std::string& symbols, int /*flag*/) {
  if (id.empty() || (type != kListUser && type != kListTrade)) return FALSE;
  std::vector<List>& lists = m_lists[type];
  List list{id.substr(0, 36), name.substr(0, 64), SplitRows(symbols)};
  for (List& known : lists) {
    if (known.id == list.id) {
      // New rows and name for the same list: what it is stays.
      list.system = known.system;
      known = std::move(list);
      return TRUE;
    }
  }
  lists.push_back(std::move(list));
  return TRUE;
}

std::string CKVSymbolListMgr::AddUserListWithFreeID(const std::string& name, const std::string& symbols) {
  std::string id;
  for (int n = 1; id.empty(); ++n) {
    const std::string free = StrFormat("ID_%d", n);
    if (FindSymbolList(kListUser, free) < 0) id = free;
  }
  return AddSymbolList(id, kListUser, name, symbols, 1) ? id : std::string();
}

BOOL CKVSymbolListMgr::UpdateSymbolList(int index, const std::string& name, const std::string& symbols) {
  if (index < 0 || index >= GetKVSymbolListCount(kListUser)) return FALSE;
  List& list = m_lists[kListUser][static_cast<size_t>(index)];
  list.name = name.substr(0, 64);
  list.rows = SplitRows(symbols);
  return TRUE;
}

BOOL CKVSymbolListMgr::RemoveSymbolList(const std::string& id, int type) {
  auto it = m_lists.find(type);
  if (it == m_lists.end()) return FALSE;
  const auto before = it->second.size();
  std::erase_if(it->second, [&id](const List& list) { return list.id == id; });
  return it->second.size() != before;
}

int CKVSymbolListMgr::GetKVSymbolListCount(int type) const {
  auto it = m_lists.find(type);
  return it == m_lists.end() ? 0 : static_cast<int>(it->second.size());
}

BOOL CKVSymbolListMgr::GetKVSymbolListInfo(int type, int index, SymbolListInfo& out) const {
  if (index < 0 || index >= GetKVSymbolListCount(type)) return FALSE;
  const List& list = m_lists.at(type)[index];
  PutText(out.id, sizeof(out.id), list.id);
  PutText(out.name, sizeof(out.name), list.name);
  return TRUE;
}

int CKVSymbolListMgr::FindSymbolList(int type, const std::string& id) const {
  auto it = m_lists.find(type);
  if (it == m_lists.end()) return -1;
  for (size_t i = 0; i < it->second.size(); ++i)
    if (it->second[i].id == id) return static_cast<int>(i);
  return -1;
}

BOOL CKVSymbolListMgr::CheckSymbolListExist(const std::string& id, int type) const {
  return FindSymbolList(type, id) >= 0;
}

BOOL CKVSymbolListMgr::IsSystemList(const std::string& id, int type) const {
  const int index = FindSymbolList(type, id);
  if (index < 0) return FALSE;
  return m_lists.at(type)[static_cast<size_t>(index)].system ? TRUE : FALSE;
}

int CKVSymbolListMgr::CheckValidSymbolList(const std::string& id, int type) const {
  if (type == kListDefault) type = kListUser;
  return FindSymbolList(type, id) >= 0 ? 1 : 0;
}

int CKVSymbolListMgr::GetKVSymbolCount(int type, int index) const {
  if (index < 0 || index >= GetKVSymbolListCount(type)) return 0;
  return static_cast<int>(m_lists.at(type)[index].rows.size());
}

SymbolRecord CKVSymbolListMgr::RecordOf(const std::string& id) const {
  SymbolRecord info;
  if (id.find(':') == std::string::npos && GetSymbolInfo(id, info)) return info;
  info = SymbolRecord();
  info.SetID(id);
  return info;
}

BOOL CKVSymbolListMgr::GetKVSymbolInfo(int type, int index, int row, SymbolRecord& out) const {
  if (index < 0 || index >= GetKVSymbolListCount(type)) return FALSE;
  const List& list = m_lists.at(type)[index];
  if (row < 0 || row >= static_cast<int>(list.rows.size())) return FALSE;
  out = RecordOf(list.rows[row]);
  return TRUE;
}

BOOL CKVSymbolListMgr::GetSymbolListIDs(int type, int index, std::vector<std::string>& ids) const {
  if (index < 0 || index >= GetKVSymbolListCount(type)) return FALSE;
  ids = m_lists.at(type)[index].rows;
  return TRUE;
}

int CKVSymbolListMgr::GetDefaultListIndex() const {
  if (m_defaultId.empty()) return -1;
  return FindSymbolList(kListUser, m_defaultId);
}

CKVSymbolListMgr::List* CKVSymbolListMgr::FindUserList(const std::string& id) {
  for (auto& [type, lists] : m_lists)
    for (List& list : lists)
      if (list.id == id) return &list;
  return nullptr;
}

BOOL CKVSymbolListMgr::InsertSymbolList(const std::string& listId, int row, const std::string& symbolId,
                                        BOOL before) {
  List* list = FindUserList(listId);
  if (list == nullptr || symbolId.empty()) return FALSE;
  const int count = static_cast<int>(list->rows.size());
  int at = before ? row : row + 1;
  if (count == 0) at = 0;
  if (at < 0 || at > count) return FALSE;
  list->rows.insert(list->rows.begin() + at, symbolId);
  return TRUE;
}

BOOL CKVSymbolListMgr::DeleteSymbolList(const std::string& listId, int row) {
  List* list = FindUserList(listId);
  if (list == nullptr || row < 0 || row >= static_cast<int>(list->rows.size())) return FALSE;
  list->rows.erase(list->rows.begin() + row);
  return TRUE;
}

BOOL CKVSymbolListMgr::SwapSymbolList(const std::string& listId, int rowA, int rowB) {
  List* list = FindUserList(listId);
  const int count = list ? static_cast<int>(list->rows.size()) : 0;
  if (list == nullptr || rowA < 0 || rowB < 0 || rowA >= count || rowB >= count) return FALSE;
  std::swap(list->rows[rowA], list->rows[rowB]);
  return TRUE;
}

BOOL CKVSymbolListMgr::ReplaceSymbolList(const std::string& listId, int row, const std::string& symbolId) {
  List* list = FindUserList(listId);
  if (list == nullptr || symbolId.empty() || row < 0 || row >= static_cast<int>(list->rows.size())) return FALSE;
  list->rows[row] = symbolId;
  return TRUE;
}

// ---- groups ----

void CKVSymbolListMgr::AddGroup(int groupType, const std::string& name, const std::string& sub,
                                const std::vector<std::string>& ids) {
  for (Group& group : m_groups) {
    if (group.type == groupType && group.name == name && group.sub == sub) {
      group.ids = ids;
      return;
    }
  }
  m_groups.push_back(Group{groupType, name, sub, ids, std::string()});
}

void CKVSymbolListMgr::SetGroupTitle(int groupType, const std::string& name, const std::string& title) {
  m_groupTitles[{groupType, name}] = title;
}

std::string CKVSymbolListMgr::GetGroupTitle(int groupType, const std::string& name) const {
  auto it = m_groupTitles.find({groupType, name});
  return it != m_groupTitles.end() && !it->second.empty() ? it->second : name;
}

void CKVSymbolListMgr::SetSubGroupTitle(int groupType, const std::string& name, const std::string& sub,
                                        const std::string& title) {
  for (Group& group : m_groups)
    if (group.type == groupType && group.name == name && group.sub == sub) group.title = title;
}

std::string CKVSymbolListMgr::GetSubGroupTitle(int groupType, const std::string& name, const std::string& sub) const {
  for (const Group& group : m_groups)
    if (group.type == groupType && group.name == name && group.sub == sub && !group.title.empty()) return group.title;
  return sub;
}

int CKVSymbolListMgr::GetGroupCount(int groupType) const {
  std::vector<std::string> names;
  for (const Group& group : m_groups)
    if (group.type == groupType && std::find(names.begin(), names.end(), group.name) == names.end())
      names.push_back(group.name);
  return static_cast<int>(names.size());
}

BOOL CKVSymbolListMgr::GetGroupInfo(int groupType, int index, std::string& name) const {
  std::vector<std::string> names;
  for (const Group& group : m_groups)
    if (group.type == groupType && std::find(names.begin(), names.end(), group.name) == names.end())
      names.push_back(group.name);
  if (index < 0 || index >= static_cast<int>(names.size())) return FALSE;
  name = names[index];
  return TRUE;
}

std::vector<std::string> CKVSymbolListMgr::GetSubGroups(int groupType, const std::string& name) const {
  std::vector<std::string> subs;
  for (const Group& group : m_groups)
    if (group.type == groupType && group.name == name && !group.sub.empty()) subs.push_back(group.sub);
  return subs;
}

BOOL CKVSymbolListMgr::GetGroupHandle(int groupType, const std::string& name, int& handle, int /*flag*/) const {
  const size_t comma = name.find(',');
  const std::string top = name.substr(0, comma);
  const std::string sub = comma == std::string::npos ? std::string() : name.substr(comma + 1);
  for (size_t i = 0; i < m_groups.size(); ++i) {
    const Group& group = m_groups[i];
    if (group.type == groupType && group.name == top && group.sub == sub) {
      handle = static_cast<int>(i) + 1;
      return TRUE;
    }
  }
  return FALSE;
}

BOOL CKVSymbolListMgr::GetGroupName(int groupType, const std::string& name, int flag) const {
  int handle = 0;
  return GetGroupHandle(groupType, name, handle, flag);
}

int CKVSymbolListMgr::GetGroupSymbolCount(int handle) const {
  if (handle < 1 || handle > static_cast<int>(m_groups.size())) return 0;
  return static_cast<int>(m_groups[handle - 1].ids.size());
}

BOOL CKVSymbolListMgr::GetGroupListIDs(int handle, std::string& ids) const {
  ids.clear();
  if (handle < 1 || handle > static_cast<int>(m_groups.size())) return FALSE;
  for (const std::string& id : m_groups[handle - 1].ids) ids += (ids.empty() ? "" : ",") + id;
  return TRUE;
}

BOOL CKVSymbolListMgr::GetGroupSymbolInfo(int handle, int index, SymbolRecord& out) const {
  if (index < 0 || index >= GetGroupSymbolCount(handle)) return FALSE;
  out = RecordOf(m_groups[handle - 1].ids[index]);
  return TRUE;
}

// ---- symbols ----

std::vector<SymbolRecord> CKVSymbolListMgr::GetSymbolInfos(int exch, int kind) const {
  std::vector<SymbolRecord> all = CQuoteStore::GetAllSymbolInfos();
  std::erase_if(all, [exch, kind](const SymbolRecord& info) {
    return (exch >= 0 && info.exchId != exch) || (kind >= 0 && info.kind != kind);
  });
  return all;
}

BOOL CKVSymbolListMgr::GetSymbolInfo(const std::string& id, SymbolRecord& out) const {
  const auto symbol = CQuoteStore::Find(id);
  if (!symbol) return FALSE;
  out = symbol->info;
  return TRUE;
}

BOOL CKVSymbolListMgr::GetSymbolInfo(const std::string& id, const std::vector<CExchInfo>& exchanges,
                                     SymbolRecord& out) const {
  if (exchanges.empty()) return GetSymbolInfo(id, out);
  SymbolRecord record;
  const auto listed = [&exchanges](const SymbolRecord& found) {
    return std::any_of(exchanges.begin(), exchanges.end(),
                       [&found](const CExchInfo& exchange) { return exchange.kind == found.exchId; });
  };
  if (GetSymbolInfo(id, record) && listed(record)) {
    out = record;
    return TRUE;
  }
  // A bare code ("2330") names the first exchange of the table that has it.
  if (id.empty() || id.find('.') != std::string::npos) return FALSE;
  for (const CExchInfo& exchange : exchanges) {
    if (exchange.code.empty() || !GetSymbolInfo(id + "." + exchange.code, record) || record.exchId != exchange.kind)
      continue;
    out = record;
    return TRUE;
  }
  return FALSE;
}

BOOL CKVSymbolListMgr::GetListName(const CListID& id, std::string& name) const {
  switch (id.GetType()) {
    case kListDefault: {
      const int index = GetDefaultListIndex();
      if (index < 0) return FALSE;
      name = m_lists.at(kListUser)[index].name;
      return TRUE;
    }
    case kListUser:
    case kListTrade: {
      const int index = FindSymbolList(id.GetType(), id.GetText());
      if (index < 0) return FALSE;
      name = m_lists.at(id.GetType())[index].name;
      return TRUE;
    }
    case kListGroup:
    case kListSpecial:
    case kListGroup2: {
      const int groupType = id.GetType() == kListGroup ? kGroupNormal : id.GetType() == kListSpecial ? kGroupSpecial
                                                                                                     : kGroupSecond;
      if (!GetGroupName(groupType, id.GetText(), 0)) return FALSE;
      const size_t comma = id.GetText().find(',');
      name = comma == std::string::npos ? id.GetText() : id.GetText().substr(comma + 1);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

BOOL CKVSymbolListMgr::GetBaseAttrs(int market, int kind, std::vector<AlertBaseAttr>& out, int /*flag*/) const {
  out.clear();
  const auto records = m_baseAttrs.find(kind);
  if (records == m_baseAttrs.end()) return FALSE;
  for (const AlertBaseAttr& record : records->second)
    if (record.market == market) out.push_back(record);
  return out.empty() ? FALSE : TRUE;
}

// ---- the library's dialogs ----

namespace {

// Runs one indicator search; the outputs are emptied when the user cancels.
int RunIndicatorSearch(CWnd* owner, int infoType, const std::string& current, const std::string& caption,
                       const std::string& label, std::string& name, std::string& code, std::string* number) {
  CIndicatorSearchDlg dlg(owner, infoType, current, caption, label);
  const bool chosen = dlg.DoModal() == IDOK;
  const CIndicatorSearchDlg::Row row = chosen ? dlg.GetChosen() : CIndicatorSearchDlg::Row();
  name = row.name;
  code = row.code;
  if (number != nullptr) *number = row.number;
  return chosen ? 1 : 0;
}

}  // namespace

int CKVSymbolListMgr::DoSearchUI(CKVSymbolListMgr* mgr, CSymbolTableMgr* /*table*/, CWnd* owner,
                                 const std::string& text, SymbolRecord* out, int /*mode*/, const CListID* list) {
  if (mgr == nullptr || out == nullptr) return 0;
  std::vector<SymbolRecord> candidates;
  std::vector<std::string> ids;
  bool fromList = false;
  if (list != nullptr && (list->GetType() == kListUser || list->GetType() == kListTrade)) {
    fromList = mgr->GetSymbolListIDs(list->GetType(), mgr->FindSymbolList(list->GetType(), list->GetText()), ids);
  } else if (list != nullptr && list->GetType() == kListSymbols) {
    size_t start = 0;
    while (start <= list->GetText().size()) {
      const size_t comma = list->GetText().find(',', start);
      ids.push_back(list->GetText().substr(start, comma == std::string::npos ? std::string::npos : comma - start));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    fromList = true;
  }
  if (fromList) {
    for (const std::string& id : ids) {
      SymbolRecord record;
      if (!id.empty() && id[0] != ':' && mgr->GetSymbolInfo(id, record)) candidates.push_back(record);
    }
  } else {
    candidates = mgr->GetSymbolInfos(-1, -1);
  }
  CSymbolSearchDlg dlg(owner, text, std::move(candidates), mgr->GetDefExchOrder());
  if (dlg.DoModal() != IDOK) return 0;
  *out = dlg.GetChosen();
  return 1;
}

int CKVSymbolListMgr::DoSearchCommIndi(CWnd* owner, const std::string& current, std::string& name,
                                       std::string& code, const std::string& captionA, const std::string& captionB,
                                       int infoType) const {
  return RunIndicatorSearch(owner, infoType, current, captionA.empty() ? std::string(kTextCommodityCaption) : captionA,
                            captionB, name, code, nullptr);
}

int CKVSymbolListMgr::DoSearchFinIndi(CWnd* owner, const std::string& current, std::string& name,
                                      std::string& code) const {
  return RunIndicatorSearch(owner, kInfoTable, current, kTextFinanceCaption, std::string(), name, code,
                            nullptr);
}

int CKVSymbolListMgr::DoSearchOptionIndi(CWnd* owner, const std::string& current, std::string& name,
                                         std::string& code, std::string& number) const {
  return RunIndicatorSearch(owner, kInfoOptionIndicators, current, kTextOptionCaption, std::string(), name, code,
                            &number);
}

std::string CKVSymbolListMgr::ReplaceSymbolListExchID(const std::string& symbol, const std::string& from,
                                                      const std::string& to) {
  const size_t dot = symbol.rfind('.');
  if (dot == std::string::npos || dot == 0 || symbol.compare(dot + 1, std::string::npos, from) != 0) return symbol;
  return symbol.substr(0, dot + 1) + to;
}

int CKVSymbolListMgr::DoGroupListUI(CKVSymbolListMgr* mgr, CSymbolTableMgr* /*table*/, CWnd* owner,
                                    const CListID& list) {
  if (mgr == nullptr || (list.GetType() != kListUser && list.GetType() != kListTrade)) return 0;
  const int index = mgr->FindSymbolList(list.GetType(), list.GetText());
  if (index < 0) return 0;
  List& edited = mgr->m_lists[list.GetType()][static_cast<size_t>(index)];
  CGroupListDlg dlg(owner, *mgr, edited.name, edited.rows);
  if (dlg.DoModal() != IDOK || dlg.GetRows() == edited.rows) return 0;
  edited.rows = dlg.GetRows();
  mgr->SaveSymbolList();
  return 1;
}
