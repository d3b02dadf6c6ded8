/*
 * Supplies the request, row shape, columns and records of the unrealised gains report to the
 * account report frame. An answer row passes as texts through UnGainRow::FromTexts into a
 * CModeStockUnGainRec, and the box and selection rules come from MoneyViewTraits.
 */
#include "trade/accounts/ModeViewStockUnGain.h"

#include <memory>

#include "platform/ui/DC.h"
#include "platform/ui/ReportControl.h"
#include "trade/accounts/AccountReportConstants.h"
#include "trade/accounts/ModeStockUnGainRec.h"

namespace {

// Positions 0 to 13 name the 14 fields; the entry with the empty name closes the table, so a new
// field goes before it.
const ViewFieldDef kUnGainFields[] = {
    {0, "StockID"}, {1, "StockName"}, {2, "OT"},          {3, "Market"},    {4, "Qty"},
    {5, "MPrice"},  {6, "CostSum"},   {7, "RefPrice"},    {8, "RefAMT"},    {9, "pricerange"},
    {10, "UnNet"},  {11, "UnGains"},  {12, "UnRatePer"},  {13, "EvnPrice"}, {14, ""}};

}  // namespace

CAccountReportView::Traits CModeViewStockUnGain::MoneyViewTraits() {
  Traits traits;
  traits.emptiesBoxOffline = false;
  traits.explainsNoAccount = false;
  traits.keepsSelection = true;
  return traits;
}

CModeViewStockUnGain::CModeViewStockUnGain(CWnd* parent)
    : CAccountReportView(IDD_MODE_VIEW_STOCK_BALANCE, parent, MoneyViewTraits()) {}

const char* CModeViewStockUnGain::QueryKey() const { return kAccountKeyUnGains; }

// The count is set before slot 0 is filled, and a failure of either returns false.
bool CModeViewStockUnGain::FillParams(ITSParam& params) { return params.SetCount(1) && params.SetText(0, ""); }

const ViewFieldDef* CModeViewStockUnGain::Fields() const { return kUnGainFields; }

std::size_t CModeViewStockUnGain::RowTexts() const { return kUnGainTexts; }

std::vector<AccountViewColumn> CModeViewStockUnGain::Columns() const {
  std::vector<AccountViewColumn> columns;
  // The first three columns are left-aligned, the rest right-aligned.
  for (std::size_t column = 0; column < std::size(kUnGainTitles); ++column)
    columns.push_back({kUnGainTitles[column], column < 3 ? static_cast<UINT>(DT_LEFT) : static_cast<UINT>(DT_RIGHT)});
  return columns;
}

std::unique_ptr<CReportRecord> CModeViewStockUnGain::MakeRecord(const std::vector<std::string>& texts) {
  UnGainRow row;
  // A row that does not parse yields null, not a partial record.
  if (!UnGainRow::FromTexts(texts, &row)) return nullptr;
  return std::make_unique<CModeStockUnGainRec>(row);
}
