#include "frame/ListSelector.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/DataConstants.h"
#include "data/StockMgr.h"
#include "frame/KVToolBar.h"
#include "frame/ListSelectorIds.h"
#include "frame/ListSelectorSet.h"
#include "frame/MainFrameIds.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/testing/Spin.h"
#include "testsupport/TempFolder.h"

namespace {
constexpr int kSelectorCount = 7;

std::string LoadText(UINT id) {
  static const std::map<UINT, std::string> texts = {
      {kListSelectorCaptionId, "清單"},          {kListApplyButtonId, "套用清單\n套用"},
      {CSymbolGroupCombo::kStrUserLists, "自選股"}, {CSymbolGroupCombo::kStrKind6Lists, "庫存"}};
  const auto it = texts.find(id);
  return it == texts.end() ? "T" + std::to_string(id) : it->second;
}

// A frame that hands the bars' execute notifications to its selector set, as the main frame does.
class SelectorFrame : public CWnd {
 public:
  SelectorFrame()
      : set([this] {
          std::vector<CListSelector*> out;
          for (auto& bar : bars) out.push_back(bar ? bar->GetListSelector() : nullptr);
          return out;
        }) {}

  std::vector<std::unique_ptr<CKVToolBar>> bars;
  CListSelectorSet set;
  std::vector<CListID> applied;
  int notifies = 0;
  int refused = 0;

 protected:
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header == nullptr || header->code != kNotifyExecute) return FALSE;
    ++notifies;
    CListID id;
    if (!set.OnNotify(static_cast<UINT>(header->idFrom), header->hwndFrom, &id)) ++refused;
    else if (header->idFrom == kListApplyButtonId) applied.push_back(id);
    *result = 0;
    return TRUE;
  }
};

// Seven bars carrying a selector, over a stock manager whose lists come from a list file in a temporary folder
// and whose groups come as the feed gives them; a quote pane (mode 4) has told the frame its mode.
class ListSelectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteWholeFile(dir / "SymbolList.xml",
               "<SymbolLists Default=\"L2\">"
               "<List ID=\"L1\" Name=\"電子股\" Type=\"1\">2330.TW,2317.TW</List>"
               "<List ID=\"L2\" Name=\"金融股\" Type=\"1\">2881.TW</List>"
               "<List ID=\"H1\" Name=\"庫存一\" Type=\"6\">2330.TW</List>"
               "</SymbolLists>");
    ASSERT_TRUE(stockMgr.Init(dir.Path()));
    CKVSymbolListMgr* lists = stockMgr.GetSymbolListMgr();
    lists->AddGroup(kGroupNormal, "上市", "水泥", {"1101.TW"});
    lists->AddGroup(kGroupNormal, "上市", "食品", {"1201.TW"});
    lists->AddGroup(kGroupNormal, "上櫃", "電子", {"3105.TWO"});
    lists->AddGroup(kGroupSpecial, "2330.TW", "", {"2330.TW"});
    ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 1200, 400), nullptr, 0));
    ToolBarLoadContext context;
    context.loadString = LoadText;
    context.symbolListMgr = [this] { return stockMgr.GetSymbolListMgr(); };
    for (int slot = 0; slot < kSelectorCount; ++slot) {
      auto bar = std::make_unique<CKVToolBar>();
      ASSERT_TRUE(bar->CreateToolBar(&frame, kToolBarSlotIds[slot], WS_CHILD | WS_VISIBLE));
      ASSERT_TRUE(bar->LoadButtons({6001, kSymbolGroupPlaceholder}, context));
      ASSERT_NE(bar->GetListSelector(), nullptr) << slot;
      frame.bars.push_back(std::move(bar));
    }
    // Controls placed in a shown bar appear once the event loop ran, as in the running program.
    SpinFor(20);
    for (int slot = 0; slot < kSelectorCount; ++slot) EXPECT_EQ(Selector(slot).GetCategoryCombo()->GetCount(), 0) << slot;
    frame.set.SelectListID(kQuoteMode, nullptr);
  }
  static constexpr int kQuoteMode = 4;
  void TearDown() override {
    for (auto& bar : frame.bars) bar->DestroyWindow();
    frame.DestroyWindow();
    stockMgr.Fini();
  }

  CListSelector& Selector(int slot) { return *frame.bars[static_cast<size_t>(slot)]->GetListSelector(); }
  std::vector<std::string> ListTexts(int slot) {
    std::vector<std::string> out;
    CComboBox* combo = Selector(slot).GetListCombo();
    for (int i = 0; i < combo->GetCount(); ++i) out.push_back(combo->GetLBText(i));
    return out;
  }

  TempFolder dir;
  CStockMgr stockMgr;
  SelectorFrame frame;
};

TEST_F(ListSelectorTest, TheEntriesAreTheUserListsTheTradeListsThenTheGroupsWithSubGroups) {
  CComboBox* kinds = Selector(0).GetCategoryCombo();
  std::vector<std::string> names;
  for (int i = 0; i < kinds->GetCount(); ++i) names.push_back(kinds->GetLBText(i));
  // The special group 2330.TW has no sub-groups, so it cannot be chosen.
  EXPECT_EQ(names, (std::vector<std::string>{"自選股", "庫存", "上市", "上櫃"}));
  EXPECT_EQ(Selector(0).GetCategoryIndex(), -1);
  EXPECT_EQ(Selector(0).GetListIndex(), -1) << "no list is chosen at first";
  CListID none;
  EXPECT_FALSE(Selector(0).BuildListID(&none));
}

TEST_F(ListSelectorTest, ACategoryChangeInOneSelectorIsMirroredInTheSixOthers) {
  Selector(3).GetCategoryCombo()->SelectAsUser(0);
  EXPECT_EQ(frame.notifies, 1) << "the mirrored changes are made from code and notify nobody";
  EXPECT_EQ(frame.refused, 0);
  for (int slot = 0; slot < kSelectorCount; ++slot) {
    EXPECT_EQ(Selector(slot).GetCategoryIndex(), 0) << slot;
    EXPECT_EQ(ListTexts(slot), (std::vector<std::string>{"電子股", "金融股"})) << slot;
    EXPECT_EQ(Selector(slot).GetListIndex(), 0) << "the first list is chosen " << slot;
  }
  // A list chosen in another selector is chosen in all of them.
  Selector(5).GetListCombo()->SelectAsUser(1);
  for (int slot = 0; slot < kSelectorCount; ++slot) EXPECT_EQ(Selector(slot).GetListIndex(), 1) << slot;
  // A later group change chooses that group's first sub-group everywhere.
  Selector(0).GetCategoryCombo()->SelectAsUser(3);
  for (int slot = 0; slot < kSelectorCount; ++slot) {
    EXPECT_EQ(Selector(slot).GetCategoryIndex(), 3) << slot;
    EXPECT_EQ(ListTexts(slot), (std::vector<std::string>{"電子"})) << slot;
    EXPECT_EQ(Selector(slot).GetListIndex(), 0) << slot;
  }
}

TEST_F(ListSelectorTest, ApplyYieldsTheListIdOfTheChosenList) {
  struct Row {
    int category;
    int list;
    int type;
    std::string text;
    std::string name;
  };
  const Row rows[] = {{2, 1, kListGroup, "上市,食品", "食品"},
                      {3, 0, kListGroup, "上櫃,電子", "電子"},
                      {0, 1, kListUser, "L2", "金融股"},
                      {1, 0, kListTrade, "H1", "庫存一"}};
  int slot = 0;
  for (const Row& row : rows) {
    slot = (slot + 2) % kSelectorCount;
    Selector(slot).GetCategoryCombo()->SelectAsUser(row.category);
    Selector(slot).GetListCombo()->SelectAsUser(row.list);
    frame.applied.clear();
    Selector(slot).GetApplyButton()->Click();
    ASSERT_EQ(frame.applied.size(), 1u) << row.text;
    EXPECT_EQ(frame.applied[0].GetType(), row.type) << row.text;
    EXPECT_EQ(frame.applied[0].GetText(), row.text);
    EXPECT_EQ(frame.applied[0].GetName(), row.name);
  }
  EXPECT_EQ(frame.refused, 0);
}

TEST_F(ListSelectorTest, ApplyWithoutAChosenListSendsNothing) {
  Selector(2).GetApplyButton()->Click();
  EXPECT_TRUE(frame.applied.empty());
  EXPECT_EQ(frame.refused, 1);
}

TEST_F(ListSelectorTest, ANotificationFromAWindowOfNoSelectorIsRefused) {
  CListID id;
  EXPECT_FALSE(frame.set.OnNotify(kListComboId, frame.GetSafeHwnd(), &id));
  EXPECT_FALSE(frame.set.OnNotify(kModeComboId, Selector(0).GetListCombo()->GetSafeHwnd(), &id))
      << "not a selector control id";
}

TEST_F(ListSelectorTest, BroadcastListIdAndReset) {
  struct Row {
    CListID id;
    int category;
    int list;
  };
  const Row rows[] = {{CListID(kListGroup, "上櫃,電子"), 3, 0},
                      {CListID(kListTrade, "H1"), 1, 0},
                      {CListID(kListDefault, ""), 0, 1},  // the default list L2
                      {CListID(kListSpecial, "2330.TW"), -1, -1},  // a group without sub-groups is not offered
                      {CListID(kListSymbols, "2330.TW"), -1, -1}};
  for (const Row& row : rows) {
    frame.set.BroadcastListID(0, row.id);
    for (int slot = 0; slot < kSelectorCount; ++slot) {
      EXPECT_EQ(Selector(slot).GetCategoryIndex(), row.category) << row.id.GetText() << " " << slot;
      EXPECT_EQ(Selector(slot).GetListIndex(), row.list) << row.id.GetText() << " " << slot;
    }
  }
  frame.set.BroadcastListID(0, CListID(kListUser, "L1"));
  frame.set.Reset();
  for (int slot = 0; slot < kSelectorCount; ++slot) {
    EXPECT_EQ(Selector(slot).GetCategoryIndex(), -1) << slot;
    EXPECT_EQ(ListTexts(slot), std::vector<std::string>{}) << slot;
    EXPECT_EQ(Selector(slot).GetListIndex(), -1) << slot;
    EXPECT_EQ(Selector(slot).GetCategoryCombo()->GetCount(), 4) << "the mode's entries stay " << slot;
  }
  // A pane of mode 0 leaves every group combo empty.
  frame.set.SelectListID(0, nullptr);
  for (int slot = 0; slot < kSelectorCount; ++slot) EXPECT_EQ(Selector(slot).GetCategoryCombo()->GetCount(), 0);
}

TEST_F(ListSelectorTest, ReloadingKeepsTheChosenListWhileItExists) {
  frame.set.BroadcastListID(0, CListID(kListUser, "L2"));
  CKVSymbolListMgr* lists = stockMgr.GetSymbolListMgr();
  // The lists change around the chosen one, which moves to another index: the choice follows the list.
  ASSERT_TRUE(lists->AddSymbolList("L0", kListUser, "新清單", "1101.TW", 1));
  ASSERT_TRUE(lists->RemoveSymbolList("L1", kListUser));
  ASSERT_TRUE(lists->AddSymbolList("L1", kListUser, "電子股", "2330.TW", 1));
  frame.bars[0]->RefreshGroups();
  CListID id;
  ASSERT_TRUE(Selector(0).BuildListID(&id));
  EXPECT_EQ(id, CListID(kListUser, "L2"));
  // A new group of kind 1 joins the groups; the user lists stay the first entry.
  lists->AddGroup(kGroupNormal, "興櫃", "生技", {"6547.TWO"});
  Selector(0).GetController().LoadGroups(kGroupNormal, TRUE);
  ASSERT_TRUE(Selector(0).BuildListID(&id));
  EXPECT_EQ(id, CListID(kListUser, "L2"));
  EXPECT_EQ(Selector(0).GetCategoryIndex(), 0);
  EXPECT_EQ(Selector(0).GetCategoryCombo()->GetLBText(4), "興櫃");
  // The chosen list is gone: the entry stays, no list is chosen.
  ASSERT_TRUE(lists->RemoveSymbolList("L2", kListUser));
  Selector(0).GetController().LoadUserLists(TRUE);
  EXPECT_EQ(Selector(0).GetCategoryIndex(), 0) << "the entry is still there";
  EXPECT_EQ(Selector(0).GetListIndex(), -1);
  EXPECT_EQ(ListTexts(0), (std::vector<std::string>{"新清單", "電子股"}));
}
}  // namespace

namespace {
TEST_F(ListSelectorTest, AGroupNotificationReloadsThatGroupKindKeepingTheChoice) {
  frame.set.BroadcastListID(0, CListID(kListGroup, "上櫃,電子"));
  CKVSymbolListMgr* lists = stockMgr.GetSymbolListMgr();
  lists->AddGroup(kGroupSpecial, "強勢", "漲停", {"2317.TW"});
  struct Row {
    WPARAM type;
    std::int16_t kind;
    std::vector<std::string> lists;  // of the chosen entry afterwards
  };
  const Row rows[] = {{kHqNotifyGroupsChanged, 3, {"電子"}},       // another kind: this entry is as it was
                      {kHqNotifyGroupsChanged, 2, {"電子"}},       // no group kind
                      {kHqNotifyGroupsReloaded, 1, {"電子", "光電"}}};
  for (const Row& row : rows) {
    // The feed grows a sub-group of the chosen group just before it announces kind 1.
    if (row.kind == 1) lists->AddGroup(kGroupNormal, "上櫃", "光電", {"3406.TWO"});
    std::int16_t payload = row.kind;
    EXPECT_EQ(frame.bars[1]->SendMessage(WM_HQ_DATA_NOTIFY, row.type, reinterpret_cast<LPARAM>(&payload)), 0);
    EXPECT_EQ(ListTexts(1), row.lists) << row.kind;
    EXPECT_EQ(Selector(1).GetCategoryIndex(), 3) << row.kind;
    EXPECT_EQ(Selector(1).GetListIndex(), 0) << row.kind;
  }
  EXPECT_EQ(ListTexts(0), (std::vector<std::string>{"電子"})) << "only the notified bar reloads";
  // The kind-3 notification brought the new special group into the notified bar's entries.
  CComboBox* entries = Selector(1).GetCategoryCombo();
  ASSERT_EQ(entries->GetCount(), 5);
  EXPECT_EQ(entries->GetLBText(4), "強勢");
  EXPECT_EQ(Selector(0).GetCategoryCombo()->GetCount(), 4);
  entries->SelectAsUser(4);
  EXPECT_EQ(ListTexts(1), (std::vector<std::string>{"漲停"}));
}
}  // namespace
