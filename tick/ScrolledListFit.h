#pragma once
// The steps a tick pane's scrolled list (the time-and-sales list, the module pages' lists) takes when its
// client, settings or symbol changed: the layout to the client rectangle, the scroll bar for the reason, then
// the column widths by titles and visible rows, in that order, because the bar's presence narrows the rows.

#include "platform/ui/Rect.h"

// FALSE, and nothing done, while the list has no window yet; the caller repaints.
template <class List>
BOOL FitScrolledListToClient(List& list, int reason) {
  if (list.GetSafeHwnd() == nullptr) return FALSE;
  CRect client;
  list.GetClientRect(&client);
  list.SetClientSize(client.Width(), client.Height());
  list.UpdateScrollBar(reason);
  list.CalcColumnWidths(TRUE, TRUE);
  return TRUE;
}
