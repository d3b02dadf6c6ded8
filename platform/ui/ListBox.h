#pragma once
// A list box control in Win32 terms: rows of text with item data and one selection; a selection change and a
// double click reach the parent as WM_COMMAND with LBN_SELCHANGE and LBN_DBLCLK.

#include <memory>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/OwnerDraw.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

constexpr WORD LBN_SELCHANGE = 1;
constexpr WORD LBN_DBLCLK = 2;
constexpr int LB_ERR = -1;
// The list style whose rows its owner draws (DrawItem), every row as high as SetItemHeight made them.
constexpr DWORD LBS_OWNERDRAWFIXED = 0x0010;
// The owner draws the rows and gives each its own height: MeasureItem as the row is added, SetItemHeight later.
constexpr DWORD LBS_OWNERDRAWVARIABLE = 0x0020;

class CListBox : public CWnd {
 public:
  CListBox();
  ~CListBox() override;

  // listStyle: 0, LBS_OWNERDRAWFIXED or LBS_OWNERDRAWVARIABLE.
  BOOL CreateListBox(CWnd* parent, UINT id, const CRect& rect, DWORD listStyle = 0);
  int AddString(const std::string& text);
  int InsertString(int index, const std::string& text);
  int DeleteString(int index);
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int index);
  std::string GetText(int index) const;
  int SetItemData(int index, UINT_PTR data);
  UINT_PTR GetItemData(int index) const;
  // A user's click (selection change) or double click on a row.
  BOOL SelectAsUser(int index);
  BOOL DoubleClickAsUser(int index);
  // A row's height in pixels as the list lays it out (the height given to it, else the font's); LB_ERR for a
  // row that is none.
  int GetItemHeight(int index) const;
  // The height of an owner-drawn row; in an LBS_OWNERDRAWFIXED list the height of every row, also of rows added
  // later, whatever the index (the list may be empty), and GetItemHeight answers it for any index; in an
  // LBS_OWNERDRAWVARIABLE list the height of that row alone.
  int SetItemHeight(int index, int height);
  // The colour of the list's face where no row is drawn (an owner's WM_CTLCOLOR brush on Windows).
  void SetBackColor(COLORREF colour);
  // The row shown at the top; setting it scrolls the list (LB_ERR for a row that is none).
  int SetTopIndex(int index);
  int GetTopIndex() const;
  // What the list's painting asks of an owner-drawn list for a row: DrawItem with the row's rectangle (client
  // coordinates of the list's rows), state, action and item data, clipped to the rectangle. Index -1 is the empty
  // list's focus row (itemID (UINT)-1, no data), as Windows asks for it.
  void DrawItemAt(CDC& dc, int index, const CRect& rect, UINT state, UINT action = ODA_DRAWENTIRE);
  // The owner's order of two rows (CompareItem with their ids and item data); 0 when either is none.
  int CompareRows(int first, int second);
  // Where a row lies in the list's client area; FALSE for a row that is none or a list without a face.
  BOOL GetItemRect(int index, CRect* rect) const;

 protected:
  // The drawing of one row of an owner-drawn list. Default: the row's text on the window colour, inverted when
  // selected.
  virtual void DrawItem(LPDRAWITEMSTRUCT draw);
  // An LBS_OWNERDRAWVARIABLE list's question for a row it adds (itemID the row, itemData its data, itemHeight
  // the default height on the way in): the row takes the height the owner answers. Default: the default height.
  virtual void MeasureItem(LPMEASUREITEMSTRUCT measure);
  // An owner-drawn list's order of two rows: below zero the first comes first. Default: equal.
  virtual int CompareItem(LPCOMPAREITEMSTRUCT compare);
  void Notify(WORD code);
  // Typed characters reach the window as WM_CHAR (OnChar) instead of the list's own search by initial; keys
  // that type nothing (the arrows, Page Up ...) keep the list's own handling.
  void SetTypedCharsToWindow(BOOL take);
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};
