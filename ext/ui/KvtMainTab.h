#pragma once
// CKvtMainTab: the tab control of the trade view containers. Each tab may carry a view window, attached when
// the tab is inserted or later, when its view is first created.

#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/TabCtrl.h"

class CKvtMainTab : public CTabCtrl {
 public:
  // The containers' tab control id.
  static constexpr UINT kControlId = 6945;

  // Inserts a tab at index (past the end appends) with its caption, its window (null: none yet, a child of
  // this control otherwise) and an image index (-1: none). Returns the tab's index, -1 on failure.
  int InsertView(int index, const std::string& caption, CWnd* view, int image = -1);
  // Attaches a view window to an existing tab; FALSE when there is no such tab or the window is no child of
  // this control.
  BOOL SetHandle(int index, CWnd* view) { return SetPage(index, view); }
  CWnd* GetItemWnd(int index) const { return GetPage(index); }

  // Selects the tab step places away, wrapping around at both ends, as the user would (the parent hears
  // TCN_SELCHANGE). Returns the tab selected, -1 without tabs.
  int SelectCyclic(int step);
};
