#pragma once
// CCtrlRowSet: the rows of query-bar controls a dialog keeps, laid out from the top down; and the one place
// where a control's flags and width range are changed (find its item, change the copy, set it back).

#include <vector>

#include "controls/CtrlRowLayout.h"

class CDialog;

class CCtrlRowSet {
 public:
  void Add(const CCtrlRowLayout& row) { m_rows.push_back(row); }
  void RemoveAll() { m_rows.clear(); }
  std::vector<CCtrlRowLayout>& GetRows() { return m_rows; }
  const std::vector<CCtrlRowLayout>& GetRows() const { return m_rows; }

  // A copy of the first item with the id (rows in order, each row's items in order); the default item
  // (id 0, hidden) when none has it.
  CCtrlRowItem FindItem(int id) const;
  // Every item with the item's id, in every row, becomes a copy of it.
  void SetItem(const CCtrlRowItem& item);
  // Enables and shows (or disables and hides) every item's control by its flags, in order; FALSE at the first
  // control the dialog lacks (the later ones stay as they are).
  BOOL ApplyStates(CDialog* dialog) const;
  // Lays the rows out from the rectangle's top down; the height left below the last row, 0 as soon as no
  // room is left.
  int Arrange(const CRect& rect, CDialog* dialog);

 private:
  std::vector<CCtrlRowLayout> m_rows;
};
