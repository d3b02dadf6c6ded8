#pragma once
// CVeskaVariantReportCtrl: the trade report control whose cells may stack several values
// (CVeskaReportRecordItemVariant); its rows (CVeskaVariantReportRow) grow to their tallest stacked cell and a
// column fits its widest single value. Made by its run-time class name, as the report configuration names it.

#include "ext/ui/KvtReportCtrl.h"

class CVeskaVariantReportCtrl : public CKvtReportCtrl {
  DECLARE_DYNCREATE(CVeskaVariantReportCtrl, CKvtReportCtrl)
  CVeskaVariantReportCtrl();

  // The width a column needs for a record's item: each stacked value, or the plain caption, with its number
  // grouped by thousands, measured in the paint manager's text font (an empty caption needs nothing); width
  // becomes the larger of itself and the widest text.
  void CalcMaxItemWidth(int columnIndex, const CReportRecord* record, int& width) const;

  int GetRowHeight(CDC& dc, int row, int width, int standardHeight) const override;
};
