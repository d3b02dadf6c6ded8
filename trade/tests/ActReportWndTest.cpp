// The notice window as a unit of its class: the host below stands where the frame manager stands in the
// program (it records what the window asks of it), the reports come in message symbols as the message manager
// hands them over, the act-report configuration is a service's real one, the sound the program's own (counted
// by the platform's observer) and the tick count one the test sets.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/UserSettings.h"
#include "ext/messaging/MsgSymbol.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "platform/ui/Sound.h"
#include "platform/ui/Wait.h"
#include "trade/notices/ActReportConstants.h"
#include "trade/notices/ActReportWnd.h"
#include "trade/tests/OneTradeService.h"

namespace {

constexpr const char* kWndTsid = "NOTICE2";
const std::string kWndTables =
    "<Value Name=\"ActReport1\">1|0x1|1|委託成功;4|0x5|1|成交;7|0x11|1|不更新</Value>"
    "<Value Name=\"ActReport4\">4|0x5|1|成交</Value>";

class RecordingHost : public IActReportHost {
 public:
  void AddTradeDataSink(ITradeDataUpdateEvent* sink) override { sinks.push_back(sink); }
  void RemoveTradeDataSink(ITradeDataUpdateEvent* sink) override { removed.push_back(sink); }
  std::string GetTSID(int owner) const override { return owner == 0 ? kWndTsid : std::string(); }
  BOOL RefreshHoldings(int owner, int key) override {
    refreshes.emplace_back(owner, key);
    return TRUE;
  }
  int ShowActReport(const COrder& order) override {
    shown.push_back(order);
    return showResult;
  }
  void FlashActReport(const COrder& order) override { flashed.push_back(order.orderNo); }
  BOOL IsTradeEdition() const override { return TRUE; }

  std::vector<ITradeDataUpdateEvent*> sinks, removed;
  std::vector<std::pair<int, int>> refreshes;
  std::vector<COrder> shown;
  std::vector<std::string> flashed;
  int showResult = 1;
};

// A dynamic report: header class and kind, then the body.
std::string Dynamic(const char* messageClass, int kind, const std::string& body) {
  return std::string("1\x06") + messageClass + "\x07" "3\x06M1\x07" "4\x06" "9801234\x07" "5\x06" +
         std::to_string(kind) + "\x05" + body;
}
std::string Fill(const char* orderNo, const char* orderKind = "1") {
  return std::string("1\x06" "4\x07" "4\x06") + orderNo + "\x07" "5\x06" + orderKind +
         "\x07" "30\x06" "20261220\x07" "31\x06" "101500\x07" "9\x06" "2330\x07" "8\x06" "B\x07" "22\x06" "1";
}

class ActReportWndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(service_.Start(kWndTsid, 1 | 2, kWndTables));
    settings_ = std::make_unique<ScopedSettings>();
    SetSoundFolder(std::string(VK_SOURCE_DIR) + "/res/sounds");
    SetSoundObserver([this](UINT id) { sounds_.push_back(id); });
    CActReportWnd::SetTickSourceForTest([this] { return tick_; });
    CActReportWnd::ResetSoundForTest();
    parent_.CreateHidden("TestActReportParent");
    window_ = std::make_unique<CActReportWnd>(&host_);
    ASSERT_TRUE(window_->CreateChild(&parent_));
    symbol_ = std::make_unique<CMsgSymbol>(0, 1, "M1", "9801234", "K1", 0);
  }
  void TearDown() override {
    window_.reset();
    parent_.DestroyWindow();
    CActReportWnd::SetTickSourceForTest({});
    SetSoundObserver({});
    SetSoundFolder(std::string());
  }
  // The symbol's dynamic text handed over as the message manager does; then the posted flush.
  BOOL Hand(const std::string& text) {
    symbol_->SetDynamicInstData(text);
    const BOOL queued = window_->OnTradeDataUpdate(kTradeDataDynamic, symbol_.get());
    PumpMessagesUntil([&] { return window_->GetQueuedCount() == 0; }, 5000);
    return queued;
  }
  // The user settings the window reads, put back afterwards.
  struct ScopedSettings {
    ScopedSettings() : light(GetUserSettings().GetLoginInfoInt(kLoginInfoActReportLight)),
                       sound(GetUserSettings().GetLoginInfoInt(kLoginInfoActReportSound)) {
      GetUserSettings().SetLoginInfoInt(kLoginInfoActReportLight, 1);
      GetUserSettings().SetLoginInfoInt(kLoginInfoActReportSound, 1);
    }
    ~ScopedSettings() {
      GetUserSettings().SetLoginInfoInt(kLoginInfoActReportLight, light);
      GetUserSettings().SetLoginInfoInt(kLoginInfoActReportSound, sound);
    }
    int light, sound;
  };

  OneTradeService service_;
  std::unique_ptr<ScopedSettings> settings_;
  RecordingHost host_;
  CWnd parent_;
  std::unique_ptr<CActReportWnd> window_;
  std::unique_ptr<CMsgSymbol> symbol_;
  std::vector<UINT> sounds_;
  DWORD tick_ = 5000;
};

TEST_F(ActReportWndTest, QueuedReportsAreNotifiedByTheFlushAndOthersDropped) {
  ASSERT_EQ(host_.sinks.size(), 1u) << "the window listens from its creation";
  EXPECT_EQ(host_.sinks[0], window_.get());
  const struct {
    const char* name;
    std::string text;
    BOOL queued;
  } cases[] = {
      {"message class 1", Dynamic("1", 3, Fill("A1")), FALSE},
      {"kind 5", Dynamic("2", 5, Fill("A2")), FALSE},
      {"no header", std::string("\x05") + Fill("A3"), FALSE},
      {"no body", Dynamic("2", 3, "") + "\x05", FALSE},
      {"not notified (class 3 of the body)", Dynamic("2", 3, Fill("A4") + "\x07" "35\x06" "3"), FALSE},
      {"a securities fill", Dynamic("2", 3, Fill("A5")), TRUE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t before = host_.shown.size();
    EXPECT_EQ(Hand(c.text), c.queued);
    ASSERT_EQ(host_.shown.size(), before + (c.queued ? 1u : 0u));
  }
  const COrder& shown = host_.shown.back();
  EXPECT_EQ(shown.orderNo, "A5");
  EXPECT_EQ(shown.reportFlags, kActReportOrder | kActReportFill);
  EXPECT_EQ(shown.tsid, kWndTsid);
  EXPECT_GT(shown.noticeTime, 0);
  EXPECT_EQ(host_.flashed, std::vector<std::string>{"A5"});
  EXPECT_EQ(host_.refreshes, (std::vector<std::pair<int, int>>{{0, kHoldingsKeyStock}}));
  // Another kind of hand-over is not the window's.
  EXPECT_FALSE(window_->OnTradeDataUpdate(5, symbol_.get()));
  EXPECT_FALSE(window_->OnTradeDataUpdate(kTradeDataDynamic, nullptr));
}

TEST_F(ActReportWndTest, FillsSoundAtMostOnceASecondAndTheSettingsAreHeard) {
  const struct {
    const char* name;
    DWORD tick;
    int sound;  // ActReportSound
    int light;  // ActReportLight
    bool played;
  } steps[] = {{"the first fill", 5000, 1, 1, true},          {"300 ms later", 5300, 1, 1, false},
               {"1200 ms after the first", 6200, 1, 1, true}, {"exactly 1000 ms later", 7200, 1, 1, false},
               {"sound off", 9000, 0, 0, false},             {"sound on again", 9001, 1, 1, true}};
  int order = 0;
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    tick_ = s.tick;
    GetUserSettings().SetLoginInfoInt(kLoginInfoActReportSound, s.sound);
    GetUserSettings().SetLoginInfoInt(kLoginInfoActReportLight, s.light);
    const std::size_t heard = sounds_.size(), shown = host_.shown.size(), flashed = host_.flashed.size();
    ASSERT_TRUE(Hand(Dynamic("2", 3, Fill(("S" + std::to_string(++order)).c_str()))));
    EXPECT_EQ(sounds_.size(), heard + (s.played ? 1u : 0u));
    EXPECT_EQ(host_.shown.size(), shown + 1) << "the notice shows whatever the sound";
    EXPECT_EQ(host_.flashed.size(), flashed + (s.light ? 1u : 0u));
  }
  // A notice the frame manager filters out sounds nothing.
  host_.showResult = 0;
  tick_ = 20000;
  const std::size_t heard = sounds_.size();
  ASSERT_TRUE(Hand(Dynamic("2", 3, Fill("S9"))));
  EXPECT_EQ(sounds_.size(), heard);
}

TEST_F(ActReportWndTest, HoldingsRefreshFollowsTheFlagsAndThePathsKey) {
  // 0x11: an order report that refreshes nothing.
  std::string noRefresh = Fill("R1");
  noRefresh.replace(noRefresh.find("1\x06" "4"), 3, std::string("1\x06" "7"));
  ASSERT_TRUE(Hand(Dynamic("2", 3, noRefresh)));
  EXPECT_EQ(host_.shown.back().reportFlags, 0x11);
  EXPECT_TRUE(host_.refreshes.empty());
  // An emerging order of a securities report (deal kind 5), queued: key 1.
  ASSERT_TRUE(Hand(Dynamic("2", 3, Fill("R2", "4"))));
  EXPECT_EQ(host_.shown.back().dealType, kDealTypeEmerging);
  EXPECT_EQ(host_.refreshes, (std::vector<std::pair<int, int>>{{0, kHoldingsKeyStock}}));
  // Kind 6 sent to the window: notified at once with key 4.
  host_.refreshes.clear();
  const std::size_t queuedSounds = sounds_.size();
  tick_ = 50000;
  symbol_->SetDynamicInstData(Dynamic("2", 6, Fill("R3")));
  EXPECT_EQ(window_->SendMessage(WM_TRADE_MSG_NOTIFY, kTradeMsgDynamic, reinterpret_cast<LPARAM>(symbol_.get())), 1);
  EXPECT_EQ(host_.refreshes, (std::vector<std::pair<int, int>>{{0, kHoldingsKeyEmerging}}));
  EXPECT_EQ(host_.shown.back().orderNo, "R3");
  EXPECT_EQ(sounds_.size(), queuedSounds + 1) << "the direct path keeps a last sound of its own";
  // A line of type 7 builds nothing but still counts for the sound rule; the direct path has its own last sound.
  tick_ = 50500;
  symbol_->SetInstData("07 a line of a type the notices do not build");
  const std::size_t shown = host_.shown.size();
  EXPECT_EQ(window_->SendMessage(WM_TRADE_MSG_NOTIFY, kTradeMsgInstant, reinterpret_cast<LPARAM>(symbol_.get())), 1);
  EXPECT_EQ(host_.shown.size(), shown);
  EXPECT_EQ(sounds_.size(), queuedSounds + 1) << "500 ms after the direct path's last";
  tick_ = 52000;
  EXPECT_EQ(window_->SendMessage(WM_TRADE_MSG_NOTIFY, kTradeMsgInstant, reinterpret_cast<LPARAM>(symbol_.get())), 1);
  EXPECT_EQ(sounds_.size(), queuedSounds + 2);
  EXPECT_EQ(window_->SendMessage(WM_TRADE_MSG_NOTIFY, 3, reinterpret_cast<LPARAM>(symbol_.get())), 0);
}

TEST_F(ActReportWndTest, TheOrderCommandFillsTheLinkTemplate) {
  COrder order;
  order.msgOwner = 0;
  order.dealType = kDealTypeEmerging;
  order.orderKind = 9;
  order.account = "9801234";
  order.reportFlags = 0x5;
  const struct {
    const char* linkTemplate;
    const char* command;
  } cases[] = {{"", "Q:NOTICE2:5:9:9801234:5"},
               {"O:[TSID]:[TYPE]:[TT]:[UID]:[TSID]", "O:NOTICE2:5:9:9801234:NOTICE2"},
               {"plain", "plain"}};
  for (const auto& c : cases) {
    order.linkTemplate = c.linkTemplate;
    EXPECT_EQ(window_->BuildOrderQueryCommand(&order), c.command) << c.linkTemplate;
  }
  order.msgOwner = -1;
  order.linkTemplate.clear();
  EXPECT_EQ(window_->BuildOrderQueryCommand(&order), "Q::5:9:9801234:5") << "no service";
  EXPECT_EQ(window_->BuildOrderQueryCommand(nullptr), "Q::0:0::1");
}

// Records still queued when the window goes are freed with it (the sanitizer build sees any left) and never
// notified; the window stops listening.
TEST_F(ActReportWndTest, QueuedRecordsGoWithTheWindow) {
  symbol_->SetDynamicInstData(Dynamic("2", 3, Fill("D1")));
  ASSERT_TRUE(window_->QueueDynamicReport(symbol_.get()));
  ASSERT_TRUE(window_->QueueDynamicReport(symbol_.get()));
  EXPECT_EQ(window_->GetQueuedCount(), 2);
  CActReportWnd* gone = window_.get();
  window_.reset();
  PumpMessagesUntil([] { return false; }, 100);
  EXPECT_TRUE(host_.shown.empty());
  EXPECT_EQ(host_.removed, std::vector<ITradeDataUpdateEvent*>{gone});
}

}  // namespace
