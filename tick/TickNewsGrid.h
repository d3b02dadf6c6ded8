#pragma once
// CTickNewsGrid: the headline grid of a tick pane's news list. It draws its parent's merged list of headlines
// (live news first, then the symbol's news history) in three columns (a marker, the time, the headline), keeps a
// selected, a first shown and a hovered item, moves them by the keyboard and scroll commands, tips a headline
// with its date and time, and opens a clicked headline's story in the main frame's news bar.
// CTickNewsGridEx is the grid the news list makes: the selected row highlighted.

#include <memory>
#include <string>
#include <vector>

#include "controls/Grid.h"
#include "data/KVNewsArray.h"

class CColorSet;
class CTickNewsWnd;
class CToolTipCtrl;

class CTickNewsGrid : public CGrid {
 public:
  CTickNewsGrid();
  ~CTickNewsGrid() override;

  // The grid commands of RunCommand.
  static constexpr int kRunUp = 1;
  static constexpr int kRunDown = 2;
  static constexpr int kRunPageUp = 3;
  static constexpr int kRunPageDown = 4;
  static constexpr int kRunScrollPageUp = 5;
  static constexpr int kRunScrollPageDown = 6;
  static constexpr int kRunScrollLineUp = 7;
  static constexpr int kRunScrollLineDown = 8;
  static constexpr int kRunScrollTo = 9;
  static constexpr int kRunTop = 11;
  static constexpr int kRunBottom = 12;
  static constexpr int kRunOpen = 13;
  static constexpr int kColumnMarker = 0;
  static constexpr int kColumnTime = 1;
  static constexpr int kColumnHeadline = 2;
  static constexpr size_t kTipChars = 80;

  // An item's "MM/DD HH:MM" from its date and time texts.
  static std::string FormatItemTime(const KVNewsItem& item);
  // The tip of an item: its time, a blank and the headline trimmed on the right, at most 80 characters.
  static std::string FormatTip(const KVNewsItem& item);
  // Where a history item lies in the history: its index less the first history item's.
  static int HistoryIndex(const CKVNewsArray& list, int index);

  void RunCommand(int command, int position = 0);
  // No hover, the top and the selection at the first item, both buffers cleared.
  void ResetState();
  // After the parent replaced its list: the selected and the top item found again by their copies.
  void Relocate();
  // The rows shown now reach past the list's end: the top moves back to leave a full last page.
  void KeepLastPageFull();
  void ClearCellRects();
  void MeasureFont();
  // Opens an item's story in the news bar; FALSE for an index outside the list or without a bar.
  BOOL OpenItem(int index);

  int GetSelected() const { return m_selected; }
  int GetTop() const { return m_top; }
  int GetHover() const { return m_hover; }
  int GetVisibleRows() { return GetVisibleRowCount(0); }
  // The tip at a point of the client area, as the tip control asks it; empty for none.
  std::string GetTipTextAt(CPoint point);
  // A row's hit areas of the time cell and the headline text (empty for a row not drawn yet).
  CRect GetTimeRect(int row) const;
  CRect GetHeadlineRect(int row) const;

  // ---- the grid ----
  int GetFontHeight() override;
  int GetRowHeight() override;
  void DrawBackground(CDC& dc, const CRect& rect) override;
  void DrawCell(int row, int column, const CRect& rect, CDC& dc) override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  // The selected row's background; the plain grid stripes every row alike.
  virtual BOOL HighlightsSelection() const { return FALSE; }

  CTickNewsWnd* GetNewsWnd() const;
  const CKVNewsArray* GetList() const;
  int GetCount() const;
  BOOL CopyItem(int index, KVNewsItem* out) const;
  // The visible row of an item; -1 when it is not shown.
  int RowOf(int index);
  void InvalidateItem(int index);
  // The item under a point (its time cell or headline text); -1 for none.
  int HitItem(CPoint point) const;
  void SetTop(int top);
  void AfterCommand();

  CColorSet* m_colors = nullptr;
  int m_textHeight = 0;
  int m_selected = 0;
  int m_top = 0;
  int m_hover = -1;
  KVNewsItem m_selectedCopy{};
  KVNewsItem m_topCopy{};
  std::vector<CRect> m_markerRects;
  std::vector<CRect> m_timeRects;
  std::vector<CRect> m_headlineRects;
  std::unique_ptr<CToolTipCtrl> m_tips;
  BOOL m_trackingLeave = FALSE;
};

class CTickNewsGridEx : public CTickNewsGrid {
 public:
  CTickNewsGridEx() = default;

 protected:
  BOOL HighlightsSelection() const override { return TRUE; }
  void OnPaint(CDC& dc) override;
};
