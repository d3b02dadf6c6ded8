#pragma once
// LayoutUIUtil: fits controls to what they show. A combo box's open list is made wide enough for its widest
// entry in the box's font (with room for the list's scroll bar), never narrower than the box itself, so a long
// caption is read whole in the list while the box keeps its place.

class CComboBox;

class LayoutUIUtil {
 public:
  // Room the open list keeps beside its widest entry: its scroll bar and the margins of a row.
  static constexpr int kListScrollBarRoom = 17;
  static constexpr int kListRowMargins = 8;

  // The list's least width after the fit; 0 without a box window.
  static int CalcFitComboBoxWidth(CComboBox* combo);
};
