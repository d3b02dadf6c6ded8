// The market's pushed alerts through the program's own start-up: as the simulated market runs, every sensor
// alert it pushes reaches the symbol-alert data through the data-service manager, named and counted, the quote
// windows' marks show it, and the strategy-store and market messages reach the data (a Type 3 store message
// whole, a refresh per XSMarketMsg Type 1 and none for Type 2).
#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "ext/alerts/ZRSymbolAlertData.h"
#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/RUZiziz.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"

namespace {

constexpr std::uint64_t kAlertMarketSeed = 23;
constexpr int kAlertMarketRate = 60;
constexpr int kPushMarketStart = 93000;
constexpr int kPushRunMinutes = 12;
constexpr int kPushStepMs = 5000;
constexpr int kPushStepsPerMinute = 60000 / kPushStepMs;

// What the market pushed, as another listener of the service's message events hears it.
struct PushTallies {
  std::mutex mutex;
  int alerts = 0;
  std::vector<std::string> texts;  // kind 1, the text after the key
};
PushTallies& Tallies() {
  static PushTallies tally;
  return tally;
}
void CountPushedRecord(int kind, const void* data, int length) {
  const auto* bytes = static_cast<const char*>(data);
  std::lock_guard<std::mutex> lock(Tallies().mutex);
  if (kind == HQ_MSG_SYMBOL_ALERT) ++Tallies().alerts;
  if (kind == HQ_MSG_PUSH && length > 7) {
    int keyLength = 0;
    std::memcpy(&keyLength, bytes + 3, sizeof keyLength);
    Tallies().texts.emplace_back(bytes + 7 + keyLength);
  }
}

TEST(AlertPushEndToEndTest, TheMarketsAlertsAndMessagesReachTheAlertDataAndTheMarks) {
  DemoMarketClock clock(kAlertMarketSeed, kAlertMarketRate, kPushMarketStart);
  DemoProgram program{"alert-push"};
  ASSERT_NE(program.StartLoggedIn(), nullptr);
  CZRSymbolAlertData* data = GetIZRSymbolAlertData();
  ASSERT_NE(data, nullptr);
  ASSERT_TRUE(data->IsEnabled());
  ASSERT_TRUE(HQAddMsgEvent(CountPushedRecord));
  struct Unlisten {
    ~Unlisten() { HQRemoveMsgEvent(CountPushedRecord); }
  } unlisten;

  clock.Run(kPushRunMinutes * kPushStepsPerMinute, kPushStepMs);
  int pushed = 0;
  std::vector<std::string> texts;
  {
    std::lock_guard<std::mutex> lock(Tallies().mutex);
    pushed = Tallies().alerts;
    texts = Tallies().texts;
  }
  ASSERT_GE(pushed, 2 * (kPushRunMinutes - 1)) << "a few alerts a minute";
  ASSERT_TRUE(PumpMessagesUntil([&] { return static_cast<int>(data->GetAlerts().size()) >= pushed; }, kDemoWaitMs));
  const std::vector<ZRAlertRecordPtr> alerts = data->GetAlerts();
  EXPECT_EQ(static_cast<int>(alerts.size()), pushed) << "every pushed alert, once";

  std::set<int> categories;
  std::set<std::string> sensors;
  IZRSymbolAlertMgr* marks = GetIZRSymbolAlertMgr();
  for (size_t i = 0; i < alerts.size(); ++i) {
    const ZRSymbolAlertCenterDataItem& r = *alerts[i];
    SCOPED_TRACE(r.symbolId + " " + r.sensorId);
    EXPECT_EQ(r.symbolId.substr(r.symbolId.size() - 3), ".TW");
    EXPECT_EQ(r.alertId.size(), 36u);
    EXPECT_FALSE(r.sensorName.empty());
    EXPECT_FALSE(r.kindText.empty()) << "the trigger source's text";
    EXPECT_GT(r.price, 0);
    EXPECT_GE(r.triggerA, 20000101);
    EXPECT_EQ(r.orderKey, static_cast<int>(i) + 1);
    EXPECT_FALSE(r.message.empty());
    EXPECT_TRUE(marks->HasAlerts(r.symbolId)) << "the quote windows' marks show it";
    categories.insert(r.category);
    sensors.insert(r.sensorId);
  }
  EXPECT_EQ(categories, (std::set<int>{1, 2}));
  EXPECT_GE(sensors.size(), 3u);
  EXPECT_EQ(data->GetTriggerCount(alerts.back()->symbolId, alerts.back()->category), alerts.back()->triggerCount);

  // The strategy store's Type 3 texts reach the data whole; its Type 1 alerts and the market's Type 2 do not.
  std::vector<std::string> storeTexts, refreshes;
  for (const std::string& text : texts) {
    if (text.rfind("<XSMsg Type=\"3\">", 0) == 0) storeTexts.push_back(text);
    if (text == "<XSMarketMsg Type=\"1\"/>") refreshes.push_back(text);
  }
  ASSERT_FALSE(storeTexts.empty());
  ASSERT_FALSE(refreshes.empty());
  ASSERT_TRUE(PumpMessagesUntil([&] { return data->GetStrategyStoreTexts().size() >= storeTexts.size(); },
                                kDemoWaitMs));
  EXPECT_EQ(data->GetStrategyStoreTexts(), storeTexts);
  ASSERT_TRUE(PumpMessagesUntil([&] { return data->GetRefreshCount() >= static_cast<int>(refreshes.size()); },
                                kDemoWaitMs));
  EXPECT_EQ(data->GetRefreshCount(), static_cast<int>(refreshes.size())) << "one refresh per Type 1, none for Type 2";
}

}  // namespace
