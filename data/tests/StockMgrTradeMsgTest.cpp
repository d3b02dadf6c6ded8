// The stock manager's handling of trade messages: the ready notices among a changed record's rows go to the
// order-return service while it is connected, and everything else reaches the registered windows. The rows
// come through the real trade proxy's channel and the real order-return service.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataConstants.h"
#include "data/StockMgr.h"
#include "data/tests/StockMgrRelayFixture.h"
#include "ext/messaging/MsgSymbol.h"
#include "ext/messaging/NEBObj.h"
#include "ext/trade/TradeMsgProxy.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/trade/TradeTestSwitch.h"
#include "testsupport/TempFolder.h"

namespace {

constexpr const char* kMsgId = "M01";
constexpr const char* kMsgKey = "K01";
constexpr const char* kReadyId = "ABCDEFGHIJKLMNOP";

std::string Record(const std::string& text) {
  std::string record = text;
  record.resize(HVM_RECORD_LENGTH, ' ');
  return record;
}

// A message page's answer holding the rows from index 1 on.
std::string Answer(const std::vector<std::string>& rows) {
  std::string xml = "<Result><Msgs Last='" + std::to_string(rows.size()) + "'>";
  for (std::size_t i = 0; i < rows.size(); ++i)
    xml += "<Rec Key='" + std::string(kMsgKey) + "' Index='" + std::to_string(i + 1) + "' Data='" + rows[i] + "'/>";
  return xml + "</Msgs></Result>";
}

class StockMgrTradeMsgTest : public StockMgrRelayFixture {
 protected:
  StockMgrTradeMsgTest() : StockMgrRelayFixture(WM_TRADE_MSG_NOTIFY) {}
  void SetUp() override {
    HVTestReset();
    ASSERT_TRUE(NEBInit(nullptr, folder_.Path().c_str(), "Order returns", "Key"));
    ASSERT_TRUE(NEBInitData());
    StockMgrRelayFixture::SetUp();
  }
  void TearDown() override {
    StockMgrRelayFixture::TearDown();
    NEBFiniData();
    NEBFini();
  }

  TempFolder folder_{"stockmgr-trademsg"};
};

TEST_F(StockMgrTradeMsgTest, AReadyNoticeOfAChangedRecordGoesToTheConnectedOrderReturnServiceAlone) {
  const std::string ready = Record(std::string(kReadyNoticePrefix) + kReadyId + "REST");
  const std::string order = Record("O0001234");
  const struct {
    const char* name;
    std::vector<std::string> rows;  // the channel's rows 1..n
    int first, count;               // the update (1-based first row)
    int type;
    bool connected;
    bool taken;  // the service took the notice and the windows heard nothing
  } cases[] = {
      {"a ready notice while connected", {ready}, 1, 1, HVM_NOTIFY_RECORD, true, true},
      {"the service not connected", {ready}, 1, 1, HVM_NOTIFY_RECORD, false, false},
      {"an order's row", {order}, 1, 1, HVM_NOTIFY_RECORD, true, false},
      {"a notice after an order's row", {order, ready}, 1, 2, HVM_NOTIFY_RECORD, true, true},
      {"a notice outside the update", {ready, order}, 2, 1, HVM_NOTIFY_RECORD, true, false},
      {"records of another type", {ready}, 1, 1, HVM_NOTIFY_RECORDS, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pane_.received.clear();
    if (c.connected) { ASSERT_TRUE(NEBConnect("neb.example", "ORD")); }
    const std::size_t readyBefore = NEBGetState().readyIds.size();
    {
      CMsgSymbol symbol(0, HVP_MARKET_STOCK, kMsgId, kMsgKey, kMsgKey, 0);
      ASSERT_TRUE(symbol.Register());
      ASSERT_TRUE(HVTestTakeMsgAnswer(kMsgId, Answer(c.rows), true));
      ASSERT_EQ(symbol.UpdateData(c.first, c.count), 1);
      const LRESULT result =
          mgr_.SendMessage(WM_TRADE_MSG_NOTIFY, static_cast<WPARAM>(c.type), reinterpret_cast<LPARAM>(&symbol));
      EXPECT_EQ(result, TRUE);
      symbol.Unregister();
    }
    const std::vector<std::string> readyIds = NEBGetState().readyIds;
    if (c.taken) {
      EXPECT_TRUE(pane_.received.empty());
      ASSERT_EQ(readyIds.size(), readyBefore + 1);
      EXPECT_EQ(readyIds.back(), kReadyId) << "the 16 characters after the kind";
    } else {
      EXPECT_EQ(pane_.received, std::vector<WPARAM>{static_cast<WPARAM>(c.type)});
      EXPECT_EQ(readyIds.size(), readyBefore);
    }
    NEBDisConnect();
  }
}

}  // namespace
