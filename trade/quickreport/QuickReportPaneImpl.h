#pragma once
// CQuickReportPaneImpl: the body of the quick report panel, the trade report body that shows one list at a
// time: the order or the fill list of one market, as its window's quick report settings' Layout says. It keeps
// one layout style per Layout value, follows the selected account's market by moving the Layout to the same
// list of that market, and queries and refreshes only the list it shows (both for the second-variant order
// kinds). Everything else (accounts, pending accounts, notifications, new rows, order actions) is the trade
// report body's.

#include <map>
#include <memory>
#include <string>

#include "trade/reportpane/TradeReportPaneImpl.h"
#include "trade/reports/ReportConstants.h"

class CQuickReportCombineStyle;
class CQuickReportModeData;

// The window that hosts a quick report panel offers its settings through this (a quick report pane window its
// mode-15 data, a mini-trade tab its own unsaved object).
class IQuickReportSettingsHost {
 public:
  // Null while there are none.
  virtual CQuickReportModeData* GetQuickReportModeData() const = 0;

 protected:
  ~IQuickReportSettingsHost() = default;
};

class CQuickReportPaneImpl : public CTradeReportPaneImpl {
 public:
  CQuickReportPaneImpl(CResizeDialog* owner, const IQuickReportSettingsHost* settings);
  ~CQuickReportPaneImpl() override;

  CQuickReportModeData* GetQuickModeData() const;
  // The settings' Layout, 0 without settings.
  int GetLayoutValue() const;

  // ---- what differs from the trade report body ----
  // The panel keeps no trade report settings of its main frame.
  CTradeReportModeData* GetModeData() const override { return nullptr; }
  std::shared_ptr<CTradeReportLayoutStyle> GetLayoutStyle() const override;
  bool ShowsOrderReport() const override;
  bool ShowsMatchReport() const override;
  // The reports of a market, with the Layout moved to the same list of that market.
  void BuildGroupReports(int group) override;
  // The accounts again: the Layout's market chosen first, and that market's account selected.
  void Reload(const std::string& tsid, bool active) override;
  // The quick report's rows: banded, in the window's colours.
  int GetRowViewFlag() const override { return kReportViewQuick; }
  // The working-order layouts (20, 21, 22) list only the orders still working; the others every order.
  bool ShowsOrderRow(int quantity, int matched, int cancelled, bool failed) const override;

  // The hosting window made the panel: the active trade service's accounts, as logged in when it is connected
  // at all, then a forced query.
  void RefreshAccounts();
  // Command 745: the list to its second variant and back, then the panel lays itself out again.
  void SwitchVariant();

  // ---- the Layout tables ----
  // The market of a Layout value (kReportGroupStock, kReportGroupFutOpt, kReportGroupOverseas).
  static int MarketOfLayout(int layout);
  // The same list (orders, second-variant orders, working orders, fills, second-variant fills) of another
  // market; the orders of that market for a value of no list.
  static int LayoutInMarket(int layout, int market);
  // 0 and 2, 1 and 16, 9 and 14, 10 and 17, 11 and 15, 12 and 18 swapped; any other value stays.
  static int SecondVariantOf(int layout);
  // Order kinds show and query the order list, fill kinds the fill list, the second-variant order kinds both.
  static bool QueriesOrders(int layout);
  static bool QueriesFills(int layout);

 private:
  // The list switch stays hidden whenever the market buttons are refreshed.
  void HideVariantSwitch();

  const IQuickReportSettingsHost* m_settings;
  std::map<int, std::shared_ptr<CQuickReportCombineStyle>> m_quickStyles;
};
