// Price-level alerts in the alert map: set, replaced by id, switched off and removed, each counting a settings
// update, and read under the library's lock while another thread changes them.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ext/alerts/KvAlertMgr.h"

namespace {

TEST(PriceAlertsTest, ActivePriceLevelAlertsAreTheOnesAChartDraws) {
  CKvAlertMgr::Reset();
  // The lower-case spelling lands under the same symbol as the two upper-case calls after it,
  // which is why p1 heads the list read back for 2330.TW.
  CKvAlertMgr::SetPriceAlert("2330.tw", "p1", "1050.00", true);
  CKvAlertMgr::SetPriceAlert("2330.TW", "p2", "1020.50", true);
  CKvAlertMgr::SetPriceAlert("2330.TW", "p3", "990.00", false);
  {
    auto lock = CKvAlertMgr::AlertWLock();
    // Both items added here are active and still stay out of the chart's list: v1 has the price
    // kind but sub-kind 1, and s1 has the price-level sub-kind but kind 12. An item needs both to
    // match, as the ones made by SetPriceAlert do with 48 and 2.
    CKvAlertMgr::AddAlert("2330.TW", {"v1", kKvAlertKindPrice, 1, true, "1000.00"});  // another price alert
    CKvAlertMgr::AddAlert("2330.TW", {"s1", 12, kKvAlertSubKindPriceLevel, true, "1010.00"});
    EXPECT_EQ(CKvAlertMgr::GetActivePriceTexts("2330.TW"), (std::vector<std::string>{"1050.00", "1020.50"}));
    const std::vector<KvAlertItem>* items = CKvAlertMgr::FindAlerts("2330.TW");
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->front().kind, 48);
    EXPECT_EQ(items->front().subKind, 2);
  }
  // Only the three SetPriceAlert calls count, the inactive p3 included; the two direct AddAlert
  // calls leave the number alone.
  EXPECT_EQ(CKvAlertMgr::GetSettingsUpdate(), 3u);

  CKvAlertMgr::SetPriceAlert("2330.TW", "p1", "1055.00", true);   // moved
  CKvAlertMgr::SetPriceAlert("2330.TW", "p2", "1020.50", false);  // switched off
  EXPECT_TRUE(CKvAlertMgr::RemoveAlert("2330.TW", "p3"));
  EXPECT_FALSE(CKvAlertMgr::RemoveAlert("2330.TW", "p3"));
  EXPECT_FALSE(CKvAlertMgr::RemoveAlert("2317.TW", "p1"));
  // Two sets and one removal that found its item take 3 to 6; the removals of a missing id and of
  // an unknown symbol add nothing.
  EXPECT_EQ(CKvAlertMgr::GetSettingsUpdate(), 6u);
  {
    auto lock = CKvAlertMgr::AlertWLock();
    EXPECT_EQ(CKvAlertMgr::GetActivePriceTexts("2330.TW"), (std::vector<std::string>{"1055.00"}));
    // p1, p2, v1 and s1 remain: setting an existing id replaces its item, and switching p2 off
    // keeps it in the map.
    EXPECT_EQ(CKvAlertMgr::FindAlerts("2330.TW")->size(), 4u);
    EXPECT_TRUE(CKvAlertMgr::GetActivePriceTexts("2317.TW").empty());
  }
  // The last item of a symbol takes the symbol with it.
  CKvAlertMgr::Reset();
  CKvAlertMgr::SetPriceAlert("0050.TW", "p1", "190.00", true);
  EXPECT_TRUE(CKvAlertMgr::RemoveAlert("0050.TW", "p1"));
  auto lock = CKvAlertMgr::AlertWLock();
  EXPECT_EQ(CKvAlertMgr::FindAlerts("0050.TW"), nullptr);
}

TEST(PriceAlertsTest, ReadersUnderTheLockSeeWholeChangesOfAnotherThread) {
  CKvAlertMgr::Reset();
  std::atomic<bool> stop{false};
  std::thread writer([&] {
    for (int i = 0; !stop; ++i) {
      // Ids and prices cycle through eight values, so the list stays short while it keeps
      // changing. At i = 6 the writer sets p6 to 1006.00 and then removes p2.
      CKvAlertMgr::SetPriceAlert("2330.TW", "p" + std::to_string(i % 8), std::to_string(1000 + i % 8) + ".00", true);
      if (i % 3 == 0) CKvAlertMgr::RemoveAlert("2330.TW", "p" + std::to_string((i + 4) % 8));
    }
  });
  for (int read = 0; read < 2000; ++read) {
    // Taken anew for each read, so the writer gets its turns in between.
    auto lock = CKvAlertMgr::AlertWLock();
    // Prices run from 1000.00 to 1007.00, each seven characters long, so any other length would be
    // a text caught half changed.
    for (const std::string& text : CKvAlertMgr::GetActivePriceTexts("2330.TW")) ASSERT_EQ(text.size(), 7u) << text;
  }
  // The writer loops until it sees this flag, so it must be set before the join or the join would
  // never return.
  stop = true;
  writer.join();
  CKvAlertMgr::Reset();
}

}  // namespace
