// The shared trade functions: the trade kind of quote symbols, the groups and masks of deal kinds, the filter of
// trade notifications, and the trade input's market check against the active service.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "trade/tests/OneTradeService.h"
#include "trade/TradeFunctions.h"
#include "trade/TradePaneBase.h"

namespace {

// Value-initialisation zeroes the whole payload, so whatever a case doesn't set reads as zero or
// empty text. The copies are unchecked: both texts must fit their fields, terminator included.
HVP_NOTIFY Payload(const char* tsid, const char* account, int market) {
  HVP_NOTIFY p{};
  std::strcpy(p.tsid, tsid);
  std::strcpy(p.account, account);
  p.market = market;
  return p;
}

// Settings that keep one value for every market kind and code.
class FixedSettings : public INotifySettings {
 public:
  explicit FixedSettings(int value) : value_(value) {}
  // Ignores the market kind and answers the stored value for code 12 only, 0 for any other. A case
  // that needs the settings can therefore pass only if the filter reads 12 out of the payload.
  int GetActReportInfoFlags(int, int codeNumber) const override { return codeNumber == 12 ? value_ : 0; }

 private:
  int value_;
};

}  // namespace

TEST(TradeFunctionsTest, TradeKindsGroupsAndMasks) {
  // The subtype matters for symbol type 6: subtype 1 gives deal kind 6, while 0 and 2 give 1.
  // Types without a deal kind, here 3 and 0, give 99.
  const struct {
    int symbolType, subType, dealKind;
  } kKinds[] = {{1, 0, 0}, {6, 1, 6}, {6, 0, 1}, {6, 2, 1}, {9, 0, 2}, {12, 0, 5}, {16, 0, 4}, {3, 0, 99}, {0, 0, 99}};
  for (const auto& k : kKinds) {
    EXPECT_EQ(GetTradeSymbolType(k.symbolType, k.subType), k.dealKind) << k.symbolType << "/" << k.subType;
  }
  // Deal kinds 7 and 99 have no category (-1) and land in group 13, whose mask below is 0. Deal
  // kind 4 goes to group 9, whose mask is 16.
  const struct {
    int dealKind, category, group;
  } kDeals[] = {{0, 1, 0}, {1, 2, 1}, {2, 2, 1}, {3, 2, 1}, {4, 3, 9}, {5, 1, 11}, {6, 2, 1}, {7, -1, 13}, {99, -1, 13}};
  for (const auto& d : kDeals) {
    EXPECT_EQ(GetDealCategory(d.dealKind), d.category) << d.dealKind;
    EXPECT_EQ(GetDealGroupIndex(d.dealKind), d.group) << d.dealKind;
  }
  const int kMasks[] = {1, 14, 14, 0, 1, 1, 1, 14, 0, 16, 16, 32, 64, 0};
  for (int group = 0; group < 14; ++group) EXPECT_EQ(GetTradeGroupMask(group), kMasks[group]) << group;
}

TEST(TradeFunctionsTest, WhatAWindowDoesWithATradeNotification) {
  // The account stays empty, so the status rows expecting 1 show that a status notice reaches a
  // window of account A1 without naming that account.
  auto status = [](int code, int flag) {
    HVP_NOTIFY p = Payload("T1", "", 1);
    p.status.code = code;
    p.status.flag = flag;
    return p;
  };
  // The code goes in as raw bytes at offset 72, so this depends on the layout of HVP_NOTIFY and
  // must follow any change to it. The terminator isn't copied; the zeroed payload supplies it.
  auto withCode = [](const char* account, int market, const char* code) {
    HVP_NOTIFY p = Payload("T1", account, market);
    std::memcpy(reinterpret_cast<char*>(&p) + 72, code, std::strlen(code));
    return p;
  };
  const FixedSettings wantsFour(4);
  // The table below keeps pointers to these payloads, so they have to be named locals that outlive
  // the loop.
  const HVP_NOTIFY statusOn = status(100, 1), statusOff = status(100, 0), refresh = status(300, 0),
                   other = status(200, 1), mine = Payload("T1", "A1", 1), otherAccount = Payload("T1", "A2", 1),
                   otherKind = Payload("T1", "A1", 2), otherService = Payload("T2", "A1", 1),
                   accountAll = withCode("", 1, "12"), accountMine = withCode("A1", 1, "12x"),
                   accountOtherCode = withCode("A1", 1, "13");
  // Expected results: 0 ignores the notification, 2 marks an order, 3 a match, and 1 the other
  // accepted ones, a null payload included. For "12x" the code read is 12 and the settings give 4:
  // mask 4 shares that bit and yields 1, mask 8 doesn't and yields 0.
  const struct {
    const char* name;
    int type;
    const HVP_NOTIFY* payload;
    const char* account;
    int accountKind;
    int mask;
    const INotifySettings* settings;
    int expected;
  } kCases[] = {
      {"no payload", 4, nullptr, "A1", 1, 0, nullptr, 1},
      {"status 100 with a flag", 0, &statusOn, "A1", 1, 0, nullptr, 1},
      {"status 100 without a flag", 0, &statusOff, "A1", 1, 0, nullptr, 0},
      {"status 300", 0, &refresh, "A1", 1, 0, nullptr, 1},
      {"another status", 0, &other, "A1", 1, 0, nullptr, 0},
      {"a window without an account", 0, &statusOn, "", 1, 0, nullptr, 0},
      {"a window of account kind -1", 0, &statusOn, "A1", -1, 0, nullptr, 0},
      {"another service", 4, &otherService, "A1", 1, 0, nullptr, 0},
      {"account data for every account", 1, &accountAll, "A1", 1, 0, nullptr, 1},
      {"account data the settings want", 1, &accountMine, "A1", 1, 4, &wantsFour, 1},
      {"account data without settings", 1, &accountMine, "A1", 1, 4, nullptr, 0},
      {"account data the mask does not want", 1, &accountMine, "A1", 1, 8, &wantsFour, 0},
      {"account data of another code", 1, &accountOtherCode, "A1", 1, 4, &wantsFour, 0},
      {"market data of the account", 2, &mine, "A1", 1, 0, nullptr, 1},
      {"market data of another kind", 3, &otherKind, "A1", 1, 0, nullptr, 0},
      {"an order of the account", 4, &mine, "A1", 1, 0, nullptr, 2},
      {"an order of another account", 4, &otherAccount, "A1", 1, 0, nullptr, 0},
      {"a match of the account", 5, &mine, "A1", 1, 0, nullptr, 3},
      {"a match of another kind", 5, &otherKind, "A1", 1, 0, nullptr, 0},
      {"another type", 6, &mine, "A1", 1, 0, nullptr, 0},
  };
  for (const auto& c : kCases) {
    // The mask is passed before the service and account, unlike the order of the row's fields. The
    // window's own service is T1 throughout.
    EXPECT_EQ(TradeNotifyFilter(c.type, c.payload, c.mask, "T1", c.account, c.accountKind, c.settings), c.expected)
        << c.name;
  }
}

TEST(TradeFunctionsTest, TheTradeInputTakesSymbolsOfTheActiveServicesMarkets) {
  // The pane is built before any service starts and later reports SEC without being rebuilt, so it
  // has to look up the active service when asked. These first checks must stay ahead of Start.
  CTradePaneBase pane;
  EXPECT_FALSE(pane.IsSupportedSymbol("2330.TW")) << "no deal manager, no service";
  EXPECT_EQ(pane.GetActiveTSID(), "");
  EXPECT_EQ(pane.GetDefaultSide(), 'N');
  EXPECT_EQ(pane.GetCurrentOrder(), nullptr);

  OneTradeService service;
  ASSERT_TRUE(service.Start("SEC", 0x11));
  EXPECT_EQ(pane.GetActiveTSID(), "SEC");
  // The market text must match exactly, including case. "TW" without a dot is accepted as a market
  // by itself, whereas "A.B.TW" is refused although it ends in .TW.
  const struct {
    const char* symbol;
    bool supported;
  } kSymbols[] = {{"2330.TW", true}, {"0005.HK", true}, {"TXF00.TF", false}, {"2330", false}, {"2330.tw", false},
                  {"TW", true}, {"A.B.TW", false}};
  for (const auto& s : kSymbols) EXPECT_EQ(pane.IsSupportedSymbol(s.symbol) != FALSE, s.supported) << s.symbol;
}
