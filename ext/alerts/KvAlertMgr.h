#pragma once
// The alert library's alert map: the alert settings per symbol that quote windows read (price lines of the
// tick grid and the chart), shared with the library's own thread and read or written only under its write lock.

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CKVSymbolListMgr;
class IZRApp;
class CWnd;
struct MSG;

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

// The alert library's interface that other libraries are handed (the program's interface number 7).
class IAlertMgr {
 public:
  virtual ~IAlertMgr() = default;
  // The condition text of a symbol's alert, as the alert set-up hands it over; FALSE for an empty symbol or id.
  virtual BOOL SetZRAlertConditionInfo(const std::string& symbol, const std::string& alertId,
                                       const std::string& condition) = 0;
};

// The alert library's manager: its alert map and lock (static, shared with the quote windows), and the
// manager object the program derives from, started with the user's folders and handed every data
// notification.
class CKvAlertMgr {
 public:
  // withOrders: alerts may place orders (PlaceAlertOrder).
  explicit CKvAlertMgr(bool withOrders = false) : withOrders_(withOrders) {}
  virtual ~CKvAlertMgr() = default;
  CKvAlertMgr(const CKvAlertMgr&) = delete;
  CKvAlertMgr& operator=(const CKvAlertMgr&) = delete;

  // ---- the manager object ----
  // Starts with the user data folder, the edition, the window alerts are shown over and the default sound
  // folder. FALSE without a user data folder or edition.
  BOOL Init(const std::string& userDataFolder, const std::string& edition, CWnd* parent,
            const std::string& defaultSoundFolder);
  void Fini();
  BOOL IsInitialised() const { return initialised_; }
  // A data notification: a quote or tick notification (types 3 to 6) of a symbol that has alerts marks the
  // symbol for the next alert check. Nonzero when it did.
  LRESULT OnHQSDataNotify(UINT type, LPARAM payload);
  // The symbols marked since the last call, in name order; the marks are cleared.
  std::vector<std::string> TakeChangedSymbols();
  // A message before the program handles it; TRUE when one of the library's windows took it. The library opens
  // no window of its own here, so nothing is taken.
  BOOL FilterAlertMsg(MSG* msg);
  // The user's folders after a change of user: the user data folder and the sound folder.
  void ResetFolder(const std::string& userDataFolder, const std::string& soundFolder);
  // After imported settings: the alert settings count a new update, so every window brings its alerts up to it.
  // FALSE before Init: there is nothing to update.
  BOOL AlertParamUpdate();
  const std::string& GetUserDataFolder() const { return userDataFolder_; }
  const std::string& GetSoundFolder() const { return soundFolder_; }
  const std::string& GetEdition() const { return edition_; }
  CWnd* GetAlertParent() const { return parent_; }
  BOOL SetZRAlertConditionInfo(const std::string& symbol, const std::string& alertId, const std::string& condition);
  // The condition text of a symbol's alert; empty when none was set.
  std::string GetZRAlertConditionInfo(const std::string& symbol, const std::string& alertId) const;
  // The library's interface of this manager (null when the derived class does not offer it).
  IAlertMgr* getAlertMgr() { return dynamic_cast<IAlertMgr*>(this); }
  bool CanPlaceOrders() const { return withOrders_; }
  // The application the alert-history window opens over (given at login, taken back at the program's end); the
  // history window itself is not offered, so the library only keeps it. Remove with another application keeps
  // the one given.
  void AddAlertHistDlg(IZRApp* app) { histApp_ = app; }
  void RemoveAlertHistDlg(IZRApp* app) {
    if (histApp_ == app) histApp_ = nullptr;
  }
  IZRApp* GetAlertHistApp() const { return histApp_; }

  // What the program lends the library: the symbol lists, and the orders placed from alerts (symbol, price
  // kind, price, side 1 sell). The library alone has neither.
  virtual CKVSymbolListMgr* GetSymbolListMgr() { return nullptr; }
  virtual void PlaceAlertOrder(const std::string& /*symbol*/, int /*priceKind*/, double /*price*/, int /*side*/) {}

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

 private:
  bool withOrders_;
  bool initialised_ = false;
  std::string userDataFolder_;
  std::string edition_;
  std::string defaultSoundFolder_;
  std::string soundFolder_;
  CWnd* parent_ = nullptr;
  IZRApp* histApp_ = nullptr;
  std::map<std::pair<std::string, std::string>, std::string> conditions_;
  std::vector<std::string> changed_;
};
