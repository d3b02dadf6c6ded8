// The time-and-sales list's drawing: column widths measured on the visible rows, the centred table with its
// gaps, the titles and the cells by column code, through the pane's memory DC in one copy.
#include <algorithm>
#include <string>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "controls/StockValueFormat.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "pages/panes/PaneWnd.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/TwoStateButton.h"
#include "platform/ui/WindowPlacement.h"
#include "tick/CellTextWidth.h"
#include "tick/TickModeData.h"
#include "tick/TickTSWnd.h"
#include "tick/TSCellRules.h"

namespace {

constexpr UINT kTSCellFormat = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX;
// The width of this one character is the least room a price's note gets, both in measuring and in
// drawing.
constexpr const char* kTSNoteSample = "國";

}  // namespace

// ---- Fonts, widths and places ------------------------------------------------------------------------------------

namespace {

// Text cells use the smaller font 0 and the other cells font 1. MeasureRowWidths and the drawers
// both choose through here, so a cell is drawn in the font it was measured in.
CFontRef CellFont(CTickModeData* data, int code) {
  return data != nullptr ? data->GetSmallerFontRef(code == kTSCodeText ? 0 : 1) : nullptr;
}

}  // namespace

// The room kept to the right of the price digits, the same for each row so that the digits line up
// whether or not a row has a note. With a sample 12 wide and a space 3 wide it is 12 + 3 / 2 = 13.
// It is 0 when the symbol has no tick notes or no row is visible.
int CTickTSWnd::GetNoteSuffixWidth(CDC* dc) const {
  CTickModeData* data = GetModeData();
  int first = -1, last = -1;
  GetVisibleRowRange(NeedsScroll(), first, last);
  if (data == nullptr || !HasTickNotes(GetStockKey()) || first < 0) return 0;
  CFontRef font = data->GetSmallerFontRef(1);
  return CellTextWidth(dc, font, kTSNoteSample) + CellTextWidth(dc, font, " ") / 2;
}

// The text MeasureRowWidths measures. The row is an index into m_shown, which gives the tick's
// entry; a row outside it gives an empty text. The replacements for missing and market prices must
// stay the same as in the drawers, or columns are sized for other texts than they show.
std::string CTickTSWnd::GetCellText(CDC* /*dc*/, int row, int code) {
  const CStockKey* key = GetStockKey();
  if (key == nullptr || row < 0 || row >= static_cast<int>(m_shown.size())) return std::string();
  const int entry = m_shown[static_cast<size_t>(row)];
  std::string text;
  int value = 0;
  switch (code) {
    case kTSCodePrice:
      value = GetTickFieldText(entry, code, text, GetPriceFormatOption(code, entry));
      if (value == 0 || value == kMissingInt) text = LoadString(kTSStrMissing);
      return text;
    case kTSCodeBid:
    case kTSCodeAsk:
      value = GetTickFieldText(entry, code, text, 0);
      if (value == 0 || value == kMissingInt) return LoadString(kTSStrMissing);
      if (value == kTSMarketPrice) return LoadString(kTSStrMarketPrice);
      return text;
    case kTSCodeVolume:
    case kTSCodeQuantity:
      return VolumeText(entry, code, value);
    default:
      GetTickFieldText(entry, code, text, 0);
      return text;
  }
}

// Hands back the raw field value through value besides the display text; GetCellText and the
// volume and quantity drawers share it, so measured and drawn volumes agree.
std::string CTickTSWnd::VolumeText(int entry, int code, int& value) {
  std::string text;
  value = GetTickFieldText(entry, code, text, 0);
  const int unit = code == kTSCodeVolume ? GetVolumeUnit(code, entry) : GetVolumeUnit(kTSCodeQuantity, entry);
  return CTSCellRules::VolumeDisplay(GetStockKey(), code, value, text, unit);
}

BOOL CTickTSWnd::CalcColumnWidths(BOOL byTitles, BOOL byRows) {
  // Measured on the pane's memory DC, which the paint draws into and measures on too, so the two agree.
  if (CDC* mem = CPaneWnd::GetMemDC(1, 1, TRUE)) return CalcColumnWidths(byTitles, byRows, mem);
  // Used only when there is no memory DC to be had. Nothing is drawn on it; it serves to measure
  // text.
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  return CalcColumnWidths(byTitles, byRows, &dc);
}

void CTickTSWnd::ForgetRowWidths() {
  m_rowWidths.clear();
  m_rowWidthsFrom = 0;
  // Kind 0 matches no real measurement, which is tagged -1 or with the DC's vertical resolution.
  m_rowWidthsKind = 0;
}

// Raises widest to the widest cell of each column over the rows from to to, both included, so from
// must not be above to and widest must hold a start value per column. The cache covers one
// unbroken run of rows: with rows 10 to 29 kept and 11 to 30 asked for, 11 to 29 are copied and
// only 30 is measured.
void CTickTSWnd::MeasureRowWidths(CDC* dc, int from, int to, int* widest) {
  CTickModeData* data = GetModeData();
  const int count = GetColumnCount();
  const int* codes = GetColumnCodes();
  // The rows measured before keep their widths (a tick never changes once in the list; the rebuilds that could
  // change one forget them): after a new tick only the row that came in is measured.
  const CFontRef cellFonts[2] = {CellFont(data, kTSCodePrice), CellFont(data, kTSCodeText)};
  const CFontRefObject* fonts[2] = {cellFonts[0].get(), cellFonts[1].get()};
  // Texts measure alike on DCs of one kind: with a surface at one resolution, or without a surface.
  const int kind = dc->HasSurface() ? dc->GetDeviceCaps(LOGPIXELSY) : -1;
  const CStockKey* key = GetStockKey();
  const int unit = key != nullptr ? key->GetField(kFieldTradeUnit) : 0;
  const int base = key != nullptr ? key->GetField(kFieldPriceBase) : 0;
  // Each of these can change the width of a text already measured: the DC's kind, either font, the
  // trade unit and the price base. Anything else that comes to influence a cell's text has to be
  // compared here too, or cause ForgetRowWidths to be called.
  if (kind != m_rowWidthsKind || fonts[0] != m_rowWidthsFonts[0] || fonts[1] != m_rowWidthsFonts[1] ||
      unit != m_rowWidthsUnit || base != m_rowWidthsBase)
    ForgetRowWidths();
  std::vector<RowWidths> rows(static_cast<size_t>(to - from + 1));
  const bool notes = HasTickNotes(key) != FALSE;
  for (int row = from; row <= to; ++row) {
    RowWidths& widths = rows[static_cast<size_t>(row - from)];
    // The row's place in the kept run; it is negative for a row above the run, and after a reset
    // the empty run matches none.
    const int kept = row - m_rowWidthsFrom;
    if (kept >= 0 && kept < static_cast<int>(m_rowWidths.size())) {
      widths = m_rowWidths[static_cast<size_t>(kept)];
    } else {
      for (int c = 0; c < count; ++c) {
        const CFontRef& font = cellFonts[codes[c] == kTSCodeText ? 1 : 0];
        std::string text = GetCellText(dc, row, codes[c]);
        if (codes[c] == kTSCodePrice && notes) {
          const std::string suffix = GetNoteSuffix(m_shown[static_cast<size_t>(row)]);
          text += " ";
          // A price is measured with its note, or with the sample where that is at least as wide,
          // so a row without a note keeps the same room and the column does not jump when a note
          // comes in.
          text += CellTextWidth(dc, font, suffix) > CellTextWidth(dc, font, kTSNoteSample) ? suffix : kTSNoteSample;
        }
        widths.width[c] = CellTextWidth(dc, font, text);
      }
    }
    for (int c = 0; c < count; ++c) widest[c] = std::max(widest[c], widths.width[c]);
  }
  // Only the rows just asked for are kept, so the cache never outgrows the visible range; rows
  // scrolled out are measured again when they return.
  m_rowWidths.swap(rows);
  m_rowWidthsFrom = from;
  m_rowWidthsKind = kind;
  m_rowWidthsFonts[0] = fonts[0];
  m_rowWidthsFonts[1] = fonts[1];
  m_rowWidthsUnit = unit;
  m_rowWidthsBase = base;
}

// Brings m_widths up to date and answers TRUE only when a width changed. Titles count as changed
// when one is wider than its column, rows when their widest cell differs at all. If both changed,
// the columns are set anew and may shrink: widths 30 and 50 with titles 40 and 20 and rows 35 and
// 45 become 40 and 45. If only one changed, columns can only grow, so the table does not shiver as
// ticks of varying length pass.
BOOL CTickTSWnd::CalcColumnWidths(BOOL byTitles, BOOL byRows, CDC* measure) {
  CTickModeData* data = GetModeData();
  const int count = GetColumnCount();
  const int* codes = GetColumnCodes();
  if (data == nullptr || count == 0 || measure == nullptr) return FALSE;
  CDC& dc = *measure;
  // Fixed arrays, so GetColumnCount must not exceed kTSMaxColumns.
  int titles[kTSMaxColumns] = {};
  int rows[kTSMaxColumns] = {};
  bool titleChanged = false;
  bool rowChanged = false;
  if (byTitles) {
    CFontRef font = data->GetFontRef(0);
    for (int c = 0; c < count; ++c) {
      titles[c] = CellTextWidth(&dc, font, GetColumnTitle(codes[c]));
      titleChanged = titleChanged || titles[c] > m_widths[c];
    }
  }
  int first = -1, last = -1;
  GetVisibleRowRange(NeedsScroll(), first, last);
  if (byRows && GetStockKey() != nullptr && first >= 0) {
    // The visible range may run from a higher row to a lower one, while MeasureRowWidths needs it
    // ascending.
    MeasureRowWidths(&dc, std::min(first, last), std::max(first, last), rows);
    for (int c = 0; c < count; ++c) rowChanged = rowChanged || rows[c] != m_widths[c];
  }
  if (titleChanged && rowChanged) {
    for (int c = 0; c < count; ++c) m_widths[c] = std::max(titles[c], rows[c]);
    return TRUE;
  }
  // At most one of the two changed here, as the case of both has returned above.
  const int* by = titleChanged ? titles : rowChanged ? rows : nullptr;
  if (by == nullptr) return FALSE;
  BOOL grew = FALSE;
  for (int c = 0; c < count; ++c)
    if (by[c] > m_widths[c]) {
      m_widths[c] = by[c];
      grew = TRUE;
    }
  // FALSE when the rows merely got narrower: the widths stay, and DrawArea has no reason to
  // repaint.
  return grew;
}

// Shares the spare width evenly between the columns, within kTSMinGap and kTSMaxGap. With an area
// of 300, widths adding up to 180 and 4 columns, that is 120 / 3 = 40 before the limits. A table
// wider than the area gives a negative share and so the least gap. The early return for fewer than
// two columns also keeps the division from being by zero.
int CTickTSWnd::GetColumnGap() const {
  const int count = GetColumnCount();
  if (count < 2) return 0;
  int sum = 0;
  for (int c = 0; c < count; ++c) sum += m_widths[c];
  return std::clamp((m_rowArea.Width() - sum) / (count - 1), kTSMinGap, kTSMaxGap);
}

namespace {

// The left edge of a column in an area: the table centred when it is narrower than the area.
int ColumnLeft(const int* widths, int count, int gap, int column, const CRect& area) {
  // Example: an area from 10 to 310 with widths 60, 70 and 50 and a gap of 20 leaves 300 - 40 -
  // 180 = 80 spare, so the table starts at 10 + 40 = 50 and column 2 at 50 + 80 + 90 = 220.
  int sum = 0;
  for (int c = 0; c < count; ++c) sum += widths[c];
  const int spare = area.Width() - (count - 1) * gap - sum;
  // A table too wide for the area starts at its left edge and runs out on the right, where the
  // drawers cut the cells off.
  int left = area.left + (spare > 0 ? spare / 2 : 0);
  for (int c = 0; c < column; ++c) left += widths[c] + gap;
  return left;
}

}  // namespace

// rowPosition counts lines down from the top of the row area and is not an index into m_shown.
// Outside the grid the rectangle is empty, which DrawRows takes as a cell to skip.
CRect CTickTSWnd::GetCellRect(int column, int rowPosition) const {
  if (column < 0 || column >= GetColumnCount() || rowPosition < 0 || rowPosition >= GetVisibleRowCount())
    return CRect();
  const int left = ColumnLeft(m_widths, GetColumnCount(), GetColumnGap(), column, m_rowArea);
  const int top = m_rowArea.top + rowPosition * m_rowHeight;
  return CRect(left, top, left + m_widths[column], top + m_rowHeight);
}

CRect CTickTSWnd::GetTitleCellRect(int column) const {
  if (column < 0 || column >= GetColumnCount()) return CRect();
  // Placed by m_rowArea, not by the title band, so that a title stands exactly over its column's
  // cells.
  const int left = ColumnLeft(m_widths, GetColumnCount(), GetColumnGap(), column, m_rowArea);
  return CRect(left, m_titleBand.top, left + m_widths[column], m_titleBand.bottom);
}

BOOL CTickTSWnd::FitTextToCell(CDC* dc, std::string& text, const CRect& cell, BOOL numeric) const {
  return CTSCellRules::FitTextToCell(dc, text, cell, numeric);
}

// ---- Painting ----------------------------------------------------------------------------------------------------

void CTickTSWnd::OnDraw(CDC* dc) {
  // Only the part that needs painting is drawn, so a new row's band does not cost a paint of the
  // whole list.
  CRect clip;
  dc->GetClipBox(&clip);
  DrawArea(dc, clip);
}

void CTickTSWnd::DrawArea(CDC* dc, const CRect& rect) {
  CColorSet* colours = GetColorSet();
  if (dc == nullptr || colours == nullptr || rect.IsRectEmpty()) return;
  // The pane's memory DC reaches the rectangle's bottom-right corner, so the rectangle keeps its place in it; it
  // only grows, so the paints of a row's band and of the whole window share one picture.
  CDC* mem = CPaneWnd::GetMemDC(rect.right, rect.bottom, TRUE);
  // Without a memory DC the list is drawn directly into the window's DC, at the same coordinates.
  CDC* target = mem != nullptr ? mem : dc;
  target->FillSolidRect(rect, colours->GetColor(kTSColorBack));
  if (IsPaneActive()) {
    // Measured on the DC the cells are drawn into. Widths that change under a paint of a part of the window
    // (a new row's band) would leave the rest drawn to the old widths: the whole window follows.
    CRect client;
    GetClientRect(&client);
    // The new widths are already used for this paint, so a paint of the whole client needs no
    // second one; leaving out that test would cause needless repaints.
    if (CalcColumnWidths(TRUE, TRUE, target) && rect != client && GetSafeHwnd() != nullptr) Invalidate();
    CRect part;
    // Nothing of the list is drawn outside m_inner; the rest of the rectangle keeps the background
    // filled above.
    if (part.IntersectRect(rect, m_inner)) DrawList(target, part.left, part.top, part.right, part.bottom);
  }
  if (mem != nullptr) dc->BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), mem, rect.left, rect.top, SRCCOPY);
}

// Draws with the widths as they stand in m_widths and measures no columns, so DrawArea must have
// brought them up to date first. The rectangle only limits what is drawn; places come from the
// window's own areas.
void CTickTSWnd::DrawList(CDC* dc, int left, int top, int right, int bottom) {
  const CRect clip(left, top, right, bottom);
  int first = -1, last = -1;
  GetVisibleRowRange(NeedsScroll(), first, last);
  CRect band = m_titleBand;
  CRect rows = m_rowArea;
  const int count = GetColumnCount();
  const int gap = GetColumnGap();
  // Without columns the gap term would be negative, hence the zero.
  int table = count > 0 ? (count - 1) * gap : 0;
  for (int c = 0; c < count; ++c) table += m_widths[c];
  // Narrows both areas to the centred table: a band of 300 with a table of 240 loses 30 on each
  // side. The cells' own places come from GetCellRect and GetTitleCellRect; the narrowed row area
  // only serves the clip test in DrawRows.
  if (table < band.Width()) {
    const int half = (band.Width() - table) / 2;
    band.DeflateRect(half, 0);
    rows.DeflateRect(half, 0);
  }
  DrawTitles(dc, clip, band, count, GetColumnCodes());
  DrawRows(dc, clip, band, rows, count, GetColumnCodes(), first, last, gap);
}

void CTickTSWnd::DrawTitles(CDC* dc, const CRect& clip, const CRect& band, int count, const int* codes) {
  CTickModeData* data = GetModeData();
  CColorSet* colours = GetColorSet();
  CRect meet;
  // A paint of rows only (a new row's band) leaves the titles as they are.
  if (data == nullptr || colours == nullptr || !meet.IntersectRect(clip, CRect(clip.left, band.top, clip.right, band.bottom)))
    return;
  // Filled over the clip's width and not just the narrowed band, so the gaps and margins between
  // the titles are cleared as well.
  dc->FillSolidRect(CRect(clip.left, band.top, clip.right, band.bottom), colours->GetColor(kTSColorBack));
  CFontRef font = data->GetFontRef(0);
  if (font == nullptr) return;
  CFont* old = dc->SelectObject(&font->GetFont());
  // The same width DrawPriceCell reserves, so the price title ends where the digits end.
  const int suffix = GetNoteSuffixWidth(dc);
  for (int c = 0; c < count; ++c) {
    CRect cell = GetTitleCellRect(c);
    // A column that starts beyond the band is skipped, and one that crosses its edge is cut there.
    if (cell.left > m_titleBand.right) continue;
    cell.right = std::min(cell.right, static_cast<int>(m_titleBand.right));
    // Over the digits of a price that a note suffix follows.
    if (codes[c] == kTSCodePrice) cell.right -= suffix;
    std::string title = GetColumnTitle(codes[c]);
    dc->SetBkColor(colours->GetColor(kTSColorBack));
    dc->SetBkMode(OPAQUE);
    dc->SetTextColor(colours->GetColor(kTSColorTitle));
    // A title is left out only when fitting it fails and leaves no text.
    if (FitTextToCell(dc, title, cell, FALSE) || !title.empty()) dc->DrawText(title, cell, kTSCellFormat);
  }
  dc->SelectObject(old);
}

// Walks from first to last, both included, in either direction, while position always counts down
// the screen. With first 9 and last 5 the rows 9, 8, 7, 6 and 5 go to positions 0 to 4.
// DrawVolumeCell relies on the key having been checked here.
void CTickTSWnd::DrawRows(CDC* dc, const CRect& clip, const CRect& /*titleBand*/, const CRect& rowArea, int count,
                          const int* codes, int first, int last, int /*gap*/) {
  const CStockKey* key = GetStockKey();
  if (GetModeData() == nullptr || key == nullptr || first < 0 || last < 0) return;
  CRect meet;
  if (!meet.IntersectRect(clip, rowArea) && rowArea.Width() > 0) return;
  const int step = first <= last ? 1 : -1;
  int position = 0;
  for (int row = first;; row += step, ++position) {
    for (int c = 0; c < count; ++c) {
      CellArgs a;
      a.dc = dc;
      a.cell = GetCellRect(c, position);
      a.row = row;
      a.code = codes[c];
      // The drawers cut their cells at this right edge of the row area.
      a.limit = m_rowArea.right;
      a.symbolType = key->GetAttr().GetSymbolType();
      CRect part;
      // Cells outside the clip are skipped, which also saves reading their fields.
      if (!a.cell.IsRectEmpty() && part.IntersectRect(a.cell, clip)) DrawCell(a);
    }
    if (row == last) break;
  }
}

// A column code without a case here leaves its cell blank; a new code needs a case here and,
// unless its plain field text will do, one in GetCellText too.
void CTickTSWnd::DrawCell(const CellArgs& a) {
  switch (a.code) {
    case kTSCodeTime: DrawTimeCell(a); break;
    case kTSCodePrice: DrawPriceCell(a); break;
    case kTSCodeBid:
    case kTSCodeAsk: DrawBidAskCell(a); break;
    case kTSCodeVolume: DrawVolumeCell(a); break;
    case kTSCodeQuantity: DrawQuantityCell(a); break;
    case kTSCodeText: DrawTextCell(a); break;
    default: break;
  }
}

void CTickTSWnd::DrawCellText(CDC* dc, const std::string& text, CRect cell, int textColor, int backColor,
                              BOOL numeric) {
  // textColor and backColor are codes for the colour set, such as kTSColorBack, and not RGB
  // values.
  CTSCellRules::DrawCellText(dc, GetColorSet(), text, cell, textColor, backColor, numeric);
}

void CTickTSWnd::PriceColors(int value, int& text, int& back) const {
  CTSCellRules::PriceColors(GetStockKey(), value, text, back);
}

namespace {

// Selects the cell font of a code for the drawer's lifetime.
class CellFontScope {
 public:
  CellFontScope(CDC* dc, CTickModeData* data, int code)
      : m_font(CellFont(data, code)), m_scope(dc, m_font != nullptr ? &m_font->GetFont() : nullptr) {}

 private:
  // Must be declared before m_scope: members are built in this order, and m_scope's initializer
  // reads m_font. It is also destroyed last, so the font outlives its selection in the DC.
  CFontRef m_font;
  CTSFontScope m_scope;
};

}  // namespace

// Times and texts show as the library gives them.
void CTickTSWnd::DrawTimeCell(const CellArgs& a) { DrawPlainCell(a, TRUE); }

void CTickTSWnd::DrawCellInFont(const CellArgs& a, const std::string& text, const CRect& cell, int textColor,
                                int backColor) {
  // A named local, so the font stays selected until the text is drawn; an unnamed temporary would
  // give it up at the end of this statement.
  CellFontScope font(a.dc, GetModeData(), a.code);
  DrawCellText(a.dc, text, cell, textColor, backColor, a.code != kTSCodeText);
}

void CTickTSWnd::DrawTextCell(const CellArgs& a) { DrawPlainCell(a, FALSE); }

void CTickTSWnd::DrawPlainCell(const CellArgs& a, BOOL numeric) {
  // A cell that begins to the right of the row area has nothing to show.
  if (a.limit < a.cell.left) return;
  CellFontScope font(a.dc, GetModeData(), a.code);
  CRect cell = a.cell;
  // Cut before the text is drawn, so it is fitted to the room that is left: a cell from 250 to 320
  // with a limit of 300 becomes 250 to 300.
  cell.right = std::min(cell.right, a.limit);
  DrawCellText(a.dc, GetCellText(a.dc, a.row, a.code), cell, kTickValueEvenColor, kTSColorBack, numeric);
}

// Reads the field itself instead of calling GetCellText because it needs the raw value for the
// colours.
void CTickTSWnd::DrawBidAskCell(const CellArgs& a) {
  if (a.limit < a.cell.left) return;
  CellFontScope font(a.dc, GetModeData(), a.code);
  CRect cell = a.cell;
  cell.right = std::min(cell.right, a.limit);
  std::string text;
  const int value = GetTickFieldText(m_shown[static_cast<size_t>(a.row)], a.code, text, 0);
  // These colours hold for a missing or market price; only a real price gets its own from
  // PriceColors.
  int textColor = kTickValueEvenColor, backColor = kTSColorBack;
  if (value == 0 || value == kMissingInt)
    text = LoadString(kTSStrMissing);
  else if (value == kTSMarketPrice)
    text = LoadString(kTSStrMarketPrice);
  else
    PriceColors(value, textColor, backColor);
  DrawCellText(a.dc, text, cell, textColor, backColor, TRUE);
}

void CTickTSWnd::DrawPriceCell(const CellArgs& a) {
  if (a.limit < a.cell.left) return;
  CColorSet* colours = GetColorSet();
  if (colours == nullptr) return;
  CellFontScope font(a.dc, GetModeData(), a.code);
  CRect cell = a.cell;
  cell.right = std::min(cell.right, a.limit);
  const int entry = m_shown[static_cast<size_t>(a.row)];
  std::string text;
  const int value = GetTickFieldText(entry, a.code, text, GetPriceFormatOption(a.code, entry));
  int textColor = 0, backColor = 0;
  CTSCellRules::PriceLook(GetStockKey(), value, text, textColor, backColor);
  // The note is drawn in a strip of fixed width beside the digits, and that width is measured on
  // the DC being drawn into.
  CTSCellRules::DrawPriceWithSuffix(a.dc, colours, text, GetNoteSuffix(entry), cell, GetNoteSuffixWidth(a.dc),
                                    textColor, backColor);
}

void CTickTSWnd::DrawVolumeCell(const CellArgs& a) {
  if (a.limit < a.cell.left) return;
  CellFontScope font(a.dc, GetModeData(), a.code);
  CRect cell = a.cell;
  cell.right = std::min(cell.right, a.limit);
  const int entry = m_shown[static_cast<size_t>(a.row)];
  int value = 0;
  const std::string text = VolumeText(entry, a.code, value);
  // The entry of the row before in m_shown, for the colour rule to compare with; row 0 is given
  // its own entry, as there is none before it.
  const int before = m_shown[static_cast<size_t>(a.row > 0 ? a.row - 1 : a.row)];
  const int textColor = CTSCellRules::VolumeColor(*GetStockKey(), m_frequency, entry, before, a.symbolType);
  DrawCellText(a.dc, text, cell, textColor, kTSColorBack, TRUE);
}

void CTickTSWnd::DrawQuantityCell(const CellArgs& a) {
  if (a.limit < a.cell.left) return;
  CellFontScope font(a.dc, GetModeData(), a.code);
  CRect cell = a.cell;
  cell.right = std::min(cell.right, a.limit);
  // Only VolumeText's output parameter; a quantity is drawn in the even colour whatever its value.
  int value = 0;
  const std::string text = VolumeText(m_shown[static_cast<size_t>(a.row)], a.code, value);
  DrawCellText(a.dc, text, cell, kTickValueEvenColor, kTSColorBack, TRUE);
}

// ---- Printing and pictures ---------------------------------------------------------------------------------------

void CTickTSWnd::DrawBackground(CDC* dc, int scale) {
  CColorSet* colours = GetColorSet();
  if (dc == nullptr || colours == nullptr) return;
  CRect client;
  GetClientRect(&client);
  // The whole client is filled even while the pane is inactive, when RenderContent adds nothing.
  dc->FillSolidRect(client, colours->GetColor(kTSColorBack));
  RenderContent(dc, scale, client);
}

// Draws the list straight into the given DC, without the memory DC, and then the scroll bar and
// the button, which are windows of their own and so not part of what DrawList draws.
void CTickTSWnd::RenderContent(CDC* dc, int scale, const CRect& rect) {
  if (!IsPaneActive()) return;
  DrawList(dc, rect.left, rect.top, rect.right, rect.bottom);
  // The scroll controls are left out when the rows all fit or when the row area is lower than one
  // line of the cell font.
  if (GetFontHeight(dc, 1, TRUE, FALSE) > m_rowArea.Height() || !NeedsScroll()) return;
  if (m_scrollBar->GetSafeHwnd() != nullptr && m_scrollBar->IsWindowVisible()) {
    CRect bar;
    m_scrollBar->GetWindowRect(&bar);
    ScreenToClient(GetSafeHwnd(), &bar);
    // The bar is placed by the rectangle's right edge and only its top is taken from the window.
    // Positions are multiplied by scale: were kTSBarWidth 16, a right edge of 200 at scale 2 would
    // give 2 * 184 = 368. The lower bound keeps the bar from starting left of a very narrow
    // rectangle.
    m_scrollBar->Printing(dc, scale, scale * std::max(rect.right - kTSBarWidth, static_cast<int>(rect.left)),
                          scale * bar.top);
  }
  if (m_button->GetSafeHwnd() != nullptr) {
    CRect button;
    m_button->GetWindowRect(&button);
    ScreenToClient(GetSafeHwnd(), &button);
    // Here both coordinates come from the button's own place, and a button of no size is skipped.
    if (!button.IsRectEmpty()) m_button->Printing(dc, scale, scale * button.left, scale * button.top);
  }
}
