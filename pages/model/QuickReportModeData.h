#pragma once
// CQuickReportModeData: the settings of a quick report pane (mode 15), saved as the pane's element of its page:
// which trade view the pane shows (its Layout, QuickReportLayout), the mini-trade deal type, how the view and
// the rest of its main frame follow each other (SyncTradeBar with MiniSyncType), and two pane ratios that are
// only carried. Loading fits the Layout to the markets the active trade service's account trades.

#include <functional>

#include "pages/model/ModeData.h"

struct CModeDataClass;

// The Layout values: the view a quick report pane shows and, in the quick report panel, the market and list.
enum QuickReportLayout {
  QRL_STOCK_ORDERS = 0,
  QRL_STOCK_FILLS = 1,
  QRL_STOCK_ORDERS_EX = 2,
  QRL_STOCK_HOLDINGS = 3,
  QRL_FUTOPT_POSITIONS = 4,
  QRL_OVERSEAS_HOLDINGS = 5,
  QRL_HTML_VIEW_3 = 6,
  QRL_HTML_VIEW_4 = 7,
  QRL_MINI_TRADE = 8,
  QRL_OVERSEAS_ORDERS = 9,
  QRL_OVERSEAS_FILLS = 10,
  QRL_FUTOPT_ORDERS = 11,
  QRL_FUTOPT_FILLS = 12,
  QRL_HOLDINGS = 13,
  QRL_OVERSEAS_ORDERS_EX = 14,
  QRL_FUTOPT_ORDERS_EX = 15,
  QRL_STOCK_FILLS_EX = 16,
  QRL_OVERSEAS_FILLS_EX = 17,
  QRL_FUTOPT_FILLS_EX = 18,
  QRL_FUTOPT_EQUITY = 19,
  QRL_STOCK_WORKING_ORDERS = 20,
  QRL_OVERSEAS_WORKING_ORDERS = 21,
  QRL_FUTOPT_WORKING_ORDERS = 22,
  QRL_STOCK_UNREALIZED = 23,
  QRL_STOCK_TRANSACTIONS = 24,
  QRL_BANK_BALANCE = 25,
  QRL_MONEY_BALANCE = 26,
};

// The title string of a Layout value; 0 outside 0..26.
UINT GetQuickReportLayoutTitle(int layout);

// What loading reads of the program above the page model: the markets the active trade service's account
// trades (0x1 securities, 0x2 futures and options, 0x10 overseas) and whether system pages may be edited. The
// start-up installs them; empty hooks read 0 and false.
struct QuickReportModeHooks {
  std::function<int()> activeAccountSupport;
  std::function<bool()> isEditSystemPage;
};
// Replaces the hooks; returns the ones before.
QuickReportModeHooks SetQuickReportModeHooks(QuickReportModeHooks hooks);
// The markets the active trade service's account trades, as the hook answers (0 without one).
int GetQuickReportAccountSupport();

class CQuickReportModeData : public CModeData {
 public:
  static constexpr const char* kAttrPaneRatio = "PaneRatio";
  static constexpr const char* kAttrLayout = "Layout";
  static constexpr const char* kAttrMiniTradeDealType = "MiniTradeDealType";
  static constexpr const char* kAttrMiniSyncType = "MiniSyncType";
  static constexpr int kMaxLayout = QRL_MONEY_BALANCE;
  static constexpr int kMaxMiniTradeDealType = 6;
  static constexpr int kNoSync = -1;
  static constexpr int kMaxSyncType = 2;
  // The markets of the active service's account (its support bits).
  static constexpr int kSupportStock = 0x1;
  static constexpr int kSupportFutOpt = 0x2;
  static constexpr int kSupportOverseas = 0x10;

  CQuickReportModeData();
  // The base part, the ratios, Layout, the deal type and MiniSyncType (not SyncTradeBar).
  CQuickReportModeData(const CQuickReportModeData& other);
  CQuickReportModeData& operator=(const CQuickReportModeData&) = delete;

  const char* GetClassName() const override { return "CQuickReportModeData"; }
  static const CModeDataClass& RuntimeClass();

  // Layout 6 and 7 become 0, a deal type outside 0..6 becomes 0, a MiniSyncType outside -1..2 becomes -1.
  void Validate() override;
  // The base assignment, then the ratios, Layout, SyncTradeBar, the deal type and MiniSyncType.
  void Copy(const CModeData& source) override;
  BOOL Save(IAttrSet* element, int version) override;
  BOOL Load(IAttrSet* element, int version) override;

  int GetLayout() const { return m_layout; }
  // A value outside 0..26 is ignored.
  void SetLayout(int layout);
  int GetMiniTradeDealType() const { return m_dealType; }
  // A value outside 0..6 is ignored.
  void SetMiniTradeDealType(int type);
  int GetMiniSyncType() const { return m_syncType; }
  // MiniSyncType while SyncTradeBar is set, else -1.
  int GetEffectiveSyncType() const { return GetSyncTradeBar() ? m_syncType : kNoSync; }
  // A type outside -1..2 changes nothing and answers type + 1; otherwise stores it, sets SyncTradeBar to whether
  // it is not -1 and answers that flag.
  int SetSyncType(int type);
  // Fits Layout to the active trade service's markets (nothing while system pages may be edited).
  void AdjustToTradeService();

  double GetFirstRatio() const { return m_ratio1; }
  double GetSecondRatio() const { return m_ratio2; }
  void SetRatios(double first, double second) {
    m_ratio1 = first;
    m_ratio2 = second;
  }

 private:
  double m_ratio1 = 0;
  double m_ratio2 = 0;
  int m_layout = QRL_STOCK_ORDERS;
  int m_dealType = 0;
  int m_syncType = kNoSync;
};

// Mode 15's row of the mode-data classes (start-up).
bool RegisterQuickReportModeDataClass();
