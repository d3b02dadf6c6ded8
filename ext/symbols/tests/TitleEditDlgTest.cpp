// The column-set editor: editing a system set saves the user's copy, new and deleted user sets reach the user's
// file, cancel changes nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

#include "ext/symbols/KVTitleMgr.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/TitleEditDlg.h"
#include "platform/ui/testing/ResponderScope.h"
#include "testsupport/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Starts each test from one system set, S1, and one user set, U1, both on disk and loaded into the
// manager. Tests check that manager and then a second one loaded from the same folders.
class TitleEditDlgTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root_ / "System");
    fs::create_directories(root_ / "User");
    // S1 has no Cycle attribute and reads back with a cycle time of 0. Volume (51) is in the field
    // group but not in S1, which leaves a field the tests can add.
    std::ofstream(root_ / "System" / CKVTitleMgr::kSysTitleFile) << R"(<TitleLists Default="S1">
      <Title ID="S1" Name="Basic"><Col F1="1"/><Col F1="2"/><Col F1="48"/></Title>
      <FieldGroup Name="All"><Field ID="1" Text="Code"/><Field ID="2" Text="Name"/><Field ID="48" Text="Last"/>
      <Field ID="51" Text="Volume"/></FieldGroup></TitleLists>)";
    std::ofstream(root_ / "User" / CKVTitleMgr::kUserTitleFile)
        << R"(<TitleLists><Title ID="U1" Name="Mine" Cycle="3"><Col F1="1"/><Col F1="51"/></Title></TitleLists>)";
    ASSERT_TRUE(mgr_.Load((root_ / "System").string(), (root_ / "User").string()));
  }
  void TearDown() override { fs::remove_all(root_); }
  // Packs a set into one string, columns|name|cycle, so U1 reads "1,51|Mine|3"; a set that can't
  // be found gives "none". GetTitle hands out a raw pointer that the caller must free, hence the
  // unique_ptr.
  std::string Fields(const CKVTitleMgr& mgr, const std::string& id) {
    CKVTitle* raw = nullptr;
    if (!mgr.GetTitle(id, &raw, 0)) return "none";
    std::unique_ptr<CKVTitle> title(raw);
    return title->GetFieldList() + "|" + title->GetName() + "|" + std::to_string(title->GetCycleTime());
  }
  // A fresh manager knows nothing but the files, so comparing against it proves that a change was
  // written and not just held in memory.
  CKVTitleMgr Reloaded() {
    CKVTitleMgr again;
    EXPECT_TRUE(again.Load((root_ / "System").string(), (root_ / "User").string()));
    return again;
  }
  // Must stay declared before root_, whose initialiser calls temp_.Path(); members are built in
  // declaration order.
  TempFolder temp_{"vk_titledlg"};  // removed with what the test left in it
  const fs::path root_ = temp_.Path();
  CKVTitleMgr mgr_;
};

TEST_F(TitleEditDlgTest, EditingASystemSetSavesTheUsersCopy) {
  std::string shownSets;
  // The lambda plays the user while the modal dialog is up. Returning IDCANCEL after the OK click
  // does not undo it: the call below is still expected to give 1.
  ResponderScope scope([&](const ModalRequest& request) {
    auto* dlg = dynamic_cast<CTitleEditDlg*>(request.dialog);
    if (dlg == nullptr) return IDCANCEL;
    for (int i = 0; i < dlg->GetSetList().GetCount(); ++i) shownSets += dlg->GetSetList().GetText(i) + ";";
    // S1 is shown first: Volume goes in after Name, then one place down.
    dlg->GetColumnList().SelectAsUser(1);
    // Index 3 is the fourth field of the group, Volume. With Name (row 1) selected among the
    // columns, 1,2,48 becomes 1,2,51,48.
    dlg->GetFieldList().SelectAsUser(3);
    dlg->GetDlgItemAs<CButton>(kIdTitleAddColumn)->Click();  // 1,2,51,48
    dlg->GetDlgItemAs<CButton>(kIdTitleAddColumn)->Click();  // Volume once only
    // No column is selected between the adds and this click, so the move from 1,2,51,48 to
    // 1,2,48,51 also depends on the added Volume being the current row.
    dlg->GetDlgItemAs<CButton>(kIdTitleColumnDown)->Click(); // 1,2,48,51
    dlg->GetDlgItemAs<CEdit>(kIdTitleCycle)->TypeText("7");
    dlg->GetDlgItemAs<CButton>(IDOK)->Click();
    return IDCANCEL;
  });
  std::string id = "S1";
  ASSERT_EQ(mgr_.DoTitleEditUI(nullptr, id), 1);
  EXPECT_EQ(id, "S1");
  EXPECT_EQ(shownSets, std::string("Basic") + kTextTitleSystemMark + ";Mine;");
  EXPECT_EQ(Fields(mgr_, "S1"), "1,2,48,51|Basic|7");
  // The copy carries the system file's name but lies in the user's folder, and the reload below
  // must prefer it to the shipped S1.
  EXPECT_TRUE(fs::exists(root_ / "User" / CKVTitleMgr::kSysTitleFile));
  EXPECT_EQ(Fields(Reloaded(), "S1"), "1,2,48,51|Basic|7");
  std::ifstream shipped(root_ / "System" / CKVTitleMgr::kSysTitleFile);
  std::stringstream text;
  text << shipped.rdbuf();
  // Shipped S1 ends in column 48. A 51 directly before the closing Title tag could come only from
  // the edited order 1,2,48,51.
  EXPECT_EQ(text.str().find("51\"/></Title>"), std::string::npos) << "the shipped file is untouched";
}

TEST_F(TitleEditDlgTest, NewAndDeletedUserSetsAndCancel) {
  struct Case {
    const char* name;
    bool ok;
  };
  // Both runs make the same edits and differ in the last button. Cancel goes first because the
  // manager and files are shared, and the OK run needs U1 still there.
  for (const Case& c : {Case{"cancel", false}, Case{"ok", true}}) {
    SCOPED_TRACE(c.name);
    // Starts as true so that a dialog that never opened fails the check below.
    bool systemDeletable = true;
    ResponderScope scope([&](const ModalRequest& request) {
      auto* dlg = dynamic_cast<CTitleEditDlg*>(request.dialog);
      if (dlg == nullptr) return IDCANCEL;
      dlg->GetSetList().SelectAsUser(0);
      systemDeletable = dlg->GetDlgItem(kIdTitleDeleteSet)->IsWindowEnabled() != FALSE;
      dlg->GetSetList().SelectAsUser(1);
      dlg->GetDlgItemAs<CButton>(kIdTitleDeleteSet)->Click();  // U1 goes
      dlg->GetDlgItemAs<CButton>(kIdTitleNewSet)->Click();     // a copy of S1
      dlg->GetDlgItemAs<CEdit>(kIdTitleName)->TypeText("Fresh");
      dlg->GetColumnList().SelectAsUser(0);
      dlg->GetDlgItemAs<CButton>(kIdTitleRemoveColumn)->Click();
      dlg->GetDlgItemAs<CButton>(c.ok ? IDOK : IDCANCEL)->Click();
      return IDCANCEL;
    });
    std::string id = "U1";
    EXPECT_EQ(mgr_.DoTitleEditUI(nullptr, id), c.ok ? 1 : 0);
    EXPECT_FALSE(systemDeletable);
    if (!c.ok) {
      EXPECT_EQ(id, "U1");
      EXPECT_EQ(Fields(mgr_, "U1"), "1,51|Mine|3");
      EXPECT_EQ(mgr_.GetCount(), 2);
      continue;
    }
    // U1 was deleted, so the ID handed back has to name another set, here the new one.
    EXPECT_NE(id, "U1");
    // The copy of S1 starts as 1,2,48; removing row 0 leaves 2,48, and the cycle time of 0 comes
    // along from S1.
    EXPECT_EQ(Fields(mgr_, id), "2,48|Fresh|0");
    CKVTitleMgr again = Reloaded();
    EXPECT_EQ(Fields(again, "U1"), "none");
    EXPECT_EQ(Fields(again, id), "2,48|Fresh|0");
    EXPECT_FALSE(again.IsSysTitle(id));
    EXPECT_FALSE(fs::exists(root_ / "User" / CKVTitleMgr::kSysTitleFile)) << "no system set changed";
  }
}

}  // namespace
