// The tray icons' answer to connection and trade changes, and the communication-log records.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/ShellConstants.h"
#include "app/TrayNotices.h"
#include "platform/ui/Wnd.h"

namespace fs = std::filesystem;

namespace {

std::string Text(UINT id) {
  static const std::map<UINT, std::string> texts = {
      {IDS_SHELL_APP_TITLE, "Veska"}, {IDS_CONN_STATE_0, "off"},   {IDS_CONN_STATE_1, "connecting"},
      {IDS_CONN_STATE_2, "on"},       {IDS_CONN_STATE_3, "ready"}, {IDS_CONN_STATE_4, "again"},
      {IDS_CONN_STATE_5, "other"},    {IDS_TRADE_TRAY_TIP, "Trade"}, {IDS_ORDER_NOTICE, "%s %s filled"},
  };
  auto it = texts.find(id);
  return it == texts.end() ? std::string() : it->second;
}

TEST(TrayNotices, StateTextsAndTips) {
  CTrayNotices notices(Text);
  const std::vector<std::pair<int, std::string>> rows = {{0, "off"},   {1, "connecting"}, {2, "on"}, {3, "ready"},
                                                         {4, "again"}, {5, "other"},      {6, ""},   {-1, ""}};
  for (const auto& [state, text] : rows) {
    EXPECT_EQ(notices.GetStateText(state), text) << state;
    EXPECT_EQ(notices.GetStateTip(state), text.empty() ? "" : "Veska - " + text) << state;
  }
}

TEST(TrayNotices, OneIconOutsideTheTradeEditionTwoInIt) {
  for (bool trade : {false, true}) {
    CWnd owner;
    ASSERT_TRUE(owner.CreateHidden("TrayOwner"));
    CTrayNotices notices(Text);
    ASSERT_TRUE(notices.CreateTrayIcon(&owner, trade));
    EXPECT_TRUE(notices.ProgramIcon().IsCreated());
    EXPECT_EQ(notices.ProgramIcon().GetIconId(), IDI_TRAY_PROGRAM);
    EXPECT_EQ(notices.ProgramIcon().GetTooltipText(), "Veska");
    EXPECT_EQ(notices.ProgramIcon().GetMenuId(), IDR_TRAY_MENU);
    EXPECT_EQ(notices.ProgramIcon().GetDefaultMenuItem(), kTrayDefaultCommand);
    EXPECT_EQ(notices.TradeIcon().IsCreated(), trade);
    if (trade) {
      EXPECT_EQ(notices.TradeIcon().GetTooltipText(), "Veska Trade");
      EXPECT_EQ(notices.TradeIcon().GetIconId(), IDI_TRAY_TRADE);
    }
    notices.HideIcons();
    EXPECT_FALSE(notices.ProgramIcon().IsVisible());
    EXPECT_FALSE(notices.TradeIcon().IsVisible());
    notices.ShowIcons();
    EXPECT_TRUE(notices.ProgramIcon().IsVisible());
    EXPECT_EQ(notices.TradeIcon().IsVisible(), trade);
    // The trade icon made later, after a login.
    EXPECT_TRUE(notices.CreateTradeTrayIcon());
    EXPECT_TRUE(notices.TradeIcon().IsCreated());
    owner.DestroyWindow();
  }
}

TEST(TrayNotices, ProgramIconFollowsTheConnectionState) {
  CTrayNotices notices(Text);
  ASSERT_TRUE(notices.CreateTrayIcon(nullptr, false));
  struct Step {
    int state;
    bool blinking;
    UINT picture;  // the picture once the blinking stops
    std::string balloon;
    std::string notice;
  };
  const std::vector<Step> steps = {
      {1, true, IDI_TRAY_PROGRAM, "Veska - connecting", ""},
      {0, false, IDI_TRAY_PROGRAM, "", "off"},
      {4, true, IDI_TRAY_PROGRAM, "Veska - again", ""},
      {5, true, IDI_TRAY_PROGRAM, "", ""},  // nothing but the tool tip, and the balloon cleared
      {2, false, IDI_TRAY_PROGRAM_CONNECTED, "", "on"},
      {3, false, IDI_TRAY_PROGRAM_CONNECTED, "", ""},
      {0, false, IDI_TRAY_PROGRAM, "", "off"},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(notices.OnConnStateChanged(s.state), s.notice) << s.state;
    CKvcTrayIcon& icon = notices.ProgramIcon();
    EXPECT_EQ(icon.IsAnimating(), s.blinking) << s.state;
    EXPECT_EQ(icon.IsAnimationRunning(), s.blinking) << s.state;
    EXPECT_EQ(icon.GetStaticIconId(), s.picture) << s.state;
    if (!s.blinking) {
      EXPECT_EQ(icon.GetIconId(), s.picture) << s.state;
    }
    EXPECT_EQ(icon.GetBalloonText(), s.balloon) << s.state;
    EXPECT_EQ(icon.GetBalloonTitle(), s.balloon.empty() ? "" : "Veska") << s.state;
    EXPECT_EQ(icon.GetTooltipText(), "Veska - " + notices.GetStateText(s.state)) << s.state;
  }
}

TEST(TrayNotices, TradeIconFollowsTradeStateAndNotices) {
  CTrayNotices notices(Text);
  // Without the trade icon nothing happens.
  notices.SetTradeTrayState(1, "x");
  notices.NotifyTradeIcon(true, kTradeTrayBlinkMs, "n", 0);
  EXPECT_FALSE(notices.TradeIcon().IsCreated());

  ASSERT_TRUE(notices.CreateTrayIcon(nullptr, true));
  CKvcTrayIcon& trade = notices.TradeIcon();
  struct Row {
    int state;
    UINT picture;
    std::string balloon;
  };
  const std::vector<Row> rows = {{1, IDI_TRAY_TRADE_LOGIN, "login"}, {2, IDI_TRAY_TRADE_OTHER, "up"},
                                 {7, IDI_TRAY_TRADE_OTHER, "odd"},   {0, IDI_TRAY_TRADE, ""}};
  for (const Row& r : rows) {
    notices.NotifyTradeIcon(true, kTradeTrayBlinkMs, "order", 0);
    ASSERT_TRUE(trade.IsAnimating());
    notices.SetTradeTrayState(r.state, r.balloon.empty() ? "tip" : r.balloon);
    EXPECT_FALSE(trade.IsAnimating()) << r.state;
    EXPECT_EQ(trade.GetIconId(), r.picture) << r.state;
    EXPECT_EQ(trade.GetBalloonText(), r.state == 0 ? "order" : r.balloon) << r.state;  // state 0 leaves the balloon
  }

  notices.NotifyTradeIcon(true, kTradeTrayBlinkMs, "09:30:00 2330 filled", 1);
  EXPECT_TRUE(trade.IsAnimating());
  EXPECT_EQ(trade.GetBalloonText(), "09:30:00 2330 filled");
  EXPECT_EQ(trade.GetBalloonTitle(), "Veska");
  const std::vector<std::pair<int, UINT>> stops = {{0, IDI_TRAY_TRADE}, {1, IDI_TRAY_TRADE_LOGIN}, {2, IDI_TRAY_TRADE_OTHER}};
  for (const auto& [state, picture] : stops) {
    notices.NotifyTradeIcon(true, kTradeTrayBlinkMs, "", state);
    EXPECT_EQ(trade.GetBalloonText(), "");  // an empty notice shows no balloon
    notices.NotifyTradeIcon(false, kTradeTrayBlinkMs, "", state);
    EXPECT_FALSE(trade.IsAnimating());
    EXPECT_EQ(trade.GetIconId(), picture) << state;
  }
}

TEST(TrayNotices, OrderBalloonsOnlyWhenAskedFor) {
  CTrayNotices notices(Text);
  ASSERT_TRUE(notices.CreateTrayIcon(nullptr, true));
  struct Row {
    bool allowed;
    DWORD flags;
    bool shown;
  };
  const std::vector<Row> rows = {{true, 0x4, true}, {true, 0x7, true}, {true, 0x3, false}, {false, 0x4, false}};
  for (const Row& r : rows) {
    notices.NotifyTradeIcon(false, kTradeTrayBlinkMs, "", 0);
    notices.TradeIcon().ShowBalloonTip("", "Veska");
    EXPECT_EQ(notices.ShowOrderBalloon(r.allowed, r.flags, "09:30:00 2330 filled"), r.shown) << r.flags;
    EXPECT_EQ(notices.TradeIcon().IsAnimating(), r.shown) << r.flags;
    EXPECT_EQ(notices.TradeIcon().GetBalloonText(), r.shown ? "09:30:00 2330 filled" : "") << r.flags;
  }
}

TEST(TrayNotices, OrderNoticeText) {
  CTrayNotices notices(Text);
  struct Row {
    int h, m, s, ms;
    std::string expected;
  };
  const std::vector<Row> rows = {
      {9, 30, 0, 0, "09:30:00 2330 filled"}, {13, 5, 9, 7, "13:05:09.007 2330 filled"},
      {0, 0, 0, 999, "00:00:00.999 2330 filled"}};
  for (const Row& r : rows) EXPECT_EQ(notices.FormatOrderNotice(r.h, r.m, r.s, r.ms, "2330"), r.expected);
}

TEST(TrayNotices, IconRectWithoutADesktopTray) {
  CTrayNotices notices(Text);
  CRect rect(1, 1, 2, 2);
  EXPECT_FALSE(notices.ProgramIcon().GetIconRect(&rect));  // not created
  ASSERT_TRUE(notices.CreateTrayIcon(nullptr, false));
  if (!CTrayIcon::IsSystemTrayAvailable()) {
    EXPECT_FALSE(notices.ProgramIcon().GetIconRect(&rect));
    EXPECT_EQ(rect, CRect(1, 1, 2, 2));
    // The tray menu then opens at the cursor.
    EXPECT_EQ(notices.TrayMenuPosition(CPoint(300, 200)), CPoint(300, 200));
  }
}

}  // namespace
