#include "ext/alerts/KvAlertMgr.h"

#include <algorithm>
#include <atomic>
#include <cctype>

namespace {

std::mutex& AlertMutex() {
  static std::mutex mutex;
  return mutex;
}

std::atomic<unsigned>& SettingsUpdate() {
  static std::atomic<unsigned> update{0};
  return update;
}

std::string AlertMapKey(std::string symbol) {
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

std::vector<KvAlertItem>* CKvAlertMgr::FindAlerts(const std::string& symbol) {
  auto it = AlertMap().find(AlertMapKey(symbol));
  return it == AlertMap().end() ? nullptr : &it->second;
}

unsigned CKvAlertMgr::NoteSettingsUpdate() { return ++SettingsUpdate(); }

unsigned CKvAlertMgr::GetSettingsUpdate() { return SettingsUpdate().load(); }

void CKvAlertMgr::RefreshAlerts() {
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
