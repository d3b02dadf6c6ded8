#pragma once
// CCheckListBox: a list box whose rows carry check boxes. A user's click on a box checks or unchecks it and the
// parent hears WM_COMMAND with CLBN_CHKCHANGE; checking from code tells nothing, as on Windows.

#include "platform/core/WinTypes.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/ListBox.h"

class CCheckListBox : public CListBox {
 public:
  using CWnd::Create;
  // A visible list box with check boxes. With LBS_OWNERDRAWFIXED in the style the list draws each row's box and
  // DrawItem the rest of the row to its right.
  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

  // 0 unchecked, 1 checked; -1 (LB_ERR) for an index outside the list.
  int GetCheck(int index) const;
  void SetCheck(int index, int check);
  // A row shown greyed whose box the user cannot change (FALSE), or one the user can (TRUE, the default).
  void Enable(int index, BOOL enable = TRUE);
  BOOL IsEnabled(int index) const;
  // A user's click on the row's check box; FALSE (nothing changes) for a row that is none or not enabled.
  BOOL ClickCheckAsUser(int index);
};
