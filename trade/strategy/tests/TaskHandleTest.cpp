// Task handles and notification rows: the last reference of a handle ends its task (and with it the symbol's
// tick records), a handle without task has no key, and a row gives back the order copy it holds.
#include <gtest/gtest.h>

#include "ext/marketdata/HQTestSwitch.h"
#include "ext/trade/ZROrder.h"
#include "trade/strategy/MITConstants.h"
#include "trade/strategy/MITTask.h"
#include "trade/strategy/RefTask.h"
#include "trade/strategy/TaskRecord.h"

namespace {

constexpr const char* kSymbol = "2330.TW";

IZROrder* NewOrderFor(const char* symbol) {
  COrder order;
  order.symbolId = symbol;
  order.account = "9801234";
  order.side = 'B';
  order.quantity = 1000;
  return new CZROrder(order, 600.0);
}

// An order of another library (a plug-in's own order object) that counts how often it was given back.
class CountedOrder final : public IZROrder {
 public:
  explicit CountedOrder(int* releases) : releases_(releases) {}
  int GetOrderType() const override { return 7; }
  std::string GetProdID() const override { return kSymbol; }
  char GetBS() const override { return 'S'; }
  int GetVol() const override { return 1; }
  double GetUserPrice() const override { return 0; }
  double GetPrice() const override { return 0; }
  char GetCond() const override { return 'R'; }
  int GetOffset() const override { return 0; }
  std::string GetAccDeal() const override { return "A"; }
  BOOL CopyOrder(IZROrder*) const override { return FALSE; }
  void SetPrice(double) override {}
  void Release() override {
    ++*releases_;
    delete this;
  }

 private:
  ~CountedOrder() override = default;
  int* releases_;
};

class TaskHandleTest : public ::testing::Test {
 protected:
  void SetUp() override { HQTestReset(1); }
  void TearDown() override { HQTestReset(1); }

  static CMITTask* NewTask(const char* id) {
    auto* task = new CMITTask;
    EXPECT_EQ(task->Init(id, NewOrderFor(kSymbol), 0, MIT_DIRECTION_FROM_BELOW), 1);
    return task;
  }
};

TEST_F(TaskHandleTest, TheLastReferenceEndsTheTaskAndItsSymbolsTickRecords) {
  auto* handle = new CRefTask;
  ASSERT_EQ(handle->SetTask(NewTask("T1")), 1);
  EXPECT_EQ(HQTestTickAlertCount(kSymbol), 1);
  EXPECT_EQ(handle->GetKey(), "T1");
  handle->AddRef();
  handle->AddRef();
  handle->Release();
  // One reference left: the task still runs.
  EXPECT_EQ(handle->GetRefCount(), 1);
  EXPECT_EQ(HQTestTickAlertCount(kSymbol), 1);
  handle->Release();  // the handle is gone with its task
  EXPECT_EQ(HQTestTickAlertCount(kSymbol), 0);
}

TEST_F(TaskHandleTest, AHandleWithoutTaskHasNoKeyAndAReleaseBelowZeroKeepsTheHandle) {
  CRefTask handle;
  EXPECT_EQ(handle.GetTask(), nullptr);
  EXPECT_EQ(handle.GetKey(), "");
  EXPECT_EQ(handle.SetTask(nullptr), 0);
  EXPECT_EQ(handle.GetTask(), nullptr);
  EXPECT_EQ(handle.IsDone(), 0);
  handle.SetDone(1);
  EXPECT_EQ(handle.IsDone(), 1);

  auto* task = NewTask("T2");
  ASSERT_EQ(handle.SetTask(task), 1);
  // Never referenced: a release goes to -1 and ends nothing.
  handle.Release();
  EXPECT_EQ(handle.GetRefCount(), -1);
  EXPECT_EQ(handle.GetTask(), task);
  EXPECT_EQ(HQTestTickAlertCount(kSymbol), 1);
  EXPECT_EQ(handle.ReleaseTask(), 1);
  EXPECT_EQ(handle.GetRefCount(), 0);
  EXPECT_EQ(handle.GetTask(), nullptr);
  EXPECT_EQ(HQTestTickAlertCount(kSymbol), 0);
}

TEST_F(TaskHandleTest, ATaskClearedByItsCreatorDropsItsSubscriptionOnce) {
  auto* task = NewTask("T3");
  EXPECT_EQ(HQTestTickAlertCount(kSymbol), 1);
  task->Clear();
  EXPECT_EQ(task->GetID(), "");
  EXPECT_EQ(task->GetOrder(), nullptr);
  EXPECT_EQ(HQTestTickAlertCount(kSymbol), 0);
  delete task;  // the destructor's Clear finds nothing left to drop
  EXPECT_EQ(HQTestTickAlertCount(kSymbol), 0);
  CMITTask empty;
  EXPECT_EQ(empty.Init("T4", nullptr, 0, MIT_DIRECTION_FROM_BELOW), 0);
  EXPECT_EQ(empty.GetID(), "");
  EXPECT_EQ(HQTestTickAlertCount(kSymbol), 0);
}

TEST_F(TaskHandleTest, ARowGivesBackItsOrderCopyAndAHeaderRowHoldsNone) {
  int releases = 0;
  {
    CTaskRecord row;
    row.m_pOrder = new CountedOrder(&releases);
    CTaskRecord header;
    header.m_nKind = MIT_RECORD_HEADER;
    EXPECT_EQ(header.m_pOrder, nullptr);
  }
  EXPECT_EQ(releases, 1);
  // Rows are deleted through the relay's record type, as the quick-trade helper deletes them.
  IZRQTRecord* row = new CTaskRecord;
  static_cast<CTaskRecord*>(row)->m_pOrder = new CountedOrder(&releases);
  delete row;
  EXPECT_EQ(releases, 2);
}

}  // namespace
