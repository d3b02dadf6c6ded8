// A new column set made in the editor (kept on OK at the end of the sets, gone on Cancel or when deleted there)
// and the symbol-list chooser (what it offers, where it opens, what OK and Cancel hand back).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/KVTitleMgr.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/SymbolAddDlg.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/SymbolListSelectDlg.h"
#include "ext/symbols/TitleEditDlg.h"
#include "platform/ui/testing/ResponderScope.h"
#include "testsupport/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Only a system file is written, so the user starts without sets of their own and the manager
// holds just S1. Its cycle time of 4 is not zero, which lets a test tell a copied value from a
// default.
class TitleNewUITest : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root_ / "System");
    fs::create_directories(root_ / "User");
    std::ofstream(root_ / "System" / CKVTitleMgr::kSysTitleFile) << R"(<TitleLists Default="S1">
      <Title ID="S1" Name="Basic" Cycle="4"><Col F1="1"/><Col F1="2"/><Col F1="48"/></Title>
      <FieldGroup Name="All"><Field ID="1" Text="Code"/><Field ID="2" Text="Name"/><Field ID="48" Text="Last"/>
      </FieldGroup></TitleLists>)";
    ASSERT_TRUE(mgr_.Load((root_ / "System").string(), (root_ / "User").string()));
  }
  void TearDown() override { fs::remove_all(root_); }
  TempFolder temp_{"vk_titlenew"};  // removed with what the test left in it
  const fs::path root_ = temp_.Path();
  CKVTitleMgr mgr_;
};

// Each case loads its own manager from disk, runs the editor through DoTitleNewUI, then loads
// another to see what was saved. Both must agree on whether the set exists.
TEST_F(TitleNewUITest, OkKeepsTheFreshSetLastAndSavedCancelOrDeletingLeavesNone) {
  struct Case {
    const char* name;
    int action;  // 0 OK, 1 Cancel, 2 delete the fresh set then OK
    BOOL kept;
  };
  for (const Case& c : {Case{"ok", 0, TRUE}, Case{"cancel", 1, FALSE}, Case{"deleted", 2, FALSE}}) {
    CKVTitleMgr mgr;
    ASSERT_TRUE(mgr.Load((root_ / "System").string(), (root_ / "User").string()));
    const int before = mgr.GetCount();
    std::string opened;
    ResponderScope scope([&](const ModalRequest& request) {
      auto* dlg = dynamic_cast<CTitleEditDlg*>(request.dialog);
      if (dlg == nullptr) return IDCANCEL;
      // Read before any action, so it records the selection the editor opened with.
      opened = dlg->GetSetList().GetText(dlg->GetSetList().GetCurSel());
      // Returning without clicking a button ends the dialog as a cancel.
      if (c.action == 1) return IDCANCEL;
      // Nothing is selected first: the fresh set is already current when the editor opens, so the
      // delete hits it. The OK that follows has no new set to keep, and the call is expected to
      // give FALSE.
      if (c.action == 2) dlg->GetDlgItemAs<CButton>(kIdTitleDeleteSet)->Click();
      dlg->GetDlgItemAs<CButton>(IDOK)->Click();
      return IDCANCEL;
    });
    // A marker value, so the failing cases can show that the caller's ID is not written unless a
    // set is kept.
    std::string id = "untouched";
    EXPECT_EQ(mgr.DoTitleNewUI(nullptr, &id), c.kept) << c.name;
    EXPECT_EQ(opened, kTextTitleNewName) << c.name << ": the editor opens on the fresh set";
    CKVTitleMgr reloaded;
    ASSERT_TRUE(reloaded.Load((root_ / "System").string(), (root_ / "User").string()));
    if (!c.kept) {
      EXPECT_EQ(id, "untouched") << c.name;
      EXPECT_EQ(mgr.GetCount(), before) << c.name;
      EXPECT_EQ(reloaded.GetCount(), before) << c.name;
      continue;
    }
    ASSERT_EQ(mgr.GetCount(), before + 1);
    CKVTitle* raw = nullptr;
    // This GetTitle takes a position, and count - 1 being the new set proves it was appended. As
    // with other lookups, the returned object belongs to the caller.
    ASSERT_TRUE(mgr.GetTitle(mgr.GetCount() - 1, &raw));
    std::unique_ptr<CKVTitle> last(raw);
    EXPECT_EQ(last->GetID(), id);
    EXPECT_EQ(last->GetName(), kTextTitleNewName);
    EXPECT_EQ(last->GetFieldList(), "1,2,48") << "made from the default set's columns";
    EXPECT_EQ(last->GetCycleTime(), 4);
    std::string caption;
    // Captions come from the field group in the system file, not from the set's columns, so this
    // checks that a new set is connected to them as well.
    EXPECT_TRUE(last->GetFieldText(48, caption));
    EXPECT_EQ(caption, "Last");
    EXPECT_EQ(reloaded.GetCount(), before + 1) << "the new set is in the user's file";
    // The OK case leaves a user file behind. Without removing it the next cases would load two
    // sets instead of one.
    fs::remove(root_ / "User" / CKVTitleMgr::kUserTitleFile);
  }
}

// A manager with two user lists, a group with two sub-groups, a one-level server list and a second-family group.
class ListSelectTest : public testing::Test {
 protected:
  void SetUp() override {
    // The order of these calls matters: the chooser test expects the rows in this order within
    // each kind, and tests address them by index.
    mgr_.AddSymbolList("L1", kListUser, "Mine", "2330.TW", 0);
    mgr_.AddSymbolList("L2", kListUser, "Watch", "2317.TW", 0);
    // A group with a sub-group is identified by both names joined with a comma, "TW,Cement"; one
    // with an empty sub-group by its name alone, "Hot".
    mgr_.AddGroup(kGroupNormal, "TW", "Cement", {"1101.TW"});
    mgr_.AddGroup(kGroupNormal, "TW", "Food", {"1201.TW"});
    mgr_.AddGroup(kGroupSpecial, "Hot", "", {"2330.TW"});
    mgr_.AddGroup(kGroupSecond, "Themes", "", {"2454.TW"});
  }
  // The rows of a user list, joined by ",".
  std::string Rows(const char* id) {
    std::vector<std::string> ids;
    mgr_.GetSymbolListIDs(kListUser, mgr_.FindSymbolList(kListUser, id), ids);
    std::string joined;
    for (const std::string& row : ids) joined += (joined.empty() ? "" : ",") + row;
    return joined;
  }
  CKVSymbolListMgr mgr_;
};

TEST_F(ListSelectTest, OffersEveryListOpensOnTheCurrentAndHandsTheChoiceBack) {
  using Row = std::pair<int, std::string>;
  // The full offer, as given when withDefault is 1: the default row at index 0, the user lists at
  // 1 and 2, the groups at 3 to 6 and the row for all symbols at 7.
  const std::vector<Row> expected = {{kListDefault, ""},       {kListUser, "L1"},      {kListUser, "L2"},
                                     {kListGroup, "TW,Cement"}, {kListGroup, "TW,Food"}, {kListSpecial, "Hot"},
                                     {kListGroup2, "Themes"},   {kListAll, ""}};
  struct Case {
    int type;
    std::string text;
    int withDefault;
    int opensAt;
    int choose;  // -1: Cancel
  };
  // Indices count in the list actually offered. "Hot" is row 5 of the full offer but row 4 without
  // the default row, and choosing 0 there gives L1. An unknown list, "Gone", opens with nothing
  // selected, -1.
  const std::vector<Case> cases = {{kListUser, "L2", 1, 2, 4},     {kListGroup, "TW,Food", 1, 4, 7},
                                   {kListSpecial, "Hot", 0, 4, 0}, {kListUser, "Gone", 1, -1, -1},
                                   {kListUser, "L1", 0, 0, -1}};
  for (const Case& c : cases) {
    std::vector<Row> offered;
    // -1 is a real answer, no selection, so -2 marks a dialog that never opened.
    int openedAt = -2;
    ResponderScope scope([&](const ModalRequest& request) {
      auto* dlg = dynamic_cast<CSymbolListSelectDlg*>(request.dialog);
      if (dlg == nullptr) return IDCANCEL;
      for (const auto& choice : dlg->GetChoices()) offered.emplace_back(choice.type, choice.text);
      openedAt = dlg->GetLists().GetCurSel();
      if (c.choose < 0) return IDCANCEL;
      dlg->GetLists().SelectAsUser(c.choose);
      dlg->GetDlgItemAs<CButton>(IDOK)->Click();
      return IDCANCEL;
    });
    // Passed by reference: they name the current list on the way in and carry the choice on the
    // way out, so each case works on copies.
    int type = c.type;
    std::string text = c.text;
    const BOOL chosen = CKVSymbolListMgr::DoSelectUI(&mgr_, &mgr_.GetSymbolTable(), nullptr, type, text,
                                                     c.withDefault, 0);
    std::vector<Row> want = expected;
    // Without the default row the final row for all symbols is left out too, so the offer shrinks
    // from eight rows to six.
    if (c.withDefault == 0) want = std::vector<Row>(expected.begin() + 1, expected.end() - 1);
    EXPECT_EQ(offered, want) << c.text;
    EXPECT_EQ(openedAt, c.opensAt) << c.text;
    EXPECT_EQ(chosen, c.choose >= 0 ? TRUE : FALSE) << c.text;
    const Row got{type, text};
    // After a cancel both values must still be the ones passed in, even for "Gone", which matches
    // no list.
    EXPECT_EQ(got, c.choose >= 0 ? want[static_cast<size_t>(c.choose)] : Row(c.type, c.text)) << c.text;
  }
  int type = kListUser;
  std::string text = "L1";
  // Without a manager there is nothing to offer, and the call gives FALSE.
  EXPECT_FALSE(CKVSymbolListMgr::DoSelectUI(nullptr, nullptr, nullptr, type, text, 1, 0));
}

TEST_F(ListSelectTest, OkWithoutAChoiceKeepsTheDialogOpen) {
  int okClicks = 0;
  ResponderScope scope([&](const ModalRequest& request) {
    auto* dlg = dynamic_cast<CSymbolListSelectDlg*>(request.dialog);
    if (dlg == nullptr) return IDCANCEL;
    // "Unknown" matches no list, so no row is selected and OK has nothing to hand back. GetChosen
    // stays null and the dialog must still accept the double click below.
    dlg->GetDlgItemAs<CButton>(IDOK)->Click();
    ++okClicks;
    EXPECT_EQ(dlg->GetChosen(), nullptr);
    // The default row is not offered here, so row 1 is the second user list, L2.
    dlg->GetLists().DoubleClickAsUser(1);
    return IDCANCEL;
  });
  int type = kListUser;
  std::string text = "Unknown";
  EXPECT_TRUE(CKVSymbolListMgr::DoSelectUI(&mgr_, nullptr, nullptr, type, text, 0, 0))
      << "a double click chooses at once";
  // One click in total shows that the dialog was opened exactly once.
  EXPECT_EQ(okClicks, 1);
  EXPECT_EQ(type, kListUser);
  EXPECT_EQ(text, "L2");
}

// The add dialog: the lists holding the symbol are marked and never take it twice; another list takes it at its
// end; Cancel adds nothing.
TEST_F(ListSelectTest, TheAddDialogAddsASymbolToTheChosenListOnce) {
  struct Case {
    int choose;  // -1: Cancel
    int added;
    const char* l1;
    const char* l2;
  };
  const Case kCases[] = {
      {0, 0, "2330.TW", "2317.TW"},          // L1 holds it already
      {1, 1, "2330.TW", "2317.TW,2330.TW"},  // L2 takes it at its end
      {-1, 0, "2330.TW", "2317.TW"},
  };
  for (const Case& c : kCases) {
    // The test framework has already run SetUp once, and each pass runs it again to restore the
    // lists removed at the end of the previous pass. On the first pass the same IDs are added
    // twice, and the two captions expected below need that to leave one list each.
    SetUp();
    std::vector<std::string> captions;
    ResponderScope scope([&](const ModalRequest& request) {
      auto* dlg = dynamic_cast<CSymbolAddDlg*>(request.dialog);
      if (dlg == nullptr) return IDCANCEL;
      for (const auto& choice : dlg->GetChoices()) captions.push_back(choice.caption);
      EXPECT_EQ(dlg->GetLists().GetCurSel(), 1) << "the first list without the symbol is offered";
      if (c.choose < 0) return IDCANCEL;
      dlg->GetLists().SetCurSel(c.choose);
      dlg->GetDlgItemAs<CButton>(IDOK)->Click();
      return IDCANCEL;
    });
    // The lower-case symbol must match the "2330.TW" held by L1, so the comparison ignores case.
    EXPECT_EQ(CKVSymbolListMgr::DoSymbolAddUI(&mgr_, nullptr, nullptr, "2330.tw", ""), c.added) << c.choose;
    EXPECT_EQ(captions, (std::vector<std::string>{"Mine (已有)", "Watch"}));
    EXPECT_EQ(Rows("L1"), c.l1) << c.choose;
    // The row is stored in the caller's spelling, so after an add L2 ends in "2330.tw"; the
    // table's l2 value is compared only when nothing was added.
    EXPECT_EQ(Rows("L2"), c.added ? "2317.TW,2330.tw" : c.l2) << c.choose;
    // Removing both lists drops any row this case added, so the next pass starts again from one
    // symbol per list.
    mgr_.RemoveSymbolList("L1", kListUser);
    mgr_.RemoveSymbolList("L2", kListUser);
  }
  EXPECT_EQ(CKVSymbolListMgr::DoSymbolAddUI(nullptr, nullptr, nullptr, "2330.TW", ""), 0);
}

// Several symbols at once (a web page's): the chosen list takes at its end each one it does not hold, once.
TEST_F(ListSelectTest, TheAddDialogAddsSeveralSymbolsEachOnce) {
  struct Case {
    int choose;  // -1: Cancel
    const char* symbols;
    int added;
    const char* l1;
  };
  // In the first case 2330.TW is already held, the blank before 1101.TW is trimmed, its repeat and
  // the empty entry are skipped, and 2603.TW is new: two added, in the order given.
  const Case kCases[] = {
      {0, "2330.TW, 1101.TW,1101.TW,,2603.TW", 2, "2330.TW,1101.TW,2603.TW"},
      {0, "2330.TW", 0, "2330.TW"},
      {-1, "1101.TW", 0, "2330.TW"},
  };
  for (const Case& c : kCases) {
    SetUp();
    ResponderScope scope([&](const ModalRequest& request) {
      auto* dlg = dynamic_cast<CSymbolAddDlg*>(request.dialog);
      if (dlg == nullptr || c.choose < 0) return IDCANCEL;
      dlg->GetLists().SetCurSel(c.choose);
      dlg->GetDlgItemAs<CButton>(IDOK)->Click();
      return IDCANCEL;
    });
    // The result counts the symbols really added, not those passed in, and is 0 after a cancel.
    EXPECT_EQ(CKVSymbolListMgr::DoGroupSymbolAdd(&mgr_, nullptr, nullptr, c.symbols), c.added) << c.symbols;
    EXPECT_EQ(Rows("L1"), c.l1) << c.symbols;
    mgr_.RemoveSymbolList("L1", kListUser);
    mgr_.RemoveSymbolList("L2", kListUser);
  }
  // A comma between blanks holds no symbol, so the count is 0.
  EXPECT_EQ(CKVSymbolListMgr::DoGroupSymbolAdd(&mgr_, nullptr, nullptr, " , "), 0);
}

}  // namespace
