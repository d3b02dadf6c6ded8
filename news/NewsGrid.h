#pragma once
// CNewsGrid: the owner-drawn headline list of a news pane: a marker, a date-and-time and a headline column, one
// row per item of the pane's news array in its order. It keeps no items of its own: every drawing and command
// reads the pane's array afresh, and copies of the selected and the first visible headline records let it find
// its place again after the pane rebuilt the array.

#include <memory>
#include <string>
#include <vector>

#include "controls/Grid.h"
#include "ext/marketdata/HQNewsRecords.h"

class CFlatScrollbar;
class CModeData;
class CNewsArray;
class CNewsModeData;
class CNewsPaneWnd;
class CToolTipCtrl;

class CNewsGrid : public CGrid {
 public:
  // The owner's navigation commands.
  enum NavCommand {
    NavUp = 1,
    NavDown = 2,
    NavPageUp = 3,
    NavPageDown = 4,
    NavSelectPageUp = 5,
    NavSelectPageDown = 6,
    NavScrollLineUp = 7,
    NavScrollLineDown = 8,
    NavScrollTo = 9,
    NavItemInserted = 10,
    NavHome = 11,
    NavEnd = 12,
  };
  // The hover mark ends this often (ms) after the mouse left the grid.
  static constexpr UINT kHoverTimerId = 9083;
  static constexpr UINT kHoverTimerMs = 300;
  // Tips carry at most this many characters.
  static constexpr size_t kTipMaxChars = 80;
  static constexpr int kColMarker = 0;
  static constexpr int kColTime = 1;
  static constexpr int kColHeadline = 2;
  static constexpr int kColumns = 3;

  CNewsGrid();
  ~CNewsGrid() override;

  // A grid without header row over an empty rectangle; -1 on failure, else 0.
  int Create(CWnd* parent, UINT id);

  // ---- drawing and geometry of the grid ----
  void DrawBackground(CDC& dc, const CRect& rect) override;
  int GetFontHeight() override;
  void DrawRow(int row, const CRect& rect, CDC& dc) override;
  void DrawCell(int row, int column, const CRect& rect, CDC& dc) override;
  int GetRowHeight() override;

  // The news settings of the pane above (null without one).
  virtual CNewsModeData* GetNewsModeData();
  // The settings whose text font the rows take (the pane's news settings; null without any).
  virtual CModeData* GetFontModeData();

  // The text height of the rows: the height of "國" in the mode's text font (0 without one).
  void MeasureRowHeight();
  CNewsPaneWnd* GetPaneWnd() const;
  // The list the rows show: the pane's news array (null without one).
  virtual CNewsArray* GetNewsArray() const;
  int GetSelectedIndex() const { return m_selectedIndex; }
  int GetTopIndex() const { return m_topIndex; }
  int GetHoverRow() const { return m_hoverRow; }
  int GetShowSelection() const { return m_showSelection; }
  const HQNewsHeadline& GetSelectedRecord() const { return m_selectedRecord; }
  const HQNewsHeadline& GetTopRecord() const { return m_topRecord; }
  // The page: the whole rows that fit.
  int GetPageSize() { return GetVisibleRowCount(0); }
  void SetTopIndex(int index);
  BOOL Navigate(int command, int position = 0);
  // A click or Enter on an item: what the pane's settings say (type 1 the news detail bar, type 2 the story view).
  virtual void Activate(int index);
  // The item's story in the main frame's news detail bar with the escaped links of its symbols; FALSE without a
  // bar or such an item.
  BOOL ShowInNewsBar(int index);
  void RestoreAfterChange();
  void OnNewItems(CNewsArray* array);
  void KeepSelectionVisible(int cx, int cy);
  void Reset();
  void ClearSavedRecords();
  void ResizeCellRects();
  void ApplyColumnWidths(const std::vector<UINT>& widths);
  void SetShowSelection(int show);
  int FindSelectedIndex() const;
  void AppendRowsHtml(std::string& html);
  BOOL ShowStoryOf(int index, BOOL force);

  // The scroll bar as the rows stand: range 0 .. count - 1, position the first visible item, page the visible
  // rows when there are any, always kept (disabled) when nothing scrolls. Nothing without a list.
  void SyncScrollBar(CFlatScrollbar& bar);
  // The list's command for a scroll-bar code (SB_LINEUP ...), 0 for a code the list does not take.
  static int ScrollCommandOf(UINT code);
  // A wheel turn as the lists take it: one line per notch, up for a positive turn, sent to the window.
  static void SendWheelAsLines(CWnd* wnd, short delta);

  // The item under a point whose cell takes hover (-1: none), and the visible row under a point (-1: none).
  int HitCell(CPoint point) const;
  int HitRow(CPoint point);
  // The screen areas of the visible rows' cells as last drawn (client coordinates).
  CRect GetCellEntry(int column, int row) const;
  // The tip text of an item: its date and time, then the headline, at most 80 characters.
  std::string TipTextOf(int index) const;
  CToolTipCtrl* GetToolTip() const { return m_toolTip.get(); }
  void PopToolTip();

  // "--/-- --:--" filled with the record's month, day, hour and minute.
  static std::string TimeTemplate(const HQNewsHeadline& record);
  // The related-symbol links of an item for the news detail bar: each known symbol as a link of its display
  // name, escaped; empty when none is known.
  static std::string RelatedLinks(const std::string& symbolCodes);

 protected:
  // Where ShowInNewsBar hands the selected record and its links: the pane's way to the frame's bar.
  virtual BOOL ShowRecordInNewsBar(const HQNewsHeadline& record, const std::string& links);
  // Whether the selected row is filled and marked ">>" (the pane's list marks it, the bottom news bar does not).
  virtual BOOL MarksSelection() const { return TRUE; }
  // Whether an item's row takes the first stripe colour: the shade its store item keeps.
  virtual BOOL IsStripeRow(int index) const;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnTimer(UINT_PTR id) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;
  // The right button and the wheel go on to the headline list, as a Windows child hands them to its parent.
  void OnRButtonUp(UINT flags, CPoint point) override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;

 private:
  void TrackHover(CPoint point);
  void CopyRecord(int index, HQNewsHeadline& target) const;
  void ScrollHome();
  void Update();
  void SetSelection(int index);
  BOOL IsBareFullScreen() const;

  int m_selectedIndex = 0;
  int m_topIndex = 0;
  int m_hoverRow = -1;
  HQNewsHeadline m_selectedRecord{};
  HQNewsHeadline m_topRecord{};
  int m_showSelection = 1;
  std::vector<CRect> m_cellRects[kColumns];
  std::unique_ptr<CToolTipCtrl> m_toolTip;
};

// Hands a right-button release to the child's parent in the parent's coordinates (the pane opens its menu).
void PassRightButtonUp(CWnd* child, UINT flags, CPoint point);
