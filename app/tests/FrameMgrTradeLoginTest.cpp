// The frame manager's part of a trade login and logout, and what it keeps for the trade bars and the login
// service: the trade-login answer and the return-report list at a logout, the trade-bar state its frames follow,
// and the order-report settings the login service hands it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/FrameMgr.h"
#include "app/kvApp.h"
#include "config/Config.h"
#include "config/SettingsValues.h"
#include "config/UserSettings.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsTestSwitch.h"
#include "ext/trade/Order.h"
#include "frame/MainFrame.h"
#include "frame/Monitor.h"
#include "platform/ui/MessageBox.h"
#include "trade/notices/ActReportConstants.h"
#include "trade/notices/WinActReportDlg.h"
#include "app/tests/FrameMgrTestSupport.h"
#include "app/tests/MainLogCapture.h"
#include "app/tests/TestProgramFolder.h"
#include "testsupport/ScopedBaseFolder.h"


namespace {

class FrameMgrTradeLoginTest : public FrameMgrFolderTest {
 protected:
  // Two monitors: a frame on each.
  void SetUp() override { StartFrames("tradelogin", {CRect(0, 0, 1600, 1000), CRect(1600, 0, 3200, 1000)}, 2); }

  int LinesWith(const std::string& text) const {
    const std::string all = log_->Text();
    int count = 0;
    for (std::size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + text.size())) ++count;
    return count;
  }
};

TEST_F(FrameMgrTradeLoginTest, ALogoutEmptiesTheReturnReportListAndMarksTheQuickTradeFirstUse) {
  ASSERT_NE(frameMgr_, nullptr);
  CWinActReportDlg* list = frameMgr_->GetActReportList();
  ASSERT_NE(list, nullptr) << "made with the main frames";
  auto order = std::make_unique<COrder>();
  order->tsid = "VELT";
  order->account = "9801234";
  order->orderNo = "A0001";
  order->symbolId = "2330.TW";
  order->reportFlags = kActReportFill;
  list->AddReport(std::move(order), "fill", "buy 1", "account", "09:01:02");
  list->ShowWindow(SW_SHOW);
  ASSERT_EQ(list->GetCardCount(), 1);

  // Kinds other than a login (2) and a logout (0) answer kind - 2 and touch nothing.
  struct Row {
    int kind;
    int answer;
  };
  for (const Row& row : {Row{1, -1}, Row{3, 1}, Row{-4, -6}}) {
    SCOPED_TRACE(row.kind);
    EXPECT_EQ(frameMgr_->OnTradeLoginChanged(row.kind, "VELT"), row.answer);
  }
  // A login keeps the list and answers the flag as it is.
  EXPECT_EQ(frameMgr_->OnTradeLoginChanged(2, "VELT"), 0);
  EXPECT_TRUE(list->IsWindowVisible());
  EXPECT_EQ(list->GetCardCount(), 1);

  EXPECT_EQ(frameMgr_->OnTradeLoginChanged(0, "VELT"), 1);
  EXPECT_FALSE(list->IsWindowVisible());
  EXPECT_EQ(list->GetCardCount(), 0);
  EXPECT_EQ(list->GetShownCount(), 0);
  // The first use stays marked through the next login.
  EXPECT_EQ(frameMgr_->OnTradeLoginChanged(2, "VELT"), 1);
  EXPECT_EQ(frameMgr_->GetQuickTradeFirstUse(), 1);
}

TEST_F(FrameMgrTradeLoginTest, ANewTradeBarStateReachesEveryFrameAndTheSameOneNothing) {
  ASSERT_NE(frameMgr_, nullptr);
  const std::string notice = "CMainFrame::OnTradeBarState(2)";
  const int start = frameMgr_->GetTradeBarState();
  const int other = start == 0 ? 1 : 0;
  ASSERT_EQ(LinesWith(notice), 0);

  frameMgr_->SetTradeBarState(start);
  EXPECT_EQ(LinesWith(notice), 0) << "the state it has: nothing is sent";

  frameMgr_->SetTradeBarState(other);
  EXPECT_EQ(frameMgr_->GetTradeBarState(), other);
  EXPECT_EQ(LinesWith(notice), 2) << "one message to each of the two frames";
  for (int n = 0; n < frameMgr_->GetMainFrameCount(); ++n) {
    CMainFrame* frame = frameMgr_->GetMainFrame(n);
    SCOPED_TRACE(n);
    // Each frame reopened its settings under the key of the new state.
    EXPECT_EQ(frame->GetFrameSettings().GetTradeBarState(), other);
    EXPECT_EQ(frame->GetFrameSettings().GetKeyPath(), frameMgr_->GetFrameSettingsKey(frame->GetFrameNumber()));
  }
  frameMgr_->SetTradeBarState(other);
  EXPECT_EQ(LinesWith(notice), 2);
}

TEST_F(FrameMgrTradeLoginTest, OnlyTwoCharactersSetTheOrderReportSettings) {
  ASSERT_NE(frameMgr_, nullptr);
  CUserSettings& settings = GetUserSettings();
  struct Row {
    const char* text;
    int autoShow;
    int sound;
  };
  const Row rows[] = {
      {"10", 1, 0},
      {"1", 1, 0},    // one character: nothing changes
      {"123", 1, 0},  // three: nothing either
      {"", 1, 0},
      {"07", 0, 7},
      {"x3", 0, 3},   // a character that is no digit reads as 0
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    frameMgr_->ApplyActReportSettings(row.text);
    EXPECT_EQ(settings.GetLoginInfoInt(kLoginInfoActReportAuto), row.autoShow);
    EXPECT_EQ(settings.GetLoginInfoInt(kLoginInfoActReportSound), row.sound);
    CSettingsValues values;
    EXPECT_EQ(values.ReadDword("ActReportAuto").value_or(99), static_cast<DWORD>(row.autoShow));
    EXPECT_EQ(values.ReadDword("ActReportSound").value_or(99), static_cast<DWORD>(row.sound));
  }
}

}  // namespace
