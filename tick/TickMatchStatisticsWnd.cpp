/*
 * Shows deal statistics as a table of seven rows, one of them titles, when the symbol is of the
 * index type, and a centred caption otherwise. On screen, OnDraw fills the background and passes
 * the area inside a one-pixel margin to DrawContent, which picks table or caption; DrawBackground
 * goes straight to the table. The table measures its columns first, because the column positions
 * are worked out from those widths, and then asks GetStatisticText for each value. Both paint
 * paths reset m_rowsDrawn before drawing, so it describes the latest paint alone.
 */
#include "tick/TickMatchStatisticsWnd.h"

#include <algorithm>
#include <string>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "controls/StockValueFormat.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/DC.h"
#include "tick/CellTextWidth.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"

namespace {

// The measuring sample for the label column: its width times kMatchLabelChars gives the column,
// and its width less one gives the indent of the part rows.
constexpr const char* kMatchCjkSample = "國";
// Rows 1 to 6: the market's quote field (row 4: the sum of rows 5 and 6).
constexpr int kMatchRowFields[kMatchRows] = {0, kMatchFieldMarket1, kMatchFieldMarket2, kMatchFieldMarket3,
                                             0, kMatchFieldPart2,   kMatchFieldPart3};
// The rows of the fourth market's parts, drawn indented.
bool IsPartRow(int row) { return row == 5 || row == 6; }

}  // namespace

CTickMatchStatisticsWnd::CTickMatchStatisticsWnd() {
  m_variant = kBATableVariantMatch;
}

int CTickMatchStatisticsWnd::OnCreate(LPCREATESTRUCT createStruct) {
  // The base window alone and the scroll bar: no market buttons nor the limit-order choice.
  if (CTickChildWnd::OnCreate(createStruct) == -1) return -1;
  // Returning -1 from OnCreate makes the window's creation fail, so the table never exists without
  // its scroll bar.
  if (!CreateScrollBar()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickMatchStatisticsWnd: creation failed");
    return -1;
  }
  return 0;
}

std::string CTickMatchStatisticsWnd::GetStatisticText(int column, int row) const {
  std::string text = "--";
  const CStockKey* key = GetStockKey();
  // The row test also guards the index into kMatchRowFields below; the title row 0 has no value of
  // its own.
  if (key == nullptr || row < 1 || row >= kMatchRows) return text;
  if (column == 1) {
    int value = kMissingInt;
    int format = kMatchRowFields[row];
    // Row 4 has no quote field and adds its two parts: 300 and 200 give 500. If either part is
    // missing the sum counts as missing too, so a partial total is never shown. The sum is
    // formatted as the first part's field.
    if (row == 4) {
      const int a = key->GetField(kMatchFieldPart2);
      const int b = key->GetField(kMatchFieldPart3);
      value = a == kMissingInt || b == kMissingInt ? kMissingInt : a + b;
      format = kMatchFieldPart2;
    } else {
      value = key->GetField(format);
    }
    if (value == kMissingInt) return text;
    // Zero is a real value here and bypasses the formatter; only a missing value shows as dashes.
    if (value == 0) return "0";
    FormatStockField(key, text, value, format, nullptr, FALSE);
    return text.empty() ? "--" : text;
  }
  if (column != 2 && column != 3) return text;
  const int code = column == 2 ? kBATableCodeTradeVolume : kBATableCodeTradeCount;
  // Rows 4, 5 and 6 pass 1, 2 and 3 as the part number. The text goes in holding the dashes, which
  // stay if the call leaves it alone.
  if (row <= 3)
    GetMarketStatValue(row, code, text, FALSE);
  else
    GetMarket4StatValue(code, text, row - 3);
  return text;
}

void CTickMatchStatisticsWnd::MeasureStatisticColumns(CDC* dc) {
  // Clearing first means that an early return leaves zero widths, not those of an earlier paint.
  std::fill(std::begin(m_widths), std::end(m_widths), 0);
  CTickModeData* data = GetModeData();
  if (data == nullptr || dc == nullptr) return;
  const CFontRef fonts[2] = {data->GetFontRef(0), data->GetFontRef(1)};
  m_widths[0] = CellTextWidth(dc, fonts[0], kMatchCjkSample) * kMatchLabelChars;
  const UINT titles[] = {kMatchStrQuoteTitle, kMatchStrVolumeTitle, kMatchStrCountTitle};
  for (int c = 1; c < kMatchColumns; ++c) {
    // Titles are measured with font 0 and values with font 1, the same fonts the table draws them
    // in.
    m_widths[c] = CellTextWidth(dc, fonts[0], LoadString(titles[c - 1]));
    for (int row = 1; row <= 4; ++row)
      m_widths[c] = std::max(m_widths[c], CellTextWidth(dc, fonts[1], GetStatisticText(c, row)));
  }
}

void CTickMatchStatisticsWnd::DrawStatisticsTable(CDC* dc, const CRect& area) {
  CTickModeData* data = GetModeData();
  if (data == nullptr) return;
  MeasureStatisticColumns(dc);
  int gap = 0;
  // A nonzero result replaces every natural width. With a left edge of 1, a uniform width of 80
  // and a gap of 5, the columns start at 1, 86 and 171.
  const int uniform = GetColumnGap(area.left, area.right, gap);
  const int height = RowHeight(dc);
  const int indent = CellTextWidth(dc, data->GetFontRef(0), kMatchCjkSample) - 1;
  int lefts[kMatchColumns] = {}, widths[kMatchColumns] = {};
  int x = area.left;
  for (int c = 0; c < kMatchColumns; ++c) {
    widths[c] = uniform != 0 ? uniform : m_widths[c];
    lefts[c] = x;
    x += widths[c] + gap;
  }
  const UINT titles[] = {kMatchStrQuoteTitle, kMatchStrVolumeTitle, kMatchStrCountTitle};
  for (int row = 0; row < kMatchRows; ++row) {
    const int top = area.top + row * height;
    // A row is drawn whole or not at all. With rows 20 high in an area from 1 to 100, the fifth
    // would end at 101, so four are drawn.
    if (top + height > area.bottom) break;
    m_rowsDrawn = row + 1;
    for (int c = 0; c < kMatchColumns; ++c) {
      // A column that would start at the table's right edge ends the row.
      if (lefts[c] >= area.right) break;
      CRect cell(lefts[c], top, lefts[c] + widths[c], top + height);
      if (c == 0) {
        if (row == 0) continue;
        if (IsPartRow(row)) cell.left += indent;
        const int colour = row == 5 ? kMatchColorPart2 : row == 6 ? kMatchColorPart3 : kTSColorPlain;
        // The label strings must have consecutive ids in row order: row 1 loads the first, row 6
        // the first plus 5.
        DrawCellText(dc, LoadString(kBATableStrMarket1 + static_cast<UINT>(row - 1)), cell, area, 0, colour, kTSColorBack,
                     FALSE);
      } else if (row == 0) {
        DrawCellText(dc, LoadString(titles[c - 1]), cell, area, 0, kTSColorPlain, kTSColorBack);
      } else {
        DrawCellText(dc, GetStatisticText(c, row), cell, area, 1, kTickValueEvenColor, kTSColorBack);
      }
    }
  }
}

void CTickMatchStatisticsWnd::DrawNotIndexCaption(CDC* dc, const CRect& area) {
  CTickModeData* data = GetModeData();
  CColorSet* colours = GetColorSet();
  if (data == nullptr || colours == nullptr) return;
  CFontRef font = data->GetFontRef(0);
  if (font == nullptr) return;
  dc->FillSolidRect(area, colours->GetColor(kTSColorBack));
  CFont* old = dc->SelectObject(&font->GetFont());
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(colours->GetColor(kTSColorPlain));
  CRect rect = area;
  dc->DrawText(LoadString(kMatchStrNotIndex), rect, DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
  // The earlier font goes back into the DC, which must not keep a font selected that belongs to
  // the settings object.
  dc->SelectObject(old);
}

void CTickMatchStatisticsWnd::DrawContent(CDC* dc, const CRect& area) {
  m_rowsDrawn = 0;
  const CStockKey* key = GetStockKey();
  if (key == nullptr) return;
  if (key->GetAttr().GetSymbolType() == kBATableIndexType)
    DrawStatisticsTable(dc, area);
  else
    DrawNotIndexCaption(dc, area);
}

void CTickMatchStatisticsWnd::OnDraw(CDC* dc) {
  CColorSet* colours = GetColorSet();
  if (colours == nullptr || GetStockKey() == nullptr) return;
  PaintThroughPaneDC(dc, [&](CDC* target, const CRect& client, const CRect& clip) {
    target->FillSolidRect(clip, colours->GetColor(kTSColorBack));
    CRect inner = client;
    inner.DeflateRect(1, 1);
    CRect meet;
    // An inactive pane, or a clip that touches only the margin, gets the background fill and no
    // content; m_rowsDrawn then keeps its earlier value.
    if (!IsPaneActive() || !meet.IntersectRect(clip, inner)) return;
    DrawContent(target, inner);
  });
}

void CTickMatchStatisticsWnd::DrawBackground(CDC* dc, int /*scale*/) {
  CColorSet* colours = GetColorSet();
  if (dc == nullptr || colours == nullptr || !IsPaneActive() || GetStockKey() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(client, colours->GetColor(kTSColorBack));
  CRect inner = client;
  inner.DeflateRect(1, 1);
  // A printout has the table whatever the symbol: the caption is the screen's.
  m_rowsDrawn = 0;
  DrawStatisticsTable(dc, inner);
}
