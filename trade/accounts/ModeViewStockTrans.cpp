#include "trade/accounts/ModeViewStockTrans.h"

#include <memory>

#include "platform/ui/DC.h"
#include "platform/ui/ReportControl.h"
#include "trade/accounts/AccountReportConstants.h"
#include "trade/accounts/VELTTransReportRec.h"

namespace {

// The settlement query's fields, in the order of its rows.
const ViewFieldDef kStockTransFields[] = {
    {0, "AID"},   {1, "PayDate"}, {2, "TDate"}, {3, "BMoney"}, {4, "BFee"},   {5, "BNet"},   {6, "SMoney"},
    {7, "SFee"},  {8, "SNet"},    {9, "Tax"},   {10, "SumAmt"}, {11, "SumFee"}, {12, "NetPay"}, {13, ""}};

}  // namespace

CModeViewStockTrans::CModeViewStockTrans(CWnd* parent)
    : CAccountReportView(IDD_MODE_VIEW_STOCK_TRANS, parent, Traits{}) {}

const char* CModeViewStockTrans::QueryKey() const { return kAccountKeyStockTrans; }

bool CModeViewStockTrans::FillParams(ITSParam& params) { return params.SetCount(1) && params.SetText(0, ""); }

const ViewFieldDef* CModeViewStockTrans::Fields() const { return kStockTransFields; }

std::size_t CModeViewStockTrans::RowTexts() const { return kStockTransTexts; }

std::vector<AccountViewColumn> CModeViewStockTrans::Columns() const {
  std::vector<AccountViewColumn> columns;
  for (std::size_t column = 0; column < std::size(kStockTransTitles); ++column)
    columns.push_back({kStockTransTitles[column], column < 2 ? static_cast<UINT>(DT_LEFT) : static_cast<UINT>(DT_RIGHT),
                       column < 2 ? kAccountDateWidth : 0});
  return columns;
}

std::unique_ptr<CReportRecord> CModeViewStockTrans::MakeRecord(const std::vector<std::string>& texts) {
  StockTransRow row;
  if (!StockTransRow::FromTexts(texts, &row)) return nullptr;
  return std::make_unique<CVELTTransReportRec>(row);
}
