#pragma once
// CTextWnd: a fixed grid of character rows in one font, as the exchange's text pages show them. Every row holds
// exactly as many bytes (Big5) as the grid has columns; a row is drawn whole, as coloured spans of it, or as a
// horizontal rule. The grid knows nothing of pages or symbols.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Font.h"
#include "platform/ui/Wnd.h"

class CDC;

// One coloured span of a row: start column, length in bytes and two colour-set indexes.
struct CCharSpec {
  int column = 0;
  int length = 0;
  int textColor = 21;
  int backColor = 20;
};

// One row of the grid.
struct CRowSpec {
  std::string text;    // exactly the grid's columns of bytes, blank-filled
  int ruleWidth = 0;   // non-zero: the row is a rule of this height
  int ruleColor = 70;  // colour-set index
  std::vector<CCharSpec> spans;
};

class CTextWnd : public CWnd {
  DECLARE_DYNCREATE(CTextWnd, CWnd)
  CTextWnd() = default;
  ~CTextWnd() override;

  static constexpr int kColorBack = 20;
  static constexpr int kColorText = 21;
  static constexpr int kColorRule = 70;

  using CWnd::Create;
  // The window is made without a border or a maximise box.
  BOOL Create(const std::string& text, DWORD style, const CRect& rect, CWnd* parent, UINT id);
  // Replaces the font by the face at the default size and takes its character width and line height from it;
  // FALSE without a window.
  BOOL SetTextFont(const std::string& face);
  // Sizes the window to the grid (columns x character width by rows x line height), keeps the counts and
  // resets the rows; FALSE without a window or for a count of 0 or less.
  BOOL SetGridSize(int rows, int columns);
  // Blanks every row (new rows when their number changed): no rule, no spans. FALSE without rows or columns.
  BOOL ResetRows();
  // Copies the Big5 bytes into the row from the column, at most the row's remaining width and never half a
  // character; a character the write cuts in two on the row is blanked. Repaints when asked. FALSE for an
  // invalid cell.
  BOOL SetText(int row, int column, std::string_view bytes, BOOL repaint);
  // SetText without repaint, then the span at the column with the written length gets the two colours (added
  // when none has that start and length); repaints.
  BOOL SetColoredText(int row, int column, std::string_view bytes, int textColor, int backColor);
  BOOL ClearRow(int row);
  // Blanks min(length, columns - column) bytes from the column and removes the span of exactly that place.
  BOOL ClearSpan(int row, int column, int length);
  // The row becomes a rule of the colour and width, without spans.
  BOOL SetRowLine(int row, int color, int width);
  // The row write of SetText on a row's bytes: at most the row's remaining width from the column, never half a
  // character, a character it cuts in two blanked; the number of bytes written.
  static int WriteRowBytes(std::string& row, int column, std::string_view bytes);
  // A run of page bytes from a page position in reading order, as pieces per row: each piece's row, column,
  // offset into the run and byte count; the run stops after the last row.
  struct RunPiece {
    int row = 0;
    int column = 0;
    int offset = 0;
    int count = 0;
  };
  static std::vector<RunPiece> SplitPageRun(int position, int length, int rows, int columns);
  BOOL IsValidCell(int row, int column) const { return row >= 0 && row < m_rows && column >= 0 && column < m_columns; }

  int GetRowCount() const { return m_rows; }
  int GetColumnCount() const { return m_columns; }
  int GetCharWidth() const { return m_charWidth; }
  int GetLineHeight() const { return m_lineHeight; }
  // The row as it stands (null outside the grid).
  const CRowSpec* GetRow(int row) const;
  // The row's text as UTF-8 (empty outside the grid).
  std::string GetRowText(int row) const;
  // Draws the grid into a DC at (0, 0), as the window paints it: all of it, or the rows that meet an area.
  void DrawGrid(CDC* dc);
  void DrawGrid(CDC* dc, const CRect& update);

 protected:
  void OnPaint(CDC& dc) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void DrawRowBytes(CDC* dc, const std::string& text, int column, int length) const;
  void InvalidateRow(int row);

  std::unique_ptr<CFont> m_font;
  int m_charWidth = 0;
  int m_lineHeight = 0;
  bool m_evenWidths = false;  // a double-byte character is two cells wide in the font
  int m_rows = 0;
  int m_columns = 0;
  std::vector<std::unique_ptr<CRowSpec>> m_rowSpecs;
};
