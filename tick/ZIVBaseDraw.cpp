// The module lists' base drawing: column widths measured on the visible rows, the centred table with its gaps,
// the titles and the cells by column code, straight into the DC given.
#include <algorithm>
#include <numeric>
#include <string>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "tick/CellTextWidth.h"
#include "tick/TSCellRules.h"
#include "tick/TickModeData.h"
#include "tick/ZIVBaseWnd.h"

namespace {

// DT_NOPREFIX draws an ampersand in a title as it stands instead of underlining the next letter.
constexpr UINT kZIVTitleFormat = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX;

}  // namespace

// ---- Texts and widths ------------------------------------------------------------------------------------------

std::string ZIVBaseWnd::GetCellText(int row, int code) {
  const CStockKey* key = GetStockKey();
  // A row counts within the shown list, and m_shown turns it into the entry of the symbol's data.
  // A row outside the list gives an empty text.
  if (key == nullptr || row < 0 || row >= GetShownCount()) return std::string();
  const int entry = m_shown[static_cast<size_t>(row)];
  std::string text;
  switch (code) {
    case kTSCodePrice:
    case kTSCodeBid:
    case kTSCodeAsk: {
      // MeasureRowWidths measures this text, but the price, bid and ask cells are painted from
      // GetTickFieldText and PriceLook. A change to how these values read has to be made on both
      // ways, or the widths no longer match.
      const int value = GetTickFieldText(entry, code, text, code == kTSCodePrice ? GetPriceFormatOption(code, entry) : 0);
      return value == 0 || value == kMissingInt ? LoadString(kTSStrMissing) : text;
    }
    case kTSCodeVolume:
    case kTSCodeQuantity: {
      const int value = GetTickFieldText(entry, code, text, 0);
      return CTSCellRules::VolumeDisplay(key, code, value, text, GetVolumeUnit(code, entry));
    }
    default:
      GetTickFieldText(entry, code, text, 0);
      return text;
  }
}

// Gives the widest note suffix among the visible rows with its distance from the price. With no
// suffix in view the width is 0 and the result FALSE, so a caller may use the width without
// looking at the result.
BOOL ZIVBaseWnd::GetNoteSuffixWidth(CDC* dc, int& width) {
  width = 0;
  CTickModeData* data = GetModeData();
  if (dc == nullptr || data == nullptr || GetStockKey() == nullptr) return FALSE;
  int first = -1, last = -1;
  GetVisibleRowRange(NeedsScroll(dc), first, last);
  if (first < 0) return FALSE;
  const CFontRef font = data->GetSmallerFontRef(1);
  BOOL any = FALSE;
  for (int row = first; row <= last; ++row) {
    const std::string suffix = GetNoteSuffix(m_shown[static_cast<size_t>(row)]);
    if (suffix.empty()) continue;
    any = TRUE;
    // Half a space separates price and suffix: a suffix of 10 pixels with a space of 6 takes 13.
    width = std::max(width, CellTextWidth(dc, font, suffix) + CellTextWidth(dc, font, " ") / 2);
  }
  return any;
}

BOOL ZIVBaseWnd::MeasureTitleWidths(CDC* dc, std::vector<int>& widths) {
  // The result has as many places as m_widths but is filled by column count, so m_widths must
  // already have a place for each column.
  widths.assign(m_widths.size(), 0);
  CTickModeData* data = GetModeData();
  if (dc == nullptr || data == nullptr) return FALSE;
  const CFontRef font = data->GetFontRef(0);
  const int count = GetColumnCount();
  const int* codes = GetColumnCodes();
  BOOL changed = FALSE;
  for (int c = 0; c < count; ++c) {
    widths[static_cast<size_t>(c)] = CellTextWidth(dc, font, GetColumnTitle(codes[c]));
    // A title narrower than its column counts as changed too. CalcColumnWidths decides afterwards
    // whether a width really moved.
    changed = changed || widths[static_cast<size_t>(c)] != m_widths[static_cast<size_t>(c)];
  }
  return changed;
}

BOOL ZIVBaseWnd::BeginRowMeasure(CDC* dc, std::vector<int>& widths, RowMeasure& measure) {
  // Sized before the checks, so a FALSE leaves zeros of the right number. CalcColumnWidths then
  // takes the titles' widths alone, as the maximum with 0 changes nothing.
  widths.assign(m_widths.size(), 0);
  CTickModeData* data = GetModeData();
  if (dc == nullptr || data == nullptr || GetStockKey() == nullptr) return FALSE;
  GetVisibleRowRange(NeedsScroll(dc), measure.first, measure.last);
  if (measure.first < 0) return FALSE;
  // These must be the faces PrepareRowCells gives to the cells, or the columns are measured for
  // other glyphs than those painted.
  measure.digits = data->GetSmallerFontRef(1);
  measure.texts = data->GetSmallerFontRef(0);
  measure.count = GetColumnCount();
  measure.codes = GetColumnCodes();
  return TRUE;
}

BOOL ZIVBaseWnd::MeasureRowWidths(CDC* dc, std::vector<int>& widths) {
  RowMeasure m;
  if (!BeginRowMeasure(dc, widths, m)) return FALSE;
  const CStockKey* key = GetStockKey();
  const int first = m.first, last = m.last, count = m.count;
  const CFontRef& digits = m.digits;
  const CFontRef& texts = m.texts;
  const int* codes = m.codes;
  // A row's texts stay while its entry, the fonts, the kind of DC, the volumes' unit and base, the set and the
  // notes (a mark gives a row a suffix) stay: those rows keep the widths measured before, so a new tick measures
  // its own row only.
  RowWidthStamp stamp;
  stamp.symbol = key->GetSymbolID();
  stamp.fonts[0] = digits.get();
  stamp.fonts[1] = texts.get();
  // A DC without a surface is marked -1, so widths measured on it are not used again for one that
  // has a resolution.
  stamp.dcKind = dc->HasSurface() ? dc->GetDeviceCaps(LOGPIXELSY) : -1;
  stamp.unit = key->GetField(kFieldTradeUnit);
  stamp.base = key->GetField(kFieldPriceBase);
  stamp.codes = codes;
  stamp.count = count;
  stamp.notes = key->GetTickCurrentIndex(kTSFreqNotes);
  if (!(stamp == m_rowWidthStamp)) {
    // A difference in any part of the stamp drops all rows at once, as each kept width may depend
    // on it.
    m_rowWidthCache.clear();
    m_rowWidthStamp = stamp;
  }
  std::map<int, MeasuredRow> kept;
  for (int row = first; row <= last; ++row) {
    const int entry = m_shown[static_cast<size_t>(row)];
    auto found = m_rowWidthCache.find(row);
    // The cache is keyed by row, but a row can come to stand for another entry when m_shown
    // changes. If row 12 was measured for entry 40 and now shows 41, it is measured again.
    if (found == m_rowWidthCache.end() || found->second.entry != entry) {
      MeasuredRow measured{entry, std::vector<int>(static_cast<size_t>(count), 0)};
      for (int c = 0; c < count; ++c) {
        std::string text = GetCellText(row, codes[c]);
        if (codes[c] == kTSCodePrice) {
          // The price column has to hold the suffix as well. It is measured here after a full
          // space, where GetNoteSuffixWidth counts half of one.
          const std::string suffix = GetNoteSuffix(entry);
          if (!suffix.empty()) text += " " + suffix;
        }
        measured.widths[static_cast<size_t>(c)] = CellTextWidth(dc, codes[c] == kTSCodeText ? texts : digits, text);
      }
      // Replaces what the row held for another entry, where a plain insert would keep the old
      // widths. The iterator then points at the new ones for the maximum below.
      found = m_rowWidthCache.insert_or_assign(row, std::move(measured)).first;
    }
    for (int c = 0; c < count; ++c)
      widths[static_cast<size_t>(c)] = std::max(widths[static_cast<size_t>(c)], found->second.widths[static_cast<size_t>(c)]);
    kept.insert(*found);
  }
  // Only the rows in view are kept.
  m_rowWidthCache.swap(kept);
  return widths != m_widths ? TRUE : FALSE;
}

// Sets m_widths from titles and rows, and tells whether any column moved. With byRows a column may
// shrink as well as grow; without it widths only grow, as the rows were not looked at.
BOOL ZIVBaseWnd::CalcColumnWidths(BOOL /*ignored*/, BOOL byRows) {
  MeasureDC measure;
  std::vector<int> titles, rows;
  const BOOL titlesChanged = MeasureTitleWidths(&measure.dc, titles);
  const BOOL rowsChanged = byRows ? MeasureRowWidths(&measure.dc, rows) : FALSE;
  const std::vector<int> before = m_widths;
  if (byRows && titles.size() == rows.size() && rows.size() == m_widths.size()) {
    // A title of 30 over rows of 52 gives 52, and once the widest row has scrolled away and 44 is
    // left, the column goes back to 44.
    for (size_t c = 0; c < m_widths.size(); ++c) m_widths[c] = std::max(titles[c], rows[c]);
  } else if (titlesChanged) {
    // The present width stays in the maximum because it may come from rows not measured now: a
    // title of 30 leaves a column of 52 alone.
    for (size_t c = 0; c < m_widths.size() && c < titles.size(); ++c) m_widths[c] = std::max(m_widths[c], titles[c]);
  } else if (rowsChanged) {
    for (size_t c = 0; c < m_widths.size() && c < rows.size(); ++c) m_widths[c] = std::max(m_widths[c], rows[c]);
  }
  // A change is a width that moved: measurements that differ from widths already as wide (a title narrower than
  // its rows) change nothing on the screen, and a new row then paints only itself.
  return m_widths != before ? TRUE : FALSE;
}

int ZIVBaseWnd::GetColumnGap(const CRect& titleBand, const CRect& /*rowArea*/, int count) {
  // A single column has no gap, and the division below would be by zero.
  if (count < 2) return 0;
  const int sum = std::accumulate(m_widths.begin(), m_widths.end(), 0);
  // The room left over is shared among the gaps: columns of 200 in a band of 260 leave 60, so 4
  // columns get 20 each before the limits apply. A share below kTSMinGap is raised to it, and the
  // table may then pass the band's right edge.
  return std::clamp((titleBand.Width() - sum) / (count - 1), kTSMinGap, kTSMaxGap);
}

// Adds the gaps and widths before the column: from a left edge of 5 with widths 50 and 60 and a
// gap of 10, column 2 starts at 135. Titles and rows both use it, which keeps them in line.
int ZIVBaseWnd::ColumnLeft(const CRect& rowArea, int column, int gap) const {
  int left = rowArea.left + column * gap;
  for (int c = 0; c < column; ++c) left += m_widths[static_cast<size_t>(c)];
  return left;
}

// ---- Painting ----------------------------------------------------------------------------------------------------

void ZIVBaseWnd::OnDraw(CDC* dc) {
  CRect clip;
  // Only the clip box goes on, so painting a single new row does not draw the whole list.
  dc->GetClipBox(&clip);
  DrawArea(dc, clip);
}

void ZIVBaseWnd::DrawArea(CDC* dc, const CRect& rect) {
  if (dc == nullptr) return;
  if (CColorSet* colours = GetColorSet()) dc->FillSolidRect(rect, colours->GetColor(kTSColorBack));
  // The background is filled before this test, so an inactive pane shows an empty area and not old
  // pixels.
  if (!IsPaneActive()) return;
  CRect part;
  if (part.IntersectRect(rect, m_inner)) DrawList(dc, part.left, part.top, part.right, part.bottom);
}

void ZIVBaseWnd::DrawList(CDC* dc, int left, int top, int right, int bottom) {
  if (GetStockKey() == nullptr) return;
  // Asked once and handed on, so the row range, the title band and the row area agree on whether
  // the bar takes room.
  const BOOL scrolling = NeedsScroll(dc);
  int first = -1, last = -1;
  GetVisibleRowRange(scrolling, first, last);
  DrawTable(dc, CRect(left, top, right, bottom), GetTitleRect(dc, scrolling), GetRowAreaRect(dc, scrolling),
            GetColumnCount(), GetColumnCodes(), first, last);
}

void ZIVBaseWnd::DrawTable(CDC* dc, const CRect& clip, CRect titleBand, CRect rowArea, int count, const int* codes,
                           int first, int last) {
  if (dc == nullptr || GetModeData() == nullptr) return;
  // Taken from the full band, before it is narrowed below: the narrowed band has less room to
  // share and would give smaller gaps.
  const int gap = GetColumnGap(titleBand, rowArea, count);
  int table = count > 0 ? GetTableGapCount(count) * gap : 0;
  for (int c = 0; c < count; ++c) table += m_widths[static_cast<size_t>(c)];
  // A table narrower than the band stands in its middle.
  if (table < titleBand.Width()) {
    // A table of 300 in a band of 400 moves in by 50 on both sides. Band and row area move by the
    // same amount, or the titles would not stand over their columns.
    const int half = (titleBand.Width() - table) / 2;
    titleBand.DeflateRect(half, 0);
    rowArea.DeflateRect(half, 0);
  }
  DrawTitles(dc, clip, titleBand, count, codes, gap);
  DrawRows(dc, clip, rowArea, count, codes, first, last, gap);
}

void ZIVBaseWnd::DrawTitles(CDC* dc, const CRect& clip, const CRect& titleBand, int count, const int* codes,
                            int gap) {
  CTickModeData* data = GetModeData();
  CColorSet* colours = GetColorSet();
  if (data == nullptr || colours == nullptr) return;
  const CRect band(clip.left, titleBand.top, clip.right, titleBand.bottom);
  CRect meet;
  // A paint that touches only rows ends here, before the fill and the font.
  if (!meet.IntersectRect(band, clip)) return;
  dc->FillSolidRect(band, colours->GetColor(kTSColorBack));
  const CFontRef font = data->GetFontRef(0);
  CTSFontScope scope(dc, font != nullptr ? &font->GetFont() : nullptr);
  for (int c = 0; c < count; ++c) {
    const int left = ColumnLeft(titleBand, c, gap);
    DrawTitleCell(dc, CRect(left, titleBand.top, left + m_widths[static_cast<size_t>(c)], titleBand.bottom),
                  codes[c], titleBand.right);
  }
}

void ZIVBaseWnd::DrawTitleCell(CDC* dc, const CRect& cell, int code, int limit) {
  CColorSet* colours = GetColorSet();
  // A cell that starts at or past the limit is left out, and one that crosses it is cut at the
  // limit.
  if (colours == nullptr || cell.left >= limit) return;
  CRect shown = cell;
  shown.right = std::min(shown.right, limit);
  int suffix = 0;
  // Over the digits of a price that a note suffix follows.
  if (code == kTSCodePrice && GetNoteSuffixWidth(dc, suffix)) shown.right -= suffix;
  std::string title = GetColumnTitle(code);
  dc->SetBkMode(OPAQUE);
  dc->SetBkColor(colours->GetColor(kTSColorBack));
  dc->SetTextColor(colours->GetColor(kTSColorTitle));
  // A title that does not fit is still drawn as long as fitting left some of it.
  if (FitTextToCell(dc, title, shown, FALSE) || !title.empty()) dc->DrawText(title, shown, kZIVTitleFormat);
}

// Fills what is the same for all cells of a paint; DrawRows sets the cell, row and code for each.
// FALSE means there is nothing to draw: no data or symbol, no rows, or a clip outside the row
// area.
BOOL ZIVBaseWnd::PrepareRowCells(CDC* dc, const CRect& clip, const CRect& rowArea, int first, int last,
                                 CellArgs& a) {
  CTickModeData* data = GetModeData();
  const CStockKey* key = GetStockKey();
  CRect meet;
  if (data == nullptr || key == nullptr || first < 0 || last < first || !meet.IntersectRect(clip, rowArea))
    return FALSE;
  // The mode data owns the fonts: they outlive the paint.
  const CFontRef digits = data->GetSmallerFontRef(1), texts = data->GetSmallerFontRef(0);
  a.dc = dc;
  // The cells get bare font pointers, which may be null when the mode data has no such font.
  a.digitFont = digits != nullptr ? &digits->GetFont() : nullptr;
  a.textFont = texts != nullptr ? &texts->GetFont() : nullptr;
  a.limit = rowArea.right;
  a.symbolType = key->GetAttr().GetSymbolType();
  return TRUE;
}

void ZIVBaseWnd::DrawRows(CDC* dc, const CRect& clip, const CRect& rowArea, int count, const int* codes, int first,
                          int last, int gap) {
  CellArgs a;
  if (!PrepareRowCells(dc, clip, rowArea, first, last, a)) return;
  for (int row = first, position = 0; row <= last; ++row, ++position) {
    // The height comes from the position in view and not from the row: when the view starts at row
    // 30, that row stands at the area's top.
    const int top = rowArea.top + position * GetRowPitch();
    for (int c = 0; c < count; ++c) {
      const int left = ColumnLeft(rowArea, c, gap);
      a.cell = CRect(left, top, left + m_widths[static_cast<size_t>(c)], top + GetRowPitch());
      a.row = row;
      a.code = codes[c];
      CRect part;
      // Cells outside the clip are skipped, which saves fetching and fitting their texts.
      if (part.IntersectRect(a.cell, clip)) DrawCell(a);
    }
  }
}

// A column with an unknown code keeps its width and its gap, but its cells show only the
// background.
void ZIVBaseWnd::DrawCell(const CellArgs& a) {
  switch (a.code) {
    case kTSCodeTime: DrawTimeCell(a); break;
    case kTSCodePrice: DrawPriceCell(a); break;
    case kTSCodeBid: DrawBidAskCell(a); break;
    case kTSCodeAsk: DrawAskCell(a); break;
    case kTSCodeVolume: DrawVolumeCell(a); break;
    case kTSCodeQuantity: DrawQuantityCell(a); break;
    case kTSCodeText: DrawTextCell(a); break;
    default: break;
  }
}

namespace {

// The cell's part left of the limit; empty when the cell starts past it.
CRect LimitedCell(const ZIVBaseWnd::CellArgs& a) {
  CRect cell = a.cell;
  cell.right = std::min(cell.right, a.limit);
  return cell;
}

}  // namespace

void ZIVBaseWnd::DrawTimeCell(const CellArgs& a) {
  if (a.limit < a.cell.left) return;
  CTSFontScope font(a.dc, a.digitFont);
  CTSCellRules::DrawCellText(a.dc, GetColorSet(), GetCellText(a.row, a.code), LimitedCell(a), kTickValueEvenColor,
                             kTSColorBack, TRUE);
}

void ZIVBaseWnd::DrawTextCell(const CellArgs& a) {
  if (a.limit < a.cell.left) return;
  // The one column in the text face; MeasureRowWidths makes the same choice for kTSCodeText, and
  // the two have to agree.
  CTSFontScope font(a.dc, a.textFont);
  CTSCellRules::DrawCellText(a.dc, GetColorSet(), GetCellText(a.row, a.code), LimitedCell(a), kTickValueEvenColor,
                             kTSColorBack, FALSE);
}

void ZIVBaseWnd::DrawBidAskCell(const CellArgs& a) {
  if (a.limit < a.cell.left) return;
  CTSFontScope font(a.dc, a.digitFont);
  std::string text;
  const int value = GetTickFieldText(m_shown[static_cast<size_t>(a.row)], a.code, text, 0);
  // A bid or ask of 999999999 is a number like any other here.
  int textColor = 0, backColor = 0;
  // The value goes along with the text, as the look depends on the number and not only on what is
  // written.
  CTSCellRules::PriceLook(GetStockKey(), value, text, textColor, backColor);
  CTSCellRules::DrawCellText(a.dc, GetColorSet(), text, LimitedCell(a), textColor, backColor, TRUE);
}

// The code in the arguments already tells bid from ask, so one method reads the right field for
// both.
void ZIVBaseWnd::DrawAskCell(const CellArgs& a) { DrawBidAskCell(a); }

void ZIVBaseWnd::DrawPriceCell(const CellArgs& a) {
  CColorSet* colours = GetColorSet();
  if (a.limit < a.cell.left || colours == nullptr) return;
  CTSFontScope font(a.dc, a.digitFont);
  const CRect cell = LimitedCell(a);
  const int entry = m_shown[static_cast<size_t>(a.row)];
  std::string text;
  const int value = GetTickFieldText(entry, a.code, text, GetPriceFormatOption(a.code, entry));
  int textColor = 0, backColor = 0;
  CTSCellRules::PriceLook(GetStockKey(), value, text, textColor, backColor);
  // The suffix strip is as wide as the widest suffix shown.
  int strip = 0;
  // Taken over all visible rows and not just this one, so that prices line up whether or not their
  // own row has a suffix. The result can be ignored, as the strip is 0 when there is none.
  GetNoteSuffixWidth(a.dc, strip);
  CTSCellRules::DrawPriceWithSuffix(a.dc, colours, text, GetNoteSuffix(entry), cell, strip, textColor, backColor);
}

void ZIVBaseWnd::DrawVolumeCell(const CellArgs& a) {
  const CStockKey* key = GetStockKey();
  if (a.limit < a.cell.left || key == nullptr) return;
  CTSFontScope font(a.dc, a.digitFont);
  const int entry = m_shown[static_cast<size_t>(a.row)];
  // The neighbour is the row shown above and not the entry before: with m_shown 4, 9, 12, row 2
  // compares entry 12 with 9. Row 0 is compared with itself, as an index of -1 would be outside
  // the list.
  const int before = m_shown[static_cast<size_t>(a.row > 0 ? a.row - 1 : a.row)];
  const int colour = CTSCellRules::VolumeColor(*key, kTickFreqTrade, entry, before, a.symbolType);
  CTSCellRules::DrawCellText(a.dc, GetColorSet(), GetCellText(a.row, a.code), LimitedCell(a), colour, kTSColorBack,
                             TRUE);
}

void ZIVBaseWnd::DrawQuantityCell(const CellArgs& a) {
  if (a.limit < a.cell.left) return;
  CTSFontScope font(a.dc, a.digitFont);
  CTSCellRules::DrawCellText(a.dc, GetColorSet(), GetCellText(a.row, a.code), LimitedCell(a), kTickValueEvenColor,
                             kTSColorBack, TRUE);
}

// ---- Printing ----------------------------------------------------------------------------------------------------

void ZIVBaseWnd::DrawBackground(CDC* dc, int scale) {
  CColorSet* colours = GetColorSet();
  if (dc == nullptr || colours == nullptr) return;
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(client, colours->GetColor(kTSColorBack));
  if (!IsPaneActive()) return;
  // The whole client area serves as the clip, so all visible rows are drawn and not just a part
  // waiting for a paint.
  DrawList(dc, client.left, client.top, client.right, client.bottom);
  // The bar is a window of its own and not part of the list's drawing, so it is rendered
  // separately, and only when a row fits and there is something to scroll.
  if (GetVisibleRowCount(dc) < 1 || !NeedsScroll(dc) || m_scrollBar->GetSafeHwnd() == nullptr) return;
  const CRect bar = GetScrollBarRect(dc);
  m_scrollBar->Printing(dc, scale, scale * std::max(bar.right - kTSBarWidth, static_cast<int>(client.left)),
                        scale * bar.top);
}
