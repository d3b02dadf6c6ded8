#include "trade/reports/TradeMatchFutOptReport.h"

#include <algorithm>

#include "ext/trade/TradeProxy.h"
#include "platform/core/StrFormat.h"
#include "trade/reports/ReportColumnTable.h"
#include "trade/reports/QuickFutOptAuthQuery.h"
#include "trade/reports/QuickFutOptMatchQuery.h"
#include "trade/reports/ReportDate.h"
#include "trade/reports/ReportNotice.h"

namespace {

using FutMatchCol = CQuickFutOptMatchQuery;

constexpr VeskaFieldReport kFutOptMatchColumns[] = {
    {kReportPlainCol, FutMatchCol::kNumber, 51001, 60, -1, 1, kReportAlignLeft, 0, 0, 1},   {kReportPlainCol, FutMatchCol::kSymbol, 51005, 60, -1, 1, kReportAlignLeft, 0, 1, 1},
    {kReportPlainCol, FutMatchCol::kOffset, 51028, 60, -1, 1, kReportAlignLeft, 0, 0, 1},   {kReportPlainCol, FutMatchCol::kSide, 51006, 60, -1, 1, kReportAlignLeft, 0, 1, 1},
    {kReportPlainCol, FutMatchCol::kPrice, 51007, 60, -1, 1, kReportAlignRight, 0, 1, 1},   {kReportPlainCol, FutMatchCol::kQuantity, 51014, 60, -1, 1, kReportAlignRight, 0, 1, 1},
    {kReportPlainCol, FutMatchCol::kFlag, 51025, 60, -1, 1, kReportAlignLeft, 0, 0, 1},     {kReportPlainCol, FutMatchCol::kTime, 51003, 60, -1, 1, kReportAlignLeft, 0, 1, 1},
    {kReportPlainCol, FutMatchCol::kText, 51022, 60, -1, 1, kReportAlignLeft, 0, 0, 1},
};
static_assert(std::size(kFutOptMatchColumns) == FutMatchCol::kColumns);

}  // namespace

CTradeMatchFutOptReport::CTradeMatchFutOptReport(CKvtReportCtrl* control, CTradeReportHost* host)
    : CFutOptRowMap(control, host) {}

const VeskaFieldReport* CTradeMatchFutOptReport::GetColumnTable(int* count) {
  if (count != nullptr) *count = static_cast<int>(std::size(kFutOptMatchColumns));
  return kFutOptMatchColumns;
}

int CTradeMatchFutOptReport::Tag() const { return kReportTagFills; }
int CTradeMatchFutOptReport::Family() const { return kReportFamilyFutOpt; }
int CTradeMatchFutOptReport::GetCheckColumn() const { return FutMatchCol::kColumns; }
bool CTradeMatchFutOptReport::AcceptsAccountKind(int kind) const { return IsFutOptReportAccount(kind); }

int CTradeMatchFutOptReport::OnColumnClick(const CReportColumn* column) {
  if (column != nullptr && column->IsSortable())
    m_sortColumn = column->GetItemIndex() < FutMatchCol::kColumns ? column->GetItemIndex() : -1;
  return 1;
}

BOOL CTradeMatchFutOptReport::MakeRequest(ITSObject* service, ITSRequest** out, BOOL forced) {
  const HVP_TFX_QUERY_INFO info{ReportQueryDate(), forced ? 1 : 0};
  return HVPRequest_TFXQueryMatch(service, out, &info);
}

BOOL CTradeMatchFutOptReport::TakeView(ITSResult* result, View** out) {
  return HVPResult_TFXQueryMatch(result, "", out);
}

int CTradeMatchFutOptReport::ImportRecord(COrder& order, const HVP_TFX_QUERYMATCH_RECORD& record) {
  return order.ImportFutOptQueryMatchData(record);
}

std::unique_ptr<CStockTradeRec> CTradeMatchFutOptReport::MakeRowRecord() {
  return std::make_unique<CQuickFutOptMatchQuery>(std::make_unique<COrder>(),
                                                  m_host != nullptr ? m_host->GetHostHwnd() : nullptr, m_host != nullptr ? m_host->GetRowViewFlag() : kReportViewTrade);
}

bool CTradeMatchFutOptReport::IsTwoLine(const HVP_TFX_QUERYMATCH_RECORD& record) const {
  return record.symbol2[0] != '\0';
}

ReportSortKey CTradeMatchFutOptReport::FirstKey(const COrder& order) {
  switch (m_sortColumn) {
    case FutMatchCol::kNumber: return ReportTextKey(order.oid.empty() ? order.orderNo : order.oid);
    case FutMatchCol::kSymbol: return ReportTextKey(CQuickFutOptAuthQuery::SymbolText(order, 0));
    case FutMatchCol::kOffset: return ReportIntKey(order.openClose);
    case FutMatchCol::kSide: {
      const char side = order.dealType == kDealTypeOptionPair || order.dealType == kDealTypeFuturesCombo ? order.side2
                                                                                                        : order.side;
      return ReportTextKey(StrFormat("%d_%d_%d_%d", side, order.condition, order.openClose, order.tradeType));
    }
    case FutMatchCol::kPrice: return ReportDoubleKey(order.matchPrice);
    case FutMatchCol::kQuantity: return ReportIntKey(order.quantity);
    case FutMatchCol::kFlag: return ReportIntKey(order.futuresFlag);
    case FutMatchCol::kTime: return ReportTimeKey(order.fillTime);
    case FutMatchCol::kText: return ReportTextKey(order.omid);
    default: return ReportNoKey();
  }
}

void CTradeMatchFutOptReport::BuildDisplayOrder() {
  m_sort.clear();
  COrder order;
  HVP_TFX_QUERYMATCH_RECORD record{};
  for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
    if (!RecordAt(i, &record)) break;
    ImportRecord(order, record);
    const std::string when = order.fillTime != 0
                                 ? CTime(static_cast<std::time_t>(order.fillTime)).Format("%Y/%m/%d %H:%M:%S")
                                 : std::string();
    m_sort.push_back(ReportSortEntry{i, ReportTextKey(when), ReportTextKey(StrFormat("%8s", order.omid.c_str()))});
  }
  SortEntries(false);
  RebuildLines();
}

void CTradeMatchFutOptReport::OnSortNone() {
  BuildDisplayOrder();
  ShowRows();
}

bool CTradeMatchFutOptReport::MergeRefreshed(const TSOrderRefreshItem& item) {
  return item.futures != nullptr && MergeFills(item.futures.get()) > 0;
}

// The host answers the sort notice with Sort: the heading's order, or the default one.
void CTradeMatchFutOptReport::AfterRefresh(bool) {
  if (m_control == nullptr) return;
  NMHDR hdr{};
  SendNotifyToParent(m_control, XTP_NM_REPORT_SORTORDERCHANGED, &hdr);
}

BOOL CTradeMatchFutOptReport::QuerySingle(const HVP_NOTIFY* notice) {
  return AskNoticeOrders(notice, true, TSRefreshMarket::FutOpt);
}
BOOL CTradeMatchFutOptReport::QueryMulti(const HVP_NOTIFY* notice) {
  return AskNoticeOrders(notice, false, TSRefreshMarket::FutOpt);
}
