/*
 * Draws the intraday chart over the mini chart's gradient and colours the labels of its price
 * axis. OnDraw empties the list of drawn labels, paints the gradient and, given a symbol and a
 * usable layout, draws the chart. DrawPriceLabel notes each label it draws in that list. A reload
 * message refreshes the key through ReloadMiniZRView and then takes the day's ticks again.
 */
#include "ta/multichart/MiniZRTickChartWnd.h"

#include "config/ColorSet.h"
#include "controls/PaneNotifyMessages.h"
#include "ext/ui/MiniChartRequest.h"
#include "ext/symbols/FieldNumbers.h"
#include "platform/ui/CommandBarColors.h"
#include "platform/ui/DC.h"
#include "ta/multichart/MiniZRChartConstants.h"
#include "ta/multichart/MiniZRPriceLabel.h"
#include "ta/multichart/MiniZRViewReload.h"
#include "tick/TickChartTypes.h"
#include "trade/minitrade/MiniTradeQuoteWnd.h"

LRESULT CMiniZRTickChartWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PANE_RELOAD) {
    ++m_reloads;
    ReloadMiniZRView(*this);
    // The day's ticks again, as a new symbol takes them.
    OnSymbolChanged();
    return 0;
  }
  return CMQTickChartWnd::WindowProc(message, wParam, lParam);
}

void CMiniZRTickChartWnd::OnDraw(CDC* dc) {
  if (dc == nullptr) return;
  // Emptied before the painting, so the list holds the labels of one paint only, even if that
  // paint ends without a chart.
  m_drawnLabels.clear();
  PaintThroughHost(dc, [this](CDC* target, const CRect& client, const CRect& /*clip*/) {
    const CColorSet* colours = GetColorSet();
    if (colours == nullptr) return;
    FillVerticalGradient(*target, client, colours->GetColor(kMiniChartGradientTop),
                         colours->GetColor(kMiniChartGradientBottom));
    TickChartLayout layout;
    if (GetStockKey() != nullptr && CalcInsetLayout(target, layout)) DrawCompactChart(target, layout);
  });
}

void CMiniZRTickChartWnd::DrawPriceLabel(CDC* dc, CStockKey* key, const CRect& strip, int y, int price,
                                         const PriceScaleParams& /*scale*/) {
  CFontRefObject* font = GetChartFont(dc);
  if (dc == nullptr || font == nullptr) return;
  const bool missing = price == kMissingInt;
  BOOL found = FALSE;
  const int reference = GetRefPrice(key, &found);
  const std::string priceText = missing ? std::string("--") : PriceLabelText(key, price);
  if (priceText.empty()) return;
  std::string label = priceText;
  // In ratio mode a missing price, an unknown reference or a reference of 0 leaves the place
  // blank; the change cannot be given as a ratio of 0.
  if (ShowsChangeRatio()) {
    // The change against the chart's ratio base instead of the price; nothing without either.
    if (missing || found == FALSE || reference == 0) return;
    label = ChangeRatioText(price, reference);
  }
  const int bid = GetKeyField(key, kFieldBid), ask = GetKeyField(key, kFieldAsk);
  // The bid and ask are matched on the price text even when the label shows a ratio, so the label
  // of the bid price keeps the bid's colours in both modes. Missing bids and asks become empty
  // texts, which match nothing.
  const MiniZRLabelColors colors =
      missing ? MiniZRLabelColors{kMiniLabelUnchanged, kMiniLabelBack}
              : MiniZRPriceLabelColors(priceText, bid != kMissingInt ? PriceLabelText(key, bid) : std::string(),
                                       ask != kMissingInt ? PriceLabelText(key, ask) : std::string(), price, reference,
                                       found != FALSE);
  const CColorSet* colours = GetColorSet();
  DrawPriceLabelText(dc, *font, strip, y, label, colours != nullptr ? colours->GetColor(colors.text) : 0,
                     colours != nullptr ? colours->GetColor(colors.back) : 0);
  m_drawnLabels.push_back(label);
}

bool CMiniZRTickChartWnd::ShowsChangeRatio() const {
  // The option belongs to the nearest mini-trade window above; with none there the labels show
  // prices.
  for (CWnd* up = GetParent(); up != nullptr; up = up->GetParent())
    if (auto* chart = dynamic_cast<CMiniTradeQuoteWnd*>(up)) return chart->GetChartOption() == MiniChartRequest::kOptionRatio;
  return false;
}
