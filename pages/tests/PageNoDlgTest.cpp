// The dialog that numbers the user's pages: what it lists, what assigning and clearing change, and what OK saves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "ext/login/KvsTestSwitch.h"
#include "pages/PageListConstants.h"
#include "pages/PageNoDlg.h"
#include "pages/PageNoList.h"
#include "pages/modules/KeyBoardMap.h"
#include "platform/ui/MessageBox.h"
#include "testsupport/TempFolder.h"

namespace {

class PageNoDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetModalResponderRequired(true);
    ASSERT_FALSE(CPageNoList::Load(dir_.Path()));
    KVSTestReset();
  }
  void TearDown() override {
    SetModalResponder({});
    SetModalResponderRequired(false);
    CPageNoDlg::SetPageAsker(nullptr);
    CKeyBoardMap::SetOrderReturnClassSource(nullptr);
    CPageNoList::ClearFallback();
    for (int n = CPageNoList::kFirstUserNumber; n < CPageNoList::kNumbers; ++n) CPageNoList::SetUser(n, "");
  }
  // Runs the dialog; the user works in it (`use`) and ends it with the answer.
  void Run(int answer, const std::function<void(CPageNoDlg&)>& use) {
    SetModalResponder([&](const ModalRequest& request) {
      auto* dialog = dynamic_cast<CPageNoDlg*>(request.dialog);
      EXPECT_NE(dialog, nullptr);
      if (dialog == nullptr) return IDCANCEL;
      use(*dialog);
      dialog->SendMessage(WM_COMMAND, static_cast<WPARAM>(answer), 0);
      return answer;
    });
    CPageNoDlg dialog;
    dialog.DoModal();
  }
  static bool ClearEnabled(CPageNoDlg& dialog) { return dialog.GetDlgItem(IDC_PAGELIST_BUTTON2)->IsWindowEnabled() != FALSE; }
  size_t SavedCalls() const {
    size_t count = 0;
    for (const KVSCallRecord& call : KVSTestGetCalls()) count += call.code == kKvsCallPageNumbersChanged ? 1 : 0;
    return count;
  }

  TempFolder dir_;
};

TEST_F(PageNoDlgTest, HiddenNumbersShowTheirNameOnlyWithAnOrderReturnClass) {
  CPageNoList::SetUser(500, "C:\\p\\First.kvp");
  CPageNoList::SetUser(891, "C:\\p\\Returns.kvp");
  for (int orderReturnClass : {0, 1}) {
    CKeyBoardMap::SetOrderReturnClassSource([orderReturnClass] { return orderReturnClass; });
    Run(IDCANCEL, [&](CPageNoDlg& dialog) {
      CListCtrl& list = dialog.GetList();
      ASSERT_EQ(list.GetItemCount(), 500);
      EXPECT_EQ(list.GetItemText(0, 0), "500");
      EXPECT_EQ(list.GetItemText(0, 1), "First");
      EXPECT_EQ(list.GetItemText(391, 0), "891");
      EXPECT_EQ(list.GetItemText(391, 1), orderReturnClass == 0 ? "" : "Returns") << orderReturnClass;
      EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 0);
      EXPECT_TRUE(ClearEnabled(dialog)) << "the first row has a page";
    });
  }
}

TEST_F(PageNoDlgTest, AssigningAndClearingSaveOnOkAndTellTheLoginService) {
  CPageNoDlg::SetPageAsker([this](CWnd*, std::string& path) {
    path = dir_.Path() + "/Page/It's & co.v2.kvp";
    return TRUE;
  });
  CPageNoList::SetUser(502, "x\\Old.kvp");
  Run(IDOK, [&](CPageNoDlg& dialog) {
    CListCtrl& list = dialog.GetList();
    EXPECT_FALSE(dialog.IsModified());
    list.ClickAsUser(1, 0);
    dialog.SendMessage(WM_COMMAND, IDC_PAGELIST_BUTTON1, 0);
    EXPECT_EQ(list.GetItemText(1, 1), "It's & co");
    EXPECT_TRUE(ClearEnabled(dialog));
    list.ClickAsUser(2, 0);
    dialog.SendMessage(WM_COMMAND, IDC_PAGELIST_BUTTON2, 0);
    EXPECT_EQ(list.GetItemText(2, 1), "");
    EXPECT_FALSE(ClearEnabled(dialog));
    EXPECT_TRUE(dialog.IsModified());
  });
  EXPECT_EQ(SavedCalls(), 1u);
  ASSERT_TRUE(CPageNoList::Load(dir_.Path())) << "OK wrote the file";
  std::string address, name;
  ASSERT_TRUE(CPageNoList::Get(501, address, name));
  EXPECT_EQ(address, dir_.Path() + "/Page/It's & co.v2.kvp");
  EXPECT_FALSE(CPageNoList::Get(502, address, name));

  // Nothing changed: no save, no call.
  std::filesystem::remove(CPageNoList::GetFilePath());
  Run(IDOK, [](CPageNoDlg&) {});
  EXPECT_FALSE(std::filesystem::exists(CPageNoList::GetFilePath()));
  EXPECT_EQ(SavedCalls(), 1u);
}

}  // namespace
