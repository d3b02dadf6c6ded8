#pragma once
// CModeViewStockMoneyBalance: the account report view of a securities account's ledger: the money in and out
// of the account between two dates, with the balance after each movement. The broker's page is the mixed
// query "eLedger" over the dates of the two pickers (both yesterday at first); only accounts of the ledger
// service kind keep one.

#include "platform/ui/DateTimeCtrl.h"
#include "trade/accounts/AccountReportView.h"

class CModeViewStockMoneyBalance : public CAccountReportView {
 public:
  explicit CModeViewStockMoneyBalance(CWnd* parent = nullptr);

  CDateTimeCtrl& GetStartPicker() { return m_start; }
  CDateTimeCtrl& GetEndPicker() { return m_end; }
  // A picker's date as yyyymmdd (0 for a picker that is not there).
  static int PickerDate(const CDateTimeCtrl& picker);

 protected:
  const char* QueryKey() const override;
  bool FillParams(ITSParam& params) override;
  const ViewFieldDef* Fields() const override;
  std::size_t RowTexts() const override;
  std::vector<AccountViewColumn> Columns() const override;
  std::unique_ptr<CReportRecord> MakeRecord(const std::vector<std::string>& texts) override;
  bool MayQuery() override;
  void BuildBar(CDialogTemplate& tpl, int x) override;
  void LayoutBar(int x) override;
  BOOL OnInitDialog() override;
  const char* LogName() const override { return "CModeViewStockMoneyBalance"; }

 private:
  CDateTimeCtrl m_start;
  CDateTimeCtrl m_end;
};
