// The per-symbol data store: values kept apart per symbol and per symbol type, arrays read within their ends,
// and what was committed to the file read back by a fresh start.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockDataStore.h"
#include "ext/symbols/StockKey.h"
#include "testsupport/TempFolder.h"

namespace {

class StockDataStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = (folder_ / "StockData.xml").string();
    ASSERT_TRUE(CStockDataStore::SetFile(file_));
  }
  void TearDown() override {
    CStockDataStore::SetFile(std::string());
  }
  TempFolder temp_{"vk-stockdata"};  // removed with what the test left in it
  const std::filesystem::path folder_ = temp_.Path();
  std::string file_;
};

TEST_F(StockDataStoreTest, ValuesStayWithTheirSymbolAndSurviveACommit) {
  CStockKey tsmc(CStockAttr("2330.TW", 1, 1));
  CStockKey other(CStockAttr("2317.TW", 1, 1));
  ASSERT_TRUE(fnStockDataSetInt(&tsmc, "index", 1));
  for (const char* id : {"TSE.TW", "OTC.TW", ""}) ASSERT_TRUE(fnStockDataArrayAddString(&tsmc, "list", id));
  for (int flag : {1, 0, 1}) ASSERT_TRUE(fnStockDataArrayAddInt(&tsmc, "list", flag));
  ASSERT_TRUE(fnStockDataSetInt(&other, "index", 0));
  ASSERT_TRUE(fnSymbolTypeSetInt(1, "ind", 7));
  ASSERT_TRUE(fnUpdateStockFile(&tsmc));
  EXPECT_FALSE(fnUpdateStockFile(nullptr));

  // A fresh start reads the committed file.
  CStockDataStore::Clear();
  int value = -1;
  EXPECT_FALSE(fnStockDataGetInt(&tsmc, "index", &value));
  ASSERT_TRUE(CStockDataStore::SetFile(file_));
  ASSERT_TRUE(fnStockDataGetInt(&tsmc, "index", &value));
  EXPECT_EQ(value, 1);
  ASSERT_TRUE(fnStockDataGetInt(&other, "index", &value));
  EXPECT_EQ(value, 0);
  ASSERT_EQ(fnStockDataGetSizeOfStringArray(&tsmc, "list"), 3);
  ASSERT_EQ(fnStockDataGetSizeOfIntArray(&tsmc, "list"), 3);
  const struct {
    const char* id;
    int flag;
  } expected[] = {{"TSE.TW", 1}, {"OTC.TW", 0}, {"", 1}};
  for (int i = 0; i < 3; ++i) {
    std::string id;
    int flag = -1;
    ASSERT_TRUE(fnStockDataGetStringFromArray(&tsmc, "list", i, id));
    ASSERT_TRUE(fnStockDataGetIntFromArray(&tsmc, "list", i, &flag));
    EXPECT_EQ(id, expected[i].id);
    EXPECT_EQ(flag, expected[i].flag);
  }
  std::string id = "x";
  int flag = -1;
  EXPECT_FALSE(fnStockDataGetStringFromArray(&tsmc, "list", 3, id));
  EXPECT_EQ(id, "");
  EXPECT_FALSE(fnStockDataGetIntFromArray(&tsmc, "list", -1, &flag));
  EXPECT_EQ(fnStockDataGetSizeOfStringArray(&other, "list"), 0);
  ASSERT_TRUE(fnSymbolTypeGetInt(1, "ind", &value));
  EXPECT_EQ(value, 7);
  EXPECT_FALSE(fnSymbolTypeGetInt(2, "ind", &value));

  // Removing takes the one kind of value away under the name.
  fnStockDataRemoveStringArray(&tsmc, "list");
  EXPECT_EQ(fnStockDataGetSizeOfStringArray(&tsmc, "list"), 0);
  EXPECT_EQ(fnStockDataGetSizeOfIntArray(&tsmc, "list"), 3);
  fnStockDataRemoveIntArray(&tsmc, "list");
  fnStockDataRemoveInt(&tsmc, "index");
  EXPECT_FALSE(fnStockDataGetInt(&tsmc, "index", &value));
  // Without a key nothing is kept.
  EXPECT_FALSE(fnStockDataSetInt(nullptr, "index", 1));
  EXPECT_FALSE(fnStockDataGetInt(nullptr, "index", &value));
}

}  // namespace
