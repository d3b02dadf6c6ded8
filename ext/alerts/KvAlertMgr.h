#pragma once
// The alert library's alert map: the alert settings per symbol that quote windows read (price lines of the
// tick grid and the chart), shared with the library's own thread and read or written only under its write lock.

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

// The price alerts: kind 48, and within it the alert at a price level (sub-kind 2), whose price the charts draw.
constexpr int kKvAlertKindPrice = 48;
constexpr int kKvAlertSubKindPriceLevel = 2;

struct KvAlertItem {
  std::string alertId;
  int kind = 0;
  int subKind = 0;
  bool active = false;
  std::string priceText;
  // The settings update the item was last refreshed for (RefreshAlerts).
  unsigned refreshedFor = 0;
};

class CKvAlertMgr {
 public:
  // Symbol id (upper case) to the symbol's alert items.
  using AlertMapType = std::map<std::string, std::vector<KvAlertItem>>;

  // The map; touch it only while holding AlertWLock.
  static AlertMapType& AlertMap();
  // The library's write lock. It is not re-entrant: a holder that calls code which takes it again deadlocks.
  static std::unique_lock<std::mutex> AlertWLock();
  // The lock if it is free now (owns_lock() false when someone holds it).
  static std::unique_lock<std::mutex> AlertTryWLock();

  // Adds an item under a symbol (kept upper case); caller holds the lock.
  static void AddAlert(const std::string& symbol, const KvAlertItem& item);
  // The items of a symbol (matched without case); caller holds the lock.
  static std::vector<KvAlertItem>* FindAlerts(const std::string& symbol);
  // Counts a new update of the alert settings (the library calls it before telling the windows).
  static unsigned NoteSettingsUpdate();
  static unsigned GetSettingsUpdate();
  // Brings every item of the map up to the latest settings update; caller holds the lock.
  static void RefreshAlerts();
  // Empties the map and the update count (tests, logout); takes the lock itself.
  static void Reset();

  // ---- price-level alerts ----
  // Sets a price-level alert of a symbol (kind 48, sub-kind 2): replaces the symbol's item of the same id, or adds
  // one; counts a settings update. Takes the lock itself.
  static void SetPriceAlert(const std::string& symbol, const std::string& alertId, const std::string& priceText,
                            bool active);
  // Removes the symbol's item of the id and counts a settings update; FALSE when there is none. Takes the lock.
  static BOOL RemoveAlert(const std::string& symbol, const std::string& alertId);
  // The price texts of the symbol's active price-level alerts, in the map's order; caller holds the lock.
  static std::vector<std::string> GetActivePriceTexts(const std::string& symbol);
};
