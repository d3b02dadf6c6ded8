#pragma once
// A stock manager with its window and one registered pane that records the relayed messages of one kind.

#include <gtest/gtest.h>

#include "data/DataConstants.h"
#include "data/StockMgr.h"
#include "platform/ui/testing/RecordingWnd.h"

class StockMgrRelayFixture : public ::testing::Test {
 protected:
  explicit StockMgrRelayFixture(UINT relayed) : pane_(relayed) {}
  void SetUp() override {
    ASSERT_TRUE(mgr_.Create(nullptr, kStockMgrCtrlId));
    ASSERT_TRUE(mgr_.Init());
    ASSERT_TRUE(pane_.CreateHidden("TestPane"));
    ASSERT_TRUE(mgr_.AddNotifyWnd(pane_.GetSafeHwnd()));
  }
  void TearDown() override {
    mgr_.Fini();
    pane_.DestroyWindow();
  }

  CStockMgr mgr_;
  CRecordingWnd pane_;
};
