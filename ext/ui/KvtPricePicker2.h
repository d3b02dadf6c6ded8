#pragma once
// CKvtPricePicker2: the prices a grid's price cell offers in the list under it: the steps of the market's price
// grid around a price, the type picking the market's tick table (Taiwan stocks, futures, options, Hong Kong
// stocks, emerging stocks), with the market price on top where the market takes market orders. The market price
// is the value kMarketValue, which the cell reads as an order at market.

#include <vector>

#include "ext/ui/KvtCellPickerTypes.h"

class CKvtPricePicker2 : public KvtCellPickerTypes {
 public:
  static constexpr int kTypeEmerging = 7;
  // The value the list gives for the market price.
  static constexpr double kMarketValue = 999999999;
  // How many grid steps the list shows above and below the price it is opened on.
  static constexpr int kStepsEachSide = 5;

  explicit CKvtPricePicker2(int type);

  int GetType() const { return m_type; }
  // Whether the list starts with the market price: whole lots of stocks, futures and options.
  bool OffersMarket() const;
  // The prices from kStepsEachSide grid steps above the centre (first put on the grid) down to as many below it,
  // highest first, never down to 0; with OffersMarket kMarketValue first. Empty for a centre of 0 or less or a
  // type the picker does not know.
  std::vector<double> Choices(double centre) const;
  // One grid step from a price (direction 1 up, -1 down; a price off the grid first goes onto it on that side);
  // the price itself when there is no step (a type without a grid, a price of 0 or less, nothing below it).
  double Step(double price, int direction) const;

 private:
  int m_type;
};
