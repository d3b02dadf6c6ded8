#pragma once
// CRecordItemVirtualCheck: the check box of a virtual report's record. The report's model sets it up for each
// row before the cell is drawn or clicked (ticked, whether the row's box may change, whether the row shows a box
// at all) and keeps the rows' ticks itself.

#include <string>
#include <utility>

#include "ext/ui/ReportItems.h"

class CRecordItemVirtualCheck : public CKvtRecordItemCheck {
 public:
  CRecordItemVirtualCheck(BOOL checked, std::string text) : CKvtRecordItemCheck(checked), m_text(std::move(text)) {}

  // A row that shows no box (the second line of a two-line order) shows only the text.
  std::string GetCaption() const override {
    return m_showBox ? CKvtRecordItemCheck::GetCaption() + m_text : m_text;
  }
  BOOL IsEditable() const { return m_editable ? TRUE : FALSE; }
  void SetEditable(BOOL editable) { m_editable = editable != FALSE; }
  BOOL IsShowBox() const { return m_showBox ? TRUE : FALSE; }
  void SetShowBox(BOOL show) { m_showBox = show != FALSE; }

 private:
  std::string m_text;
  bool m_editable = false;
  bool m_showBox = true;
};
