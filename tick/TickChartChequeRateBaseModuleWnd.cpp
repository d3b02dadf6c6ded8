/*
 * Places a filter page above a chart pane and passes the page's choices on to the chart. The
 * page's text arrives as WM_CHEQUERATE_SETTINGS, is parsed into m_filter, and the same message
 * then goes on to the chart without parameters; the chart reads the filter back through GetFilter.
 * Font, colour and reload messages reach the page before the base handles them for the pane. The
 * page may be missing, so each use of it is preceded by a null test.
 */
#include "tick/TickChartChequeRateBaseModuleWnd.h"

#include "ext/base/KVLog.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/tools/ToolMgr.h"
#include "pages/tools/ToolPaneBase.h"
#include "platform/ui/Messages.h"
#include "tick/TickChequeRateFilterView.h"
#include "tick/TickChildWnd.h"
#include "tick/TickModeData.h"
#include "tick/TickModuleConstants.h"

namespace {

// The filter page takes the top third of the module.
constexpr int kFilterShareOfHeight = 3;

}  // namespace

CTickChartChequeRateBaseModuleWnd::CTickChartChequeRateBaseModuleWnd() { SetModuleKind(kTickModuleBillsRate); }

CTickChartChequeRateBaseModuleWnd::~CTickChartChequeRateBaseModuleWnd() = default;

// The cast gives null both for a missing window and for one without the filter interface, so
// callers need a single test.
ITickChequeRateFilterView* CTickChartChequeRateBaseModuleWnd::FilterView() const {
  return dynamic_cast<ITickChequeRateFilterView*>(m_filterWnd);
}

int CTickChartChequeRateBaseModuleWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CTickChartBaseModuleWnd::OnCreate(createStruct) == -1) return -1;
  // Without the page the chart still shows every deal; only the page to narrow them is missing.
  m_filterWnd = CreateFilterView(this, kTickModuleFilterClass, kTickModuleFilterId);
  return 0;
}

void CTickChartChequeRateBaseModuleWnd::OnDestroy() {
  // The pane goes first (the base's), then the page.
  CWnd* filter = m_filterWnd;
  m_filterWnd = nullptr;
  if (m_pane.GetSafeHwnd() != nullptr) m_pane.DestroyWindow();
  // The handle is tested as well, since the page's window may already be gone.
  if (filter != nullptr && filter->GetSafeHwnd() != nullptr) filter->DestroyWindow();
  CTickChartBaseModuleWnd::OnDestroy();
}

void CTickChartChequeRateBaseModuleWnd::InitialUpdate() {
  CTickChartBaseModuleWnd::InitialUpdate();
  if (ITickChequeRateFilterView* view = FilterView()) view->InitialUpdateFilter();
  if (CTickModeData* data = GetModeData()) data->SetShowTitle(0);
  LayoutChildren();
}

void CTickChartChequeRateBaseModuleWnd::LayoutChildren() {
  if (m_pane.GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  // The integer division leaves the remainder to the pane: a client of 100 gives the page 33 and
  // the pane 67. Without a page the pane starts at 0 and fills the client.
  const int top = m_filterWnd != nullptr ? client.Height() / kFilterShareOfHeight : 0;
  if (m_filterWnd != nullptr) m_filterWnd->MoveWindow(0, 0, client.Width(), top);
  m_pane.MoveWindow(0, top, client.Width(), client.Height() - top);
}

BOOL CTickChartChequeRateBaseModuleWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The low word is the command id; the high word, which carries the notification code, is not
  // passed on to the page. The range test below relies on the font commands having consecutive
  // ids.
  const UINT id = LOWORD(wParam);
  // The page's text follows the font commands as the chart's does; the base then lays both out.
  if (id >= kTickModuleCmdFontLarger && id <= kTickModuleCmdFontDefault && m_filterWnd != nullptr)
    m_filterWnd->SendMessage(WM_COMMAND, id, 0);
  return CTickChartBaseModuleWnd::OnCommand(wParam, lParam);
}

LRESULT CTickChartChequeRateBaseModuleWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CHEQUERATE_SETTINGS:
      // lParam points to a zero-ended text that is copied into a string for the call, so the
      // sender's buffer has to last just until the message returns. The message must therefore be
      // sent, not posted with a short-lived buffer.
      if (lParam != 0) ApplyFilterText(reinterpret_cast<const char*>(lParam));
      return 0;
    case WM_PANE_COLORS_CHANGED:
      if (m_filterWnd != nullptr) m_filterWnd->SendMessage(message, 0, 0);
      return CTickChartBaseModuleWnd::WindowProc(message, wParam, lParam);
    case WM_PANE_RELOAD:
      // The page first: a reloaded page sends its filter again before the chart rebuilds.
      if (m_filterWnd != nullptr) m_filterWnd->SendMessage(message, 0, 0);
      return CTickChartBaseModuleWnd::WindowProc(message, wParam, lParam);
    default:
      return CTickChartBaseModuleWnd::WindowProc(message, wParam, lParam);
  }
}

BOOL CTickChartChequeRateBaseModuleWnd::ApplyFilterText(const std::string& text) {
  if (!m_filter.Apply(text)) {
    KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CTickChartChequeRateBaseModuleWnd: filter text [%s] is not taken",
              text.c_str());
    return FALSE;
  }
  // Without a pane window there is nothing to refresh, yet the new filter is already stored and
  // the call counts as a success.
  if (m_pane.GetSafeHwnd() == nullptr) return TRUE;
  // The tool is put down while the chart still holds the old series, because the message below
  // rebuilds it.
  ReleasePaneTool();
  if (CTickChildWnd* chart = m_pane.GetPlaceChild(0); chart != nullptr && chart->GetSafeHwnd() != nullptr) {
    chart->SendMessage(WM_CHEQUERATE_SETTINGS, 0, 0);
    chart->Invalidate();
  }
  m_pane.Invalidate();
  return TRUE;
}

void CTickChartChequeRateBaseModuleWnd::ReleasePaneTool() {
  IPaneMainFrame* main = GetPaneMainFrame(this);
  CToolMgr* tools = main != nullptr ? main->GetToolMgr() : nullptr;
  CToolPaneBase* host = m_pane.GetToolPane();
  // A tool in use on another pane is left alone, as this filter does not change that pane's
  // series.
  if (tools == nullptr || host == nullptr || !tools->CurToolBelongsTo(host)) return;
  host->ReleaseToolCapture();
  host->ActivateTools();
  host->SetAtLatest(TRUE);
}

BOOL CTickChartChequeRateBaseModuleWnd::GetNavStateText(std::string& text) {
  text.clear();
  ITickChequeRateFilterView* view = FilterView();
  // The order of the tests matters: the text is filled by GetFilterText before it is checked for
  // being empty. An empty text counts as no state to keep.
  return view != nullptr && view->GetFilterText(text) && !text.empty() ? TRUE : FALSE;
}

// The print info is not used, so no title lines are added to a page here; the space above the pane
// is the page's client height alone.
void CTickChartChequeRateBaseModuleWnd::PrintToDC(CDC* dc, int printKind, const CPrintInfo* /*info*/) {
  CRect filter;
  if (m_filterWnd != nullptr && m_filterWnd->GetSafeHwnd() != nullptr) m_filterWnd->GetClientRect(&filter);
  ITickChequeRateFilterView* view = FilterView();
  m_pane.PrintPaneScaled(dc, printKind, kTickModulePrintVertReserve, kTickModulePrintHorzReserve, kTickModulePrintTop,
                         filter.Height(), [view](CDC* target) {
                           if (view != nullptr) view->PrintFilter(target, 1);
                         });
}
