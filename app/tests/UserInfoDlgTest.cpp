// The user-information window's parts without the program: an authorisation date as the list shows it, the
// installed applications' versions and their history read from the AppList (a history value of another form
// skipped), the text the applications page shows, and the window with its two pages by control ids.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppUpdates.h"
#include "app/UserAuthDlg.h"
#include "app/UserInfoDlg.h"
#include "app/UserInfoIds.h"
#include "app/UserUpDlg.h"
#include "ext/base/RcFile.h"
#include "platform/core/RegistryStore.h"
#include "platform/ui/Messages.h"
#include "testsupport/TempFolder.h"

namespace {

constexpr const char* kUserInfoAppList = "Software\\Maker\\Product\\AppList";

TEST(UserInfoDlgTest, AnAuthorisationDateShowsItsDayAndTheTimeOnlyOfATwelveCharacterText) {
  struct Case {
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      {"20200101", "2020/01/01 00:00"},     {"202001011530", "2020/01/01 15:30"}, {"2099123123", "2099/12/31 00:00"},
      {"20991231-235959", "2099/12/31 00:00"}, {"2020011", ""},                   {"", ""},
      {"20201301", ""},                     {"20200100", ""},                     {"202001012460", ""},
      {"2020AB01", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CUserAuthDlg::FormatAuthDate(c.text), c.shown) << c.text;
}

TEST(UserInfoDlgTest, EachApplicationKeepsItsEarlierVersionsInTheOrderTheyWereWrittenAndSkipsOthers) {
  TempFolder folder{"user-info"};
  CRegistryStore store(folder / "user.reg");
  const std::string app = std::string(kUserInfoAppList) + "\\veska";
  store.SetValue(app, "Executable", RegValue::Text("veskavelt"));
  store.SetValue(app, "Name", RegValue::Text("看盤"));
  store.SetValue(app, "Version", RegValue::Text("1.3.0.1"));
  store.SetValue(app, "InstallDate", RegValue::Text("20261201"));
  const std::string history = app + "\\History";
  store.SetValue(history, "Hist10", RegValue::Text("20260901,1.2.9.0,TW"));
  store.SetValue(history, "Hist2", RegValue::Text("20260101,1.2.0.0,TW"));
  store.SetValue(history, "Hist0", RegValue::Text("20250101,1.0.0.0"));
  // Not a history entry the program writes: skipped.
  store.SetValue(history, "Hist3", RegValue::Text("no version"));
  store.SetValue(history, "Hist4", RegValue::Text(",1.1"));
  store.SetValue(history, "Hist5", RegValue::Text("20250301,,TW"));
  store.SetValue(history, "Other", RegValue::Text("20250101,0.9"));
  CAppUpdates apps;
  ASSERT_EQ(apps.Load(store, kUserInfoAppList), 1);
  const AppUpdateEntry* veska = apps.Find("VESKA");
  ASSERT_NE(veska, nullptr);
  EXPECT_EQ(veska->executable, "veskavelt");
  EXPECT_EQ(veska->installDate, "20261201");
  using Earlier = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(veska->history, (Earlier{{"20250101", "1.0.0.0"}, {"20260101", "1.2.0.0"}, {"20260901", "1.2.9.0"}}));

  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  EXPECT_EQ(CUserUpDlg::HistoryText(apps.Entries()),
            "看盤: \n"
            "版本: 1.0.0.0 ( 20250101 )\n"
            "版本: 1.2.0.0 ( 20260101 )\n"
            "版本: 1.2.9.0 ( 20260901 )\n"
            "版本: 1.3.0.1 ( 20261201 )\n\n");
  EXPECT_EQ(CUserUpDlg::EntryText(*veska), "看盤  版本: 1.3.0.1  安裝日期: 20261201");
}

TEST(UserInfoDlgTest, TheWindowHoldsItsThreePagesAndEnterOrEscapeInAPageLeavesItOpen) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  CAppUpdates apps;
  AppUpdateEntry entry;
  entry.key = "VESKA";
  entry.name = "看盤";
  entry.version = "1.3";
  entry.installDate = "20261201";
  apps.Add(entry);
  UserVersionHooks versions;
  versions.apps = [&apps] { return &apps; };
  CUserInfoDlg dlg(versions);
  ASSERT_TRUE(dlg.Create(IDD_USER_INFO, nullptr));
  dlg.ShowWindow(SW_SHOW);
  ASSERT_EQ(dlg.GetTabs().GetItemCount(), 3);
  EXPECT_EQ(dlg.GetTabs().GetItemText(0), LoadString(IDS_USER_TAB_AUTH));
  EXPECT_EQ(dlg.GetTabs().GetItemText(1), LoadString(IDS_USER_TAB_APPS));
  EXPECT_EQ(dlg.GetTabs().GetItemText(2), LoadString(IDS_USER_TAB_VERSION));
  EXPECT_FALSE(dlg.SelectPage(3));
  ASSERT_TRUE(dlg.SelectPage(1));
  EXPECT_EQ(dlg.GetTabs().GetCurSel(), 1);
  auto* up = dynamic_cast<CUserUpDlg*>(dlg.GetPage(1));
  ASSERT_NE(up, nullptr);
  ASSERT_EQ(up->GetApps().GetCount(), 1);
  EXPECT_EQ(up->GetApps().GetText(0), CUserUpDlg::EntryText(entry));
  EXPECT_FALSE(up->GetApps().IsWindowEnabled()) << "the list only shows";
  EXPECT_EQ(up->GetDlgItemText(IDC_USER_APPS_HISTORY), CUserUpDlg::HistoryText(apps.Entries()));
  // Enter and Escape in any page close nothing.
  for (int page = 0; page < 3; ++page) {
    dlg.GetPage(page)->SendMessage(WM_COMMAND, IDOK, 0);
    dlg.GetPage(page)->SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(dlg.IsWindowVisible()) << page;
    EXPECT_NE(dlg.GetPage(page)->GetSafeHwnd(), nullptr) << page;
  }
  dlg.DestroyWindow();
  EXPECT_EQ(dlg.GetPage(0), nullptr) << "the pages go with the window";
}

}  // namespace
