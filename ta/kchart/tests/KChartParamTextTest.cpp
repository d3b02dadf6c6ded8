#include <string>

#include <gtest/gtest.h>

#include "ext/symbols/StockKey.h"
#include "ta/kchart/KChartParamText.h"
#include "ta/kchart/KChartSubParam.h"

namespace {

TEST(KChartParamTextTest, TextByIndicator) {
  CStockAttr attr;
  CStockKey key(attr);
  key.SetField(184, 7, "TXO202612");
  struct Row {
    int id;
    const char* param;
    const char* expected;
  };
  const Row kRows[] = {
      {37, "", ""},           {37, "NOSUCH.TW", ""}, {38, "CPI", "CPI"},          {39, "", ""},
      {46, "OIL", "OIL"},     {215, "x", "TXO202612"}, {217, "", "TXO202612"}, {218, "x", ""},
      {219, "", "TXO202612"}, {236, "", "TXO202612"}, {237, "x", ""},          {1001, "x", ""},
  };
  for (const Row& row : kRows) {
    CKChartSubParam sub;
    sub.SetID(1, row.id);
    sub.SetParam(row.param);
    EXPECT_EQ(BuildParamText(&sub, &key), row.expected) << row.id << " " << row.param;
  }
  CKChartSubParam option;
  option.SetID(1, 220);
  EXPECT_EQ(BuildParamText(&option, nullptr), "") << "no charted symbol";
  EXPECT_EQ(BuildParamText(nullptr, &key), "");
}

}  // namespace
