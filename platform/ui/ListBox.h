#pragma once
// A list box control in Win32 terms: rows of text with item data and one selection; a selection change and a
// double click reach the parent as WM_COMMAND with LBN_SELCHANGE and LBN_DBLCLK.

#include <memory>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

constexpr WORD LBN_SELCHANGE = 1;
constexpr WORD LBN_DBLCLK = 2;
constexpr int LB_ERR = -1;

class CListBox : public CWnd {
 public:
  CListBox();
  ~CListBox() override;

  BOOL CreateListBox(CWnd* parent, UINT id, const CRect& rect);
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
  // The height of an owner-drawn row.
  int SetItemHeight(int index, int height);
  // Where a row lies in the list's client area; FALSE for a row that is none or a list without a face.
  BOOL GetItemRect(int index, CRect* rect) const;

 protected:
  void Notify(WORD code);
  // Typed characters reach the window as WM_CHAR (OnChar) instead of the list's own search by initial; keys
  // that type nothing (the arrows, Page Up ...) keep the list's own handling.
  void SetTypedCharsToWindow(BOOL take);
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};
