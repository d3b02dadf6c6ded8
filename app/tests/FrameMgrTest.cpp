// What the running frame manager does with the texts a second instance or the broker's web-login program hands
// over with WM_COPYDATA.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppConstants.h"
#include "app/FrameMgr.h"
#include "app/kvApp.h"
#include "app/ProgramWiring.h"
#include "app/KvcMgr.h"
#include "data/StockMgr.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "web/LinkCommand.h"

namespace {

class FrameMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = SetModalResponder([this](const ModalRequest& request) {
      shown_.push_back(request.text);
      return IDOK;
    });
    CreateStockMgr();  // the frame manager's Init gives it its window
    ASSERT_TRUE(frameMgr_.Init(0));
    // A unit test of the frame manager: it wires the main frames as start-up does after Init.
    WireMainFrames(frameMgr_);
    TakePendingLink();
    KvcMgr().SetWebLoginText("");
  }
  void TearDown() override {
    frameMgr_.DestroyWindow();
    SetModalResponder(previous_);
  }

  void CopyData(const std::string& text) {
    COPYDATASTRUCT data{};
    data.cbData = static_cast<DWORD>(text.size());
    data.lpData = const_cast<char*>(text.data());
    ::SendMessage(frameMgr_.GetSafeHwnd(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
  }
  // Lets the frame manager handle what it posted to itself (a shell command, then nothing more).
  void HandlePosted() { PumpMessagesUntil([] { return false; }, 200); }

  CFrameMgr frameMgr_{theApp, KvcMgr()};
  std::vector<std::string> shown_;
  ModalResponder previous_;
};

struct CopyDataCase {
  const char* text;
  const char* shownWord;  // the message box, or null for none
  const char* webLoginText;
};

TEST_F(FrameMgrTest, WebLoginWordsAreShownAndKeepTheLoginText) {
  const CopyDataCase cases[] = {
      {"loginOvai,token", "loginOvai", "loginOvai,token"},
      {"reloadOvai,abc", "reloadOvai", "loginOvai,token"},
      {"logoutOvai", "logoutOvai", ""},
      {"LOGINOVAI,abc", nullptr, ""},  // case counts: a symbol text, and no main frame takes it
      {"2330", nullptr, ""},
  };
  for (const CopyDataCase& c : cases) {
    shown_.clear();
    CopyData(c.text);
    if (c.shownWord != nullptr) {
      ASSERT_EQ(shown_.size(), 1u) << c.text;
      EXPECT_EQ(shown_[0], c.shownWord);
    } else {
      EXPECT_TRUE(shown_.empty()) << c.text;
    }
    EXPECT_EQ(KvcMgr().GetWebLoginText(), c.webLoginText) << c.text;
  }
}

TEST_F(FrameMgrTest, AShellCommandLinkWaitsForTheLoginInTheStore) {
  CopyData("ShellCmd:x,k,2330,");
  EXPECT_FALSE(TakePendingLink().has_value());  // posted to itself: not handled inside the copy-data call
  HandlePosted();
  std::optional<LinkRecord> link = TakePendingLink();
  ASSERT_TRUE(link.has_value());
  EXPECT_EQ(link->view, kLinkViewK);
  EXPECT_EQ(link->symbol, "2330");

  CopyData("ShellCmd:hello,");
  HandlePosted();
  EXPECT_FALSE(TakePendingLink().has_value());
  EXPECT_TRUE(shown_.empty());
}

}  // namespace
