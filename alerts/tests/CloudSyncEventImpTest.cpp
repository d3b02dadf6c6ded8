// The cloud-sync object over the recording cloud library: what an attach hands the library, which starts
// synchronise, what each outcome does at the notify window (a real hidden window) and to the user, the
// dialogs, and that a detached object does nothing.
#include "alerts/CloudSyncEventImp.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/DataConstants.h"
#include "ext/base/RcFile.h"
#include "platform/ui/Wnd.h"

namespace {

using Calls = std::vector<std::string>;

// The stock manager's place: it keeps the list changes it is sent.
class NotifyWnd : public CWnd {
 public:
  std::vector<std::pair<WPARAM, LPARAM>> changes;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == kWmSymbolListChanged) changes.emplace_back(wParam, lParam);
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class CloudSyncEventImpTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(notify_.CreateHidden("CloudSyncNotify")); }
  CCloudSyncEventImp::Host MakeHost() {
    CCloudSyncEventImp::Host host;
    host.userTexts = [] { return CloudUserTexts{"VELT", "demo@veska", "TW", "/u/demo"}; };
    host.showText = [this](const std::string& text) { shown_.push_back(text); };
    return host;
  }
  NotifyWnd notify_;
  std::vector<std::string> shown_;
};

TEST_F(CloudSyncEventImpTest, AttachHandsTheLibraryTheUserAndTheAuthorisation) {
  CCloudSyncEventImp sync(MakeHost());
  EXPECT_FALSE(sync.IsAttached());
  ASSERT_TRUE(sync.Attach(&notify_));
  ASSERT_NE(sync.GetCloud(), nullptr);
  EXPECT_EQ(sync.GetCloud()->GetCalls(), (Calls{"InitKVCloud", "AddCloudSyncEvent"}));
  EXPECT_EQ(sync.GetCloud()->GetUserTexts(),
            (std::vector<std::string>{"VELT", "demo@veska", "TW", "/u/demo", "CloudHistory"}));
  EXPECT_EQ(sync.GetCloud()->GetAuthState(), 1);
  // A second attach lets the first object go and starts a new one.
  sync.GetCloud()->Save();
  ASSERT_TRUE(sync.Attach(&notify_));
  EXPECT_EQ(sync.GetCloud()->GetCalls(), (Calls{"InitKVCloud", "AddCloudSyncEvent"}));
  sync.SetCloudFlag(1);
  EXPECT_EQ(sync.GetCloud()->GetCloudFlag(), 1);
  sync.Detach();
  EXPECT_FALSE(sync.IsAttached());
  // Detached, nothing happens and nothing breaks.
  sync.SetCloudFlag(1);
  sync.StartSync(kCloudFileSymbolList, 0);
  sync.ShowSyncHistory(&notify_);
  sync.OnSyncResult(kCloudFileSymbolList, kCloudResultChanged, 0);
  EXPECT_TRUE(notify_.changes.empty());
}

TEST_F(CloudSyncEventImpTest, AStartSavesAndSynchronisesTheFilesTheSettingsName) {
  const struct {
    int kind;
    bool alertLists, symbolLists;
    Calls calls;
  } cases[] = {
      {kCloudFileSymbolList, true, true, {"Save", "DoSync 1 0"}},
      {kCloudFileSymbolList, true, false, {"Save"}},
      {kCloudFileAlertList, true, false, {"Save", "DoSync 4 0"}},
      {kCloudFileAlertList, false, true, {"Save"}},
      {7, true, true, {}},
  };
  for (const auto& c : cases) {
    CCloudSyncEventImp sync(MakeHost());
    ASSERT_TRUE(sync.Attach(&notify_));
    sync.GetCloud()->GetISyncSetting()->SetSyncs(c.alertLists, c.symbolLists);
    sync.StartSync(c.kind, 0);
    Calls calls = sync.GetCloud()->GetCalls();
    calls.erase(calls.begin(), calls.begin() + 2);
    EXPECT_EQ(calls, c.calls) << c.kind << " " << c.alertLists << c.symbolLists;
  }
}

TEST_F(CloudSyncEventImpTest, AChangedSymbolListFileReloadsTheListsAndAFailureIsShownOnce) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  CCloudSyncEventImp sync(MakeHost());
  ASSERT_TRUE(sync.Attach(&notify_));
  CKVCloud& cloud = *sync.GetCloud();
  cloud.SetFirstLogin(TRUE);
  // The alert lists' outcome changes nothing here.
  cloud.FireSyncResult(kCloudFileAlertList, kCloudResultChanged);
  EXPECT_TRUE(notify_.changes.empty());
  EXPECT_TRUE(cloud.GetFirstLogin());
  // A failure is marked and shown; the first login stays.
  cloud.FireSyncResult(kCloudFileSymbolList, kCloudResultFailed);
  EXPECT_EQ(cloud.GetISyncSetting()->GetSyncFailed(), 1);
  ASSERT_FALSE(LoadString(64154).empty());
  EXPECT_EQ(shown_, std::vector<std::string>{LoadString(64154) + " " + LoadString(64158)});
  EXPECT_TRUE(notify_.changes.empty());
  EXPECT_TRUE(cloud.GetFirstLogin());
  // A change reloads the user lists at the notify window and ends the first login.
  cloud.FireSyncResult(kCloudFileSymbolList, kCloudResultChanged);
  EXPECT_EQ(notify_.changes, (std::vector<std::pair<WPARAM, LPARAM>>{{kListChangeWParam, kListKindUpdate39}}));
  EXPECT_FALSE(cloud.GetFirstLogin());
  EXPECT_EQ(cloud.GetSyncOption(), 1);
  EXPECT_EQ(cloud.GetCalls().back(), "Save");
  // Without its window the notify window hears nothing.
  notify_.DestroyWindow();
  cloud.FireSyncResult(kCloudFileSymbolList, kCloudResultChanged);
  EXPECT_EQ(notify_.changes.size(), 1u);
  std::string text;
  ASSERT_TRUE(CCloudSyncEventImp::FormatResultText(kCloudFileAlertList, 1, text));
  EXPECT_EQ(text, LoadString(64153) + " " + LoadString(64157));
}

TEST_F(CloudSyncEventImpTest, TheDialogsOpenOnlyWithTheLibraryAttached) {
  CCloudSyncEventImp sync(MakeHost());
  ASSERT_TRUE(sync.Attach(&notify_));
  sync.ShowSyncHistory(&notify_);
  sync.ShowSyncSettings(&notify_);
  EXPECT_EQ(sync.GetCloud()->GetCalls(), (Calls{"InitKVCloud", "AddCloudSyncEvent", "DoSyncHistDlg", "DoSyncDlg"}));
}

}  // namespace
