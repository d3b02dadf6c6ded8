/*
 * Fills a tick window either with the inherited list or with a one-line notice. ShowsList makes
 * the choice afresh from the symbol type of the current key, and DrawArea and DrawBackground both
 * ask it before they paint, so the two agree. When the symbol changes, ticks of the frequency set
 * in the constructor are asked for before the base class handles the change.
 */
#include "tick/TickStockSimulate.h"

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/TwoStateButton.h"
#include "tick/TickModeData.h"

CTickStockSimulate::CTickStockSimulate() {
  SetColumnSet(0, {kTSCodeTime, kTSCodeBid, kTSCodeAsk, kTSCodePrice, kTSCodeVolume});
  m_frequency = kTSFreqSimulated;
}

std::string CTickStockSimulate::GetColumnTitle(int code) {
  if (code == kTSCodePrice) return LoadString(kTSStrSimulatedPrice);
  if (code == kTSCodeVolume) return LoadString(kTSStrSimulatedVolume);
  return CTickTSWnd::GetColumnTitle(code);
}

// Set 0 is the one the constructor fills, so the symbol's type makes no difference here.
int CTickStockSimulate::GetColumnSet(int /*symbolType*/) { return 0; }

// Without a key the answer is FALSE, as for a symbol of another type.
BOOL CTickStockSimulate::ShowsList() const {
  const CStockKey* key = GetStockKey();
  return key != nullptr && key->GetAttr().GetSymbolType() == kTSSimulatedSymbolType ? TRUE : FALSE;
}

void CTickStockSimulate::DrawNotice(CDC* dc) {
  CColorSet* colours = GetColorSet();
  CTickModeData* data = GetModeData();
  if (colours == nullptr) return;
  CRect client;
  GetClientRect(&client);
  // Filled before the font is looked for, so that without one the area is blank and keeps nothing
  // of an earlier list.
  dc->FillSolidRect(client, colours->GetColor(kTSColorBack));
  CFontRef font = data != nullptr ? data->GetFontRef(0) : nullptr;
  if (font == nullptr) return;
  CFont* old = dc->SelectObject(&font->GetFont());
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(colours->GetColor(kTSColorPlain));
  dc->DrawText(LoadString(kTSStrNotAStock), client, DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
  dc->SelectObject(old);
}

void CTickStockSimulate::DrawArea(CDC* dc, const CRect& rect) {
  if (dc == nullptr || GetStockKey() == nullptr) return;
  if (ShowsList()) {
    if (GetCornerButton()->GetSafeHwnd() != nullptr) GetCornerButton()->ShowWindow(SW_SHOW);
    CTickTSWnd::DrawArea(dc, rect);
    return;
  }
  // Both are windows of their own and would otherwise stay visible over the notice.
  if (GetScrollBar()->GetSafeHwnd() != nullptr) GetScrollBar()->ShowWindow(SW_HIDE);
  if (GetCornerButton()->GetSafeHwnd() != nullptr) GetCornerButton()->ShowWindow(SW_HIDE);
  DrawNotice(dc);
}

void CTickStockSimulate::DrawBackground(CDC* dc, int scale) {
  CColorSet* colours = GetColorSet();
  if (dc == nullptr || colours == nullptr || GetStockKey() == nullptr) return;
  if (!ShowsList()) {
    DrawNotice(dc);
    return;
  }
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(client, colours->GetColor(kTSColorBack));
  RenderContent(dc, scale, GetInnerRect());
}

void CTickStockSimulate::OnSymbolChanged() {
  if (CStockKey* key = GetStockKey(); key != nullptr && GetModeData() != nullptr) key->UpdateTick(m_frequency, 0, 0);
  CTickTSWnd::OnSymbolChanged();
}
