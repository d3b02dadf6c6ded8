// The alert map and its lock: symbols found without case, every item refreshed to the latest settings update,
// and a lock that a second taker finds held.
#include <gtest/gtest.h>

#include "ext/alerts/KvAlertMgr.h"

namespace {

TEST(KvAlertMgrTest, MapFindsSymbolsWithoutCaseAndRefreshesEveryItem) {
  CKvAlertMgr::Reset();
  {
    auto lock = CKvAlertMgr::AlertWLock();
    CKvAlertMgr::AddAlert("2330.tw", {"a1", 48, 2, true, "600.00"});
    CKvAlertMgr::AddAlert("2330.TW", {"a2", 48, 1, false, "610.00"});
    CKvAlertMgr::AddAlert("0700.HK", {"a3", 12, 0, true, ""});
    // The lock is held: nobody else gets it now.
    EXPECT_FALSE(CKvAlertMgr::AlertTryWLock().owns_lock());
    ASSERT_NE(CKvAlertMgr::FindAlerts("2330.Tw"), nullptr);
    EXPECT_EQ(CKvAlertMgr::FindAlerts("2330.TW")->size(), 2u);
    EXPECT_EQ(CKvAlertMgr::FindAlerts("2317.TW"), nullptr);
  }
  EXPECT_TRUE(CKvAlertMgr::AlertTryWLock().owns_lock());
  EXPECT_EQ(CKvAlertMgr::NoteSettingsUpdate(), 1u);
  EXPECT_EQ(CKvAlertMgr::NoteSettingsUpdate(), 2u);
  {
    auto lock = CKvAlertMgr::AlertWLock();
    CKvAlertMgr::RefreshAlerts();
    for (const auto& [symbol, items] : CKvAlertMgr::AlertMap())
      for (const KvAlertItem& item : items) EXPECT_EQ(item.refreshedFor, 2u) << item.alertId;
  }
  CKvAlertMgr::Reset();
  EXPECT_EQ(CKvAlertMgr::GetSettingsUpdate(), 0u);
  auto lock = CKvAlertMgr::AlertWLock();
  EXPECT_TRUE(CKvAlertMgr::AlertMap().empty());
}

}  // namespace
