/*
 * Keeps a text, colour, format and font per cell in parallel arrays, column after column, and
 * draws them in one pass. SetSize comes first, since it drops the texts and resets the other
 * arrays, and the setters fill them for the size of that moment. Draw then measures the columns
 * into m_measured, has the virtual LayoutMeasured turn these into the first row's cells in
 * m_layout, and DrawCells steps down from there. An array shorter than the cell count or an empty
 * layout makes DrawCells draw nothing.
 */
#include "controls/DataTable.h"

#include <algorithm>
#include <utility>

#include "platform/ui/DC.h"
#include "platform/ui/Font.h"

namespace {

// The texts the table measures one full-width character and one digit by.
constexpr const char* kWideText = "國";
constexpr const char* kDigitText = "0";
// The face of the built-in fonts.
constexpr const char* kBuiltInFace = "新細明體";

// The number of characters of a UTF-8 text (every byte that does not continue a character).
size_t CharacterCount(const std::string& text) {
  // Continuation bytes have the form 10xxxxxx, so masking with 0xC0 leaves 0x80 for them; a
  // three-byte character counts once, by its lead byte.
  return static_cast<size_t>(std::count_if(text.begin(), text.end(),
                                           [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

CRect MeasureText(CDC* dc, CFont* font, const std::string& text) {
  // Without a font the text is measured in whatever the DC has selected. DT_CALCRECT only sizes
  // the rectangle and draws nothing.
  CFont* old = font != nullptr ? dc->SelectObject(font) : nullptr;
  CRect rect(0, 0, 0, 0);
  dc->DrawText(text, &rect, DT_CALCRECT | DT_SINGLELINE);
  if (old != nullptr) dc->SelectObject(old);
  return rect;
}

}  // namespace

CDataTable::CDataTable() { MakeBuiltInFonts(); }

CDataTable::CDataTable(int rows, int columns) {
  MakeBuiltInFonts();
  SetSize(rows, columns);
}

CDataTable::CDataTable(const CDataTable& other) = default;

// The parameter is already a copy, so self-assignment works and the old contents go with it when
// it is destroyed.
CDataTable& CDataTable::operator=(CDataTable other) {
  swap(other);
  return *this;
}

CDataTable::~CDataTable() = default;

// Every member has to be listed here, since assignment relies on it. The raw font pointers must
// travel with the shared pointers that keep the built-in fonts alive.
void CDataTable::swap(CDataTable& other) noexcept {
  using std::swap;
  swap(m_rows, other.m_rows);
  swap(m_columns, other.m_columns);
  swap(m_colorPerColumn, other.m_colorPerColumn);
  swap(m_fontPerColumn, other.m_fontPerColumn);
  swap(m_formatPerColumn, other.m_formatPerColumn);
  swap(m_wideSize, other.m_wideSize);
  swap(m_digitSize, other.m_digitSize);
  swap(m_textFont, other.m_textFont);
  swap(m_digitFont, other.m_digitFont);
  swap(m_formats, other.m_formats);
  swap(m_fonts, other.m_fonts);
  swap(m_texts, other.m_texts);
  swap(m_colors, other.m_colors);
  swap(m_measured, other.m_measured);
  swap(m_padded, other.m_padded);
  swap(m_layout, other.m_layout);
  swap(m_ownText, other.m_ownText);
  swap(m_ownDigit, other.m_ownDigit);
}

void CDataTable::MakeBuiltInFonts() {
  LOGFONT lf;
  lf.lfHeight = kBuiltInFontHeight;
  lf.lfWeight = kBuiltInFontWeight;
  lf.lfCharSet = 0;
  lf.lfFaceName = kBuiltInFace;
  m_ownText = std::make_shared<CFont>();
  m_ownDigit = std::make_shared<CFont>();
  m_ownText->CreateFontIndirect(&lf);
  m_ownDigit->CreateFontIndirect(&lf);
  m_textFont = m_ownText.get();
  m_digitFont = m_ownDigit.get();
}

void CDataTable::SetSize(int rows, int columns) {
  m_rows = std::max(0, rows);
  m_columns = std::max(0, columns);
  m_formats.assign(CellCount(), kDefaultFormat);
  // Cells take the text font of this moment; a later SetMeasureFonts leaves them with the old one
  // until SetSize or SetFonts runs again.
  m_fonts.assign(CellCount(), m_textFont);
  // The texts come only from SetTexts: a table drawn before them draws nothing.
  m_texts.clear();
  m_colors.assign(CellCount(), kDefaultColor);
}

// The table keeps only the pointers, so the caller's fonts must outlive their use here. A null
// text font makes SetFonts empty the cell fonts, and then no cell is drawn.
void CDataTable::SetMeasureFonts(CFont* textFont, CFont* digitFont) {
  m_textFont = textFont;
  m_digitFont = digitFont;
}

void CDataTable::SetTexts(const std::vector<std::string>* texts) {
  m_texts.clear();
  if (texts == nullptr || texts->empty()) return;
  m_texts.assign(CellCount(), std::string());
  for (size_t i = 0; i < m_texts.size() && i < texts->size(); ++i) m_texts[i] = (*texts)[i];
}

// Fills one value per cell: a column's own entry when given one per column, else the default.
template <typename T>
static void FillPerColumn(std::vector<T>& cells, const std::vector<T>* perColumn, int rows, int columns, T fallback) {
  cells.assign(static_cast<size_t>(rows) * static_cast<size_t>(columns), fallback);
  if (perColumn == nullptr) return;
  for (int c = 0; c < columns; ++c) {
    if (static_cast<size_t>(c) >= perColumn->size()) break;
    // With 3 rows, column 1 fills entries 3 to 5. Columns beyond the end of a short list keep the
    // fallback.
    for (int r = 0; r < rows; ++r) cells[static_cast<size_t>(c * rows + r)] = (*perColumn)[static_cast<size_t>(c)];
  }
}

void CDataTable::SetColors(const std::vector<COLORREF>* colors) {
  // The flag lets DrawCells set the colour once, at a column's first row. That holds for a short
  // list too, because the remaining columns are filled with one default.
  m_colorPerColumn = colors != nullptr ? TRUE : FALSE;
  FillPerColumn(m_colors, colors, m_rows, m_columns, kDefaultColor);
}

void CDataTable::SetFormats(const std::vector<UINT>* formats) {
  m_formatPerColumn = formats != nullptr ? TRUE : FALSE;
  FillPerColumn(m_formats, formats, m_rows, m_columns, kDefaultFormat);
}

void CDataTable::SetFonts(const std::vector<CFont*>* fonts) {
  m_fontPerColumn = fonts != nullptr ? TRUE : FALSE;
  m_fonts.clear();
  if (m_textFont == nullptr) return;
  FillPerColumn(m_fonts, fonts, m_rows, m_columns, m_textFont);
}

int CDataTable::GetTotalWidth() const {
  if (m_measured.empty()) return -1;
  int total = 0;
  for (const CRect& rect : m_measured) total += rect.Width();
  return total;
}

BOOL CDataTable::Draw(CDC* dc, const CRect& rect) {
  if (dc == nullptr || rect.IsRectEmpty() || m_texts.empty()) return FALSE;
  // Both sizes are needed further on: Measure pads the columns by the wide character, and
  // DrawCells passes both to ShortenText.
  m_wideSize = MeasureText(dc, m_textFont, kWideText);
  m_digitSize = MeasureText(dc, m_digitFont, kDigitText);
  Measure(dc);
  // Cleared first so that a refused layout leaves no old cells to draw; Draw still returns TRUE
  // then.
  m_layout.clear();
  if (m_columns > 0 && !m_padded.empty()) LayoutMeasured(rect.left, rect.top, rect.right, rect.bottom);
  DrawCells(dc, rect);
  return TRUE;
}

void CDataTable::Measure(CDC* dc) {
  m_measured.assign(static_cast<size_t>(m_columns), CRect());
  m_padded.assign(static_cast<size_t>(m_columns), CRect());
  int height = 0;
  const bool columnFonts = m_fontPerColumn && m_fonts.size() >= static_cast<size_t>(m_columns);
  for (int c = 0; c < m_columns; ++c) {
    int longest = -1;
    size_t chars = 0;
    for (int r = 0; r < m_rows; ++r) {
      // Unchecked indexing relies on m_texts being either empty, which Draw turns away, or exactly
      // CellCount() long.
      const size_t n = CharacterCount(m_texts[static_cast<size_t>(Cell(c, r))]);
      // The longest text is the one with the most characters, not the most pixels; on a tie the
      // upper row stays.
      if (longest < 0 || n > chars) {
        longest = Cell(c, r);
        chars = n;
      }
    }
    CRect measured;
    if (longest >= 0) {
      const std::string& text = m_texts[static_cast<size_t>(longest)];
      if (columnFonts) {
        measured = MeasureText(dc, m_fonts[static_cast<size_t>(Cell(c, 0))], text);
      } else {
        // Fonts may differ from row to row, so the longest text is measured in each row's font and
        // the widest result kept.
        for (int r = 0; r < m_rows; ++r) {
          CFont* font = static_cast<size_t>(Cell(c, r)) < m_fonts.size() ? m_fonts[static_cast<size_t>(Cell(c, r))]
                                                                          : m_textFont;
          const CRect one = MeasureText(dc, font, text);
          if (one.Width() > measured.Width() || measured.IsRectNull()) measured = one;
        }
      }
    }
    height = std::max(height, measured.Height());
    if (measured.Width() > 0) {
      m_measured[static_cast<size_t>(c)] = measured;
      CRect padded = measured;
      padded.right += m_wideSize.Width();
      m_padded[static_cast<size_t>(c)] = padded;
    }
  }
  // All columns get the same height, that of the tallest text plus the padding: 15 pixels of text
  // make rows of 19.
  for (std::vector<CRect>* rects : {&m_measured, &m_padded})
    for (CRect& rect : *rects) rect.bottom = rect.top + height + kRowPadding;
}

BOOL CDataTable::LayoutMeasured(int left, int top, int right, int /*bottom*/) {
  if (m_columns <= 0 || m_measured.empty()) return FALSE;
  const int total = GetTotalWidth();
  if (total <= 0) return FALSE;
  const int spare = (right - left) - total;
  int widened = 0;
  for (const CRect& rect : m_measured) widened += rect.Width() >= 1 ? 1 : 0;
  // Columns of 40 and 60 in a width of 151 leave 51 spare, so each gets 25 more and one pixel
  // stays unused. Without spare width they keep their measured widths and may run past the right
  // edge, where DrawCells cuts them.
  const int extra = spare > 0 && widened > 0 ? spare / widened : 0;
  m_layout.clear();
  int x = left;
  for (const CRect& rect : m_measured) {
    m_layout.emplace_back(x, top, x + rect.Width() + extra, top + rect.Height());
    x = m_layout.back().right;
  }
  return TRUE;
}

BOOL CDataTable::LayoutEqual(const CRect& rect) {
  if (m_columns <= 0 || m_measured.empty() || rect.IsRectEmpty()) return FALSE;
  // Rounded down: three columns in 100 pixels are 33 wide and the last pixel stays free. The row
  // height comes from an earlier Measure, without which this returns FALSE.
  const int width = rect.Width() / m_columns;
  const int height = m_measured.front().Height();
  m_layout.clear();
  for (int c = 0; c < m_columns; ++c)
    m_layout.emplace_back(rect.left + c * width, rect.top, rect.left + (c + 1) * width, rect.top + height);
  return TRUE;
}

std::string CDataTable::ShortenText(const std::string& text, int textWidth, int w, int digitWidth, int wideWidth) {
  if (text.empty()) return text;
  // With a digit 8 and a wide character 16 wide, a longer text shows whole in cells over 24, as
  // ".." from 17 to 24, as "." from 8 to 16 and not at all below. The text's width is not compared
  // with the cell's; DrawText's end ellipsis cuts what still overflows.
  if (textWidth > digitWidth) {
    if (wideWidth * 3 / 2 < w && w > wideWidth) return text;
    if (w > wideWidth) return "..";
    return w >= digitWidth ? "." : std::string();
  }
  // A text no wider than a digit shows whole in cells over 8, as "." from 4 to 8 and not at all
  // below 4.
  if (w > digitWidth) return text;
  if (w < digitWidth / 2) return std::string();
  return ".";
}

void CDataTable::DrawCells(CDC* dc, const CRect& target) {
  const size_t cells = CellCount();
  if (m_texts.size() < cells || m_colors.size() < cells || m_formats.size() < cells || m_fonts.size() < cells ||
      m_layout.empty() || cells == 0)
    return;
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  const COLORREF oldColor = dc->GetTextColor();
  CFont* oldFont = nullptr;
  bool fontSelected = false;
  auto useFont = [&](CFont* font) {
    if (font == nullptr) return;
    CFont* previous = dc->SelectObject(font);
    // Only the first selection returns the DC's own font; later ones return fonts of this table,
    // which must not be restored at the end.
    if (!fontSelected) {
      oldFont = previous;
      fontSelected = true;
    }
  };
  for (int c = 0; c < m_columns && static_cast<size_t>(c) < m_layout.size(); ++c) {
    CRect cell = m_layout[static_cast<size_t>(c)];
    // Cut to the target before the text is shortened, so ShortenText judges by the width that can
    // be seen.
    cell.right = std::min(cell.right, target.right);
    if (cell.Width() <= 0) break;
    UINT format = kDefaultFormat;
    // A row is drawn only when it ends above the target's bottom: 19-pixel rows in a target 50
    // high give two, since the third would end at 57.
    for (int r = 0; r < m_rows && cell.bottom < target.bottom; ++r) {
      const size_t i = static_cast<size_t>(Cell(c, r));
      if (r == 0 || !m_fontPerColumn) useFont(m_fonts[i]);
      if (r == 0 || !m_formatPerColumn) format = m_formats[i];
      if (r == 0 || !m_colorPerColumn) dc->SetTextColor(m_colors[i]);
      const std::string& text = m_texts[i];
      // The extent depends on the selected font, so this has to follow useFont.
      const int textWidth = text.empty() ? 0 : dc->GetTextExtent(text).cx;
      const std::string shown = ShortenText(text, textWidth, cell.Width(), m_digitSize.Width(), m_wideSize.Width());
      CRect place = cell;
      dc->DrawText(shown, &place, format | DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER);
      cell.OffsetRect(0, cell.Height());
    }
  }
  if (fontSelected && oldFont != nullptr) dc->SelectObject(oldFont);
  dc->SetTextColor(oldColor);
  dc->SetBkMode(oldMode);
}
