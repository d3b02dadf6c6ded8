/*
 * Clears the key's buffers before asking for data again; without a key the view is just refreshed
 * and redrawn.
 */
#include "ta/multichart/MiniZRViewReload.h"

#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "tick/TickChildWnd.h"

void ReloadMiniZRView(CTickChildWnd& view) {
  if (CStockKey* key = view.GetStockKey()) {
    key->ClearBuffer(kKeyBufferAll);
    key->UpdateQuote();
    key->UpdateData(kKeyBufferAll);
  }
  view.OnPaneRefresh();
  view.RedrawNow();
}
