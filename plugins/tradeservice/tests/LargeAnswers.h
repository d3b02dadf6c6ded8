#pragma once
// Large broker answers made row by row, for the parsing tests and benchmarks: the day's order history of the
// Hong Kong pages and the securities orders with their actions, as the broker writes them.

#include <cstddef>
#include <functional>
#include <string>

#include "platform/core/StrFormat.h"

namespace large_answers {

inline std::string HistoryRow(int i) {
  return StrFormat("<Row TDate='20240102' TT='0' StockID='%05d' OT='0' PriceType='L' Price='%d.25' "
                   "Qoriginal='1000' OrderNo='A%06d' Source='W' OID='HK%06d' Session='0' CodeMsg='ok &amp; done' "
                   "Currency='HKD' StateMsg='filled' Code='0' BS='B' IsPreOrder='N' Qmatched='400' Qnext='300' "
                   "Qcurrent='600' CreateTime='20240102 093015123' State='20' />",
                   i % 100000, i % 500, i, i);
}

// One order with three actions (new, change, fill).
inline std::string OrderRow(int i) {
  std::string text = StrFormat(
      "<Row TDate='20240102' TT='0' StockID='%04d' OT='0' PriceType='L' Price='%d.50' "
      "Qoriginal='5' OrderNo='B%05d' StateMsg='partly' OID='S%06d' Source='W' CodeMsg='ok' AID='A001' "
      "Qcurrent='5' Code='000000' BS='B' IsPreOrder='N' Qmatched='2' Qnext='5' CanCancel='Y' "
      "CanModify='Y' CreateTime='20240102 093015123' State='20' UpdateTime='20240102 093100456' "
      "ConfirmTime='20240102 093016' Cond='ROD'><Detail>",
      i % 10000, i % 900, i, i);
  for (int a = 0; a < 3; ++a) {
    text += StrFormat("<Subrow Action='%d' CreateTime='20240102 0930%02d123' Qcurrent='5' Price='%d.50' "
                      "Qmatched='%d' MatchTime='0930%02d456' ConfirmTime='20240102 093020' />",
                      a == 2 ? 9 : a, a, i % 900, a == 2 ? 2 : 0, a);
  }
  return text + "</Detail></Row>";
}

// An answer of rows made by row(0), row(1) ... until it holds at least minBytes or maxRows rows.
inline std::string Answer(const std::function<std::string(int)>& row, size_t minBytes, int maxRows = -1) {
  std::string text = "<Result ServerTime='20240102 093000'><Data>";
  for (int i = 0; text.size() < minBytes && (maxRows < 0 || i < maxRows); ++i) text += row(i);
  return text + "</Data></Result>";
}

}  // namespace large_answers
