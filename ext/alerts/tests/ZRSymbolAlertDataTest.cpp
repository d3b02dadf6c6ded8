// The symbol-alert data across logins: made over the alert manager, given the user's record and switched on at a
// login, emptied and off at a logout (the same object, which the plug-ins may hold), gone at the program's end;
// and the symbol-alert manager's binding to it, whose end drops the alerts it showed.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ext/alerts/KvAlertMgr.h"
#include "ext/alerts/ZRSymbolAlertData.h"
#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "testsupport/AlertLibraryMgr.h"

namespace {

ZRSymbolAlertInitRecord UserRecord(const std::string& user) {
  ZRSymbolAlertInitRecord record;
  record[static_cast<size_t>(ZRAlertInitField::Edition)] = "VELT";
  record[static_cast<size_t>(ZRAlertInitField::UserID)] = user;
  record[static_cast<size_t>(ZRAlertInitField::PullServer)] = "127.0.0.1:7100";
  return record;
}

class ZRSymbolAlertDataTest : public ::testing::Test {
 protected:
  void TearDown() override {
    FiniZRSymbolAlertMgr();
    FinitZRSymbolAlertData();
  }
};

TEST_F(ZRSymbolAlertDataTest, ALoginStartsTheDataALogoutEmptiesItAndTheEndTakesItDown) {
  AlertLibraryMgr first;
  AlertLibraryMgr second;
  EXPECT_FALSE(InitZRSymbolAlertData(nullptr));
  EXPECT_EQ(GetIZRSymbolAlertData(), nullptr) << "nothing is made without the alert manager";
  LogoutZRSymbolAlertData();  // a logout before any login is harmless

  ASSERT_TRUE(InitZRSymbolAlertData(&first));
  CZRSymbolAlertData* data = GetIZRSymbolAlertData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetAlertMgr(), &first);
  EXPECT_FALSE(data->IsEnabled()) << "off until the login switches it on";
  data->SetInitData(UserRecord("A123"), "1,2,7");
  data->Enable(1);
  EXPECT_TRUE(data->IsEnabled());
  EXPECT_EQ(data->GetField(ZRAlertInitField::UserID), "A123");
  EXPECT_EQ(data->GetField(ZRAlertInitField::PullServer), "127.0.0.1:7100");
  EXPECT_EQ(data->GetExchAuth(), "1,2,7");

  LogoutZRSymbolAlertData();
  EXPECT_EQ(GetIZRSymbolAlertData(), data) << "the logout keeps the object";
  EXPECT_FALSE(data->IsEnabled());
  EXPECT_EQ(data->GetField(ZRAlertInitField::UserID), "");
  EXPECT_EQ(data->GetExchAuth(), "");

  // The next login takes the same object over the manager of now, with nothing of the last user.
  data->SetInitData(UserRecord("B456"), "1");
  ASSERT_TRUE(InitZRSymbolAlertData(&second));
  EXPECT_EQ(GetIZRSymbolAlertData(), data);
  EXPECT_EQ(data->GetAlertMgr(), &second);
  EXPECT_EQ(data->GetField(ZRAlertInitField::UserID), "");

  FinitZRSymbolAlertData();
  EXPECT_EQ(GetIZRSymbolAlertData(), nullptr);
}

TEST_F(ZRSymbolAlertDataTest, TheManagersEndForgetsItsDataAndDropsTheAlertsItShowed) {
  AlertLibraryMgr alerts;
  ASSERT_TRUE(InitZRSymbolAlertData(&alerts));
  IZRSymbolAlertMgr* mgr = GetIZRSymbolAlertMgr();
  ASSERT_NE(mgr, nullptr);
  InitZRSymbolAlertMgr(GetIZRSymbolAlertData(), nullptr);
  EXPECT_EQ(GetZRSymbolAlertMgrData(), GetIZRSymbolAlertData());
  mgr->AddSymbolAlert("2330.TW", ZRSymbolAlert{"A1", "above 600", 1});
  ASSERT_TRUE(mgr->HasAlerts("2330.TW"));

  // The data going first leaves the manager no pointer to it.
  FinitZRSymbolAlertData();
  EXPECT_EQ(GetZRSymbolAlertMgrData(), nullptr);
  FiniZRSymbolAlertMgr();
  EXPECT_FALSE(mgr->HasAlerts("2330.TW"));
}

// A window's sink: what it heard, in order, and on which thread.
class SinkLog : public IZRSymbolAlertDataEvent {
 public:
  struct Call {
    std::string what;
    int requestId = 0;
    std::vector<ZRAlertRecordPtr> records;
    std::thread::id thread;
  };
  int OnAlertItem(const ZRAlertRecordPtr& record) override {
    Add({"item", 0, {record}, {}});
    std::unique_lock<std::mutex> lock(holdMutex_);
    if (!hold_) return 0;
    held_ = true;
    holdChanged_.notify_all();
    holdChanged_.wait(lock, [this] { return !hold_; });
    return 0;
  }
  // The next item's call waits inside the sink (on the data's thread) until Release.
  void HoldNextItem() {
    std::lock_guard<std::mutex> lock(holdMutex_);
    hold_ = true;
    held_ = false;
  }
  void WaitHeld() {
    std::unique_lock<std::mutex> lock(holdMutex_);
    holdChanged_.wait(lock, [this] { return held_; });
  }
  void Release() {
    std::lock_guard<std::mutex> lock(holdMutex_);
    hold_ = false;
    holdChanged_.notify_all();
  }
  int OnAlertReset() override { return Add({"reset", 0, {}, {}}); }
  int OnAlertHistory(int, int requestId, const std::vector<ZRAlertRecordPtr>& records) override {
    return Add({"history", requestId, records, {}});
  }
  int OnAlertBatch(int requestId, const std::vector<ZRAlertRecordPtr>& records) override {
    return Add({"batch", requestId, records, {}});
  }
  int OnAlertDataChanged() override { return Add({"changed", 0, {}, {}}); }
  std::vector<Call> Calls() {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
  }
  // "item:2330.TW" per record, "batch:N" with N records, the other calls by name.
  std::vector<std::string> Summary() {
    std::vector<std::string> out;
    for (const Call& call : Calls()) {
      if (call.what == "item") out.push_back("item:" + call.records.front()->symbolId);
      else if (call.what == "batch") out.push_back("batch:" + std::to_string(call.records.size()));
      else out.push_back(call.what);
    }
    return out;
  }

 private:
  int Add(Call call) {
    call.thread = std::this_thread::get_id();
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back(std::move(call));
    return 0;
  }
  std::mutex mutex_;
  std::vector<Call> calls_;
  std::mutex holdMutex_;
  std::condition_variable holdChanged_;
  bool hold_ = false;
  bool held_ = false;
};

std::shared_ptr<ZRSymbolAlertCenterDataItem> Pushed(const std::string& symbol, const std::string& sensor, int ws) {
  auto record = std::make_shared<ZRSymbolAlertCenterDataItem>();
  record->symbolId = symbol;
  record->sensorId = sensor;
  record->ws = ws;
  record->message = symbol + " " + sensor;
  record->triggerA = 20261216;
  record->triggerB = 93005;
  return record;
}

class ZRSymbolAlertDataFlowTest : public ZRSymbolAlertDataTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(InitZRSymbolAlertData(&library_));
    data_ = GetIZRSymbolAlertData();
    InitZRSymbolAlertMgr(data_, nullptr);
    data_->Enable(1);
  }
  AlertLibraryMgr library_;
  CZRSymbolAlertData* data_ = nullptr;
};

TEST_F(ZRSymbolAlertDataFlowTest, APushedAlertIsNamedCountedMarkedAndHeardOnTheDatasThread) {
  SinkLog sink;
  data_->AddEventSink(&sink);
  struct Row {
    std::string symbol, sensor;
    int ws;
    std::string name;
    int category, volumeKind, count, source;
  };
  const std::vector<Row> rows = {
      {"2330.TW", "SN0101", 0, "量增價漲", 1, kAlertVolumeKindTotal, 1, 0},
      {"2330.tw", "SN0102", 0, "大單敲進", 1, kAlertVolumeKindTrade, 2, 0},
      {"2330.TW", "SN0201", 1, "急跌警示", 2, kAlertVolumeKindTrade, 1, 1},
      {"1101.TW", "", 1, "價格警示", 1, kAlertVolumeKindTrade, 1, 1},
      {"1101.TW", "XX9", 0, "XX9", 0, kAlertVolumeKindTrade, 1, 0},
  };
  for (const Row& row : rows) {
    auto record = Pushed(row.symbol, row.sensor, row.ws);
    ASSERT_TRUE(data_->AddAlert("ID-" + row.sensor, "", record));
    EXPECT_EQ(record->sensorName, row.name);
    EXPECT_EQ(record->category, row.category) << row.sensor;
    EXPECT_EQ(record->volumeKind, row.volumeKind) << row.sensor;
    EXPECT_EQ(record->triggerCount, row.count) << row.sensor;
    EXPECT_EQ(record->sourceFlag, row.source) << row.sensor;
    EXPECT_EQ(record->alertId, "ID-" + row.sensor);
  }
  EXPECT_FALSE(data_->AddAlert("ID-none", "", Pushed("", "SN0101", 0))) << "no symbol, nothing kept";
  EXPECT_FALSE(data_->AddAlert("ID-none", "", nullptr));
  EXPECT_EQ(data_->GetTriggerCount("2330.TW", 1), 2);
  EXPECT_EQ(data_->GetTriggerCount("2330.TW", 2), 1);
  EXPECT_EQ(data_->GetTriggerCount("2330.TW", 0), 3);
  EXPECT_EQ(data_->GetTriggerCount("2454.TW", 0), 0);
  const std::vector<ZRAlertRecordPtr> kept = data_->GetAlerts();
  ASSERT_EQ(kept.size(), rows.size());
  for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i]->orderKey, static_cast<int>(i) + 1);

  // The marks of the quote windows show them, newest first, with the tip text given or the message.
  IZRSymbolAlertMgr* mgr = GetIZRSymbolAlertMgr();
  const std::vector<ZRSymbolAlert> marks = mgr->GetAlerts("2330.TW");
  ASSERT_EQ(marks.size(), 3u);
  EXPECT_EQ(marks[0].alertId, "ID-SN0201");
  EXPECT_EQ(marks[0].text, "2330.TW SN0201");
  EXPECT_EQ(marks[0].time, 20261216093005LL);
  ASSERT_TRUE(data_->AddAlert("ID-tip", "above 600", Pushed("2454.TW", "SN0101", 0)));
  EXPECT_EQ(mgr->GetAlerts("2454.TW").at(0).text, "above 600");

  data_->Flush();
  const std::vector<SinkLog::Call> calls = sink.Calls();
  ASSERT_EQ(calls.size(), rows.size() + 1);
  for (const SinkLog::Call& call : calls) {
    EXPECT_EQ(call.what, "item");
    EXPECT_NE(call.thread, std::this_thread::get_id()) << "on the data's own thread";
  }
  EXPECT_EQ(calls[3].records.front(), kept[3]) << "the record kept is the one heard";
  data_->RemoveEventSink(&sink);
}

TEST_F(ZRSymbolAlertDataFlowTest, ABatchHoldsTheAlertsBeforeItsRequestAndReloadResetsThenSendsAgain) {
  ASSERT_TRUE(data_->AddAlert("A", "", Pushed("2330.TW", "SN0101", 0)));
  SinkLog sink;
  // An alert queued before the sink was added reaches it in the batch only, never twice.
  ASSERT_TRUE(data_->AddAlert("B", "", Pushed("1101.TW", "SN0101", 0)));
  data_->AddEventSink(&sink);
  const int id = data_->RequestCurrentAlerts();
  ASSERT_TRUE(data_->AddAlert("C", "", Pushed("2454.TW", "SN0101", 0)));
  data_->Flush();
  EXPECT_EQ(sink.Summary(), (std::vector<std::string>{"batch:2", "item:2454.TW"}));
  EXPECT_EQ(sink.Calls().front().requestId, id);

  // The data's thread is held inside the sink's next call, so the request below is cancelled before its answer
  // could go out.
  sink.HoldNextItem();
  ASSERT_TRUE(data_->AddAlert("D", "", Pushed("3008.TW", "SN0101", 0)));
  sink.WaitHeld();
  const int cancelled = data_->RequestCurrentAlerts();
  data_->CancelRequest("", cancelled);
  sink.Release();
  data_->Reload();
  data_->Refresh();
  data_->Flush();
  EXPECT_EQ(sink.Summary(),
            (std::vector<std::string>{"batch:2", "item:2454.TW", "item:3008.TW", "reset", "batch:4", "changed"}))
      << "a cancelled request is answered neither at once nor at the reload";
  EXPECT_EQ(sink.Calls()[4].requestId, id);
  EXPECT_EQ(data_->GetRefreshCount(), 1);

  data_->OnStrategyStoreText("<XSMsg Type=\"3\"/>");
  EXPECT_EQ(data_->GetStrategyStoreTexts(), (std::vector<std::string>{"<XSMsg Type=\"3\"/>"}));
  // The logout forgets the user's alerts, texts and marks and tells the windows.
  LogoutZRSymbolAlertData();
  data_->Flush();
  EXPECT_TRUE(data_->GetAlerts().empty());
  EXPECT_TRUE(data_->GetStrategyStoreTexts().empty());
  EXPECT_FALSE(GetIZRSymbolAlertMgr()->HasAlerts("2330.TW"));
  EXPECT_EQ(sink.Summary().back(), "reset");
  EXPECT_FALSE(data_->AddAlert("D", "", Pushed("2330.TW", "SN0101", 0))) << "off after the logout";
  data_->RemoveEventSink(&sink);
}

TEST_F(ZRSymbolAlertDataFlowTest, ARemovedSinkHearsNothingMoreEvenWhileAlertsArrive) {
  // A sink that removes itself from inside its call, and one removed from this thread while alerts are under way.
  struct SelfRemoving : SinkLog {
    CZRSymbolAlertData* data = nullptr;
    int OnAlertItem(const ZRAlertRecordPtr& record) override {
      SinkLog::OnAlertItem(record);
      data->RemoveEventSink(this);
      return 0;
    }
  } once;
  once.data = data_;
  auto other = std::make_unique<SinkLog>();
  data_->AddEventSink(&once);
  data_->AddEventSink(other.get());
  for (int i = 0; i < 200; ++i) ASSERT_TRUE(data_->AddAlert("A", "", Pushed("2330.TW", "SN0101", 0)));
  data_->RemoveEventSink(other.get());
  const size_t heard = other->Calls().size();
  other.reset();  // gone: a call after the removal would touch freed memory (AddressSanitizer)
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(data_->AddAlert("A", "", Pushed("2330.TW", "SN0101", 0)));
  data_->Flush();
  EXPECT_EQ(once.Calls().size(), 1u);
  EXPECT_LE(heard, 200u);
}

}  // namespace
