#pragma once
// CKvtVolPicker: the quantities a grid's quantity cell offers in the list under it, by the kind of order the cell
// holds (the picker's type): whole lots or odd shares of a stock, futures and options contracts, Hong Kong shares
// in board lots or below one, emerging-stock units. The values are in the cell's own units; the Hong Kong types
// count shares and step by the symbol's board lot.

#include <vector>

#include "ext/ui/KvtCellPickerTypes.h"

// The types the grids install are the cell kinds by the market of the row, and these of the quantities alone.
class CKvtVolPicker : public KvtCellPickerTypes {
 public:
  static constexpr int kTypeEmergingList = 8;
  static constexpr int kTypeEmerging = 9;
  static constexpr int kTypeHongKongOdd = 10;

  // lot: the shares of one board lot, for the Hong Kong types (taken as 1 when below it).
  explicit CKvtVolPicker(int type, int lot = 1);

  int GetType() const { return m_type; }
  int GetLot() const { return m_lot; }
  // The quantities offered, smallest first; none for a type the picker does not know.
  std::vector<int> Choices() const;

 private:
  int m_type;
  int m_lot;
};
