/*
 * Opens a window that asks the trade service for one order's steps and lists them with the
 * quantity left after each. Query() starts a request that reports back to the window with
 * WM_TRADE_REQUEST_DONE; OnRequestDone() takes the result, and FillDetailRows() turns its records
 * into rows, each on its own copy of the view's order. The remaining quantities are worked out
 * last, since each row builds on the one above it. m_request is set while an answer is awaited and
 * m_result holds the last accepted answer; the class releases both references. The window has to
 * exist before Query(), because its handle goes into the notification.
 */
#include "trade/reports/ViewDetailDlg.h"

#include <algorithm>
#include <cstring>

#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/TradeProxy.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/trade/TradeRecords.h"
#include "ext/ui/ReportItems.h"
#include "ext/ui/ReportNotify.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportControl.h"
#include "trade/reports/DetailRec.h"
#include "trade/reports/ReportConstants.h"
#include "trade/reports/ResultErrorText.h"

namespace {

constexpr const char* kDetailLog = "OrderDetail";

}  // namespace

CViewDetailDlg::CViewDetailDlg(int queryType, const std::string& tsid, std::unique_ptr<COrder> order, CWnd* owner)
    : CDialog(IDD_VIEW_DETAIL, owner), m_queryType(queryType), m_tsid(tsid), m_order(std::move(order)), m_owner(owner) {
  // A null order becomes an empty one, so the other methods can dereference m_order without a
  // check.
  if (!m_order) m_order = std::make_unique<COrder>();
}

CViewDetailDlg::~CViewDetailDlg() {
  ReleaseRequest();
  if (m_result != nullptr) m_result->Release();
}

// Cancels before giving the reference back, and clears the pointer so that a second call does
// nothing and OnRequestDone() ignores a notification that still arrives with no request held.
void CViewDetailDlg::ReleaseRequest() {
  if (m_request == nullptr) return;
  m_request->Cancel();
  m_request->Release();
  m_request = nullptr;
}

BOOL CViewDetailDlg::CreateView() {
  if (!Create(IDD_VIEW_DETAIL, m_owner)) {
    KVLogLine(kDetailLog, KVLOG_FAILURE, "CViewDetailDlg::CreateView() the window was not made");
    return FALSE;
  }
  // The query's outcome is not passed on: the window stays open with an empty report even if no
  // request could be started, and TRUE here means just that the window exists.
  Query();
  return TRUE;
}

void CViewDetailDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(StrFormat("%s %s", LoadString(kDetailStrCaption).c_str(), m_order->orderNo.c_str()))
      .Style(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_VISIBLE)
      .Size(kDetailViewWidth, kDetailViewHeight);
}

BOOL CViewDetailDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CRect client;
  GetClientRect(&client);
  if (!m_report.Create(WS_CHILD | WS_VISIBLE, client, this, CKvtReportCtrl::kControlId)) {
    KVLogLine(kDetailLog, KVLOG_FAILURE, "CViewDetailDlg::OnInitDialog() no report control");
    // The dialog still opens without its report. AddDetailRecord() and OnSize() check the report's
    // handle for this case.
    return TRUE;
  }
  // The column number serves as item index, as offset from the first title string and as index
  // into the width table, so the DetailCol values, the title string ids and kDetailColumnWidths
  // must keep the same order.
  for (int column = 0; column < DetailCol::kColumns; ++column) {
    auto* added = m_report.AddColumn(std::make_unique<CReportColumn>(
        column, LoadString(kDetailStrTitleFirst + static_cast<UINT>(column)), kDetailColumnWidths[column], FALSE,
        FALSE));
    // The range test relies on the columns from kPrice to kMatchPrice being adjacent in DetailCol;
    // a text column put between them would be right-aligned too.
    const bool number = column == DetailCol::kRemaining || (column >= DetailCol::kPrice && column <= DetailCol::kMatchPrice);
    if (added != nullptr) added->SetAlignment(number ? DT_RIGHT : DT_LEFT);
  }
  return TRUE;
}

void CViewDetailDlg::OnCancel() {
  // Escape or the caption's close: the view goes with its window.
  ReleaseRequest();
  // The window is hidden, not destroyed, so the object stays valid for whoever holds its pointer.
  ShowWindow(SW_HIDE);
}

void CViewDetailDlg::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  // Size messages can arrive while the dialog is being created, before OnInitDialog() has made the
  // report.
  if (m_report.GetSafeHwnd() != nullptr) m_report.MoveWindow(CRect(0, 0, cx, cy), TRUE);
}

BOOL CViewDetailDlg::Query() {
  // A running query is dropped first, so the view holds one request at most. This happens even
  // when one of the checks below then fails.
  ReleaseRequest();
  if (m_queryType != kDetailQueryStock && m_queryType != kDetailQueryFutOpt) {
    KVLogLine(kDetailLog, KVLOG_FAILURE, "CViewDetailDlg::Query() query type %d has no detail", m_queryType);
    return FALSE;
  }
  ITSObject* service = CDealMgr::GetTSObject(m_tsid);
  if (service == nullptr) {
    KVLogLine(kDetailLog, KVLOG_FAILURE, "CViewDetailDlg::Query() no service %s", m_tsid.c_str());
    return FALSE;
  }
  HVP_ORDER_KEY key{};
  CopyText(key.oid, sizeof(key.oid), m_order->oid);
  CopyText(key.orderNo, sizeof(key.orderNo), m_order->orderNo);
  key.tdate = m_order->tdate;
  HVP_ACCOUNT_INFO account{};
  ITSRequest* request = nullptr;
  // The same key serves both markets; the query type alone picks the request function, and
  // FillDetailRows() must pick the matching result function.
  const BOOL made = m_queryType == kDetailQueryStock ? HVPRequest_QueryOrderDetail(service, &request, &key)
                                                     : HVPRequest_TFXQueryOrderDetail(service, &request, &key);
  const BOOL built = CDealMgr::BuildRequestAccInfo(service, &account, m_order->account.c_str(),
                                                   CDealMgr::OrderTradeKey(service, *m_order).c_str(),
                                                   kReportRequestAccountCode, kReportAnyAccountType);
  // The service reference is given back here, ahead of the checks, so that the success path and
  // the failure path both release it once.
  service->Release();
  // The order of the tests matters: SetAccInfo() is reached only with a request in hand and
  // account data that was built.
  if (!made || request == nullptr || !built || request->SetAccInfo(&account) == FALSE) {
    KVLogLine(kDetailLog, KVLOG_FAILURE, "CViewDetailDlg::Query() order %s: the query was not made",
              m_order->orderNo.c_str());
    if (request != nullptr) request->Release();
    return FALSE;
  }
  HVP_NOTIFYPARAM notify;
  notify.hWnd = GetSafeHwnd();
  notify.message = WM_TRADE_REQUEST_DONE;
  notify.tag = kDetailQueryTag;
  if (request->Call(&notify) < 0) {
    KVLogLine(kDetailLog, KVLOG_FAILURE, "CViewDetailDlg::Query() order %s did not start: %s",
              m_order->orderNo.c_str(), request->GetErrorText().c_str());
    request->Release();
    return FALSE;
  }
  // The request is stored only after Call() has accepted it; until then the local pointer owns the
  // reference and each failure path releases it itself.
  m_request = request;
  return TRUE;
}

LRESULT CViewDetailDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TRADE_REQUEST_DONE) {
    OnRequestDone();
    return 0;
  }
  return CDialog::WindowProc(message, wParam, lParam);
}

void CViewDetailDlg::OnRequestDone() {
  if (m_request == nullptr) return;
  ITSResult* result = nullptr;
  const BOOL got = m_request->GetResult(&result);
  // The request is finished with before any message box opens, so IsQueryRunning() is already
  // FALSE while the user reads the error.
  m_request->Release();
  m_request = nullptr;
  if (!got || result == nullptr) {
    KVLogLine(kDetailLog, KVLOG_FAILURE, "CViewDetailDlg::OnRequestDone() order %s: no result",
              m_order->orderNo.c_str());
    kvShowMessageStr(GetSafeHwnd(), LoadString(kReportStrNoResult), MB_ICONERROR);
    return;
  }
  if (result->GetResultCode() != 0) {
    // The broker refused: the rows stay as they were and the user reads why.
    KVLogLine(kDetailLog, KVLOG_FAILURE, "CViewDetailDlg::OnRequestDone() order %s: code %d %s",
              m_order->orderNo.c_str(), result->GetResultCode(), result->GetErrorCode().c_str());
    kvShowMessageStr(GetSafeHwnd(),
                     ResultErrorText(result->GetErrorCode(), result->GetDescription()), MB_ICONERROR);
    result->Release();
    return;
  }
  // The old answer is replaced only by an accepted one. It is kept after the rows are filled, so
  // FillDetailRows() can rebuild them without a new query.
  if (m_result != nullptr) m_result->Release();
  m_result = result;
  FillDetailRows();
}

// Sets the figures a step's import starts from: nothing filled, cancelled or matched, and the
// whole order quantity left on both legs. Without this the copy would bring along the totals of
// the view's order.
void CViewDetailDlg::PrepareDetailOrder(COrder* copy) const {
  copy->remaining = m_order->quantity;
  copy->remaining2 = m_order->quantity;
  copy->matchPrice = 0;
  copy->matchPrice2 = 0;
  copy->filled = 0;
  copy->filled2 = 0;
  copy->cancelled = 0;
  copy->status = 0;
}

namespace {

// The two overloads let ImportSteps() stay one template: the record type selects the matching
// import at compile time.
int ImportStep(COrder* copy, const HVP_QUERYORDERDETAIL_RECORD& record) { return copy->ImportQueryDetailData(record); }
int ImportStep(COrder* copy, const HVP_TFX_QUERYORDERDETAIL_RECORD& record) {
  return copy->ImportFutOptQueryDetailData(record);
}

}  // namespace

template <class Record>
void CViewDetailDlg::ImportSteps(ITSResultRecords<Record>* steps) {
  // Each record gets a fresh copy of the view's order, so no figure carries over from one step to
  // the next. Records that cannot be read or imported are skipped and get no row.
  for (int i = 0; i < steps->GetCount(); ++i) {
    Record record{};
    if (!steps->GetRecord(i, &record)) continue;
    auto copy = std::make_unique<COrder>(*m_order);
    PrepareDetailOrder(copy.get());
    if (ImportStep(copy.get(), record)) AddDetailRecord(std::move(copy));
  }
  // The caller's reference to the step list ends here; FillDetailRows() must not use the pointer
  // afterwards.
  steps->Release();
}

int CViewDetailDlg::FillDetailRows() {
  if (m_result == nullptr) return 0;
  // The rows of an earlier answer go first; otherwise asking again would append the same steps a
  // second time.
  m_report.RemoveAllRecords();
  if (m_queryType == kDetailQueryFutOpt) {
    ITSResultTFXQueryOrderDetail* steps = nullptr;
    if (!HVPResult_TFXQueryOrderDetail(m_result, &steps) || steps == nullptr) return 0;
    ImportSteps(steps);
  } else {
    ITSResultQueryOrderDetail* steps = nullptr;
    if (!HVPResult_QueryOrderDetail(m_result, &steps) || steps == nullptr) return 0;
    ImportSteps(steps);
  }
  // Needs all rows in place, and has to come before Populate() so that the corrected cells are the
  // ones drawn.
  RecalcRemaining();
  // The second legs show under their steps.
  if (m_queryType == kDetailQueryFutOpt) m_report.ExpandAll();
  m_report.Populate();
  return 1;
}

void CViewDetailDlg::AddDetailRecord(std::unique_ptr<COrder> order) {
  if (m_report.GetSafeHwnd() == nullptr) return;  // the order goes with the pointer
  m_report.AddRecord2(std::make_unique<CDetailRec>(std::move(order)), FALSE);
}

int CViewDetailDlg::RemainingUnit() const {
  if (m_order->dealType == kDealTypeHongKong || m_order->tradeType == kReportOddTradeType) return 1;
  // The lower bound of 1 keeps the divisions by this unit valid when the order reports a volume
  // unit of 0.
  return std::max(m_order->GetVolUnit(), 1);
}

// Walks down from the second row, each taking its start from the result just stored above it. With
// an order of 10000, a unit of 1000 and 10000 left in the first row, a step that fills 3000 leaves
// 7000 and shows 7; a next step cancelling 2000 leaves 5000 and shows 5. The division is between
// integers, so a part of a unit is dropped: 1500 left shows 1.
void CViewDetailDlg::RecalcRemaining() {
  const int unit = RemainingUnit();
  for (int i = 1; i < m_report.GetRecordCount(); ++i) {
    auto* record = dynamic_cast<CStockTradeRec*>(m_report.GetRecord(i));
    // A row without an order ends the whole pass; the rows after it keep the figures from their
    // import.
    if (record == nullptr || record->GetOrder() == nullptr) return;
    auto* previous = dynamic_cast<CStockTradeRec*>(m_report.GetRecord(i - 1));
    const COrder* before = previous != nullptr ? previous->GetOrder() : nullptr;
    COrder& step = *record->GetOrder();
    step.remaining = (before != nullptr ? before->remaining : m_order->quantity) - step.filled - step.cancelled;
    if (auto* cell = dynamic_cast<CReportRecordItemNumber*>(record->GetItem(DetailCol::kRemaining)))
      cell->SetValue(static_cast<double>(step.remaining / unit));
    RecalcSecondLegRemaining(record, previous);
  }
}

// Does the same for the second leg, which has its own child row and its own remaining2 and
// filled2. If the row above has no second leg, counting starts from the full order quantity: with
// 10 ordered and 4 filled, 6 are left.
void CViewDetailDlg::RecalcSecondLegRemaining(CStockTradeRec* record, CStockTradeRec* previous) {
  auto* row = dynamic_cast<CDetailRec*>(record);
  CDetailRec* leg = row != nullptr ? row->GetSecondLegRow() : nullptr;
  if (leg == nullptr || leg->GetLegOrder() == nullptr) return;
  auto* before = dynamic_cast<CDetailRec*>(previous);
  CDetailRec* beforeLeg = before != nullptr ? before->GetSecondLegRow() : nullptr;
  COrder& step = *leg->GetLegOrder();
  const int start = beforeLeg != nullptr && beforeLeg->GetLegOrder() != nullptr ? beforeLeg->GetLegOrder()->remaining2
                                                                                : m_order->quantity;
  step.remaining2 = start - step.cancelled - step.filled2;
  if (auto* cell = dynamic_cast<CReportRecordItemNumber*>(leg->GetItem(DetailCol::kRemaining)))
    cell->SetValue(static_cast<double>(step.remaining2 / RemainingUnit()));
}

BOOL CViewDetailDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header != nullptr && header->code == XTP_NM_REPORT_HYPERLINK && header->idFrom == CKvtReportCtrl::kControlId) {
    // The wider cast is valid only after the code and control id have matched, since other
    // notifications carry different structures behind the same header.
    const auto* notify = reinterpret_cast<const NMREPORTRECORDITEM*>(lParam);
    // Only a failed step's status carries a link: the user asks for the order's steps again.
    if (notify->pColumn != nullptr && notify->pColumn->GetItemIndex() == DetailCol::kStatus) {
      KVLogLine(kDetailLog, KVLOG_INFO, "order %s: the steps asked again", m_order->orderNo.c_str());
      Query();
      if (result != nullptr) *result = 1;
      return TRUE;
    }
  }
  return CDialog::OnNotify(wParam, lParam, result);
}

std::unique_ptr<CViewDetailDlg> riRarovOravOpenDetail(int queryType, const std::string& tsid,
                                                      std::unique_ptr<COrder> order, CWnd* owner) {
  // An unsupported type is turned away before a window is made; the order passed in is then
  // destroyed with the parameter.
  if (queryType != kDetailQueryStock && queryType != kDetailQueryFutOpt) return nullptr;
  auto view = std::make_unique<CViewDetailDlg>(queryType, tsid, std::move(order), owner);
  if (!view->CreateView()) return nullptr;
  return view;
}
