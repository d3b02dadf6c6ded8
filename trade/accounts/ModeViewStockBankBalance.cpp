/*
 * Supplies what is particular to the bank balance report, on top of the account report view it
 * derives from: a query key, an empty parameter list, the answer fields, the columns and the row
 * type. The texts of an answer row become a BankBalanceRow and then a report record, and MayQuery
 * turns a ledger account away with a message.
 */
#include "trade/accounts/ModeViewStockBankBalance.h"

#include <memory>

#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/ReportControl.h"
#include "trade/accounts/AccountReportConstants.h"
#include "trade/accounts/ModeStockBankBalanceRec.h"
#include "trade/accounts/ModeViewStockUnGain.h"

namespace {

const ViewFieldDef kBankBalanceFields[] = {{0, "bacno"},   {1, "lockamt"}, {2, "abmoney"}, {3, "Currency"},
                                           {4, "tsmoney"}, {5, "nbmoney"}, {6, "rbmoney"}, {7, ""}};

}  // namespace

CModeViewStockBankBalance::CModeViewStockBankBalance(CWnd* parent)
    : CAccountReportView(IDD_MODE_VIEW_STOCK_BALANCE, parent, CModeViewStockUnGain::MoneyViewTraits()) {}

const char* CModeViewStockBankBalance::QueryKey() const { return kAccountKeyBankBalance; }

bool CModeViewStockBankBalance::FillParams(ITSParam& params) { return params.SetCount(0); }

const ViewFieldDef* CModeViewStockBankBalance::Fields() const { return kBankBalanceFields; }

std::size_t CModeViewStockBankBalance::RowTexts() const { return kBankBalanceTexts; }

// Columns 0 and 5 are left-aligned and the others right-aligned. Column 0 has a width of its own;
// the rest pass 0.
std::vector<AccountViewColumn> CModeViewStockBankBalance::Columns() const {
  std::vector<AccountViewColumn> columns;
  for (std::size_t column = 0; column < std::size(kBankBalanceTitles); ++column)
    columns.push_back({kBankBalanceTitles[column],
                       column == 0 || column == 5 ? static_cast<UINT>(DT_LEFT) : static_cast<UINT>(DT_RIGHT),
                       column == 0 ? kAccountBankAccountWidth : 0});
  return columns;
}

// Gives null for texts that do not parse as a balance row, so no record is made of them.
std::unique_ptr<CReportRecord> CModeViewStockBankBalance::MakeRecord(const std::vector<std::string>& texts) {
  BankBalanceRow row;
  if (!BankBalanceRow::FromTexts(texts, &row)) return nullptr;
  return std::make_unique<CModeStockBankBalanceRec>(row);
}

// With no account selected the query may go on: the refusal is for a selected account known to be
// of the ledger kind.
bool CModeViewStockBankBalance::MayQuery() {
  const AccInfo* account = GetSelectedAccount();
  if (account == nullptr || account->serviceKind != kAccountServiceKindLedger) return true;
  KVLogLine("AccountView", KVLOG_INFO, "CModeViewStockBankBalance::MayQuery() service kind %d has no bank balance",
            account->serviceKind);
  kvShowMessageStr(GetSafeHwnd(),
                   FormatResource(LoadString(kAccountStrServiceLacks), {LoadString(kAccountStrBalanceName)}), MB_OK);
  return false;
}
