#pragma once
// CModeViewStockTrans: the account report view of a securities account's settlement: per trade date the buy
// and sell amounts, fees, tax and nets the broker settles, and what the account pays or gets. The broker's
// page is the mixed query "eTransMoney"; the frame (query bar, accounts, refresh rules) is CAccountReportView's.

#include "trade/accounts/AccountReportView.h"

class CModeViewStockTrans : public CAccountReportView {
 public:
  explicit CModeViewStockTrans(CWnd* parent = nullptr);

 protected:
  // The frame's rules, and the settlement follows the account another trade view chose.
  static Traits FollowingTraits();
  const char* QueryKey() const override;
  bool FillParams(ITSParam& params) override;
  const ViewFieldDef* Fields() const override;
  std::size_t RowTexts() const override;
  std::vector<AccountViewColumn> Columns() const override;
  // The dates, the buy group, the sell group and the totals.
  const TreeReportHeaderField* HeaderTree(int* nodes) const override;
  std::unique_ptr<CReportRecord> MakeRecord(const std::vector<std::string>& texts) override;
  const char* LogName() const override { return "CModeViewStockTrans"; }
};
