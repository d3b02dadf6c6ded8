#pragma once
// The cells the holding rows are made of: a number that shows blank when invalid, the same number as a link
// over its whole caption (the cells on which the view lets the user start an order), and the product cell.

#include <memory>

#include "ext/trade/Order.h"
#include "ext/ui/ReportItems.h"
#include "ext/ui/ReportRecordItemHyperlink.h"
#include "ext/ui/ReportRecordItemProdID.h"

inline std::unique_ptr<CReportRecordItem> HoldingNumber(int value) {
  auto item = std::make_unique<CReportRecordItemNumber>(static_cast<double>(value), -1, std::string(), std::string(), 0);
  item->SetInvalidValueShowSpace(TRUE);
  return item;
}

// A number cell that is a link only when link is true (otherwise it draws as a plain number).
inline std::unique_ptr<CReportRecordItem> HoldingLinkedNumber(int value, bool link) {
  if (!link) return HoldingNumber(value);
  auto item = std::make_unique<CReportRecordItemHyperlink<CReportRecordItemNumber>>();
  item->SetValue(static_cast<double>(value));
  item->SetInvalidValueShowSpace(TRUE);
  return item;
}

inline std::unique_ptr<CReportRecordItem> HoldingProduct(const COrder& order) {
  return std::make_unique<CReportRecordItemProdID>(order.FormatSymbolString(), std::string());
}
