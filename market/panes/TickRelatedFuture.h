#pragma once
// CTickRelatedFuture: the tick pane's related-futures list (kind 49). For the pane's symbol it lists the futures the
// data service relates to it (database item 50 names them as a base-attribute query), one row per future with
// twelve live quote columns that drop out in a fixed order when the window is narrow, keeps the rows current from
// the data notifications, lets the user move a selection by key, wheel, scroll bar or click and hands the selected
// future to the linked panes (all of it the symbol list windows' base). A symbol without related futures
// (attribute 21 without "V1") shows a notice instead of the grid.

#include <vector>

#include "data/DataConstants.h"
#include "tick/TickConstants.h"
#include "tick/TickSymbolGridWnd.h"

class CTickRelatedFuture : public CTickSymbolGridWnd {
  DECLARE_DYNCREATE(CTickRelatedFuture, CTickSymbolGridWnd)
  CTickRelatedFuture();

  static constexpr int kKind = kTickKindRelatedFuture;
  static constexpr int kColumns = 12;
  // The database item and the extended attribute that name a symbol's related futures.
  static constexpr int kRelatedItems = 50;
  static constexpr int kRelatedAttr = kExtAttrRelatedFutures;

  // The quote field of each column, and the order the columns are dropped in when they do not fit (column 1, the
  // name, stays).
  static const int kColumnFields[kColumns];
  static const int kDropOrder[kColumns - 1];

  // The widths of the columns in a width, with this window's drop order.
  static std::vector<int> FitWidths(std::vector<int> wanted, int width);

  // Whether the owner's symbol has related futures: "V1" of its attribute 21.
  BOOL HasRelatedFutures() const;

 protected:
  BOOL ShowsList() const override { return HasRelatedFutures(); }
  void DrawNoList(CDC* dc, const CRect& rect) override;
  int CapColumnWidth(int field, int width) override;
};
