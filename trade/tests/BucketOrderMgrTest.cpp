// The order bucket store with its real file in a temporary data folder and real windows hearing its changes;
// the orders' accounts are those of a service logged in at the simulated broker.

#include "trade/buckets/BucketOrderMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/trade/Order.h"
#include "ext/trade/tests/BrokerTestFixture.h"
#include "platform/core/FileSystem.h"
#include "platform/core/tests/FileSizeLimit.h"
#include "platform/ui/Wnd.h"
#include "testsupport/TempFolder.h"
#include "trade/buckets/BucketSyncEvent.h"
#include "trade/buckets/BucketTabItem.h"

namespace {

// A window that notes every change the store tells it of, as the bucket windows hear them.
class SyncRecorder : public CWnd {
 public:
  struct Heard {
    int kind;
    HWND sender;
    std::string inst;
    int type;
    int index;
    std::string tabKey;
    std::string orderKey;
  };
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_BUCKET_SYNC) return CWnd::WindowProc(message, wParam, lParam);
    const auto* event = reinterpret_cast<const BucketSyncEvent*>(wParam);
    heard.push_back({event->Kind, event->SenderWnd, event->Inst, event->Type, event->Index,
                     event->TabItem != nullptr ? event->TabItem->Key : std::string(),
                     event->OrderItem != nullptr ? event->OrderItem->orderKey : std::string()});
    // While it hears the change the receiver reads the store, as the windows do.
    if (store != nullptr && event->TabItem != nullptr) tabFound.push_back(store->FindTab(event->TabItem->Key) != nullptr);
    return 0;
  }
  std::vector<Heard> heard;
  std::vector<bool> tabFound;
  CBucketOrderMgr* store = nullptr;
};

COrder Order(int dealType, const char* account, const char* symbol, int quantity) {
  COrder order;
  order.dealType = dealType;
  order.account = account;
  order.symbolId = symbol;
  order.quantity = quantity;
  order.price = 100;
  return order;
}

class BucketOrderMgrTest : public BrokerTradeTest {
 protected:
  void SetUp() override {
    BrokerTradeTest::SetUp();
    ASSERT_TRUE(KVLogInit(logDir / "Log", KVLOG_OPT_ALL, 0xFFFF, FALSE, TRUE, 0));
    ASSERT_TRUE(log.storage(logDir / "Log", KVLOG_MAIN, "Kv", TRUE, FALSE));
    log(KVLOG_INFO).Write("bucket test");
    ASSERT_TRUE(first.CreateHidden("SyncA"));
    ASSERT_TRUE(second.CreateHidden("SyncB"));
    first.store = &store;
    second.store = &store;
    store.AddSyncWnd(first.GetSafeHwnd());
    store.AddSyncWnd(second.GetSafeHwnd());
  }
  void TearDown() override {
    first.DestroyWindow();
    second.DestroyWindow();
    KVLogFini();
    BrokerTradeTest::TearDown();
  }
  int LogLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string error;
    EXPECT_TRUE(KVLogReadFile(log.GetFilePath(), std::string(), lines, error)) << error;
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
  }
  std::vector<std::string> Keys(const std::vector<CBucketTabItem*>& tabs) {
    std::vector<std::string> out;
    for (const CBucketTabItem* tab : tabs) out.push_back(tab->Key);
    return out;
  }
  std::vector<std::string> OrderKeys(const CBucketTabItem* tab) {
    std::vector<COrder*> orders;
    tab->GetOrders(&orders);
    std::vector<std::string> out;
    for (const COrder* order : orders) out.push_back(order->orderKey);
    return out;
  }
  std::string FilePath() const { return data / kOrderBucketFile; }

  TempFolder logDir{"bucket-log"};
  TempFolder data{"bucket-data"};
  CKVLog log;
  CBucketOrderMgr store;
  SyncRecorder first, second;
};

}  // namespace

TEST_F(BucketOrderMgrTest, AGroupTakesTenTabsNextToEachOtherAndRefusesTheEleventh) {
  HWND sender = first.GetSafeHwnd();
  CBucketTabItem* other = store.AddTab(sender, "1", kBucketTypeStock, 0, "other");
  ASSERT_NE(other, nullptr);
  std::vector<CBucketTabItem*> added;
  for (int i = 0; i < kMaxBucketTabs; ++i) {
    // The first tabs of an empty group go in at 0, 1, 2; later ones right after the group.
    CBucketTabItem* tab = store.AddTab(sender, "X", kBucketTypeFutOpt, i, "t" + std::to_string(i));
    ASSERT_NE(tab, nullptr) << i;
    added.push_back(tab);
  }
  CBucketTabItem* tail = store.AddTab(sender, "1", kBucketTypeStock, 1, "after");
  ASSERT_NE(tail, nullptr);
  const std::vector<std::string> before = Keys(store.GetTabs());
  const int refusals = LogLines("CBucketOrderMgr::AddTab() exceeded max count");

  EXPECT_EQ(store.AddTab(sender, "X", kBucketTypeFutOpt, kMaxBucketTabs, "eleventh"), nullptr);
  EXPECT_EQ(Keys(store.GetTabs()), before);
  EXPECT_EQ(LogLines("CBucketOrderMgr::AddTab() exceeded max count"), refusals + 1);
  // The group "1"/0 stands together: its second tab went right after its first, before group X.
  std::vector<std::string> expected = {other->Key, tail->Key};
  for (CBucketTabItem* tab : added) expected.push_back(tab->Key);
  EXPECT_EQ(before, expected);
  // Every window heard every accepted tab with its offset, and could read the tab in the store meanwhile.
  ASSERT_EQ(second.heard.size(), static_cast<size_t>(kMaxBucketTabs + 2));
  EXPECT_EQ(second.heard[3].kind, BUCKET_TAB_ADDED);
  EXPECT_EQ(second.heard[3].index, 2);
  EXPECT_EQ(second.heard[3].inst, "X");
  EXPECT_EQ(second.heard[3].sender, sender);
  EXPECT_TRUE(std::all_of(second.tabFound.begin(), second.tabFound.end(), [](bool b) { return b; }));
  // An offset beyond the group puts a tab of another group at the very end.
  CBucketTabItem* far = store.AddTab(sender, "1", kBucketTypeStock, 40, "far");
  EXPECT_EQ(store.GetTabs().back(), far);
}

TEST_F(BucketOrderMgrTest, TabKeysAreGuidTextsWithTheThirdGroupInLowerCase) {
  CBucketTabItem* tab = store.AddTab(first.GetSafeHwnd(), "X", kBucketTypeStock, 0, "a");
  ASSERT_NE(tab, nullptr);
  EXPECT_TRUE(std::regex_match(tab->Key, std::regex("[0-9A-F]{8}-[0-9A-F]{4}-[0-9a-f]{4}-[0-9A-F]{4}-[0-9A-F]{12}")))
      << tab->Key;
  EXPECT_EQ(store.FindTab(tab->Key), tab);
}

TEST_F(BucketOrderMgrTest, OrderKeysFollowTheGroupAndAreMadeAgainInFileOrderAfterARead) {
  LogIn();
  HWND sender = first.GetSafeHwnd();
  CBucketTabItem* tab = store.AddTab(sender, "X", kBucketTypeFutOpt, 0, "fut");
  ASSERT_NE(tab, nullptr);
  COrder a = Order(kDealTypeFutures, "F001", "TXF00.TF", 1);
  COrder b = Order(kDealTypeFutures, "F001", "TXF00.TF", 2);
  std::string keyA, keyB;
  ASSERT_TRUE(store.AddOrder(sender, tab->Key, &a, &keyA));
  ASSERT_TRUE(store.AddOrder(sender, tab->Key, &b, &keyB));
  EXPECT_EQ(keyA, "X_1_1");
  EXPECT_EQ(keyB, "X_1_2");
  // The caller's order is not the stored copy; the event named the copy by its new key.
  EXPECT_TRUE(a.orderKey.empty());
  EXPECT_EQ(first.heard.back().kind, BUCKET_ORDER_ADDED);
  EXPECT_EQ(first.heard.back().orderKey, "X_1_2");

  const std::string tabKey = tab->Key;
  store.Save(std::string());  // no Load yet: nothing to write to
  EXPECT_FALSE(PathExists(FilePath()));
  ASSERT_TRUE(store.Save(FilePath()));
  CBucketOrderMgr again;
  ASSERT_TRUE(again.Load(data.Path()));
  CBucketTabItem* read = again.FindTab(tabKey);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(OrderKeys(read), (std::vector<std::string>{"X_1_1", "X_1_2"}));
  std::vector<COrder*> orders;
  read->GetOrders(&orders);
  ASSERT_EQ(orders.size(), 2u);
  EXPECT_EQ(orders[1]->quantity, 2);
  // The account's texts come from the logged-in service.
  EXPECT_EQ(orders[0]->tsid, kBrokerTsid);
}

TEST_F(BucketOrderMgrTest, UpdatesAndRemovalsFindTheStoredCopyByItsKey) {
  HWND sender = first.GetSafeHwnd();
  CBucketTabItem* tab = store.AddTab(sender, "X", kBucketTypeStock, 0, "s");
  COrder mine = Order(kDealTypeStock, "A001", "2330.TW", 1000);
  ASSERT_TRUE(store.AddOrder(sender, tab->Key, &mine, &mine.orderKey));
  mine.quantity = 3000;
  ASSERT_TRUE(store.UpdateOrder(sender, tab->Key, &mine));
  EXPECT_EQ(tab->FindOrder(mine.orderKey)->quantity, 3000);
  EXPECT_EQ(second.heard.back().kind, BUCKET_ORDER_UPDATED);

  COrder stranger = Order(kDealTypeStock, "A001", "2330.TW", 1);
  stranger.orderKey = "X_0_9";
  const size_t heard = second.heard.size();
  EXPECT_FALSE(store.UpdateOrder(sender, tab->Key, &stranger));
  EXPECT_EQ(second.heard.size(), heard);  // no event for an order the tab does not hold
  // A removal is told even for an order the tab does not hold; it deletes nothing.
  store.RemoveOrder(sender, tab->Key, &stranger);
  EXPECT_EQ(second.heard.back().kind, BUCKET_ORDER_REMOVED);
  EXPECT_EQ(tab->GetOrderCount(), 1);
  store.RemoveOrder(sender, tab->Key, &mine);
  EXPECT_EQ(tab->GetOrderCount(), 0);
  // A later order of the tab takes the next number: a removed key is never given again.
  COrder next = Order(kDealTypeStock, "A001", "2330.TW", 1000);
  std::string key;
  ASSERT_TRUE(store.AddOrder(sender, tab->Key, &next, &key));
  EXPECT_EQ(key, "X_0_2");
  // Unknown tabs and missing senders change nothing and tell nobody.
  const size_t told = second.heard.size();
  EXPECT_FALSE(store.AddOrder(nullptr, tab->Key, &next, &key));
  EXPECT_FALSE(store.AddOrder(sender, "none", &next, &key));
  EXPECT_FALSE(store.RenameTab(sender, "none", "n"));
  store.RemoveTab(sender, "none");
  EXPECT_EQ(second.heard.size(), told);
}

TEST_F(BucketOrderMgrTest, NamesWithQuotesAndAmpersandsReadBackUnchanged) {
  const std::vector<std::string> names = {"Tom's & Jerry's", "<a href=\"x\">", "台積電 & 聯發科", "🙂 odd"};
  HWND sender = first.GetSafeHwnd();
  for (const std::string& name : names) ASSERT_NE(store.AddTab(sender, "X", kBucketTypeStock, 9, name), nullptr);
  ASSERT_TRUE(store.Save(FilePath()));
  std::string bytes;
  ASSERT_TRUE(ReadFileContent(FilePath(), &bytes));
  EXPECT_EQ(bytes.rfind("<?xml version='1.0' encoding='big5' ?>\n<BucketTabs>\n<Tab Inst='X' Type='0' Name='Tom&apos;s &amp; Jerry&apos;s'", 0), 0u) << bytes;
  EXPECT_EQ(bytes.substr(bytes.size() - 13), "</BucketTabs>");
  CBucketOrderMgr again;
  ASSERT_TRUE(again.Load(data.Path()));
  std::vector<std::string> read;
  for (const CBucketTabItem* tab : again.GetTabs()) read.push_back(tab->Name);
  EXPECT_EQ(read, names);
}

TEST_F(BucketOrderMgrTest, AttributesReadAsTheFileGivesThemAndUnknownOrdersAreDropped) {
  LogIn();
  // Tab 1: no flags and a Type that is not a number. Tab 2: an order of an unknown account, one of an unknown
  // symbol, one that is not an order at all, and a good one.
  data.Write(kOrderBucketFile,
             "<?xml version='1.0' encoding='big5' ?>\n<BucketTabs>"
             "<Tab Inst='3' Type='x' Name='a' Key='K1'/>"
             "<Tab Inst='X' Type='0' Name='b' Key='K2' ActiveTab='1' KeepOrder='1'>"
             "<Order Account='Z999' Symbol='2330.TW' DealType='0' Quantity='1'/>"
             "<Order Account='A001' Symbol='NOPE.TW' DealType='0' Quantity='2'/>"
             "<Other/>"
             "<Order Account='A001' Symbol='2330.TW' DealType='0' Quantity='3'/>"
             "</Tab></BucketTabs>");
  ASSERT_TRUE(store.Load(data.Path()));
  ASSERT_EQ(store.GetTabs().size(), 2u);
  const CBucketTabItem* plain = store.FindTab("K1");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->Type, 0);
  EXPECT_EQ(plain->ActiveTab, 0);
  EXPECT_EQ(plain->KeepOrder, 0);
  const CBucketTabItem* full = store.FindTab("K2");
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->ActiveTab, 1);
  EXPECT_EQ(full->KeepOrder, 1);
  std::vector<COrder*> orders;
  full->GetOrders(&orders);
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0]->quantity, 3);
  EXPECT_EQ(orders[0]->orderKey, "X_0_1");
}

TEST_F(BucketOrderMgrTest, AnUnreadableFileLoadsNothingAndIsKept) {
  const std::vector<std::string> bad = {"", "<BucketTabs><Tab", "\xff\xfe\x00garbage", "<Other><Tab Key='k'/></Other>"};
  for (const std::string& text : bad) {
    store.AddTab(first.GetSafeHwnd(), "X", 0, 0, "left over");
    data.Write(kOrderBucketFile, text);
    store.Load(data.Path());
    EXPECT_TRUE(store.GetTabs().empty()) << text;
    std::string kept;
    ASSERT_TRUE(ReadFileContent(FilePath(), &kept));
    EXPECT_EQ(kept, text);
  }
  // A missing file is no error of its own: the store is empty and a later save writes where the load looked.
  RemoveFile(FilePath());
  EXPECT_FALSE(store.Load(data.Path()));
  EXPECT_EQ(store.GetFilePath(), FilePath());
}

TEST_F(BucketOrderMgrTest, ASaveThatFailsHalfWayLeavesTheOldFileWhole) {
  HWND sender = first.GetSafeHwnd();
  store.Load(data.Path());
  CBucketTabItem* tab = store.AddTab(sender, "X", 0, 0, "keep");
  ASSERT_TRUE(store.Save(std::string()));
  std::string before;
  ASSERT_TRUE(ReadFileContent(FilePath(), &before));
  for (int i = 0; i < 40; ++i) store.AddTab(sender, std::to_string(i), 0, 0, std::string(100, 'n'));
  {
    FileSizeLimit limit(before.size() + 64);
    EXPECT_FALSE(store.Save(std::string()));
  }
  std::string after;
  ASSERT_TRUE(ReadFileContent(FilePath(), &after));
  EXPECT_EQ(after, before);
  CBucketOrderMgr again;
  ASSERT_TRUE(again.Load(data.Path()));
  ASSERT_EQ(again.GetTabs().size(), 1u);
  EXPECT_EQ(again.GetTabs()[0]->Key, tab->Key);
}

TEST_F(BucketOrderMgrTest, ActiveTabRenameReorderAndRemoveWithinAGroup) {
  HWND sender = second.GetSafeHwnd();
  CBucketTabItem* a = store.AddTab(sender, "X", 0, 0, "a");
  CBucketTabItem* b = store.AddTab(sender, "X", 0, 1, "b");
  CBucketTabItem* c = store.AddTab(sender, "X", 0, 2, "c");
  CBucketTabItem* other = store.AddTab(sender, "X", 1, 0, "b");

  EXPECT_TRUE(store.SetActiveTab("X", 0, 1));
  EXPECT_EQ(std::vector<int>({a->ActiveTab, b->ActiveTab, c->ActiveTab, other->ActiveTab}), std::vector<int>({0, 1, 0, 0}));
  EXPECT_FALSE(store.SetActiveTab("X", 0, -1));
  EXPECT_EQ(a->ActiveTab + b->ActiveTab + c->ActiveTab, 0);
  EXPECT_FALSE(store.SetActiveTab("X", 0, 3));

  EXPECT_TRUE(store.IsTabNameUsed("X", 0, "b"));
  EXPECT_FALSE(store.IsTabNameUsed("X", 0, "B"));
  EXPECT_TRUE(store.RenameTab(sender, b->Key, "B"));
  EXPECT_EQ(first.heard.back().kind, BUCKET_TAB_NAME_CHANGED);
  EXPECT_TRUE(store.IsTabNameUsed("X", 0, "B"));
  EXPECT_TRUE(store.SetKeepOrder(c->Key, 1));
  EXPECT_EQ(c->KeepOrder, 1);

  const std::vector<CBucketTabItem*> order = {c, nullptr, a};
  EXPECT_TRUE(store.ReorderTabs(sender, "X", 0, &order));
  EXPECT_EQ(store.GetTabs(), (std::vector<CBucketTabItem*>{c, b, a, other}));
  EXPECT_EQ(first.heard.back().kind, BUCKET_TABS_REORDERED);
  EXPECT_TRUE(first.heard.back().tabKey.empty());
  // A tab of another group cannot take a place in this one; what was placed before the misfit stays.
  const std::vector<CBucketTabItem*> misfit = {a, other};
  EXPECT_FALSE(store.ReorderTabs(sender, "X", 0, &misfit));
  EXPECT_EQ(store.GetTabs(), (std::vector<CBucketTabItem*>{a, b, c, other}));
  EXPECT_FALSE(store.ReorderTabs(sender, "X", 0, nullptr));

  const std::string key = b->Key;
  store.RemoveTab(sender, key);
  EXPECT_EQ(first.heard.back().kind, BUCKET_TAB_REMOVED);
  EXPECT_EQ(first.heard.back().tabKey, key);
  EXPECT_EQ(store.FindTab(key), nullptr);
  EXPECT_EQ(store.GetTabs(), (std::vector<CBucketTabItem*>{a, c, other}));
  // An unregistered window hears nothing more.
  store.RemoveSyncWnd(first.GetSafeHwnd());
  const size_t heard = first.heard.size();
  store.RenameTab(sender, a->Key, "z");
  EXPECT_EQ(first.heard.size(), heard);
  EXPECT_EQ(second.heard.back().kind, BUCKET_TAB_NAME_CHANGED);
}
