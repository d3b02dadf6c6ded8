/*
 * Holds a list of symbols with shown flags beside a second list of the user's custom entries, and
 * moves both between memory and the symbol's data store. FillDefaults takes the items from the
 * stock manager, while Load and Save use the store, where a list's type, ids and flags share one
 * name. The custom entries have a name of their own and are written by SaveExtra, not by Save.
 * Their number can differ from kBenchExtraSlots after Load, so access by slot checks the index or
 * grows the vector first.
 */
#include "tick/BenchList.h"

#include <algorithm>

#include "data/StockList.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockDataStore.h"
#include "ext/symbols/StockKey.h"
#include "tick/TickConstants.h"

namespace {

bool IsBenchListType(int type) { return type == kBenchListBenchmark || type == kBenchListRelated; }

// A store name: the resource text of the id, or the id itself before a string table is loaded, so that the
// names never run together.
std::string BenchStoreText(UINT id) {
  std::string text = LoadString(id);
  return text.empty() ? "#" + std::to_string(id) : text;
}

std::string BenchStoreName(int type) {
  return BenchStoreText(type == kBenchListBenchmark ? kBenchStoreListName : kBenchStoreRelatedName);
}

}  // namespace

CBenchList::CBenchList(int type) : m_type(type), m_extra(kBenchExtraSlots) {}

int CBenchList::GetDefaultIndex() { return kBenchListRelated; }

int CBenchList::CountShown(const std::vector<Entry>& entries) {
  return static_cast<int>(std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.shown; }));
}

int CBenchList::GetShownCount() const { return CountShown(m_items); }
int CBenchList::GetExtraShownCount() const { return CountShown(m_extra); }

BOOL CBenchList::IsExtraShown(int i) const {
  return i >= 0 && i < GetExtraCount() && m_extra[static_cast<size_t>(i)].shown ? TRUE : FALSE;
}

std::string CBenchList::GetExtraSymbol(int i) const {
  return i >= 0 && i < GetExtraCount() ? m_extra[static_cast<size_t>(i)].symbol : std::string();
}

BOOL CBenchList::EnsureExtraSlot(int i) {
  if (i < 0 || i >= kBenchExtraSlots) return FALSE;
  // Grows and never shrinks: with two entries loaded, asking for slot 4 makes five, the new ones
  // empty and hidden.
  if (GetExtraCount() <= i) m_extra.resize(static_cast<size_t>(i) + 1);
  return TRUE;
}

void CBenchList::SetExtraSymbol(int i, const std::string& symbol) {
  if (EnsureExtraSlot(i)) m_extra[static_cast<size_t>(i)].symbol = symbol;
}

void CBenchList::SetExtraShown(int i, BOOL shown) {
  if (EnsureExtraSlot(i)) m_extra[static_cast<size_t>(i)].shown = shown != FALSE;
}

BOOL CBenchList::CopyShownFlagsTo(CBenchList* other) const {
  if (other == nullptr || other->m_type != m_type) return FALSE;
  // An item that this list does not have keeps the flag it had.
  for (Entry& target : other->m_items) {
    auto found = std::find_if(m_items.begin(), m_items.end(), [&](const Entry& e) { return e.symbol == target.symbol; });
    if (found != m_items.end()) target.shown = found->shown;
  }
  return TRUE;
}

BOOL CBenchList::CopyExtraTo(CBenchList* other) const {
  if (other == nullptr || other->m_type != m_type) return FALSE;
  other->m_extra = m_extra;
  return TRUE;
}

void CBenchList::ReadEntries(const CStockKey* key, const std::string& name, int* type, std::vector<Entry>& out) {
  out.clear();
  int storedType = 0;
  // Without a stored type the caller's value stays as it was.
  if (fnStockDataGetInt(key, name, &storedType) && type != nullptr) *type = storedType;
  // The ids decide the number of entries; the flags are a parallel array read at the same index.
  const int count = fnStockDataGetSizeOfStringArray(key, name);
  for (int i = 0; i < count; ++i) {
    Entry entry;
    int shown = 0;
    fnStockDataGetStringFromArray(key, name, i, entry.symbol);
    fnStockDataGetIntFromArray(key, name, i, &shown);
    entry.shown = shown == 1;
    out.push_back(std::move(entry));
  }
}

void CBenchList::WriteEntries(const CStockKey* key, const std::string& name, int type, const std::vector<Entry>& in) {
  // The old arrays are removed first because the loop below adds entry by entry and would
  // otherwise extend them.
  fnStockDataRemoveInt(key, name);
  fnStockDataRemoveStringArray(key, name);
  fnStockDataRemoveIntArray(key, name);
  fnStockDataSetInt(key, name, type);
  for (const Entry& entry : in) {
    fnStockDataArrayAddString(key, name, entry.symbol);
    // One flag for each id, hidden entries included, keeps the two arrays in step for ReadEntries.
    fnStockDataArrayAddInt(key, name, entry.shown ? 1 : 0);
  }
  fnUpdateStockFile(key);
}

void CBenchList::FillDefaults(const CStockKey* key) {
  if (key == nullptr || !IsBenchListType(m_type) || g_pStockMgr == nullptr) return;
  CStockList* list = nullptr;
  const BOOL got = m_type == kBenchListBenchmark ? g_pStockMgr->GetBenchmarkList(&key->GetAttr(), &list)
                                                 : g_pStockMgr->GetRelatedList(&key->GetAttr(), kBenchRelationKind, &list);
  // Leaves before the items are cleared, so a failed request keeps the present list.
  if (!got || list == nullptr) return;
  m_items.clear();
  for (int i = 0; i < list->GetCount(); ++i) {
    Entry entry;
    list->GetSymbolID(i, entry.symbol, FALSE);
    // For the benchmark list the entry's value in the service's list decides; related symbols
    // start out shown.
    entry.shown = m_type == kBenchListRelated || list->GetEntryValue(i) == kBenchDefaultShown;
    m_items.push_back(std::move(entry));
  }
  list->Release();
}

void CBenchList::Load(const CStockKey* key) {
  if (key == nullptr || !IsBenchListType(m_type)) return;
  // The name is formed from the type held before the call, and a stored type then replaces it.
  ReadEntries(key, BenchStoreName(m_type), &m_type, m_items);
  // Read for both types under the same name. The null pointer keeps the type stored there from
  // changing m_type.
  ReadEntries(key, BenchStoreText(kBenchStoreExtraName), nullptr, m_extra);
}

void CBenchList::Save(const CStockKey* key) const {
  if (key == nullptr || !IsBenchListType(m_type)) return;
  WriteEntries(key, BenchStoreName(m_type), m_type, m_items);
}

void CBenchList::SaveExtra(const CStockKey* key) const {
  if (key == nullptr || m_type != kBenchListBenchmark) return;
  WriteEntries(key, BenchStoreText(kBenchStoreExtraName), 0, m_extra);
}
