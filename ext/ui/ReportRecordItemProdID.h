#pragma once
// CReportRecordItemProdID: the product cell of a trade or holding row: the symbol text the order formats, and
// a second text. It sorts by the product: the numbers in two symbols compare by value ("2330" after "911"),
// the rest as text.

#include <string>

#include "platform/ui/ReportControl.h"

class CReportRecordItemProdID : public CReportRecordItemText {
 public:
  CReportRecordItemProdID(std::string text, std::string second)
      : CReportRecordItemText(std::move(text)), m_second(std::move(second)) {}
  const std::string& GetSecondText() const { return m_second; }
  int Compare(const CReportRecordItem& other) const override;

 private:
  std::string m_second;
};
