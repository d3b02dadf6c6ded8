// The past-day chart's drawing: the no-data captions, the title band with the day and its figures, the quote table
// of the day's figures, and the intraday chart between them.

#include <algorithm>
#include <map>
#include <string>

#include "config/ColorIndex.h"
#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "config/ValueTests.h"
#include "controls/StockValueFormat.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "pages/tools/ToolMgr.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Gdi.h"
#include "tick/DateTimeBtn.h"
#include "tick/HistDayConstants.h"
#include "tick/HistTickChartWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

namespace {

// Pixels left free after the date and after each title field; DrawTitleField counts the gap into
// the width it returns.
constexpr int kTitleGap = 8;
constexpr int kDateTextInset = 2;
constexpr int kTableRows = 2;
constexpr int kTableColumns = 4;
// The colour rule under which a rising ratio takes the down colour and a falling one the up colour
// in the title.
constexpr int kRatioRuleSwapped = -3;

// One cell of the quote table: the field whose value it shows and the string resource of its
// caption.
struct TableCell {
  int field;
  UINT label;
};
// Columns are dropped from the right when the band is narrow, so the order here is also the order
// of importance. With room for two columns the table shows reference and change above open and
// high.
constexpr TableCell kTableCells[kTableRows][kTableColumns] = {
    {{kFieldReference, kHistStrReference}, {kFieldChange, kHistStrChange}, {kFieldChangeRatio, kHistStrChangeRatio},
     {kFieldTotalVolume, kHistStrVolume}},
    {{kFieldOpen, kHistStrOpen}, {kFieldHigh, kHistStrHigh}, {kFieldLow, kHistStrLow},
     {kFieldAverage, kHistStrAverage}},
};

// Zero counts as no value, just like the missing marker, so an unchanged price gets the flat
// colour and no triangle.
bool IsShownValue(int value) { return value != kMissingInt && value != 0; }

}  // namespace

// ---- Values --------------------------------------------------------------------------------------------------------

std::string CHistTickChartWnd::GetTitleVolumeText() const {
  // The volume comes from the key as text and is divided by the trade unit into a 64-bit count of
  // lots. Without a key, or when DivideVolume refuses the text or the unit, the caller gets "--".
  // The title and the table both use this method, so their volumes agree.
  const CStockKey* key = GetStockKey();
  if (key == nullptr) return "--";
  std::string shares;
  long long lots = 0;
  key->GetHistDailyFieldString(kFieldTotalVolume, shares, 0);
  if (!CHistDayRules::DivideVolume(shares, key->GetField(kFieldTradeUnit), lots)) return "--";
  std::string text;
  const CStockAttr& attr = key->GetAttr();
  FormatStockValue(attr.GetID(), attr.GetSymbolType(), attr.GetSubType(), text, static_cast<double>(lots), kFieldTotalVolume,
                   key->GetHistDailyField(kFieldPriceBase), GetPriceDenominator(key), nullptr, FALSE);
  // If the formatter leaves the text empty, the plain digits of the lots stand in for it.
  return text.empty() ? std::to_string(lots) : text;
}

// Gives the text of one table cell. DrawQuoteTable measures this text and DrawQuoteCell draws it,
// so a change here alters the column widths too. A field without a case gives "--".
std::string CHistTickChartWnd::GetFieldValue(int field) const {
  const CStockKey* key = GetStockKey();
  if (key == nullptr) return "--";
  std::string text = "--";
  switch (field) {
    case kFieldReference:
    case kFieldOpen:
    case kFieldHigh:
    case kFieldLow:
    case kFieldAverage:
    case kFieldChangeRatio:
      key->GetHistDailyFieldString(field, text, 0);
      return text;
    // The flag is 1 here, as in DrawTitleField, so the change reads the same in the title and in
    // the table.
    case kFieldChange:
      key->GetHistDailyFieldString(field, text, 1);
      return text;
    case kFieldTotalVolume:
      return GetTitleVolumeText();
    default:
      return "--";
  }
}

// Compares a price with the reference of the day shown, not with today's. With a reference of 100,
// a price of 105 takes the up colour, 95 the down colour and 100 the flat one. A missing or zero
// price or reference is flat as well.
COLORREF CHistTickChartWnd::PriceColour(int price) const {
  const CColorSet* colours = GetColorSet();
  const CStockKey* key = GetStockKey();
  // Without a colour set there is nothing to look a colour up in, so the result is plain 0.
  if (colours == nullptr || key == nullptr) return 0;
  if (!IsShownValue(price)) return colours->GetColor(kHistClrFlat);
  const int reference = key->GetHistDailyField(kFieldReference);
  if (!IsShownValue(reference) || price == reference) return colours->GetColor(kHistClrFlat);
  return colours->GetColor(price > reference ? CLR_UP : CLR_DOWN);
}

// ---- Layout --------------------------------------------------------------------------------------------------------

void CHistTickChartWnd::CalcTitleRects(CDC* dc, CRect& title, CRect& table, CRect& chart) const {
  // The row height of the bands: the taller of the chart's text and digit fonts, so the table's two rows (labels
  // in the one, values in the other) fit its band.
  int h = 0;
  for (int kind : {0, 1}) {
    CFontRef font = m_modeData->GetFontRef(kind);
    if (font == nullptr) continue;
    const CSize size = font->CalcTextSize(dc, kind == 0 ? "國" : "0");
    // A font that measures no height for the sample text counts with its nominal height instead.
    h = std::max(h, size.cy > 0 ? size.cy : font->GetHeight());
  }
  // With neither font at hand the bands still need some height.
  if (h <= 0) h = 12;
  // The chart rectangle comes in as the whole area and goes out as what the bands leave. Both
  // bands are copied from it before it shrinks. For an area from 0 to 200 and h = 12, the title is
  // 0 to 16, the table 168 to 200 and the chart 16 to 168.
  title = chart;
  title.bottom = std::min(chart.bottom, title.top + h + 4);
  table = chart;
  // In a low window the table starts no higher than the title's end. For an area from 0 to 30 and
  // h = 12, 30 - 24 - 8 is -2, so the table starts at 16 and the chart is left with no height.
  table.top = std::max({title.bottom, chart.bottom - 2 * h - 8, chart.top});
  chart.top = title.bottom;
  chart.bottom = table.top;
  title.NormalizeRect();
  table.NormalizeRect();
  chart.NormalizeRect();
}

// Hands the base class the strip between the bands as its whole area. DrawBands works out its
// bands with the same CalcTitleRects, and the two must go on agreeing or the bands would cover
// part of the chart.
bool CHistTickChartWnd::CalcLayout(CDC* dc, const CRect& client, TickChartLayout& out) const {
  CRect title;
  CRect table;
  CRect chart = client;
  CalcTitleRects(dc, title, table, chart);
  return CTickChartWnd::CalcLayout(dc, chart, out);
}

// ---- Drawing -------------------------------------------------------------------------------------------------------

void CHistTickChartWnd::OnDraw(CDC* dc) {
  if (dc == nullptr) return;
  // A TRUE here means the caption has already been painted over the whole window, so nothing more
  // may be drawn.
  if (DrawNoDataCaption(dc)) return;
  if (!IsDateAllowed(m_chosenDate)) {
    DrawNoHistData(dc);
    return;
  }
  DrawDay(dc);
}

// The base chart goes first and the bands after it, because DrawBands fills its own background and
// so covers whatever the chart put there.
void CHistTickChartWnd::DrawDay(CDC* dc) {
  CTickChartWnd::OnDraw(dc);
  if (GetStockKey() == nullptr) return;
  DrawBands(dc);
  TickChartLayout layout;
  // Keeps the price area of the layout just drawn. If no layout can be worked out, the earlier
  // rectangle stays.
  if (CalcInsetLayout(dc, layout)) m_rcPriceArea = layout.price;
}

// Fills the whole client area before writing, so nothing of a day drawn earlier shows behind the
// message. Without a colour set it leaves the window as it is.
void CHistTickChartWnd::DrawCentredMessage(CDC* dc, const std::string& message) {
  CColorSet* colours = GetColorSet();
  if (colours == nullptr) return;
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(client, colours->GetColor(CLR_BACKGROUND));
  CFontRef font = m_modeData->GetFontRef(0);
  // With no font the text uses whatever the DC holds; old is then null and nothing is put back at
  // the end.
  CFont* old = font != nullptr ? dc->SelectObject(&font->GetFont()) : nullptr;
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(colours->GetColor(CLR_TEXT));
  dc->DrawText(message, client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  if (old != nullptr) dc->SelectObject(old);
}

void CHistTickChartWnd::DrawBands(CDC* dc) {
  CColorSet* colours = GetColorSet();
  if (colours == nullptr) return;
  CRect client;
  GetClientRect(&client);
  CRect title;
  CRect table;
  CRect chart = client;
  CalcTitleRects(dc, title, table, chart);
  dc->FillSolidRect(title, colours->GetColor(CLR_BACKGROUND));
  dc->FillSolidRect(table, colours->GetColor(CLR_BACKGROUND));
  // The title text starts inset from the left edge, since PlaceDateButton puts the date button in
  // that corner.
  CRect band = title;
  band.left += kHistTitleTextInset;
  band.top += 1;
  band.bottom -= 1;
  DrawTitle(dc, band);
  DrawQuoteTable(dc, table);
}

void CHistTickChartWnd::DrawNoHistData(CDC* dc) { DrawCentredMessage(dc, LoadString(kHistStrNoDayData)); }

BOOL CHistTickChartWnd::DrawNoDataCaption(CDC* dc) {
  // The caption belongs to a chart inside a tick pane; under another owner the drawing goes on
  // without it.
  if (dynamic_cast<CTickPaneWnd*>(GetOwnerPane()) == nullptr) return FALSE;
  if (IsKeySupported() && IsSubchartAvailable()) return FALSE;
  // The kind's name is found by adding the subchart number to a base id, so the string resources
  // must keep the order of those numbers without gaps.
  DrawCentredMessage(dc, FormatResource(LoadString(kHistStrNoKindData),
                                        {LoadString(kTickKindNameBase + static_cast<UINT>(m_modeData->GetSubchart()))}));
  return TRUE;
}

// Works in two passes: the first measures every field, the second draws those that FitTitleFields
// picks for the room right of the date.
void CHistTickChartWnd::DrawTitle(CDC* dc, const CRect& band) {
  CColorSet* colours = GetColorSet();
  const CStockKey* key = GetStockKey();
  if (colours == nullptr || key == nullptr) return;
  CFontRef digits = m_modeData->GetLargerFontRef(1);
  if (digits == nullptr) return;
  CFont* old = dc->SelectObject(&digits->GetFont());
  dc->SetBkMode(TRANSPARENT);
  std::string dateText = "--/--/--";
  // The date is one integer, year * 10000 + month * 100 + day, so / 10000 leaves the year and /
  // 100 % 100 the month. Zero means no day is chosen, and the dashes stay.
  if (m_chosenDate > 0)
    dateText = StrFormat("%02d/%02d/%02d", m_chosenDate / 10000, m_chosenDate / 100 % 100, m_chosenDate % 100);
  dc->SetTextColor(GetSymbolColor(key->GetSymbolID(), colours));
  CRect dateRect(band.left + kDateTextInset, band.top, band.right, band.bottom);
  dc->DrawText(dateText, dateRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  int x = band.left + kDateTextInset + digits->CalcTextSize(dc, dateText).cx + kTitleGap;
  std::map<int, int> widths;
  // With draw FALSE a field returns its width and paints nothing. A number that DrawTitleField has
  // no case for gets the width 0.
  for (int field : {47, 48, 78, 52, 79}) widths[field] = DrawTitleField(dc, field, x, band, FALSE);
  m_shownTitleFields = CHistDayRules::FitTitleFields(x, band.right, widths);
  // The fields are drawn in the order FitTitleFields returned them, each moving x on by its own
  // width.
  for (int field : m_shownTitleFields) x += DrawTitleField(dc, field, x, band, TRUE);
  dc->SelectObject(old);
}

// Measures and draws in one method, so that the width used for fitting is the width drawn. It sets
// text and colours by field first, then works out the width, and paints after that if asked to.
// The larger digit font must already be selected into the DC, as DrawTitle does.
int CHistTickChartWnd::DrawTitleField(CDC* dc, int field, int x, const CRect& band, BOOL draw) {
  CColorSet* colours = GetColorSet();
  const CStockKey* key = GetStockKey();
  CFontRef digits = m_modeData->GetLargerFontRef(1);
  if (colours == nullptr || key == nullptr || digits == nullptr) return 0;
  std::string text = "--";
  COLORREF colour = colours->GetColor(kHistClrFlat);
  COLORREF back = colours->GetColor(CLR_BACKGROUND);
  bool withBack = false;
  int triangle = 0;  // 1 up, -1 down
  std::string suffix;
  switch (field) {
    case kTickFieldTime:
      key->GetHistDailyFieldString(kTickFieldTime, text, 0);
      break;
    case kFieldLast: {
      // The newest trade sits at count - 1. For a day without trades the index is held at 0, and
      // the price test below then decides whether there is anything to show.
      const int last = std::max(GetTickCount(key, HQ_HIST_DAILY_TICKS) - 1, 0);
      const int price = key->GetHistDailyTickFieldString(HQ_HIST_DAILY_TICKS, last, kFieldLast, text);
      if (!IsShownValue(price)) {
        text = "--";
        break;
      }
      // The limits are tested before PriceColour, which would otherwise give a limit price the
      // ordinary up or down colour without its background.
      if (price == key->GetHistDailyField(kFieldLimitUp)) {
        withBack = true;
        back = colours->GetColor(CLR_LIMIT_UP_BACK);
        colour = colours->GetColor(CLR_LIMIT_UP);
      } else if (price == key->GetHistDailyField(kFieldLimitDown)) {
        withBack = true;
        back = colours->GetColor(CLR_LIMIT_DOWN_BACK);
        colour = colours->GetColor(CLR_LIMIT_DOWN);
      } else {
        colour = PriceColour(price);
      }
      suffix = "s";
      break;
    }
    case kFieldChange: {
      const int change = key->GetHistDailyFieldString(kFieldChange, text, 1);
      // A zero or missing change keeps the flat colour and draws no triangle.
      if (IsShownValue(change)) {
        triangle = change > 0 ? 1 : -1;
        colour = colours->GetColor(change > 0 ? CLR_UP : CLR_DOWN);
      }
      break;
    }
    case kFieldChangeRatio: {
      const int ratio = key->GetHistDailyFieldString(kFieldChangeRatio, text, 0);
      colour = colours->GetColor(CLR_TEXT);
      if (IsShownValue(ratio)) {
        bool up = ratio > 0;
        // Under the swapped rule a ratio above zero is drawn in the down colour. The change beside
        // it does not follow this rule.
        if (GetFieldColorRule(kFieldChangeRatio, colours) == kRatioRuleSwapped) up = !up;
        colour = colours->GetColor(up ? CLR_UP : CLR_DOWN);
      }
      break;
    }
    case kFieldTotalVolume:
      text = GetTitleVolumeText();
      break;
    default:
      return 0;
  }
  const int side = m_modeData->GetFontSize() + 2;
  const CSize textSize = digits->CalcTextSize(dc, text);
  const int suffixWidth = suffix.empty() ? 0 : 2 + digits->CalcTextSize(dc, suffix).cx;
  // Sums the triangle with its gap, the text, the suffix and the trailing gap. With a font size of
  // 12 the triangle's side is 14, so a change whose text is 40 wide takes 14 + 2 + 40 + 8 = 64.
  const int width = (triangle != 0 ? side + 2 : 0) + textSize.cx + suffixWidth + (text.empty() ? 0 : kTitleGap);
  // A measuring call returns the full width even past the band's end, since fitting is decided
  // later. A drawing call that does not fit returns 0, so x stays where it was.
  if (!draw || x + width > band.right) return draw ? 0 : width;
  int cx = x;
  if (triangle != 0) {
    const int top = band.top + (band.Height() - side) / 2;
    CDrawFunc::DrawTriangle(dc, CRect(cx, top, cx + side, top + side), triangle > 0, colour);
    cx += side + 2;
  }
  // The rectangle is exactly as wide as the text, so a limit background lies behind the digits and
  // not behind the suffix.
  CRect textRect(cx, band.top, cx + textSize.cx, band.bottom);
  if (withBack) dc->FillSolidRect(textRect, back);
  dc->SetTextColor(colour);
  dc->DrawText(text, textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  if (!suffix.empty()) {
    CRect suffixRect(textRect.right + 2, band.top, band.right, band.bottom);
    dc->SetTextColor(colours->GetColor(kHistClrFlat));
    dc->DrawText(suffix, suffixRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  }
  return width;
}

// Measures all cells before drawing one, because every column shares the widest caption, the
// widest value and the tallest row.
void CHistTickChartWnd::DrawQuoteTable(CDC* dc, const CRect& band) {
  CFontRef labels = m_modeData->GetFontRef(0);
  CFontRef digits = m_modeData->GetFontRef(1);
  if (labels == nullptr || digits == nullptr || band.IsRectEmpty()) return;
  int labelWidth = 0;
  int valueWidth = 0;
  int rowHeight = 0;
  for (const auto& row : kTableCells) {
    for (const TableCell& cell : row) {
      const CSize label = labels->CalcTextSize(dc, LoadString(cell.label));
      std::string value = GetFieldValue(cell.field);
      if (cell.field == kFieldLast) value += "s";
      // The two extra digits are measured and not drawn; they reserve room for the triangle that
      // DrawQuoteCell puts beside the change.
      if (cell.field == kFieldChange) value += "99";
      const CSize valueSize = digits->CalcTextSize(dc, value);
      labelWidth = std::max(labelWidth, label.cx);
      valueWidth = std::max(valueWidth, valueSize.cx);
      rowHeight = std::max({rowHeight, label.cy, valueSize.cy});
    }
  }
  const int gap = digits->CalcTextSize(dc, "9").cx;
  const CHistDayRules::TableFit fit = CHistDayRules::FitTableColumns(band.Width(), labelWidth + valueWidth + gap,
                                                                     gap, kTableColumns);
  int y = band.top;
  for (const auto& row : kTableCells) {
    // A row that would cross the band's end is left out whole, and so is what follows it.
    if (rowHeight <= 0 || y + rowHeight > band.bottom) break;
    int x = band.left;
    for (int column = 0; column < kTableColumns; ++column) {
      // The last column that fits runs to the band's right edge and takes up the spare pixels. As
      // the test is >=, the first column is drawn even if the fit reports none.
      const bool last = column + 1 >= fit.columns;
      const CRect cell(x, y, last ? band.right : x + fit.columnWidth, y + rowHeight);
      DrawQuoteCell(dc, row[column].field, row[column].label, cell, labelWidth, valueWidth);
      if (last) break;
      x += fit.columnWidth + fit.gap;
    }
    y += rowHeight;
  }
}

// Draws the caption at the left of the cell and the value at its right end. Both widths come from
// DrawQuoteTable, so captions and triangles line up down a column.
void CHistTickChartWnd::DrawQuoteCell(CDC* dc, int field, UINT label, const CRect& cell, int labelWidth,
                                      int valueWidth) {
  CColorSet* colours = GetColorSet();
  const CStockKey* key = GetStockKey();
  CFontRef labels = m_modeData->GetFontRef(0);
  CFontRef digits = m_modeData->GetFontRef(1);
  if (colours == nullptr || key == nullptr || labels == nullptr || digits == nullptr) return;
  dc->SetBkMode(TRANSPARENT);
  CFont* old = dc->SelectObject(&labels->GetFont());
  dc->SetTextColor(colours->GetColor(CLR_TEXT));
  CRect labelRect(cell.left, cell.top, std::min(cell.right, cell.left + labelWidth), cell.bottom);
  dc->DrawText(LoadString(label), labelRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
  dc->SelectObject(&digits->GetFont());
  const std::string value = GetFieldValue(field);
  COLORREF colour = colours->GetColor(CLR_TEXT);
  const CStockAttr& attr = key->GetAttr();
  const int number = key->GetHistDailyField(field);
  if (field == kFieldReference || field == kFieldOpen || field == kFieldHigh || field == kFieldLow ||
      field == kFieldAverage) {
    // Validity depends on the symbol's type here, so this test comes before the comparisons with
    // the limits.
    if (!IsValidFieldValue(number, attr.GetSymbolType(), attr.GetSubType())) {
      colour = colours->GetColor(kHistClrFlat);
    } else if (number == key->GetHistDailyField(kFieldLimitUp)) {
      // The limit background covers the cell from the caption's end to the right edge, and must be
      // filled before the value is written over it.
      dc->FillSolidRect(CRect(labelRect.right, cell.top, cell.right, cell.bottom), colours->GetColor(CLR_LIMIT_UP_BACK));
      colour = colours->GetColor(CLR_LIMIT_UP);
    } else if (number == key->GetHistDailyField(kFieldLimitDown)) {
      dc->FillSolidRect(CRect(labelRect.right, cell.top, cell.right, cell.bottom),
                        colours->GetColor(CLR_LIMIT_DOWN_BACK));
      colour = colours->GetColor(CLR_LIMIT_DOWN);
    } else {
      colour = PriceColour(number);
    }
  } else if (field == kFieldChange || field == kFieldChangeRatio) {
    colour = IsShownValue(number) ? colours->GetColor(number > 0 ? CLR_UP : CLR_DOWN) : colours->GetColor(kHistClrFlat);
  }
  CRect valueRect(labelRect.right, cell.top, cell.right, cell.bottom);
  if (field == kFieldChange && IsShownValue(number)) {
    // The triangle two thirds of the height of "999" wide, at the left of a box as wide as the widest value.
    const int side = digits->CalcTextSize(dc, "999").cy * 2 / 3;
    // The max keeps the triangle off the caption in a narrow cell. For a text height of 15 the
    // side is 10, and in a row of 16 it starts 3 pixels down.
    const int boxLeft = std::max(valueRect.left, cell.right - valueWidth);
    const int top = cell.top + (cell.Height() - side) / 2;
    CDrawFunc::DrawTriangle(dc, CRect(boxLeft, top, boxLeft + side, top + side), number > 0, colour);
    valueRect.left = boxLeft + side;
  }
  dc->SetTextColor(colour);
  dc->DrawText(value, valueRect, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
  // Two fonts were selected in turn; old is the one the DC held before the first, so one call
  // restores it.
  dc->SelectObject(old);
}

// Repeats the tests of OnDraw, so that this output shows the same caption or the same day as the
// window does.
void CHistTickChartWnd::DrawBackground(CDC* dc, int scale) {
  if (dc == nullptr) return;
  if (DrawNoDataCaption(dc)) return;
  if (!IsDateAllowed(m_chosenDate)) {
    DrawNoHistData(dc);
    return;
  }
  CTickChartWnd::DrawBackground(dc, scale);
  DrawBands(dc);
  // The date button is a window of its own and not part of the chart's drawing, so it is asked to
  // draw itself. Its offset from the chart is scaled: 5 pixels at scale 3 become 15.
  if (m_dateButton != nullptr && m_dateButton->GetSafeHwnd() != nullptr) {
    CRect button;
    m_dateButton->GetWindowRect(&button);
    CRect mine;
    GetWindowRect(&mine);
    // PlaceDateButton gives a hidden button an empty rectangle, which is skipped here.
    if (!button.IsRectEmpty())
      m_dateButton->Printing(dc, scale, (button.left - mine.left) * scale, (button.top - mine.top) * scale);
  }
}
