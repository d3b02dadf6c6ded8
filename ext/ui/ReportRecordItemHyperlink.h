#pragma once
// CReportRecordItemHyperlink<Item>: a cell of a holding row drawn as a link: the item (a number cell) with one
// link over its whole caption, so it shows underlined in its text's colour and a click on it is a link click.

#include "ext/ui/ReportItems.h"
#include "platform/ui/ReportControl.h"

template <class Item>
class CReportRecordItemHyperlink : public Item {
 public:
  // The number cell with value 0 and no decimals rule, its value set afterwards with SetValue.
  CReportRecordItemHyperlink() : Item(0.0, -1, std::string(), std::string(), 0) {
    this->AddHyperlink(ReportHyperlink{0, -1});
  }
};
