/*
 * Fills a list with the members that one source symbol carries as ticks, and keeps it in step with
 * that symbol. Load finds the source through a group, or hands the request to FallBack.
 * IsSameMembers then compares, BuildMembers makes bare entries and RefreshRecords completes them;
 * CheckNotify repeats these steps when a notice concerns the source. Comparing and building read
 * the ticks held by m_source, so those must be updated first.
 */
#include "data/RankingList.h"

#include "data/DataConstants.h"
#include "data/StockMgrUtil.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/core/TextTrim.h"

namespace {


}  // namespace

CSpecialList::~CSpecialList() { m_source.reset(); }

void CSpecialList::RemoveAll() {
  m_source.reset();
  CStockList::RemoveAll();
}

BOOL CSpecialList::Load(CStockMgrUtil* stockMgr, CKVSymbolListMgr* listMgr, CListID* id, int& retry, int flag) {
  m_stockMgr = stockMgr;
  m_listMgr = listMgr;
  retry = 0;
  RemoveAll();
  if (id == nullptr) return FALSE;
  int handle = 0;
  // The order of the conditions matters: handle is filled by GetGroupHandle before LoadFromGroup
  // uses it.
  if (id->GetType() == kListSpecial && m_listMgr != nullptr && m_listMgr->GetGroupName(kGroupSpecial, id->GetText(), 1) &&
      m_listMgr->GetGroupHandle(kGroupSpecial, id->GetText(), handle, 1) && LoadFromGroup(handle)) {
    m_requestedId = *id;
    m_resolvedId = *id;
    return TRUE;
  }
  return FallBack(id, retry, flag);
}

BOOL CSpecialList::LoadFromGroup(int handle) {
  SymbolRecord record;
  // The group must hold exactly one symbol, the source; an empty group or one with several fails.
  if (m_listMgr->GetGroupSymbolCount(handle) != 1 || !m_listMgr->GetGroupSymbolInfo(handle, 0, record)) return FALSE;
  CStockKey* key = nullptr;
  if (m_stockMgr == nullptr || !m_stockMgr->CreateStockKey(TrimRightSpaces(record.GetID()), &key, 1) || key == nullptr)
    return FALSE;
  // m_source takes ownership of the raw key that CreateStockKey handed out.
  m_source.reset(key);
  m_source->UpdateQuote();
  m_source->UpdateTick(kSpecialListFrequency, 0, 0);
  if (IsSameMembers()) return TRUE;
  return BuildMembers() && RefreshRecords();
}

// A source without ticks never counts as the same, nor does a blank member, so both lead on to
// BuildMembers.
BOOL CSpecialList::IsSameMembers() const {
  const int n = m_source ? m_source->GetTickCurrentIndex(kSpecialListFrequency) : 0;
  if (n == 0 || n != static_cast<int>(m_entries.size())) return FALSE;
  for (int i = 0; i < n; ++i) {
    std::string text;
    m_source->GetTickFieldString(kSpecialListFrequency, i, kTickFieldMember, text);
    if (text.empty() || text != TrimRightSpaces(m_entries[i]->m_info.GetID())) return FALSE;
  }
  return TRUE;
}

BOOL CSpecialList::BuildMembers() {
  const int n = m_source ? m_source->GetTickCurrentIndex(kSpecialListFrequency) : 0;
  // No ticks is a success that leaves the present entries standing rather than emptying the list.
  if (n == 0) return TRUE;
  m_entries.clear();
  for (int i = 0; i < n; ++i) {
    std::string text;
    m_source->GetTickFieldString(kSpecialListFrequency, i, kTickFieldMember, text);
    text = TrimRightSpaces(text);
    SymbolRecord record;
    // A blank member still gets an entry, so entry i stays matched to tick i: ticks "A", "", "B"
    // give A, --, B.
    record.SetID(text.empty() ? "--" : text);
    m_entries.push_back(std::make_unique<CStockInfo>(record));
  }
  return TRUE;
}

BOOL CSpecialList::RefreshRecords() {
  const std::string ids = JoinSymbolIDs();
  if (ids.empty()) return TRUE;
  std::vector<SymbolRecord> records;
  // Records are matched to entries by position, so a different count is refused before any entry
  // is overwritten.
  if (!CQuoteStore::GetSymbolInfos(ids, records) || records.size() != m_entries.size()) return FALSE;
  for (size_t i = 0; i < records.size(); ++i) m_entries[i]->m_info = records[i];
  return TRUE;
}

int CSpecialList::CheckNotify(int type, LPARAM payload, std::vector<int>* indexes, const CStockTable* table) {
  if ((type == static_cast<int>(kHqsQuote) || type == static_cast<int>(kHqsListQuote)) && m_source) {
    const int answer = m_source->OnHQSDataNotify(type, reinterpret_cast<const void*>(payload));
    if (answer != 0) {
      m_source->UpdateQuote();
      m_source->UpdateTick(kSpecialListFrequency, 0, 0);
      // A failed rebuild empties the list and drops m_source too, after which notices go straight
      // to the base class until a source is loaded again.
      if (!IsSameMembers() && !(BuildMembers() && RefreshRecords())) RemoveAll();
      return answer;
    }
  }
  return CStockList::CheckNotify(type, payload, indexes, table);
}

std::string CSpecialList::GetSourceTitle() const {
  if (!m_source) return std::string();
  std::string text;
  m_source->GetFieldString(kFieldSpecialTitle, text, 0);
  return text;
}
