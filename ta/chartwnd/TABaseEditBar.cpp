// The chart window and the main frame's symbol edit bar: the bar is lent to the chart and laid over its title's
// symbol, in the chart's colours and a font one step larger than the chart's.
#include <algorithm>
#include <string>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "controls/KVSymbolEditComboBox.h"
#include "controls/KVSymbolEditToolBar.h"
#include "controls/ToolBarPaintManager.h"
#include "data/SymbolUtil.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "platform/ui/WindowPlacement.h"
#include "ta/chartwnd/ChartWndConstants.h"
#include "ta/chartwnd/TABaseWnd.h"
#include "ta/kchart/KChartModeData.h"

namespace {

std::string ChartSymbol(CKChartModeData* data) {
  std::string symbol;
  if (data != nullptr) data->GetSymbolID(symbol);
  return symbol;
}

}  // namespace

CKVSymbolEditToolBar* CTABaseWnd::GetSymbolEditBar() const {
  IPaneMainFrame* frame = GetPaneMainFrame(this);
  return frame != nullptr ? frame->GetSymbolEditToolBar() : nullptr;
}

void CTABaseWnd::SetEditBarText(const std::string& text) {
  CKVSymbolEditToolBar* bar = IsActivePane() ? GetSymbolEditBar() : nullptr;
  if (bar != nullptr) bar->SetEditText(text);
}

void CTABaseWnd::SetEditBarColors() {
  CKVSymbolEditToolBar* bar = GetSymbolEditBar();
  const CColorSet* colours = GetWndColorSet(this);
  if (bar == nullptr || colours == nullptr) return;
  bar->SetBackColor(colours->GetColor(chartwnd::kEditBarBackColor));
  bar->SetTextColor(colours->GetColor(chartwnd::kEditBarTextColor));
}

void CTABaseWnd::SetEditBarFont() {
  CKChartModeData* data = GetKModeData();
  CKVSymbolEditToolBar* bar = IsActivePane() ? GetSymbolEditBar() : nullptr;
  if (bar == nullptr || data == nullptr) return;
  if (CFontRef font = data->GetLargerFontRef(0)) bar->SetBarFont(&font->GetFont());
}

void CTABaseWnd::SyncSymbolEditBar() {
  SetEditBarText(ChartSymbol(GetKModeData()));
  SetEditBarColors();
  SetEditBarFont();
}

void CTABaseWnd::ShowSymbolEditBar(BOOL show, BOOL a, BOOL b, BOOL c) {
  CKVSymbolEditToolBar* bar = GetSymbolEditBar();
  if (bar == nullptr) return;
  if (show)
    bar->ShowBar(a, c);
  else
    bar->HideBar(b);
}

void CTABaseWnd::HideSymbolEditBar(int /*value*/) {
  m_editBarPlaced = FALSE;
  CKVSymbolEditToolBar* bar = GetSymbolEditBar();
  if (bar == nullptr) return;
  bar->HideBar(TRUE);
  // The bar answers its home window again, not this chart.
  bar->SetOwner(bar->GetParent());
}

void CTABaseWnd::ReleaseOnDestroy() {
  ReleaseTitleExtras();
  if (IsEditBarPlaced()) CTABaseWnd::HideSymbolEditBar(0);
}

void CTABaseWnd::HideEditBarAndRelayout(int value) {
  const BOOL placed = IsEditBarPlaced();
  CTABaseWnd::HideSymbolEditBar(value);
  if (placed) RelayoutForEditBar();
}

void CTABaseWnd::RecolourWithEditBar() {
  Invalidate(FALSE);
  SetEditBarColors();
  if (CKVSymbolEditToolBar* bar = IsEditBarPlaced() ? GetSymbolEditBar() : nullptr) bar->Invalidate(FALSE);
}

void CTABaseWnd::PlaceSymbolEditBar() {
  CKVSymbolEditToolBar* bar = GetSymbolEditBar();
  CKChartModeData* data = GetKModeData();
  if (bar == nullptr || data == nullptr) return;
  CRect client;
  GetClientRect(&client);
  client.DeflateRect(chartwnd::kClientInset, chartwnd::kClientInset);

  const std::string symbol = ChartSymbol(data);
  int width = chartwnd::kEditBarDefaultWidth;
  if (CFontRef font = data->GetLargerFontRef(0)) {
    const std::string shown =
        GetSymbolDisplayName(symbol, GetSymbolExchange(symbol), data->GetShowSymbolID(), FALSE);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    width = std::max(font->CalcTextSize(&dc, shown).cx, bar->CalcWidth(symbol));
  }
  bar->SetComboWidth(width);
  int height = 0;
  if (CKVSymbolEditComboBox* box = bar->GetSymbolBox()) {
    CRect boxRect;
    box->GetWindowRect(&boxRect);
    height = boxRect.Height();
  }
  m_editBarRect.SetRect(client.left, client.top, client.left + width + 2 * kSymbolBarBorder,
                        client.top + height + 2 * kSymbolBarBorder);

  // The bar lives in the main frame: the rectangle goes there in the frame's client coordinates.
  CRect placed = m_editBarRect;
  CWnd* home = bar->GetParent();
  if (home != nullptr && ClientToScreen(GetSafeHwnd(), &placed)) ScreenToClient(home->GetSafeHwnd(), &placed);
  bar->MoveWindow(placed);
  bar->ShowWindow(m_editBarPlaced ? SW_SHOW : SW_HIDE);
}
