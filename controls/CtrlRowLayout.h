#pragma once
// CCtrlRowLayout: one row of a query bar's controls, fitted into the width its dialog gives it. The controls
// keep their heights and are centred in a band as tall as the tallest plus a margin above and below; they are
// spread with at most `gap` pixels before each and after the last, shrink towards their least widths (the
// first ones first) when the row is too narrow and grow towards their widest (the first ones first) when there
// is room, and sit in three groups: left from the left edge, right from the right edge (the first rightmost),
// centre in the middle between the two. The layout only moves the controls; it never makes or destroys one.

#include <functional>
#include <vector>

#include "controls/CtrlRowItem.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Size.h"

class CDialog;

// Where a control of the row goes.
struct CtrlRowPlacement {
  int id;
  CRect rect;
  bool operator==(const CtrlRowPlacement&) const = default;
};

class CCtrlRowLayout {
 public:
  static constexpr int kDefaultGap = 5;
  static constexpr int kDefaultMargin = 1;

  CCtrlRowLayout() = default;

  // Items go in display order: it decides the order of shrinking, growing and placing within a group.
  void Add(const CCtrlRowItem& item) { m_items.push_back(item); }
  std::vector<CCtrlRowItem>& GetItems() { return m_items; }
  const std::vector<CCtrlRowItem>& GetItems() const { return m_items; }
  int GetGapLimit() const { return m_gap; }
  void SetGapLimit(int gap) { m_gap = gap; }
  int GetMargin() const { return m_margin; }
  void SetMargin(int margin) { m_margin = margin; }

  // {sum of the shown controls' widths, tallest shown control + 2 x margin}; {0, 0} without a dialog.
  CSize GetContentSize(const CDialog* dialog) const;
  int GetVisibleCount() const;
  // The gap of one arrangement: min(gap, (row width - widths) / (shown + 1)), never negative; the row's gap
  // when nothing shows.
  int GetGap(const CRect& row, const CDialog* dialog) const;
  // Fits the shown controls into the row, moves those the dialog has and returns the row's height (0 without
  // a dialog, nothing moved).
  int Arrange(const CRect& row, CDialog* dialog);

  // The arithmetic of Arrange: the items' widths fitted into the row and where each shown control that
  // `exists` goes (none when even the least widths do not fit); returns the row's height. A shown control
  // that does not exist counts in the widths and gaps but takes no place.
  int Layout(const CRect& row, const std::function<bool(int id)>& exists, std::vector<CtrlRowPlacement>* moves);

 private:
  CSize ContentSize() const;
  int GapFor(const CRect& row, int contentWidth) const;

  std::vector<CCtrlRowItem> m_items;
  int m_gap = kDefaultGap;
  int m_margin = kDefaultMargin;
};
