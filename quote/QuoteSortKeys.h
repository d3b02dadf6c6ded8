#pragma once
// The sort keys of a quote table's rows, kept from one sort to the next: a row whose value came from the quote
// store is read again only when the store reports that its symbol's field changed, so a re-sort of a long list
// reads the rows that moved instead of every row.

#include <functional>
#include <string>
#include <vector>

#include "ext/symbols/QuoteStore.h"
#include "quote/QuoteRow.h"

class CQuoteSortKeys {
 public:
  // Gives a row its key afresh (its sortKey and textKey), the row's symbol ID as the list names it given (empty
  // for a row that is no list entry); answers the store ID the value was read under, or an empty text when the
  // value did not come from the store and must be read again at every sort.
  using ReadKey = std::function<std::string(QuoteRow& row, const std::string& id)>;
  // The store ID of a list entry as the list names it.
  using EntryID = std::function<std::string(int entry)>;
  // Gives a row its key from the store's value of the field, by the rule ReadKey applies to the value it reads.
  using KeyOfValue = std::function<void(QuoteRow& row, const QuoteValue& value)>;

  CQuoteSortKeys() = default;
  ~CQuoteSortKeys();
  CQuoteSortKeys(const CQuoteSortKeys&) = delete;
  CQuoteSortKeys& operator=(const CQuoteSortKeys&) = delete;

  // The rows were built again (another list, or its entries changed): every key is read afresh next time.
  void Reset();
  // Every symbol row of `rows` takes its key of `field` for a list of `entries` entries: read again when it is
  // the first sort by the field since a reset, when its symbol's field changed, or when its value is not the
  // store's; else the key kept from the last sort. Other rows get no value. With keyOfValue, a kept row whose
  // value changed takes its key from the value the store hands over with the change instead of being read: a
  // re-sort after the whole list moved looks up no symbol.
  void Fill(std::vector<QuoteRow>& rows, int field, int entries, const EntryID& entryId, const ReadKey& read,
            const KeyOfValue& keyOfValue = nullptr);
  // The rows read afresh by the last Fill (what it cost).
  int GetLastReadCount() const { return m_lastReads; }

 private:
  struct Kept {
    double sortKey = 0;
    std::string textKey;
    bool kept = false;  // the store's value, watched for changes
    int change = -1;    // the index in m_changes of the value it changed to, when a kept key changed
  };
  void StartOver(int field, int entries, const EntryID& entryId);
  // The watch's changes since the last sort: the changed keys are read again, or, withValues, a kept key takes
  // the value it changed to. False when the store no longer holds the watch.
  bool TakeChanges(int entries, bool withValues);
  void EndWatch();

  int m_field = -1;
  int m_watch = 0;
  std::vector<std::string> m_ids;  // the watched ID of each entry
  std::vector<Kept> m_keys;        // by entry
  std::vector<int> m_changed;
  std::vector<QuoteFieldChange> m_changes;
  std::vector<int> m_rowOfEntry;
  int m_lastReads = 0;
};
