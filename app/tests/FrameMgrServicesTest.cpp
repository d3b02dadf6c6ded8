// What the frame manager fills in for its real main frames from the program's own managers: the stock
// manager's lists and symbol table, the configuration's module maps and symbol menus, the login's order-return
// account type, the relogin state, the outside browser, the tray menu at the mouse and the symbol page links.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppConstants.h"
#include "app/FrameMgr.h"
#include "app/ShellConstants.h"
#include "app/SymbolPageLink.h"
#include "app/kvApp.h"
#include "config/ColorSet.h"
#include "config/Config.h"
#include "config/FontMgr2.h"
#include "config/FontSize.h"
#include "config/SysParam.h"
#include "data/StockMgr.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsTestSwitch.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "frame/KVMap.h"
#include "frame/KVToolBar.h"
#include "frame/ListSelector.h"
#include "frame/MapMgr.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/MainFrameServices.h"
#include "frame/Monitor.h"
#include "platform/core/Registry.h"
#include "platform/core/RegistryStore.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/DesktopBrowser.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "app/tests/FrameMgrTestSupport.h"
#include "app/tests/TestProgramFolder.h"
#include "testsupport/ScopedBaseFolder.h"
#include "testsupport/ScopedGlobal.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kServicesAppXml = R"(<?xml version="1.0" encoding="utf-8"?>
<Configuration>
  <TopMenu><Menu ID="0" name="Quotes"><MenuItem Text="Market" Url="page://1"/></Menu></TopMenu>
  <SymbolMenu>
    <Menu SymbolType="1"><MenuItem Text="Stock page" Url="page://11?[VESKA.SYMBOL]"/></Menu>
    <Menu SymbolType="2" SubType="3"><MenuItem Text="Warrant page" Url="page://12"/></Menu>
  </SymbolMenu>
  <Urls><Item Type="0" Url="page://Quote?[VESKA.SYMBOL]" Desc="Quote"/></Urls>
  <Module>
    <Map ID="1877" Name="Apps" Col="2">
      <Node Name="News" Url="http://news.example/"/>
      <Node Name="Board" Url="page://21"/>
    </Map>
  </Module>
</Configuration>)";

class FrameMgrServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    programFolder_.emplace("frameservices");
    dir_ = programFolder_->Path();
    std::ofstream(dir_ / "VESKA.XML") << kServicesAppXml;
    ASSERT_TRUE(CConfig::SetBaseFolder(dir_.string()));
    CConfig::SetModuleFileName("kv.exe");
    KVSTestReset();
    KVSSetConnState(0);
    previousModal_ = SetModalResponder([](const ModalRequest&) { return IDOK; });
    previousTrack_ = CMenu::SetTrackResponder([](const CMenu&) { return 0u; });
    previousBrowser_ = SetDesktopBrowserHandler([this](const std::string& url) {
      opened_.push_back(url);
      return true;
    });
    CMonitor::SetSource([] { return std::vector<CRect>{CRect(0, 0, 1600, 1000)}; });
    ASSERT_TRUE(CMonitor::Init());
    OpenFrameManager(frameMgr_, 1);
    if (HasFatalFailure()) return;
    frame_ = frameMgr_->GetMainFrame(0);
  }
  void TearDown() override {
    CConfig::SetModuleFileName(std::string());  // the program's own name again for the tests after
    CloseFrameManager(frameMgr_);
    SetDesktopBrowserHandler(previousBrowser_);
    CMenu::SetTrackResponder(previousTrack_);
    SetModalResponder(previousModal_);
    CMonitor::SetSource({});
    theApp.ForgetRun();  // the order-return account type and the URL services
    KVSSetConnState(0);
    KVSTestReset();
    programFolder_.reset();
  }

  static const MainFrameServices& Services() { return GetMainFrameServices(); }

  std::optional<TestProgramFolder> programFolder_;
  fs::path dir_;
  ScopedBaseFolder base_;  // the install folder as the test found it
  CFrameMgr* frameMgr_ = nullptr;
  CMainFrame* frame_ = nullptr;
  ModalResponder previousModal_;
  CMenu::TrackResponder previousTrack_;
  DesktopBrowserHandler previousBrowser_;
  std::vector<std::string> opened_;
};

TEST_F(FrameMgrServicesTest, TheStockManagersListsAndSymbolTableAnswerTheFrames) {
  ASSERT_TRUE(Services().symbols.symbolListMgr);
  ASSERT_NE(Services().symbols.symbolListMgr(), nullptr);
  EXPECT_EQ(Services().symbols.symbolListMgr(), g_pStockMgr->GetSymbolListMgr());

  CSymbolTableMgr* table = g_pStockMgr->GetSymbolTableMgr();
  ASSERT_NE(table, nullptr);
  table->AddSymbol("8888.ZZ", "Typed");
  table->SetString("8888.ZZ", kSymAttrExchange, "ZZ");
  table->SetValue("8888.ZZ", kSymbolFieldType, 2);
  table->SetValue("8888.ZZ", kSymbolFieldSubType, 3);
  table->AddSymbol("7777.ZZ", "No type");

  struct Row {
    const char* id;
    bool known;
    int type;
    int subType;
    const char* exchange;
  };
  const Row rows[] = {
      {"8888.ZZ", true, 2, 3, "ZZ"},
      {"7777.ZZ", true, 0, 0, ""},  // known without type fields: type 0
      {"0000.QQ", false, -1, -1, ""},
      {"", false, -1, -1, ""},
  };
  ASSERT_TRUE(Services().symbols.symbolType);
  ASSERT_TRUE(Services().symbols.symbolExchange);
  for (const Row& row : rows) {
    int type = -1;
    int subType = -1;
    EXPECT_EQ(Services().symbols.symbolType(row.id, &type, &subType), row.known) << row.id;
    EXPECT_EQ(type, row.type) << row.id;
    EXPECT_EQ(subType, row.subType) << row.id;
    EXPECT_EQ(Services().symbols.symbolExchange(row.id), row.exchange) << row.id;
  }
}

TEST_F(FrameMgrServicesTest, TheToolBarsListSelectorsWorkOnTheStockManagersLists) {
  // The user's first custom bar of the next frame carries the symbol-list group (stored as the frame keeps it).
  CRegistryStore* store = GetRegistryStore(HKEY_CURRENT_USER);
  ASSERT_NE(store, nullptr);
  const int number = frameMgr_->GetFreeFrameNumber();
  store->SetValue(frameMgr_->GetFrameSettingsKey(number) + "\\CustomBar0", "Data",
                  RegValue::Text(std::to_string(kSymbolGroupPlaceholder)));
  ASSERT_TRUE(store->Save());
  ASSERT_TRUE(frameMgr_->CreateMainFrames(1, nullptr));
  ASSERT_EQ(frameMgr_->GetMainFrameCount(), 2);
  CMainFrame* frame = frameMgr_->GetMainFrame(1);
  CKVToolBar* bar = frame->GetToolBar(3);
  ASSERT_NE(bar, nullptr);
  // A selector needs the list manager to exist at all: without it the bar would carry none.
  CListSelector* selector = bar->GetListSelector();
  ASSERT_NE(selector, nullptr);
  ASSERT_TRUE(selector->IsCreated());
  ASSERT_NE(selector->GetCategoryCombo(), nullptr);
  // The entries follow the active pane's mode: a quote pane (mode 4) telling the frame its list fills them.
  static_cast<IPaneMainFrame*>(frame)->BroadcastListID(4, nullptr);
  EXPECT_GT(selector->GetCategoryCombo()->GetCount(), 0);
}

TEST_F(FrameMgrServicesTest, TheConfiguredSymbolMenuAndModuleMapsReachTheFrame) {
  CSymbolTableMgr* table = g_pStockMgr->GetSymbolTableMgr();
  table->AddSymbol("8888.ZZ", "Stock");
  table->SetValue("8888.ZZ", kSymbolFieldType, 1);
  table->AddSymbol("9999.ZZ", "Unconfigured type");
  table->SetValue("9999.ZZ", kSymbolFieldType, 7);

  // The frame's symbol context menu comes from the configuration's definition of the symbol's type.
  std::unique_ptr<CMenu> menu = frame_->CreateSymbolMenuFor(CStockAttr("8888.ZZ", 0, 1));
  ASSERT_NE(menu, nullptr);
  std::vector<std::string> captions;
  for (int i = 0; i < menu->GetMenuItemCount(); ++i)
    captions.push_back(menu->GetMenuString(static_cast<UINT>(i), MF_BYPOSITION));
  EXPECT_NE(std::find(captions.begin(), captions.end(), "Stock page"), captions.end());
  EXPECT_EQ(frame_->CreateSymbolMenuFor(CStockAttr("9999.ZZ", 0, 7)), nullptr) << "no menu for that type";
  EXPECT_EQ(frame_->CreateSymbolMenuFor(CStockAttr("0000.QQ", 0, 1)), nullptr) << "unknown symbol";

  // The application-links map of the configuration's modules fills the frame's link menu.
  CKVMap map;
  ASSERT_TRUE(Services().menus.moduleMap);
  ASSERT_TRUE(Services().menus.moduleMap(kMapAppMenu, map));
  EXPECT_EQ(map.GetSize(), 2);
  EXPECT_FALSE(Services().menus.moduleMap(4242, map));
  CMenu links;
  ASSERT_TRUE(links.CreatePopupMenu());
  ASSERT_TRUE(frame_->BuildLinkMenu(&links, kMapAppMenu));
  ASSERT_EQ(links.GetMenuItemCount(), 2);
  EXPECT_EQ(links.GetMenuString(0, MF_BYPOSITION), "News");
  EXPECT_EQ(links.GetMenuString(1, MF_BYPOSITION), "Board");
}

TEST_F(FrameMgrServicesTest, ModuleMapsAreReadAgainWithTheMenusAfterALogin) {
  std::ofstream(dir_ / "VESKA.XML") << R"(<?xml version="1.0" encoding="utf-8"?>
<Configuration><Module><Map ID="1877" Name="Apps" Col="2"><Node Name="Only" Url="page://5"/></Map></Module>
</Configuration>)";
  ASSERT_TRUE(Services().menus.reloadConfigMenus);
  Services().menus.reloadConfigMenus();
  CKVMap map;
  ASSERT_TRUE(Services().menus.moduleMap(kMapAppMenu, map));
  ASSERT_EQ(map.GetSize(), 1);
  EXPECT_EQ(map.GetNode(0).name, "Only");
}

TEST_F(FrameMgrServicesTest, ExternalLinksOpenOnlyAsWebAddressesInTheDesktopBrowser) {
  struct Row {
    const char* link;
    bool opened;
    const char* handedOver;
  };
  const Row rows[] = {
      {"ohttp://www.example.com/a?b=1", true, "http://www.example.com/a?b=1"},
      {"OHTTPS://secure.example.com/x", true, "https://secure.example.com/x"},
      {"http://plain.example.com/", true, "http://plain.example.com/"},
      {"ohttp://", false, nullptr},
      {"file:///etc/passwd", false, nullptr},
      {"page://Quote?2330.TW", false, nullptr},
      {"javascript:alert(1)", false, nullptr},
  };
  ASSERT_TRUE(Services().addresses.openExternalLink);
  for (const Row& row : rows) {
    opened_.clear();
    EXPECT_EQ(Services().addresses.openExternalLink(row.link), row.opened) << row.link;
    if (row.handedOver == nullptr) {
      EXPECT_TRUE(opened_.empty()) << row.link;
    } else {
      EXPECT_EQ(opened_, std::vector<std::string>{row.handedOver}) << row.link;
    }
  }
  // The frame's own message: an address without a scheme goes out as a web address.
  opened_.clear();
  const std::string address = "www.example.com/news";
  frame_->SendMessage(WM_OPEN_EXTERNAL_LINK, reinterpret_cast<WPARAM>(address.c_str()), 0);
  EXPECT_EQ(opened_, std::vector<std::string>{"http://www.example.com/news"});
}

TEST_F(FrameMgrServicesTest, TheReloginStateHandsItsSymbolsOverOnce) {
  ASSERT_TRUE(Services().login.isRelogin);
  ASSERT_TRUE(Services().login.takePendingReloginSymbols);
  EXPECT_FALSE(Services().login.isRelogin());
  EXPECT_EQ(Services().login.takePendingReloginSymbols(), "");
  frameMgr_->SetReloginState("2330.TW,2317.TW");
  EXPECT_TRUE(Services().login.isRelogin());
  EXPECT_EQ(Services().login.takePendingReloginSymbols(), "2330.TW,2317.TW");
  EXPECT_FALSE(Services().login.isRelogin());
  EXPECT_EQ(Services().login.takePendingReloginSymbols(), "");
}

TEST_F(FrameMgrServicesTest, TheFramesSettingsOpenTheKeyTheFrameManagerGivesIt) {
  // The frame's settings and bar layout live in the key of its number in the manager's trade-bar state.
  ASSERT_NE(frame_, nullptr);
  EXPECT_TRUE(frame_->GetFrameSettings().IsOpen());
  EXPECT_EQ(frame_->GetFrameSettings().GetTradeBarState(), frameMgr_->GetTradeBarState());
  EXPECT_EQ(frame_->GetFrameSettings().GetFrameIndex(), frame_->GetFrameNumber());
  EXPECT_EQ(frame_->GetFrameSettings().GetKeyPath(), frame_->GetSettingsKey());
}

TEST_F(FrameMgrServicesTest, TheDefaultSymbolPageIsTheConfigurationsWhateverTheUsersOwnPage) {
  theApp.CreateUrlServices();
  ASSERT_NE(g_pSysParam, nullptr);
  ASSERT_TRUE(Services().pages.defaultSymbolPage);
  g_pStockMgr->GetSymbolTableMgr()->AddSymbol("8888.ZZ", "Stock");
  const std::string ownPage0 = g_pSysParam->GetCustomPage0();
  g_pSysParam->SetCustomPage0("Mine");
  // Kind 1 is the configuration's URL item 0 for the symbol before its "|"; it has no item for kind 0.
  EXPECT_EQ(Services().pages.defaultSymbolPage("8888.ZZ|3", 1), "page://Quote?8888.ZZ");
  EXPECT_EQ(Services().pages.defaultSymbolPage("8888.ZZ", 0), "");
  EXPECT_EQ(frame_->GetDefaultSymbolPage("8888.ZZ", 1), "page://Quote?8888.ZZ");
  g_pSysParam->SetCustomPage0(ownPage0);
}

TEST_F(FrameMgrServicesTest, TheOrderReturnAccountTypeIsTheLoginsAndStaysUntilTheNext) {
  ASSERT_TRUE(Services().login.orderReturnAccountType);
  theApp.SetOrderReturnAccountType(4);
  EXPECT_EQ(Services().login.orderReturnAccountType(), 4);
  // A logout keeps it; a login without an order-return server clears it.
  frameMgr_->OnConnStateChanged(0, "");
  EXPECT_EQ(Services().login.orderReturnAccountType(), 4);
  frameMgr_->OnConnStateChanged(kConnStateLoggedIn, "");
  EXPECT_EQ(Services().login.orderReturnAccountType(), 0);
}

TEST_F(FrameMgrServicesTest, WithoutTheIconsRectangleTheTrayMenuOpensAtTheMouse) {
  for (const CPoint& at : {CPoint(300, 200), CPoint(1500, 20)}) {
    ASSERT_TRUE(SetCursorPos(at.x, at.y));
    frameMgr_->SendMessage(WM_SHOW_POPUP_LIST);
    EXPECT_EQ(CMenu::GetLastTrackPoint(), at);
  }
}

TEST_F(FrameMgrServicesTest, SymbolPageLinksComeFromTheUsersPagesOrTheConfiguration) {
  theApp.CreateUrlServices();
  ASSERT_NE(g_pSysParam, nullptr);
  CSymbolTableMgr* table = g_pStockMgr->GetSymbolTableMgr();
  table->AddSymbol("8888.ZZ", "Stock");
  const std::string ownPage0 = g_pSysParam->GetCustomPage0();
  const std::string ownPage1 = g_pSysParam->GetCustomPage1();
  g_pSysParam->SetCustomPage0("");
  g_pSysParam->SetCustomPage1("");
  // Without own pages: the configuration's URL item 0 of the first kind, for the symbol before its "|".
  EXPECT_EQ(theApp.GetSymbolPageLink("8888.ZZ|3", TRUE), "page://Quote?8888.ZZ");
  EXPECT_EQ(theApp.GetSymbolPageLink("8888.ZZ", FALSE), "") << "the configuration has no URL item 1";
  g_pSysParam->SetCustomPage1("Mine");
  EXPECT_EQ(theApp.GetSymbolPageLink("8888.ZZ", FALSE), "page://Mine?8888.ZZ");
  g_pSysParam->SetCustomPage0(ownPage0);
  g_pSysParam->SetCustomPage1(ownPage1);
}

// The application's style sheet: around the pane's size, else the user's default size. A unit test of the
// style macros: it loads the source tree's colour resource itself, as a main frame loads the installation's.
TEST(AppStyleSheetTest, StyleMacrosUseThePaneSizeOrTheUsersDefaultSize) {
  CColorSet::SetResourceFolder(std::string(VK_SOURCE_DIR) + "/res/colors");
  ASSERT_TRUE(CColorSet::LoadFromResource(141));
  CColorSet dark;
  ASSERT_TRUE(dark.LoadScheme(0));
  ScopedSetting<int> defaultSize([] { return CFontMgr2::GetUserDefaultSize(); },
                                 [](const int& size) { CFontMgr2::SetUserDefaultSize(size); }, 16);
  CFontSize pane;
  pane.SetSize(20);
  std::string withDefault;
  std::string withPane;
  EXPECT_TRUE(theApp.ExpandStyleMacros(withDefault, nullptr, &dark));
  EXPECT_TRUE(theApp.ExpandStyleMacros(withPane, &pane, &dark));
  EXPECT_NE(withDefault.find("font-size:16px"), std::string::npos) << withDefault;
  EXPECT_NE(withPane.find("font-size:20px"), std::string::npos) << withPane;
  EXPECT_EQ(withPane.find("[FONTSIZE_"), std::string::npos) << withPane;
  std::string untouched = "left over";
  EXPECT_FALSE(theApp.ExpandStyleMacros(untouched, &pane, nullptr));
  EXPECT_EQ(untouched, "left over");
}

}  // namespace
