#pragma once
// The kinds of order a grid's price or quantity cell can hold, by the market of its row: the picker types the grids
// install in both cell pickers (CKvtPricePicker2, CKvtVolPicker). A picker adds the kinds only it tells apart.

struct KvtCellPickerTypes {
  static constexpr int kTypeStockLots = 0;
  static constexpr int kTypeStockOdd = 1;
  static constexpr int kTypeFutures = 2;
  static constexpr int kTypeOptions = 4;
  static constexpr int kTypeHongKong = 6;
};
