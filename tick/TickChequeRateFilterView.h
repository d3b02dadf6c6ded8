#pragma once
// What the bills-rate module window asks of its filter window: the filter page is a web window (it lies beside
// the tick windows, which never link it), so the module makes it by run-time class and reaches it through this.
// Colour changes, reloads and the font commands reach it as the messages they are.

#include <string>

#include "platform/core/WinTypes.h"

class CDC;
class CWnd;

class ITickChequeRateFilterView {
 public:
  virtual ~ITickChequeRateFilterView() = default;
  // Loads the filter page; the filter stored in the page's link goes to the module window first.
  virtual void InitialUpdateFilter() = 0;
  // The filter text the page last sent ("terms-kinds-classes"), for the page's link; FALSE before it has one.
  virtual BOOL GetFilterText(std::string& text) = 0;
  // The trade date the module shows ("%Y/%m/%d", "--/--/--" without one), for a page that follows it.
  virtual void SetTradeDate(const std::string& date) = 0;
  // The page as it shows, drawn into a DC at its origin.
  virtual void PrintFilter(CDC* dc, int scale) = 0;
  // The window a page's filter set for a target goes to: the last one given wins. Only the detail page has such
  // a target; the bills-rate page sends to its parent alone.
  virtual void SetSettingsTarget(CWnd* /*target*/) {}
};
