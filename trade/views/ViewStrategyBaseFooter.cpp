#include "trade/views/ViewStrategyBaseFooter.h"

#include <string>

#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/ui/KvtMainTab.h"
#include "ext/ui/KvtReportCtrl.h"
#include "ext/ui/KvtViewInterface.h"
#include "ext/ui/ViewConstants.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/WindowPlacement.h"

namespace {
// The footer bar: a visible child that clips its own children.
constexpr DWORD kFooterStyle = 0x52000000;
}  // namespace

CViewStrategyBaseFooter::CViewStrategyBaseFooter(UINT templateId) : CViewBase(templateId) {}

CViewStrategyBaseFooter::~CViewStrategyBaseFooter() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

int CViewStrategyBaseFooter::OnCreate(LPCREATESTRUCT createStruct) {
  if (CViewBase::OnCreate(createStruct) == -1) return -1;
  if (m_footerId != 0) LoadFooter(m_footerId);
  return 0;
}

BOOL CViewStrategyBaseFooter::LoadFooter(UINT footerId) {
  CDealMgr* deal = DealMgr();
  if (deal == nullptr) return TRUE;
  std::string address, html;
  if (!deal->GetFooter(deal->GetActServiceTSID(), static_cast<int>(footerId), &address, &html)) return TRUE;
  if (address.empty() && html.empty()) return TRUE;
  m_footerHeight = deal->GetFooterHeight(static_cast<int>(footerId));
  if (m_footerHeight > 0 && CreateFooterWnd()) {
    if (!address.empty())
      m_footer.SetHtmlUrl(address);
    else
      m_footer.SetHtmlText(html);
  }
  return TRUE;
}

BOOL CViewStrategyBaseFooter::CreateFooterWnd() {
  if (m_footer.GetSafeHwnd() == nullptr)
    m_footer.Create(kFooterStyle, CRect(0, 0, 0, m_footerHeight), this, kViewFooterWndId);
  return m_footer.GetSafeHwnd() != nullptr ? TRUE : FALSE;
}

void CViewStrategyBaseFooter::ExcludeFooter(CRect* rect) const {
  if (rect == nullptr || rect->IsRectEmpty() || m_footer.GetSafeHwnd() == nullptr) return;
  const int height = GetFooterHeight();
  rect->bottom = height >= rect->Height() ? rect->top : rect->bottom - height;
}

int CViewStrategyBaseFooter::GetFooterHeight() const {
  if (m_footer.GetSafeHwnd() == nullptr) return 0;
  CRect rect;
  m_footer.GetWindowRect(&rect);
  return rect.Height();
}

void CViewStrategyBaseFooter::OnSize(UINT type, int cx, int cy) {
  CViewBase::OnSize(type, cx, cy);
  if (m_footer.GetSafeHwnd() == nullptr) return;
  CRect rect;
  m_footer.GetWindowRect(&rect);
  ::ScreenToClient(GetSafeHwnd(), &rect);
  m_footer.MoveWindow(rect.left, cy - m_footerHeight, cx, m_footerHeight);
}

void CViewStrategyBaseFooter::PlaceFooter() {
  CRect client;
  GetClientRect(&client);
  if (m_footer.GetSafeHwnd() == nullptr || client.IsRectEmpty()) return;
  m_footer.MoveWindow(client.left, client.bottom - m_footerHeight, client.Width(), m_footerHeight);
}

void CViewStrategyBaseFooter::OnInitialUpdate() {
  CViewBase::OnInitialUpdate();
  m_initialised = 1;
  if (m_footerId != 0 && m_footer.GetSafeHwnd() == nullptr) LoadFooter(m_footerId);
  PlaceFooter();
  // Dealing follows the active service: on while it is logged in or connected.
  CDealMgr* deal = DealMgr();
  const std::string tsid = deal != nullptr ? deal->GetActServiceTSID() : std::string();
  const int state = CDealMgr::TradeConnState(tsid);
  EnableDeal(tsid, state == kTradeStateLoggedIn || state == kTradeStateOnline ? 1 : 0);
}

void CViewStrategyBaseFooter::OnPaint(CDC& dc) { OnPaintView(dc); }

void CViewStrategyBaseFooter::OnPaintView(CDC& dc) {
  CRect rect;
  GetClientRect(&rect);
  ExcludeFooter(&rect);
  if (!rect.IsRectEmpty()) dc.FillSolidRect(rect, GetSysColor(COLOR_WINDOW));
}

CRect CViewStrategyBaseFooter::FillRestWithWindow(CRect rect, CWnd* wnd) {
  if (wnd == nullptr || wnd->GetSafeHwnd() == nullptr) return rect;
  CRect placed;
  wnd->GetWindowRect(&placed);
  ::ScreenToClient(GetSafeHwnd(), &placed);
  const int height = rect.bottom - placed.top;
  wnd->MoveWindow(rect.left, placed.top, rect.Width(), height < 1 ? 0 : height);
  return CRect();
}

void CViewStrategyBaseFooter::ToggleCheckAllFromHeader(const NMREPORTRECORDITEM* nm) {
  if (nm == nullptr || nm->pColumn == nullptr) return;
  auto* report = dynamic_cast<CKvtReportCtrl*>(CWnd::FromHandle(nm->hdr.hwndFrom));
  if (report == nullptr) return;
  const CReportColumn* hit = report->GetColumn(report->HitTestHeader(nm->pt));
  if (hit == nullptr || hit->GetItemIndex() != GetCheckColumn()) return;
  m_allChecked = m_allChecked != 0 ? 0 : 1;
  report->CheckAllItems(m_allChecked, GetCheckColumn());
}

BOOL CViewStrategyBaseFooter::Order2Bucket(const std::vector<COrder*>* orders) {
  CKvtViewInterface* face = GetKvtViewFace();
  if (orders == nullptr || face == nullptr) return FALSE;
  const TradeViewLocation bucket = face->GetViewLocation(kLocationOrderBucket);
  CKvtMainTab* tab = face->GetMainTab();
  if (tab == nullptr || bucket.viewIndex == -1) return FALSE;
  // Selected as the user would, so the container activates (and if need be creates) the bucket view.
  if (tab->GetCurSel() != bucket.viewIndex) tab->SelectAsUser(bucket.viewIndex);
  if (HWND active = face->GetActiveViewWnd())
    ::SendMessage(active, WM_TRADE_VIEW_COMMAND, kTradeViewCmdAddOrders, reinterpret_cast<LPARAM>(orders));
  return TRUE;
}

BOOL CollectCheckedOrders(const CKvtReportCtrl* report, std::vector<COrder*>* orders, int column) {
  if (report == nullptr || orders == nullptr) return FALSE;
  for (int i = 0; i < report->GetRecordCount(); ++i) {
    const auto* record = dynamic_cast<const CStockTradeRec*>(report->GetRecord(i));
    if (record == nullptr || record->GetOrder() == nullptr || !record->IsItemChecked(column)) continue;
    orders->push_back(record->GetOrder());
  }
  return TRUE;
}

BOOL CopyOrders(const std::vector<COrder*>& source, std::vector<std::unique_ptr<COrder>>* target) {
  if (target == nullptr) return FALSE;
  std::vector<std::unique_ptr<COrder>> copies;
  copies.reserve(source.size());
  for (const COrder* order : source)
    if (order != nullptr) copies.push_back(std::make_unique<COrder>(*order));
  for (auto& copy : copies) target->push_back(std::move(copy));
  return TRUE;
}
