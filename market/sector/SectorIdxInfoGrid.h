#pragma once
// CSectorIdxInfoGrid: the grid of an index-information view of the sector pane, one row per member of a sector and
// one column per quote field. It is a tick grid whose fonts and colours come from the sector pane's settings; a
// click on a member's name makes it the view's active member and passes it to the linked panes; a header click
// sorts by that column (larger first, smaller first, the members' order), the state kept per column. Two columns it
// works out itself: a member's weight in its sector and the weight's change since the day before.

#include <cstdint>
#include <map>
#include <string>

#include "tick/TickGrid.h"

class CSectorIdxInfo;
class CSectorModeData;
class CSectorPaneWnd;

class CSectorIdxInfoGrid : public CTickGrid {
 public:
  // The relative column: the weight less the day before's.
  static constexpr int kFieldRelative = -1034;
  static bool IsComputedField(int field);
  // The text of a computed column for a member's key: "%.2f", or "--" without a key or its fields.
  static std::string FormatComputed(const CStockKey* key, int field);

  void SetOwnerPane(CSectorPaneWnd* pane) { m_ownerPane = pane; }
  void SetView(CSectorIdxInfo* view) { m_view = view; }
  CSectorModeData* GetModeData() const;
  void SetShowUpDownSign(BOOL shown) { m_showUpDownSign = shown; }
  // Sets new titles, one per column: FALSE and nothing changed when the counts differ.
  BOOL SetTitles(const std::vector<std::string>& titles);
  // Every column's field 0, before a type's fields are set.
  void ClearColumnFields();
  int FindColumnOfField(int field) const;
  // The room a cell's text needs in a column of the field.
  int CalcCellWidth(int field, const std::string& text) override;
  // The display row of a source row, -1 when it is not shown.
  int FindRowOfSource(int sourceRow) const;

  // ---- the computed columns' change marks ----
  // The texts a change is told from: emptied, and with enable taken anew for every row's member, so that the first
  // change after a reload is marked and a reload itself marks nothing.
  void RefreshComputedTexts(BOOL enable);
  // A member's computed texts after its quote: a text that changed marks its cell until the second after next.
  void UpdateComputedMarks(const CStockKey* key);
  // Marks whose time has passed (seconds since 1970) end; their rows are repainted.
  void ExpireComputedMarks(std::int64_t now);
  BOOL IsComputedMarked(const std::string& symbol, int field) const;

  // ---- sorting: the clicked column's next state (another column starts larger first) ----
  void SortByColumn() override;
  void SetSort(int column, int direction) override;
  void ResetSortStates();
  int GetSortState(int column) const;

  // Whether a point lies on the mark-and-name text of a name cell: from the mark's end to the name's end, within the
  // cell (screen row of the grid).
  BOOL HitTestNameText(CPoint point, const CRect& cell, int row);

  int GetFontHeight() override;
  void DrawHeaderCell(int column, const CRect& rect, CDC& dc) override;
  void DrawCell(int row, int column, const CRect& rect, CDC& dc) override;

 protected:
  BOOL FormatComputedCell(const CStockKey* key, int field, std::string& text) const override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnPaint(CDC& dc) override;
  // A member's name under the mouse is the hot row a click picks; the header column under it is hot.
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnTimer(UINT_PTR id) override;

 private:
  // A press on a data cell: only one on a member's name counts, as a pick of it; TRUE when the grid's own press
  // handling follows.
  BOOL OnMemberClick(CPoint point);
  // A double click on a data cell: the hot name opens its member, another cell of a member's row does its action;
  // TRUE when the grid's own handling follows.
  BOOL OnMemberDoubleClick(CPoint point);
  void DrawComputedCell(CDC& dc, const CStockKey* key, int field, const CRect& text, CFontRef font);

  CSectorPaneWnd* m_ownerPane = nullptr;
  CSectorIdxInfo* m_view = nullptr;
  BOOL m_showUpDownSign = TRUE;
  int m_sortMirror = -1;
  int m_states[kTickGridMaxColumns] = {};
  // Per computed column (the weight, the relative one): the text last worked out and the end of a change's mark.
  std::map<std::string, std::string> m_computedTexts[2];
  std::map<std::string, std::int64_t> m_computedMarks[2];
};
