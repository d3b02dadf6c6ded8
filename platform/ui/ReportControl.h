#pragma once
// CReportControl: the report control of the windows that list records (logs, schedules, orders): records made
// of items, shown as rows under columns that pick an item of each record by its index. Columns may be hidden,
// fixed in width or share the width that is left, and sortable: a click on a sortable column's heading sorts
// by it (again: the other way) and tells the parent XTP_NM_REPORT_SORTORDERCHANGED; clicks on rows reach the
// parent as NM_CLICK, NM_DBLCLK and NM_RCLICK with an NMREPORTRECORDITEM. Populate builds the rows from the
// records; the control owns both records and columns. The control draws only the rows in view and asks every
// cell it draws of GetItemMetrics then, so a report of many rows costs what its visible rows cost. Virtual rows
// (SetVirtualRecord) have no records of their own: one record stands for them all and an owner answers their
// cells; a change of their count or of one row is redrawn as such (InsertRows, RemoveRows, RedrawRow). A paint
// manager (CReportPaintManager) decides the rows area's look; an item may draw its cell itself (Draw). Records
// may be grouped by a column (SetGroupColumn): a shaded, bold group row, its caption across the row, heads the
// records whose items of that column give the same group caption.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/Rect.h"
#include "platform/ui/ReportPaintManager.h"
#include "platform/ui/Wnd.h"

class CDC;
class CReportColumn;
class CReportControl;
class CReportRecord;

// The parent's notice that a heading click changed the sort.
constexpr UINT XTP_NM_REPORT_SORTORDERCHANGED = 0u - 56u;
// The parent's notice that the user dropped a dragged heading at another place (pColumn the column).
constexpr UINT XTP_NM_REPORT_COLUMNORDERCHANGED = 0u - 57u;
// The parent's notice of a right click on a heading (pColumn the column, pt the screen point), which a parent
// answers with a menu of the columns, say.
constexpr UINT XTP_NM_REPORT_HEADER_RCLICK = 0u - 58u;

// A button a cell draws over itself: its stretch from the cell's left edge (left inclusive, right exclusive),
// the text on its face and whether it may be pressed (a button that may not is drawn greyed).
struct ReportCellButton {
  int left = 0;
  int right = 0;
  std::string face;
  bool enabled = true;
};

// What a cell draws: its text and colours (kReportColorDefault: the control's).
struct ReportItemMetrics {
  std::string text;
  COLORREF foreground = kReportColorDefault;
  COLORREF background = kReportColorDefault;
  // A cell with links draws its text underlined, in the text's colour.
  bool underline = false;
  // Raised buttons over the cell, each the cell's height less a pixel above and below.
  std::vector<ReportCellButton> buttons;
};

// A link over part of a cell's caption: from a byte offset, a length (-1: to the caption's end).
struct ReportHyperlink {
  int start = 0;
  int length = -1;
};

// A caption standing over a run of columns in a heading row of its own above theirs (a two-level heading):
// the columns from first to last (indices of the control's columns), the caption placed as DT_LEFT, DT_CENTER
// or DT_RIGHT says. A column under no band takes both heading rows.
struct ReportHeaderBand {
  std::string caption;
  int firstColumn = 0;
  int lastColumn = 0;
  UINT alignment = 0;  // DT_LEFT
};

// Grid lines between the rows or the columns.
enum ReportGridStyle { xtpReportGridNoLines = 0, xtpReportGridSmallDots = 1, xtpReportGridSolid = 4 };

// What an item that draws its cell is given: the control, the display row (a virtual report's items stand for
// every row), the column, the cell in the DC's coordinates and the same cell in the control's client
// coordinates (where clicks arrive), and whether the row is selected.
struct ReportItemDrawArgs {
  CReportControl* control = nullptr;
  int row = -1;
  const CReportColumn* column = nullptr;
  CRect rect;
  CRect clientRect;
  bool selected = false;
};

// The mouse over an item's cell: the control, the display row, the column and the point in the control's client
// coordinates.
struct ReportItemMouseArgs {
  CReportControl* control = nullptr;
  int row = -1;
  const CReportColumn* column = nullptr;
  CPoint point;
};

// One value of a record, as a cell shows it.
class CReportRecordItem {
 public:
  virtual ~CReportRecordItem() = default;
  virtual std::string GetCaption() const = 0;
  // Negative when this item comes first in ascending order; the default compares the captions.
  virtual int Compare(const CReportRecordItem& other) const;
  // The caption of the group row its record falls under while the report is grouped by its column; the default
  // is the item's caption.
  virtual std::string GetGroupCaption() const { return GetCaption(); }
  // An item that draws its cell itself does so here and answers TRUE: the control then draws nothing of the
  // cell. The default draws nothing and leaves the cell to the control.
  virtual BOOL Draw(CDC& dc, const ReportItemDrawArgs& args);
  // The user's left click on the item's cell, heard before the control tells its parent of the click; and the
  // mouse moving over the cell, heard after the control's own OnRowsMouseMove (an item may show a cursor of its
  // own there). The defaults do nothing.
  virtual void OnClick(const ReportItemMouseArgs& args);
  virtual void OnMouseMove(const ReportItemMouseArgs& args);

  // The cell's own colours (kReportColorDefault: the control's) and tool tip (empty: the caption when the
  // control shows tips).
  COLORREF GetTextColor() const { return m_textColor; }
  void SetTextColor(COLORREF color) { m_textColor = color; }
  COLORREF GetBackgroundColor() const { return m_backColor; }
  void SetBackgroundColor(COLORREF color) { m_backColor = color; }
  const std::string& GetTooltip() const { return m_tooltip; }
  void SetTooltip(const std::string& tooltip) { m_tooltip = tooltip; }
  // The cell's links; a click on a cell with one is a click on its link.
  void AddHyperlink(const ReportHyperlink& link) { m_links.push_back(link); }
  int GetHyperlinksCount() const { return static_cast<int>(m_links.size()); }
  const std::vector<ReportHyperlink>& GetHyperlinks() const { return m_links; }

 private:
  std::vector<ReportHyperlink> m_links;
  COLORREF m_textColor = kReportColorDefault;
  COLORREF m_backColor = kReportColorDefault;
  std::string m_tooltip;
};

class CReportRecordItemText : public CReportRecordItem {
 public:
  explicit CReportRecordItemText(std::string value = {}) : m_value(std::move(value)) {}
  std::string GetCaption() const override { return m_value; }
  const std::string& GetValue() const { return m_value; }
  void SetValue(const std::string& value) { m_value = value; }

 private:
  std::string m_value;
};

// A date and time shown by a strftime format (the program's own text, "%Y/%m/%d %H:%M:%S" until set), sorted by
// the time itself.
class CReportRecordItemDateTime : public CReportRecordItem {
 public:
  explicit CReportRecordItemDateTime(const CTime& value) : m_value(value) {}
  std::string GetCaption() const override { return m_value.Format(m_format.c_str()); }
  int Compare(const CReportRecordItem& other) const override;
  const CTime& GetValue() const { return m_value; }
  void SetValue(const CTime& value) { m_value = value; }
  void SetFormatString(const std::string& format) { m_format = format; }

 private:
  CTime m_value;
  std::string m_format = "%Y/%m/%d %H:%M:%S";
};

class CReportRecord {
 public:
  virtual ~CReportRecord() = default;
  CReportRecordItem* AddItem(std::unique_ptr<CReportRecordItem> item);
  int GetItemCount() const { return static_cast<int>(m_items.size()); }
  CReportRecordItem* GetItem(int index) const;
  // What the record's cell in a column draws, as the control asks it of every cell it shows: by default the
  // caption and colours of the record's item the column picks (nothing without one). A record that colours its
  // cells or its row by what it holds answers here.
  virtual void GetCellMetrics(const CReportControl& control, int row, const CReportColumn& column,
                              ReportItemMetrics* metrics) const;
  // Whether the record's row shows the selection (and the style's hover and focus) while selected; a record
  // whose look says all of its state answers FALSE. TRUE by default.
  virtual BOOL ShowsSelection() const { return TRUE; }

  // The record's child rows, owned by it: shown right under it (in their order, whatever the sort) while it is
  // expanded.
  std::vector<std::unique_ptr<CReportRecord>>& GetChilds() { return m_childs; }
  const std::vector<std::unique_ptr<CReportRecord>>& GetChilds() const { return m_childs; }
  BOOL HasChildren() const { return m_childs.empty() ? FALSE : TRUE; }
  BOOL IsExpanded() const { return m_expanded ? TRUE : FALSE; }
  void SetExpanded(BOOL expanded) { m_expanded = expanded != FALSE; }

 private:
  std::vector<std::unique_ptr<CReportRecordItem>> m_items;
  std::vector<std::unique_ptr<CReportRecord>> m_childs;
  bool m_expanded = false;
};

class CReportColumn {
 public:
  // itemIndex: the record item the column shows. An auto-size column shares the width the fixed ones leave.
  CReportColumn(int itemIndex, const std::string& caption, int width, BOOL autoSize = TRUE, BOOL sortable = TRUE,
                BOOL visible = TRUE);
  // Reports may hold columns of their own kinds.
  virtual ~CReportColumn() = default;
  int GetItemIndex() const { return m_itemIndex; }
  const std::string& GetCaption() const { return m_caption; }
  int GetWidth() const { return m_width; }
  void SetWidth(int width) { m_width = width; }
  BOOL IsAutoSize() const { return m_autoSize ? TRUE : FALSE; }
  BOOL IsSortable() const { return m_sortable ? TRUE : FALSE; }
  void SetSortable(BOOL sortable) { m_sortable = sortable != FALSE; }
  BOOL IsVisible() const { return m_visible ? TRUE : FALSE; }
  // Shows or hides the column at once when it belongs to a control.
  void SetVisible(BOOL visible);
  BOOL IsResizable() const { return m_resizable ? TRUE : FALSE; }
  void SetResizable(BOOL resizable) { m_resizable = resizable != FALSE; }
  BOOL IsAllowDrag() const { return m_allowDrag ? TRUE : FALSE; }
  void SetAllowDrag(BOOL allow) { m_allowDrag = allow != FALSE; }
  // DT_LEFT, DT_CENTER or DT_RIGHT (with DT_VCENTER or not): where the column's cells put their text.
  UINT GetAlignment() const { return m_alignment; }
  void SetAlignment(UINT alignment) { m_alignment = alignment; }

 private:
  friend class CReportControl;
  int m_itemIndex;
  std::string m_caption;
  int m_width;
  bool m_autoSize;
  bool m_sortable;
  bool m_visible;
  bool m_resizable = true;
  bool m_allowDrag = true;
  UINT m_alignment = 0;
  CReportControl* m_control = nullptr;
};

// A click on a row: the row (-1 for none), its record and the item and column under the click.
struct NMREPORTRECORDITEM {
  NMHDR hdr;
  int iRow = -1;
  CReportRecord* pRecord = nullptr;
  CReportRecordItem* pItem = nullptr;
  CReportColumn* pColumn = nullptr;
  CPoint pt;
};

// The rows' view holds the control's keyboard focus: its gaining and losing the focus reach the control as
// WM_SETFOCUS and WM_KILLFOCUS (OnSetFocus, OnKillFocus), as a window's own do.
class CReportControl : public CWnd {
 public:
  CReportControl();
  ~CReportControl() override;

  using CWnd::Create;
  virtual BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

  CReportColumn* AddColumn(std::unique_ptr<CReportColumn> column);
  // Drops every column (and the sort by one of them).
  void RemoveAllColumns();
  int GetColumnCount() const;
  CReportColumn* GetColumn(int index) const;
  // The first column that shows the record item; null for none.
  CReportColumn* FindColumn(int itemIndex) const;
  // Moves a column of this control to a display position (clamped to the columns there are); the others keep
  // their order. FALSE for a column the control does not hold.
  BOOL MoveColumn(CReportColumn* column, int position);
  // Whether the user may drag a column's heading to another place (off at first; a column that does not allow
  // dragging stays where it is, and a two-level heading keeps its columns under their bands). While a heading is
  // dragged the paint manager marks where it would drop; the drop moves the column there (MoveColumn).
  void SetAllowColumnReorder(BOOL allow);
  BOOL IsAllowColumnReorder() const;

  CReportRecord* AddRecord(std::unique_ptr<CReportRecord> record);
  // A record before the one at index (clamped to the records there are: 0 puts it first); it shows at the next
  // Populate.
  CReportRecord* InsertRecord(int index, std::unique_ptr<CReportRecord> record);
  void RemoveAllRecords();
  // With virtual rows: their count, and the one record that stands for every one of them.
  int GetRecordCount() const;
  CReportRecord* GetRecord(int index) const;

  // Builds the rows from the records: in the order they were added, or by the sort column. Virtual rows keep
  // the order their owner gives them and are drawn again.
  void Populate();
  // Expands every record that has child rows (they show at the next Populate).
  void ExpandAll();
  int GetRowCount() const;
  // The record a row shows; with virtual rows the one record of them all; null for a group row.
  CReportRecord* GetRowRecord(int row) const;
  // Grouping by a column of this control (null: none): Populate gathers the records of one group caption under
  // a group row, the groups in the order of the column's items (the way the sort goes when it sorts by that
  // column, else ascending) and the records of a group in the sort's order. Virtual rows are never grouped.
  void SetGroupColumn(CReportColumn* column);
  CReportColumn* GetGroupColumn() const;
  BOOL IsGroupRow(int row) const;
  // A group row's caption; empty for any other row.
  std::string GetGroupRowCaption(int row) const;
  BOOL IsVirtualRows() const;
  // Virtual rows only: count rows came in before row (those below move down) or went from it; FALSE outside
  // virtual rows or for a place outside the rows. Only what moved in view is drawn again.
  BOOL InsertRows(int row, int count);
  BOOL RemoveRows(int row, int count);
  // One row's cells changed: that row alone is drawn again. FALSE for a row outside.
  BOOL RedrawRow(int row);
  // Every row's cells may have changed, their count not (virtual rows their owner sorted anew).
  void RedrawRows();
  // The cells in view changed, nothing else (not their rows' heights): they are drawn again at the next picture
  // and no other row is asked of its owner meanwhile.
  void RedrawView();
  // The caption a row shows in a column.
  std::string GetCellText(int row, const CReportColumn* column) const;
  // What a row's cell in a column draws: by default the item's caption and colours. Every cell the control
  // shows, and every caption it answers, comes through here.
  virtual void GetItemMetrics(int row, const CReportColumn* column, ReportItemMetrics* metrics) const;
  // A row's cell in a column, in client coordinates; FALSE for a hidden column or a row or column outside.
  BOOL GetCellRect(int row, int column, CRect* rect) const;
  BOOL EnsureVisible(int row);
  int GetTopRowIndex() const;
  // The rows that show whole in the rows area at the rows' height (0 before the control is created or while the
  // area has no height).
  int GetRowsPerPage() const;

  // Sorting by a column (null: the order of the records); Populate applies it.
  void SetSortColumn(CReportColumn* column, BOOL ascending);
  CReportColumn* GetSortColumn() const;
  BOOL IsSortAscending() const;

  void SetMultipleSelection(BOOL multiple);
  int GetFocusedRow() const;
  void SetFocusedRow(int row);
  BOOL IsRowSelected(int row) const;
  // Selects or deselects one row, whatever the selection mode: the program may mark several rows (the user's
  // clicks keep to one in a single-selection control); the focus and the other rows stay. FALSE for a row
  // outside.
  BOOL SetRowSelected(int row, BOOL selected);
  void SetGridStyle(BOOL vertical, ReportGridStyle style);

  // The paint manager (the control owns it; a plain one until set). Handing one over applies it at once;
  // RedrawControl applies the manager's answers again after they changed.
  void SetPaintManager(std::unique_ptr<CReportPaintManager> manager);
  CReportPaintManager* GetPaintManager() const;
  void RedrawControl();
  // Holds the control's drawing (redraw FALSE) while many changes are made, so they show as one picture when it
  // is let go (redraw TRUE), which draws the control again; WM_SETREDRAW's part on Windows.
  void SetRedraw(BOOL redraw);
  BOOL IsRedrawHeld() const;
  // The columns' widths (CReportColumn::SetWidth) take effect in the view; auto-size columns share the rest again.
  void ApplyColumnWidths();
  // Rows of varying height: each row is measured by GetRowHeight (the rows are measured again at once). Off
  // (the default) every row has the one standard height, and a long report measures none of them.
  void SetRowHeightsVary(BOOL vary);
  BOOL GetRowHeightsVary() const;
  // With rows of varying height: a row's height in pixels for rows of the given width, measured on the DC; the
  // standard height is the paint manager's or the text line's. The default answers the standard height; 0 or
  // less counts as it too.
  virtual int GetRowHeight(CDC& dc, int row, int width, int standardHeight) const;
  // Scrolls so that the row is the first in view, as far as the rows below it allow; FALSE for a row outside.
  BOOL SetTopRow(int row);
  void EnableToolTips(BOOL enable);

  // The heading's height (0 while the paint manager hides it) and a column's heading rectangle, in client
  // coordinates (FALSE for a hidden column or an index outside); the index of the column whose heading holds the point, -1 for none.
  // Under a band a column's heading is the lower row.
  int GetHeaderHeight() const;
  // The width a cell of the rows needs to show a text whole, in pixels: the text in the rows' font and the cell's
  // margins (0 before the control is created).
  int GetCellTextWidth(const std::string& text) const;
  BOOL GetHeaderItemRect(int column, CRect* rect) const;
  // The width the rows' vertical scroll bar takes while it shows, or will take once the view lays out rows that
  // overflow the page; 0 otherwise (and before the control is created). A Windows list's client area leaves it
  // out.
  int GetVerticalScrollBarWidth() const;
  // The bands of a two-level heading (none: one row); the heading doubles its height while it has any. They
  // stay over the same column places when the columns are built again. A band over no column is dropped.
  void SetHeaderBands(std::vector<ReportHeaderBand> bands);
  const std::vector<ReportHeaderBand>& GetHeaderBands() const;
  // A band's rectangle, in client coordinates: the upper heading row over its shown columns; FALSE for a band
  // outside or one whose columns are all hidden.
  BOOL GetHeaderBandRect(int band, CRect* rect) const;
  // The band over a column, -1 for none.
  int FindHeaderBand(int column) const;
  int HitTestHeader(const CPoint& point) const;
  // The row under a point in client coordinates, -1 for none (the heading, empty space).
  int HitTestRow(const CPoint& point) const;
  // The index of the column whose cells span the point's x, -1 for none.
  int HitTestColumn(const CPoint& point) const;

  // Cells that are their ground and their text alone, one line each: no selection look, no focus frame. They
  // are drawn from text shapes kept between pictures, which makes a picture of many cells that change little
  // cheaper than the style's drawing; a text too wide for its cell is still cut short as the style does.
  void SetPlainCells(BOOL plain);
  // The rows' scroll bar drawn in flat fills of the system colours (Windows' classic look) instead of the
  // style's shading, which is slow to draw; its sizes and hit testing stay the style's.
  void SetPlainScrollBar(BOOL plain);
  // Rows kept in view whatever the scroll: the first places of the rows area show the top rows (in their order),
  // the last whole places the bottom rows (the last of them at the bottom); the places between show the rows
  // scrolled there, and the part of a row under the last whole place shows nothing. Clicks and hit tests at a
  // pinned place are its pinned row's. Empty lists (the default) pin nothing.
  void SetPinnedRows(std::vector<int> top, std::vector<int> bottom);
  // The row drawn at the place of a row as the scroll lays them out: that row unless a pinned one covers it; -1
  // under the last whole place while rows are pinned.
  int GetDrawnRow(int place) const;

  // A user's click on a column's heading (a control may answer it otherwise than by sorting), on a row (a
  // left, double or right click). Without a point the click lands in the middle of the cell.
  virtual BOOL ClickHeaderAsUser(const CReportColumn* column);
  // The user dropping a dragged heading at a display position (MoveColumn), the parent told when the column
  // moved; and a right click on a heading at a screen point, told to the parent: TRUE when the parent took it
  // (answered non-zero), else the click goes on to the windows under the report as a right click elsewhere does.
  BOOL DropColumnAsUser(CReportColumn* column, int position);
  BOOL RightClickHeaderAsUser(const CReportColumn* column, const CPoint& screenPoint);
  BOOL ClickRowAsUser(int row, const CReportColumn* column);
  BOOL ClickRowAsUser(int row, const CReportColumn* column, const CPoint& point);
  BOOL DoubleClickRowAsUser(int row, const CReportColumn* column);
  BOOL RightClickRowAsUser(int row, const CReportColumn* column);
  // The user's mouse moving over the rows to a point in client coordinates, leaving them, turning the wheel there
  // by notches (positive away from the user), and clicking the scroll bar's arrows (lines positive down): each
  // reaches the rows as the real one does.
  void MoveMouseAsUser(const CPoint& point);
  void LeaveRowsAsUser();
  void TurnWheelAsUser(int notches, const CPoint& point);
  void ScrollLinesAsUser(int lines);
  // A key the user pressed in the rows: the parent hears it as NM_KEYDOWN (an NMKEY) first, then the control's
  // OnRowsKeyDown; TRUE when either took it (the parent answered non-zero), so the rows do not move for it.
  BOOL PressKeyAsUser(UINT vk);

 protected:
  // Virtual rows: count rows, all standing for record (the caller keeps it; null ends virtual rows, with no
  // rows left). The records are dropped, and so are the selection and the focus.
  void SetVirtualRecord(CReportRecord* record, int count);
  void OnSize(UINT type, int cx, int cy) override;
  // A click on a row at a point in client coordinates: tells the parent (NM_CLICK, NM_DBLCLK, NM_RCLICK with
  // the point). A control that acts on clicks inside its cells does so here.
  virtual void RowClicked(UINT code, int row, const CReportColumn* column, const CPoint& point);
  // The mouse over the rows area, buttons held or not, at a point in client coordinates; and its leaving the
  // area. The defaults do nothing.
  virtual void OnRowsMouseMove(const CPoint& point);
  virtual void OnRowsMouseLeave();
  // A turn of the wheel over the rows: delta WHEEL_DELTA a notch (positive away from the user), lines the rows
  // the system scrolls for it (positive up). TRUE when the control took it: the rows then do not scroll by
  // themselves. The default leaves it to the rows.
  virtual BOOL OnRowsMouseWheel(int delta, int lines, const CPoint& point);
  // A key the user pressed in the rows that the parent did not take: TRUE when the control took it (its own
  // scrolling, say), so the rows do not move for it by themselves. The default leaves it to the rows.
  virtual BOOL OnRowsKeyDown(UINT vk);
  // The user scrolled the rows (the scroll bar or the wheel; never the program's SetTopRow or EnsureVisible):
  // the top row before and now. The default does nothing.
  virtual void OnRowsScrolled(int fromTop, int topRow);

 private:
  friend class CReportColumn;
  friend struct ReportView;
  friend class ReportRowsView;
  friend class ReportModel;
  struct Impl;
  std::unique_ptr<Impl> m_impl;
  // The columns were added, moved or dropped: the view takes them and the rows afresh.
  void ColumnsChanged();
  void ShowColumns();
  void FitColumns();
  void ApplyPaintManager();
  void ApplyStyleSheet();
  CPoint CellCenter(int row, const CReportColumn* column) const;
};
