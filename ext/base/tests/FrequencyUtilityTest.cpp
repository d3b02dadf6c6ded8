/*
 * Pins down the table of chart frequency codes: their kinds, menu commands, display order, minute
 * lengths and texts. Expected values are written out by hand, so a changed code shows up here. The
 * later tests walk the utility's own order and compare it with the quote library and the market's
 * bar lengths, which must agree with it.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "ext/base/FrequencyUtility.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/FrequencyTable.h"

namespace {

// Every predicate over every code from 0 to 30, against the kinds written out by hand.
TEST(FrequencyUtilityTest, PredicatesClassifyEveryCode) {
  struct Row {
    int code;
    const char* kinds;  // t tick, m minute, d DWM, a adjusted DWM, D daily or adjusted daily, W weekly pair,
                        // M monthly pair, q QHY, y yearly, v valid
  };
  const Row kRows[] = {
      {0, ""},       {1, "tv"},     {2, "mv"},     {3, "mv"},     {4, "mv"},      {5, "mv"},      {6, "mv"},
      {7, "mv"},     {8, "dDv"},    {9, "dWv"},    {10, "dMv"},   {11, "aDv"},    {12, "aWv"},    {13, "aMv"},
      {14, "qv"},    {15, "qv"},    {16, "qyv"},   {17, "mv"},    {18, "mv"},     {19, "mv"},     {20, "mv"},
      {21, "mv"},    {22, "mv"},    {23, ""},      {24, ""},      {29, ""},       {-1, ""},
  };
  for (const Row& row : kRows) {
    const std::string k = row.kinds;
    // Each letter stands for one predicate, and its absence is checked as strictly as its
    // presence. Code 16 with "qyv" must be QHY, yearly and valid, and must fail the other seven
    // predicates.
    auto has = [&k](char c) { return k.find(c) != std::string::npos; };
    EXPECT_EQ(CFrequencyUtility::IsTick(row.code), has('t')) << row.code;
    EXPECT_EQ(CFrequencyUtility::IsMin(row.code), has('m')) << row.code;
    EXPECT_EQ(CFrequencyUtility::IsDWM(row.code), has('d')) << row.code;
    EXPECT_EQ(CFrequencyUtility::IsAdjustDWM(row.code), has('a')) << row.code;
    EXPECT_EQ(CFrequencyUtility::IsDAdjustD(row.code), has('D')) << row.code;
    EXPECT_EQ(CFrequencyUtility::IsWAdjustW(row.code), has('W')) << row.code;
    EXPECT_EQ(CFrequencyUtility::IsMAdjustM(row.code), has('M')) << row.code;
    EXPECT_EQ(CFrequencyUtility::IsQHY(row.code), has('q')) << row.code;
    EXPECT_EQ(CFrequencyUtility::IsYear(row.code), has('y')) << row.code;
    EXPECT_EQ(CFrequencyUtility::IsValid(row.code), has('v')) << row.code;
  }
}

// Commands are consecutive from 8582 and follow the display position, not the code. Command 8584
// is position 2 and holds code 18, between codes 2 and 3. The four lookups must therefore agree in
// both directions, or a menu entry would select another frequency than the one it shows.
TEST(FrequencyUtilityTest, CommandsFollowTheDisplayOrder) {
  struct Row {
    UINT command;
    int code;
  };
  const Row kRows[] = {{8582, 1},  {8583, 2},  {8584, 18}, {8585, 3},  {8586, 4},  {8587, 5},
                       {8588, 17}, {8589, 6},  {8590, 19}, {8591, 7},  {8592, 20}, {8593, 21},
                       {8594, 22}, {8595, 8},  {8596, 9},  {8597, 10}, {8598, 11}, {8599, 12},
                       {8600, 13}, {8601, 14}, {8602, 15}, {8603, 16}};
  for (const Row& row : kRows) {
    EXPECT_EQ(CFrequencyUtility::SwitchFrequencyType(row.command), row.code) << row.command;
    EXPECT_EQ(CFrequencyUtility::SwitchKChartPopupID(row.code), row.command) << row.code;
    EXPECT_EQ(CFrequencyUtility::GetAt(static_cast<int>(row.command - 8582)), row.code);
    EXPECT_EQ(CFrequencyUtility::GetPosition(row.code), static_cast<int>(row.command - 8582));
  }
  for (UINT outside : {8581u, 8604u, 0u}) EXPECT_EQ(CFrequencyUtility::SwitchFrequencyType(outside), 0) << outside;
  for (int code : {0, 23, 24, -1}) {
    EXPECT_EQ(CFrequencyUtility::SwitchKChartPopupID(code), 0u) << code;
    // An unknown code gives the size as its position, one past the last entry, and GetAt turns
    // such a position back into 0.
    EXPECT_EQ(CFrequencyUtility::GetPosition(code), CFrequencyUtility::size()) << code;
  }
  EXPECT_EQ(CFrequencyUtility::GetAt(-1), 0);
  EXPECT_EQ(CFrequencyUtility::GetAt(22), 0);
}

TEST(FrequencyUtilityTest, MinuteLengthsGrowInDisplayOrderFromOneMinute) {
  EXPECT_EQ(CFrequencyUtility::GetMinutes(2), 1);
  // Starting from 0 makes the first minute code need a positive length. Strict growth also rules
  // out two codes with the same length.
  int previous = 0;
  int minuteCodes = 0;
  for (int position = 0; position < CFrequencyUtility::size(); ++position) {
    const int code = CFrequencyUtility::GetAt(position);
    const int minutes = CFrequencyUtility::GetMinutes(code);
    if (!CFrequencyUtility::IsMin(code)) {
      EXPECT_EQ(minutes, 0) << code;
      continue;
    }
    ++minuteCodes;
    EXPECT_GT(minutes, previous) << code;
    previous = minutes;
  }
  // Codes 2 to 7 and 17 to 22 make twelve. The count keeps the loop from passing when a minute
  // code is missing from the display order.
  EXPECT_EQ(minuteCodes, 12);
  const int kFixed[][2] = {{3, 5}, {4, 10}, {5, 15}, {6, 30}, {7, 60}};
  for (const auto& pair : kFixed) EXPECT_EQ(CFrequencyUtility::GetMinutes(pair[0]), pair[1]) << pair[0];
  EXPECT_EQ(CFrequencyUtility::GetMinutes(0), 0);
  EXPECT_EQ(CFrequencyUtility::GetMinutes(23), 0);
}

// The quote library's minute lengths and the lengths the market builds bars of are the utility's, code by code.
TEST(FrequencyUtilityTest, QuoteLibraryAndMarketShareTheMinuteLengths) {
  std::set<int> lengths;
  // The range runs past both ends of the valid codes, so the two libraries must also agree on 0
  // for codes neither knows.
  for (int code = -1; code <= 30; ++code) {
    const int minutes = CFrequencyUtility::GetMinutes(code);
    EXPECT_EQ(CStockKey::TransformToMin(code), minutes) << code;
    if (minutes > 0) lengths.insert(minutes);
  }
  // Every length is tried, not just the listed ones, so a length the market accepts without a
  // matching code fails too. The limit of 300 lies beyond the longest length, 240.
  for (int minutes = -1; minutes <= 300; ++minutes)
    EXPECT_EQ(IsFrequencyMinuteLength(minutes), lengths.count(minutes) == 1) << minutes;
}

// Both the title texts and the dialog texts name each code apart.
TEST(FrequencyUtilityTest, EveryCodeHasItsOwnText) {
  for (auto text : {&CFrequencyUtility::GetKChartString, &CFrequencyUtility::GetDlgString}) {
    std::set<std::string> texts;
    for (int code = 1; code <= 22; ++code) {
      const std::string t = text(code);
      EXPECT_FALSE(t.empty()) << code;
      // Insert reports false for a text already in the set, which catches two codes sharing one
      // label within the same family of texts.
      EXPECT_TRUE(texts.insert(t).second) << "two codes share " << t;
    }
    EXPECT_EQ(text(8), "日線");
    EXPECT_EQ(text(0), "");
    EXPECT_EQ(text(23), "");
  }
  EXPECT_EQ(CFrequencyUtility::GetKChartString(3), "5分");
  EXPECT_EQ(CFrequencyUtility::GetDlgString(3), "5分鐘");
  EXPECT_EQ(CFrequencyUtility::GetDlgString(22), "240分鐘");
}

}  // namespace
