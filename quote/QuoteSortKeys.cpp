#include "quote/QuoteSortKeys.h"

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/symbols/QuoteStore.h"

CQuoteSortKeys::~CQuoteSortKeys() { EndWatch(); }

void CQuoteSortKeys::Reset() {
  EndWatch();
  m_field = -1;
  m_ids.clear();
  m_keys.clear();
}

void CQuoteSortKeys::EndWatch() {
  // A watch the store no longer holds (it was cleared) needs no removal.
  if (m_watch != 0) CQuoteStore::RemoveFieldWatch(m_watch);
  m_watch = 0;
}

void CQuoteSortKeys::StartOver(int field, int entries, const EntryID& entryId) {
  EndWatch();
  m_field = field;
  m_ids.assign(static_cast<size_t>(entries), std::string());
  for (int entry = 0; entry < entries; ++entry) m_ids[static_cast<size_t>(entry)] = entryId(entry);
  m_keys.assign(static_cast<size_t>(entries), Kept{});
  // The watch starts before the keys are read: a change that comes while they are read is told to the next sort.
  m_watch = CQuoteStore::AddFieldWatch(m_ids, field);
}

bool CQuoteSortKeys::TakeChanges(int entries, bool withValues) {
  if (!withValues) {
    if (!CQuoteStore::TakeFieldChanges(m_watch, m_changed)) return false;
    for (int index : m_changed)
      if (index >= 0 && index < entries) m_keys[static_cast<size_t>(index)].kept = false;
    return true;
  }
  if (!CQuoteStore::TakeFieldChanges(m_watch, m_changes)) return false;
  for (size_t k = 0; k < m_changes.size(); ++k) {
    const QuoteFieldChange& change = m_changes[k];
    if (change.index < 0 || change.index >= entries) continue;
    Kept& kept = m_keys[static_cast<size_t>(change.index)];
    // A value the store no longer holds is read as any other.
    if (kept.kept && change.held)
      kept.change = static_cast<int>(k);
    else
      kept.kept = false;
  }
  return true;
}

void CQuoteSortKeys::Fill(std::vector<QuoteRow>& rows, int field, int entries, const EntryID& entryId,
                          const ReadKey& read, const KeyOfValue& keyOfValue) {
  m_lastReads = 0;
  if (field != m_field || m_watch == 0 || entries != static_cast<int>(m_keys.size())) {
    StartOver(field, entries, entryId);
  } else if (!TakeChanges(entries, static_cast<bool>(keyOfValue))) {
    KVLogLine(KVLOG_MAIN, KVLOG_TRACE, "quote sort: the store ended the watch of field %d; every key is read again",
              field);
    m_watch = 0;
    StartOver(field, entries, entryId);
  }
  // The rows are read in list order, not in their shown order: neighbouring entries lie near each other in the
  // list, the keys and the store, so a long list is read from memory that is warm rather than at random.
  m_rowOfEntry.assign(static_cast<size_t>(entries), -1);
  for (size_t r = 0; r < rows.size(); ++r) {
    QuoteRow& row = rows[r];
    if (row.IsSymbol() && row.entry < entries && m_rowOfEntry[static_cast<size_t>(row.entry)] < 0)
      m_rowOfEntry[static_cast<size_t>(row.entry)] = static_cast<int>(r);
    else
      read(row, std::string());
  }
  for (int entry = 0; entry < entries; ++entry) {
    const int r = m_rowOfEntry[static_cast<size_t>(entry)];
    Kept& kept = m_keys[static_cast<size_t>(entry)];
    const int change = kept.change;
    kept.change = -1;
    if (r < 0) {
      // An entry no row shows now keeps no value it was not given: it is read when a row shows it again.
      if (change >= 0) kept.kept = false;
      continue;
    }
    QuoteRow& row = rows[static_cast<size_t>(r)];
    if (kept.kept && change >= 0) {
      keyOfValue(row, m_changes[static_cast<size_t>(change)].value);
      ++m_lastReads;
      kept.sortKey = row.sortKey;
      kept.textKey = row.textKey;
      continue;
    }
    if (kept.kept) {
      row.sortKey = kept.sortKey;
      row.textKey = kept.textKey;
      continue;
    }
    const std::string& listed = m_ids[static_cast<size_t>(entry)];
    const std::string id = read(row, listed);
    ++m_lastReads;
    kept.sortKey = row.sortKey;
    kept.textKey = row.textKey;
    // Only a value the store holds under the watched ID is told of its changes; any other is read every time.
    kept.kept = m_watch != 0 && !id.empty() && id == listed;
  }
}
