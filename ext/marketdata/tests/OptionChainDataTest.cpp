// The option chain as the data service reports it: the product table, the reference underlyings, the contracts'
// and products' attributes and the products' relations.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQDBData.h"
#include "ext/marketdata/HQRecords.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/marketdata/RUZiziz.h"

namespace {

class OptionChainDataTest : public ::testing::Test {
 protected:
  void SetUp() override { HQTestReset(3); }
  void TearDown() override { HQTestReset(3); }
};

std::vector<std::string> Attrs(const std::string& ids, int kind) {
  HQExtAttr* records = nullptr;
  int count = 0;
  std::vector<std::string> out;
  if (HQGetExtendAttr(ids, kind, &records, &count))
    for (int i = 0; i < count; ++i) out.emplace_back(records[i].text);
  delete[] records;
  return out;
}

std::vector<std::string> Related(const std::string& id, int kind) {
  SymbolInfo* records = nullptr;
  int count = 0;
  std::vector<std::string> out;
  const LPARAM symbol = HQGetSymbol(id);
  HQGetSymbolRelation(symbol, kind, &records, &count);
  for (int i = 0; i < count; ++i) out.emplace_back(records[i].id);
  delete[] records;
  HQReleaseSymbol(symbol);
  return out;
}

TEST_F(OptionChainDataTest, ProductsAndReferenceUnderlyingsAreInformationTables) {
  HQTextRows products;
  ASSERT_TRUE(HQGetInfoData(HQ_INFO_OPTION_PRODUCTS, &products));
  ASSERT_EQ(products.size(), 5u);
  EXPECT_EQ(products[0], (std::vector<std::string>{"TF", "期交所", "指數選擇權", "臺指選擇權", "TXO.TF", "0"}));
  EXPECT_EQ(products[4][4], "TEO.TF");
  EXPECT_EQ(products[4][5], "1");  // the hidden row
  HQTextRows references;
  ASSERT_TRUE(HQGetInfoData(HQ_INFO_REFERENCE_UNDERLYINGS, &references));
  ASSERT_EQ(references.size(), 4u);
  // The index options weigh against the big and the mini index futures of each listed month, or the spot.
  EXPECT_EQ(references[0], (std::vector<std::string>{
                               "TXO.TF", "FITXN*1.TF,FITXN*2.TF,FITXN*3.TF,FIMTXN*1.TF,FIMTXN*2.TF,FIMTXN*3.TF,TSE.TW"}));
  EXPECT_EQ(references[3], (std::vector<std::string>{"CDO.TF", "CDF*1.TF,CDF*2.TF,2330.TW"}));
  HQTextRows multipliers;
  ASSERT_TRUE(HQGetInfoData(HQ_INFO_MULTIPLIERS, &multipliers));
  EXPECT_EQ(multipliers[0], (std::vector<std::string>{"TXO", "50", "臺指選擇權"}));
  EXPECT_EQ(multipliers[1], (std::vector<std::string>{"FITXN", "200", "臺股期貨"}));
  EXPECT_EQ(multipliers[2], (std::vector<std::string>{"FIMTXN", "50", "小型臺指"}));
  HQTestSetFail(HQOp::GetDBData, true);
  EXPECT_FALSE(HQGetInfoData(HQ_INFO_OPTION_PRODUCTS, &products));
}

TEST_F(OptionChainDataTest, ContractsAndProductsCarryTheirAttributes) {
  struct Row {
    const char* id;
    int kind;
    const char* text;
  };
  const Row rows[] = {
      {"TXO23000C.TF", 3, "V1=2027;V2=01;V3=23000;V4=C"},       // the listed near-month code
      {"TXO22000P3.TF", 3, "V1=2027;V2=03;V3=22000;V4=P"},      // the third month
      {"TX123000P.TF", 3, "V1=2027;V2=01;V3=23000;V4=P;V5=W;V6=1"},
      {"CDO1040C2.TF", 3, "V1=2027;V2=02;V3=1040;V4=C"},
      {"TXO.TF", 17, "V1=FITXN*1.TF"},
      {"TX2.TF", 17, "V1=FITXN*1.TF"},
      {"CDO.TF", 17, "V1=CDF*1.TF"},
      {"TXO.TF", 19, "V1=TX1.TF,TX2.TF"},
      {"CDO.TF", 19, ""},
      {"TEO.TF", 17, ""},
  };
  for (const Row& row : rows) EXPECT_EQ(Attrs(row.id, row.kind), std::vector<std::string>{row.text}) << row.id;
  // Other symbols keep what those numbers gave them.
  EXPECT_EQ(Attrs("2330.TW", 3), std::vector<std::string>{"半導體業"});
}

TEST_F(OptionChainDataTest, AProductRelatesToItsContractsAndUnderlyings) {
  const std::vector<std::string> contracts = Related("TXO.TF", 4);
  ASSERT_EQ(contracts.size(), 126u);
  std::set<std::string> unique(contracts.begin(), contracts.end());
  EXPECT_EQ(unique.size(), 126u);
  EXPECT_TRUE(unique.count("TXO22500C.TF") && unique.count("TXO24000P2.TF"));
  EXPECT_EQ(Related("TX1.TF", 4).size(), 42u);
  EXPECT_EQ(Related("TXO.TF", 3), (std::vector<std::string>{"FITXN*1.TF", "TSE.TW"}));
  EXPECT_EQ(Related("CDO.TF", 3), (std::vector<std::string>{"CDF*1.TF", "2330.TW"}));
  EXPECT_TRUE(Related("TEO.TF", 4).empty());
  // A contract keeps the meaning of kind 4 every derivative has: its underlying.
  EXPECT_EQ(Related("TXO24000P2.TF", 4), std::vector<std::string>{"TSE.TW"});
}

// The records name the symbol a chain symbol reads and the spot it follows.
TEST_F(OptionChainDataTest, RecordsNameTheReadIdAndTheSpot) {
  HQBaseAttr* attrs = nullptr;
  int count = 0;
  ASSERT_TRUE(HQGetBaseAttrs("FITXN*1.TF,FITXN01.TF,TXO23000C.TF,2330.TW", &attrs, &count, 1));
  ASSERT_EQ(count, 4);
  const struct {
    const char* readId;
    const char* spotId;
  } expected[] = {{"FITXN01.TF", "TSE.TW"}, {"FITXN*1.TF", "TSE.TW"}, {"", "TSE.TW"}, {"", ""}};
  for (int i = 0; i < count; ++i) {
    EXPECT_STREQ(attrs[i].readId, expected[i].readId) << attrs[i].info.id;
    EXPECT_STREQ(attrs[i].spotId, expected[i].spotId) << attrs[i].info.id;
  }
  delete[] attrs;
}

}  // namespace
