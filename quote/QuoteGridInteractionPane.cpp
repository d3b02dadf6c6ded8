// What the quote pane does with its grids' mouse events: a chosen symbol goes to the linked panes (and, in the
// warrant layout, to the analysis chart), a link cell's double click opens the symbol with the pane's list, and
// the grids skip their link logic while the pane lies in no page view or the page is picking a pane.

#include <string>

#include "ext/symbols/StockKey.h"
#include "pages/model/QuoteModeData.h"
#include "pages/panes/PaneHost.h"
#include "quote/QuoteConstants.h"
#include "quote/QuotePaneWnd.h"
#include "quote/WarrantAnalysisViews.h"

void CQuotePaneWnd::OnRowDoubleClicked(const std::string& symbol, BOOL actionDone) {
  // A pane outside a page view (the mini-trade variant) is done once its price went to the order pane; any other
  // pane hands the row's symbol to its linked panes.
  if (actionDone && GetPageView() == nullptr) return;
  SyncSymbol(symbol);
}

void CQuotePaneWnd::OnSymbolChosen(const std::string& symbol, const std::string& relatedId) {
  SyncSymbol(symbol, relatedId);
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr || data->GetShowType() != CQuoteModeData::kShowTypeWarrant) return;
  if (m_chartView != nullptr) m_chartView->MarkSymbol(symbol, kQuoteChosenCurveFirst, kQuoteChosenCurveSecond);
  data->SetWrtActiveID(symbol);
}

void CQuotePaneWnd::OpenSymbolLink(CStockKey* key) {
  if (key == nullptr || key->GetSymbolID().empty()) return;
  const std::string link = MakeLinkKey(key->GetSymbolID(), GetListID(), FALSE);
  if (!link.empty()) PostFunction(kQuoteFuncOpenLink, link);
}

BOOL CQuotePaneWnd::GetToolCursor(HCURSOR* cursor) { return GetPageCursor(cursor); }

BOOL CQuotePaneWnd::IsInPageView() { return GetPageView() != nullptr; }
