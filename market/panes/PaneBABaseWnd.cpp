/*
 * Draws the price and volume levels of one side of an order book, leaving field numbers, column
 * order and bar look to virtual methods of the derived panes. OnDraw and DrawBackground both clear
 * the hit list, fill the background and call DrawLevels, which measures the columns, fits a volume
 * bar between them and draws row by row. DrawCell records each cell's area and field as it draws,
 * and GetItemAt searches that list, so a hit reflects the latest drawing. GetCellValue supplies
 * texts and numbers for measuring, bars and cells alike, which keeps them consistent.
 */
#include "market/panes/PaneBABaseWnd.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "config/ValueTests.h"
#include "controls/CellText.h"
#include "controls/StockValueFormat.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/ui/Bar.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Messages.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TSCellRules.h"

namespace {

constexpr int kTextFace = 0, kDigitFace = 1;
constexpr int kColumnGap = 5;
// A gap wider than this lets the bar reach into it towards its price, this far short of the price.
constexpr int kBarReachGap = 15, kBarReachMargin = 10;
constexpr int kColorBack = 20, kColorEven = 27, kColorUp = 28, kColorDown = 29;
// The derived panes count down through these ranges: in the ask pane row 0 is price field 31 with
// volume field 36, and row 4 is 27 with 32.
constexpr int kBidPriceFirst = 17, kBidPriceLast = 21, kAskPriceFirst = 27, kAskPriceLast = 31;
constexpr int kBidVolumeFirst = 22, kBidVolumeLast = 26, kAskVolumeFirst = 32, kAskVolumeLast = 36;
// Exchange 12's type-16 symbols give their volumes as decimal texts, as emerging stocks do.
constexpr int kDecimalVolumeExchange = 12, kDecimalVolumeType = 16;

bool IsPriceField(int field) {
  return (field >= kBidPriceFirst && field <= kBidPriceLast) || (field >= kAskPriceFirst && field <= kAskPriceLast);
}
bool IsVolumeField(int field) {
  return (field >= kBidVolumeFirst && field <= kBidVolumeLast) || (field >= kAskVolumeFirst && field <= kAskVolumeLast);
}
// Only these symbol types have five levels to show; others draw the background alone.
bool HasLevels(int symbolType) { return symbolType == 1 || symbolType == 6 || symbolType == 9 || symbolType == 16; }

}  // namespace

// Returns the field's number and fills in its display text. The text is empty when there is no
// stock or the field is neither price nor volume; a missing value otherwise reads "--".
int CPaneBABaseWnd::GetCellValue(int field, std::string& text) const {
  text.clear();
  const CStockKey* key = GetStockKey();
  if (key == nullptr || (!IsPriceField(field) && !IsVolumeField(field))) return kMissingInt;
  std::string shown;
  const int value = key->GetFieldString(field, shown, 0);
  if (IsPriceField(field)) {
    // A price of 0 counts as no quote and reads "--", whereas a volume of 0 goes on to be
    // formatted.
    text = IsMissingOrZero(value) ? "--" : shown;
    return value;
  }
  text = "--";
  const int unit = GetPriceDenominator(key);
  if (value == kMissingInt || unit == kMissingInt) return value;
  // An emerging stock's volume (and an exchange-12 type-16 one's) is a decimal text in lots: in units here.
  const CStockAttr& attr = key->GetAttr();
  const bool decimalText = attr.GetSymbolType() == kQuoteEmergingSymbolType ||
                           (attr.GetExchID() == kDecimalVolumeExchange && attr.GetSymbolType() == kDecimalVolumeType);
  // With a unit of 1000 the text "2.5" becomes 2500; the fraction of a unit is cut off, not
  // rounded.
  const double shownValue = decimalText ? std::trunc(std::atof(shown.c_str()) * unit) : value;
  std::string formatted;
  FormatStockValue(attr.GetID(), attr.GetSymbolType(), attr.GetSubType(), formatted, shownValue, field,
                   key->GetField(kFieldPriceBase), unit, nullptr, FALSE);
  if (!formatted.empty()) text = formatted;
  // The field's own number is returned, not the converted one. GetMaxVolume and the bars both use
  // it, so their proportions are taken on one scale.
  return value;
}

int CPaneBABaseWnd::GetMaxVolume() const {
  // Starting from 0 means that a book without volumes gives 0, and DrawLevels then draws no bars.
  int most = 0;
  std::string text;
  for (int row = 0; row < kLevels; ++row) {
    const int v = GetCellValue(VolumeField(row), text);
    if (v != kMissingInt) most = std::max(most, v);
  }
  return most;
}

void CPaneBABaseWnd::OnDataNotify(int type, const void* payload, int concerned) {
  // A notice that does not concern this stock, or a depth notice without a change, causes no
  // repaint.
  if (concerned == 0 || GetStockKey() == nullptr) return;
  if (IsDepthNoticeChange(type, payload)) Invalidate();
}

PaneChildItem CPaneBABaseWnd::GetItemAt(CPoint point) const { return FindFieldArea(m_hits, point); }

void CPaneBABaseWnd::OnDraw(CDC* dc) {
  CColorSet* colours = GetColorSet();
  if (dc == nullptr || colours == nullptr) return;
  m_hits.clear();
  PaintThroughHostDC(dc, [&](CDC* target, const CRect& client, const CRect& clip) {
    CRect rect = client;
    rect.top += 1;
    rect.bottom -= 1;
    target->FillSolidRect(clip, colours->GetColor(kColorBack));
    // The levels are skipped when the area to repaint lies wholly in the one-pixel strips above
    // and below them.
    CRect meet;
    if (meet.IntersectRect(clip, rect)) DrawLevels(target, rect);
  });
}

// Draws the levels as well as the background, over the whole client area and with a one-pixel
// margin on all four sides. The scale is not used.
void CPaneBABaseWnd::DrawBackground(CDC* dc, int /*scale*/) {
  CColorSet* colours = GetColorSet();
  if (dc == nullptr || colours == nullptr) return;
  m_hits.clear();
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(client, colours->GetColor(kColorBack));
  CRect rect = client;
  rect.DeflateRect(1, 1);
  DrawLevels(dc, rect);
}

void CPaneBABaseWnd::DrawLevels(CDC* dc, const CRect& rect) {
  CStockKey* key = GetStockKey();
  CTickModeData* settings = GetModeData();
  if (key == nullptr || settings == nullptr || !HasLevels(key->GetAttr().GetSymbolType())) return;
  CFontRef digits = settings->GetFontRef(kDigitFace), labels = settings->GetFontRef(kTextFace);
  if (!digits || !labels) return;
  // The data columns take their widest text; the bar column a share of the wider of them.
  int priceWidth = 0, volumeWidth = 0;
  std::string text;
  // Measures the texts that will really be drawn, so the columns follow the current quotes and can
  // change width between two drawings.
  for (int row = 0; row < kLevels; ++row) {
    GetCellValue(PriceField(row), text);
    priceWidth = std::max(priceWidth, static_cast<int>(digits->CalcTextSizeCached(dc, text).cx));
    GetCellValue(VolumeField(row), text);
    volumeWidth = std::max(volumeWidth, static_cast<int>(digits->CalcTextSizeCached(dc, text).cx));
  }
  const int left = PriceOnLeft() ? priceWidth : volumeWidth;
  const int right = PriceOnLeft() ? volumeWidth : priceWidth;
  // With columns of 40 and 50 pixels and a share of 2.0 the bar asks for 100, unless the minimum
  // is larger.
  int bar = std::max(kMinBarWidth, static_cast<int>(std::max(left, right) * BarShare()));
  int gap = kColumnGap;
  // The bar gives up pixels until the three columns and their gaps fit; a wider window centres the block.
  int sum = left + bar + right;
  // Continuing that example, the block is 190 wide and needs 200 with its gaps. At a width of 180
  // the bar shrinks to 80. The test on bar ends the loop when the two data columns alone are too
  // wide.
  while (rect.Width() < sum + 2 * gap && bar > 0) {
    --bar;
    --sum;
  }
  // At a width of 240 the same block gets gaps of (240 - 190) / 2 - 2 = 23.
  if (rect.Width() > sum + 2 * gap) gap = (rect.Width() - sum) / 2 - 2;
  // A bar squeezed below its minimum width is dropped altogether.
  m_barLayout = bar >= kMinBarWidth;
  if (!m_barLayout) {
    gap = kColumnGap;
    // Without a bar the spare room goes between the columns, which puts the second one against the
    // right edge: 200 - 40 - 50 leaves a gap of 110.
    if (rect.Width() > left + right + gap) gap = rect.Width() - left - right;
  }
  // Row geometry: rows of the taller font, spread with gaps of at most one row over a tall window and centred.
  const int hd = digits->CalcTextSizeCached(dc, "0000000000").cy + 1;
  const int h = std::max(hd, static_cast<int>(labels->CalcTextSizeCached(dc, "國").cy) + 1);
  const int height = rect.Height();
  // With five rows of 16 in a height of 120, the spare 40 is shared by four gaps of 10. At a
  // height of 200 each share would be 30, so the limit of one row applies and gives 16.
  const int rowGap = height > kLevels * h ? std::min(h, (height - kLevels * h) / (kLevels - 1)) : 0;
  // Half of the block, 2.5 rows and 2 gaps, is taken off the middle. In a window too low for the
  // block the result is held at the top edge, and the loop below leaves out the rows that no
  // longer fit.
  int top = std::max(static_cast<int>(rect.top),
                     static_cast<int>(height / 2.0 + rect.top - 2 * rowGap - 2.5 * h));
  int bottom = top + h;
  // Not even one row fits, so nothing is drawn.
  if (bottom > rect.bottom) return;
  const int volumeMax = m_barLayout ? GetMaxVolume() : 0;
  const int barTop = static_cast<int>(labels->CalcTextSizeCached(dc, "8").cy);
  CColorSet* colours = GetColorSet();
  for (int row = 0; row < kLevels && bottom <= rect.bottom + 1; ++row) {
    const int leftField = PriceOnLeft() ? PriceField(row) : VolumeField(row);
    const int rightField = PriceOnLeft() ? VolumeField(row) : PriceField(row);
    CRect cell(rect.left, top, rect.left + left, bottom);
    DrawCell(dc, cell, rect, leftField);
    if (m_barLayout) {
      CRect barCell(cell.right + gap, top, cell.right + gap + bar, bottom);
      // With a gap of 23 the bar grows 13 pixels towards the price and ends 10 short of it. The
      // volume's side keeps its full gap.
      if (gap > kBarReachGap) {
        if (PriceOnLeft()) barCell.left = barCell.left - gap + kBarReachMargin;
        else barCell.right = barCell.right + gap - kBarReachMargin;
      }
      // The bar is as high as a digit and stands one pixel above the row's bottom.
      barCell.top = barCell.bottom - barTop;
      barCell.bottom -= 1;
      std::string volumeText;
      const int v = GetCellValue(VolumeField(row), volumeText);
      if (v != kMissingInt && volumeMax > 0)
        CBar::DrawBar(dc, barCell, v, volumeMax, colours->GetColor(BarColour()), BarStyle());
      cell = CRect(cell.right + gap + bar + gap, top, 0, bottom);
    } else {
      cell = CRect(cell.right + gap, top, 0, bottom);
    }
    // A price on the right beside a bar gets everything up to the window's edge; in the other
    // layouts the right-hand column keeps its measured width.
    cell.right = PriceOnLeft() || !m_barLayout ? cell.left + right : rect.right;
    if (GetStockKey() != nullptr) DrawCell(dc, cell, rect, rightField);
    top = bottom + rowGap;
    bottom = top + hd;
  }
}

void CPaneBABaseWnd::DrawCell(CDC* dc, CRect cell, const CRect& outer, int field) {
  // Recorded before the cell is narrowed to its text, so the hit area stays the whole column cell.
  // The cell is a copy, and the changes below do not reach DrawLevels.
  m_hits.push_back({cell, field});
  CColorSet* colours = GetColorSet();
  CStockKey* key = GetStockKey();
  CTickModeData* settings = GetModeData();
  if (colours == nullptr || key == nullptr || settings == nullptr) return;
  CFontRef font = settings->GetFontRef(kDigitFace);
  if (!font) return;
  CFont* old = dc->SelectObject(&font->GetFont());
  cell.bottom += 1;
  std::string text;
  const int value = GetCellValue(field, text);
  const COLORREF oldBack = dc->SetBkColor(colours->GetColor(kColorBack));
  const COLORREF oldText = dc->GetTextColor();
  const int textWidth = static_cast<int>(font->CalcTextSizeCached(dc, text).cx);
  int colour = kColorEven;
  int back = -1;
  if (IsPriceField(field) && !IsMissingOrZero(value)) {
    // LimitColours has the first say and may set a background as well. Otherwise the price is
    // compared with the reference: above it takes the up colour, below it the down colour, equal
    // the even one.
    if (!LimitColours(*key, value, back, colour)) {
      const int reference = key->GetField(kFieldReference);
      colour = value > reference ? kColorUp : value < reference ? kColorDown : kColorEven;
    }
  }
  // A highlighted price lights only its text's own box, flush right in the cell; an ask price stands flush right
  // as well while the symbol is under attention (field 12 not "0"), unless it is an emerging stock.
  std::string phase;
  key->GetFieldString(kFieldPhase, phase, 0);
  const bool askFlush = field >= kAskPriceFirst && field <= kAskPriceLast && phase != "0" &&
                        key->GetAttr().GetSymbolType() != kQuoteEmergingSymbolType;
  // Narrowed only when the text is smaller than the cell, so a long text keeps the full width and
  // does not spill over to the left.
  if ((back >= 0 || askFlush) && cell.right - textWidth > cell.left) cell.left = cell.right - textWidth;
  cell.right = std::min(cell.right, outer.right);
  UINT align = DT_RIGHT;
  FitCellText(dc, font, text, &align, cell, field);
  // The fill comes before the text, which would otherwise be covered. Without a highlight the
  // pane's background stays.
  if (back >= 0) dc->FillSolidRect(cell, colours->GetColor(back));
  dc->SetTextColor(colours->GetColor(colour));
  dc->DrawText(text, &cell, align | DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  dc->SetBkColor(oldBack);
  dc->SetTextColor(oldText);
  // The former font returns to the DC before the local reference to the cell's font is given up.
  dc->SelectObject(old);
}
