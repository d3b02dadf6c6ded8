// The best bid/ask board's drawing: which board a symbol gets, its rows with or without volume bars, and its
// title and field cells, painted through the pane's memory DC in one copy.
#include <algorithm>
#include <array>
#include <string>

#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "controls/CellText.h"
#include "ext/symbols/StockKey.h"
#include "pages/panes/PaneWnd.h"
#include "platform/ui/Bar.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "tick/TickBestBuySellWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"

namespace {

// Paints the best bid/ask table row by row, a header first and then one row per price level.
// OnDraw and PaintBoard both lead to DrawBoard, which picks the board by its kind. DrawLevels then
// measures the columns and chooses between six columns with volume bars and four without. The two
// layouts only place columns: DrawRows walks the rows and calls back into the shared header and
// level cells. Widths travel through the members m_columns and m_measured, so measuring has to
// precede drawing. Field cells are recorded in m_clickable as they are drawn, so a paint has to
// empty that list first.
constexpr UINT kBoardCellFlags = DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX;

}  // namespace

void CTickBestBuySellWnd::OnDraw(CDC* dc) {
  // Emptied before the early returns, so a paint that draws no board leaves no cells from the last
  // one.
  m_clickable.clear();
  CColorSet* colours = GetColorSet();
  if (colours == nullptr) return;
  PaintThroughPaneDC(dc, [&](CDC* target, const CRect& client, const CRect& clip) {
    if (!IsPaneActive()) return;
    target->FillSolidRect(clip, colours->GetColor(kTSColorBack));
    CRect inner = client;
    inner.DeflateRect(1, 1);
    CRect meet;
    if (meet.IntersectRect(inner, clip)) DrawBoard(target, inner, clip);
  });
}

void CTickBestBuySellWnd::DrawBackground(CDC* dc, int /*scale*/) { PaintBoard(dc); }

// Paints straight into the given DC with the whole client as the clip. Unlike OnDraw it fills the
// background before the active check, so an inactive pane still gives a plain background.
void CTickBestBuySellWnd::PaintBoard(CDC* dc) {
  CColorSet* colours = GetColorSet();
  if (dc == nullptr || colours == nullptr) return;
  m_clickable.clear();
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(client, colours->GetColor(kTSColorBack));
  if (!IsPaneActive()) return;
  CRect inner = client;
  inner.DeflateRect(1, 1);
  DrawBoard(dc, inner, client);
}

void CTickBestBuySellWnd::DrawBoard(CDC* dc, const CRect& rect, const CRect& clip) {
  CStockKey* key = GetStockKey();
  // Reset ahead of the return below, so both members describe this paint even when it draws
  // nothing. DrawWithBars and DrawRows set them again.
  m_drewWithBars = false;
  m_drawnLevels = 0;
  int kind = 0;
  if (key == nullptr || !IsSupportedSymbol(key) || !GetBoardKind(key, kind)) return;
  // Every board draws with the rising colour's one-pixel pen selected.
  CColorSet* colours = GetColorSet();
  CPen pen(PS_SOLID, 1, colours != nullptr ? colours->GetColor(kTickValueUpColor) : RGB(0, 0, 0));
  CPen* old = dc->SelectObject(&pen);
  if (kind == 1) DrawStockBoard(dc, rect, clip, key);
  if (kind == 2) DrawDepthBoard(dc, rect, clip, key);
  // The pen is a local object and has to be out of the DC before it is destroyed.
  dc->SelectObject(old);
}

namespace {

// The two steps every board takes: with bars when both keep their least width and a level has volume, else the
// four columns measured afresh.
template <typename Board>
void DrawLevels(Board& board, CDC* dc, const CRect& rect, int rows, int gap, void (Board::*withBars)(CDC*, const CRect&, int, int),
                void (Board::*withoutBars)(CDC*, const CRect&, int, int)) {
  board.ResetMeasuredWidths();
  board.ResetColumnWidths();
  board.MeasureAndCopyWidths(dc);
  board.MeasureBarWidths(dc);
  board.FitBarsToWidth(rect.left, rect.top, rect.right, rect.bottom, gap);
  // Columns 1 and 4 are the bid and ask bars. Their widths mean something only after
  // FitBarsToWidth has shared out the space, and the volume test means DrawWithBars gets a scale
  // above zero from here.
  if (board.m_columns[1] >= kBoardMinBar && board.m_columns[4] >= kBoardMinBar && board.GetMaxLevelVolume() > 0) {
    (board.*withBars)(dc, rect, gap, rows);
    return;
  }
  // DrawWithoutBars places its cells from m_measured, not m_columns, so these four calls have to
  // fill it before the draw.
  board.ResetMeasuredWidths();
  board.MeasureFieldWidths(dc);
  board.MeasurePriceWidths(dc);
  board.FitColumnsToWidth(rect.left, rect.top, rect.right, rect.bottom, gap);
  (board.*withoutBars)(dc, rect, gap, rows);
}

}  // namespace

void CTickBestBuySellWnd::DrawStockBoard(CDC* dc, const CRect& rect, const CRect& /*clip*/, CStockKey* /*key*/) {
  DrawLevels(*this, dc, rect, kBoardLevels + 1, kBoardFirstGap, &CTickBestBuySellWnd::DrawWithBars,
             &CTickBestBuySellWnd::DrawWithoutBars);
}

void CTickBestBuySellWnd::DrawDepthBoard(CDC* dc, const CRect& rect, const CRect& /*clip*/, CStockKey* key) {
  std::string text;
  const int depth = GetExtendAttrV1(kTickExtAttrLevels, key, text);
  // A depth of 1 draws nothing, whatever the text. With a text present, a depth below 1 draws
  // nothing either; with an empty text the full five levels are assumed. For example, depth 3
  // gives 4 rows (header and three levels) and depth 10 gives 6.
  if (depth == 1) return;
  if (!text.empty() && depth < 1) return;
  // Beyond level 5 the fields of a level belong to other levels and columns: a deeper book shows five.
  const int rows = text.empty() ? kBoardLevels + 1 : std::min(depth, kBoardLevels) + 1;
  DrawLevels(*this, dc, rect, rows, kBoardFirstGap, &CTickBestBuySellWnd::DrawWithBars,
             &CTickBestBuySellWnd::DrawWithoutBars);
}

template <typename Header, typename Level>
void CTickBestBuySellWnd::DrawRows(CDC* dc, const CRect& rect, int rows, Header drawHeader, Level drawLevel) {
  // Row 0 is the header, so the row number passed to drawLevel is the level itself, counted from
  // 1.
  const int h = RowHeight(dc);
  if (rect.Height() < h) return;
  int top = rect.top;
  for (int row = 0; row < rows; ++row) {
    const int bottom = top + h;
    // A row may overrun the area by one pixel. With rows of 20 from top 0, an area ending at 119
    // still takes the sixth row (bottom 120), while one ending at 118 stops after five.
    if (bottom > rect.bottom + 1) break;
    if (row == 0)
      drawHeader(top, bottom);
    else if (GetStockKey() != nullptr) {
      drawLevel(row, top, bottom);
      // Holds the last level that fitted, which can be less than the number of levels asked for.
      m_drawnLevels = row;
    }
    top = bottom;
  }
}

void CTickBestBuySellWnd::DrawWithBars(CDC* dc, const CRect& rect, int gap, int rows) {
  m_drewWithBars = true;
  int left[6];
  left[0] = rect.left;
  // The columns run bid volume, bid bar, bid price, ask price, ask bar, ask volume. The space
  // between a bar and its price (before columns 2 and 4) is kBoardPriceRoom; the others use the
  // gap.
  for (int c = 1; c < 6; ++c) left[c] = left[c - 1] + m_columns[c - 1] + (c == 2 || c == 4 ? kBoardPriceRoom : gap);
  const auto column = [&](int c, int top, int bottom) { return CRect(left[c], top, left[c] + m_columns[c], bottom); };
  const int pad = Pad(dc);
  CTickModeData* data = GetModeData();
  const int barHeight = data != nullptr && data->GetFontRef(0) != nullptr ? data->GetFontRef(0)->CalcTextSizeCached(dc, "8").cy : 0;
  CColorSet* colours = GetColorSet();
  // Both sides share this one scale, so bid and ask bars can be compared with each other.
  const int full = GetMaxLevelVolume();
  DrawRows(
      dc, rect, rows,
      [&](int top, int bottom) {
        DrawHeaderCells(dc, rect, {column(0, top, bottom), column(2, top, bottom), column(3, top, bottom),
                                   column(5, top, bottom)});
      },
      [&](int level, int top, int bottom) {
        std::string text;
        DrawLevelCells(dc, rect, level, pad,
                       {column(0, top, bottom), column(2, top, bottom), column(3, top, bottom), column(5, top, bottom)});
        if (colours == nullptr) return;
        // Bars stand at the foot of the row and take their height from a digit, not from the row.
        // With a digit height of 12 and a row bottom of 40, a bar covers 28 to 39.
        const CRect bidBar(left[1], bottom - barHeight, left[1] + m_columns[1], bottom - 1);
        const CRect askBar(left[4], bottom - barHeight, left[4] + m_columns[4], bottom - 1);
        // The field ids of a side's levels are consecutive, so level 1 is the base id itself. Only
        // the returned number matters here; the text is discarded.
        CBar::DrawBar(dc, bidBar, GetFieldText(kFieldBookBidVolume + level - 1, text), full,
                      colours->GetColor(kBoardColorBidBar), CBar::kGrowLeft);
        CBar::DrawBar(dc, askBar, GetFieldText(kFieldBookAskVolume + level - 1, text), full,
                      colours->GetColor(kBoardColorAskBar), CBar::kGrowRight);
      });
}

void CTickBestBuySellWnd::DrawWithoutBars(CDC* dc, const CRect& rect, int gap, int rows) {
  int left[4];
  left[0] = rect.left;
  for (int c = 1; c < 4; ++c) left[c] = left[c - 1] + m_measured[c - 1] + gap;
  const auto column = [&](int c, int top, int bottom) { return CRect(left[c], top, left[c] + m_measured[c], bottom); };
  const int pad = Pad(dc);
  DrawRows(
      dc, rect, rows,
      [&](int top, int bottom) {
        DrawHeaderCells(dc, rect, {column(0, top, bottom), column(1, top, bottom), column(2, top, bottom),
                                   column(3, top, bottom)});
      },
      [&](int level, int top, int bottom) {
        DrawLevelCells(dc, rect, level, pad,
                       {column(0, top, bottom), column(1, top, bottom), column(2, top, bottom), column(3, top, bottom)});
      });
}

// Both layouts pass the cells as bid volume, bid price, ask price, ask volume. The totals
// therefore stand over the volumes and the captions over the prices, and bar columns have no
// heading.
void CTickBestBuySellWnd::DrawHeaderCells(CDC* dc, const CRect& rect, const std::array<CRect, 4>& cells) {
  DrawFieldCell(dc, cells[0], rect, kBoardFieldBidTotal, 2);
  DrawTitleCell(dc, cells[1], rect, kBoardTitleBid, 2, DT_RIGHT, TRUE);
  DrawTitleCell(dc, cells[2], rect, kBoardTitleAsk, 2, DT_RIGHT, TRUE);
  DrawFieldCell(dc, cells[3], rect, kBoardFieldAskTotal, 2);
}

void CTickBestBuySellWnd::DrawLevelCells(CDC* dc, const CRect& rect, int level, int pad,
                                         const std::array<CRect, 4>& cells) {
  CRect bidVolume = cells[0];
  // Only the volumes are inset, on both sides; the prices use their full column.
  bidVolume.DeflateRect(pad, 0);
  DrawFieldCell(dc, bidVolume, rect, kFieldBookBidVolume + level - 1, 0);
  DrawFieldCell(dc, cells[1], rect, kFieldBookBidPrice + level - 1, 0);
  DrawFieldCell(dc, cells[2], rect, kFieldBookAskPrice + level - 1, 0);
  CRect askVolume = cells[3];
  askVolume.DeflateRect(pad, 0);
  DrawFieldCell(dc, askVolume, rect, kFieldBookAskVolume + level - 1, 0);
}

void CTickBestBuySellWnd::DrawTitleCell(CDC* dc, CRect cell, const CRect& area, int titleId, int /*mode*/,
                                        UINT alignment, BOOL /*status*/) {
  CTickModeData* data = GetModeData();
  CColorSet* colours = GetColorSet();
  if (GetStockKey() == nullptr || data == nullptr || colours == nullptr) return;
  const std::string title = GetTitleText(titleId);
  if (title.empty()) return;
  CFontRef font = data->GetFontRef(0);
  if (font == nullptr) return;
  CFont* old = dc->SelectObject(&font->GetFont());
  dc->SetBkColor(colours->GetColor(kTSColorBack));
  dc->SetTextColor(colours->GetColor(kBoardColorText));
  // Clipping the cell to the area before drawing puts the ellipsis at the visible edge.
  cell.right = std::min(cell.right, area.right);
  std::string shown = title;
  dc->DrawText(shown, cell, alignment | kBoardCellFlags);
  // Only the font is put back. The text and background colours stay changed, so later drawing has
  // to set its own.
  dc->SelectObject(old);
}

void CTickBestBuySellWnd::DrawFieldCell(CDC* dc, CRect cell, const CRect& area, int field, int mode) {
  // Recorded before any check and with the unclipped cell, so header totals and cells that end up
  // without text are listed too. CTickBestBuySellExWnd replaces the list with its own after
  // painting.
  m_clickable.emplace_back(cell, field);
  CTickModeData* data = GetModeData();
  CColorSet* colours = GetColorSet();
  const CStockKey* key = GetStockKey();
  if (key == nullptr || data == nullptr || colours == nullptr) return;
  CFontRef font = data->GetFontRef(field == kBoardFieldText ? 0 : 1);
  if (font == nullptr) return;
  CFont* old = dc->SelectObject(&font->GetFont());
  const COLORREF oldBack = dc->SetBkColor(colours->GetColor(kTSColorBack));
  const COLORREF oldText = dc->SetTextColor(colours->GetColor(kBoardColorText));
  // Text and fill reach one pixel below the row. CTickBestBuySellExWnd::AddLevelRow allows for
  // this pixel in the box of its drawing steps, so the two have to change together.
  cell.bottom += 1;
  CellLook look = GetFieldLook(field, mode);
  const int width = font->CalcTextSize(dc, look.text).cx;
  // Outside normal trading an ask price stands at the right edge of its cell.
  if (key->GetField(kBoardFieldStatus) != kBoardStatusNormal && field >= kFieldBookAskPrice &&
      field < kFieldBookAskPrice + kBoardLevels)
    cell.left = cell.right - width;
  dc->SetBkColor(colours->GetColor(look.backColor));
  dc->SetTextColor(colours->GetColor(look.textColor));
  if (look.backColor != kTSColorBack || look.atRight) {
    // A limit price is drawn at once, from the left, on its own background.
    if (look.atRight) cell.left = cell.right - width;
    // The left edge was taken from the unclipped right edge, so clipping shortens the box instead
    // of moving it. With a right edge of 160, an area ending at 150 and a width of 35, the box is
    // 125 to 150.
    cell.right = std::min(cell.right, area.right);
    dc->FillSolidRect(cell, colours->GetColor(look.backColor));
    dc->DrawText(look.text, cell, DT_LEFT | kBoardCellFlags);
  } else {
    cell.right = std::min(cell.right, area.right);
    UINT alignment = DT_RIGHT;
    // The alignment goes in by pointer, so the fit can change it. Text fields ignore the result
    // and stay right-aligned.
    FitCellText(dc, font, look.text, &alignment, cell, field);
    if (field == kBoardFieldEllipsized) {
      EllipsizeText(dc, font, look.text, cell);
      // The text has already been shortened, so DT_END_ELLIPSIS is left out here.
      dc->DrawText(look.text, cell, alignment | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    } else if (IsTextField(field)) {
      dc->DrawText(look.text, cell, DT_RIGHT | kBoardCellFlags);
    } else {
      dc->DrawText(look.text, cell, alignment | kBoardCellFlags);
    }
  }
  // No path returns between selecting the font and this point, so the DC gets its colours and font
  // back whichever branch drew.
  dc->SetBkColor(oldBack);
  dc->SetTextColor(oldText);
  dc->SelectObject(old);
}
