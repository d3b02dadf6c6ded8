#pragma once
// CModeViewStockBankBalance: the account report view of the balances of a securities account's settlement
// bank accounts. The broker's page is the mixed query "ePPower"; an account of the ledger service kind has
// none, and the view says so instead of asking.

#include "trade/accounts/AccountReportView.h"

class CModeViewStockBankBalance : public CAccountReportView {
 public:
  explicit CModeViewStockBankBalance(CWnd* parent = nullptr);

 protected:
  const char* QueryKey() const override;
  bool FillParams(ITSParam& params) override;
  const ViewFieldDef* Fields() const override;
  std::size_t RowTexts() const override;
  std::vector<AccountViewColumn> Columns() const override;
  std::unique_ptr<CReportRecord> MakeRecord(const std::vector<std::string>& texts) override;
  bool MayQuery() override;
  const char* LogName() const override { return "CModeViewStockBankBalance"; }
};
