#pragma once
// CModeViewStockUnGain: the account report view of a securities account's unrealised gains: per position its
// market price, cost, reference value, and what selling now would net and gain. The broker's page is the mixed
// query "eUnGains"; the frame is CAccountReportView's, with the selected account kept as a copy.

#include "trade/accounts/AccountReportView.h"

class CModeViewStockUnGain : public CAccountReportView {
 public:
  explicit CModeViewStockUnGain(CWnd* parent = nullptr);
  // The frame of the three money views: the box keeps its accounts offline, the selection survives an empty
  // box, and the button says nothing without an account.
  static Traits MoneyViewTraits();

 protected:
  const char* QueryKey() const override;
  bool FillParams(ITSParam& params) override;
  const ViewFieldDef* Fields() const override;
  std::size_t RowTexts() const override;
  std::vector<AccountViewColumn> Columns() const override;
  std::unique_ptr<CReportRecord> MakeRecord(const std::vector<std::string>& texts) override;
  const char* LogName() const override { return "CModeViewStockUnGain"; }
};
