#include "tick/TickTSBaseModuleWnd.h"

#include <memory>

#include "pages/document/NavMgr.h"
#include "pages/document/kvDoc.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "tick/TickModuleConstants.h"
#include "tick/TickPaneTSModuleWnd.h"
#include "tick/TickTSModuleWnd.h"
#include "util/PageURL.h"

CTickTSBaseModuleWnd::CTickTSBaseModuleWnd() : CTickChartBaseModuleWnd(std::make_unique<CTickPaneTSModuleWnd>()) {
  SetModuleKind(kTickModuleTS);
}

CTickTSBaseModuleWnd::~CTickTSBaseModuleWnd() = default;

CTickPaneTSModuleWnd& CTickTSBaseModuleWnd::GetTSPane() const { return static_cast<CTickPaneTSModuleWnd&>(m_pane); }

CTickTSModuleWnd* CTickTSBaseModuleWnd::GetList() const { return GetTSPane().GetList(); }

CWnd* CTickTSBaseModuleWnd::GetDetailWnd() const { return GetTSPane().GetDetailWnd(); }

std::string CTickTSBaseModuleWnd::GetTradeDateText() const { return GetTSPane().GetTradeDateText(); }

void CTickTSBaseModuleWnd::InitialUpdate() {
  CTickChartBaseModuleWnd::InitialUpdate();
  // The page sent its filter while the pane came up; the kinds and class the link keeps then go over it, as the
  // user left them.
  RestoreModuleParam();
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

LRESULT CTickTSBaseModuleWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CHEQUERATE_SETTINGS) {
    // A filter text sent to the module is the list's.
    if (CTickTSModuleWnd* list = GetList(); list != nullptr && lParam != 0) list->SendMessage(message, 0, lParam);
    return 0;
  }
  return CTickChartBaseModuleWnd::WindowProc(message, wParam, lParam);
}

void CTickTSBaseModuleWnd::PrintToDC(CDC* dc, int printKind, const CPrintInfo* info) {
  if (dc == nullptr) return;
  const int lineHeight = PrintTitleLineHeight(info);
  m_pane.PrintPaneScaled(dc, printKind, kTickModulePrintVertReserve, kTickModulePrintHorzReserve, kTickModulePrintTop,
                         2 * lineHeight,
                         [this, info, lineHeight](CDC* target) {
                           if (lineHeight > 0) PrintTitleLines(target, *info, lineHeight);
                         },
                         MM_ISOTROPIC);
}
