/*
 * Keeps a grid of Big5 bytes and paints it with one column per byte. The calls build on one
 * another: Create makes the window, SetTextFont measures the cell, SetGridSize sizes the window by
 * that cell and creates the rows, and the write methods then change a row's text, spans or rule.
 * Painting reads the same rows through DrawGrid, by way of an offscreen DC when there is one.
 * SetColoredText repaints its row and SetText does so on request; after ClearRow, ClearSpan,
 * SetRowLine or ResetRows the caller has to ask for the repaint.
 */
#include "pages/modules/TextWnd.h"

#include <algorithm>

#include "config/ColorSet.h"
#include "ext/base/KVLog.h"
#include "pages/panes/PaneHost.h"
#include "platform/core/CodePage.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/OffscreenDC.h"
#include "platform/ui/WindowPlacement.h"

namespace {

constexpr BYTE kProofQuality = 2;  // PROOF_QUALITY

// A trail byte can lie in this range too, so the test holds only for a byte known to start a
// character. That is why CharStarts and WholeCharPrefix walk from the first byte.
bool IsBig5Lead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// Where each character of a row starts: true at the first byte of a character (a lead byte and its trail, or a
// single byte).
std::vector<bool> CharStarts(const std::string& row) {
  std::vector<bool> starts(row.size(), false);
  for (size_t i = 0; i < row.size();) {
    starts[i] = true;
    // A lead byte at the very end of the row has no trail and counts as one byte, which keeps the
    // walk inside the row.
    i += IsBig5Lead(static_cast<unsigned char>(row[i])) && i + 1 < row.size() ? 2 : 1;
  }
  return starts;
}

// The number of bytes of text, at most limit, that end on a whole character.
size_t WholeCharPrefix(std::string_view text, size_t limit) {
  size_t i = 0;
  while (i < text.size() && i < limit) {
    const size_t width = IsBig5Lead(static_cast<unsigned char>(text[i])) ? 2 : 1;
    // Two double-byte characters with limit 3 give 2, because the second would end at byte 4.
    if (i + width > limit || i + width > text.size()) break;
    i += width;
  }
  return i;
}

}  // namespace

CTextWnd::~CTextWnd() = default;

BOOL CTextWnd::Create(const std::string& text, DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  return CWnd::Create("Static", text, style & ~(WS_BORDER | WS_MAXIMIZEBOX), rect, parent, id);
}

BOOL CTextWnd::SetTextFont(const std::string& face) {
  if (GetSafeHwnd() == nullptr) return FALSE;
  auto font = std::make_unique<CFont>();
  // Height 0 asks for the default size. When the call fails, the previous font and its
  // measurements stay in place.
  if (!font->CreateFont(0, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, kProofQuality, 0, face)) return FALSE;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(font.get());
  // A monospaced face: every half-width cell is as wide as a digit, a double-byte character two cells.
  m_charWidth = std::max(1, static_cast<int>(dc.GetTextExtent("0").cx));
  m_lineHeight = std::max(1, static_cast<int>(dc.GetTextExtent("國").cy));
  // Where a double-byte character is exactly two cells wide, a row draws as one text.
  m_evenWidths = dc.GetTextExtent("國").cx == 2 * m_charWidth && dc.GetTextExtent("0000000000").cx == 10 * m_charWidth;
  m_font = std::move(font);
  return TRUE;
}

BOOL CTextWnd::SetGridSize(int rows, int columns) {
  if (GetSafeHwnd() == nullptr || rows <= 0 || columns <= 0) return FALSE;
  // The window's place in its parent stays; only its size follows the grid.
  CRect place;
  GetWindowRect(&place);
  if (CWnd* parent = GetParent()) ScreenToClient(parent->GetSafeHwnd(), &place);
  // Cells 8 wide and 16 high with 24 rows of 80 columns give a window of 640 by 384. Before
  // SetTextFont both measures are 0, and so is the size.
  MoveWindow(place.left, place.top, columns * m_charWidth, rows * m_lineHeight, FALSE);
  m_rows = rows;
  m_columns = columns;
  return ResetRows();
}

BOOL CTextWnd::ResetRows() {
  if (m_rows <= 0 || m_columns <= 0) return FALSE;
  // With an unchanged count the row objects are reused and pointers from GetRow stay valid; a new
  // count destroys them.
  if (static_cast<int>(m_rowSpecs.size()) != m_rows) {
    m_rowSpecs.clear();
    for (int r = 0; r < m_rows; ++r) m_rowSpecs.push_back(std::make_unique<CRowSpec>());
  }
  for (auto& row : m_rowSpecs) {
    row->text.assign(static_cast<size_t>(m_columns), ' ');
    row->ruleWidth = 0;
    row->ruleColor = kColorRule;
    row->spans.clear();
  }
  return TRUE;
}

const CRowSpec* CTextWnd::GetRow(int row) const {
  if (row < 0 || row >= static_cast<int>(m_rowSpecs.size())) return nullptr;
  return m_rowSpecs[static_cast<size_t>(row)].get();
}

std::string CTextWnd::GetRowText(int row) const {
  const CRowSpec* spec = GetRow(row);
  return spec != nullptr ? ToUtf8(spec->text, CodePage::Big5) : std::string();
}

int CTextWnd::WriteRowBytes(std::string& text, int column, std::string_view bytes) {
  if (column < 0 || column >= static_cast<int>(text.size())) return 0;
  const size_t room = text.size() - static_cast<size_t>(column);
  const size_t count = WholeCharPrefix(bytes, std::min(room, bytes.size()));
  // The character starts are taken before the row changes, since the blanks and the copy would
  // alter the walk. Writing "xy" at column 1 over two double-byte characters covers bytes 1 and 2;
  // bytes 0 and 3 are the halves left over and become blanks.
  const std::vector<bool> starts = CharStarts(text);
  const size_t begin = static_cast<size_t>(column);
  const size_t end = begin + count;
  // A character the write cuts in two keeps neither half.
  if (begin > 0 && !starts[begin]) text[begin - 1] = ' ';
  if (end < text.size() && !starts[end]) text[end] = ' ';
  std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count), text.begin() + column);
  // A lead byte the text's own end left without its trail shows as a blank.
  if (count < std::min(room, bytes.size()) && end < text.size()) text[end] = ' ';
  return static_cast<int>(count);
}

std::vector<CTextWnd::RunPiece> CTextWnd::SplitPageRun(int position, int length, int rows, int columns) {
  std::vector<RunPiece> pieces;
  if (position < 0 || length <= 0 || rows <= 0 || columns <= 0) return pieces;
  long long done = 0;
  while (done < length) {
    // done is 64-bit, so position + done does not overflow an int. With 80 columns, position 78
    // and length 5 give 2 bytes at row 0, column 78, then 3 bytes at row 1, column 0, offset 2.
    const long long at = position + done;
    const long long row = at / columns;
    if (row >= rows) break;  // a run beyond the last row stops there
    const int column = static_cast<int>(at % columns);
    const int count = static_cast<int>(std::min<long long>(length - done, columns - column));
    pieces.push_back({static_cast<int>(row), column, static_cast<int>(done), count});
    done += count;
  }
  return pieces;
}

BOOL CTextWnd::SetText(int row, int column, std::string_view bytes, BOOL repaint) {
  if (!IsValidCell(row, column) || row >= static_cast<int>(m_rowSpecs.size())) return FALSE;
  WriteRowBytes(m_rowSpecs[static_cast<size_t>(row)]->text, column, bytes);
  if (repaint) InvalidateRow(row);
  return TRUE;
}

void CTextWnd::InvalidateRow(int row) {
  if (GetSafeHwnd() == nullptr) return;
  // The smallest part known to have changed: the row.
  const CRect rect(0, row * m_lineHeight, m_columns * m_charWidth, (row + 1) * m_lineHeight);
  InvalidateRect(&rect, FALSE);
}

BOOL CTextWnd::SetColoredText(int row, int column, std::string_view bytes, int textColor, int backColor) {
  if (!SetText(row, column, bytes, FALSE)) return FALSE;
  // The span is cut at the row's end: 5 bytes at column 78 of 80 give length 2. ClearSpan cuts the
  // same way, so the same column and length find this span again.
  const int length = std::min(static_cast<int>(bytes.size()), m_columns - column);
  std::vector<CCharSpec>& spans = m_rowSpecs[static_cast<size_t>(row)]->spans;
  auto it = std::find_if(spans.begin(), spans.end(),
                         [&](const CCharSpec& s) { return s.column == column && s.length == length; });
  // New spans go to the end, and later ones are drawn over earlier ones where they overlap. Once a
  // row has a span, its text outside the spans is not drawn.
  if (it == spans.end()) it = spans.insert(spans.end(), CCharSpec{column, length, kColorText, kColorBack});
  it->textColor = textColor;
  it->backColor = backColor;
  InvalidateRow(row);
  return TRUE;
}

BOOL CTextWnd::ClearRow(int row) {
  if (GetRow(row) == nullptr || m_columns <= 0) return FALSE;
  CRowSpec& spec = *m_rowSpecs[static_cast<size_t>(row)];
  // The rule width is left alone, so a rule row still shows as a rule; ResetRows sets the width
  // back to 0.
  spec.text.assign(static_cast<size_t>(m_columns), ' ');
  spec.spans.clear();
  return TRUE;
}

BOOL CTextWnd::ClearSpan(int row, int column, int length) {
  if (!IsValidCell(row, column) || GetRow(row) == nullptr || length <= 0) return FALSE;
  CRowSpec& spec = *m_rowSpecs[static_cast<size_t>(row)];
  const int count = std::min(length, m_columns - column);
  std::fill_n(spec.text.begin() + column, count, ' ');
  std::erase_if(spec.spans, [&](const CCharSpec& s) { return s.column == column && s.length == count; });
  return TRUE;
}

BOOL CTextWnd::SetRowLine(int row, int color, int width) {
  if (GetRow(row) == nullptr) return FALSE;
  CRowSpec& spec = *m_rowSpecs[static_cast<size_t>(row)];
  // The text is kept: a later call with width 0 makes the row show it again, without the old
  // spans.
  spec.spans.clear();
  spec.ruleColor = color;
  spec.ruleWidth = width;
  return TRUE;
}

void CTextWnd::DrawRowBytes(CDC* dc, const std::string& text, int column, int length) const {
  // Runs of single-byte and of double-byte characters, each drawn at its own column, so that the grid stays
  // aligned whatever the face does with the widths of the two.
  const int end = std::min(static_cast<int>(text.size()), column + length);
  if (m_evenWidths) {
    dc->TextOut(column * m_charWidth, 0, ToUtf8(std::string_view(text).substr(static_cast<size_t>(column),
                                                                              static_cast<size_t>(end - column)),
                                                CodePage::Big5));
    return;
  }
  int at = column;
  // "A國B" from column 0 becomes three runs, at cells 0, 1 and 3. A wide run moves on two bytes at
  // a time, so a trail byte is not tested as a lead.
  while (at < end) {
    const bool wide = IsBig5Lead(static_cast<unsigned char>(text[static_cast<size_t>(at)]));
    int runEnd = at;
    while (runEnd < end && IsBig5Lead(static_cast<unsigned char>(text[static_cast<size_t>(runEnd)])) == wide)
      runEnd += wide && runEnd + 1 < end ? 2 : 1;
    const std::string run = text.substr(static_cast<size_t>(at), static_cast<size_t>(runEnd - at));
    dc->TextOut(at * m_charWidth, 0, wide ? ToUtf8(run, CodePage::Big5) : run);
    at = runEnd;
  }
}

void CTextWnd::DrawGrid(CDC* dc) {
  CRect client;
  GetClientRect(&client);
  DrawGrid(dc, client);
}

void CTextWnd::DrawGrid(CDC* dc, const CRect& update) {
  CColorSet* colors = GetWndColorSet(this);
  if (dc == nullptr || colors == nullptr) return;
  CRect client;
  GetClientRect(&client);
  // The background goes down first because a rule or a set of spans can leave parts of a row
  // untouched.
  dc->FillSolidRect(update, colors->GetColor(kColorBack));
  CFont* oldFont = m_font != nullptr ? dc->SelectObject(m_font.get()) : nullptr;
  dc->SetBkMode(OPAQUE);
  const CPoint origin = dc->GetViewportOrg();
  for (size_t r = 0; r < m_rowSpecs.size(); ++r) {
    const int top = static_cast<int>(r) * m_lineHeight;
    // With a line height of 16, an area from 16 to 32 meets row 1 alone; rows that merely touch
    // its edge are skipped.
    if (top >= update.bottom || top + m_lineHeight <= update.top) continue;
    const CRowSpec& row = *m_rowSpecs[r];
    // The origin moves to the row's top because DrawRowBytes draws at y 0; it is put back after
    // the loop.
    dc->SetViewportOrg(origin.x, origin.y + static_cast<int>(r) * m_lineHeight);
    if (row.ruleWidth != 0) {
      const COLORREF color = colors->GetColor(row.ruleColor);
      dc->Draw3dRect(CRect(0, (m_lineHeight + 1) / 2, client.Width(), (m_lineHeight + 1) / 2 + row.ruleWidth), color,
                     color);
    } else if (row.spans.empty()) {
      dc->SetTextColor(colors->GetColor(kColorText));
      dc->SetBkColor(colors->GetColor(kColorBack));
      DrawRowBytes(dc, row.text, 0, m_columns);
    } else {
      for (const CCharSpec& span : row.spans) {
        dc->SetTextColor(colors->GetColor(span.textColor));
        dc->SetBkColor(colors->GetColor(span.backColor));
        DrawRowBytes(dc, row.text, span.column, span.length);
      }
    }
  }
  dc->SetViewportOrg(origin.x, origin.y);
  if (oldFont != nullptr) dc->SelectObject(oldFont);
}

void CTextWnd::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  CRect update;
  if (dc.GetClipBox(&update) == 1 || update.IsRectEmpty()) update = client;
  CDC* memory = COffscreenDC::Shared().GetDC(client.Size(), true);
  if (memory == nullptr) {
    DrawGrid(&dc, update);
    return;
  }
  DrawGrid(memory, update);
  // Just the update area was drawn into the memory DC, so just that area is copied; its other
  // pixels do not come from this paint.
  dc.BitBlt(update.left, update.top, update.Width(), update.Height(), memory, update.left, update.top, SRCCOPY);
}

LRESULT CTextWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The paint covers every pixel: nothing to erase.
  if (message == WM_ERASEBKGND) return TRUE;
  return CWnd::WindowProc(message, wParam, lParam);
}
