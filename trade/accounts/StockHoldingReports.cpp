/*
 * Builds the columns and rows of the four stock holding reports. SetupHeader lists the columns in
 * a field table and hands it to InstallHeader, which for the trade-type-3 report also gets a tree
 * of grouped headings. AddHoldingRow then turns one holding into a record that the report takes
 * over, and ignores the call while there is no report or no order. Three of the reports also
 * switch between full and compact columns through SetFullColumns, which names columns by their
 * place in the field table, so a change to a table must be carried over to those numbers.
 */
#include "trade/accounts/StockHoldingReports.h"

#include <iterator>
#include <memory>
#include <vector>

#include "ext/trade/DealConstants.h"
#include "ext/trade/TradeFormatUtil.h"
#include "ext/ui/CustomReportHeader.h"
#include "ext/ui/KvtReportCtrl.h"
#include "ext/ui/TreeReportHeader.h"
#include "platform/ui/ReportControl.h"
#include "trade/accounts/ModeViewHKStockHoldingRec.h"
#include "trade/accounts/ModeViewStockHoldingTT1Rec.h"
#include "trade/accounts/ModeViewStockHoldingTT3Rec.h"
#include "trade/accounts/ModeViewStockHoldingTT9Rec.h"
#include "trade/reports/ReportColumnTable.h"

namespace {

constexpr int kHoldingColumnWidth = 60;

// Only the index, title, alignment and flag a differ between columns; the other fields are the
// same for every column made here.
VeskaFieldReport Column(int index, UINT title, UINT alignment, BYTE flagA) {
  return {kReportPlainCol, index, title, kHoldingColumnWidth, -1, flagA, alignment, 0, 1, 1};
}

// A table of columns: column 0 left with flag a 1, the others right, their titles in order.
std::vector<VeskaFieldReport> StockTable(const std::vector<UINT>& titles) {
  std::vector<VeskaFieldReport> table;
  for (std::size_t c = 0; c < titles.size(); ++c)
    table.push_back(Column(static_cast<int>(c), titles[c], c == 0 ? kReportAlignLeft : kReportAlignRight, c == 0));
  return table;
}

// The titles of a group's members as shown: first, third to sixth, second.
constexpr UINT kGroupTitles[] = {59510, 59511, 59512, 59513, 59514};
constexpr UINT kTitleProduct = 59500;
constexpr UINT kTitleSecond = 59506;
constexpr UINT kTitleSecondOfGroup3 = 59507;

// The trade-type-3 heading's groups: cash shares, margin purchases and short sales, six columns each.
constexpr UINT kTitleCashGroup = 59501;
constexpr UINT kTitleMarginGroup = 59502;
constexpr UINT kTitleShortGroup = 59503;
constexpr UINT kTitleTree = 0;

// A node of the trade-type-3 heading's tree: node n carries item index n.
constexpr VeskaFieldReport Node(int n, UINT title, UINT alignment, BYTE flagA, BYTE visible) {
  return {kReportPlainCol, n, title, kHoldingColumnWidth, -1, flagA, alignment, 0, visible, 1};
}

// The root, the product alone, the three groups, then each group's six columns under it.
const TreeReportHeaderField kTT3Tree[] = {
    {Node(0, kTitleTree, DT_CENTER, 0, 0), nullptr},
    {Node(1, kTitleProduct, kReportAlignLeft, 1, 1), &kTT3Tree[0]},
    {Node(2, kTitleCashGroup, kReportAlignLeft, 0, 1), &kTT3Tree[0]},
    {Node(3, kTitleMarginGroup, kReportAlignLeft, 0, 1), &kTT3Tree[0]},
    {Node(4, kTitleShortGroup, kReportAlignLeft, 0, 1), &kTT3Tree[0]},
    {Node(5, kGroupTitles[0], kReportAlignRight, 0, 1), &kTT3Tree[2]},
    {Node(6, kGroupTitles[1], kReportAlignRight, 0, 1), &kTT3Tree[2]},
    {Node(7, kGroupTitles[2], kReportAlignRight, 0, 1), &kTT3Tree[2]},
    {Node(8, kGroupTitles[3], kReportAlignRight, 0, 1), &kTT3Tree[2]},
    {Node(9, kGroupTitles[4], kReportAlignRight, 0, 1), &kTT3Tree[2]},
    {Node(10, kTitleSecond, kReportAlignRight, 0, 1), &kTT3Tree[2]},
    {Node(11, kGroupTitles[0], kReportAlignRight, 0, 1), &kTT3Tree[3]},
    {Node(12, kGroupTitles[1], kReportAlignRight, 0, 1), &kTT3Tree[3]},
    {Node(13, kGroupTitles[2], kReportAlignRight, 0, 1), &kTT3Tree[3]},
    {Node(14, kGroupTitles[3], kReportAlignRight, 0, 1), &kTT3Tree[3]},
    {Node(15, kGroupTitles[4], kReportAlignRight, 0, 1), &kTT3Tree[3]},
    {Node(16, kTitleSecond, kReportAlignRight, 0, 1), &kTT3Tree[3]},
    {Node(17, kGroupTitles[0], kReportAlignRight, 0, 1), &kTT3Tree[4]},
    {Node(18, kGroupTitles[1], kReportAlignRight, 0, 1), &kTT3Tree[4]},
    {Node(19, kGroupTitles[2], kReportAlignRight, 0, 1), &kTT3Tree[4]},
    {Node(20, kGroupTitles[3], kReportAlignRight, 0, 1), &kTT3Tree[4]},
    {Node(21, kGroupTitles[4], kReportAlignRight, 0, 1), &kTT3Tree[4]},
    {Node(22, kTitleSecondOfGroup3, kReportAlignRight, 0, 1), &kTT3Tree[4]},
};

}  // namespace

// Makes 1 + 3 * 6 = 19 columns, indexes 0 to 18, beside a tree of 23 nodes. Node 1 stands for
// column 0, and from node 5 on node n stands for column n - 4, so node 5 is column 1 and node 22
// is column 18. Titles and their order must be changed in both places together.
bool CStockHoldingTT3Report::SetupHeader() {
  std::vector<UINT> titles = {kTitleProduct};
  for (int group = 0; group < 3; ++group) {
    titles.insert(titles.end(), std::begin(kGroupTitles), std::end(kGroupTitles));
    // Ends each group with its second member; the third group takes its own title, as node 22 of
    // the tree does.
    titles.push_back(group == 2 ? kTitleSecondOfGroup3 : kTitleSecond);
  }
  const std::vector<VeskaFieldReport> table = StockTable(titles);
  return InstallHeader(table.data(), static_cast<int>(table.size()), kTT3Tree, static_cast<int>(std::size(kTT3Tree)));
}

// Besides the product, the list names the first and last column of each group, 1 + 6g and 6 + 6g:
// 1 and 6, 7 and 12, 13 and 18. These are the group's first and second members.
void CStockHoldingTT3Report::SetFullColumns(bool full) { ShowPositions({0, 1, 6, 7, 12, 13, 18}, full); }

void CStockHoldingTT3Report::AddHoldingRow(const std::shared_ptr<COrder>& order) {
  if (m_report == nullptr || order == nullptr) return;
  // A holding with nothing in any slot the row shows gets no row (slot 13 is never shown).
  bool any = false;
  // The loop stops at the first slot that counts. The test is for non-zero, so a negative figure
  // also earns a row, while a holding with a figure in slot 13 alone gets none.
  for (int slot = 0; slot < COrder::kHoldingSlots && !any; ++slot)
    any = slot != 13 && CTradeFormatUtil::GetTT3(*order, order->holding[slot]) != 0;
  if (any) m_report->AddRecord(std::make_unique<CModeViewStockHoldingTT3Rec>(*order));
}

// Three columns, indexes 0 to 2, with no heading tree. This report does not override
// SetFullColumns.
bool CStockHoldingTT1Report::SetupHeader() {
  const std::vector<VeskaFieldReport> table = StockTable({kTitleProduct, 59510, kTitleSecond});
  return InstallHeader(table.data(), static_cast<int>(table.size()));
}

void CStockHoldingTT1Report::AddHoldingRow(const std::shared_ptr<COrder>& order) {
  if (m_report == nullptr || order == nullptr) return;
  // One positive slot of the two is enough; zero or negative figures in both leave the holding
  // out.
  if (CTradeFormatUtil::GetTT1(*order, order->holding[0]) > 0 || CTradeFormatUtil::GetTT1(*order, order->holding[1]) > 0)
    m_report->AddRecord(std::make_unique<CModeViewStockHoldingTT1Rec>(*order));
}

// The product and a single group of six, indexes 0 to 6, in the same member order as a
// trade-type-3 group but without a tree above it.
bool CStockHoldingTT9Report::SetupHeader() {
  const std::vector<VeskaFieldReport> table =
      StockTable({kTitleProduct, 59510, 59511, 59512, 59513, 59514, kTitleSecond});
  return InstallHeader(table.data(), static_cast<int>(table.size()));
}

// Position 1 is the group's first member and position 6 its second, which stands last.
void CStockHoldingTT9Report::SetFullColumns(bool full) { ShowPositions({0, 1, 6}, full); }

// Unlike the reports for trade types 3 and 1, this one does not look at the figures: a holding
// with nothing in its slots still gets a row.
void CStockHoldingTT9Report::AddHoldingRow(const std::shared_ptr<COrder>& order) {
  if (m_report != nullptr && order != nullptr) m_report->AddRecord(std::make_unique<CModeViewStockHoldingTT9Rec>(*order));
}

// Ten columns, indexes 0 to 9. Columns 2 to 7 hold the six slots and stand right; 0, 1, 8 and 9
// stand left. Flag a is 1 for every column here, not just for the first.
bool CStockHoldingHKReport::SetupHeader() {
  const UINT titles[] = {59520, 51166, 59522, 59523, 59524, 59525, 59526, 59527, 51126, 51228};
  std::vector<VeskaFieldReport> table;
  for (std::size_t c = 0; c < std::size(titles); ++c) {
    const bool right = c >= 2 && c <= 7;
    table.push_back(Column(static_cast<int>(c), titles[c], right ? kReportAlignRight : kReportAlignLeft, 1));
  }
  return InstallHeader(table.data(), static_cast<int>(table.size()));
}

void CStockHoldingHKReport::SetFullColumns(bool full) {
  // A missing report takes this path too, because the compact path below uses m_report directly.
  if (m_report == nullptr || full) {
    ShowPositions({}, true);
    return;
  }
  // Compact: the product and the six holding slots only, in that order at the front.
  ShowPositions({}, false);
  // Item 1 goes to position 0, item 2 to position 1, and so on up to item 7 at position 6. Going
  // upwards matters: each move lands behind the columns already placed and leaves them where they
  // are. An item without a column is skipped.
  for (int item = 1; item <= 7; ++item) {
    if (CReportColumn* column = m_report->FindColumn(item)) {
      column->SetVisible(TRUE);
      m_report->MoveColumn(column, item - 1);
    }
  }
}

// Every holding passed in gets a row, whatever its figures; the flag only selects label 1 or 0.
void CStockHoldingHKReport::AddHoldingRow(const std::shared_ptr<COrder>& order) {
  if (m_report == nullptr || order == nullptr) return;
  // A holding booked ahead of its session carries the booked label.
  const int label = (order->flag & kOrderFlagPreOrder) != 0 ? 1 : 0;
  m_report->AddRecord(std::make_unique<CModeViewHKStockHoldingRec>(*order, label));
}
