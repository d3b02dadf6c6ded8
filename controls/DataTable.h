#pragma once
// CDataTable: a small drawn table of text cells that is not a window. Its owner fills it with texts, colours,
// fonts and DrawText formats and asks it to draw into a rectangle of a DC: it measures its columns from their
// longest texts, spreads the spare width over them and shortens texts to "." or ".." where a cell is too
// narrow. The option tables of the market panes derive from it and replace its two layouts.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CDC;
class CFont;

class CDataTable : public CObject {
 public:
  // A cell's format, colour and font until the owner gives others.
  static constexpr UINT kDefaultFormat = 1;  // DT_CENTER
  static constexpr COLORREF kDefaultColor = 0xFF0000;
  // The built-in fonts: 15 pixels high, bold, in the default face.
  static constexpr int kBuiltInFontHeight = 15;
  static constexpr int kBuiltInFontWeight = 700;
  // Rows are this much taller than their measured text.
  static constexpr int kRowPadding = 4;

  CDataTable();
  CDataTable(int rows, int columns);
  CDataTable(const CDataTable& other);
  CDataTable& operator=(CDataTable other);
  ~CDataTable() override;
  void swap(CDataTable& other) noexcept;

  void SetSize(int rows, int columns);
  int GetRows() const { return m_rows; }
  int GetColumns() const { return m_columns; }
  void SetMeasureFonts(CFont* textFont, CFont* digitFont);

  // Cells go column by column: cell (column c, row r) is entry c × rows + r. Missing entries become empty texts.
  void SetTexts(const std::vector<std::string>* texts);
  // One entry per column when given (each column's cells take its entry), else the defaults per cell.
  void SetColors(const std::vector<COLORREF>* colors);
  void SetFormats(const std::vector<UINT>* formats);
  // Fills nothing while no text font is set.
  void SetFonts(const std::vector<CFont*>* fonts);

  // Measures, lays out and draws; FALSE without a DC, with an empty rectangle or without texts.
  BOOL Draw(CDC* dc, const CRect& rect);
  // The sum of the measured column widths; -1 before a measure.
  int GetTotalWidth() const;
  const std::vector<CRect>& GetMeasuredRects() const { return m_measured; }
  const std::vector<CRect>& GetLayoutRects() const { return m_layout; }
  // The text a cell of width w shows for a text of width textWidth (W0 a digit's width, WK a full-width
  // character's).
  static std::string ShortenText(const std::string& text, int textWidth, int w, int digitWidth, int wideWidth);

  virtual BOOL LayoutEqual(const CRect& rect);
  virtual BOOL LayoutMeasured(int left, int top, int right, int bottom);

 protected:
  void Measure(CDC* dc);
  void DrawCells(CDC* dc, const CRect& target);
  int Cell(int column, int row) const { return column * m_rows + row; }
  size_t CellCount() const { return static_cast<size_t>(m_rows) * static_cast<size_t>(m_columns); }

  int m_rows = 0;
  int m_columns = 0;
  BOOL m_colorPerColumn = FALSE;
  BOOL m_fontPerColumn = FALSE;
  BOOL m_formatPerColumn = FALSE;
  CRect m_wideSize;
  CRect m_digitSize;
  CFont* m_textFont = nullptr;
  CFont* m_digitFont = nullptr;
  std::vector<UINT> m_formats;
  std::vector<CFont*> m_fonts;
  std::vector<std::string> m_texts;
  std::vector<COLORREF> m_colors;
  std::vector<CRect> m_measured;
  std::vector<CRect> m_padded;
  std::vector<CRect> m_layout;

 private:
  void MakeBuiltInFonts();
  // The two fonts the table makes for itself; copies share them, so a copy never points at a freed font.
  std::shared_ptr<CFont> m_ownText;
  std::shared_ptr<CFont> m_ownDigit;
};
