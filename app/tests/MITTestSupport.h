#pragma once
// What the market-if-touched tests share: the demo program after its trade login (the real helpers of its
// application interface, the broker it runs inside itself), alert records as the data service writes them, orders
// of the demo's accounts, and a listener of the quick-trade helper that keeps what the engine told it and can hold
// the engine's worker on a gate.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/FrameMgr.h"
#include "app/ZRAppImp.h"
#include "app/AppLogs.h"
#include "ext/base/KVLog.h"
#include "ext/marketdata/AlertRecord.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/ZROrder.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "plugins/interface/ZRHelper.h"
#include "plugins/interface/ZRTradeHelper.h"
#include "testsupport/DemoOrders.h"
#include "testsupport/DemoProgram.h"
#include "trade/strategy/MITConstants.h"
#include "trade/strategy/MITTask.h"
#include "trade/strategy/RefTask.h"
#include "trade/strategy/TaskRecord.h"

inline constexpr const char* kMitSymbol = "2330.TW";
inline constexpr const char* kMitCode = "2330";
inline constexpr int kMitInSession = 100000;  // 10:00:00, inside the Taiwan session
inline constexpr int kMitWaitMs = 20000;

// A trade record of the symbol at a price (in the symbol's two decimals) and a time, as the service writes it.
inline std::vector<BYTE> MitTradeRecord(double price, int time = kMitInSession, const char* code = kMitCode,
                                        int exchange = 1) {
  AlertRecordValues v;
  v.exchange = exchange;
  v.code = code;
  v.time = time;
  v.quoteType = 3;
  v.tickType = 1;
  const double units = static_cast<double>(static_cast<long long>(price * 100 + (price >= 0 ? 0.5 : -0.5)));
  v.quote = {{5, '0'}, {52, 123456}};
  v.tick = {{48, units}, {51, 1000}, {52, 123456}};
  return BuildAlertRecord(v);
}

// A buy (or sell) limit order of the demo's stock account whose user price is the touch price (a lot of shares
// unless told).
inline IZROrder* MitOrder(double touch, char side = kOrderSideBuy, const char* account = kDemoStockAccount,
                          const char* symbol = kMitSymbol, int quantity = 1000) {
  COrder order;
  order.account = account;
  order.symbolId = symbol;
  order.dealType = kDealTypeStock;
  order.side = side;
  order.quantity = quantity;
  order.price = touch;
  order.tradeType = kOrderTradeRegular;
  return new CZROrder(order, touch);
}

// A handle holding a task on a new order; the caller hands it to an engine (or ends it).
inline CRefTask* MitHandle(const std::string& id, double touch, int direction, int steps = 0,
                           char side = kOrderSideBuy, int quantity = 1000) {
  auto* task = new CMITTask;
  task->Init(id, MitOrder(touch, side, kDemoStockAccount, kMitSymbol, quantity), steps, direction);
  auto* handle = new CRefTask;
  handle->SetTask(task);
  return handle;
}

// One row as a listener copies it.
struct MitRow {
  int kind = 0;
  std::string id, account, product;
  bool hasOrder = false;
  double price = 0, userPrice = 0;
};
struct MitNotice {
  int code = -1;
  std::vector<MitRow> rows;
  std::string Ids() const {
    std::string out;
    for (const MitRow& r : rows)
      if (r.kind == MIT_RECORD_TASK) out += (out.empty() ? "" : ",") + r.id;
    return out;
  }
};

// Registered with the quick-trade helper as the quick-trade window registers itself; called on the engine's
// worker. With the gate shut, the next notice waits there until it opens (the worker is held inside its pass).
class MitListener : public IZRQTEvent {
 public:
  explicit MitListener(IZRQTHelper* helper) : helper_(helper) { helper_->AddListener(this); }
  ~MitListener() { helper_->RemoveListener(this); }

  void OnQTEvent(int event, const ZRQTRecords& items) override {
    MitNotice notice;
    notice.code = event;
    for (IZRQTRecord* item : items) {
      const auto* record = dynamic_cast<const CTaskRecord*>(item);
      if (record == nullptr) continue;
      MitRow row;
      row.kind = record->m_nKind;
      row.id = record->m_strID;
      row.account = record->m_strAccount;
      row.product = record->m_strProduct;
      row.hasOrder = record->m_pOrder != nullptr;
      if (row.hasOrder) {
        row.price = record->m_pOrder->GetPrice();
        row.userPrice = record->m_pOrder->GetUserPrice();
      }
      notice.rows.push_back(row);
    }
    std::unique_lock<std::mutex> lock(mutex_);
    if (!noticeLine_.empty()) MitLog()(KVLOG_INFO).Write("%s", noticeLine_.c_str());
    notices_.push_back(std::move(notice));
    changed_.notify_all();
    if (gateShut_) {
      held_ = true;
      changed_.notify_all();
      changed_.wait(lock, [this] { return !gateShut_; });
      held_ = false;
    }
    ++finished_;
    changed_.notify_all();
  }

  // From now on every notice writes this line to the "ZAZarav" log on the worker, as a listener may.
  void LogOnNotice(const std::string& line) {
    std::lock_guard<std::mutex> lock(mutex_);
    noticeLine_ = line;
  }
  void ShutGate() {
    std::lock_guard<std::mutex> lock(mutex_);
    gateShut_ = true;
  }
  void OpenGate() {
    std::lock_guard<std::mutex> lock(mutex_);
    gateShut_ = false;
    changed_.notify_all();
  }
  // The waits run the main thread's messages: the trade library shows the broker's answer to a send from the
  // worker through the main thread, which the worker waits for.
  // Waits until the worker waits at the shut gate.
  bool WaitHeld(int ms = kMitWaitMs) {
    return PumpMessagesUntil([this] {
      std::lock_guard<std::mutex> lock(mutex_);
      return held_;
    }, ms);
  }
  // Waits until count notices have been told.
  bool WaitNotices(size_t count, int ms = kMitWaitMs) {
    return PumpMessagesUntil([&] {
      std::lock_guard<std::mutex> lock(mutex_);
      return notices_.size() >= count;
    }, ms);
  }
  std::vector<MitNotice> Notices() {
    std::lock_guard<std::mutex> lock(mutex_);
    return notices_;
  }
  int Finished() {
    std::lock_guard<std::mutex> lock(mutex_);
    return finished_;
  }
  void Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    notices_.clear();
  }

 private:
  IZRQTHelper* helper_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<MitNotice> notices_;
  std::string noticeLine_;
  bool gateShut_ = false;
  bool held_ = false;
  int finished_ = 0;
};

// The codes of notices, in order.
inline std::vector<int> MitCodes(const std::vector<MitNotice>& notices) {
  std::vector<int> codes;
  for (const MitNotice& n : notices) codes.push_back(n.code);
  return codes;
}

// The program's "ZAZarav" log as it stands.
inline std::string MitLogText() {
  std::vector<std::string> lines;
  std::string error;
  KVLogReadFile(MitLog().GetFilePath(), std::string(), lines, error);
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

inline size_t MitCount(const std::string& text, const std::string& what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
  return count;
}

// The demo program after its trade login, on a market the test drives (HQTestAdvance), shared by a suite's tests.
class MitDemo {
 public:
  MitDemo() : program_("mit-engine") {}
  bool Start(int seed) {
    HQTestReset(seed);
    if (!program_.Start([](const ModalRequest& request) { return AnswerDemoStart(request); })) return false;
    if (!PumpMessagesUntil([] { return KVSIsLogin() != FALSE; }, kDemoWaitMs)) return false;
    if (!WaitForDataService()) return false;
    return program_.FrameMgr() != nullptr && program_.FrameMgr()->GetZRApp() != nullptr;
  }
  ~MitDemo() {
    program_.Stop();
    HQTestResetAsNew();
  }
  DemoProgram& Program() { return program_; }
  IZRApp* App() { return program_.FrameMgr()->GetZRApp(); }

 private:
  DemoProgram program_;
};

// A suite of tests on one demo program (started once for the suite, ended after its last test).
class MitDemoSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    demo_ = new MitDemo;
    ASSERT_TRUE(demo_->Start(kMitSuiteSeed));
  }
  static void TearDownTestSuite() {
    delete demo_;
    demo_ = nullptr;
  }
  static constexpr int kMitSuiteSeed = 7;
  static inline MitDemo* demo_ = nullptr;
};
