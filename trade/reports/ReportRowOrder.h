#pragma once
// What a report model answers for one row of its report control: the order behind the row and the line of it
// the row shows (1 for the second line of a two-leg futures or options order, else 0), shared and unchanging
// (the model keeps the rows it answered until a refresh of their record replaces them); and the
// interfaces through which a report's virtual row finds its model from the window that hosts the report.

#include <memory>

#include "ext/trade/Order.h"

struct ReportRowOrder {
  int line = 0;
  COrder order;
};
// Empty: the row has no order.
using ReportRowOrderPtr = std::shared_ptr<const ReportRowOrder>;

// Answers the order behind a row of a report control.
class IReportRowOrders {
 public:
  virtual ReportRowOrderPtr GetRowOrder(int row) = 0;

 protected:
  ~IReportRowOrders() = default;
};

// The window that hosts an order report and a fill report (the trade report pane and dialog, the quick report
// pane) offers this interface beside its window class: a report's virtual row casts the report control's parent
// to it and asks the order report (order rows) or the fill report (fill rows) for the row's order. Either may
// be null while the host shows no such report.
class IReportRowOwner {
 public:
  virtual IReportRowOrders* GetOrderRows() = 0;
  virtual IReportRowOrders* GetMatchRows() = 0;
  // The colours a window's own colour set gives buys and sells (rises and falls); FALSE: the trade library's.
  virtual BOOL GetSideColors(COLORREF* buy, COLORREF* sell) const {
    (void)buy;
    (void)sell;
    return FALSE;
  }

 protected:
  ~IReportRowOwner() = default;
};
