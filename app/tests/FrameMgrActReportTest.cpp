// The frame manager's order and fill notices in the pop-up style: which reports the user's settings, the
// report's own flags and the mini mode let through, the pop-ups' heights and show delays, how new pop-ups
// stack and fill columns, and their links and close buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppConstants.h"
#include "app/FrameMgr.h"
#include "app/kvApp.h"
#include "config/UserSettings.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "platform/ui/Wait.h"
#include "services/MgrHq.h"
#include "services/ServiceConstants.h"
#include "trade/notices/ActPopupControl.h"
#include "trade/notices/ActReportConstants.h"
#include "app/tests/FrameMgrTestSupport.h"

namespace {

// Runs the notices against one real frame. The tests change the settings that GetUserSettings
// hands out, so the fixture keeps the old values and puts them back, or a later test would start
// from whatever this one left.
class FrameMgrActReportTest : public FrameMgrFolderTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    StartFrames("actpopups", {CRect(0, 0, 1600, 1000)}, 1);
    CUserSettings& s = GetUserSettings();
    // TearDown reads these five back by position, so the order here and the indexes there must
    // change together.
    saved_ = {s.GetLoginInfoInt(kLoginInfoActReportAuto), s.GetLoginInfoInt(kLoginInfoActReportWarn),
              s.GetLoginInfoInt(kLoginInfoActReportAutoClose), s.GetLoginInfoInt(kLoginInfoActReportAutoCloseTime),
              s.GetActReportStyle()};
    s.SetActReportStyle(kActReportStylePopup);
    s.SetLoginInfoInt(kLoginInfoActReportAuto, kActReportAutoPopups);
    s.SetLoginInfoInt(kLoginInfoActReportWarn, kActReportWarnOrders | kActReportWarnFills);
    s.SetLoginInfoInt(kLoginInfoActReportAutoClose, 0);
  }
  void TearDown() override {
    CUserSettings& s = GetUserSettings();
    // The count is 5 only once SetUp got as far as saving. If loading the resources fails, SetUp
    // returns early with the list empty, and indexing it would run past its end.
    if (saved_.size() == 5) {
      s.SetLoginInfoInt(kLoginInfoActReportAuto, saved_[0]);
      s.SetLoginInfoInt(kLoginInfoActReportWarn, saved_[1]);
      s.SetLoginInfoInt(kLoginInfoActReportAutoClose, saved_[2]);
      s.SetLoginInfoInt(kLoginInfoActReportAutoCloseTime, saved_[3]);
      s.SetActReportStyle(saved_[4]);
    }
    FrameMgrFolderTest::TearDown();
  }

  // A report for one unit, so a fill is complete: with the fill flag 1 of 1 is filled, otherwise 0
  // of 1.
  static COrder Report(int flags) {
    COrder o;
    o.dealType = kDealTypeStock;
    o.reportFlags = flags;
    o.account = "9801234";
    o.orderNo = "A0001";
    o.symbolId = "2330.TW";
    o.side = kOrderSideBuy;
    o.quantity = 1;
    o.filled = (flags & kActReportFill) ? 1 : 0;
    o.price = 590;
    return o;
  }
  // Counts the pop-ups the manager holds, not those on screen: one hidden by the mini key still
  // counts.
  std::size_t Shown() const { return frameMgr_->GetActPopups().size(); }

  std::vector<int> saved_;
};

// The answer and the pop-up are checked apart, since a report the wanted kinds leave out answers 1
// although nothing shows, while one held back by the mini mode answers 0.
TEST_F(FrameMgrActReportTest, TheSettingsTheReportsFlagsAndTheMiniModeDecideWhatShows) {
  ASSERT_NE(frameMgr_, nullptr);
  const struct {
    const char* what;
    int flags, warn, miniMode;
    int answer;
    bool shown;
  } cases[] = {
      {"a new order that went through", kActReportNewOrder, 3, 0, 0, false},
      {"a new order that failed", kActReportNewOrder | kActReportFailed, 3, 0, TRUE, true},
      {"a report told only on failure", kActReportQuiet, 3, 0, 0, false},
      {"a fill, fills wanted", kActReportFill, 3, 0, TRUE, true},
      {"a fill, only order reports wanted", kActReportFill, kActReportWarnOrders, 0, 1, false},
      {"an order report, only fills wanted", kActReportOrder, kActReportWarnFills, 0, 1, false},
      {"an order report in mini mode", kActReportOrder, 3, 1, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GetUserSettings().SetLoginInfoInt(kLoginInfoActReportWarn, c.warn);
    frameMgr_->SetMiniModeState(c.miniMode);
    // Pop-ups of earlier rows stay open, so each row checks the growth and not the total: the
    // failed new order makes it 1, the wanted fill 2, and the later rows leave it there.
    const std::size_t before = Shown();
    EXPECT_EQ(frameMgr_->ShowActReport(Report(c.flags)), c.answer);
    EXPECT_EQ(Shown(), before + (c.shown ? 1 : 0));
  }
  // The last row left the mini mode on, which would hold back the reports below.
  frameMgr_->SetMiniModeState(0);
  // Without the notices' switch nothing shows; a report of a kind no builder knows shows nothing either.
  GetUserSettings().SetLoginInfoInt(kLoginInfoActReportAuto, 0);
  EXPECT_EQ(frameMgr_->ShowActReport(Report(kActReportFill)), 1);
  GetUserSettings().SetLoginInfoInt(kLoginInfoActReportAuto, kActReportAutoPopups);
  // A fill passes the settings as they now stand, so only the deal type can stop this one. FALSE
  // tells it from the 1 of a report the settings refuse.
  COrder unknown = Report(kActReportFill);
  unknown.dealType = kDealTypeNone;
  const std::size_t before = Shown();
  EXPECT_EQ(frameMgr_->ShowActReport(unknown), FALSE);
  EXPECT_EQ(Shown(), before);
  // A state report shows only when it failed and the mini mode is off, in the taller pop-up.
  EXPECT_FALSE(frameMgr_->OnOrderStateReport(Report(kActReportOrder)));
  // The same failed report is tried with the mini mode on and then off, so nothing but the mode
  // can explain the different answers.
  frameMgr_->SetMiniModeState(1);
  EXPECT_FALSE(frameMgr_->OnOrderStateReport(Report(kActReportFailed)));
  frameMgr_->SetMiniModeState(0);
  ASSERT_TRUE(frameMgr_->OnOrderStateReport(Report(kActReportFailed)));
  ASSERT_EQ(Shown(), before + 1);
  // New pop-ups go to the back of the list: the back is the state report, the front still the
  // failed new order from the table, in the ordinary height.
  EXPECT_EQ(frameMgr_->GetActPopups().back()->GetPopupSize(), CSize(kActReportPopupWidth, kActReportPopupTallHeight));
  EXPECT_EQ(frameMgr_->GetActPopups().front()->GetPopupSize(), CSize(kActReportPopupWidth, kActReportPopupHeight));
}

TEST_F(FrameMgrActReportTest, TheMiniKeyHidesThePopupsAndAFillInTheMiniStateShowsNone) {
  ASSERT_NE(frameMgr_, nullptr);
  KvcMgr().GetMgrHq()->SetConnState(kConnLoggedIn);
  ASSERT_TRUE(frameMgr_->ShowActReport(Report(kActReportFill)));
  ASSERT_EQ(Shown(), 1u);
  CActPopupControl* popup = frameMgr_->GetActPopups().back().get();
  // The pop-up must really have been on screen first, or the check that the key hides it would
  // pass without the key doing anything.
  ASSERT_TRUE(PumpMessagesUntil([&] { return popup->IsWindowVisible() != FALSE; }, 5000));
  // SendMessage returns after the frame manager has handled the key, so the state can be read at
  // once. The same key pressed again leads back to the normal state.
  frameMgr_->SendMessage(WM_HOTKEY_PRESSED, CFrameHotkeys::kDefaultKey0, 0);
  EXPECT_EQ(frameMgr_->GetMiniMode().GetState(), CFrameMiniMode::kMini);
  EXPECT_FALSE(popup->IsWindowVisible());
  frameMgr_->ShowActReport(Report(kActReportFill));
  EXPECT_EQ(Shown(), 1u) << "no pop-up while the frames are away";
  frameMgr_->SendMessage(WM_HOTKEY_PRESSED, CFrameHotkeys::kDefaultKey0, 0);
  EXPECT_EQ(frameMgr_->GetMiniMode().GetState(), CFrameMiniMode::kNormal);
  // The count of 2 is the pop-up hidden earlier, which was kept, and this new one.
  EXPECT_TRUE(frameMgr_->ShowActReport(Report(kActReportFill)));
  EXPECT_EQ(Shown(), 2u);
  KvcMgr().GetMgrHq()->SetConnState(kConnDisconnected);
}

TEST_F(FrameMgrActReportTest, ThePopupsShowDelayAndItsLinksAndButtons) {
  ASSERT_NE(frameMgr_, nullptr);
  CUserSettings& s = GetUserSettings();
  s.SetLoginInfoInt(kLoginInfoActReportAutoCloseTime, 5);
  // With automatic closing on, the time of 5 set above becomes a delay of 5000; with it off the
  // delay is 0 whatever the time says.
  for (const auto& [autoClose, delay] : {std::pair{1, 5000u}, std::pair{0, 0u}}) {
    s.SetLoginInfoInt(kLoginInfoActReportAutoClose, autoClose);
    ASSERT_TRUE(frameMgr_->ShowActReport(Report(kActReportFill)));
    EXPECT_EQ(frameMgr_->GetActPopups().back()->GetShowDelay(), delay) << autoClose;
  }
  // The list is now fill, fill, order report. Closing index 0 moves the order report from 2 to 1,
  // which is why the open link is clicked at 1. That first click also removes the only pop-up with
  // a delay, so it cannot close by itself during the later counts.
  ASSERT_TRUE(frameMgr_->ShowActReport(Report(kActReportOrder)));
  ASSERT_EQ(Shown(), 3u);
  // The close button closes its pop-up; the order link opens the order and closes it; close-all closes the rest.
  auto click = [&](std::size_t at, int id) {
    // Looked up anew for each click, because an earlier click may have removed a pop-up and
    // shifted the rest.
    CActPopupControl* popup = frameMgr_->GetActPopups()[at].get();
    const PopupItem* item = popup->FindItem(id);
    ASSERT_NE(item, nullptr) << id;
    const CPoint p = item->rect.CenterPoint();
    popup->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
  };
  click(0, ID_ACTPOPUP_CLOSE);
  ASSERT_TRUE(PumpMessagesUntil([&] { return Shown() == 2; }, 2000));
  click(1, ID_ACTPOPUP_OPEN);
  ASSERT_TRUE(PumpMessagesUntil([&] { return Shown() == 1; }, 2000));
  // Searching backwards from position 0 can match only at the start, so this is a test for the
  // prefix.
  EXPECT_EQ(frameMgr_->GetLastActReportCommand().rfind("Q:", 0), 0u) << "the order's command was built";
  ASSERT_TRUE(frameMgr_->ShowActReport(Report(kActReportFill)));
  click(0, ID_ACTPOPUP_CLOSE_ALL);
  EXPECT_TRUE(PumpMessagesUntil([&] { return Shown() == 0; }, 2000));
}

// Five pop-ups 240 high on a work area 768 high: three stack upwards at the right edge, the fourth starts a
// second column at the bottom, the fifth lies above it; when no place is left a new one takes the corner.
TEST(FrameMgrPopupPlacementTest, NewPopupsStackUpwardsThenFillColumnsToTheLeft) {
  const CRect area(0, 0, 1024, 768);
  const CSize size(320, 240);
  const CPoint anchor(area.right, area.bottom);
  // Each point is a pop-up's bottom right corner. Going up, 768 - 240 = 528, then 288; a fourth at
  // 48 would reach above the area. Going left, 1024 - 320 = 704, then 384; a fourth column at 64
  // would cross the left edge. That leaves nine places, and the tenth pop-up returns to the
  // anchor.
  const std::vector<CPoint> expected = {{1024, 768}, {1024, 528}, {1024, 288}, {704, 768}, {704, 528},
                                        {704, 288}, {384, 768}, {384, 528}, {384, 288}, {1024, 768}};
  std::vector<CRect> shown;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    const CPoint at = CFrameMgr::PlacePopupAt(size, anchor, shown, area);
    EXPECT_EQ(at, expected[i]);
    // Turns the corner back into the rectangle it covers, so the next call sees the place as
    // taken: corner 1024, 528 covers 704 to 1024 across and 288 to 528 down.
    shown.emplace_back(at.x - size.cx, at.y - size.cy, at.x, at.y);
  }
}

}  // namespace
