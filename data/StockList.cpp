/*
 * Holds one symbol list as entries plus separate label rows, and relates them to the list manager,
 * the quote store and incoming notifications. Load picks the source by list type, fills m_entries
 * and remembers both the id asked for and the one it resolved to; IsUpToDate later compares the
 * current source with them. Two numberings run side by side: a row counts labels and symbols of
 * the stored list, an index counts m_entries alone. CheckNotify looks IDs up in the table filled
 * by RebuildTable, unless the caller passes another one.
 */
#include "data/StockList.h"

#include <algorithm>
#include <cstring>

#include "data/DataConstants.h"
#include "data/StockMgrUtil.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/core/TextCompare.h"
#include "platform/core/TextTrim.h"

namespace {


// An ID without a dot gets no place in the table and no quote key from RequestQuotes.
bool HasDot(const std::string& id) { return id.find('.') != std::string::npos; }

}  // namespace

CStockList::~CStockList() {
  RemoveAll();
  // The subscription lives in the quote store under this number, 0 meaning none, so it has to be
  // given back explicitly.
  if (m_subscription != 0) CQuoteStore::RemoveSubscription(m_subscription);
}

void CStockList::Release() {
  // The object must have been created with new, and a caller must not touch it after giving up its
  // reference.
  if (--m_refCount == 0) delete this;
}

// ---- loading ----

BOOL CStockList::Load(CStockMgrUtil* stockMgr, CKVSymbolListMgr* listMgr, CListID* id, int& retry, int flag) {
  m_stockMgr = stockMgr;
  m_listMgr = listMgr;
  retry = 0;
  RemoveAll();
  if (id == nullptr) return FALSE;
  // The caller's id is handed to SetNameAndList further down, so the id as it was asked for is
  // copied first and becomes m_requestedId.
  const CListID given = *id;
  std::string text = id->GetText();
  if (m_listMgr != nullptr) {
    int type = id->GetType();
    bool ok = false;
    CListID resolved;
    if (type == kListDefault) {
      // A default list is resolved to the user list it stands for and then loaded as one. Without
      // a default, type -1 matches no case below and the load ends in FallBack.
      const int index = m_listMgr->GetDefaultListIndex();
      SymbolListInfo info;
      if (index >= 0 && m_listMgr->GetKVSymbolListInfo(kListUser, index, info)) {
        text = info.GetID();
        type = kListUser;
      } else {
        type = -1;  // no default list: fall back
      }
    }
    switch (type) {
      case kListUser: {
        const int index = m_listMgr->FindSymbolList(kListUser, text);
        if (index >= 0 && LoadFromList(index, kListUser)) {
          id->SetNameAndList(m_listMgr);
          // LoadFromList has just set m_listInfo, so the resolved id is taken from the list
          // actually read, cut to 36 characters.
          resolved = CListID(kListUser, m_listInfo.GetID().substr(0, 36));
          ok = true;
        }
        break;
      }
      case kListAll:
        if (LoadAllSymbols()) {
          resolved = CListID(kListAll, std::string());
          ok = true;
        }
        break;
      case kListSymbols: {
        std::vector<SymbolRecord> records;
        // An empty text is a valid list without entries and does not need the store.
        if (text.empty() || CQuoteStore::GetSymbolInfos(text, records)) {
          ok = SetEntriesFromInfo(records);
          resolved = *id;
        }
        break;
      }
      case kListTrade: {
        const int index = m_listMgr->FindSymbolList(kListTrade, text);
        // With flag 0 a trade list that is not found counts as loaded and has no entries; one that
        // is found but cannot be read goes to FallBack whatever the flag.
        if ((index >= 0 && LoadFromList(index, kListTrade)) || (index < 0 && flag == 0)) {
          resolved = CListID(kListTrade, m_listInfo.GetID().substr(0, 36));
          ok = true;
        }
        break;
      }
      default:
        break;
    }
    if (ok) {
      // Both ids change only on success, so after a failed load they still name the last list that
      // loaded, although its entries are gone.
      m_requestedId = given;
      m_resolvedId = resolved;
      return TRUE;
    }
  }
  return FallBack(id, retry, flag);
}

// Loads nothing itself: it writes the first group into id and sets retry to 1, which tells the
// caller to call Load again with that id. The list is empty when it returns.
BOOL CStockList::FallBack(CListID* id, int& retry, int flag) {
  RemoveAll();
  if (m_stockMgr == nullptr || m_listMgr == nullptr) return FALSE;
  const CListID failed = *id;
  if (!m_stockMgr->SetFirstGroup(m_listMgr, id, flag)) return FALSE;
  if (*id == failed) return FALSE;  // the first group is the one that failed: no endless retry
  retry = 1;
  return TRUE;
}

// Splits the stored rows in two: a row whose ID holds a colon becomes a label under its row
// number, any other an entry. The rows A, :Head, B give the entries A and B at indexes 0 and 1,
// and the label "Head" at row 1. It appends, so the list must be empty beforehand.
BOOL CStockList::LoadFromList(int index, int type) {
  if (m_listMgr == nullptr || index < 0 || index >= m_listMgr->GetKVSymbolListCount(type)) return FALSE;
  SymbolListInfo info;
  if (!m_listMgr->GetKVSymbolListInfo(type, index, info)) return FALSE;
  std::vector<std::string> rows;
  m_listMgr->GetSymbolListIDs(type, index, rows);
  const int count = m_listMgr->GetKVSymbolCount(type, index);
  m_entries.reserve(count);
  for (int row = 0; row < count; ++row) {
    SymbolRecord record;
    if (!m_listMgr->GetKVSymbolInfo(type, index, row, record)) {
      // One unreadable row fails the whole load, and the rows read so far are dropped with it.
      RemoveAll();
      return FALSE;
    }
    if (record.GetID().find(':') != std::string::npos) {
      std::string label = row < static_cast<int>(rows.size()) ? rows[row] : record.GetID();
      const size_t colon = label.find(':');
      if (colon != std::string::npos) label.erase(colon, 1);
      m_labels.emplace_back(row, label);
    } else {
      m_entries.push_back(std::make_unique<CStockInfo>(record));
    }
  }
  // Set only when every row has been read; a failed load keeps the previous list's information.
  m_listInfo = info;
  return TRUE;
}

BOOL CStockList::LoadAllSymbols() {
  // Records with a colon are left out without becoming labels, and IsUpToDate skips the same
  // records when it compares.
  for (const SymbolRecord& record : m_listMgr->GetSymbolInfos(-1, -1))
    if (record.GetID().find(':') == std::string::npos) m_entries.push_back(std::make_unique<CStockInfo>(record));
  const std::string name = LoadString(kStrAllSymbols);
  // The field is zeroed first, so a shorter name leaves nothing of the previous one behind it; at
  // most 64 bytes are copied.
  std::memset(m_listInfo.name, 0, sizeof(m_listInfo.name));
  std::memcpy(m_listInfo.name, name.data(), std::min<size_t>(name.size(), 64));
  return TRUE;
}

// Looks at the kind of list that was asked for and compares its present source with what was
// loaded. A source that cannot be read, or a kind not handled here, counts as out of date.
BOOL CStockList::IsUpToDate() {
  if (m_listMgr == nullptr) return FALSE;
  switch (m_requestedId.GetType()) {
    case kListDefault: {
      // The default may point at another list by now, so its ID and name are compared with the
      // loaded ones before any row is.
      const int index = m_listMgr->GetDefaultListIndex();
      SymbolListInfo info;
      if (index < 0 || !m_listMgr->GetKVSymbolListInfo(kListUser, index, info)) return FALSE;
      if (!EqualsNoCase(info.GetID(), m_resolvedId.GetText()) || !EqualsNoCase(info.GetName(), GetName()))
        return FALSE;
      return IsListUnchanged(index, kListUser);
    }
    case kListUser:
    case kListTrade: {
      const int type = m_requestedId.GetType();
      const int index = m_listMgr->FindSymbolList(type, m_resolvedId.GetText());
      SymbolListInfo info;
      if (index < 0 || !m_listMgr->GetKVSymbolListInfo(type, index, info) || info.GetName() != GetName())
        return FALSE;
      return IsListUnchanged(index, type);
    }
    case kListAll: {
      const std::vector<SymbolRecord> all = m_listMgr->GetSymbolInfos(-1, -1);
      size_t position = 0;
      for (const SymbolRecord& record : all) {
        if (record.GetID().find(':') != std::string::npos) continue;
        // The comparison goes by position, so a mere change of order counts as a change too.
        if (position >= m_entries.size() || !(m_entries[position]->m_info == record)) return FALSE;
        ++position;
      }
      // Entries left over mean that symbols at the end of the source have gone.
      return position == m_entries.size();
    }
    case kListSymbols: {
      std::vector<SymbolRecord> records;
      if (!CQuoteStore::GetSymbolInfos(m_requestedId.GetText(), records) || records.size() != m_entries.size())
        return FALSE;
      for (size_t i = 0; i < records.size(); ++i)
        if (!(records[i] == m_entries[i]->m_info)) return FALSE;
      return TRUE;
    }
    default:
      return FALSE;
  }
}

BOOL CStockList::IsListUnchanged(int index, int type) {
  const int count = m_listMgr->GetKVSymbolCount(type, index);
  // Each stored row was loaded as either an entry or a label, so the two sizes together must equal
  // the row count.
  if (count != static_cast<int>(m_entries.size() + m_labels.size())) return FALSE;
  std::vector<std::string> rows;
  m_listMgr->GetSymbolListIDs(type, index, rows);
  size_t entry = 0;
  for (int row = 0; row < count; ++row) {
    if (IsLabelRow(row)) {
      SymbolRecord record;
      if (!m_listMgr->GetKVSymbolInfo(type, index, row, record) || record.GetID().find(':') == std::string::npos)
        return FALSE;
      std::string text = row < static_cast<int>(rows.size()) ? rows[row] : std::string();
      const size_t colon = text.rfind(':');
      if (colon != std::string::npos) text.erase(colon, 1);
      // IsLabelRow has already found this row in m_labels, so the search cannot come back empty.
      const auto label = std::find_if(m_labels.begin(), m_labels.end(), [row](const auto& l) { return l.first == row; });
      if (!EqualsNoCase(text, label->second)) {
        RebuildLabels();
        return FALSE;
      }
      continue;
    }
    SymbolRecord record;
    // The entry counter advances on symbol rows alone, which turns the row number into an index of
    // m_entries.
    if (entry >= m_entries.size() || !m_listMgr->GetKVSymbolInfo(type, index, row, record) ||
        !(record == m_entries[entry]->m_info))
      return FALSE;
    ++entry;
  }
  return TRUE;
}

std::string CStockList::GetName() const { return m_listInfo.GetName(); }

// Empties the rows only; the ids, the list information, the table and the subscription stay as
// they are.
void CStockList::RemoveAll() {
  m_entries.clear();
  m_labels.clear();
}

// ---- notifications ----

int CStockList::GroupTypeOfList() const {
  switch (m_requestedId.GetType()) {
    case kListGroup:
      return kGroupNormal;
    case kListSpecial:
      return kGroupSpecial;
    case kListGroup2:
      return kGroupSecond;
    default:
      return 0;
  }
}

// Answers whether a message concerns this list, 0 meaning no. Quote and tick messages return the
// table value shifted up by 16 bits with 1 in the lowest bit, so value 3 gives 196609; the others
// return 0 or 1. The type decides how payload is read: mostly as a pointer, but for trade data 32
// and 34 as the exchange number itself. When indexes is given, the table's values for matching IDs
// are appended to it.
int CStockList::CheckNotify(int type, LPARAM payload, std::vector<int>* indexes, const CStockTable* table) {
  if (table == nullptr) table = &m_table;
  const void* data = reinterpret_cast<const void*>(payload);
  switch (type) {
    case kHqsSymbolTable: {
      if (data == nullptr) return 0;
      const std::int16_t exch = *static_cast<const std::int16_t*>(data);
      int result = 0;
      for (auto& entry : m_entries) {
        const std::string id = TrimFieldPadding(entry->m_info.GetID());
        bool matches;
        // Exchange 0 names no single exchange here: an entry then matches when the manager's
        // lookup finds a value above 0 for its ID.
        if (exch == 0) {
          int value = 0;
          matches = m_stockMgr != nullptr && m_stockMgr->LookUpSymbolGetInt(kLookupExchangeCode, id, "", &value) &&
                    value > 0;
        } else {
          matches = entry->m_info.exchId == exch;
        }
        if (!matches || id.empty()) continue;
        // Without its key the entry counts as keyless, so the next RequestQuotes builds a new one.
        entry->ReleaseKey();
        int value = 0;
        if (table->Lookup(id, value)) {
          result = 1;
          if (indexes) table->AppendValues(id, *indexes);
        }
      }
      return result;
    }
    case kHqsSymbolChange: {
      if (data == nullptr) return 0;
      const auto* change = static_cast<const HqsSymbolChangePayload*>(data);
      // The count comes with the message and bounds the loop over ids below, so a value outside 1
      // to 10 is refused first.
      if (change->count < 1 || change->count > 10) return 0;
      int result = 0;
      std::vector<int> matched;
      std::string joined;
      for (size_t i = 0; i < m_entries.size(); ++i) {
        CStockInfo& entry = *m_entries[i];
        if (entry.m_info.exchId != change->exchId) continue;
        const std::string id = TrimFieldPadding(entry.m_info.GetID());
        for (int c = 0; c < change->count; ++c) {
          const std::string changed = TrimFieldPadding(std::string(change->ids[c], strnlen(change->ids[c], 19)));
          // The entry's ID only has to be the beginning of the changed ID, so AB.C also matches
          // AB.CD. An empty ID would match everything and is skipped.
          if (id.empty() || changed.compare(0, id.size(), id) != 0) continue;
          entry.ReleaseKey();
          if (!joined.empty()) joined += ',';
          joined += id;
          matched.push_back(static_cast<int>(i));
          int value = 0;
          if (table->Lookup(id, value)) {
            result = 1;
            if (indexes) table->AppendValues(id, *indexes);
          } else if (indexes) {
            return result;  // an ID the table lacks ends the handling without the refresh
          }
          // One hit per entry is enough; a second would put it into joined and matched twice.
          break;
        }
      }
      std::vector<SymbolRecord> records;
      // joined and matched grow together, so the records are paired with the entries by position.
      // An answer of another length cannot be paired and is ignored.
      if (!matched.empty() && CQuoteStore::GetSymbolInfos(joined, records) && records.size() == matched.size()) {
        for (size_t k = 0; k < matched.size(); ++k) {
          CStockInfo& entry = *m_entries[matched[k]];
          entry.m_info = records[k];
          auto key = std::make_unique<CStockKey>();
          // When Setup fails the entry stays without a key, its old one having been released
          // above.
          if (key->Setup(records[k].GetID(), 0, nullptr, std::string(), 1, 0)) entry.m_key = std::move(key);
        }
      }
      return result;
    }
    case kHqsQuote:
    case kHqsQuoteOrTick:
    case kHqsTick:
    case kHqsListQuote: {
      if (data == nullptr) return 0;
      const std::string id = static_cast<const char*>(data);
      int value = 0;
      if (!table->Lookup(id, value)) return 0;
      if (indexes && !table->AppendValues(id, *indexes)) return 0;
      // The caller gets the value back with result >> 16; the low bit keeps the result different
      // from 0 even for value 0.
      return (value << 16) | 1;
    }
    case kHqsGroupType: {
      if (data == nullptr) return 0;
      const int groupType = GroupTypeOfList();
      return groupType != 0 && *static_cast<const std::int16_t*>(data) == groupType ? 1 : 0;
    }
    case kHqsGroup: {
      if (data == nullptr) return 0;
      const auto* group = static_cast<const HqsGroupPayload*>(data);
      const int groupType = GroupTypeOfList();
      if (groupType == 0 || group->groupType != groupType) return 0;
      const std::string text(group->text, strnlen(group->text, sizeof(group->text)));
      const std::string& requested = m_requestedId.GetText();
      // Only the part before the first comma counts. Without a comma find gives npos, and the
      // whole text is compared.
      return text == requested.substr(0, requested.find(',')) ? 1 : 0;
    }
    case kHqsTradeData32:
    case kHqsTradeData34:
      for (const auto& entry : m_entries)
        if (entry->m_info.exchId == static_cast<int>(payload)) return 1;
      return 0;
    case kHqsTradeData33:
      return 1;
    default:
      return 0;
  }
}

// ---- entries ----

int CStockList::GetCount(const std::vector<int>* indexes) const {
  // Gives the smaller of the two sizes: with 5 entries, an index list of 3 gives 3 and one of 7
  // gives 5.
  if (indexes != nullptr && indexes->size() < m_entries.size()) return static_cast<int>(indexes->size());
  return static_cast<int>(m_entries.size());
}

// Maps a position through the index list, if there is one, to an index of m_entries. Both steps
// are checked, because the index list may name entries that no longer exist: {4, 0} at position 0
// gives 4 with five entries, but -1 with four.
int CStockList::GetEntry(int position, const std::vector<int>* indexes) const {
  if (indexes != nullptr) {
    if (position < 0 || position >= static_cast<int>(indexes->size())) return -1;
    position = (*indexes)[position];
  }
  return position >= 0 && position < static_cast<int>(m_entries.size()) ? position : -1;
}

// An index out of range gives an empty text, so callers can treat it like an entry without an ID.
std::string CStockList::TrimmedID(int index) const {
  if (index < 0 || index >= static_cast<int>(m_entries.size())) return std::string();
  return TrimFieldPadding(m_entries[index]->m_info.GetID());
}

// out is emptied even on failure. The limit of 19 characters applies before stripping, and strip
// cuts at the last dot, so "A.B.C" becomes "A.B".
BOOL CStockList::GetSymbolID(int index, std::string& out, BOOL strip) const {
  out.clear();
  std::string id = TrimmedID(index);
  if (id.empty() || id.size() > 19) return FALSE;
  if (strip) {
    const size_t dot = id.rfind('.');
    if (dot != std::string::npos) id = id.substr(0, dot);
  }
  out = id;
  return TRUE;
}

// Returns the first match of the trimmed ID, case included; index is -1 when there is none.
BOOL CStockList::FindSymbol(const std::string& id, int& index) const {
  for (size_t i = 0; i < m_entries.size(); ++i) {
    if (TrimmedID(static_cast<int>(i)) == id) {
      index = static_cast<int>(i);
      return TRUE;
    }
  }
  index = -1;
  return FALSE;
}

BOOL CStockList::GetSymbolName(int index, std::string& out) const {
  if (index < 0 || index >= static_cast<int>(m_entries.size())) return FALSE;
  const std::string name = TrimFieldPadding(m_entries[index]->m_info.GetName());
  // On failure out keeps its old value, unlike in GetSymbolID.
  if (name.empty() || name.size() > 48) return FALSE;
  out = name;
  return TRUE;
}

BOOL CStockList::GetCode(int index, std::string& out) const {
  if (index < 0 || index >= static_cast<int>(m_entries.size())) return FALSE;
  const std::string code = m_entries[index]->m_info.GetCode();
  if (code.empty() || code.size() > 19) return FALSE;
  out = code;
  return TRUE;
}

// The entry owns the key. The pointer is void once the entry goes, or once CheckNotify or
// RequestQuotes releases or replaces the key.
CStockKey* CStockList::GetStockKey(int index) const {
  if (index < 0 || index >= static_cast<int>(m_entries.size())) return nullptr;
  return m_entries[index]->m_key.get();
}

int CStockList::GetEntryValue(int index) const {
  if (index < 0 || index >= static_cast<int>(m_entries.size())) return 0;
  return m_entries[index]->m_value;
}

// Entries are held by pointer, so inserting or swapping others does not move the record; removing
// or replacing this entry ends it.
const SymbolRecord* CStockList::GetRecord(int index) const {
  if (index < 0 || index >= static_cast<int>(m_entries.size())) return nullptr;
  return &m_entries[index]->m_info;
}

BOOL CStockList::IsLabelRow(int row) const {
  return std::any_of(m_labels.begin(), m_labels.end(), [row](const auto& label) { return label.first == row; });
}

// Blank IDs and indexes out of range add nothing, so the text never holds two commas in a row.
std::string CStockList::JoinSymbolIDs(const std::vector<int>* indexes) const {
  std::string joined;
  const int count = indexes ? static_cast<int>(indexes->size()) : static_cast<int>(m_entries.size());
  for (int position = 0; position < count; ++position) {
    const std::string id = TrimmedID(indexes ? (*indexes)[position] : position);
    if (id.empty()) continue;
    if (!joined.empty()) joined += ',';
    joined += id;
  }
  return joined;
}

BOOL CStockList::GetListIDs(std::string& out) const {
  const int type = m_requestedId.GetType();
  if (m_listMgr == nullptr || (type != kListDefault && type != kListUser && type != kListTrade)) return FALSE;
  // A default list was loaded from the user lists, so it is looked up there as well.
  const int listType = type == kListTrade ? kListTrade : kListUser;
  const int index = m_listMgr->FindSymbolList(listType, m_listInfo.GetID());
  std::vector<std::string> rows;
  if (index < 0 || !m_listMgr->GetSymbolListIDs(listType, index, rows)) return FALSE;
  out.clear();
  for (const std::string& row : rows) {
    if (!out.empty()) out += ',';
    out += row;
  }
  return TRUE;
}

// ---- quotes ----

void CStockList::RebuildTable() {
  for (size_t i = 0; i < m_entries.size(); ++i) {
    const std::string id = TrimmedID(static_cast<int>(i));
    // The entry's index is the value stored, and it is what CheckNotify later hands back for the
    // ID.
    if (HasDot(id)) m_table.Add(id, static_cast<int>(i));
  }
}

BOOL CStockList::SubscribeQuotes(const std::vector<int>* indexes, int kind) {
  const std::string ids = JoinSymbolIDs(indexes);
  // An empty selection leaves the present subscription as it is; ending it takes a call of
  // UpdateSubscription with an empty text.
  if (ids.empty()) return FALSE;
  return UpdateSubscription(ids, kind);
}

// One number serves the list throughout: empty ids give it back, the first ids obtain it, and
// later ids change the subscription behind it.
BOOL CStockList::UpdateSubscription(const std::string& ids, int kind) {
  if (ids.empty()) {
    if (m_subscription != 0) CQuoteStore::RemoveSubscription(m_subscription);
    m_subscription = 0;
    return TRUE;
  }
  if (m_subscription == 0) {
    m_subscription = CQuoteStore::AddSubscription(ids, kind);
    return m_subscription != 0;
  }
  return CQuoteStore::UpdateSubscription(m_subscription, ids, kind);
}

BOOL CStockList::RequestQuotes(const std::vector<int>* indexes, BOOL allKeys) {
  const int count = indexes ? static_cast<int>(indexes->size()) : static_cast<int>(m_entries.size());
  std::vector<int> chosen;
  for (int position = 0; position < count; ++position) {
    const int index = indexes ? (*indexes)[position] : position;
    // Indexes out of range are dropped here, so the passes below can use m_entries without
    // checking again.
    if (index >= 0 && index < static_cast<int>(m_entries.size())) chosen.push_back(index);
  }
  // Keys for the entries without one.
  std::vector<int> keyless;
  for (int index : chosen)
    if (!m_entries[index]->m_key && HasDot(TrimmedID(index))) keyless.push_back(index);
  if (!keyless.empty()) {
    int made = 0;
    for (int index : keyless) {
      auto key = std::make_unique<CStockKey>();
      if (!key->Setup(TrimmedID(index), 0, nullptr, std::string(), 1, 0)) continue;
      m_entries[index]->m_key = std::move(key);
      ++made;
    }
    // Fails only when keys were needed and not one could be made. Single failures are tolerated,
    // and the null test below passes over those entries.
    if (made == 0) return FALSE;
  }
  // The quotes of the keys that have none yet (or of every key).
  for (int index : chosen) {
    CStockKey* key = m_entries[index]->m_key.get();
    if (key == nullptr || !HasDot(TrimmedID(index))) continue;
    // A key made just above is handled here like the older ones, so making keys has to come first.
    if (allKeys || !key->IsQuoteValid()) key->UpdateQuote();
  }
  return TRUE;
}

// ---- extended attributes ----

BOOL CStockList::GetExtendedAttrs(int attributeId, std::vector<std::string>& out, int count) {
  std::string ids;
  for (int i = 0; i < count && i < static_cast<int>(m_entries.size()); ++i)
    ids += (i == 0 ? "" : ",") + TrimmedID(i);
  int kind = -1;
  std::string tag = "V1";
  // Several attributes share kind 9 and differ only in the tag, which ParseExtAttr gets along with
  // each returned text.
  switch (attributeId) {
    case kFieldExtAttr11: kind = 11, tag.clear(); break;
    case kFieldExtAttr9: kind = 9, tag.clear(); break;
    case kFieldExtAttr9V2: kind = 9, tag = "V2"; break;
    case kRelatedTextField:
    case kFieldScaleBar: kind = kHqExtAttrRelated; break;  // the related ids, "V1"
    case kFieldExtAttr9V3: kind = 9, tag = "V3"; break;
    default: break;
  }
  HQExtAttr* records = nullptr;
  int found = 0;
  if (ids.empty() || !HQGetExtendAttr(ids, kind, &records, &found)) {
    // The array belongs to this method once the call returns, so both ways out delete it; deleting
    // a null pointer does nothing.
    delete[] records;
    return FALSE;
  }
  for (int i = 0; i < found; ++i) {
    // The length is bounded by the field's size, so a text that fills it without a terminator is
    // still read correctly.
    std::string text(records[i].text, strnlen(records[i].text, sizeof(records[i].text)));
    out.push_back(CStockKey::ParseExtAttr(text.empty() ? "--" : text, tag));
  }
  delete[] records;
  return TRUE;
}

// ---- editing ----

BOOL CStockList::InsertSymbol(const CListID& id, int row, int index, const std::string& symbolId, BOOL before) {
  // Only a list opened as a user list can be edited this way. The manager's list is changed first
  // and the new row is then read back, so the entry holds the manager's own record.
  if (m_listMgr == nullptr || m_requestedId.GetType() != kListUser) return FALSE;
  if (!m_listMgr->InsertSymbolList(id.GetText(), row, symbolId, before)) return FALSE;
  // Labels are stored by row number, and an insertion shifts the rows behind it.
  RebuildLabels();
  const bool empty = m_entries.empty();
  // Inserting behind a symbol moves both numbers on by one: behind row 3, index 2, the new symbol
  // is at row 4, index 3. An empty list has nothing to insert behind, and its row 0 is read
  // instead.
  if (!before && !empty) {
    ++row;
    ++index;
  }
  const int listIndex = m_listMgr->FindSymbolList(kListUser, id.GetText());
  SymbolRecord record;
  if (!m_listMgr->GetKVSymbolInfo(kListUser, listIndex, empty ? 0 : row, record)) return FALSE;
  index = std::clamp(index, 0, static_cast<int>(m_entries.size()));
  m_entries.insert(m_entries.begin() + index, std::make_unique<CStockInfo>(record));
  return TRUE;
}

BOOL CStockList::DeleteSymbol(const CListID& id, int row, int index) {
  if (m_listMgr == nullptr || m_requestedId.GetType() != kListUser) return FALSE;
  // The index is tested before the manager is asked, so a bad one leaves both the stored list and
  // the entries unchanged.
  if (index < 0 || index >= static_cast<int>(m_entries.size())) return FALSE;
  if (!m_listMgr->DeleteSymbolList(id.GetText(), row)) return FALSE;
  RebuildLabels();
  // The index is used here and not the row, because labels above the symbol make the row larger:
  // with one label above it, row 3 is index 2.
  m_entries.erase(m_entries.begin() + index);
  return TRUE;
}

BOOL CStockList::SwapSymbols(const CListID& id, int rowA, int rowB, int indexA, int indexB) {
  const int count = static_cast<int>(m_entries.size());
  if (m_listMgr == nullptr || m_requestedId.GetType() != kListUser || indexA == indexB || indexA < 0 ||
      indexB < 0 || indexA >= count || indexB >= count)
    return FALSE;
  if (!m_listMgr->SwapSymbolList(id.GetText(), rowA, rowB)) return FALSE;
  // Swapping the pointers takes each entry's key and value along, so no quote key has to be made
  // again.
  std::swap(m_entries[indexA], m_entries[indexB]);
  return TRUE;
}

BOOL CStockList::ReplaceSymbol(const CListID& id, int row, int index, const std::string& symbolId) {
  if (m_listMgr == nullptr || index < 0 || index >= static_cast<int>(m_entries.size())) return FALSE;
  if (!m_listMgr->ReplaceSymbolList(id.GetText(), row, symbolId)) return FALSE;
  const int listIndex = m_listMgr->FindSymbolList(kListUser, id.GetText());
  SymbolRecord record;
  if (!m_listMgr->GetKVSymbolInfo(kListUser, listIndex, row, record)) return FALSE;
  // A fresh entry replaces the old one, so the former symbol's key goes with it and RequestQuotes
  // will make a new one.
  m_entries[index] = std::make_unique<CStockInfo>(record);
  return TRUE;
}

BOOL CStockList::SaveList() { return m_listMgr != nullptr && m_listMgr->SaveSymbolList(); }

void CStockList::RebuildLabels() {
  m_labels.clear();
  if (m_listMgr == nullptr) return;
  const int type = m_requestedId.GetType() == kListTrade ? kListTrade : kListUser;
  const int index = m_listMgr->FindSymbolList(type, m_listInfo.GetID());
  const int count = m_listMgr->GetKVSymbolCount(type, index);
  for (int row = 0; row < count; ++row) {
    SymbolRecord record;
    if (m_listMgr->GetKVSymbolInfo(type, index, row, record) && record.GetID().find(':') != std::string::npos)
      m_labels.emplace_back(row, record.GetID());
  }
}

// ---- filling from arrays ----

BOOL CStockList::SetEntries(const std::vector<StockEntryItem>& items) {
  // Labels go too, so rows of an earlier list cannot mix with the new entries. The ids and the
  // table are not touched.
  RemoveAll();
  m_entries.reserve(items.size());
  for (const StockEntryItem& item : items) m_entries.push_back(std::make_unique<CStockInfo>(item.info, item.value));
  return TRUE;
}

// Used by Load for lists given as symbol IDs. The entries start with value 0 and without keys.
BOOL CStockList::SetEntriesFromInfo(const std::vector<SymbolRecord>& records) {
  RemoveAll();
  m_entries.reserve(records.size());
  for (const SymbolRecord& record : records) m_entries.push_back(std::make_unique<CStockInfo>(record));
  return TRUE;
}
