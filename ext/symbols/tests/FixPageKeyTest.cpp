// A key's fixed pages: the pairs of a notification's field text, which notification marks the key's page as
// changed, and reads that never run past the page's length whatever the service would hand out.
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ext/symbols/ParamParser.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"

namespace fixpagekey_test {

const std::string kPageKeyId = "0005.HK";
constexpr int kPageId = 77;
constexpr int kPageLength = 40;

TEST(ParamParserTest, PairsOfTheFieldText) {
  const struct {
    const char* text;
    std::vector<std::pair<int, int>> pairs;
  } cases[] = {
      {"", {}},
      {"85,10", {{85, 10}}},
      {"0,17;243,10;1830,10", {{0, 17}, {243, 10}, {1830, 10}}},
      {"5,3;;x,1;7;8,2 ;9,-1", {{5, 3}, {8, 2}, {9, -1}}},
      {"1,2,3;4,5", {{4, 5}}},
  };
  for (const auto& c : cases) EXPECT_EQ(CParamParser::Pairs(c.text), c.pairs) << c.text;
}

class FixPageKeyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CQuoteStore::Clear();
    CQuoteStore::AddSymbol(SymbolRecord::Make(7, kPageKeyId, "0005", kPageKeyId), CStockAttr(kPageKeyId, 16, 2));
    ASSERT_TRUE(key.Setup(kPageKeyId, 0, nullptr, "", 0, 0));
    for (int i = 0; i < kPageLength; ++i) page += static_cast<char>('A' + i % 26);
    QuoteDataService service;
    service.fixPage = [this](int id, bool add) {
      told.emplace_back(id, add);
      return id == kPageId;
    };
    service.fixPageAttr = [](int id, int* kind, int* length) {
      if (id != kPageId) return false;
      *kind = 1;
      *length = kPageLength;
      return true;
    };
    // Hands out what it is asked for, as far as its buffer goes: the key must not ask past the page.
    service.readFixPage = [this](int id, int position, int length, char* out) {
      if (id != kPageId) return -1;
      asked.emplace_back(position, length);
      for (int i = 0; i < length; ++i) out[i] = position + i < kPageLength ? page[position + i] : '#';
      return length;
    };
    CQuoteStore::SetDataService(service);
  }
  void TearDown() override {
    CQuoteStore::SetDataService({});
    CQuoteStore::Clear();
  }
  static std::vector<char> Payload(const std::string& symbol, std::uint16_t pageId, const std::string& fields) {
    std::vector<char> payload(400, 0);
    std::memcpy(payload.data(), symbol.data(), symbol.size());
    std::memcpy(payload.data() + kHqsFixPageIdOffset, &pageId, sizeof pageId);
    std::memcpy(payload.data() + kHqsFixPageFieldsOffset, fields.data(), fields.size());
    return payload;
  }
  CStockKey key;
  std::string page;
  std::vector<std::pair<int, bool>> told;
  std::vector<std::pair<int, int>> asked;
};

TEST_F(FixPageKeyTest, ReadsStopAtThePagesEnd) {
  const struct {
    int position, length;
    std::string read;
  } cases[] = {
      {0, 5, "ABCDE"},
      {36, 10, page.substr(36)},  // a field reaching past the page is cut to it
      {kPageLength, 5, ""},
      {-3, 5, ""},
      {2, 0, ""},
  };
  for (const auto& c : cases) {
    std::string out = "stale";
    EXPECT_EQ(key.ReadFixPageField(kPageId, c.position, c.length, out), static_cast<int>(c.read.size()));
    EXPECT_EQ(out, c.read) << c.position;
  }
  for (const auto& [position, length] : asked) EXPECT_LE(position + length, kPageLength);
  std::string out;
  EXPECT_EQ(key.ReadFixPageField(kPageId + 1, 0, 5, out), 0);
  CStockKey::FixPageAttr attr;
  ASSERT_TRUE(key.GetFixPageAttr(kPageId, attr));
  EXPECT_EQ(attr.kind, 1);
  EXPECT_EQ(attr.length, kPageLength);
  EXPECT_TRUE(key.AddFixPage(kPageId));
  EXPECT_TRUE(key.RemoveFixPage(kPageId));
  EXPECT_FALSE(key.AddFixPage(kPageId + 1));
  EXPECT_EQ(told, (std::vector<std::pair<int, bool>>{{kPageId, true}, {kPageId, false}, {kPageId + 1, true}}));
}

TEST_F(FixPageKeyTest, OnlyTheKeysOwnPageIsMarkedChanged) {
  const std::vector<char> own = Payload(kPageKeyId, kPageId, "0,5");
  ASSERT_NE(key.OnHQSDataNotify(kHqsFixPage, own.data()), 0);
  EXPECT_TRUE(key.IsFixPageUpdated(kPageId));
  EXPECT_FALSE(key.IsFixPageUpdated(kPageId + 1));
  // Another symbol's page, or any other notification, clears the mark.
  const std::vector<char> other = Payload("0700.HK", kPageId, "0,5");
  EXPECT_EQ(key.OnHQSDataNotify(kHqsFixPage, other.data()), 0);
  EXPECT_FALSE(key.IsFixPageUpdated(kPageId));
  ASSERT_NE(key.OnHQSDataNotify(kHqsFixPage, own.data()), 0);
  EXPECT_NE(key.OnHQSDataNotify(kHqsQuote, kPageKeyId.c_str()), 0);
  EXPECT_FALSE(key.IsFixPageUpdated(kPageId));
  EXPECT_EQ(key.OnHQSDataNotify(kHqsFixPage, nullptr), 0);
}

}  // namespace fixpagekey_test
