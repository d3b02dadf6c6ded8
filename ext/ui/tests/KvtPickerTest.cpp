// The lists the grids' quantity and price cells open: each picker type's quantities, and the prices on each
// market's grid around the price the list opens on, with the market price on top where the market takes it.

#include <gtest/gtest.h>

#include <vector>

#include "ext/ui/KvtPricePicker2.h"
#include "ext/ui/KvtVolPicker.h"

TEST(KvtVolPickerTest, EachTypeOffersTheQuantitiesOfItsMarket) {
  const struct {
    int type;
    int lot;
    std::vector<int> choices;
  } rows[] = {
      {CKvtVolPicker::kTypeStockLots, 1, {1, 2, 3, 5, 10, 20, 50}},
      {CKvtVolPicker::kTypeStockOdd, 1, {1, 10, 50, 100, 500, 999}},
      {CKvtVolPicker::kTypeFutures, 1, {1, 2, 3, 5, 10, 20, 50}},
      {CKvtVolPicker::kTypeOptions, 1, {1, 2, 3, 5, 10, 20, 50}},
      {CKvtVolPicker::kTypeEmerging, 1, {1, 2, 3, 5, 10, 20, 50}},
      {CKvtVolPicker::kTypeHongKong, 100, {100, 200, 300, 500, 1000, 2000, 5000}},
      {CKvtVolPicker::kTypeHongKong, 0, {1, 2, 3, 5, 10, 20, 50}},  // no lot known: single shares
      {CKvtVolPicker::kTypeHongKongOdd, 500, {50, 250, 499}},
      {CKvtVolPicker::kTypeHongKongOdd, 2, {1}},
      {CKvtVolPicker::kTypeHongKongOdd, 1, {}},  // a lot of one share has nothing below it
      {3, 1, {}},
  };
  for (const auto& row : rows) {
    const CKvtVolPicker picker(row.type, row.lot);
    EXPECT_EQ(picker.GetType(), row.type);
    EXPECT_EQ(picker.Choices(), row.choices) << row.type << " lot " << row.lot;
  }
}

TEST(KvtPricePicker2Test, TheListStepsAlongTheMarketsPriceGridAcrossItsBands) {
  constexpr double kMarket = CKvtPricePicker2::kMarketValue;
  const struct {
    const char* name;
    int type;
    double centre;
    std::vector<double> choices;
  } rows[] = {
      {"a stock", CKvtPricePicker2::kTypeStockLots, 580,
       {kMarket, 585, 584, 583, 582, 581, 580, 579, 578, 577, 576, 575}},
      {"a stock crossing down into the 0.05 band", CKvtPricePicker2::kTypeStockLots, 50.2,
       {kMarket, 50.7, 50.6, 50.5, 50.4, 50.3, 50.2, 50.1, 50, 49.95, 49.9, 49.85}},
      {"a stock off the grid goes down onto it", CKvtPricePicker2::kTypeStockLots, 580.4,
       {kMarket, 585, 584, 583, 582, 581, 580, 579, 578, 577, 576, 575}},
      {"odd shares have no market price", CKvtPricePicker2::kTypeStockOdd, 12.3,
       {12.55, 12.5, 12.45, 12.4, 12.35, 12.3, 12.25, 12.2, 12.15, 12.1, 12.05}},
      {"a Hong Kong stock", CKvtPricePicker2::kTypeHongKong, 380,
       {381, 380.8, 380.6, 380.4, 380.2, 380, 379.8, 379.6, 379.4, 379.2, 379}},
      {"futures", CKvtPricePicker2::kTypeFutures, 17000,
       {kMarket, 17005, 17004, 17003, 17002, 17001, 17000, 16999, 16998, 16997, 16996, 16995}},
      {"an option crossing up into the 0.5 band", CKvtPricePicker2::kTypeOptions, 9.95,
       {kMarket, 12, 11.5, 11, 10.5, 10, 9.9, 9.8, 9.7, 9.6, 9.5, 9.4}},
      {"an emerging stock near nothing", CKvtPricePicker2::kTypeEmerging, 0.03,
       {0.08, 0.07, 0.06, 0.05, 0.04, 0.03, 0.02, 0.01}},
      {"no price", CKvtPricePicker2::kTypeStockLots, 0, {}},
      {"a type without a grid", 3, 580, {}},
  };
  for (const auto& row : rows) {
    const CKvtPricePicker2 picker(row.type);
    EXPECT_EQ(picker.Choices(row.centre), row.choices) << row.name;
  }
}

TEST(KvtPricePicker2Test, AStepGoesOnePriceOfTheGridUpOrDown) {
  const struct {
    const char* name;
    int type;
    double price;
    int direction;
    double stepped;
  } rows[] = {
      {"a stock up", CKvtPricePicker2::kTypeStockLots, 580, 1, 581},
      {"a stock down across a band", CKvtPricePicker2::kTypeStockLots, 500, -1, 499.5},
      {"a stock up across a band", CKvtPricePicker2::kTypeStockLots, 499.5, 1, 500},
      {"off the grid up", CKvtPricePicker2::kTypeStockLots, 580.4, 1, 581},
      {"off the grid down", CKvtPricePicker2::kTypeStockLots, 580.4, -1, 580},
      {"a Hong Kong stock", CKvtPricePicker2::kTypeHongKong, 380, 1, 380.2},
      {"futures", CKvtPricePicker2::kTypeFutures, 17000, -1, 16999},
      {"nothing below the least price", CKvtPricePicker2::kTypeStockLots, 0.01, -1, 0.01},
      {"no price", CKvtPricePicker2::kTypeStockLots, 0, 1, 0},
      {"a type without a grid", 3, 580, 1, 580},
  };
  for (const auto& row : rows) EXPECT_EQ(CKvtPricePicker2(row.type).Step(row.price, row.direction), row.stepped) << row.name;
}
