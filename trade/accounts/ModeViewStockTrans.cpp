/*
 * Supplies the settlement report's own parts to the account report frame, which does the asking
 * and showing. QueryKey and FillParams describe the request, Fields and RowTexts the shape of an
 * answer row, Columns and HeaderTree the heading. MakeRecord turns one row's texts into a
 * StockTransRow and wraps that in a report record. The field table, the title list and the heading
 * tree are separate lists, so a change to one column has to be carried through all of them.
 */
#include "trade/accounts/ModeViewStockTrans.h"

#include <iterator>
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

// The settlement heading's nodes: a label or date column (left), an amount column (right).
VeskaFieldReport Label(int n, UINT title) {
  return {ReportColumnClass::kReportCol, n, title, kAccountColumnWidth, -1, 0, DT_LEFT, 0, 1, 1};
}
VeskaFieldReport Amount(int n, UINT title) {
  return {ReportColumnClass::kReportCol, n, title, kAccountColumnWidth, -1, 0, DT_RIGHT, 0, 1, 1};
}

// The fee and net titles each serve twice, once under the buy group and once under the sell group,
// so changing either id changes both groups.
constexpr UINT kTitleTradeDate = 51221, kTitlePayDate = 51266, kTitleBuyGroup = 51539, kTitleSellGroup = 51540,
               kTitleTotal = 51567, kTitleTotalFee = 51568, kTitleNetPay = 51644, kTitleBuy = 51561,
               kTitleFee = 51255, kTitleNet = 51645, kTitleSell = 51564, kTitleTax = 51256;

// The dates and the totals alone, the buy amount, fee and net under the buy group, the sell amount, fee, tax and
// net under the sell group: in the order of the columns.
const TreeReportHeaderField kStockTransTree[] = {
    {Label(0, 0), nullptr},
    {Label(1, kTitleTradeDate), &kStockTransTree[0]},
    {Label(2, kTitlePayDate), &kStockTransTree[0]},
    {Label(3, kTitleBuyGroup), &kStockTransTree[0]},
    {Label(4, kTitleSellGroup), &kStockTransTree[0]},
    {Label(5, kTitleTotal), &kStockTransTree[0]},
    {Label(6, kTitleTotalFee), &kStockTransTree[0]},
    {Label(7, kTitleNetPay), &kStockTransTree[0]},
    {Amount(8, kTitleBuy), &kStockTransTree[3]},
    {Amount(9, kTitleFee), &kStockTransTree[3]},
    {Amount(10, kTitleNet), &kStockTransTree[3]},
    {Amount(11, kTitleSell), &kStockTransTree[4]},
    {Amount(12, kTitleFee), &kStockTransTree[4]},
    {Amount(13, kTitleTax), &kStockTransTree[4]},
    {Amount(14, kTitleNet), &kStockTransTree[4]},
};

}  // namespace

// The tree has 15 nodes: the root 0, the groups 3 and 4, and 12 leaves. Each node's number repeats
// its index, and parents are given as addresses of elements, so a node inserted before 3 or 4
// means renumbering and moving the parent references too. The array is static, so the pointer
// stays valid; nodes may be null.
const TreeReportHeaderField* CModeViewStockTrans::HeaderTree(int* nodes) const {
  if (nodes != nullptr) *nodes = static_cast<int>(std::size(kStockTransTree));
  return kStockTransTree;
}

CModeViewStockTrans::CModeViewStockTrans(CWnd* parent)
    : CAccountReportView(IDD_MODE_VIEW_STOCK_TRANS, parent, FollowingTraits()) {}

// Static because its result is an argument to the base constructor, which runs before this
// object's own part exists.
CAccountReportView::Traits CModeViewStockTrans::FollowingTraits() {
  Traits traits;
  traits.followsAccounts = true;
  return traits;
}

const char* CModeViewStockTrans::QueryKey() const { return kAccountKeyStockTrans; }

// The count comes first so that slot 0 exists when it is set; a failed count skips the text and
// returns false.
bool CModeViewStockTrans::FillParams(ITSParam& params) { return params.SetCount(1) && params.SetText(0, ""); }

const ViewFieldDef* CModeViewStockTrans::Fields() const { return kStockTransFields; }

std::size_t CModeViewStockTrans::RowTexts() const { return kStockTransTexts; }

std::vector<AccountViewColumn> CModeViewStockTrans::Columns() const {
  std::vector<AccountViewColumn> columns;
  // Columns 0 and 1 are left-aligned at the date width; the later ones are right-aligned and pass
  // 0 as their width.
  for (std::size_t column = 0; column < std::size(kStockTransTitles); ++column)
    columns.push_back({kStockTransTitles[column], column < 2 ? static_cast<UINT>(DT_LEFT) : static_cast<UINT>(DT_RIGHT),
                       column < 2 ? kAccountDateWidth : 0});
  return columns;
}

std::unique_ptr<CReportRecord> CModeViewStockTrans::MakeRecord(const std::vector<std::string>& texts) {
  StockTransRow row;
  // Texts that do not parse give null instead of a half-filled record.
  if (!StockTransRow::FromTexts(texts, &row)) return nullptr;
  return std::make_unique<CVELTTransReportRec>(row);
}
