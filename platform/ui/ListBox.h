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

 protected:
  void Notify(WORD code);
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};
