#pragma once
// CVeskaVariantReportRow: a row of a report with stacked cells, tall enough for its tallest cell of several
// values. Made by its run-time class name, as the report configuration names it.

#include "platform/core/Object.h"

class CDC;
class CReportControl;
class CReportRecord;

class CVeskaVariantReportRow : public CObject {
  DECLARE_DYNCREATE(CVeskaVariantReportRow, CObject)
  CVeskaVariantReportRow() = default;

  // The row's control, the record it shows and the height a row of the control has without stacked cells.
  void Attach(const CReportControl* control, const CReportRecord* record, int standardHeight);
  // For each cell of several values, the sum over its non-empty values of the text's height and the gap
  // between bands; the row takes the largest of these, never less than the standard height.
  int GetHeight(CDC* dc, int width) const;

 private:
  const CReportControl* m_control = nullptr;
  const CReportRecord* m_record = nullptr;
  int m_standardHeight = 0;
};
