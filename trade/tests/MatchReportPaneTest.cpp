// The match-report pane on a real page window offscreen, with a real login whose order-return service names the
// channels of display types 1 and 2 and the stock manager's counted subscriptions: what it subscribes, which
// report lines reach its grid, the wheel, and a second pane's feed when the first closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "config/FontMgr2.h"
#include "platform/ui/DC.h"
#include "platform/ui/Bitmap.h"
#include "config/ColorSet.h"
#include "config/ColorIndex.h"
#include "controls/tests/MatchReportLines.h"
#include "ext/login/KvsConstants.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsServiceFile.h"
#include "ext/login/KvsTestSwitch.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/trade/TradeTestSwitch.h"
#include "pages/model/MatchReportModeData.h"
#include "pages/model/PageModelConstants.h"
#include "pages/tests/PageWindowFixture.h"
#include "testsupport/TempFolder.h"
#include "trade/matchreport/MatchReportGrid.h"
#include "trade/matchreport/MatchReportMarquee.h"
#include "trade/matchreport/MarqMatchReport.h"
#include "trade/matchreport/MarqMatchReportItem.h"
#include "platform/ui/Menu.h"
#include "platform/ui/WindowPlacement.h"
#include "trade/matchreport/MatchReportPaneWnd.h"
#include "config/Config.h"
#include "pages/model/MatchReportAccounts.h"
#include "testsupport/ScopedBaseFolder.h"

namespace {

// Drives the pane as the running program does, by window messages, and watches the subscription
// counts, the grid and the marquee. SetUp logs in against a local service file whose entries map
// display types 1 and 2 to the channels RPT1 and RPT2, and OpenPanes then builds a page whose
// panes look their channels up there. The tests make records with ReportMessage and pass the topic
// to the pane, which decides whether it takes them. The last test stands apart and draws one
// marquee item on a memory bitmap.
const char* const kService = R"(<?xml version="1.0"?>
<KvsService>
  <DataServers Group="A" HTML="web.example:8080" DB="db.example:80" RT="rt.example:80" RTPull="rt.example:81" RTPort="9100"/>
  <Account Name="bob" FullID="bob@VESKA">
    <NEB Name="neb.example:7001" Type="3" Server="VK01">
      <Entry Key="1" Text="RPT1"/>
      <Entry Key="2" Text="RPT2"/>
    </NEB>
  </Account>
</KvsService>
)";

class MatchReportPaneTest : public PageWindowTestBase {
 protected:
  // The order matters: the old login state is cleared, then the service file and the account's
  // password are written, and only then does the login read them. The page fixture comes after the
  // login, so panes opened by a test find their channels at once.
  void SetUp() override {
    KVSFini();
    KVSTestReset();
    KVSSetServiceFolder(folder_.Path());
    folder_.Write(CKvsServiceFile::kFileName, kService);
    std::string error;
    ASSERT_TRUE(CKvsServiceFile::SetPassword(folder_ / CKvsServiceFile::kFileName, "bob", "Bob-Pass-1", &error, 2000));
    ASSERT_TRUE(KVSInit(nullptr, "kvs", "kvs proxy"));
    ASSERT_TRUE(KVSInitData2("1.0,TW,VK", "127.0.0.1", FALSE, "1.0,TW,VK,TW"));
    ASSERT_TRUE(KVSAddIP("10.1.1.1:80//kvssvr", "Main", "", FALSE));
    ASSERT_TRUE(KVSRegisterClassFactory());
    ASSERT_TRUE(KVSSetNotify(nullptr));
    ASSERT_TRUE(KVSPInit(nullptr, 1, "kvs proxy"));
    ASSERT_TRUE(KVSRegister("VK", KVSGetNewID("VK")));
    ASSERT_TRUE(KVSLogin(nullptr, "bob", "Bob-Pass-1", "10.1.1.1:80", "kvssvr", "", ""));
    // The login finishes while messages are pumped. The loop waits up to 6000 * 10 ms, about a
    // minute, and ends early on success or on an error text.
    for (int i = 0; i < 6000 && !KVSIsLogin() && KVSLastError().empty(); ++i) PumpFor(10);
    ASSERT_TRUE(KVSIsLogin());
    HQTestReset(3);
    HVTestReset();
    // The mode data and the window classes are registered before a page is opened, since the pages
    // create their panes from them.
    ASSERT_TRUE(RegisterMatchReportModeDataClass());
    ASSERT_TRUE(CMatchReportPaneWnd::Register());
    CMarqMatchReport::Register();
    PageWindowTestBase::SetUp();
    ASSERT_TRUE(CFontMgr2::Init());
  }
  // Undone from the top: the page and its panes go first, while the fonts and the login they use
  // still exist.
  void TearDown() override {
    PageWindowTestBase::TearDown();
    CFontMgr2::ReleaseAll();
    HVTestReset();
    KVSFini();
    KVSTestReset();
    KVSSetServiceFolder(std::string());
  }

  // A page of one frame per account list, each a match-report pane.
  void OpenPanes(const std::vector<std::vector<std::string>>& accounts, int showType = 0, bool system = false) {
    // Every frame holds a single pane, so the index of a frame is also the index of its account
    // list.
    std::vector<std::vector<int>> frames(accounts.size(), std::vector<int>{PM_MATCHREPORT});
    Open(frames, [&](CMultiPageData& pageSet, CPageData& pageData) {
      pageSet.SetSystem(system ? TRUE : FALSE);
      for (std::size_t i = 0; i < accounts.size(); ++i) {
        // Reaches the mode data through the frame's first pane. A failed assertion here leaves the
        // callback, not the test.
        auto* data = dynamic_cast<CMatchReportModeData*>(
            pageData.GetFrame(static_cast<int>(i))->GetPanes()[0]->GetModeData(PM_MATCHREPORT));
        ASSERT_NE(data, nullptr);
        // The broker must be the Server of the service file's NEB entry, VK01, for the channels
        // RPT1 and RPT2 to be found.
        data->SetBid("VK01");
        data->SetAccounts(&accounts[i]);
        data->SetShowType(showType);
      }
    });
  }
  // Gives null when the frame's current pane is of another class, which is why the tests check the
  // result before using it.
  CMatchReportPaneWnd* Pane(int frame) const {
    return dynamic_cast<CMatchReportPaneWnd*>(page->Frame(frame)->GetCurPane());
  }
  static void PumpFor(int ms) { SpinFor(ms); }

  TempFolder folder_{"matchreport-pane"};
};

TEST_F(MatchReportPaneTest, ThePaneSubscribesItsAccountsOnTheChannelOfEachDisplayType) {
  OpenPanes({{"1234567", "7654321"}, {}});
  CMatchReportPaneWnd* pane = Pane(0);
  ASSERT_NE(pane, nullptr);
  // Two accounts on two channels make four topics, each subscribed exactly once.
  EXPECT_EQ(pane->GetChannels(), (std::vector<std::string>{"RPT1", "RPT2"}));
  for (const char* channel : {"RPT1", "RPT2"})
    for (const char* account : {"1234567", "7654321"})
      EXPECT_EQ(stockMgr.GetReportSubscriptionCount(channel, account), 1) << channel << " " << account;
  ASSERT_NE(Pane(1), nullptr);
  EXPECT_TRUE(Pane(1)->GetChannels().empty()) << "no account: nothing is subscribed";
}

TEST_F(MatchReportPaneTest, OnlyLinesOfItsChannelsAndAccountsReachTheGrid) {
  OpenPanes({{"1234567"}});
  CMatchReportPaneWnd* pane = Pane(0);
  ASSERT_NE(pane, nullptr);
  // Channel and account must both fit: the second case fails on the channel alone and the third on
  // the account alone.
  const struct {
    const char* channel;
    const char* account;
    int added;
  } cases[] = {{"RPT1", "1234567", 1}, {"OTHER", "1234567", 0}, {"RPT2", "7654321", 0}, {"RPT2", "1234567", 1}};
  int expected = 0;
  int serial = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.channel) + " " + c.account);
    ReportMessage message(c.channel, c.account);
    StockLine line;
    line.account = std::atoi(c.account);
    // A new serial and time for each case keep a later line from looking like a repeat of an
    // earlier one.
    line.serial = serial;
    line.time = 90000 + serial++;
    ASSERT_EQ(message.Feed(1, {line.Text()}), 1);
    // The answer is 1 even for lines that are not taken: it says that the notice was handled, and
    // the item count below tells whether the line got in.
    EXPECT_EQ(pane->SendMessage(WM_TRADE_MSG_NOTIFY, HVM_NOTIFY_RECORDS, reinterpret_cast<LPARAM>(message.Symbol())),
              1);
    expected += c.added;
    EXPECT_EQ(pane->GetGrid()->GetItems().GetSize(), expected);
  }
  // The topic's header read again drops its items.
  ReportMessage header("RPT1", "1234567");
  EXPECT_EQ(pane->SendMessage(WM_TRADE_MSG_NOTIFY, HVM_NOTIFY_HEADER, reinterpret_cast<LPARAM>(header.Symbol())), 1);
  // Two items were in the grid. Only the one of RPT1 goes, and the item of the same account on
  // RPT2 stays.
  EXPECT_EQ(pane->GetGrid()->GetItems().GetSize(), 1);
  // A notice without a symbol is answered with 0.
  EXPECT_EQ(pane->SendMessage(WM_TRADE_MSG_NOTIFY, HVM_NOTIFY_RECORDS, 0), 0);
}

TEST_F(MatchReportPaneTest, AWheelNotchScrollsOnePageAndLessDoesNothing) {
  OpenPanes({{"1234567"}});
  CMatchReportPaneWnd* pane = Pane(0);
  ASSERT_NE(pane, nullptr);
  ReportMessage message("RPT1", "1234567");
  std::vector<std::string> lines;
  for (int i = 0; i < 120; ++i) {
    StockLine line;
    line.time = 90000 + i;
    line.serial = i;
    lines.push_back(line.Text());
  }
  ASSERT_EQ(message.Feed(1, lines), 1);
  pane->SendMessage(WM_TRADE_MSG_NOTIFY, HVM_NOTIFY_RECORDS, reinterpret_cast<LPARAM>(message.Symbol()));
  CMatchReportGrid* grid = pane->GetGrid();
  const int rows = grid->GetVisibleRowCount(0);
  ASSERT_GT(rows, 0);
  // More than three pages of items leave room to scroll, so an unchanged or short step can't come
  // from reaching the end.
  ASSERT_GT(grid->GetItems().GetSize(), rows * 3);
  // The wheel's delta is the high word of wParam, 120 to a notch. Half a notch moves nothing.
  pane->SendMessage(WM_MOUSEWHEEL, MAKELPARAM(0, -60), 0);
  EXPECT_EQ(grid->GetTopRow(), 0);
  // Two notches in one message still move a single page, and the half notch before them adds
  // nothing.
  pane->SendMessage(WM_MOUSEWHEEL, static_cast<WPARAM>(MAKELPARAM(0, -240)), 0);
  EXPECT_EQ(grid->GetTopRow(), rows) << "one page, not two";
  pane->SendMessage(WM_MOUSEWHEEL, static_cast<WPARAM>(MAKELPARAM(0, 120)), 0);
  EXPECT_EQ(grid->GetTopRow(), 0);
}

TEST_F(MatchReportPaneTest, TheOrderReportLoginStateSubscribesOnceAndItsLogoutLetsGo) {
  OpenPanes({{"1234567"}});
  CMatchReportPaneWnd* pane = Pane(0);
  ASSERT_NE(pane, nullptr);
  auto notice = [&](std::int32_t kind, const char* text) {
    // The notice is a raw block with the kind as a 32-bit number at byte 72 and the text from byte
    // 76. The rest is zero. memcpy is used because the block is a plain byte array.
    BYTE payload[256] = {};
    std::memcpy(payload + 72, &kind, sizeof(kind));
    std::strcpy(reinterpret_cast<char*>(payload + 76), text);
    return pane->SendMessage(WM_KVS_NOTIFY, KVS_NOTIFY_COMMAND, reinterpret_cast<LPARAM>(payload));
  };
  // The rows build on one another and start from a count of 1, as the pane has already subscribed
  // on opening. The text begins with a number: 0 under kind 18 lets the subscription go, 7 leaves
  // it, and 2 takes it up again from 0. The same "0 down" under kind 17 changes nothing.
  const struct {
    std::int32_t kind;
    const char* text;
    LRESULT answer;
    int count;  // RPT1's count of the account after the notice
  } cases[] = {
      {18, "2 up", 1, 1}, {18, "3 again", 1, 1},  // a login again does not count twice
      {17, "0 down", 0, 1}, {18, "x", 0, 1},     // another kind, no number: nothing
      {18, "7 other", 1, 1}, {18, "0 down", 1, 0}, {18, "2 up", 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(notice(c.kind, c.text), c.answer);
    EXPECT_EQ(stockMgr.GetReportSubscriptionCount("RPT1", "1234567"), c.count);
  }
}

TEST_F(MatchReportPaneTest, ASecondPaneKeepsItsFeedWhenTheFirstCloses) {
  OpenPanes({{"1234567"}, {"1234567"}});
  // Both panes show the same topic, and each adds its own count to it.
  EXPECT_EQ(stockMgr.GetReportSubscriptionCount("RPT1", "1234567"), 2);
  ASSERT_NE(Pane(0), nullptr);
  // The first pane gives back its own count on both channels when its window is destroyed, which
  // leaves 1 for the second pane.
  Pane(0)->DestroyWindow();
  EXPECT_EQ(stockMgr.GetReportSubscriptionCount("RPT1", "1234567"), 1);
  EXPECT_EQ(stockMgr.GetReportSubscriptionCount("RPT2", "1234567"), 1);
}

TEST_F(MatchReportPaneTest, TheMenuStatesFollowTheViewTypeAndTheSpeedCommandsKeepTheSpeed) {
  OpenPanes({{"1234567"}});
  CMatchReportPaneWnd* pane = Pane(0);
  ASSERT_NE(pane, nullptr);
  CMatchReportModeData* data = pane->GetMatchReportModeData();
  ASSERT_NE(data, nullptr);
  struct Want {
    UINT id;
    BOOL enabled;
    BOOL checked;
  };
  // The menu's commands are 9221 to 9223 for the speeds 1 to 3, 9224 for the title, 9225 for the
  // grid and 9226 for the marquee.
  const struct {
    int showType;
    int speed;
    std::vector<Want> wants;
  } rows[] = {
      // The grid: the speeds greyed and unchecked, the title item enabled and checked by ShowTitle.
      {0, 2, {{9221, FALSE, FALSE}, {9222, FALSE, FALSE}, {9223, FALSE, FALSE}, {9224, TRUE, TRUE},
              {9225, TRUE, TRUE}, {9226, TRUE, FALSE}}},
      // The marquee: the title item greyed, the speeds enabled and the one of Speed checked.
      {1, 3, {{9221, TRUE, FALSE}, {9222, TRUE, FALSE}, {9223, TRUE, TRUE}, {9224, FALSE, TRUE},
              {9225, TRUE, FALSE}, {9226, TRUE, TRUE}}},
  };
  // Set once for both rows, so the title item stays checked in the marquee view too, where it is
  // greyed.
  data->SetShowTitle(1);
  for (const auto& row : rows) {
    // The command is worked out from the row: view type 0 gives 9225 and 1 gives 9226. In the same
    // way speed 3 below gives 9223.
    pane->SendMessage(WM_COMMAND, 9225 + row.showType, 0);
    EXPECT_EQ(data->GetShowType(), row.showType);
    pane->SendMessage(WM_COMMAND, 9220 + row.speed, 0);
    // In the first row the speed items are greyed, but the command still stores 2. Greying is a
    // matter of the menu, not of the command.
    EXPECT_EQ(data->Speed, row.speed) << "the speed command keeps its speed in any view";
    for (const Want& want : row.wants) {
      CCmdUI cmdUI;
      cmdUI.m_nID = want.id;
      // A true answer means that the pane knows the command; whether it is enabled or checked is
      // left in cmdUI.
      EXPECT_TRUE(pane->OnUpdateMatchReportCommand(cmdUI)) << want.id;
      EXPECT_EQ(cmdUI.m_enabled, want.enabled) << row.showType << " " << want.id;
      EXPECT_EQ(cmdUI.m_checked, want.checked) << row.showType << " " << want.id;
    }
  }
  std::unique_ptr<CMenu> menu = pane->BuildPaneMenu();
  ASSERT_NE(menu, nullptr);
  for (UINT id : {9221u, 9222u, 9223u, 9224u, 9225u, 9226u, 6105u, 6115u}) EXPECT_TRUE(menu->ContainsCommand(id)) << id;
}

TEST_F(MatchReportPaneTest, ReorderedAccountsKeepTheFeedAndAnAddedOneSubscribesAllAgain) {
  OpenPanes({{"1234567", "7654321"}});
  CMatchReportPaneWnd* pane = Pane(0);
  ASSERT_NE(pane, nullptr);
  ReportMessage message("RPT1", "1234567");
  StockLine line;
  ASSERT_EQ(message.Feed(1, {line.Text()}), 1);
  pane->SendMessage(WM_TRADE_MSG_NOTIFY, HVM_NOTIFY_RECORDS, reinterpret_cast<LPARAM>(message.Symbol()));
  ASSERT_EQ(pane->GetGrid()->GetItems().GetSize(), 1);

  // The pane's own data is copied before it is changed, because ApplySettingsCopy must still find
  // the old accounts in the pane to compare with.
  CMatchReportModeData reordered;
  reordered.Copy(*pane->GetMatchReportModeData());
  std::vector<std::string> swapped = {"7654321", "1234567"};
  reordered.SetAccounts(&swapped);
  // The accounts are compared without regard to their order, so the swap keeps both the
  // subscriptions and the item already shown.
  pane->ApplySettingsCopy(reordered);
  EXPECT_EQ(pane->GetGrid()->GetItems().GetSize(), 1) << "the same accounts: nothing subscribed anew";

  CMatchReportModeData added;
  added.Copy(reordered);
  std::vector<std::string> three = {"7654321", "1234567", "1111111"};
  added.SetAccounts(&three);
  pane->ApplySettingsCopy(added);
  EXPECT_EQ(pane->GetGrid()->GetItems().GetSize(), 0) << "another account: the grid starts again";
  for (const char* channel : {"RPT1", "RPT2"})
    for (const char* account : {"1234567", "7654321"})
      EXPECT_EQ(stockMgr.GetReportSubscriptionCount(channel, account), 1) << channel << " " << account;
  EXPECT_EQ(pane->GetChannels(), (std::vector<std::string>{"RPT1", "RPT2"}));
}

// The marquee through its interface, as the pane uses it: whichever class is registered under its name.
TEST_F(MatchReportPaneTest, TheMarqueeShowsTheAcceptedRecordsInsteadOfTheGridAndKeepsTheSpeed) {
  // View type 1 opens the pane with the marquee in front.
  OpenPanes({{"1234567"}}, 1);
  CMatchReportPaneWnd* pane = Pane(0);
  ASSERT_NE(pane, nullptr);
  IMatchReportMarquee* marquee = pane->GetMarquee();
  ASSERT_NE(marquee, nullptr);
  CWnd* window = marquee->GetMarqueeWnd();
  ASSERT_NE(window->GetSafeHwnd(), nullptr);
  EXPECT_EQ(window->GetDlgCtrlID(), 9194);
  EXPECT_TRUE(window->IsWindowVisible());
  // The grid exists but is hidden. It goes on collecting, as the equal item counts further down
  // show.
  EXPECT_FALSE(pane->GetGrid()->IsWindowVisible());
  CRect client, place;
  pane->GetClientRect(&client);
  window->GetClientRect(&place);
  EXPECT_EQ(place.Width(), client.Width()) << "the marquee fills the pane";
  EXPECT_EQ(place.Height(), client.Height());

  // The second feed is of an account the pane doesn't have, so the count stays at 1 and serial 2
  // never appears in the strip.
  const struct {
    const char* account;
    int serial;
    int items;
  } feeds[] = {{"1234567", 1, 1}, {"7654321", 2, 1}, {"1234567", 3, 2}};
  for (const auto& feed : feeds) {
    SCOPED_TRACE(feed.serial);
    ReportMessage message("RPT1", feed.account);
    StockLine line;
    line.account = std::atoi(feed.account);
    line.serial = feed.serial;
    line.time = 90000 + feed.serial;
    ASSERT_EQ(message.Feed(1, {line.Text()}), 1);
    pane->SendMessage(WM_TRADE_MSG_NOTIFY, HVM_NOTIFY_RECORDS, reinterpret_cast<LPARAM>(message.Symbol()));
    EXPECT_EQ(marquee->GetItemCount(), feed.items);
  }
  EXPECT_EQ(marquee->GetItemCount(), pane->GetGrid()->GetItems().GetSize());

  // The strip takes one fill after another, the newest first, in fill items of their own.
  auto* strip = dynamic_cast<CMarqMatchReport*>(window);
  ASSERT_NE(strip, nullptr) << "the real fills marquee under its name";
  // Walks the strip's groups in order and gathers the serials of the fills. Items of other kinds
  // and records that carry a note are passed over.
  auto serials = [strip] {
    std::vector<int> shown;
    for (int g = 0; g < strip->GetGroupCount(); ++g)
      for (const auto& item : strip->GetGroup(g))
        if (const auto* fill = dynamic_cast<const CMarqMatchReportItem*>(item.get());
            fill != nullptr && fill->GetRecord().Note.empty())
          shown.push_back(fill->GetRecord().Serial);
    return shown;
  };
  // Read before the wait, so that the comparison after it shows that the strip has moved.
  const int offset = strip->GetOffset();
  // The strip takes its items as it runs, not when the notice arrives, so the test waits up to 20
  // seconds for both.
  ASSERT_TRUE(SpinUntil([&] { return serials().size() >= 2; }, 20000)) << "the strip takes the fills";
  const std::vector<int> shown = serials();
  // The first two entries are compared, so anything the strip has taken after them does not
  // matter.
  EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 2), (std::vector<int>{3, 1}));
  EXPECT_NE(strip->GetOffset(), offset) << "the strip moves";
  // A right click over a fill opens the pane's own menu (its view commands), not an item menu.
  std::vector<UINT> menuIds;
  // The responder stands in for the menu on the screen: it notes the commands and answers 0, as if
  // nothing was chosen. The former one is put back below, since this one refers to the local
  // menuIds.
  CMenu::TrackResponder before = CMenu::SetTrackResponder([&](const CMenu& menu) {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) menuIds.push_back(menu.GetMenuItemID(i));
    return 0u;
  });
  // The strip is stopped so that the item found by the search is still under the point when the
  // click arrives.
  strip->SetFreeze(1);
  CRect stripRect;
  strip->GetClientRect(&stripRect);
  // x stays -1 until an item is hit. Both loops test it, so the search ends at the first hit.
  CPoint over(-1, stripRect.Height() / 2);
  for (int x = 0; x < stripRect.Width() && over.x < 0; ++x)
    for (int y = 0; y < stripRect.Height() && over.x < 0; ++y)
      if (strip->HitTestItem(x, y, nullptr, nullptr)) over = CPoint(x, y);
  ASSERT_GE(over.x, 0) << "a fill's symbol lies in view";
  // WM_CONTEXTMENU carries screen coordinates, while the hit test works in the strip's own.
  ClientToScreen(strip->GetSafeHwnd(), &over);
  strip->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(strip->GetSafeHwnd()), MAKELPARAM(over.x, over.y));
  CMenu::SetTrackResponder(before);
  strip->SetFreeze(0);
  EXPECT_NE(std::find(menuIds.begin(), menuIds.end(), 9226u), menuIds.end()) << "menu 9220's view items";
  EXPECT_NE(std::find(menuIds.begin(), menuIds.end(), 9225u), menuIds.end());
  // The topic read again: the marquee starts again from what the grid keeps.
  ReportMessage header("RPT1", "1234567");
  pane->SendMessage(WM_TRADE_MSG_NOTIFY, HVM_NOTIFY_HEADER, reinterpret_cast<LPARAM>(header.Symbol()));
  // Both fills belong to the topic read again, so nothing is left to start from.
  EXPECT_EQ(marquee->GetItemCount(), 0);

  for (UINT command : {9223u, 9221u}) {
    pane->SendMessage(WM_COMMAND, command, 0);
    // Command 9223 gives option 3 and 9221 option 1. The table of steps counts from 0, so they use
    // its entries 2 and 0.
    EXPECT_EQ(marquee->GetSpeed(), static_cast<int>(command - 9220));
    EXPECT_EQ(strip->GetMarqueeData().GetSpeed(), CMarqueeData::kOptionSpeeds[command - 9221])
        << "options 1, 2, 3 step as speeds 0, 3, 6";
  }
  // A dragged splitter bar stops it; the drag's end lets it go on.
  pane->OnSuspend(TRUE);
  // Freeze answers the state it replaces: TRUE shows that the suspend had stopped the marquee, and
  // the second call finds it already running.
  EXPECT_TRUE(marquee->Freeze(FALSE));
  EXPECT_FALSE(marquee->Freeze(FALSE));
  pane->SendMessage(WM_COMMAND, 9225, 0);
  EXPECT_FALSE(window->IsWindowVisible());
  EXPECT_TRUE(pane->GetGrid()->IsWindowVisible());
}

// A system page set keeps its fills pane's accounts in MatchReport.xml: read at the start (a file that does not
// read leaves the page's own), written when the settings change the accounts.
TEST_F(MatchReportPaneTest, ASystemPageSetReadsAndWritesItsAccountsInMatchReportXml) {
  ScopedBaseFolder base;
  TempFolder install{"matchreport-file"};
  // Puts the settings under the temporary folder, so MatchReport.xml is read and written there.
  ASSERT_TRUE(CConfig::SetBaseFolder(install.Path()));
  // Connects the settings file to the panes; the handler is shared by the process and is taken out
  // again at the end of the test.
  InstallMatchReportFile();
  const std::string path = CConfig::GetMatchReportPath();
  // Opening a stream for writing does not create missing folders.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  // In the file each account has the broker in front: VK011111111 is VK01 and 1111111. The second
  // row's text breaks off, so the account passed to OpenPanes remains.
  const struct {
    const char* file;
    std::vector<std::string> accounts;
  } rows[] = {
      {"<?xml version=\"1.0\"?><Page BID=\"VK01\" Accounts=\"VK011111111,VK012222222\"/>", {"1111111", "2222222"}},
      {"<Page BID=", {"1234567"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.file);
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before the page reads it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << row.file;
    OpenPanes({{"1234567"}}, 0, true);
    CMatchReportPaneWnd* pane = Pane(0);
    ASSERT_NE(pane, nullptr);
    std::vector<std::string> accounts;
    ASSERT_TRUE(pane->GetMatchReportModeData()->GetAccounts(&accounts));
    EXPECT_EQ(accounts, row.accounts);
    // The accounts from the file are the ones subscribed, not merely shown in the settings.
    EXPECT_EQ(stockMgr.GetReportSubscriptionCount("RPT1", row.accounts[0]), 1);
    // Ends the page with its subscriptions, so the next row reads the file afresh and its count
    // starts from 0.
    page->DestroyWindow();
  }
  // The file still holds the broken text of the last row, so the pane starts with its own account
  // again.
  OpenPanes({{"1234567"}}, 0, true);
  CMatchReportModeData changed;
  changed.Copy(*Pane(0)->GetMatchReportModeData());
  std::vector<std::string> two = {"1234567", "7654321"};
  changed.SetAccounts(&two);
  Pane(0)->ApplySettingsCopy(changed);
  std::string broker;
  std::vector<std::string> stored;
  // Reads the file back through the configuration, which splits off the broker. The raw text is
  // checked as well, for the broker in front of each account.
  ASSERT_TRUE(CConfig::LoadMatchReport(broker, stored));
  EXPECT_EQ(broker, "VK01");
  EXPECT_EQ(stored, two);
  std::ifstream in(path);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("VK011234567,VK017654321"), std::string::npos) << text;
  CConfig::SetMatchReportHandler({});
}

}  // namespace

// A fill item of the fills marquee: its parts one after another from x = 50, the price measured with its mark,
// and a price at the symbol's limit up on a block of the up colour in the limit-up text colour (the limit down
// on the down colour); other prices stand on the ground.
TEST(MarqMatchReportItemTest, ItsPartsFollowOneAnotherAndALimitPriceStandsOnTheUpOrDownBlock) {
  // This test has no fixture, so it loads the colours itself.
  CColorSet::SetResourceFolder(std::string(VK_SOURCE_DIR) + "/res/colors");
  ASSERT_TRUE(CColorSet::LoadFromResource(IDR_COLORSET));
  CColorSet colors;
  ASSERT_TRUE(colors.LoadScheme(0));
  struct Row {
    const char* name;
    int price;
    int block;  // the colour-table entry behind the price, 0 for none
  };
  // 6600 equals the first reference price set below and 5400 the second; 6000 lies between them
  // and gets no block.
  const Row kRows[] = {{"at the limit up", 6600, CLR_UP}, {"at the limit down", 5400, CLR_DOWN}, {"between", 6000, 0}};
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    CMatchReportShowItem fill;
    fill.TimeText = "09:01:02";
    fill.AccountText = "9801234";
    fill.Name = "台積電";
    fill.SideText = "買進";
    fill.MarketText = "上市";
    fill.Price = row.price;
    fill.PriceText = std::to_string(row.price / 100) + ".00";
    fill.QuantityText = "1";
    fill.RefPrice1 = 6600;
    fill.RefPrice2 = 5400;
    fill.SideCode = 1;
    EXPECT_EQ(CMarqMatchReportItem::PriceFill(fill), row.block);
    CMarqMatchReportItem item;
    item.SetItem(fill);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 600, 40));
    dc.SelectObject(&bitmap);
    // The parts have no places before Measure, so it comes before the rectangles are read and
    // before Draw.
    item.Measure(&dc, CFontRef(), CFontRef());
    EXPECT_EQ(item.GetTimeRect().left, 50);
    const CRect price = item.GetPriceRect();
    // The text is measured by itself for comparison; what the part has beyond it is the room for
    // the mark.
    EXPECT_GT(price.Width(), dc.GetTextExtent(fill.PriceText).cx) << "the price keeps room for its mark";
    EXPECT_EQ(item.GetWidth(), item.GetExtraRect().right);
    // The ground is painted first, so the pixels counted below come from a known background and
    // from what the item draws.
    dc.FillSolidRect(CRect(0, 0, 600, 40), colors.GetColor(CLR_BACKGROUND));
    item.Draw(&dc, &colors, CRect(0, 0, 600, 40), 0, 0, 0, nullptr, nullptr);
    int block = 0, limitText = 0;
    for (int y = price.top; y < price.bottom; ++y)
      for (int x = price.left; x < price.right; ++x) {
        const COLORREF pixel = dc.GetPixel(x, y);
        // Without a block the entry is 0, which means none here, so it is not looked up as a
        // colour.
        block += row.block != 0 && pixel == colors.GetColor(row.block) ? 1 : 0;
        limitText += pixel == colors.GetColor(CLR_LIMIT_UP) ? 1 : 0;
      }
    if (row.block != 0) {
      // A third of the area is enough, since the text and the mark cover part of the block.
      EXPECT_GT(block, price.Width() * price.Height() / 3) << "the block";
      EXPECT_GT(limitText, 0) << "the limit's text colour";
    } else {
      EXPECT_EQ(limitText, 0);
    }
  }
}
