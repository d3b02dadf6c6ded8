// The news marquee's headline buffer over the news store of the real market-data service: which headline it
// hands out next as headlines arrive, and how it starts over when nothing new came.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "data/MarqNewsBuffer.h"
#include "data/NewsArray.h"
#include "data/NewsCage.h"
#include "data/tests/NewsCageFixture.h"
#include "data/NewsCriteria.h"
#include "data/NewsItem.h"
#include "ext/marketdata/HQTestSwitch.h"

namespace {

class MarqNewsBufferTest : public NewsCageTest {
 protected:
  // The store's newest headlines, of one provider only when one is named.
  std::unique_ptr<CNewsArray> Newest(int count, int providerSlot = -1) {
    auto array = std::make_unique<CNewsArray>();
    array->SetCage(cage.get());
    CNewsCriteria criteria;
    cage->FillCriteria(&criteria);
    if (providerSlot >= 0) {
      criteria.SetProviderFilter(1);
      criteria.SetProviderSelected(providerSlot, 1);
    }
    EXPECT_TRUE(array->Fill(&criteria, {}, {}, "", "", count));
    return array;
  }
  static std::string KeyOf(const NewsItem& item) {
    return NewsField(item.Record.provider, sizeof item.Record.provider) + "," +
           NewsField(item.Record.date, sizeof item.Record.date) + "," + std::to_string(item.Record.newsId);
  }
};

TEST_F(MarqNewsBufferTest, AfterResetFifteenHeadlinesLeaveTheNewestTenInEachList) {
  auto list = Newest(15);
  ASSERT_EQ(list->GetCount(), 15);
  CMarqNewsBuffer buffer;
  buffer.Reset();
  buffer.AddNews(list.get());
  EXPECT_EQ(buffer.GetQueueCount(), 10);
  EXPECT_EQ(buffer.GetRecentCount(), 10);
  int i = 0;
  for (const NewsItem& item : buffer.GetQueue()) EXPECT_EQ(KeyOf(item), list->GetItemPtr(i++)->Key);
  EXPECT_EQ(KeyOf(buffer.GetRecent().front()), list->GetItemPtr(0)->Key);
  EXPECT_EQ(list->FindItem(&buffer.GetLastRecord()), 0);
  const NewsItem& head = buffer.GetQueue().front();
  EXPECT_EQ(head.Time, list->GetItemPtr(0)->TimeText());
  EXPECT_EQ(head.Headline, list->GetItemPtr(0)->Headline());
  EXPECT_EQ(head.Symbols, list->GetItemPtr(0)->Symbols);

  // The same list again brings nothing new.
  buffer.AddNews(list.get());
  EXPECT_EQ(buffer.GetQueueCount(), 10);
  EXPECT_EQ(KeyOf(buffer.GetQueue().front()), list->GetItemPtr(0)->Key);
}

TEST_F(MarqNewsBufferTest, HeadlinesArrivingAtTheHeadComeOutNewestFirst) {
  // One provider's headlines first; the whole store then has newer ones of the other providers at its head.
  // The provider whose newest headline lies deepest in the whole store's list.
  auto all = Newest(40);
  std::unique_ptr<CNewsArray> one;
  int arrived = -1;
  for (int slot = 0; slot < 3; ++slot) {
    auto candidate = Newest(15, slot);
    HQNewsHeadline newest{};
    ASSERT_TRUE(candidate->GetItem(0, &newest));
    if (all->FindItem(&newest) > arrived) {
      arrived = all->FindItem(&newest);
      one = std::move(candidate);
    }
  }
  ASSERT_GE(arrived, 2) << "the seed puts other providers' headlines ahead";
  CMarqNewsBuffer buffer;
  buffer.AddNews(one.get());
  NewsItem out;
  while (buffer.GetQueueCount() > 0) ASSERT_TRUE(buffer.GetNext(&out, one.get()));
  ASSERT_EQ(all->FindItem(&buffer.GetLastRecord()), arrived);
  buffer.AddNews(all.get());
  EXPECT_EQ(buffer.GetQueueCount(), std::min(arrived, 10));
  ASSERT_TRUE(buffer.GetNext(&out, all.get()));
  EXPECT_EQ(KeyOf(out), all->GetItemPtr(0)->Key);
  ASSERT_TRUE(buffer.GetNext(&out, all.get()));
  EXPECT_EQ(KeyOf(out), all->GetItemPtr(1)->Key);
}

TEST_F(MarqNewsBufferTest, AnEmptyQueueRefillsFromTheListElseFromTheRecentOnes) {
  auto three = Newest(3);
  CMarqNewsBuffer buffer;
  NewsItem out;
  ASSERT_TRUE(buffer.GetNext(&out, three.get()));
  EXPECT_EQ(KeyOf(out), three->GetItemPtr(0)->Key);
  EXPECT_EQ(buffer.GetQueueCount(), 2);
  EXPECT_EQ(KeyOf(buffer.GetQueue().front()), three->GetItemPtr(1)->Key);
  EXPECT_EQ(buffer.GetRecentCount(), 0) << "handing out leaves the recent list alone";

  auto five = Newest(5);
  CMarqNewsBuffer recent;
  recent.AddNews(five.get());
  while (recent.GetQueueCount() > 0) ASSERT_TRUE(recent.GetNext(&out, nullptr));
  ASSERT_TRUE(recent.GetNext(&out, nullptr));
  EXPECT_EQ(KeyOf(out), five->GetItemPtr(0)->Key);
  EXPECT_EQ(recent.GetQueueCount(), 4);
  EXPECT_EQ(recent.GetRecentCount(), 5);

  CMarqNewsBuffer empty;
  EXPECT_FALSE(empty.GetNext(&out, nullptr));
  EXPECT_FALSE(empty.GetNext(nullptr, five.get()));
}

}  // namespace
