/*
 * Sorts incoming alert records into the lists behind the grid's time view and symbol view. Queue
 * gathers records under a mutex; Drain swaps that queue out, applies the source, product and text
 * filters, and feeds the master list, the time list and the symbol rows of each tab. AddBatch puts
 * a bulk answer behind the records already in the master list and rebuilds both views from it. Two
 * key sets shared by Drain and AddBatch keep a record that comes both ways from being listed
 * twice. Only the queue and its post flag are locked, so everything else has to stay on one
 * thread.
 */
#include "alerts/AlertGridLists.h"

#include <algorithm>
#include <exception>

#include "platform/core/TextCompare.h"

namespace {

constexpr int kFilterSymbol = 0;
constexpr int kFilterSensor = 1;

size_t ModeSlot(AlertListMode mode) { return mode == AlertListMode::Symbol ? 1 : 0; }

}  // namespace

// Three records queued before a drain runs return true, false, false, so one post serves them all.
// After a failed post each call returns true until SetPostResult(true) clears the flag; without
// that, a queue that is no longer empty would never ask for a drain again.
bool CAlertGridLists::Queue(ZRAlertRecordPtr record) {
  std::lock_guard<std::mutex> lock(queueMutex_);
  const bool post = queue_.empty() || lastPostFailed_;
  queue_.push_back(std::move(record));
  return post;
}

void CAlertGridLists::SetPostResult(bool posted) {
  std::lock_guard<std::mutex> lock(queueMutex_);
  lastPostFailed_ = !posted;
}

size_t CAlertGridLists::GetPendingCount() const {
  std::lock_guard<std::mutex> lock(queueMutex_);
  return queue_.size();
}

bool CAlertGridLists::InTab(const ZRSymbolAlertCenterDataItem& record, int tab) {
  return tab == 0 || (tab == 1 && record.category == 1) || (tab == 2 && record.category == 2);
}

bool CAlertGridLists::PassesSources(const ZRSymbolAlertCenterDataItem& record) const {
  return filter_.sources.has_value() && filter_.sources->count(record.kindText) > 0;
}

// Unlike the text filter, this comparison regards case.
bool CAlertGridLists::PassesProduct(const std::string& symbol) const {
  if (!filter_.filterProd) return true;
  if (!filter_.products) return false;
  if (filter_.products->empty()) return true;
  return std::find(filter_.products->begin(), filter_.products->end(), symbol) != filter_.products->end();
}

bool CAlertGridLists::PassesText(const ZRSymbolAlertCenterDataItem& record, AlertListMode mode,
                                 int currentTab) const {
  const std::string text = Upper(filter_.text);
  if (filter_.kind == kFilterSymbol) {
    const std::string symbol = Upper(record.symbolId);
    const size_t dot = symbol.find('.');
    const bool textHasDot = text.find('.') != std::string::npos;
    // For the symbol ABC.X the text BC matches the part before the dot; the text X does not, and
    // is left to the display name below.
    if (!textHasDot && dot != std::string::npos && Contains(symbol.substr(0, dot), text)) return true;
    // A text with a dot has to be the whole symbol: abc.x finds ABC.X here, while abc. goes on to
    // the display name.
    if (textHasDot && symbol == text) return true;
    return filter_.displayName && Contains(Upper(filter_.displayName(record)), text);
  }
  if (filter_.kind == kFilterSensor) {
    if (mode == AlertListMode::Time) return Contains(Upper(record.sensorName), text);
    if (currentTab < 0 || currentTab >= kTabs) return false;
    // A symbol row shows one record but stands for all alerts of its symbol, so it passes when any
    // sensor name seen for the symbol matches, even if the record shown has another. The
    // upper-case key has to be made as AddToMaster and AddBatch make it.
    const auto names = sensorNames_[static_cast<size_t>(currentTab)].find(Upper(record.symbolId));
    if (names == sensorNames_[static_cast<size_t>(currentTab)].end()) return false;
    return std::any_of(names->second.begin(), names->second.end(),
                       [&text](const std::string& name) { return Contains(Upper(name), text); });
  }
  return false;
}

void CAlertGridLists::AddToMaster(const ZRAlertRecordPtr& record) {
  master_.push_front(record);
  const std::string key = Upper(record->symbolId);
  for (int t = 0; t < kTabs; ++t) {
    sensorNames_[static_cast<size_t>(t)][key].insert(record->sensorName);
    if (InTab(*record, t)) symbolRows_[static_cast<size_t>(t)].Place(record);
  }
}

// The new record is at position 0 and its entry carries the arrival number just reached. Older
// entries are left as they are: GetRecord works out how far they have moved, so an arrival costs
// no renumbering.
void CAlertGridLists::RegisterInTime(const ZRAlertRecordPtr& record) {
  time_.push_front(record);
  ++arrivals_;
  for (int t = 0; t < kTabs; ++t)
    if (InTab(*record, t)) categoryIndex_[static_cast<size_t>(t)].push_front({0, arrivals_});
}

CAlertGridLists::DrainResult CAlertGridLists::Drain(
    AlertListMode mode, int currentTab, const std::function<void(const std::string&, const std::string&)>& onError) {
  std::vector<ZRAlertRecordPtr> records;
  {
    std::lock_guard<std::mutex> lock(queueMutex_);
    // The swap keeps the lock short and leaves an empty queue, so a record that arrives while
    // these are handled asks for a drain of its own.
    records.swap(queue_);
  }
  DrainResult result;
  std::vector<ZRAlertRecordPtr> arrived;
  for (const ZRAlertRecordPtr& record : records) {
    if (!record || record->symbolId.empty()) continue;
    try {
      if (!PassesSources(*record) || !PassesProduct(record->symbolId)) continue;
      // The filter is asked before anything is inserted, so a record that throws leaves no part of itself behind.
      const bool listed = PassesText(*record, AlertListMode::Time, currentTab);
      // A record the list already holds (the day's batch answered after the record was taken) is listed once.
      if (record->orderKey > 0 && !takenKeys_.insert(record->orderKey).second) continue;
      // AddBatch skips the keys noted here. Records with an order key of zero or less enter
      // neither set and are never taken for duplicates.
      if (record->orderKey > 0) drainedKeys_.insert(record->orderKey);
      AddToMaster(record);
      ++result.handled;
      // A record the text filter refuses still stays in the master list, so a rebuild with another
      // text can list it later.
      if (listed) {
        RegisterInTime(record);
        arrived.push_back(record);
      }
    } catch (const std::exception& e) {
      // One bad record costs only itself: the drain goes on with the next and the arrival update still runs.
      ++result.failed;
      if (onError) onError(record->symbolId, e.what());
    }
  }
  // Every record that reached the time list updates the symbol rows, not only the newest.
  for (const ZRAlertRecordPtr& record : arrived) {
    // The views of all tabs are brought up to date, but a new row is reported only for the current
    // tab in symbol mode.
    for (int t = 0; t < kTabs; ++t) {
      CAlertSymbolRows& rows = symbolViews_[static_cast<size_t>(t)];
      if (rows.Find(record->symbolId) < 0 && !InTab(*record, t)) continue;
      const auto [row, inserted] = rows.Place(record);
      if (t == currentTab && inserted && mode == AlertListMode::Symbol) {
        result.insertedRows.push_back(row);
        result.rowCountChanged = true;
      }
    }
  }
  if (mode == AlertListMode::Time && !arrived.empty()) result.rowCountChanged = true;
  return result;
}

// Walking the answer backwards and adding at the end keeps the master list newest first, with the
// batch behind the records that came on their own: with C drained and the batch A, B, C, the list
// becomes C, B, A.
void CAlertGridLists::AddBatch(const std::vector<ZRAlertRecordPtr>& records, int currentTab) {
  for (auto it = records.rbegin(); it != records.rend(); ++it) {
    const ZRAlertRecordPtr& record = *it;
    if (!record || record->symbolId.empty() || !PassesProduct(record->symbolId)) continue;
    // A record that arrived on its own before the batch that also holds it is listed already.
    if (record->orderKey > 0 && drainedKeys_.count(record->orderKey) != 0) continue;
    if (!PassesSources(*record)) continue;
    // Noting the key makes a later Drain skip the same record if it is still in the queue.
    if (record->orderKey > 0) takenKeys_.insert(record->orderKey);
    master_.push_back(record);
  }
  // Rows and sensor names are made anew from the whole master list, since it also holds the
  // records drained before the batch. This has to come before the symbol rebuild below, which
  // reads both.
  for (int t = 0; t < kTabs; ++t) {
    symbolRows_[static_cast<size_t>(t)].Clear();
    sensorNames_[static_cast<size_t>(t)].clear();
  }
  for (const ZRAlertRecordPtr& record : master_) {
    const std::string key = Upper(record->symbolId);
    for (int t = 0; t < kTabs; ++t) {
      sensorNames_[static_cast<size_t>(t)][key].insert(record->sensorName);
      if (InTab(*record, t)) symbolRows_[static_cast<size_t>(t)].Append(record);
    }
  }
  // The rebuilds are forced because the records changed while the filter text may not have.
  RebuildIfChanged(AlertListMode::Symbol, currentTab, true);
  RebuildIfChanged(AlertListMode::Time, currentTab, true);
}

// The filter and the queue are left alone: records still waiting there are listed by the next
// Drain.
void CAlertGridLists::Reset() {
  master_.clear();
  takenKeys_.clear();
  drainedKeys_.clear();
  time_.clear();
  for (int t = 0; t < kTabs; ++t) {
    categoryIndex_[static_cast<size_t>(t)].clear();
    symbolRows_[static_cast<size_t>(t)].Clear();
    symbolViews_[static_cast<size_t>(t)].Clear();
    sensorNames_[static_cast<size_t>(t)].clear();
  }
  arrivals_ = 0;
}

// Only the filter's kind and text are compared; a change of sources or products alone rebuilds
// nothing unless forced, and even then records Drain refused earlier are not in the master list to
// come back. Each mode remembers its own last text, so the other mode still rebuilds when it is
// asked.
bool CAlertGridLists::RebuildIfChanged(AlertListMode mode, int currentTab, bool force) {
  const std::pair<int, std::string> key(filter_.kind, filter_.text);
  std::optional<std::pair<int, std::string>>& built = built_[ModeSlot(mode)];
  if (!force && built == key) return false;
  built = key;
  if (mode == AlertListMode::Symbol) {
    for (int t = 0; t < kTabs; ++t) {
      CAlertSymbolRows& view = symbolViews_[static_cast<size_t>(t)];
      // The view takes the order of the unfiltered rows again, so an order set by SortSymbolRows
      // is lost and has to be applied anew.
      view.Clear();
      for (const ZRAlertRecordPtr& record : symbolRows_[static_cast<size_t>(t)])
        if (PassesText(*record, AlertListMode::Symbol, t)) view.Append(record);
    }
  } else {
    time_.clear();
    for (const ZRAlertRecordPtr& record : master_)
      if (PassesText(*record, AlertListMode::Time, currentTab)) time_.push_back(record);
    Reindex();
  }
  return true;
}

// Positions are written afresh with sequence 0, so the arrival count has to restart at 0 with
// them. Records with equal order keys keep their order from the time list.
void CAlertGridLists::Reindex() {
  std::stable_sort(time_.begin(), time_.end(),
                   [](const ZRAlertRecordPtr& a, const ZRAlertRecordPtr& b) { return a->orderKey > b->orderKey; });
  arrivals_ = 0;
  for (auto& index : categoryIndex_) index.clear();
  for (size_t p = 0; p < time_.size(); ++p)
    for (int t = 0; t < kTabs; ++t)
      if (InTab(*time_[p], t)) categoryIndex_[static_cast<size_t>(t)].push_back({p, 0});
}

int CAlertGridLists::GetRowCount(AlertListMode mode, int tab) const {
  if (tab < 0 || tab >= kTabs) return 0;
  return static_cast<int>(mode == AlertListMode::Time ? categoryIndex_[static_cast<size_t>(tab)].size()
                                                      : symbolViews_[static_cast<size_t>(tab)].size());
}

ZRAlertRecordPtr CAlertGridLists::GetRecord(AlertListMode mode, int tab, int row) const {
  if (tab < 0 || tab >= kTabs || row < 0 || row >= GetRowCount(mode, tab)) return nullptr;
  if (mode == AlertListMode::Symbol) return symbolViews_[static_cast<size_t>(tab)][static_cast<size_t>(row)];
  // An entry made by Reindex at position 4 reads position 7 after three arrivals (4 + 3 - 0); the
  // entry of the first of those arrivals reads 2 (0 + 3 - 1).
  const IndexEntry& entry = categoryIndex_[static_cast<size_t>(tab)][static_cast<size_t>(row)];
  // Records inserted at the front since the entry was made moved it down by their number.
  const size_t position = entry.position + (arrivals_ - entry.sequence);
  return position < time_.size() ? time_[position] : nullptr;
}

int CAlertGridLists::FindSymbolRow(int tab, const std::string& symbol) const {
  if (tab < 0 || tab >= kTabs) return -1;
  return symbolViews_[static_cast<size_t>(tab)].Find(symbol);
}

std::vector<std::string> CAlertGridLists::GetSymbols(int tab) const {
  std::vector<std::string> out;
  if (tab < 0 || tab >= kTabs) return out;
  for (const ZRAlertRecordPtr& record : symbolViews_[static_cast<size_t>(tab)]) out.push_back(record->symbolId);
  return out;
}

// Only the filtered view is reordered; the unfiltered rows keep their order for the next rebuild.
void CAlertGridLists::SortSymbolRows(int tab,
                                     const std::function<bool(const ZRAlertRecordPtr&, const ZRAlertRecordPtr&)>& less) {
  if (tab < 0 || tab >= kTabs) return;
  symbolViews_[static_cast<size_t>(tab)].Sort(less);
}
