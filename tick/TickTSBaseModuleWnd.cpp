#include "tick/TickTSBaseModuleWnd.h"

#include <algorithm>

#include "ext/base/KVLog.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "pages/document/NavMgr.h"
#include "pages/document/kvDoc.h"
#include "pages/panes/PaneMessages.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "tick/TickChequeRateFilterView.h"
#include "tick/TickModeData.h"
#include "tick/TickModuleConstants.h"
#include "tick/TickModuleRules.h"
#include "tick/TickTSModuleWnd.h"
#include "util/PageURL.h"

CTickTSBaseModuleWnd::CTickTSBaseModuleWnd() { SetModuleKind(kTickModuleTS); }

CTickTSBaseModuleWnd::~CTickTSBaseModuleWnd() = default;

CTickTSModuleWnd* CTickTSBaseModuleWnd::GetList() const {
  if (m_pane.GetSafeHwnd() == nullptr) return nullptr;
  return dynamic_cast<CTickTSModuleWnd*>(m_pane.GetChild(kTickModuleChartNumber));
}

int CTickTSBaseModuleWnd::DetailBandHeight(int titleHeight) {
  return kTickModuleDetailLines * std::max(kTickModuleDetailMinLine, titleHeight) + kTickModuleDetailPadding;
}

int CTickTSBaseModuleWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CTickChartBaseModuleWnd::OnCreate(createStruct) == -1) return -1;
  // Without the page the list shows every record of the family; only the page to narrow them is missing.
  m_detailWnd = CreateFilterView(kTickModuleDetailClass, kTickModuleDetailId);
  if (m_detailWnd != nullptr) SetTimer(kTickModuleDateTimer, kTickModuleDateEveryMs);
  return 0;
}

void CTickTSBaseModuleWnd::OnTimer(UINT_PTR id) {
  if (id == kTickModuleDateTimer) PushQuoteDate();
  else CTickChartBaseModuleWnd::OnTimer(id);
}

std::string CTickTSBaseModuleWnd::GetTradeDateText() const {
  CStockKey* key = m_pane.GetSafeHwnd() != nullptr ? m_pane.GetStockKey() : nullptr;
  const int date = key != nullptr ? key->GetField(kFieldQuoteTime) : kMissingInt;
  return CTickModuleRules::TradeDateText(date == kMissingInt ? 0 : date);
}

void CTickTSBaseModuleWnd::PushQuoteDate() {
  if (auto* view = dynamic_cast<ITickChequeRateFilterView*>(m_detailWnd)) view->SetTradeDate(GetTradeDateText());
}

void CTickTSBaseModuleWnd::OnDestroy() {
  KillTimer(kTickModuleDateTimer);
  CWnd* detail = m_detailWnd;
  m_detailWnd = nullptr;
  if (m_pane.GetSafeHwnd() != nullptr) m_pane.DestroyWindow();
  if (detail != nullptr && detail->GetSafeHwnd() != nullptr) detail->DestroyWindow();
  CTickChartBaseModuleWnd::OnDestroy();
}

void CTickTSBaseModuleWnd::InitialUpdate() {
  CTickChartBaseModuleWnd::InitialUpdate();
  if (CTickModeData* data = GetModeData()) data->SetShowTitle(0);
  // The page sends its filter first; the kinds and class the link keeps then go over it, as the user left them.
  if (auto* view = dynamic_cast<ITickChequeRateFilterView*>(m_detailWnd)) view->InitialUpdateFilter();
  RestoreModuleParam();
  PushQuoteDate();
  LayoutChildren();
}

BOOL CTickTSBaseModuleWnd::RestoreModuleParam() {
  CkvDoc* document = GetDocument();
  CTickTSModuleWnd* list = GetList();
  // The history's record, not the document's address: going back or forward, the document takes the record's
  // address only after the module's first update.
  CNavRecord* record = document != nullptr ? document->GetNavMgr().GetCurRecord() : nullptr;
  if (record == nullptr || list == nullptr) return FALSE;
  const std::string extra = record->GetURL().GetExtra();
  if (extra.find('&') == std::string::npos) return FALSE;
  if (!list->RestoreParamText(extra)) return FALSE;
  list->Refresh();
  return TRUE;
}

BOOL CTickTSBaseModuleWnd::GetNavStateText(std::string& text) {
  CTickTSModuleWnd* list = GetList();
  text = list != nullptr ? list->GetParamText() : std::string();
  return text.empty() ? FALSE : TRUE;
}

void CTickTSBaseModuleWnd::LayoutChildren() {
  if (m_pane.GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  const int top =
      m_detailWnd != nullptr ? std::min<int>(DetailBandHeight(m_pane.GetTitleHeight()), client.Height()) : 0;
  if (m_detailWnd != nullptr) m_detailWnd->MoveWindow(0, 0, client.Width(), top);
  m_pane.MoveWindow(0, top, client.Width(), client.Height() - top);
}

BOOL CTickTSBaseModuleWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  if (id >= kTickModuleCmdFontLarger && id <= kTickModuleCmdFontDefault && m_detailWnd != nullptr)
    m_detailWnd->SendMessage(WM_COMMAND, id, 0);
  return CTickChartBaseModuleWnd::OnCommand(wParam, lParam);
}

LRESULT CTickTSBaseModuleWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TICKCHART_FILTER:
      // The page's filter text is the list's.
      if (CTickTSModuleWnd* list = GetList(); list != nullptr && lParam != 0)
        list->SendMessage(WM_TICKCHART_FILTER, 0, lParam);
      return 0;
    case WM_PANE_COLORS_CHANGED:
    case WM_PANE_RELOAD:
      if (m_detailWnd != nullptr) m_detailWnd->SendMessage(message, 0, 0);
      return CTickChartBaseModuleWnd::WindowProc(message, wParam, lParam);
    default:
      return CTickChartBaseModuleWnd::WindowProc(message, wParam, lParam);
  }
}

void CTickTSBaseModuleWnd::PrintToDC(CDC* dc, int printKind, const CPrintInfo* info) {
  if (dc == nullptr) return;
  CRect detail;
  if (m_detailWnd != nullptr && m_detailWnd->GetSafeHwnd() != nullptr) m_detailWnd->GetClientRect(&detail);
  const int lineHeight = PrintTitleLineHeight(info);
  auto* view = dynamic_cast<ITickChequeRateFilterView*>(m_detailWnd);
  m_pane.PrintPaneScaled(dc, printKind, kTickModulePrintVertReserve, kTickModulePrintHorzReserve, kTickModulePrintTop,
                         2 * lineHeight + detail.Height(), [this, info, lineHeight, view](CDC* target) {
                           if (lineHeight > 0) PrintTitleLines(target, *info, lineHeight);
                           const int offset = 2 * lineHeight * m_pane.GetLastPrintFactor();
                           target->OffsetViewportOrg(0, offset);
                           if (view != nullptr) view->PrintFilter(target, 1);
                           target->OffsetViewportOrg(0, -offset);
                         });
}
