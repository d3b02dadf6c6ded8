/*
 * Keeps in one process-wide store, behind one mutex, the symbols' records and quote fields, their
 * tick series by frequency, the subscriptions and the field watches. Writes of symbol data do
 * nothing for an unknown id, so AddSymbol has to come first. Readers are handed copies. Two means
 * spare them a full reread: a field watch gathers the indexes that changed until they are taken,
 * and tick revisions tell whether ticks already held can be kept. Requests for outside data go to
 * a replaceable service, which is called after the lock is released.
 */
#include "ext/symbols/QuoteStore.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <unordered_map>
#include <utility>

#include "ext/symbols/HistDailyStore.h"
#include "platform/core/TextTrim.h"

namespace {

// A reader's watch over one field of a list of symbols: which of them got another value since it last asked.
struct FieldWatch {
  int field = 0;
  std::vector<std::string> ids;
  // The symbol of each id, found when the watch is made or, for an id the store did not know then, when its
  // change is first taken (a map's nodes stay put until the store is cleared, which ends every watch).
  std::vector<const QuoteSymbol*> symbols;
  // Set while the index waits in changedIndexes, so a symbol that changes ten times between two
  // takes is listed once.
  std::vector<char> changed;  // by index into the watched ids
  std::vector<int> changedIndexes;
};

// Watches point into symbols, and watchers point into watches. Whatever erases from one of those
// maps must drop the pointers too: Clear empties them all under one lock, and RemoveFieldWatch
// takes its entries out of watchers before the watch itself goes.
struct Store {
  std::mutex mutex;
  std::map<std::string, QuoteSymbol> symbols;
  // The symbols' tick series by frequency, apart from their records so that a look at a record copies no tick.
  std::map<std::string, std::map<int, CQuoteTickSeries>> ticks;
  std::map<int, std::pair<std::set<std::string>, int>> subscriptions;  // handle -> (ids, kind)
  // Subscriptions and field watches draw from this one counter, so a number never names one of
  // each. It starts at 1 because 0 is the answer for an empty list. Clear leaves it running, so a
  // handle from before cannot match a later entry.
  int nextHandle = 1;
  // Tick series revisions: a symbol's when it was added, a series' own once it was cleared, replaced, cut at its
  // bound or let go with the symbol's last subscription. The counter never goes back, so no revision is given
  // twice.
  std::map<std::string, std::uint64_t> symbolRevisions;
  std::map<std::pair<std::string, int>, std::uint64_t> seriesRevisions;
  // Clear leaves this running as well: a symbol added again afterwards gets a revision no reader
  // has seen, and counts remembered from before no longer apply.
  std::uint64_t nextRevision = 1;
  QuoteDataService dataService;
  std::map<int, FieldWatch> watches;  // handle -> watch (a map's nodes stay put: watchers point at them)
  std::map<int, int> watchedFields;   // field -> its number of watches, so a write of another field looks no further
  std::unordered_map<std::string, std::vector<std::pair<FieldWatch*, int>>> watchers;  // id -> (watch, index)
};

Store& TheStore() {
  static Store store;
  return store;
}

// A new revision for a series whose ticks a reader may hold no longer as they are.
void Revise(Store& s, const std::string& id, int frequency) { s.seriesRevisions[{id, frequency}] = s.nextRevision++; }

// Keeps a series within its bound: the oldest ticks go, and readers holding them start again.
void Bound(Store& s, const std::string& id, int frequency, CQuoteTickSeries& series) {
  // Dropping from the front shifts the positions readers count by, so a tail taken by an old count
  // would skip ticks. The revision changes only when ticks really went.
  if (series.size() > kQuoteSeriesTickLimit && series.DropOldest(kQuoteSeriesTickLimit) > 0) Revise(s, id, frequency);
}

// The caller must hold the mutex already. It is not recursive, so code under the lock has to use
// this function and not the public IsSubscribed.
bool IsSubscribedLocked(const Store& s, const std::string& id) {
  for (const auto& [handle, entry] : s.subscriptions)
    if (entry.first.count(id)) return true;
  return false;
}

// The ticks of the symbols a subscription no longer holds and no other holds either go.
void ReleaseUnused(Store& s, const std::set<std::string>& before) {
  // Must run after the subscription was changed or erased, because it asks the remaining
  // subscriptions who still holds an id. Run earlier, it would find the old entry and release
  // nothing.
  for (const std::string& id : before) {
    if (IsSubscribedLocked(s, id)) continue;
    auto held = s.ticks.find(id);
    if (held == s.ticks.end()) continue;
    // Without a new revision, a reader that knew 50 ticks would, once the series had grown again
    // to 60, take only the last 10 and keep 50 that are gone.
    for (const auto& [frequency, series] : held->second) Revise(s, id, frequency);
    s.ticks.erase(held);
  }
}

// Looks up without creating anything, unlike the map's index operator; null means that no series
// is held, which the readers treat as zero ticks.
const CQuoteTickSeries* SeriesOf(const Store& s, const std::string& id, int frequency) {
  auto symbol = s.ticks.find(id);
  if (symbol == s.ticks.end()) return nullptr;
  auto series = symbol->second.find(frequency);
  return series == symbol->second.end() ? nullptr : &series->second;
}

void PutField(const std::string& id, int field, QuoteValue value) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  auto it = s.symbols.find(id);
  if (it == s.symbols.end()) return;
  // The first write of a field creates it with the default value. That write therefore counts as a
  // change unless it brings exactly the default, the missing number without a text.
  QuoteValue& held = it->second.fields[field];
  // The watches of the field hear of a value that changed; the same value written again is no change.
  if (s.watchedFields.count(field) != 0 && !(held == value)) {
    auto watched = s.watchers.find(id);
    if (watched != s.watchers.end())
      for (auto& [watch, index] : watched->second)
        if (watch->field == field && !watch->changed[static_cast<size_t>(index)]) {
          // Flag and index are set together, and TakeChangedIndexes resets them together; if they
          // parted, a change would be listed twice or not at all.
          watch->changed[static_cast<size_t>(index)] = 1;
          watch->changedIndexes.push_back(index);
        }
  }
  // Stored only after the comparison above, which needs the old value.
  held = std::move(value);
  it->second.quoteValid = true;
}

}  // namespace

void CQuoteStore::AddSymbol(const SymbolRecord& info, const CStockAttr& attr) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  // Has to be tested before the index operator below creates the symbol. Adding a known symbol
  // again keeps its revision, so readers can go on from the ticks they hold.
  if (!s.symbols.count(info.GetID())) s.symbolRevisions[info.GetID()] = s.nextRevision++;
  // A symbol already there is updated in place: its fields, ticks and other data stay, and so do
  // the pointers that watches keep to it.
  QuoteSymbol& symbol = s.symbols[info.GetID()];
  symbol.info = info;
  symbol.attr = attr;
}

void CQuoteStore::SetField(const std::string& id, int field, int value) { PutField(id, field, {value, {}, false}); }

void CQuoteStore::SetField(const std::string& id, int field, int value, const std::string& text) {
  PutField(id, field, {value, text, true});
}

void CQuoteStore::AddTick(const std::string& id, int frequency, const QuoteFields& tick) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  if (!s.symbols.count(id)) return;
  // The series is created with its first tick. A plain append leaves the revision alone, which is
  // what lets GetTickTail offer only the new ticks.
  CQuoteTickSeries& series = s.ticks[id][frequency];
  series.push_back(tick);
  Bound(s, id, frequency, series);
}

void CQuoteStore::SetExtAttr(const std::string& id, const std::string& text, double stockValue) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  auto it = s.symbols.find(id);
  if (it == s.symbols.end()) return;
  it->second.extAttr = text;
  it->second.stockValue = stockValue;
}

void CQuoteStore::SetExtendAttr(const std::string& id, int number, const std::string& text) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  auto it = s.symbols.find(id);
  if (it != s.symbols.end()) it->second.extendAttrs[number] = text;
}

void CQuoteStore::ClearTicks(const std::string& id, int frequency) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  if (!s.symbols.count(id)) return;
  auto held = s.ticks.find(id);
  if (held != s.ticks.end()) held->second.erase(frequency);
  // Given even when no series was held, so a reader that asks next starts from zero in either
  // case.
  Revise(s, id, frequency);
}

void CQuoteStore::Clear() {
  CHistDailyStore::Clear();  // the past days belong to the symbols cleared here
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  // Symbols, watches and watchers must go under the same lock, since they hold pointers into one
  // another. The data service stays set.
  s.symbols.clear();
  s.ticks.clear();
  s.subscriptions.clear();
  s.symbolRevisions.clear();
  s.seriesRevisions.clear();
  s.watchers.clear();
  s.watches.clear();
  s.watchedFields.clear();
}

std::optional<QuoteSymbol> CQuoteStore::Find(const std::string& id) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  auto it = s.symbols.find(id);
  if (it == s.symbols.end()) return std::nullopt;
  return it->second;
}

BOOL CQuoteStore::GetQuote(const std::string& id, QuoteFields& fields, bool& valid) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  auto it = s.symbols.find(id);
  if (it == s.symbols.end()) return FALSE;
  fields = it->second.fields;
  // TRUE from this method says only that the symbol is known; valid tells whether a quote came in,
  // as PutField sets it with the first field written.
  valid = it->second.quoteValid;
  return TRUE;
}

BOOL CQuoteStore::GetQuoteField(const std::string& id, int field, QuoteValue& value) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  auto it = s.symbols.find(id);
  if (it == s.symbols.end()) return FALSE;
  auto found = it->second.fields.find(field);
  // An unknown symbol and a field never written both answer FALSE, and value is then left as it
  // was.
  if (found == it->second.fields.end()) return FALSE;
  value = found->second;
  return TRUE;
}

BOOL CQuoteStore::GetTicks(const std::string& id, int frequency, std::vector<QuoteFields>& ticks) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  if (!s.symbols.count(id)) return FALSE;
  ticks.clear();
  if (const CQuoteTickSeries* series = SeriesOf(s, id, frequency)) {
    ticks.reserve(static_cast<size_t>(series->size()));
    for (int i = 0; i < series->size(); ++i) ticks.push_back(series->Fields(i));
  }
  return TRUE;
}

BOOL CQuoteStore::GetTickTail(const std::string& id, int frequency, std::uint64_t knownRevision, int knownCount,
                              QuoteTickTail& tail) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  if (!s.symbols.count(id)) return FALSE;
  auto own = s.seriesRevisions.find({id, frequency});
  // A series that was never revised goes by its symbol's revision, so series not yet created have
  // one too.
  tail.revision = own != s.seriesRevisions.end() ? own->second : s.symbolRevisions[id];
  const CQuoteTickSeries* series = SeriesOf(s, id, frequency);
  tail.ticks = series != nullptr ? *series : CQuoteTickSeries();
  const int size = tail.ticks.size();
  // The reader's count is good only under the same revision and within the present size. With an
  // equal revision, 100 known ticks and 103 held, from is 100 and three ticks are new; with
  // another revision, from is 0 and the reader starts again.
  tail.from = knownRevision == tail.revision && knownCount >= 0 && knownCount <= size ? knownCount : 0;
  return TRUE;
}

BOOL CQuoteStore::GetTickCount(const std::string& id, int frequency, int& count) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  if (!s.symbols.count(id)) return FALSE;
  const CQuoteTickSeries* series = SeriesOf(s, id, frequency);
  count = series != nullptr ? series->size() : 0;
  return TRUE;
}

BOOL CQuoteStore::GetAttr(const std::string& id, CStockAttr& attr) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  auto it = s.symbols.find(id);
  if (it == s.symbols.end()) return FALSE;
  attr = it->second.attr;
  return TRUE;
}

BOOL CQuoteStore::GetExtendAttr(const std::string& id, int number, std::string& text) {
  text.clear();
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  auto it = s.symbols.find(id);
  if (it == s.symbols.end()) return FALSE;
  const auto attr = it->second.extendAttrs.find(number);
  if (attr == it->second.extendAttrs.end()) return FALSE;
  text = attr->second;
  return TRUE;
}

BOOL CQuoteStore::IsKnown(const std::string& id) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  return s.symbols.count(id) > 0;
}

BOOL CQuoteStore::GetSymbolInfos(const std::string& joinedIds, std::vector<SymbolRecord>& out) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  std::vector<SymbolRecord> found;
  for (const std::string& id : SplitSkipEmpty(joinedIds, ',')) {
    auto it = s.symbols.find(id);
    // One unknown id fails the whole call. The records are gathered in a local vector first, so
    // out is unchanged in that case.
    if (it == s.symbols.end()) return FALSE;
    found.push_back(it->second.info);
  }
  out = std::move(found);
  return TRUE;
}

std::vector<SymbolRecord> CQuoteStore::GetAllSymbolInfos() {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  std::vector<SymbolRecord> all;
  all.reserve(s.symbols.size());
  for (const auto& [id, symbol] : s.symbols) all.push_back(symbol.info);
  return all;
}

int CQuoteStore::AddSubscription(const std::string& joinedIds, int kind) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  const std::vector<std::string> ids = SplitSkipEmpty(joinedIds, ',');
  if (ids.empty()) return 0;
  const int handle = s.nextHandle++;
  // The set drops repeated ids, so a symbol named twice in the list counts once within the
  // subscription.
  s.subscriptions[handle] = {std::set<std::string>(ids.begin(), ids.end()), kind};
  return handle;
}

BOOL CQuoteStore::UpdateSubscription(int handle, const std::string& joinedIds, int kind) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  auto it = s.subscriptions.find(handle);
  if (it == s.subscriptions.end()) return FALSE;
  const std::vector<std::string> ids = SplitSkipEmpty(joinedIds, ',');
  const std::set<std::string> before = std::move(it->second.first);
  // The new ids go in before the release, so symbols in both the old and the new list keep their
  // ticks. An empty list is accepted here: the handle stays valid and holds no symbol.
  it->second = {std::set<std::string>(ids.begin(), ids.end()), kind};
  ReleaseUnused(s, before);
  return TRUE;
}

BOOL CQuoteStore::RemoveSubscription(int handle) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  auto it = s.subscriptions.find(handle);
  if (it == s.subscriptions.end()) return FALSE;
  const std::set<std::string> before = std::move(it->second.first);
  // Erased before the release; otherwise this subscription would still count as a holder of its
  // own symbols.
  s.subscriptions.erase(it);
  ReleaseUnused(s, before);
  return TRUE;
}

int CQuoteStore::AddFieldWatch(const std::vector<std::string>& ids, int field) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  if (ids.empty()) return 0;
  const int handle = s.nextHandle++;
  FieldWatch& watch = s.watches[handle];
  watch.field = field;
  // Counted per watch, not per id, to match the single decrement in RemoveFieldWatch.
  ++s.watchedFields[field];
  watch.ids = ids;
  watch.symbols.assign(ids.size(), nullptr);
  watch.changed.assign(ids.size(), 0);
  for (size_t i = 0; i < ids.size(); ++i) {
    if (ids[i].empty()) continue;
    // The index is the position in the caller's list. An id listed twice gets two entries, and
    // both positions are reported when it changes. Empty ids keep their position but are never
    // reported.
    s.watchers[ids[i]].emplace_back(&watch, static_cast<int>(i));
    auto symbol = s.symbols.find(ids[i]);
    // An id the store does not know yet stays null here; its watcher entry is made all the same,
    // so changes are gathered once the symbol is added.
    if (symbol != s.symbols.end()) watch.symbols[i] = &symbol->second;
  }
  return handle;
}

namespace {

// The watch's changed indexes handed over (the watch starts gathering afresh), under the store's lock.
FieldWatch* TakeChangedIndexes(Store& s, int handle, std::vector<int>& indexes) {
  indexes.clear();
  auto it = s.watches.find(handle);
  if (it == s.watches.end()) return nullptr;
  FieldWatch& watch = it->second;
  // The swap leaves the watch an empty list, as indexes was cleared first. The flags are then
  // reset, so the next change of the same symbol is listed again. Indexes come in the order of
  // their first change since the last take.
  indexes.swap(watch.changedIndexes);
  for (int index : indexes) watch.changed[static_cast<size_t>(index)] = 0;
  return &watch;
}

}  // namespace

BOOL CQuoteStore::TakeFieldChanges(int handle, std::vector<int>& indexes) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  return TakeChangedIndexes(s, handle, indexes) != nullptr ? TRUE : FALSE;
}

BOOL CQuoteStore::TakeFieldChanges(int handle, std::vector<QuoteFieldChange>& changes) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  std::vector<int> indexes;
  FieldWatch* watch = TakeChangedIndexes(s, handle, indexes);
  // Done before the null test, so an unknown handle also leaves the caller with an empty list and
  // not with the changes of an earlier call.
  changes.resize(indexes.size());
  if (watch == nullptr) return FALSE;
  for (size_t k = 0; k < indexes.size(); ++k) {
    const size_t index = static_cast<size_t>(indexes[k]);
    // A reference into the watch, so a symbol found here is remembered and later takes need no
    // search by id.
    const QuoteSymbol*& symbol = watch->symbols[index];
    if (symbol == nullptr) {
      auto found = s.symbols.find(watch->ids[index]);
      if (found != s.symbols.end()) symbol = &found->second;
    }
    QuoteFieldChange& change = changes[k];
    change.index = indexes[k];
    auto field = symbol != nullptr ? symbol->fields.find(watch->field) : QuoteFields::const_iterator();
    change.held = symbol != nullptr && field != symbol->fields.end();
    // The value is read now, not when the change was noted: a field that went from 5 to 6 to 7
    // between two takes yields one change with 7.
    if (change.held) change.value = field->second;
  }
  return TRUE;
}

BOOL CQuoteStore::RemoveFieldWatch(int handle) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  auto it = s.watches.find(handle);
  if (it == s.watches.end()) return FALSE;
  const FieldWatch* watch = &it->second;
  for (const std::string& id : watch->ids) {
    auto w = s.watchers.find(id);
    // Reached for empty ids, which were never entered, and for the second copy of a repeated id,
    // whose entries the first pass already removed.
    if (w == s.watchers.end()) continue;
    auto& held = w->second;
    held.erase(std::remove_if(held.begin(), held.end(), [watch](const auto& entry) { return entry.first == watch; }),
               held.end());
    if (held.empty()) s.watchers.erase(w);
  }
  // Uses the watch, so it must come before the erase below. When the last watch of a field goes,
  // the entry goes too, and PutField skips the watcher search for that field again.
  if (--s.watchedFields[watch->field] <= 0) s.watchedFields.erase(watch->field);
  s.watches.erase(it);
  return TRUE;
}

BOOL CQuoteStore::IsSubscribed(const std::string& id) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  return IsSubscribedLocked(s, id) ? TRUE : FALSE;
}

int CQuoteStore::GetSubscriptionCount() {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  return static_cast<int>(s.subscriptions.size());
}

void CQuoteStore::ReplaceTicksFrom(const std::string& id, int frequency, int from,
                                   const std::vector<QuoteFields>& ticks) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  if (!s.symbols.count(id)) return;
  CQuoteTickSeries& held = s.ticks[id][frequency];
  // A start past the end becomes a plain append, and a negative one replaces the whole series.
  const int start = std::clamp(from, 0, held.size());
  bool changed = false;
  // Compares the old ticks from start on with the new ones. With 5 held, from 3 and 4 new ticks,
  // positions 3 and 4 are set against new 0 and 1; if both match, the series merely grew to 7.
  // With a single new tick, position 4 has no counterpart and the series counts as changed.
  for (int i = start; i < held.size() && !changed; ++i)
    changed = static_cast<size_t>(i - start) >= ticks.size() || !(held.Fields(i) == ticks[static_cast<size_t>(i - start)]);
  // Cut only after the comparison, which still needs the old ticks.
  held.Truncate(start);
  for (const QuoteFields& tick : ticks) held.push_back(tick);
  // Readers holding the old ticks must start again; pure growth lets them take the tail only.
  if (changed) Revise(s, id, frequency);
  Bound(s, id, frequency, held);
}

void CQuoteStore::SetTradeTimes(const std::string& id, const std::vector<int>& hhmmhhmm) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  auto it = s.symbols.find(id);
  if (it != s.symbols.end()) it->second.tradeTimes = hhmmhhmm;
}

void CQuoteStore::SetInstant(const std::string& id, int dataId, const std::vector<double>& values) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  auto it = s.symbols.find(id);
  if (it == s.symbols.end()) return;
  // Empty values remove the entry, so GetInstant then answers FALSE as if none had ever been set.
  if (values.empty())
    it->second.instants.erase(dataId);
  else
    it->second.instants[dataId] = values;
}

void CQuoteStore::SetDBItems(const std::string& id, int kind, const std::string& filter,
                             const std::vector<std::vector<std::string>>& rows, const std::vector<long>& dates) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  auto it = s.symbols.find(id);
  if (it == s.symbols.end()) return;
  if (rows.empty()) {
    // Rows and dates share one key and are removed together, so no dates outlive their rows.
    it->second.dbItems.erase({kind, filter});
    it->second.dbDates.erase({kind, filter});
    return;
  }
  it->second.dbItems[{kind, filter}] = rows;
  std::vector<long>& kept = it->second.dbDates[{kind, filter}];
  // Keeps one date per row: missing dates become 0 and surplus ones are ignored. Three rows with
  // two dates give the two dates and a 0.
  kept.assign(rows.size(), 0);
  for (size_t i = 0; i < rows.size() && i < dates.size(); ++i) kept[i] = dates[i];
}

BOOL CQuoteStore::GetTradeTimes(const std::string& id, std::vector<int>& hhmmhhmm) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  auto it = s.symbols.find(id);
  if (it == s.symbols.end()) return FALSE;
  hhmmhhmm = it->second.tradeTimes;
  return TRUE;
}

BOOL CQuoteStore::GetInstant(const std::string& id, int dataId, std::vector<double>& values) {
  values.clear();
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  auto it = s.symbols.find(id);
  if (it == s.symbols.end()) return FALSE;
  const auto found = it->second.instants.find(dataId);
  if (found == it->second.instants.end()) return FALSE;
  values = found->second;
  return TRUE;
}

BOOL CQuoteStore::GetDBItems(const std::string& id, int kind, const std::string& filter,
                             std::vector<std::vector<std::string>>& rows) {
  std::vector<long> dates;
  return GetDBItems(id, kind, filter, rows, dates);
}

BOOL CQuoteStore::GetDBItems(const std::string& id, int kind, const std::string& filter,
                             std::vector<std::vector<std::string>>& rows, std::vector<long>& dates) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  auto it = s.symbols.find(id);
  if (it == s.symbols.end()) return FALSE;
  rows.clear();
  dates.clear();
  auto items = it->second.dbItems.find({kind, filter});
  // A known symbol without rows for this key answers TRUE with both lists empty; FALSE is left for
  // an unknown symbol.
  if (items == it->second.dbItems.end()) return TRUE;
  rows = items->second;
  auto kept = it->second.dbDates.find({kind, filter});
  if (kept != it->second.dbDates.end()) dates = kept->second;
  dates.resize(rows.size(), 0);
  return TRUE;
}

namespace {
// A copy of the service taken under the store's lock, so that the service runs without it.
QuoteDataService DataServiceCopy() {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  return s.dataService;
}
}  // namespace

void CQuoteStore::SetDataService(QuoteDataService service) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  s.dataService = std::move(service);
}

// The service is called without the store's lock: it answers by writing the store.
BOOL CQuoteStore::RequestDBData(const std::string& id, int kind, const std::string& filter) {
  std::function<void(const std::string&, int, const std::string&)> ask;
  {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    // Only this one function is copied under the lock. The copy stays callable even if
    // SetDataService replaces the service meanwhile.
    ask = s.dataService.dbData;
  }
  if (!ask) return FALSE;
  // Stands outside the block above on purpose: the mutex is not recursive, so a service that wrote
  // to the store from this call would block on a lock still held. TRUE means that the request was
  // passed on, not that data has arrived.
  ask(id, kind, filter);
  return TRUE;
}

BOOL CQuoteStore::RequestFixPage(int pageId, bool add) {
  const QuoteDataService service = DataServiceCopy();
  // FALSE stands both for no service set and for a service that declined the page.
  return service.fixPage && service.fixPage(pageId, add) ? TRUE : FALSE;
}

BOOL CQuoteStore::GetFixPageAttr(int pageId, int* kind, int* length, int* recordLength) {
  const QuoteDataService service = DataServiceCopy();
  if (!service.fixPageAttr || !service.fixPageAttr(pageId, kind, length)) return FALSE;
  // The record length is optional for the caller and for the service; a service without that
  // function gives 1.
  if (recordLength != nullptr) *recordLength = service.fixPageRecordLength ? service.fixPageRecordLength(pageId) : 1;
  return TRUE;
}

int CQuoteStore::ReadFixPage(int pageId, int position, int length, char* out) {
  const QuoteDataService service = DataServiceCopy();
  // Without a reading function the answer is -1 and out is not touched; otherwise the service's
  // own result is passed through.
  return service.readFixPage ? service.readFixPage(pageId, position, length, out) : -1;
}

BOOL CQuoteStore::RequestInfoData(int kind) {
  std::function<void(int)> ask;
  {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    ask = s.dataService.infoData;
  }
  // Nothing is asked when no such function is set, and the caller learns it from FALSE.
  if (!ask) return FALSE;
  ask(kind);
  return TRUE;
}

