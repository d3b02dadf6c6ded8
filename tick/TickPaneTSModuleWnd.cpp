/*
 * Keeps a detail page in a band above the deal list and ties the two together. The page's window
 * is made in OnCreate, and InitialUpdate later names the list as the receiver of its settings and
 * gives it a first date. From then on the timer and each handled paint push the date again. The
 * page can be missing for the pane's whole life, so code that uses it tests for null first.
 */
#include "tick/TickPaneTSModuleWnd.h"

#include <algorithm>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "pages/panes/PaneMessages.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "tick/TickChartBaseModuleWnd.h"
#include "tick/TickChequeRateFilterView.h"
#include "tick/TickModeData.h"
#include "tick/TickModuleConstants.h"
#include "tick/TickModuleRules.h"
#include "tick/TickTSModuleWnd.h"

CTickPaneTSModuleWnd::CTickPaneTSModuleWnd() { SetModuleKind(kTickModuleTS); }

CTickPaneTSModuleWnd::~CTickPaneTSModuleWnd() = default;

// Looks the child up by its number on every call instead of keeping a pointer. The cast gives null
// while there is no such child or when it is another kind of window.
CTickTSModuleWnd* CTickPaneTSModuleWnd::GetList() const {
  if (GetSafeHwnd() == nullptr) return nullptr;
  return dynamic_cast<CTickTSModuleWnd*>(GetChild(kTickModuleChartNumber));
}

// Casts across from the window to the filter interface. Null means either no page or a page window
// without the interface, so callers need one test for both.
ITickChequeRateFilterView* CTickPaneTSModuleWnd::DetailView() const {
  return dynamic_cast<ITickChequeRateFilterView*>(m_detailWnd);
}

int CTickPaneTSModuleWnd::DetailBandHeight(int titleHeight) {
  return kTickModuleDetailLines * std::max(kTickModuleDetailMinLine, titleHeight) + kTickModuleDetailPadding;
}

// The base class runs first because the page is created as a child of this window. Its -1 is
// passed on, which ends the window's creation.
int CTickPaneTSModuleWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CTickChartPaneModuleWnd::OnCreate(createStruct) == -1) return -1;
  // Without the page the list shows every record of the family; only the page to narrow them is missing.
  m_detailWnd = CTickChartBaseModuleWnd::CreateFilterView(this, kTickModuleDetailClass, kTickModuleDetailId);
  if (m_detailWnd != nullptr) SetTimer(kTickModuleDateTimer, kTickModuleDateEveryMs);
  return 0;
}

void CTickPaneTSModuleWnd::OnDestroy() {
  // Harmless when OnCreate found no page and so never started the timer.
  KillTimer(kTickModuleDateTimer);
  CWnd* detail = m_detailWnd;
  // Cleared before DestroyWindow, so a message that arrives while the page goes down finds no
  // page.
  m_detailWnd = nullptr;
  if (detail != nullptr && detail->GetSafeHwnd() != nullptr) detail->DestroyWindow();
  CTickChartPaneModuleWnd::OnDestroy();
}

void CTickPaneTSModuleWnd::OnTimer(UINT_PTR id) {
  if (id == kTickModuleDateTimer) PushQuoteDate();
  else CTickChartPaneModuleWnd::OnTimer(id);
}

// No window, no key and a missing field all reach TradeDateText as 0 and so share one text.
std::string CTickPaneTSModuleWnd::GetTradeDateText() const {
  CStockKey* key = GetSafeHwnd() != nullptr ? GetStockKey() : nullptr;
  const int date = key != nullptr ? key->GetField(kFieldQuoteTime) : kMissingInt;
  return CTickModuleRules::TradeDateText(date == kMissingInt ? 0 : date);
}

void CTickPaneTSModuleWnd::PushQuoteDate() {
  if (ITickChequeRateFilterView* view = DetailView()) view->SetTradeDate(GetTradeDateText());
}

void CTickPaneTSModuleWnd::InitialUpdate() {
  CTickChartPaneModuleWnd::InitialUpdate();
  if (ITickChequeRateFilterView* view = DetailView()) {
    // The page's filter is the list's own: sent to it, not through the module window.
    view->SetSettingsTarget(GetList());
    view->InitialUpdateFilter();
  }
  PushQuoteDate();
  if (CTickModeData* data = GetTickModeData()) LayoutChildren(data->GetLayout());
}

// Returns the height taken from the top of the area, 0 without a page. A band of 150 in an area
// 100 high is cut to 100, so the page never reaches below the area.
int CTickPaneTSModuleWnd::PlaceTopBand(const CRect& area) {
  if (m_detailWnd == nullptr || m_detailWnd->GetSafeHwnd() == nullptr) return 0;
  const int band = std::min<int>(DetailBandHeight(GetTitleHeight()), area.Height());
  m_detailWnd->MoveWindow(area.left, area.top, area.Width(), band);
  return band;
}

BOOL CTickPaneTSModuleWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  if (id < kTickModuleCmdFontLarger || id > kTickModuleCmdFontDefault)
    return CTickChartPaneModuleWnd::OnCommand(wParam, lParam);
  // The base class goes first: the layout below depends on the title's height, which a font
  // command can change.
  const BOOL done = CTickChartPaneModuleWnd::OnCommand(wParam, lParam);
  if (m_detailWnd != nullptr && m_detailWnd->GetSafeHwnd() != nullptr) m_detailWnd->SendMessage(WM_COMMAND, id, 0);
  // The band follows the title's height.
  if (CTickModeData* data = GetTickModeData()) LayoutChildren(data->GetLayout());
  return done;
}

void CTickPaneTSModuleWnd::PrintContent(CDC* dc, int scale) {
  CTickChartPaneModuleWnd::PrintContent(dc, scale);
  ITickChequeRateFilterView* view = DetailView();
  if (dc == nullptr || view == nullptr || m_detailWnd->GetSafeHwnd() == nullptr) return;
  CRect pane, band;
  GetWindowRect(&pane);
  m_detailWnd->GetWindowRect(&band);
  if (band.IsRectEmpty()) return;
  const int factor = std::max(1, scale);
  const CPoint at((band.left - pane.left) * factor, (band.top - pane.top) * factor);
  // The page prints from its own origin, so the origin is moved to the band and moved back
  // afterwards. A band 10 right and 40 below the pane's corner at factor 2 shifts it by 20 and 80.
  dc->OffsetViewportOrg(at.x, at.y);
  view->PrintFilter(dc, factor);
  dc->OffsetViewportOrg(-at.x, -at.y);
}

LRESULT CTickPaneTSModuleWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      const LRESULT result = CTickChartPaneModuleWnd::WindowProc(message, wParam, lParam);
      // The page follows the key's date on every paint, so a page loaded again shows it at once.
      if (GetTickModeData() != nullptr) PushQuoteDate();
      return result;
    }
    case WM_CHEQUERATE_SETTINGS:
      // A page that has not been told the list yet sends its filter to the pane: it is the list's.
      if (CTickTSModuleWnd* list = GetList(); list != nullptr && lParam != 0) list->SendMessage(message, 0, lParam);
      return 0;
    case WM_CONTEXTMENU:
      // Answered here, so neither the base class nor the default handling sees the message.
      return 0;
    case WM_PANE_COLORS_CHANGED:
      if (!IsReady()) return 0;
      if (m_detailWnd != nullptr && m_detailWnd->GetSafeHwnd() != nullptr)
        m_detailWnd->SendMessage(message, wParam, lParam);
      return CTickChartPaneModuleWnd::WindowProc(message, wParam, lParam);
    default:
      return CTickChartPaneModuleWnd::WindowProc(message, wParam, lParam);
  }
}
