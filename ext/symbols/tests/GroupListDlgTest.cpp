// The list editor: adding symbols by id or code and headings, removing and moving rows, saved on OK only.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/GroupListDlg.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/ui/testing/ResponderScope.h"
#include "testsupport/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class GroupListDlgTest : public testing::Test {
 protected:
  void SetUp() override {
    CQuoteStore::Clear();
    for (const char* id : {"2330.TW", "2317.TW", "0700.HK"}) {
      const std::string text = id;
      CQuoteStore::AddSymbol(SymbolRecord::Make(1, text, text.substr(0, 4), "N" + text), CStockAttr(text, 1, 1));
    }
    ASSERT_TRUE(mgr_.AddSymbolList("L1", kListUser, "Mine", "2330.TW,:Tech,2317.TW", 1));
    ASSERT_TRUE(mgr_.SaveFile(file_));
  }
  void TearDown() override {
    CQuoteStore::Clear();
  }
  std::vector<std::string> SavedRows() {
    CKVSymbolListMgr saved;
    std::vector<std::string> rows;
    if (saved.LoadFile(file_)) saved.GetSymbolListIDs(kListUser, saved.FindSymbolList(kListUser, "L1"), rows);
    return rows;
  }
  CKVSymbolListMgr mgr_;
  TempFolder folder_{"vk_grouplist"};  // removed with what the test left in it
  const std::string file_ = folder_ / "lists.xml";
};

TEST_F(GroupListDlgTest, EditsReachTheListAndItsFileOnOkOnly) {
  struct Step {
    int select;    // row selected first (-1 none)
    const char* typed;
    int button;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    int end;
    int result;
    std::vector<std::string> rows;
  };
  const std::vector<std::string> start = {"2330.TW", ":Tech", "2317.TW"};
  const Case kCases[] = {
      {"a symbol by its code after the selected row", {{0, "0700", kIdGroupListAddSymbol}}, IDOK, 1,
       {"2330.TW", "0700.HK", ":Tech", "2317.TW"}},
      {"a heading, an unknown symbol and a repeated one", {{2, "Banks", kIdGroupListAddHeading},
                                                          {3, "9999.TW", kIdGroupListAddSymbol},
                                                          {3, "2330.TW", kIdGroupListAddSymbol}},
       IDOK, 1, {"2330.TW", ":Tech", "2317.TW", ":Banks"}},
      {"remove and move", {{1, "", kIdGroupListRemove}, {1, "", kIdGroupListUp}, {1, "", kIdGroupListDown}},
       IDOK, 1, {"2317.TW", "2330.TW"}},
      {"moves at the edges change nothing", {{0, "", kIdGroupListUp}, {2, "", kIdGroupListDown}}, IDOK, 0, start},
      {"cancel", {{0, "0700", kIdGroupListAddSymbol}}, IDCANCEL, 0, start},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(mgr_.AddSymbolList("L1", kListUser, "Mine", "2330.TW,:Tech,2317.TW", 1));
    ASSERT_TRUE(mgr_.SaveFile(file_));
    std::vector<std::string> shown;
    ResponderScope scope([&](const ModalRequest& request) {
      auto* dlg = dynamic_cast<CGroupListDlg*>(request.dialog);
      if (dlg == nullptr) return IDCANCEL;
      for (const Step& step : c.steps) {
        if (step.select >= 0) dlg->GetRowList().SelectAsUser(step.select);
        dlg->GetDlgItemAs<CEdit>(kIdGroupListEntry)->TypeText(step.typed);
        dlg->GetDlgItemAs<CButton>(step.button)->Click();
      }
      for (int i = 0; i < dlg->GetRowList().GetCount(); ++i) shown.push_back(dlg->GetRowList().GetText(i));
      dlg->GetDlgItemAs<CButton>(c.end)->Click();
      return IDCANCEL;
    });
    EXPECT_EQ(CKVSymbolListMgr::DoGroupListUI(&mgr_, &mgr_.GetSymbolTable(), nullptr, CListID(kListUser, "L1")),
              c.result);
    std::vector<std::string> rows;
    mgr_.GetSymbolListIDs(kListUser, 0, rows);
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(SavedRows(), c.rows);
    // The dialog shows symbols with their names and headings marked.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), c.steps.front().button == kIdGroupListRemove ? "2317.TW N2317.TW" : "2330.TW N2330.TW");
  }
}

TEST_F(GroupListDlgTest, OnlyUserListsTheManagerKnowsAreEdited) {
  int opened = 0;
  ResponderScope scope([&](const ModalRequest&) {
    ++opened;
    return IDCANCEL;
  });
  EXPECT_EQ(CKVSymbolListMgr::DoGroupListUI(&mgr_, nullptr, nullptr, CListID(kListGroup, "TSE,Semis")), 0);
  EXPECT_EQ(CKVSymbolListMgr::DoGroupListUI(&mgr_, nullptr, nullptr, CListID(kListUser, "NONE")), 0);
  EXPECT_EQ(CKVSymbolListMgr::DoGroupListUI(nullptr, nullptr, nullptr, CListID(kListUser, "L1")), 0);
  EXPECT_EQ(opened, 0);
}

}  // namespace
