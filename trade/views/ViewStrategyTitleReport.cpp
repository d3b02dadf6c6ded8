#include "trade/views/ViewStrategyTitleReport.h"

#include "ext/base/KVLog.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/TradeProxy.h"
#include "ext/trade/TradeRecords.h"
#include "ext/ui/KvtViewInterface.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeColors.h"
#include "ext/ui/ReportItems.h"
#include "ext/ui/StockTradeRec.h"
#include "platform/ui/DC.h"
#include "platform/ui/WindowPlacement.h"
#include "trade/views/ViewGradient.h"

CViewStrategyTitleReport::CViewStrategyTitleReport(UINT templateId)
    : CViewStrategyTitleBase(templateId), m_report(std::make_unique<CKvtReportCtrl>()) {}

CViewStrategyTitleReport::~CViewStrategyTitleReport() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
  ResetView();
}

int CViewStrategyTitleReport::OnCreate(LPCREATESTRUCT createStruct) {
  if (OnCreateBase(createStruct) == -1) return -1;
  return m_report->Create(kReportStyle, CRect(0, 0, 0, 0), this, CKvtReportCtrl::kControlId) ? 0 : -1;
}

void CViewStrategyTitleReport::OnSize(UINT type, int cx, int cy) {
  CViewStrategyTitleBase::OnSize(type, cx, cy);
  if (m_report->GetSafeHwnd() == nullptr) return;
  CRect placed;
  m_report->GetWindowRect(&placed);
  ::ScreenToClient(GetSafeHwnd(), &placed);
  m_report->MoveWindow(placed.left, placed.top, cx, cy - placed.top - GetFooterHeight());
}

void CViewStrategyTitleReport::OnDestroy() {
  if (m_report->GetSafeHwnd() != nullptr) m_report->DestroyWindow();
  CViewStrategyTitleBase::OnDestroy();
}

void CViewStrategyTitleReport::OnInitialUpdate() {
  CRect body;
  GetClientRect(&body);
  ExcludeFooter(&body);
  CViewStrategyTitleBase::OnInitialUpdate();
  // The form marks the report's place with a placeholder control, which the report replaces.
  for (HWND child : GetChildWindows(GetSafeHwnd())) {
    CWnd* placeholder = CWnd::FromHandle(child);
    if (placeholder == nullptr || placeholder->GetDlgCtrlID() != static_cast<int>(kReportPlaceholderId)) continue;
    CRect place;
    placeholder->GetWindowRect(&place);
    ::ScreenToClient(GetSafeHwnd(), &place);
    placeholder->DestroyWindow();
    if (m_report->GetSafeHwnd() != nullptr)
      m_report->MoveWindow(place.left, place.top, body.Width(), body.Height() - place.top);
    break;
  }
}

void CViewStrategyTitleReport::OnPaintView(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  CRect area = client;
  if (m_report->GetSafeHwnd() != nullptr) {
    CRect report;
    m_report->GetWindowRect(&report);
    ::ScreenToClient(GetSafeHwnd(), &report);
    area.bottom = report.top;
  }
  if (!area.IsRectEmpty())
    FillViewGradient(dc, area, GetColor(kGradientTopColor), GetColor(kGradientBottomColor));
}

void CViewStrategyTitleReport::ClearReport(CKvtReportCtrl* report) {
  if (report == nullptr || report->GetSafeHwnd() == nullptr || report->GetRecordCount() == 0) return;
  CStockMgr2* stocks = StockMgr();
  for (int i = 0; i < report->GetRecordCount(); ++i) {
    auto* row = dynamic_cast<CStockTradeRec*>(report->GetRecord(i));
    if (row == nullptr || row->GetOrder() == nullptr) continue;
    const COrder* order = row->GetOrder();
    if (m_poolKeyFlag != 0 && stocks != nullptr) {
      stocks->DelPoolStockKey(order->symbolId);
      // A two-leg option order pooled its second leg too.
      if (order->dealType == kDealTypeOptionPair) stocks->DelPoolStockKey(order->symbolId2);
    }
    row->SetOrder(nullptr);
  }
  report->RemoveAllRecords();
  report->ResetSort();
  report->Populate();
}

void CViewStrategyTitleReport::ResetView() { ClearReport(m_report.get()); }

BOOL CViewStrategyTitleReport::GetRecordData(int, ViewRecordData* data) {
  // Rows are read through the report itself; a caller asking by index gets an empty record.
  if (data != nullptr) *data = ViewRecordData();
  return FALSE;
}

BOOL CViewStrategyTitleReport::GetRecordData(int, int, std::string* text) {
  if (text != nullptr) text->clear();
  return FALSE;
}

BOOL CViewStrategyTitleReport::UpdateReportQuotes(const std::string& symbolId, int column, CKvtReportCtrl* report,
                                                  BOOL* changedOut) {
  CStockMgr2* stocks = StockMgr();
  if (report == nullptr || report->GetSafeHwnd() == nullptr || symbolId.empty() || column < 0 ||
      report->GetRecordCount() == 0 || stocks == nullptr)
    return FALSE;
  CStockKey* key = stocks->GetPoolStockKey(symbolId);
  if (key == nullptr) return FALSE;
  key->UpdateQuote();
  BOOL changed = FALSE;
  for (int i = 0; i < report->GetRecordCount(); ++i) {
    auto* row = dynamic_cast<CStockTradeRec*>(report->GetRecord(i));
    if (row == nullptr) continue;
    if (report->IsVirtualMode()) {
      OnQuoteVirtualRow(key, i);
      continue;
    }
    COrder* order = row->GetOrder();
    if (order == nullptr) continue;
    if (order->dealType == kDealTypeOptionPair || order->dealType == kDealTypeFuturesCombo) {
      if (OnQuoteComboOrder(key, symbolId)) changed = TRUE;
    } else if (order->symbolId == symbolId) {
      const double price = stocks->GetPriceNow(symbolId);
      order->currentPrice = price;
      if (auto* item = dynamic_cast<CReportRecordItemNumber*>(row->GetItem(column))) item->SetValue(price);
      changed = TRUE;
    }
    if (OnQuoteOrder(order, symbolId, key)) changed = TRUE;
  }
  if (changed) report->Invalidate();
  if (changedOut != nullptr) *changedOut = changed;
  return changed;
}

LRESULT CViewStrategyTitleReport::OnReportTip(WPARAM wParam, LPARAM lParam) {
  const auto* const* where = reinterpret_cast<const CPoint* const*>(wParam);
  auto* tip = reinterpret_cast<KvtReportTip*>(lParam);
  if (where == nullptr || *where == nullptr || tip == nullptr || m_report->GetSafeHwnd() == nullptr) return -1;
  const CPoint point = **where;
  const int row = m_report->HitTestRow(point);
  const int column = m_report->HitTestHeader(CPoint(point.x, m_report->GetHeaderHeight() / 2));
  CRect heading;
  if (row < 0 || column < 0 || !m_report->GetHeaderItemRect(column, &heading)) return -1;
  ViewRecordData data;
  if (!GetRecordData(row, &data) || data.order == nullptr) return -1;
  const int itemIndex = m_report->GetColumn(column)->GetItemIndex();
  const std::optional<std::string> text = GetTipText(data.order, itemIndex, row, data.number);
  if (!text) return -1;
  tip->text = *text;
  tip->rect = CRect(heading.left, point.y, heading.right, point.y + 1);
  return static_cast<LRESULT>(itemIndex);
}

LRESULT CViewStrategyTitleReport::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_REPORT_ROW_COMMAND: {
      const auto* point = reinterpret_cast<const CPoint*>(lParam);
      const int row = point != nullptr && m_report->GetSafeHwnd() != nullptr ? m_report->HitTestRow(*point) : -1;
      if (row < 0) return 0;
      return OnRowCommand(static_cast<int>(wParam), row) != FALSE ? 1 : 0;
    }
    case WM_REPORT_TIP:
      return OnReportTip(wParam, lParam);
    case WM_REPORT_COMMAND:
      return wParam == 0 ? 0 : OnReportCommand(static_cast<int>(wParam));
    default:
      return CViewStrategyTitleBase::WindowProc(message, wParam, lParam);
  }
}

BOOL CViewStrategyTitleReport::StartOpenInterestQuery(OpenInterestRecordFor recordFor, const char* owner) {
  CKvtViewInterface* face = GetKvtViewFace();
  CDealMgr* deal = DealMgr();
  const std::string tsid = face != nullptr ? face->GetActiveTSID(this) : (deal != nullptr ? deal->GetActServiceTSID() : "");
  ITSObject* service = CDealMgr::GetTSObject(tsid);
  if (service == nullptr) {
    KVLogLine("Trade", KVLOG_FAILURE, "%s: no trade service %s for the positions query", owner, tsid.c_str());
    return FALSE;
  }
  const HVP_TFX_QUERYOI_INFO record = recordFor(tsid);
  ITSRequest* request = nullptr;
  HVP_ACCOUNT_INFO account{};
  const BOOL started = HVPRequest_TFXQueryOI(service, &request, &record) && request != nullptr &&
                       BuildAccountInfo(service, &account) && request->SetAccInfo(&account) && StartRequest(request);
  if (started) RegisterRequest(request);
  if (request != nullptr) request->Release();
  service->Release();
  return started;
}
