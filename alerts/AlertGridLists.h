#pragma once
// The alert list's records, apart from its window: the records queued by the alert data's thread, the master list
// (every accepted record, newest first), the time list (those passing the text filter) with one category index
// per tab, and per tab the symbol rows (each symbol's newest record), the rows passing the text filter and the
// sensor names seen per symbol. The window drains the queue on its own thread and shows either the time rows or
// the symbol rows of its current tab.

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "alerts/AlertSymbolRows.h"
#include "ext/alerts/ZRSymbolAlertCenterDataItem.h"

// The list's two modes ("SortField"): one row per alert, newest first, or one row per symbol.
enum class AlertListMode { Time = 0, Symbol = 1 };

// What decides whether a record is listed.
struct AlertGridFilter {
  // The trigger-source texts the user's chosen and allowed sources carry; null: no settings, nothing passes.
  std::optional<std::set<std::string>> sources;
  // "FilterProd": only the symbols of the pane's list; its symbols (null: the pane has no list, nothing passes;
  // empty: everything passes).
  bool filterProd = false;
  std::optional<std::vector<std::string>> products;
  // The text filter: kind 0 symbol, 1 sensor name, other kinds pass nothing; the text is matched in upper case.
  int kind = 0;
  std::string text;
  // The symbol's display name (the name column's text), for the symbol filter; may throw.
  std::function<std::string(const ZRSymbolAlertCenterDataItem&)> displayName;
  bool operator==(const AlertGridFilter& other) const {
    return sources == other.sources && filterProd == other.filterProd && products == other.products &&
           kind == other.kind && text == other.text;
  }
};

class CAlertGridLists {
 public:
  static constexpr int kTabs = 3;

  // ---- the alert data's thread ----
  // Queues a record; true when the caller should post a drain (the queue was empty, or the last post failed).
  bool Queue(ZRAlertRecordPtr record);
  // Whether the drain just asked for could be posted.
  void SetPostResult(bool posted);

  // ---- the window's thread ----
  struct DrainResult {
    int handled = 0;                 // records that reached the master list
    int failed = 0;                  // records skipped because their handling threw
    std::vector<int> insertedRows;   // per the mode's current tab: rows inserted in symbol mode
    bool rowCountChanged = false;
  };
  // Takes the queue and handles every record in order. A record whose handling throws is skipped (onError is
  // told its symbol and what was thrown) and the rest go on; then every record that reached the time list
  // updates the symbol rows.
  DrainResult Drain(AlertListMode mode, int currentTab,
                    const std::function<void(const std::string& symbol, const std::string& what)>& onError = {});
  // The answer to the data's request for the current alerts (oldest first): the lists are rebuilt from it.
  void AddBatch(const std::vector<ZRAlertRecordPtr>& records, int currentTab);
  // Every list emptied.
  void Reset();

  void SetFilter(AlertGridFilter filter) { filter_ = std::move(filter); }
  const AlertGridFilter& GetFilter() const { return filter_; }
  // Rebuilds the mode's list when the text filter differs from the one it was last built with (or forced).
  // True when it rebuilt.
  bool RebuildIfChanged(AlertListMode mode, int currentTab, bool force = false);

  // The rows a tab shows in a mode and the record of a row (null outside them).
  int GetRowCount(AlertListMode mode, int tab) const;
  ZRAlertRecordPtr GetRecord(AlertListMode mode, int tab, int row) const;
  // The symbol view list's row of a symbol (without regard to case); -1 when it has none.
  int FindSymbolRow(int tab, const std::string& symbol) const;
  // The symbols of a tab's symbol rows, in row order.
  std::vector<std::string> GetSymbols(int tab) const;
  size_t GetMasterCount() const { return master_.size(); }
  size_t GetPendingCount() const;

  // Whether a record belongs to a tab: tab 0 always, tab 1 category 1, tab 2 category 2.
  static bool InTab(const ZRSymbolAlertCenterDataItem& record, int tab);
  // The record filters as the drain applies them.
  bool PassesSources(const ZRSymbolAlertCenterDataItem& record) const;
  bool PassesProduct(const std::string& symbol) const;
  bool PassesText(const ZRSymbolAlertCenterDataItem& record, AlertListMode mode, int currentTab) const;

  // Orders a tab's symbol rows stably by a comparison of two records (the window's sort state).
  void SortSymbolRows(int tab, const std::function<bool(const ZRAlertRecordPtr&, const ZRAlertRecordPtr&)>& less);
  // The time list ordered by the order key, newest first, and its category indexes rebuilt.
  void Reindex();

 private:
  struct IndexEntry {
    size_t position = 0;
    size_t sequence = 0;
  };
  void AddToMaster(const ZRAlertRecordPtr& record);
  void RegisterInTime(const ZRAlertRecordPtr& record);

  mutable std::mutex queueMutex_;
  std::vector<ZRAlertRecordPtr> queue_;  // under queueMutex_
  bool lastPostFailed_ = false;          // under queueMutex_

  AlertGridFilter filter_;
  std::deque<ZRAlertRecordPtr> master_;
  // The data's numbers of the records listed (by a batch or on their own) and of those that came on their own: the
  // day's batch and the single records overlap when a record is taken while the batch is on its way.
  std::set<int> takenKeys_;
  std::set<int> drainedKeys_;
  std::deque<ZRAlertRecordPtr> time_;
  std::array<std::deque<IndexEntry>, kTabs> categoryIndex_;
  size_t arrivals_ = 0;
  std::array<CAlertSymbolRows, kTabs> symbolRows_;
  std::array<CAlertSymbolRows, kTabs> symbolViews_;
  std::array<std::map<std::string, std::set<std::string>>, kTabs> sensorNames_;  // upper-case symbol -> names
  // The text filter each mode's list was last built with (kind, text).
  std::array<std::optional<std::pair<int, std::string>>, 2> built_;
};
