#pragma once
// CKvtReportCol: a column of the trade reports made from a column descriptor: its title, width, picture and text
// alignment, whether it sorts, may be resized and shows at first. CKvtRepColCheck is the check-box column, whose
// heading ticks or clears every row.

#include <string>

#include "platform/ui/ReportControl.h"

class CKvtReportCol : public CReportColumn {
 public:
  CKvtReportCol(int itemIndex, const std::string& caption, int width, int image, BOOL sortable, BOOL visible)
      : CReportColumn(itemIndex, caption, width, FALSE, sortable, visible), m_image(image) {}

  // The picture of the heading, -1 for none.
  int GetImage() const { return m_image; }

 private:
  int m_image;
};

class CKvtRepColCheck : public CKvtReportCol {
 public:
  using CKvtReportCol::CKvtReportCol;
};
