#pragma once
// CVeskaReportRecordItemVariant: a report cell that holds several values stacked one above the other (a price
// and its change in one cell). The values are items of an inner record, in display order, each with the height
// of its band; a value of no height shares the cell's height equally with the other values (an empty one of no
// height takes none). Made by its run-time class name, as the report configuration names it.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/ReportControl.h"

class CVeskaReportRecordItemVariant : public CReportRecordItem, public CObject {
  DECLARE_DYNCREATE(CVeskaReportRecordItemVariant, CObject)
  CVeskaReportRecordItemVariant() = default;

  // Appends a value (the inner record owns it) with its band's height in pixels (0 or less: an equal share).
  void AddValue(std::unique_ptr<CReportRecordItem> item, int bandHeight);
  int GetValueCount() const { return m_values.GetItemCount(); }
  // The band height and the value at an index; 0 and null outside.
  int GetValueHeight(int index) const;
  CReportRecordItem* GetValue(int index) const { return m_values.GetItem(index); }

  // Every value's caption, joined by line feeds (empty values too).
  std::string GetCaption() const override;
  // -1 against an item that is no multi-value item or holds more than one value; else the captions' order.
  int Compare(const CReportRecordItem& other) const override;
  // Draws each value in its band, vertically centred on one line in the value's colour.
  BOOL Draw(CDC& dc, const ReportItemDrawArgs& args) override;

  // The bands of a cell: each value's top and bottom, in order.
  std::vector<std::pair<int, int>> BandsOf(int top, int height) const;

 private:
  CReportRecord m_values;
  std::vector<int> m_heights;
};
