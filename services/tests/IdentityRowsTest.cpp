// What the identity dialogs show and check without their windows: the identity list's lines and the states of
// its buttons, the identity manager's rows, suggested and chosen default accounts, the markets left without a
// default, and which stored identities the verification asks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "services/AccountMgr.h"
#include "services/IDDataList.h"
#include "services/MultiAccountRows.h"
#include "services/RecordField.h"
#include "services/TradeSvcAccount.h"

namespace {

// ---- The identity list ----------------------------------------------------------------------------------------

TEST(IDDataListTest, ButtonStatesFollowTheListAndItsSelection) {
  struct Row {
    std::vector<int> loggedIn;  // one entry per line
    int selection;
    IDButtonStates expected;    // list, up, down, remove, login, logout
  } rows[] = {
      {{}, -1, {false, false, false, false, false, false}},
      // One line: the buttons follow it whatever the selection.
      {{0}, -1, {true, false, false, true, true, false}},
      {{1}, -1, {true, false, false, true, false, true}},
      {{1}, 0, {true, false, false, true, false, true}},
      {{0, 1, 0}, -1, {true, false, false, false, false, false}},
      {{0, 1, 0}, 0, {true, false, true, true, true, false}},
      {{0, 1, 0}, 1, {true, true, true, true, false, true}},
      {{0, 1, 0}, 2, {true, true, false, true, true, false}},
  };
  for (const Row& row : rows) {
    CIDDataList list;
    for (size_t i = 0; i < row.loggedIn.size(); ++i)
      list.Add("U" + std::to_string(i), "name" + std::to_string(i), row.loggedIn[i]);
    EXPECT_EQ(list.ButtonStates(row.selection), row.expected)
        << row.loggedIn.size() << " lines, selection " << row.selection;
  }
}

TEST(IDDataListTest, LinesNeedAnIdAndANameAndRefuseIndexesOutside) {
  CIDDataList list;
  list.Add("", "name", 0);
  list.Add("U1", "", 0);
  EXPECT_EQ(list.GetCount(), 0);
  list.Add("U1", "U1", 0);
  list.Add("U2", "王小華", 1);
  EXPECT_EQ(list.FormatItem(0, "(已登入)", "(未登入)"), "U1 (未登入)");
  EXPECT_EQ(list.FormatItem(1, "(已登入)", "(未登入)"), "王小華 (已登入)");
  EXPECT_EQ(list.IndexOf("U2"), 1);
  EXPECT_EQ(list.IndexOf("u2"), -1);  // exact
  EXPECT_FALSE(list.RemoveAt(2));
  EXPECT_FALSE(list.Swap(0, 2));
  EXPECT_FALSE(list.SetLoggedIn(-1, 1));
  EXPECT_EQ(list.GetUID(5), "");
  ASSERT_TRUE(list.Swap(0, 1));
  EXPECT_EQ(list.GetUID(0), "U2");
  ASSERT_TRUE(list.RemoveAt(0));
  EXPECT_EQ(list.GetUID(0), "U1");
  EXPECT_EQ(UpperUID("b223456789"), "B223456789");
}

// ---- The identity manager's rows -------------------------------------------------------------------------------

AccInfo Account(int kind, const std::string& tradeId, const std::string& uid, const std::string& dispUid) {
  AccInfo account;
  std::memset(&account, 0, sizeof account);
  account.kind = kind;
  PutRecordField(account.tradeId, sizeof account.tradeId, tradeId);
  PutRecordField(account.uid, sizeof account.uid, uid);
  PutRecordField(account.dispUid, sizeof account.dispUid, dispUid);
  return account;
}

class MultiAccountRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    service_.UpdateMainUID("A1");
    // The main id is stored after the others.
    for (const char* uid : {"C3", "B2", "A1"}) mgr_.AddUIDItem(uid, "pw");
    service_.AddAccInfo(Account(1, "S-A", "A1", "A1-王小明"));
    service_.AddAccInfo(Account(2, "F-A", "A1", "A1-王小明"));
    service_.AddAccInfo(Account(1, "S-B", "B2", "B2-王小華"));
    service_.AddAccInfo(Account(3, "H-B", "B2", "B2-王小華"));
    service_.AddAccInfo(Account(2, "F-B", "B2", "B2-王小華"));
    service_.AddAccInfo(Account(3, "H-C", "C3", "陳大同"));
  }

  CTradeSvcAccount service_{"VESKA"};
  CAccountMgr mgr_{[this] { return &service_; }};
};

TEST_F(MultiAccountRowsTest, TheMainIdentityComesFirstThenTheOthersInStoredOrder) {
  MarketDefaults defaults = {"S-B", "F-A", "H-C"};
  const std::vector<MultiAccountRow> rows = CMultiAccountRows::Build(mgr_, service_, defaults);
  struct Expected {
    const char* owner;
    const char* uid;
    const char* name;
    const char* account;
    bool isDefault;
    bool buttons;
  } expected[] = {{"A1", "A1", "王小明", "S-A", false, false}, {"A1", "", "", "F-A", true, false},
                  {"C3", "C3", "陳大同", "H-C", true, true},     {"B2", "B2", "王小華", "S-B", true, true},
                  {"B2", "", "", "H-B", false, false},          {"B2", "", "", "F-B", false, false}};
  ASSERT_EQ(rows.size(), std::size(expected));
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].owner, expected[i].owner) << i;
    EXPECT_EQ(rows[i].uid, expected[i].uid) << i;
    EXPECT_EQ(rows[i].name, expected[i].name) << i;
    EXPECT_EQ(rows[i].account, expected[i].account) << i;
    EXPECT_EQ(rows[i].isDefault, expected[i].isDefault) << i;
    EXPECT_EQ(rows[i].buttons, expected[i].buttons) << i;
  }
  // An identity marked for removal (state 2) and a main identity not stored show nothing of theirs.
  mgr_.GetUIDItem(0)->SetState(2);
  EXPECT_EQ(CMultiAccountRows::Build(mgr_, service_, defaults).size(), 5u);
  mgr_.DelUIDItem("A1");
  EXPECT_TRUE(CMultiAccountRows::Build(mgr_, service_, defaults).empty());
}

TEST_F(MultiAccountRowsTest, ASuggestionTakesTheMainIdentitysFirstAccountElseTheFirstOtherOne) {
  EXPECT_EQ(CMultiAccountRows::Suggest(1, mgr_, service_), "S-A");
  EXPECT_EQ(CMultiAccountRows::Suggest(2, mgr_, service_), "F-A");
  // The main identity has no Hong Kong account: C3 comes first in the stored list.
  EXPECT_EQ(CMultiAccountRows::Suggest(3, mgr_, service_), "H-C");
  EXPECT_EQ(CMultiAccountRows::Suggest(4, mgr_, service_), "");
  service_.UpdateMainUID("Z9");
  EXPECT_EQ(CMultiAccountRows::Suggest(1, mgr_, service_), "");
}

TEST_F(MultiAccountRowsTest, TickedDefaultsAreCheckedPerMarket) {
  const std::vector<MultiAccountRow> rows = CMultiAccountRows::Build(mgr_, service_, MarketDefaults{});
  // Rows: S-A F-A H-C S-B H-B F-B.
  struct Row {
    std::vector<bool> ticked;
    UINT twice;
    UINT missing;
    MarketDefaults chosen;
  } cases[] = {
      {{true, true, true, false, false, false}, 0, 0, {"S-A", "F-A", "H-C"}},
      {{true, true, true, true, false, false}, 47810, 0, {}},
      {{false, true, true, false, false, true}, 47811, 0, {}},
      {{true, true, true, false, true, false}, 47815, 0, {}},
      {{false, true, true, false, false, false}, 0, 47812, {"", "F-A", "H-C"}},
      {{true, false, true, false, false, false}, 0, 47813, {"S-A", "", "H-C"}},
      {{true, true, false, false, false, false}, 0, 47816, {"S-A", "F-A", ""}},
  };
  for (const Row& row : cases) {
    MarketDefaults chosen;
    EXPECT_EQ(CMultiAccountRows::ChooseDefaults(rows, row.ticked, chosen), row.twice);
    if (row.twice != 0) continue;
    EXPECT_EQ(chosen, row.chosen);
    EXPECT_EQ(CMultiAccountRows::MissingDefault(mgr_, service_, {}, chosen), row.missing);
  }
  // The Hong Kong accounts are B2's and C3's: without them no Hong Kong default is needed.
  MarketDefaults noHongKong = {"S-A", "F-A", ""};
  EXPECT_EQ(CMultiAccountRows::MissingDefault(mgr_, service_, {"B2", "C3"}, noHongKong), 0u);
}

TEST(MultiAccountVerifyTest, TheVerificationAsksAllButTheFirstOrThreeDistinctOnes) {
  auto none = [] { return 0; };
  EXPECT_TRUE(CMultiAccountRows::VerifyIndices(0, none).empty());
  EXPECT_TRUE(CMultiAccountRows::VerifyIndices(1, none).empty());
  EXPECT_EQ(CMultiAccountRows::VerifyIndices(2, none), (std::vector<int>{1}));
  EXPECT_EQ(CMultiAccountRows::VerifyIndices(4, none), (std::vector<int>{1, 2, 3}));
  // Draws that repeat and hit the first identity are passed over.
  for (int count : {5, 6, 9}) {
    std::vector<int> draws = {0, count, 4 + count, 4, 2 * count, 1, 1, 3};
    size_t next = 0;
    const std::vector<int> asked =
        CMultiAccountRows::VerifyIndices(count, [&] { return draws[next++ % draws.size()]; });
    EXPECT_EQ(asked, (std::vector<int>{1, 3, 4})) << count;
  }
  // Whatever the draws, three distinct identities other than the first, in index order.
  unsigned seed = 7;
  for (int run = 0; run < 200; ++run) {
    const std::vector<int> asked = CMultiAccountRows::VerifyIndices(5 + run % 4, [&] {
      seed = seed * 1103515245u + 12345u;
      return static_cast<int>((seed >> 16) & 0x7FFF);
    });
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(std::set<int>(asked.begin(), asked.end()).size(), 3u);
    EXPECT_GT(asked.front(), 0);
    EXPECT_TRUE(std::is_sorted(asked.begin(), asked.end()));
  }
}

}  // namespace
