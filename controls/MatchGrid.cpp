/*
 * Draws a page of trade records as a grid and turns the names and symbols in it into links. A row
 * leads through SlotOfRow to an entry of the shared slot list, which holds a position in the ring,
 * and RecordOfRow fetches the record there. LookOfField turns one field of that record into text,
 * colours and direction; painting, GetCellLook and the mouse hit test all go through it, so they
 * agree on what a cell shows. The mouse handlers keep one hovered cell, whose text DrawCell
 * underlines, and report the symbol to the host. The fonts should be set before painting, because
 * SetupFonts measures the widths and the row height that the cell code relies on.
 */
#include "controls/MatchGrid.h"

#include <algorithm>
#include <string>

#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "controls/MatchGridHost.h"
#include "controls/MatchGridShowBuffer.h"
#include "controls/MatchPriceState.h"
#include "controls/StockValueFormat.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "platform/ui/DC.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"

namespace {

// Rows keep a readable height before the pane's fonts came.
constexpr int kFallbackFontHeight = 16;
constexpr int kCellMargin = 3;
// The shortest cut texts a narrow cell can show, and what it shows instead.
constexpr const char* kNarrowTextCut = "國8...";
constexpr const char* kNarrowValueCut = "8...";
constexpr const char* kDots = "...";
constexpr const char* kTitleCut = "國...";
// The text whose height in the text font is a row's text height.
constexpr const char* kRowHeightGlyph = "國";
// Header cells and data cells are drawn a pixel in from their edges.
constexpr int kCellInset = 1;
constexpr const char* kNoValue = "--";
// A quantity is formatted as of the middle of the day (the time argument of the value formatting).
constexpr double kQuantityTime = 30000;
// The symbol types whose quantity is coloured against the comparison quantity rather than by the trade's side.
constexpr int kComparedQuantityTypes[] = {2, 3, 4, 11};
// The trade's side codes: none, at the ask, at the bid.
constexpr int kSideNone = 0;
constexpr int kSideAsk = 1;
constexpr int kSideBid = 2;
// The change's triangle: its left edge this many digit widths before the text, this many wide, from a fifth of
// the font's height below the cell top to two pixels above the font's height.
constexpr double kTriangleGapDigits = 1.8;
constexpr double kTriangleWidthDigits = 1.5;
constexpr int kTriangleTopDivisor = 5;
constexpr int kTriangleBottomGap = 2;

bool IsMatchPriceField(int field) {
  return field == kFieldLast || field == kFieldBid || field == kFieldAsk || field == MatchGridItem::kFieldKindPrice;
}

bool IsNameField(int field) {
  return field == kFieldName || field == kFieldSpecialTitle || field == kQuoteFieldNameAlt2 ||
         field == kQuoteFieldNameAlt3 || field == kQuoteFieldNameAlt4;
}

// A field the record does not carry reads the same as one whose value is missing, so callers test
// for kMissingInt only.
int ValueOf(const MatchGridItem& record, int field) {
  const MatchGridItem::Field* f = record.Find(field);
  return f != nullptr ? f->value : kMissingInt;
}

}  // namespace

// These fields use the text font, while the others, the symbol included, use the digit font.
bool CMatchGrid::IsTextField(int field) { return IsNameField(field) || field == MatchGridItem::kFieldExchange; }

bool CMatchGrid::IsLeftAligned(int field) { return field == kFieldSymbolID || IsTextField(field); }

// The exchange is a text but not a link, so it is left out here.
bool CMatchGrid::IsLinkField(int field) { return field == kFieldSymbolID || IsNameField(field); }

// Turns the base class's yes or no into 0 or -1. The timer is started only once the window exists,
// because its messages need one; OnTimer uses it to drop a stale hover.
int CMatchGrid::Create(CWnd* parent, const CRect& rect, UINT id) {
  if (!CGrid::Create(parent, rect, id)) return -1;
  SetTimer(kTimerId, kTimerMs);
  EnableColumnResize(FALSE);
  return 0;
}

void CMatchGrid::SetupFonts(const CFontRef& text, const CFontRef& digit) {
  m_textFont = text;
  m_digitFont = digit;
  // All measurements are cleared first, so a missing font leaves zeros and not the sizes of the
  // font before it.
  m_digitWidth = m_valueCut = m_textCut = m_textHeight = 0;
  CDC measure;
  // A row is as high as a wide character of the text font, which may stand taller than its Latin letters.
  if (m_textFont) m_textHeight = static_cast<int>(m_textFont->CalcTextSizeCached(&measure, kRowHeightGlyph).cy);
  if (!m_digitFont) return;
  // At least 1, so that sizes derived from the digit width do not collapse to 0. Both cut widths
  // below are measured in the digit font.
  m_digitWidth = std::max(1, m_digitFont->GetDigitWidth());
  m_valueCut = static_cast<int>(m_digitFont->CalcTextSizeCached(&measure, kNarrowValueCut).cx);
  m_textCut = static_cast<int>(m_digitFont->CalcTextSizeCached(&measure, kNarrowTextCut).cx);
}

void CMatchGrid::UpdateFonts() {
  CFontRef text, digit;
  // Without a host, or when it has no fonts to give, the present fonts and measurements stay.
  if (m_host == nullptr || !m_host->GetMatchFonts(text, digit)) return;
  SetupFonts(text, digit);
}

void CMatchGrid::SetColumnWidths(const std::vector<int>& widths) {
  // Surplus widths are ignored, and columns without a width keep theirs. The layout is updated
  // once after the loop, and UpdateWindow then paints at once instead of waiting for the next
  // paint message.
  const int count = std::min(static_cast<int>(widths.size()), GetColumnCount());
  for (int column = 0; column < count; ++column) SetColumnWidth(column, widths[static_cast<size_t>(column)], FALSE);
  UpdateLayout();
  if (GetSafeHwnd() != nullptr) UpdateWindow();
}

void CMatchGrid::SetColumnWidthIfExists(int column, int width) {
  if (column >= 0 && column < GetColumnCount()) SetColumnWidth(column, width, FALSE);
}

void CMatchGrid::MarkNewestRow(int row) {
  // The old row is released first, so that it is repainted in its ordinary ground; otherwise two
  // rows would look like the newest.
  UnmarkRow();
  m_marked = row;
  InvalidateRow(row, TRUE);
}

void CMatchGrid::UnmarkRow() {
  if (m_marked < 0) return;
  const int row = m_marked;
  // Cleared before the repaint is asked for, so a paint that follows at once already sees the row
  // as unmarked.
  m_marked = -1;
  InvalidateRow(row, TRUE);
}

// Covers the full client width from the given row's top to the bottom of the last visible row,
// leaving the header and the ground below the rows alone.
void CMatchGrid::InvalidateRowsFrom(int row) {
  CRect first, last;
  if (row < 0 || !GetRowRect(row, &first) || !GetRowRect(GetVisibleRowCount(0) - 1, &last)) return;
  CRect client;
  GetClientRect(&client);
  const CRect rows(client.left, first.top, client.right, last.bottom);
  InvalidateRect(&rows, FALSE);
}

// Decides between the whole text and bare dots. A cell wider than the cut width keeps its text,
// and DrawText shortens it if need be. With a cut width of 30 and a cell of 25, a text measuring
// 28 stays and one measuring 40 becomes dots.
std::string CMatchGrid::FitCellText(CDC& dc, int field, const std::string& text, int cellWidth) const {
  if (text.empty() || !m_digitFont) return text;
  const int cut = IsTextField(field) ? m_textCut : m_valueCut;
  // A change is judged by the cell alone, without measuring its text.
  if (field == kFieldChange) return cellWidth < cut ? kDots : text;
  if (cellWidth > cut) return text;
  const CFontRef& font = IsTextField(field) && m_textFont ? m_textFont : m_digitFont;
  // Measured only in a narrow cell: the trades' ever-new texts are not worth a measurement per cell and paint.
  CFont* old = dc.SelectObject(&font->GetFont());
  const int width = static_cast<int>(dc.GetTextExtent(text).cx);
  dc.SelectObject(old);
  return width > cut ? kDots : text;
}

int CMatchGrid::SlotOfRow(int row) {
  if (m_slots == nullptr || row < 0) return -1;
  // m_index counts the whole pages of rows that come before this grid in the slot list: with index
  // 2 and 10 visible rows, row 3 is slot 23. A slot past the end of the list gives -1.
  const size_t slot = static_cast<size_t>(row) + static_cast<size_t>(m_index) * static_cast<size_t>(GetVisibleRowCount(0));
  return slot < m_slots->size() ? static_cast<int>(slot) : -1;
}

COLORREF CMatchGrid::Colour(int index, COLORREF fallback) const {
  // The fallback serves only while no colour set is there; an index is not checked here.
  return GetColorSet() != nullptr ? GetColorSet()->GetColor(index) : fallback;
}

// Rows are as high as the text font's wide characters, which stand taller than its digits.
int CMatchGrid::GetFontHeight() {
  // Falls back in steps: the measured wide character, then the font's own height, then the fixed
  // height, so a row never has height 0.
  if (m_textHeight > 0) return m_textHeight;
  return m_textFont && m_textFont->GetHeight() > 0 ? m_textFont->GetHeight() : kFallbackFontHeight;
}

void CMatchGrid::DrawBackground(CDC& dc, const CRect& rect) {
  CRect header, part;
  // Only the part of the header inside the repaint area is filled.
  if (GetHeaderRect(&header) && part.IntersectRect(header, rect)) dc.FillSolidRect(part, Colour(kClrHeaderFace, RGB(64, 64, 64)));
  // The rows fill their own ground (DrawRow): only what lies below them is filled here, so a repaint of a few
  // rows does not fill them twice.
  int top = header.IsRectEmpty() ? rect.top : header.bottom;
  CRect last;
  if (GetColumnCount() > 0 && GetRowRect(GetVisibleRowCount(0) - 1, &last)) top = last.bottom;
  CRect below = rect;
  // Starts at the later of the two tops: with the last row ending at 180, a repaint from 0 to 200
  // fills 180 to 200, and one from 190 to 200 fills just that.
  below.top = std::max(rect.top, top);
  if (!below.IsRectEmpty()) dc.FillSolidRect(below, Colour(kClrBackground, RGB(0, 0, 0)));
}

void CMatchGrid::DrawRow(int row, const CRect& rect, CDC& dc) {
  const int slot = SlotOfRow(row);
  // A row beyond the slot list is plain background, without the alternating ground.
  if (slot < 0) {
    dc.FillSolidRect(rect, Colour(kClrBackground, RGB(0, 0, 0)));
    return;
  }
  // The newest-row mark wins over the striping; otherwise even rows get their own ground and odd
  // rows the background.
  const int ground = row == m_marked ? kClrNewestRow : row % 2 == 0 ? kClrEvenRow : kClrBackground;
  dc.FillSolidRect(rect, Colour(ground, ground == kClrNewestRow ? RGB(0, 0, 96) : ground == kClrEvenRow ? RGB(16, 16, 16) : RGB(0, 0, 0)));
  // A slot with a negative position holds no trade yet: it keeps its ground, but no cells are
  // drawn.
  if ((*m_slots)[static_cast<size_t>(slot)] < 0 || m_ring == nullptr) return;
  CGrid::DrawRow(row, rect, dc);
}

std::string CMatchGrid::FitTitle(CDC& dc, const std::string& title, int cellWidth) const {
  if (!m_textFont || title.empty()) return title;
  // The title has to have more room than its shortest cut form. If that is 30 pixels wide, a 32
  // pixel cell leaves 30 after the insets and shows dots, while a 33 pixel cell keeps the title.
  return cellWidth - 2 * kCellInset <= static_cast<int>(m_textFont->CalcTextSizeCached(&dc, kTitleCut).cx) ? kDots : title;
}

void CMatchGrid::DrawHeaderCell(int column, const CRect& rect, CDC& dc) {
  CGridColumn info;
  if (!GetColumnInfo(column, &info)) return;
  CRect face = rect;
  face.DeflateRect(kCellInset, kCellInset);
  dc.FillSolidRect(face, Colour(kClrHeaderFace, RGB(64, 64, 64)));
  dc.Draw3dRect(rect, Colour(kClrHeaderLight, RGB(128, 128, 128)), Colour(kClrHeaderDark, RGB(32, 32, 32)));
  CFont* old = m_textFont ? dc.SelectObject(&m_textFont->GetFont()) : nullptr;
  const int mode = dc.SetBkMode(TRANSPARENT);
  const COLORREF colour = dc.SetTextColor(Colour(kClrHeaderText, RGB(255, 255, 255)));
  // A column without a field counts as missing and is therefore right-aligned like a value.
  const int field = column < static_cast<int>(m_fields.size()) ? m_fields[static_cast<size_t>(column)] : kMissingInt;
  // The texts' titles stand over their left-aligned texts, the values' over their right-aligned ones.
  const UINT align = IsLeftAligned(field) ? DT_LEFT : DT_RIGHT;
  dc.DrawText(FitTitle(dc, info.title, rect.Width()), face,
              align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  dc.SetTextColor(colour);
  dc.SetBkMode(mode);
  if (old != nullptr) dc.SelectObject(old);
}

// Returns null for an empty or unknown row. The position is handed back as well, because the ring
// is asked for cell texts by position and not by record.
const MatchGridItem* CMatchGrid::RecordOfRow(int row, int& position) {
  position = -1;
  const int slot = SlotOfRow(row);
  if (slot < 0 || m_ring == nullptr) return nullptr;
  position = (*m_slots)[static_cast<size_t>(slot)];
  return position >= 0 ? m_ring->GetItem(position) : nullptr;
}

// Gives the look before any fitting to the cell width, so the text here may be longer than the one
// painted.
BOOL CMatchGrid::GetCellLook(int row, int column, CellLook& look) {
  int position = -1;
  const MatchGridItem* record = RecordOfRow(row, position);
  if (record == nullptr || column < 0 || column >= static_cast<int>(m_fields.size())) return FALSE;
  return LookOfField(*record, position, m_fields[static_cast<size_t>(column)], look);
}

// Needs m_ring to be set; callers ensure it by getting the record through RecordOfRow first. FALSE
// means that the field has no look and the cell stays bare.
BOOL CMatchGrid::LookOfField(const MatchGridItem& record, int position, int field, CellLook& look) const {
  look = CellLook();
  look.colour = Colour(kClrText, RGB(192, 192, 192));
  if (field == kMissingInt) return FALSE;
  std::string text;
  const int value = m_ring->GetItemText(position, field, text, -1);
  if (IsLinkField(field)) {
    // A name that is empty falls back to the symbol, so that the link still has something to show
    // and to click.
    if (field == kFieldSymbolID || text.empty()) m_ring->GetItemText(position, kFieldSymbolID, text, 0);
    look.text = text;
    if (GetColorSet() != nullptr) look.colour = GetSymbolColor(record.symbolId, GetColorSet());
    return TRUE;
  }
  if (IsMatchPriceField(field)) {
    // Prices below 1 count as absent: they show the no-value text in the default colour, without a
    // background.
    if (value == kMissingInt || value < 1) {
      look.text = kNoValue;
    } else {
      look.text = text;
      PriceLook(record, value, look);
    }
    return TRUE;
  }
  switch (field) {
    case kTickFieldTime:
      look.text = text;
      look.colour = Colour(kClrUnchanged, RGB(255, 255, 255));
      return TRUE;
    case kTickFieldVolume:
    case kFieldTotalVolume:
      look.text = text;
      QuantityLook(record, field, value, look);
      return TRUE;
    case kFieldChange:
    case kFieldChangeRatio:
      if (value == kMissingInt) {
        look.text = kNoValue;
        return TRUE;
      }
      look.text = text;
      // Only the sign is kept. It picks the colour here and the triangle's orientation in
      // DrawCell; an unchanged value keeps the default text colour and gets no triangle.
      look.direction = value > 0 ? 1 : value < 0 ? -1 : 0;
      if (look.direction != 0) look.colour = Colour(look.direction > 0 ? kClrUp : kClrDown, RGB(255, 0, 0));
      return TRUE;
    case MatchGridItem::kFieldExchange:
      look.text = value == kMissingInt ? std::string(kNoValue) : text;
      return TRUE;
    default:
      return FALSE;
  }
}

void CMatchGrid::PriceLook(const MatchGridItem& record, int value, CellLook& look) const {
  const int reference = ValueOf(record, kFieldReference);
  // Without a usable reference the change counts as 0. A price of 5050 against a reference of 5000
  // gives 50. The state found from it and the limit prices sets both text and background colour.
  const int change = reference != kMissingInt && reference >= 1 ? value - reference : 0;
  const int state = MatchPriceStateOf(value, change, record.limitUp, record.limitDown);
  // A negative index means no background of its own; DrawCell then leaves the row's ground
  // visible.
  look.back = MatchPriceBackColor(state);
  look.colour = Colour(state == kPricePlain ? kClrUnchanged : MatchPriceTextColor(state), RGB(255, 255, 255));
}

void CMatchGrid::QuantityLook(const MatchGridItem& record, int field, int value, CellLook& look) const {
  // An emerging stock's quantity keeps the units and fractions its record was made with.
  if (record.symbolType != MatchGridItem::kTypeEmerging) {
    if (value == kMissingInt || value < 0) {
      look.text = kNoValue;
    } else if (value == 0) {
      look.text = "0";
    } else {
      const int unit = ValueOf(record, MatchGridItem::kFieldUnit);
      // A record without a unit is formatted with a unit of 1.
      FormatStockValue(record.symbolId, record.symbolType, record.subType, look.text, value, kTickFieldVolume,
                       kQuantityTime, unit == kMissingInt ? 1 : unit, nullptr, FALSE);
    }
  }
  // A total is not a single trade, so it takes the unchanged colour whatever the side; a missing
  // quantity keeps the default colour.
  if (field == kFieldTotalVolume || value == kMissingInt) {
    if (field == kFieldTotalVolume) look.colour = Colour(kClrUnchanged, RGB(255, 255, 255));
    return;
  }
  int colour = -1;
  if (std::find(std::begin(kComparedQuantityTypes), std::end(kComparedQuantityTypes), record.symbolType) !=
      std::end(kComparedQuantityTypes)) {
    const int compared = ValueOf(record, kFieldPreviousPrice);
    const bool present = compared != kMissingInt;
    // Against a comparison value of 500, a quantity of 600 is coloured up, 400 down and 500
    // unchanged. A missing comparison value also gives unchanged.
    colour = present && 0 < compared && compared < value ? kClrUp
             : present && 0 < value && value < compared  ? kClrDown
                                                          : kClrUnchanged;
  } else {
    const MatchGridItem::Field* side = record.Find(kTickFieldSide);
    // A missing or empty side gives -1, because atoi would turn empty text into 0, which is the
    // code for no side. Unknown codes end at -1 too and keep the default colour.
    const int code = side != nullptr && !side->text.empty() ? std::atoi(side->text.c_str()) : -1;
    colour = code == kSideNone ? kClrUnchanged : code == kSideAsk ? kClrUp : code == kSideBid ? kClrDown : -1;
  }
  if (colour >= 0) look.colour = Colour(colour, RGB(255, 255, 255));
}

// Expects a direction other than 0 and the text already fitted, since the triangle is placed from
// that text's width. On return the box begins right of the triangle, so the text cannot run over
// it.
void CMatchGrid::DrawChangeTriangle(CDC& dc, const CellLook& look, CRect& box) const {
  const int digit = m_digitFont ? m_digitWidth : 8;
  const int fontHeight = m_digitFont && m_digitFont->GetHeight() > 0 ? m_digitFont->GetHeight() : kFallbackFontHeight;
  // The changes' few texts are measured once each.
  const int textWidth = static_cast<int>(m_digitFont ? m_digitFont->CalcTextSizeCached(&dc, look.text).cx
                                                     : dc.GetTextExtent(look.text).cx);
  // With a digit width of 8, a box ending at 100 and a text 30 wide, the gap is 14 and the left
  // edge 100 - 14 - 30 = 56; the triangle is 12 wide, so the box then begins at 68. In a tight
  // cell the left edge stops at the box's own.
  const int left = std::max(box.left, box.right - static_cast<int>(kTriangleGapDigits * digit) - textWidth);
  const int width = static_cast<int>(kTriangleWidthDigits * digit);
  // Too narrow for the triangle: nothing is drawn and the text keeps the whole box.
  if (left + width > box.right) return;
  const int top = box.top + fontHeight / kTriangleTopDivisor;
  const int bottom = box.top + fontHeight - kTriangleBottomGap;
  // Filled a pixel row at a time, each row as wide as the triangle is there: solid fills of whole pixels draw the
  // same shape as a polygon at a fraction of its cost, and a change cell is drawn with every trade.
  const int rows = bottom - top;
  for (int r = 0; r < rows; ++r) {
    // Counts rows from the tip, which is at the top for a rise and at the bottom for a fall.
    const int fromApex = look.direction > 0 ? r : rows - 1 - r;
    // With 11 rows and width 12 the half width grows from 0 at the tip to 12 * 10 / 20 = 6 at the
    // base, so the fills are 1 to 13 pixels wide. The test for a single row avoids a division by
    // zero.
    const int half = rows > 1 ? (width * fromApex) / (2 * (rows - 1)) : width / 2;
    const int centre = left + width / 2;
    dc.FillSolidRect(CRect(centre - half, top + r, centre + half + 1, top + r + 1), look.colour);
  }
  box.left = left + width;
}

void CMatchGrid::DrawCell(int row, int column, const CRect& rect, CDC& dc) {
  int position = -1;
  const MatchGridItem* record = RecordOfRow(row, position);
  if (record == nullptr || column < 0 || column >= static_cast<int>(m_fields.size())) return;
  const int field = m_fields[static_cast<size_t>(column)];
  CellLook look;
  if (!LookOfField(*record, position, field, look)) return;
  CRect box = rect;
  box.DeflateRect(kCellInset, kCellInset);
  const CFontRef& font = IsTextField(field) ? m_textFont : m_digitFont;
  CFont* old = font ? dc.SelectObject(&font->GetFont()) : nullptr;
  const int mode = dc.SetBkMode(TRANSPARENT);
  // Filled over the whole cell and before any text or triangle, which it would otherwise cover.
  if (look.back >= 0) dc.FillSolidRect(rect, Colour(look.back, RGB(255, 0, 0)));
  dc.SetTextColor(look.colour);
  // Fitted before the triangle is drawn, because its place depends on the final text. FitCellText
  // puts the selected font back, so the drawing below still uses the cell's font.
  look.text = FitCellText(dc, field, look.text, box.Width());
  if (field == kFieldChange && look.direction != 0 && m_showUpDownSymbol) DrawChangeTriangle(dc, look, box);
  const UINT align = IsLeftAligned(field) ? DT_LEFT : DT_RIGHT;
  dc.DrawText(look.text, box, align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  if (IsLinkField(field) && row == m_hoverRow && column == m_hoverColumn && !look.text.empty()) {
    // The link's underline: as wide as the text, on the cell's bottom row, in the text's colour.
    const int width = std::min(static_cast<int>(dc.GetTextExtent(look.text).cx), box.Width());
    const int left = align == DT_LEFT ? box.left : box.right - width;
    dc.FillSolidRect(CRect(left, box.bottom - 1, left + width, box.bottom), look.colour);
  }
  dc.SetTextColor(Colour(kClrBackground, RGB(0, 0, 0)));
  dc.SetBkMode(mode);
  if (old != nullptr) dc.SelectObject(old);
}

// Fills symbol only on TRUE; row, column and cell may already have been written when the answer is
// FALSE, so callers must not use them then.
BOOL CMatchGrid::LinkHitTest(CPoint point, std::string& symbol, int& row, int& column, CRect& cell) {
  if (!HitTest(point.x, point.y, &row, &column, &cell) || column < 0 || column >= static_cast<int>(m_fields.size()))
    return FALSE;
  const int field = m_fields[static_cast<size_t>(column)];
  int position = -1;
  const MatchGridItem* record = RecordOfRow(row, position);
  if (!IsLinkField(field) || record == nullptr) return FALSE;
  CellLook look;
  // The answer can be ignored, because link fields always have a look.
  LookOfField(*record, position, field, look);
  // Over the text only: from the cell's left edge to the end of the text, measured in the text font.
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  const CFontRef& font = m_textFont ? m_textFont : m_digitFont;
  const int width = font ? static_cast<int>(font->CalcTextSizeCached(&dc, look.text).cx) : 0;
  // With the cell's left edge at 100 and a text 40 wide, x from 100 to 140 hits and 141 misses.
  if (point.x < cell.left || point.x >= cell.left + kCellInset + width) return FALSE;
  symbol = record->symbolId;
  return TRUE;
}

void CMatchGrid::InvalidateCell(int row, int column) {
  CRect cell;
  // Indices of -1 are accepted and do nothing, so callers need not ask whether a cell was hovered.
  if (row >= 0 && column >= 0 && GetCellRect(row, column, &cell)) InvalidateRect(&cell, FALSE);
}

void CMatchGrid::ClearHover() {
  // The cell is invalidated before its indices are lost; the paint comes later and finds no hover,
  // so the underline goes.
  InvalidateCell(m_hoverRow, m_hoverColumn);
  m_hoverRow = m_hoverColumn = -1;
}

void CMatchGrid::OnMouseMove(UINT flags, CPoint point) {
  std::string symbol;
  int row = -1, column = -1;
  CRect cell;
  if (LinkHitTest(point, symbol, row, column, cell)) {
    if (m_host != nullptr) m_host->SetPointedSymbol(symbol);
    // Moving within the same link repaints nothing. On a change both cells are repainted, the old
    // one to lose its underline and the new one to gain it.
    if (row != m_hoverRow || column != m_hoverColumn) {
      InvalidateCell(m_hoverRow, m_hoverColumn);
      m_hoverRow = row;
      m_hoverColumn = column;
      InvalidateCell(row, column);
    }
  } else if (m_hoverRow >= 0) {
    ClearHover();
  }
  CQuoteDraw::OnMouseMove(flags, point);
}

void CMatchGrid::OnLButtonDown(UINT flags, CPoint point) {
  std::string symbol;
  int row = -1, column = -1;
  CRect cell;
  if (LinkHitTest(point, symbol, row, column, cell)) {
    if (m_host != nullptr) {
      // The host learns the pointed symbol first, before the two calls that act on the click.
      m_host->SetPointedSymbol(symbol);
      m_host->ShowSymbolInPage(std::string());
      m_host->SyncSymbol(symbol, false);
    }
    m_hoverRow = row;
    m_hoverColumn = column;
  }
  CQuoteDraw::OnLButtonDown(flags, point);
}

void CMatchGrid::OnLButtonDblClk(UINT flags, CPoint point) {
  std::string symbol;
  int row = -1, column = -1;
  CRect cell;
  // Windows reports the first press of a double click as an ordinary button press, so
  // OnLButtonDown has already run by now. This call differs in passing true to SyncSymbol.
  if (LinkHitTest(point, symbol, row, column, cell) && m_host != nullptr) {
    m_host->SetPointedSymbol(symbol);
    m_host->SyncSymbol(symbol, true);
  }
  CQuoteDraw::OnLButtonDblClk(flags, point);
}

void CMatchGrid::OnContextMenu(CPoint screen) {
  CPoint point = screen;
  ScreenToClient(m_hWnd, &point);
  std::string symbol;
  int row = -1, column = -1;
  CRect cell;
  if (LinkHitTest(point, symbol, row, column, cell)) {
    if (m_host != nullptr) m_host->SetPointedSymbol(symbol);
    // Makes the clicked link the hovered cell, so that it counts as hovered while its menu is
    // open.
    m_hoverRow = row;
    m_hoverColumn = column;
    int position = -1;
    const MatchGridItem* record = RecordOfRow(row, position);
    // A record whose type is -1 gets no symbol menu, and the pane's menu is not shown in its place
    // either.
    if (record != nullptr && record->symbolType != -1 && m_host != nullptr) {
      // The menu opens at the cell's lower left corner and not at the mouse, so the link stays
      // readable; the corner is turned back into screen coordinates for it.
      CPoint corner(cell.left, cell.bottom);
      ClientToScreen(m_hWnd, &corner);
      m_host->ShowSymbolMenu(corner, record->listIndex);
    }
    return;
  }
  // Away from a link the hover is dropped before the pane's menu opens, so no underline suggests
  // that the menu belongs to a symbol.
  ClearHover();
  if (m_host != nullptr) m_host->ShowPaneMenu(screen);
}

void CMatchGrid::OnTimer(UINT_PTR id) {
  if (id != kTimerId) {
    CQuoteDraw::OnTimer(id);
    return;
  }
  // While the host reports a pause the hover is kept, wherever the mouse is.
  if (m_hoverRow < 0 || (m_host != nullptr && m_host->IsMatchMonitorPaused())) return;
  // The underline stays while the mouse is over the grid (a menu opened from it holds the mouse elsewhere and
  // the hover with it until the next tick after it closed).
  CPoint cursor;
  CRect window;
  GetWindowRect(&window);
  // Once the mouse has left the window no more mouse moves arrive, so OnMouseMove cannot clear the
  // hover; comparing the cursor with the window on each tick does it instead.
  if (GetCursorPos(&cursor) && window.PtInRect(cursor)) return;
  ClearHover();
}

LRESULT CMatchGrid::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CONTEXTMENU) {
    // The coordinates are read as signed numbers, because monitors left of or above the primary
    // one have negative positions. Returning 0 here keeps the default handling from passing the
    // message on to the parent.
    OnContextMenu(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
    return 0;
  }
  return CQuoteDraw::WindowProc(message, wParam, lParam);
}

void CMatchGrid::OnSize(UINT type, int cx, int cy) {
  // Stored before the base class handles the size, so code run from there already finds this
  // count.
  m_sizedRows = GetVisibleRowCount(0);
  CQuoteDraw::OnSize(type, cx, cy);
}
