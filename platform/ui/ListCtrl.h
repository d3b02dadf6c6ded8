#pragma once
// CListCtrl: the report view of the list-view common control. Rows of texts by column, with item data and the
// item states (selected, focused, the check box of LVS_EX_CHECKBOXES). Every state change, whether a user's
// click or a call, first asks the parent with LVN_ITEMCHANGING (an answer of TRUE refuses it) and then tells
// LVN_ITEMCHANGED; clicks reach the parent as NM_CLICK, NM_DBLCLK and NM_RCLICK, a click on a column heading as
// HDN_ITEMCLICK to the list itself (a derived list may handle it in OnNotify) and then, when not handled, as
// LVN_COLUMNCLICK to the parent; every change of a column's width, by the user's drag or a call, reaches the
// list itself as HDN_ITEMCHANGED, so a derived list can follow its columns. The header shows a sort arrow where the program puts it; columns can be hidden;
// a child window of the list can be placed over a cell and follows it as the list scrolls or its columns are
// resized. The rows are kept here as well, so a list without a face (a message-only parent) behaves the same.
// A list created with LVS_OWNERDRAWFIXED draws nothing of its rows itself: DrawItem draws each row, as high as
// MeasureItem answered when the list was made (asked again by MeasureRows). A left press reaches the
// list as WM_LBUTTONDOWN, whose default processing selects and clicks; a derived list may add to it.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/OwnerDraw.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

// Compares two rows for SortItems (their item data) or SortItemsEx (their indexes before the sort); negative
// when the first comes first.
using PFNLVCOMPARE = int (*)(LPARAM first, LPARAM second, LPARAM sortData);

class CHeaderTheme;
class CImageList;

class CListCtrl : public CWnd {
 public:
  CListCtrl();
  ~CListCtrl() override;

  using CWnd::Create;
  // A visible report-view list; style holds LVS_* flags (LVS_SINGLESEL, LVS_SHOWSELALWAYS, LVS_NOSORTHEADER).
  virtual BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

  // The view: LV_VIEW_DETAILS, rows under the column header (a list created with LVS_REPORT), or LV_VIEW_LIST,
  // the first column's texts alone without a header (created with LVS_LIST). FALSE for any other view.
  DWORD GetView() const;
  BOOL SetView(DWORD view);
  // Whether the column header is on show (details view only).
  BOOL IsHeaderShown() const;

  DWORD GetExtendedStyle() const;
  // LVS_EX_CHECKBOXES gives every row a check box (unchecked until set); returns the previous extended style.
  DWORD SetExtendedStyle(DWORD exStyle);

  // Columns. A width of -1 sizes the column to its heading.
  int InsertColumn(int column, const std::string& heading, int format = LVCFMT_LEFT, int width = -1,
                   int subItem = -1);
  BOOL DeleteColumn(int column);
  int GetColumnCount() const;
  std::string GetColumnHeading(int column) const;
  int GetColumnFormat(int column) const;
  // LVSCW_AUTOSIZE fits the widest text of the column, LVSCW_AUTOSIZE_USEHEADER also its heading.
  BOOL SetColumnWidth(int column, int width);
  // 0 while the column is hidden.
  int GetColumnWidth(int column) const;
  // A hidden column keeps its texts and its width, which it shows again.
  BOOL ShowColumn(int column, BOOL show);
  BOOL IsColumnShown(int column) const;
  // A frozen column keeps its width against the user's dragging; the program still sets it.
  BOOL FreezeColumn(int column, BOOL freeze);
  // No column narrower than this, whether the program or the user sizes it (0: the header's own least).
  void SetMinColumnWidth(int width);
  BOOL IsColumnFrozen(int column) const;

  // A theme that draws the header (its height, ground, items' grounds and titles) in place of the platform's
  // header style; the list owns it. Null: the platform's style again.
  void SetHeaderTheme(std::unique_ptr<CHeaderTheme> theme);
  CHeaderTheme* GetHeaderTheme() const;
  // The header's height in pixels (0 without a header).
  int GetHeaderHeight() const;

  // The header's sort arrow: on one column, up for ascending; column -1 takes it away.
  void SetSortArrow(int column, BOOL ascending);
  int GetSortArrowColumn() const;
  BOOL IsSortArrowAscending() const;

  // Rows. InsertItem returns the new row's index (an index past the end appends), -1 on failure.
  int InsertItem(int item, const std::string& text);
  // A row whose first cell shows picture `image` of the small image list before its text.
  int InsertItem(int item, const std::string& text, int image);
  // The rows' small pictures (LVSIL_SMALL; the caller keeps the list, null takes it away); the rows grow to the
  // pictures' height. Returns the list set before.
  const CImageList* SetImageList(const CImageList* images, int which);
  const CImageList* GetImageList(int which) const;
  int GetItemImage(int item) const;
  int GetItemCount() const;
  BOOL DeleteItem(int item);
  BOOL DeleteAllItems();
  BOOL SetItemText(int item, int subItem, const std::string& text);
  std::string GetItemText(int item, int subItem) const;
  BOOL SetItemData(int item, DWORD_PTR data);
  DWORD_PTR GetItemData(int item) const;

  // States by mask (LVIS_SELECTED, LVIS_FOCUSED, LVIS_STATEIMAGEMASK); item -1 sets every row. FALSE when the
  // parent refused a change.
  BOOL SetItemState(int item, UINT state, UINT mask);
  UINT GetItemState(int item, UINT mask) const;
  BOOL GetCheck(int item) const;
  BOOL SetCheck(int item, BOOL check = TRUE);
  // The next row after start (-1: from the first) with the state of flags (LVNI_SELECTED, LVNI_FOCUSED,
  // LVNI_ALL); -1 when there is none.
  int GetNextItem(int start, UINT flags) const;
  UINT GetSelectedCount() const;

  // Scrolls the row into view (wholly unless partialOK).
  BOOL EnsureVisible(int item, BOOL partialOK);
  // The first row in view and the number of whole rows the view holds.
  int GetTopIndex() const;
  int GetCountPerPage() const;
  // Rectangles in the list's client coordinates. For sub-item 0, LVIR_BOUNDS is the whole row, as Windows
  // gives it; LVIR_LABEL is the cell.
  BOOL GetItemRect(int item, CRect* rect, UINT code) const;
  BOOL GetSubItemRect(int item, int subItem, int area, CRect& rect) const;
  // The row (and column) under a point of the client area; -1 when none.
  int SubItemHitTest(CPoint point, int* subItem) const;

  // Puts a child window of this list over a cell: it takes the cell's place and keeps it as the list scrolls,
  // is resized or its columns change; a deleted row lets its windows go (hidden, still owned by their owner).
  // Null takes the cell's window away. FALSE for a window that is not a child of this list.
  BOOL SetItemWindow(int item, int subItem, CWnd* window);
  CWnd* GetItemWindow(int item, int subItem) const;

  // Edits the row's label (its first column) in place: the parent hears LVN_BEGINLABELEDIT (TRUE refuses) and,
  // when the user ends the edit (Enter or leaving it; Escape cancels), LVN_ENDLABELEDIT with the text, which
  // the row takes when the parent answers TRUE. FALSE when the row is not there or the parent refused.
  BOOL EditLabel(int item);
  // The row whose label is being edited; -1 when none.
  int GetEditLabelItem() const;
  // Ends the label edit as the user does: with the text typed, or cancelled (null).
  BOOL EndLabelEditAsUser(const std::string* text);

  BOOL SortItems(PFNLVCOMPARE compare, DWORD_PTR sortData);
  // Draws the rows first to last again, asking for their colours anew (a derived list's GetItemColors).
  BOOL RedrawItems(int first, int last);
  BOOL SortItemsEx(PFNLVCOMPARE compare, DWORD_PTR sortData);

  // A user's actions, by the same path as the mouse and the keys: a left click on a cell (-1: below the rows),
  // on a row's check box, a double and a right click, a key, a left click on a column heading.
  BOOL ClickAsUser(int item, int subItem);
  BOOL ClickCheckBoxAsUser(int item);
  BOOL DoubleClickAsUser(int item, int subItem);
  BOOL RightClickAsUser(int item, int subItem);
  BOOL KeyAsUser(UINT virtualKey);
  BOOL ClickHeaderAsUser(int column);

 protected:
  // A derived list's colours of a cell (0x00BBGGRR), asked whenever the cell is drawn anew: TRUE with both set;
  // FALSE, the default, for the list's own.
  virtual BOOL GetItemColors(int /*item*/, int /*subItem*/, COLORREF* /*text*/, COLORREF* /*back*/) const {
    return FALSE;
  }
  // An owner-drawn list's row: rcItem is the whole row (LVIR_BOUNDS) in client coordinates, itemState holds
  // ODS_SELECTED, ODS_FOCUS and ODS_DISABLED. The default draws nothing.
  virtual void DrawItem(LPDRAWITEMSTRUCT /*draw*/) {}
  // An owner-drawn list's row height, proposed as the height a plain row of the list's font has. The default
  // keeps it.
  virtual void MeasureItem(LPMEASUREITEMSTRUCT /*measure*/) {}
  // Asks the owner-drawn list's MeasureItem and gives every row that height: a derived list calls it when its
  // rows must grow (after a font change).
  void MeasureRows();
  // The press's default processing: the check box or the cell under the point is clicked (ClickAsUser).
  void OnLButtonDown(UINT flags, CPoint point) override;
  // The header's clicks that the list left unhandled become LVN_COLUMNCLICK for the parent.
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // Sends a notification to the parent (code, the row, the column, the point of a click); returns its answer.
  LRESULT NotifyParent(UINT code, int item, int subItem, UINT newState = 0, UINT oldState = 0, UINT changed = 0,
                       CPoint point = CPoint());

 private:
  friend struct ListCtrlView;
  friend class ListCtrlRowPainter;
  friend class ListHeaderView;
  struct Impl;
  std::unique_ptr<Impl> m_impl;
  // Changes one row's state through LVN_ITEMCHANGING/LVN_ITEMCHANGED; false when refused.
  bool ChangeState(int item, UINT state, UINT mask);
  void SelectOnly(int item);
  void HeaderClicked(int column, int button);
  // Tells the list itself of a column's new width (HDN_ITEMCHANGED).
  void ColumnWidthChanged(int column, int width);
  // Draws an owner-drawn row through DrawItem into the DC (client coordinates).
  void DrawRowAt(CDC& dc, int item);
  // Ends the label edit: tells the parent and keeps the text it accepts.
  BOOL FinishLabelEdit(const std::string* text);
};
