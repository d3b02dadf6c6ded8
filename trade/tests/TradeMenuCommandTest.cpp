// The trade menu commands of a real main frame (offscreen) and its current trade pane: a "CMD" item posts its
// footer as a frame command, a handler item runs its handler class (web addresses only reach the desktop
// browser), a location opens its group and view of the trade workspace, and 9980 opens the trade bridge's web
// entry.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ext/trade/KvtAppProp.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/MainFrameServices.h"
#include "frame/MenuCustomHandler.h"
#include "frame/TradePaneManager.h"
#include "frame/TradeWorkspaceIds.h"
#include "frame/tests/PageTestSupport.h"
#include "platform/core/StrFormat.h"
#include "ext/ui/IEBrowserWnd.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/Spin.h"
#include "trade/KvtView.h"
#include "trade/TradeMenuBuilder.h"
#include "trade/tests/KeepingTradeView.h"
#include "trade/tests/OneTradeService.h"
#include "trade/tests/TradeFrameServices.h"

namespace {

constexpr const char* kMenuFrameKey = "Software\\Veska\\Terminal\\TEST\\1";
constexpr const char* kMenuTSID = "VESKA";
constexpr const char* kWebEntry = "https://broker.example/entry";

const char* const kMenuLayout = R"(<YVConfig><GroupDocs InitDoc='500' ClassBarLayoutHandler='CTradeBarLayout'>
  <GroupDoc ID='500' type='1' ViewCount='2'>
    <View-0 Class='CKeepingTradeView'/><View-1 Class='CKeepingTradeView'/>
  </GroupDoc>
  <GroupDoc ID='501' type='2' ViewCount='2'>
    <View-0 Class='CKeepingTradeView'/><View-1 Class='CKeepingTradeView'/>
  </GroupDoc>
</GroupDocs></YVConfig>)";

// The command-bar items, ids 9780 on: a frame command (entering the trade workspace) and handler items.
std::string CommandBarMenu() {
  return StrFormat(R"(<YVConfig><TradeMenu2007>
  <MenuItem Text='Go' Url='0,0' Param='CMD' Footer='%u'/>
  <MenuItem Text='Web' Url='0,0' Param='https://broker.example/ipo' Footer='12' Class='CMenuPurchaseHandler'/>
  <MenuItem Text='File' Url='0,0' Param='file:///etc/passwd' Footer='13' Class='CMenuPurchaseHandler'/>
  <MenuItem Text='Script' Url='0,0' Param='javascript:alert(1)' Footer='14' Class='CMenuPurchaseHandler'/>
  <MenuItem Text='Unknown' Url='0,0' Param='https://broker.example/u' Footer='15' Class='CNoSuchHandler'/>
  <MenuItem Text='NotHandler' Url='0,0' Param='https://broker.example/n' Footer='16' Class='CKeepingTradeView'/>
  <MenuItem Text='NoClass' Url='0,0' Param='https://broker.example/x' Footer='17'/>
  <MenuItem Text='Place' Url='501,1'/>
</TradeMenu2007></YVConfig>)",
                   kCmdFirstWorkspace + kTradeWorkspaceKey);
}

const char* const kClassicMenu = R"(<YVConfig><TradeMenu><Trade Text='Trade'>
  <PopupMenu Text='P'><MenuItem Text='Stock' Url='500,1'/><MenuItem Text='Futures' Url='501,1'/></PopupMenu>
</Trade></TradeMenu></YVConfig>)";

class TradeMenuCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    REGISTER_RUNTIME_CLASS(CKvtView);
    REGISTER_RUNTIME_CLASS(CKeepingTradeView);
    REGISTER_RUNTIME_CLASS(CMenuPurchaseHandler);
    ASSERT_TRUE(service_.Start(kMenuTSID, 1 | 2 | 4));
    ASSERT_TRUE(layout_.InitAppDataFromText(1 | 2 | 4, kMenuTSID, kMenuLayout));
    MainFrameServices services = TradeFrameServices(&layout_);
    services.trade.tradeWebEntryLink = [this](std::string& link) {
      link = webEntry_;
      return !webEntry_.empty();
    };
    services.pages.pageOpening = [this](int, const std::string& link) { opened_.push_back(link); };
    services.login.isServiceConnected = [this] { return connected_; };
    SetMainFrameServices(std::move(services));
    SetModalResponderRequired(true);
    // The program's part: the sealed block for the broker's https pages, none for any other address.
    MenuHandlerServices handlers;
    handlers.sealedBlock = [](const std::string& url, std::string& headers) -> std::optional<std::string> {
      if (url.rfind("https://broker.example/", 0) != 0) return std::nullopt;
      headers = "X-YV-Sealed: 1\r\n";
      return std::string("sealed");
    };
    SetMenuHandlerServices(std::move(handlers));
    frame_ = ShowTestMainFrame(new CMainFrame(), 1, kMenuFrameKey);
    ASSERT_NE(frame_, nullptr);
    ASSERT_NE(frame_->GetTradePaneManager(), nullptr);
    pane_ = frame_->GetTradePaneManager()->FindPane(-1);
    ASSERT_NE(pane_, nullptr);
  }
  void TearDown() override {
    if (frame_ != nullptr) frame_->DestroyWindow();
    TakeBrowsed();
    SetMenuHandlerServices({});
    SetModalResponderRequired(false);
    SetMainFrameServices({});
  }
  CTradePaneManager* Manager() const { return frame_->GetTradePaneManager(); }
  std::pair<int, int> Place() {
    SpinFor(20);
    auto* view = dynamic_cast<CKvtView*>(frame_->GetTradeGroupWindow());
    return view != nullptr ? std::make_pair(view->GetGroupIndex(), view->GetSelectedTab()) : std::make_pair(-1, -1);
  }

  MainFrameTestWorld world_{"trade-menu-"};
  OneTradeService service_;
  CKvtAppProp layout_{TRUE};
  CMainFrame* frame_ = nullptr;
  CTradePane* pane_ = nullptr;
  // The addresses the program's browser windows opened since the last call, closed again.
  static std::vector<std::string> TakeBrowsed() {
    std::vector<std::string> urls;
    for (CIEBrowserWnd* wnd : CIEBrowserWnd::OpenWindows()) {
      urls.push_back(wnd->GetRequestedUrl());
      wnd->DestroyWindow();
    }
    return urls;
  }
  std::vector<std::string> opened_;
  std::string webEntry_;
  bool connected_ = true;
};

TEST_F(TradeMenuCommandTest, ACmdItemPostsItsFooterAsAFrameCommand) {
  std::vector<TradeMenuControl> controls;
  ASSERT_TRUE(BuildCommandBarControls(CommandBarMenu(), &controls, &pane_->GetMenuMaps()));
  ASSERT_EQ(frame_->GetCurWorkspace(), 0);
  EXPECT_FALSE(Manager()->RunCmdItem(9780, "cmd")) << "only the exact parameter";
  EXPECT_FALSE(Manager()->RunCmdItem(9787, "CMD")) << "a location item has no handler record";
  SpinFor(20);
  EXPECT_EQ(frame_->GetCurWorkspace(), 0);
  EXPECT_TRUE(Manager()->RunCmdItem(9780, "CMD"));
  SpinFor(20);
  EXPECT_EQ(frame_->GetCurWorkspace(), kTradeWorkspaceKey) << "the footer, posted to the frame, entered the workspace";
}

TEST_F(TradeMenuCommandTest, HandlerItemsOpenOnlyWebAddressesInTheProgramsBrowser) {
  std::vector<TradeMenuControl> controls;
  ASSERT_TRUE(BuildCommandBarControls(CommandBarMenu(), &controls, &pane_->GetMenuMaps()));
  struct Row {
    UINT id;
    BOOL ran;
    const char* browsed;  // null: nothing reaches the browser
  };
  const Row rows[] = {
      {9781, TRUE, "https://broker.example/ipo"},
      {9782, TRUE, nullptr},                      // file: is refused
      {9783, TRUE, nullptr},                      // javascript: is refused
      {9784, TRUE, "https://broker.example/u"},   // an unknown class falls back to the purchase handler
      {9785, TRUE, nullptr},                      // a class that is no menu handler runs nothing
      {9786, FALSE, nullptr},                     // no class: not a handler item
      {9787, FALSE, nullptr},                     // a location
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    TakeBrowsed();
    EXPECT_EQ(Manager()->RunHandlerItem(row.id, std::string()), row.ran);
    if (row.browsed == nullptr) {
      EXPECT_TRUE(TakeBrowsed().empty());
    } else {
      EXPECT_EQ(TakeBrowsed(), std::vector<std::string>{row.browsed});
    }
  }
  // Through the frame's command road, with the item's own parameter in place of the footer's.
  TakeBrowsed();
  EXPECT_TRUE(Manager()->RunHandlerItem(9781, "https://broker.example/other"));
  EXPECT_EQ(TakeBrowsed(), std::vector<std::string>{"https://broker.example/other"});
  TakeBrowsed();
  frame_->SendMessage(WM_COMMAND, 9781, 0);
  EXPECT_EQ(TakeBrowsed(), std::vector<std::string>{"https://broker.example/ipo"});
}

TEST_F(TradeMenuCommandTest, ALocationOpensItsGroupAndViewInTheTradeWorkspace) {
  std::vector<TradeMenuEntry> bar;
  ASSERT_TRUE(BuildClassicMenuEntries(kClassicMenu, &bar, &pane_->GetMenuMaps()));
  DWORD location = 0;
  ASSERT_TRUE(Manager()->GetMenuLocation(9781, &location));
  EXPECT_EQ(location, static_cast<DWORD>(MAKELONG(501, 1)));
  ASSERT_EQ(frame_->GetCurWorkspace(), 0);
  frame_->SendMessage(WM_COMMAND, 9781, 0);
  EXPECT_EQ(frame_->GetCurWorkspace(), kTradeWorkspaceKey) << "a menu of any workspace opens the trade one";
  EXPECT_EQ(Place(), std::make_pair(1, 1));
  frame_->SendMessage(WM_COMMAND, 9780, 0);
  EXPECT_EQ(Place(), std::make_pair(0, 1));
  // An id the build did not give changes nothing.
  frame_->SendMessage(WM_COMMAND, 9790, 0);
  EXPECT_EQ(Place(), std::make_pair(0, 1));
}

TEST_F(TradeMenuCommandTest, TheTradeViewsRunTheirMenuHandlersAsTheMenusDo) {
  frame_->SendMessage(WM_COMMAND, kCmdFirstWorkspace + kTradeWorkspaceKey, 0);
  auto* view = dynamic_cast<CKvtView*>(frame_->GetTradeGroupWindow());
  ASSERT_NE(view, nullptr);
  struct Row {
    const char* className;
    const char* text;
    bool browsed;
  };
  const Row rows[] = {
      {"", "https://broker.example/a", true},                  // no name: the purchase handler
      {"CNoSuchHandler", "https://broker.example/b", true},    // unknown: the purchase handler
      {"CMenuPurchaseHandler", "http://broker.example/c", false},  // the signed-in block goes to https alone
      {"CMenuPurchaseHandler", "file:///etc/passwd", false},
      {"CKeepingTradeView", "https://broker.example/d", false},  // not a menu handler: nothing runs
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.className);
    TakeBrowsed();
    view->RunMenuHandler(21, row.text, row.className);
    EXPECT_EQ(TakeBrowsed(), row.browsed ? std::vector<std::string>{row.text} : std::vector<std::string>());
  }
}

TEST_F(TradeMenuCommandTest, TheTradeServerEntryOpensTheBridgesWebEntryWhenItGivesOne) {
  frame_->SendMessage(WM_COMMAND, kTradeServerMenuId, 0);
  EXPECT_TRUE(opened_.empty()) << "no link, nothing opened";
  webEntry_ = kWebEntry;
  // The test world has no web page to show it in: the frame says so, after it took the link.
  ModalResponder previous = SetModalResponder([](const ModalRequest&) { return IDOK; });
  frame_->SendMessage(WM_COMMAND, kTradeServerMenuId, 0);
  SetModalResponder(previous);
  EXPECT_EQ(opened_, std::vector<std::string>{kWebEntry});
}

TEST_F(TradeMenuCommandTest, TradeMenuCommandsAreAlwaysEnabled) {
  // Without the service connection the frame greys all but a few commands; the trade menus stay.
  connected_ = false;
  for (UINT id : {9780u, 9881u, 9980u, 6911u, 6913u}) {
    CCmdUI cmdUI;
    cmdUI.m_nID = id;
    cmdUI.m_enabled = FALSE;
    frame_->UpdateCommand(cmdUI);
    EXPECT_TRUE(cmdUI.m_enabled) << id;
  }
}

}  // namespace
