#pragma once
// CKVLinkGridCtrl: the cell area of a link grid, a page of short link texts in equal cells, row by row. The cell
// under the mouse takes the second text colour, a click or Enter tells the parent which entry was chosen, the
// arrow, space and page keys move the highlight, and the font shrinks or grows with the width so that every
// column fits. Each entry has a display text and a parallel key (the link its owner opens).

#include <functional>
#include <string>
#include <vector>

#include "config/FontRef.h"
#include "config/FontSize.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

class CDC;

class CKVLinkGridCtrl : public CWnd {
  DECLARE_DYNCREATE(CKVLinkGridCtrl, CWnd)
  CKVLinkGridCtrl();
  ~CKVLinkGridCtrl() override;

  // Entries: a display text (never empty) and a key per entry, filled in parallel by the owner.
  BOOL AddText(const std::string& text);
  BOOL AppendTexts(const std::vector<std::string>* texts);
  // Removes the first entry equal to the text (case counts).
  BOOL RemoveText(const std::string& text);
  void ClearTexts() { m_texts.clear(); }
  BOOL AddKey(const std::string& key);
  BOOL AppendKeys(const std::vector<std::string>* keys);
  BOOL RemoveKey(const std::string& key);
  void ClearKeys() { m_keys.clear(); }
  // Copy the entry when the index is valid; the answer is always 0.
  int GetText(int index, std::string& out) const;
  int GetKey(int index, std::string& out) const;
  int GetTextCount() const { return static_cast<int>(m_texts.size()); }
  int GetKeyCount() const { return static_cast<int>(m_keys.size()); }

  void SetColumnCount(int columns) { m_columns = columns; }
  void SetFirstColumn(int column) { m_firstColumn = column; }
  void SetFirstIndex(int index) { m_firstIndex = index; }
  // Rows = ceiling(entries / columns); 0 when either is 0.
  void UpdateRowCount();
  // Only 0 <= index < entries; no repaint, no notification.
  BOOL SetSelection(int index);
  int GetSelection() const { return m_selected; }

  // The colour style, then background, text, a spare value, cell fill, cell border, two spare values and the
  // selected entry's text colour; the grid draws with the background, text and selected-text colours. Repaints.
  void SetColors(int style, COLORREF back, COLORREF text, COLORREF spare1, COLORREF cellFill, COLORREF cellBorder,
                 COLORREF spare2, COLORREF spare3, COLORREF selectedText);
  COLORREF GetBackColor() const { return m_back; }
  COLORREF GetTextColor() const { return m_text; }
  COLORREF GetSelectedTextColor() const { return m_selectedText; }
  // Takes the font size and measures column width, row height and margin again; all columns become visible.
  void ApplyFontSize(int size);
  int GetFontSize() const { return m_fontSize.GetSize(); }
  // Steps the font down until the columns fit the width, then up while a larger one still fits.
  void AutoFitFont();

  virtual BOOL GetCellRect(int index, CRect* rect) const;
  // The entry at a client point (-1 for none), its cell in rect when given.
  virtual int HitTest(int x, int y, CRect* rect) const;
  virtual int GetVisibleRows(int height) const;
  virtual BOOL NeedsVScroll(int height) const;
  // The vertical scroll position in rows: the row of the first index here.
  virtual int GetScrollRow() const;
  virtual void SetScrollRow(int row);
  // The width of one cell at the current client width (1 without visible columns).
  int GetCellWidth() const;

  // Moves the highlight by a virtual key (Enter sends the notification).
  virtual void OnKey(UINT key);
  // Paints the whole grid into any device context (the window's own, a picture or a printer).
  void Draw(CDC* dc);

  // The host scrolls an entry into view when the keyboard moves the highlight.
  void SetEnsureVisible(std::function<void(int)> ensure) { m_ensureVisible = std::move(ensure); }

  int GetMargin() const { return m_margin; }
  int GetColumnCount() const { return m_columns; }
  int GetVisibleColumns() const { return m_visibleColumns; }
  int GetRowCount() const { return m_rows; }
  int GetRowHeight() const { return m_rowHeight; }
  int GetColumnWidth() const { return m_columnWidth; }
  int GetFirstIndex() const { return m_firstIndex; }
  int GetFirstColumn() const { return m_firstColumn; }
  int GetColorStyle() const { return m_style; }

 protected:
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnLButtonDown(UINT flags, CPoint point) override;

  // The cells painted, in order: each entry with its cell.
  struct VisibleCell {
    int index;
    CRect cell;
  };
  virtual std::vector<VisibleCell> VisibleCells() const;
  // The DT_* format of a cell's text.
  virtual UINT TextFormat() const;
  // The entry the key moves the highlight to; -1 when the key moves nothing.
  virtual int TargetOfKey(UINT key) const;
  // Entries were added (not called for keys).
  virtual void OnEntriesAdded() {}
  int GetVisibleRowsAtClient() const;

 private:
  // The widest text in the font plus the padding, and the margin for a client width.
  int MeasureColumnWidth(const CFontRef& font) const;
  int MarginFor(int width) const;
  int ClientWidth() const;
  CFontRef CurrentFont();
  void SendChoice();
  void RepaintCell(int index);
  // The entry under the mouse becomes the highlighted one, drawn in its cell.
  void Highlight(int index, const CRect& cell);

  std::vector<std::string> m_texts;
  std::vector<std::string> m_keys;
  int m_firstIndex = 0;
  int m_firstColumn = 0;
  int m_selected = -1;
  CRect m_selectedCell;
  int m_style = 0;
  COLORREF m_back;
  COLORREF m_text;
  COLORREF m_spare1;
  COLORREF m_cellFill;
  COLORREF m_cellBorder;
  COLORREF m_spare2;
  COLORREF m_spare3;
  COLORREF m_selectedText;
  int m_columns;
  int m_visibleColumns;
  int m_rows = 0;
  int m_columnWidth = 0;
  int m_rowHeight = 0;
  int m_margin;
  CFontSize m_fontSize;
  CPoint m_lastMouse{-1, -1};
  std::function<void(int)> m_ensureVisible;
};
