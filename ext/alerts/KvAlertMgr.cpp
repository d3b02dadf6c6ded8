/*
 * Keeps the alert settings of all symbols in one process-wide map and tells the manager object
 * which of those symbols had quote activity. The map sits behind a single mutex: some functions
 * take it themselves and others expect the caller to hold it, so mixing the two kinds under one
 * lock deadlocks. Symbols are turned to upper case on the way in and on every lookup. Changes to
 * settings raise an atomic update number, and RefreshAlerts stamps it on the items. A manager must
 * pass Init before OnHQSDataNotify marks symbols, which TakeChangedSymbols then collects.
 */
#include "ext/alerts/KvAlertMgr.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"

namespace {

std::mutex& AlertMutex() {
  static std::mutex mutex;
  return mutex;
}

// Atomic because SetPriceAlert and RemoveAlert count after letting the alert lock go, and
// GetSettingsUpdate reads without it.
std::atomic<unsigned>& SettingsUpdate() {
  static std::atomic<unsigned> update{0};
  return update;
}

std::string AlertMapKey(std::string symbol) {
  // The character goes in as unsigned char because toupper is undefined for negative values, which
  // bytes above 127 would give where char is signed.
  std::transform(symbol.begin(), symbol.end(), symbol.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return symbol;
}

}  // namespace

CKvAlertMgr::AlertMapType& CKvAlertMgr::AlertMap() {
  static AlertMapType map;
  return map;
}

std::unique_lock<std::mutex> CKvAlertMgr::AlertWLock() { return std::unique_lock<std::mutex>(AlertMutex()); }

std::unique_lock<std::mutex> CKvAlertMgr::AlertTryWLock() {
  return std::unique_lock<std::mutex>(AlertMutex(), std::try_to_lock);
}

void CKvAlertMgr::AddAlert(const std::string& symbol, const KvAlertItem& item) {
  AlertMap()[AlertMapKey(symbol)].push_back(item);
}

// The pointer leads into the map itself, so it holds only while the lock is kept and the symbol's
// items are neither added to nor removed.
std::vector<KvAlertItem>* CKvAlertMgr::FindAlerts(const std::string& symbol) {
  auto it = AlertMap().find(AlertMapKey(symbol));
  return it == AlertMap().end() ? nullptr : &it->second;
}

unsigned CKvAlertMgr::NoteSettingsUpdate() { return ++SettingsUpdate(); }

unsigned CKvAlertMgr::GetSettingsUpdate() { return SettingsUpdate().load(); }

void CKvAlertMgr::RefreshAlerts() {
  // The number is read once, so the whole map gets the same stamp even if another thread counts an
  // update meanwhile.
  const unsigned update = GetSettingsUpdate();
  for (auto& [symbol, items] : AlertMap())
    for (KvAlertItem& item : items) item.refreshedFor = update;
}

void CKvAlertMgr::Reset() {
  auto lock = AlertWLock();
  AlertMap().clear();
  SettingsUpdate() = 0;
}

void CKvAlertMgr::SetPriceAlert(const std::string& symbol, const std::string& alertId, const std::string& priceText,
                                bool active) {
  {
    auto lock = AlertWLock();
    std::vector<KvAlertItem>& items = AlertMap()[AlertMapKey(symbol)];
    auto same = std::find_if(items.begin(), items.end(), [&](const KvAlertItem& i) { return i.alertId == alertId; });
    // A replacement is a whole new item: refreshedFor goes back to 0 until the next RefreshAlerts,
    // and an old item of another kind under this id becomes a price-level alert.
    KvAlertItem item{alertId, kKvAlertKindPrice, kKvAlertSubKindPriceLevel, active, priceText};
    if (same == items.end())
      items.push_back(item);
    else
      *same = item;
  }
  NoteSettingsUpdate();
}

BOOL CKvAlertMgr::RemoveAlert(const std::string& symbol, const std::string& alertId) {
  {
    auto lock = AlertWLock();
    auto it = AlertMap().find(AlertMapKey(symbol));
    if (it == AlertMap().end()) return FALSE;
    std::vector<KvAlertItem>& items = it->second;
    auto same = std::find_if(items.begin(), items.end(), [&](const KvAlertItem& i) { return i.alertId == alertId; });
    if (same == items.end()) return FALSE;
    items.erase(same);
    // A symbol without items leaves the map, so OnHQSDataNotify stops marking it. The reference
    // items is dead after this erase.
    if (items.empty()) AlertMap().erase(it);
  }
  NoteSettingsUpdate();
  return TRUE;
}

std::vector<std::string> CKvAlertMgr::GetActivePriceTexts(const std::string& symbol) {
  std::vector<std::string> texts;
  const std::vector<KvAlertItem>* items = FindAlerts(symbol);
  if (items == nullptr) return texts;
  for (const KvAlertItem& item : *items)
    if (item.kind == kKvAlertKindPrice && item.subKind == kKvAlertSubKindPriceLevel && item.active)
      texts.push_back(item.priceText);
  return texts;
}

// ---- the manager object ----

namespace {
// The data notifications that carry a symbol's quote or ticks (their payload begins with the symbol id).
constexpr UINT kQuoteNotifyFirst = 3;
constexpr UINT kQuoteNotifyLast = 6;
constexpr std::size_t kSymbolIdMax = 64;
}  // namespace

BOOL CKvAlertMgr::Init(const std::string& userDataFolder, const std::string& edition, CWnd* parent,
                       const std::string& defaultSoundFolder) {
  if (userDataFolder.empty() || edition.empty()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKvAlertMgr::Init without the user data folder or the edition");
    return FALSE;
  }
  userDataFolder_ = userDataFolder;
  edition_ = edition;
  parent_ = parent;
  defaultSoundFolder_ = defaultSoundFolder;
  soundFolder_ = defaultSoundFolder;
  changed_.clear();
  initialised_ = true;
  return TRUE;
}

// The folders, edition and condition texts stay readable afterwards; a new Init overwrites the
// first two but leaves the conditions.
void CKvAlertMgr::Fini() {
  initialised_ = false;
  parent_ = nullptr;
  changed_.clear();
}

LRESULT CKvAlertMgr::OnHQSDataNotify(UINT type, LPARAM payload) {
  if (!initialised_ || type < kQuoteNotifyFirst || type > kQuoteNotifyLast || payload == 0) return 0;
  const char* text = reinterpret_cast<const char*>(payload);
  // The payload is read up to its terminator or 64 bytes, whichever comes first, so an id that
  // fills the field without a terminator still works.
  const std::string symbol = AlertMapKey(std::string(text, strnlen(text, kSymbolIdMax)));
  {
    auto lock = AlertWLock();
    if (AlertMap().find(symbol) == AlertMap().end()) return 0;
  }
  // A symbol is marked once however many ticks arrive before the next TakeChangedSymbols. The
  // alert lock covers only the map lookup, not changed_.
  if (std::find(changed_.begin(), changed_.end(), symbol) == changed_.end()) changed_.push_back(symbol);
  return 1;
}

std::vector<std::string> CKvAlertMgr::TakeChangedSymbols() {
  std::vector<std::string> symbols;
  symbols.swap(changed_);
  std::sort(symbols.begin(), symbols.end());
  return symbols;
}

BOOL CKvAlertMgr::FilterAlertMsg(MSG*) { return FALSE; }

void CKvAlertMgr::ResetFolder(const std::string& userDataFolder, const std::string& soundFolder) {
  // An empty user data folder keeps the current one, while an empty sound folder falls back to the
  // default given to Init.
  if (!userDataFolder.empty()) userDataFolder_ = userDataFolder;
  soundFolder_ = soundFolder.empty() ? defaultSoundFolder_ : soundFolder;
}

BOOL CKvAlertMgr::AlertParamUpdate() {
  if (!initialised_) return FALSE;
  NoteSettingsUpdate();
  return TRUE;
}

BOOL CKvAlertMgr::SetZRAlertConditionInfo(const std::string& symbol, const std::string& alertId,
                                          const std::string& condition) {
  if (symbol.empty() || alertId.empty()) return FALSE;
  // Only the symbol is matched without case; the alert id must match exactly. Setting the same
  // pair again replaces its text.
  conditions_[{AlertMapKey(symbol), alertId}] = condition;
  return TRUE;
}

std::string CKvAlertMgr::GetZRAlertConditionInfo(const std::string& symbol, const std::string& alertId) const {
  auto it = conditions_.find({AlertMapKey(symbol), alertId});
  return it == conditions_.end() ? std::string() : it->second;
}
