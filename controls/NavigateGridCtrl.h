#pragma once
// CKVNavigateGridCtrl: the column-major twin of the link grid. The entries run down the columns (every column as
// long as the row count), the texts can be centred, and the grid can show one message instead of entries; while
// it does, it takes no keys and no point hits an entry. Loading entries afterwards ends the message.

#include <string>
#include <vector>

#include "controls/LinkGridCtrl.h"

class CKVNavigateGridCtrl : public CKVLinkGridCtrl {
  DECLARE_DYNCREATE(CKVNavigateGridCtrl, CKVLinkGridCtrl)

  void SetCentered(int centered);
  int GetCentered() const { return m_centered; }
  void SetMessageFlag(int flag) { m_message = flag; }
  int GetMessageFlag() const { return m_message; }
  // The entries are exactly these texts and keys, index by index (case counts); FALSE for a missing array.
  BOOL IsSameContent(const std::vector<std::string>* texts, const std::vector<std::string>* keys) const;
  // The row shown at the top of every column.
  int GetFirstRow() const { return m_firstRow; }

  BOOL GetCellRect(int index, CRect* rect) const override;
  int HitTest(int x, int y, CRect* rect) const override;
  int GetVisibleRows(int height) const override;
  BOOL NeedsVScroll(int height) const override;
  int GetScrollRow() const override { return m_firstRow; }
  void SetScrollRow(int row) override { m_firstRow = row; }
  void OnKey(UINT key) override;

 protected:
  std::vector<VisibleCell> VisibleCells() const override;
  UINT TextFormat() const override;
  int TargetOfKey(UINT key) const override;
  void OnEntriesAdded() override { m_message = 0; }

 private:
  int m_firstRow = 0;
  int m_message = 0;
  int m_centered = 0;
};
