/*
 * Decides which cells of the quote table light up, in what colour and for how long, and which
 * alert text stands beside a symbol. CueColor picks a colour, SetSignalCue stamps it with the time
 * and stores it by entry and field, and ExpireCues later sets stale cues back to the background
 * colour. Alert texts take a similar path: UpdateAlertTexts builds and ranks them by value, and
 * ExpireAlertTexts blanks them. Nothing expires by itself, so the owner has to call the expiry
 * methods and repaint what they return. Stamps and expiry tests both read Now(), so the clock must
 * not be swapped while cues are stored.
 */
#include "ext/symbols/FieldNumbers.h"
#include "quote/QuotePaneCues.h"

#include <cctype>
#include <chrono>
#include <optional>

#include "ext/base/RcFile.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "pages/model/QuoteModeData.h"
#include "platform/core/StrFormat.h"
#include "quote/QuoteConstants.h"

namespace {

constexpr int kSecondsPerMinute = 60;

// Ties an alert id to the kind from which ConditionOfKind derives the condition type and unit. Ids
// are compared exactly, including case, by AlertKindOf.
struct AlertKindEntry {
  const char* alertId;
  int kind;
};
// The default alert ids' kinds: 0 the first alert of each market, 1 the second (its conditions count 10,000s).
constexpr AlertKindEntry kAlertKinds[] = {{"AL000134.TW", 0}, {"AL000135.TW", 1}, {"AL000057.HK", 0},
                                          {"AL000058.HK", 1}, {"AL000064.SH", 0}, {"AL000065.SH", 1}};

bool HasText(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The tick series an alert id's market publishes.
std::vector<int> AlertSeriesOf(const std::string& alertId) {
  // The market code is looked for anywhere in the id, so "AL000134.TW" yields both series. Their
  // order counts: AlertTextFor stops at the first series that gives a value. An id of another
  // market yields none and so no text.
  if (HasText(alertId, "TW") || HasText(alertId, "SH")) return {kAlertSeriesFirst, kAlertSeriesSecond};
  if (HasText(alertId, "HK")) return {kAlertSeriesFirst};
  return {};
}

// Zero means no label, and AlertTextFor then leaves out the brackets after the name.
UINT AlertLabelOf(const std::string& alertId) {
  if (HasText(alertId, "TW")) return IDS_ALERT_LABEL_TW;
  if (HasText(alertId, "HK")) return IDS_ALERT_LABEL_HK;
  if (HasText(alertId, "SH")) return IDS_ALERT_LABEL_SH;
  return 0;
}

// Compares without regard to case. The equal-length test makes indexing b by a's positions valid,
// and the casts keep negative char values away from toupper, which is undefined for them.
bool SameSymbol(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// The value of the newest alert tick of a series that concerns the row; none when the newest one with a value
// concerns another symbol.
std::optional<int> AlertValueInSeries(const CStockKey& alertKey, int series, const std::string& rowSymbol) {
  // Walks back from the newest tick: a current index of 5 reads 4 down to 0, and an index of 0
  // reads nothing. Ticks with a missing, zero or negative value are passed over. If the newest is
  // 0, the next is 300 for another symbol and the one before is 500 for this row, the result is
  // none, because the 300 decides.
  for (int i = alertKey.GetTickCurrentIndex(series) - 1; i >= 0; --i) {
    std::string valueText;
    const int value = alertKey.GetTickFieldString(series, i, kAlertTickFieldValue, valueText);
    if (value == kMissingInt || value <= 0 || valueText == CQuoteModeData::kMissingText) continue;
    std::string symbol;
    alertKey.GetTickFieldString(series, i, kAlertTickFieldSymbol, symbol);
    if (SameSymbol(symbol, rowSymbol)) return value;
    return std::nullopt;
  }
  return std::nullopt;
}

// The condition type and unit of an alert kind.
void ConditionOfKind(int kind, int* type, int* unit) {
  *unit = 1;
  switch (kind) {
    case 0:
      *type = kAlertConditionRise;
      break;
    case 1:
      *type = kAlertConditionVolume;
      *unit = kAlertVolumeUnit;
      break;
    default:
      *type = kAlertConditionOther;
      break;
  }
}

// "%1", "%2" ... replaced by the condition's thresholds in order.
std::string FillPlaceholders(std::string text, const std::vector<int>& values) {
  // Counting down to 1 keeps the unsigned index from wrapping, and an empty list leaves the text
  // alone. With values 3 and 25, "%1 over %2" becomes "%1 over 25" and then "3 over 25".
  for (size_t n = values.size(); n >= 1; --n) {  // "%10" before "%1"
    const std::string mark = StrFormat("%%%zu", n);
    const std::string value = StrFormat("%d", values[n - 1]);
    // The search resumes behind the inserted value, so the text just put in is not scanned again
    // for the same mark.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
      text.replace(at, mark.size(), value);
  }
  return text;
}

}  // namespace

namespace {
// Shared by all objects that were given no clock of their own.
std::int64_t (*g_cueDefaultClock)() = nullptr;
}  // namespace

CQuotePaneCues::CQuotePaneCues(Clock clock) : m_clock(std::move(clock)) {}

void CQuotePaneCues::SetDefaultClock(std::int64_t (*clock)()) { g_cueDefaultClock = clock; }

// The object's own clock comes first, then the shared default, then the system clock. Any
// replacement must count whole seconds, because the expiry tests add seconds and divide by sixty.
std::int64_t CQuotePaneCues::Now() const {
  if (m_clock) return m_clock();
  if (g_cueDefaultClock != nullptr) return g_cueDefaultClock();
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The changed flag is cleared at the start, so each early return reports a cell at rest; only
// colours passed through mark set it. Without a key or a colour set the result is the background
// colour.
int CQuotePaneCues::CueColor(int, int kind, const CStockKey* key, bool* changed) const {
  if (changed != nullptr) *changed = false;
  if (key == nullptr || !m_hasColorSet) return kQuoteClrBackground;
  auto mark = [&](int colour) {
    if (changed != nullptr) *changed = true;
    return colour;
  };
  switch (kind) {
    case kQuoteCueKindRow:
    case kQuoteCueKindIdentity: {
      const int price = key->GetField(kFieldLast);
      const int open = key->GetField(kFieldOpen);
      // This test must come before the comparisons, since a missing price is an ordinary int and
      // would otherwise be ranked against the open. An unchanged price, such as 50 against an open
      // of 50, gives no cue.
      if (price == kMissingInt || open == kMissingInt) return kQuoteClrBackground;
      if (price > open) return mark(kQuoteClrCueUp);
      if (price < open) return mark(kQuoteClrCueDown);
      return kQuoteClrBackground;
    }
    case kFieldLast:
      return mark(kQuoteClrCuePrice);
    case kTickFieldVolume:
      return mark(kQuoteClrCueVolume);
    case kQuoteFieldAlert: {
      const AlertAttr* attr = FindAlertAttr(key->GetSymbolID());
      // A symbol without an attribute gets direction -1, hence the flat colour, and still counts
      // as changed.
      return mark(AlertDirectionColor(attr != nullptr ? attr->direction : -1));
    }
    default:
      return kQuoteClrBackground;
  }
}

void CQuotePaneCues::SetBkCue(int entry, const CStockKey* key) { SetSignalCue(entry, kQuoteCueKindIdentity, key); }

// Overwrites an earlier cue of the same entry and field, which restarts its time. The identity
// kind goes to the background map and other fields to the signal map. A cue that came out as
// background is stored too, so it replaces an older coloured one.
void CQuotePaneCues::SetSignalCue(int entry, int field, const CStockKey* key) {
  bool changed = false;
  QuoteCue cue;
  cue.colorIndex = CueColor(entry, field, key, &changed);
  cue.expiry = Now() + kQuoteCueSeconds;
  cue.changed = changed ? 1 : 0;
  (field == kQuoteCueKindIdentity ? m_bkCues : m_signalCues)[{entry, field}] = cue;
}

// The tick flag gates only the background cue; the price cue depends on signalCue alone.
void CQuotePaneCues::ApplyQuoteCues(int entry, const CStockKey* key, bool bkCue, bool signalCue, bool tickFlag) {
  if (bkCue && tickFlag) SetBkCue(entry, key);
  if (signalCue) SetSignalCue(entry, kFieldLast, key);
}

// Returns the entries whose cues were just reset. Cues are changed in place and stay in the map.
// An entry appears once per expired field, so two signal cues of entry 3 list it twice. Without
// refresh nothing is reset and the list is empty.
std::vector<int> CQuotePaneCues::ExpireCues(std::map<std::pair<int, int>, QuoteCue>& cues, bool refresh) {
  std::vector<int> entries;
  // Whole seconds: a cue set a second ahead goes once it is two seconds old.
  const std::int64_t limit = Now() - kQuoteCueSeconds;
  for (auto& [key, cue] : cues) {
    // With a one-second cue set at 100, the expiry is 101. At 101 the limit is 100 and the cue
    // stays; at 102 the limit is 101 and it goes.
    if (cue.expiry > limit) continue;
    if (!refresh) break;
    // A cue already at rest needs no second repaint.
    if (cue.colorIndex == kQuoteClrBackground && cue.changed == 0) continue;
    cue.colorIndex = kQuoteClrBackground;
    cue.changed = 0;
    entries.push_back(key.first);
  }
  return entries;
}

std::vector<int> CQuotePaneCues::ExpireBkCues(bool refresh) { return ExpireCues(m_bkCues, refresh); }

std::vector<int> CQuotePaneCues::ExpireSignalCues(bool refresh) { return ExpireCues(m_signalCues, refresh); }

// The pointer leads into the map: a later cue for the entry changes what it shows, and ClearCues
// makes it invalid.
const QuoteCue* CQuotePaneCues::GetBkCue(int entry) const {
  auto it = m_bkCues.find({entry, kQuoteCueKindIdentity});
  return it != m_bkCues.end() ? &it->second : nullptr;
}

const QuoteCue* CQuotePaneCues::GetSignalCue(int entry, int field) const {
  auto it = m_signalCues.find({entry, field});
  return it != m_signalCues.end() ? &it->second : nullptr;
}

// Drops the colour cues only; K-bar states and alert texts remain.
void CQuotePaneCues::ClearCues() {
  m_bkCues.clear();
  m_signalCues.clear();
}

// Returns true when the entry's open, high, low or last differs from the stored set, and also the
// first time an entry is seen. A null key returns false and keeps the stored values.
bool CQuotePaneCues::UpdateKBarState(int entry, const CStockKey* key) {
  if (key == nullptr) return false;
  const std::array<int, 4> values = {key->GetField(kFieldOpen), key->GetField(kFieldHigh),
                                     key->GetField(kFieldLow), key->GetField(kFieldLast)};
  auto [it, added] = m_tickStates.try_emplace(entry, values);
  if (added) return true;
  if (it->second == values) return false;
  it->second = values;
  return true;
}

const std::array<int, 4>* CQuotePaneCues::GetKBarState(int entry) const {
  auto it = m_tickStates.find(entry);
  return it != m_tickStates.end() ? &it->second : nullptr;
}

int CQuotePaneCues::AlertKindOf(const std::string& alertId) {
  for (const AlertKindEntry& e : kAlertKinds)
    if (alertId == e.alertId) return e.kind;
  return -1;
}

// An empty result means no alert to show: no key or row symbol, no matching tick, a nameless alert
// symbol, or a value not above its threshold. Callers must test the text and not the value, which
// is already set when the threshold test fails.
std::string CQuotePaneCues::AlertTextFor(const std::string& rowSymbol, CStockKey* alertKey, const std::string& alertId,
                                         const std::vector<AlertConditionItem>& conditions, int* value) {
  if (value != nullptr) *value = 0;
  if (alertKey == nullptr || rowSymbol.empty()) return std::string();
  std::optional<int> found;
  for (int series : AlertSeriesOf(alertId)) {
    // The key is brought up to date for this series before its ticks are read.
    alertKey->UpdateQuote();
    alertKey->UpdateTick(series, 0, 0);
    found = AlertValueInSeries(*alertKey, series, rowSymbol);
    if (found) break;
  }
  if (!found) return std::string();
  const std::optional<QuoteSymbol> symbol = CQuoteStore::Find(alertKey->GetSymbolID());
  std::string text = symbol ? symbol->info.GetName() : std::string();
  if (text.empty()) return text;
  if (const UINT label = AlertLabelOf(alertId)) text += "(" + LoadString(label) + ")";
  if (value != nullptr) *value = *found;
  const int kind = AlertKindOf(alertId);
  if (kind < 0) return text;
  int type = 0, unit = 1;
  ConditionOfKind(kind, &type, &unit);
  // The first condition of the right type that has values decides; later ones are not looked at.
  // If none matches, the text is returned with its placeholders unfilled.
  for (const AlertConditionItem& condition : conditions) {
    if (condition.Kind != type || condition.Values.empty()) continue;
    // Only an alert above its threshold is shown; the thresholds fill the text's placeholders.
    if (static_cast<long long>(*found) <= static_cast<long long>(condition.Values.front()) * unit) return std::string();
    return FillPlaceholders(text, condition.Values);
  }
  return text;
}

int CQuotePaneCues::AlertDirectionColor(int direction) {
  if (direction == 0) return kQuoteClrCueUp;
  if (direction == 1) return kQuoteClrCueDown;
  return kQuoteClrCueFlat;
}

// Returns the first match, ignoring case. The pointer leads into the attribute list and is valid
// only until that list changes.
const AlertAttr* CQuotePaneCues::FindAlertAttr(const std::string& id) const {
  for (const AlertAttr& attr : m_alertAttrs)
    if (SameSymbol(attr.alertId, id)) return &attr;
  return nullptr;
}

// Merges fresh alert texts into the stored ones and returns true when the column widths may need
// fitting again. A row without a key loses its stored text, while an empty new text leaves the old
// one to run out in ExpireAlertTexts.
bool CQuotePaneCues::UpdateAlertTexts(const std::vector<AlertRow>& rows, CStockKey* alertKey,
                                      const std::string& alertId, const std::vector<AlertConditionItem>& conditions) {
  bool widthsDirty = false;
  for (const AlertRow& row : rows) {
    if (row.key == nullptr) {
      m_alertTexts.erase(row.symbol);
      continue;
    }
    int value = 0;
    const std::string text = AlertTextFor(row.symbol, alertKey, alertId, conditions, &value);
    if (text.empty()) continue;
    bool changed = false;
    int colour = CueColor(row.entry, kQuoteFieldAlert, row.key, &changed);
    // No attribute names the row: the text takes the direction of the alert that raised it.
    const AlertAttr* byAlert = FindAlertAttr(alertId);
    if (m_hasColorSet && FindAlertAttr(row.symbol) == nullptr && byAlert != nullptr)
      colour = AlertDirectionColor(byAlert->direction);
    const std::int64_t time = Now() + kQuoteCueSeconds;
    auto it = m_alertTexts.find(row.symbol);
    if (it == m_alertTexts.end()) {
      m_alertTexts[row.symbol] = AlertText{time, value, 1, colour, alertId, text};
      widthsDirty = true;
      continue;
    }
    AlertText& stored = it->second;
    if (stored.text.empty()) {
      // An expired text no longer holds its rank against a new one.
      stored = AlertText{time, value, 1, colour, alertId, text};
      widthsDirty = true;
    } else if (stored.text != text) {
      widthsDirty = true;
      // The value serves as rank. Against a stored 300, a different text with 200 leaves the old
      // one standing, while one with 300 or more replaces it.
      if (value >= stored.rank) stored = AlertText{time, value, 1, colour, alertId, text};
    } else if (value >= stored.rank) {
      // The same text at an equal or higher value only renews its rank, time and changed flag;
      // colour and alert id stay as they were.
      stored.rank = value;
      stored.time = time;
      stored.changed = 1;
    }
  }
  return widthsDirty;
}

std::vector<std::string> CQuotePaneCues::ExpireAlertTexts() {
  std::vector<std::string> emptied;
  // The stored time lies a second past the moment the text was set: a text expires once the clock, a second
  // back, stands in a later minute than that moment.
  const std::int64_t currentMinute = (Now() - kQuoteCueSeconds) / kSecondsPerMinute;
  // A text set at 12:00:58 is kept at 12:01:00, when the clock less a second is still in minute
  // 12:00, and goes at 12:01:01. One set at 12:00:00 lasts until that same moment.
  for (auto& [symbol, alert] : m_alertTexts) {
    if ((alert.time - kQuoteCueSeconds) / kSecondsPerMinute >= currentMinute) continue;
    alert.changed = 0;
    if (alert.text.empty()) continue;
    // Only the text is cleared and the record stays, so GetAlertText can return an entry with an
    // empty text. UpdateAlertTexts relies on that to let a lower value in afterwards.
    alert.text.clear();
    emptied.push_back(symbol);
  }
  return emptied;
}

const AlertText* CQuotePaneCues::GetAlertText(const std::string& symbol) const {
  auto it = m_alertTexts.find(symbol);
  return it != m_alertTexts.end() ? &it->second : nullptr;
}
