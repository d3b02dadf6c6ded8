#pragma once
// CStyleListTip: the tool tip of a chart-style dialog's list: over a row it shows the row's whole name, which a
// long name needs where the list cuts it.

#include <memory>

#include "platform/ui/ToolTip.h"

class CDialog;
class CListBox;

class CStyleListTip {
 public:
  // Attaches the tip to the dialog for its list; FALSE (logged) when the tip cannot be made.
  BOOL Create(CDialog* dialog, CListBox* list);
  // The name the tip shows at a point of the dialog's client area; empty off the rows.
  std::string GetTextAt(CPoint point) const;

 private:
  // The row under a point of the dialog's client area, with its rectangle there; -1 off the rows.
  int RowAt(CPoint point, CRect* rect) const;

  std::unique_ptr<CToolTipCtrl> m_tip;
  CDialog* m_dialog = nullptr;
  CListBox* m_list = nullptr;
};
