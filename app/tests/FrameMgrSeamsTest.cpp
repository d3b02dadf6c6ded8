// What the frame manager's start hands the configuration, the configured menus and the page side from the
// program's own tables: page numbers of the home document and of menu entries into the page-number table, the
// lists of a symbol-list group into the menus and into the play lists' page chooser, the user's exchange order
// into the symbol box's searches, the login's HTML keys and the symbol's entitlement into the symbol menus, and
// the login's order-return class into the page key map. A unit test of the frame manager: the test program
// folder stands in for an installation (TestProgramFolder.h), with a configuration of its own; the login is the
// login service's stored data, and the URL services are made as the start-up makes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/FrameMgr.h"
#include "app/KvcMgr.h"
#include "app/ProgramWiring.h"
#include "app/SymbolPageLink.h"
#include "app/kvApp.h"
#include "config/Config.h"
#include "config/ConfigXmlMgr.h"
#include "config/SysParam.h"
#include "data/StockMgr.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsTestSwitch.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameServices.h"
#include "frame/Monitor.h"
#include "pages/AutoPlayDlg.h"
#include "pages/PageListConstants.h"
#include "pages/PageNoList.h"
#include "pages/SubAutoDlg.h"
#include "pages/modules/KeyBoardMap.h"
#include "pages/modules/ModuleConstants.h"
#include "platform/core/Registry.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PropertySheet.h"
#include "app/tests/FrameMgrTestSupport.h"
#include "app/tests/TestProgramFolder.h"
#include "testsupport/ScopedBaseFolder.h"

namespace fs = std::filesystem;

namespace {

// A menu entry that lists the lists of the symbol-list group "Tech", one with a page number, a home document and
// a module map node with one each.
constexpr const char* kSeamsAppXml = R"(<?xml version="1.0" encoding="utf-8"?>
<Configuration>
  <TopMenu><Menu ID="0" name="Lists">
    <MenuItem Text="Groups" Url="page://Group?%s" ExtType="1" ExtParam="Tech"/>
    <MenuItem Text="Numbered" Url="page://Numbered.kvp" Desc="Numbered page" Code="7"/>
    <MenuItem Text="Plain" Url="page://Plain.kvp" Desc="Plain page"/>
  </Menu></TopMenu>
  <HomeDoc HomeDocModule="page://Home.kvp" Desc="Home pages" Code="3"/>
  <Module><Map ID="1877" Name="Apps" Col="2"><Node Name="Board" Url="page://Board.kvp" Desc="Board page" Code="9"/></Map></Module>
  <SymbolMenu><Menu SymbolType="1">
    <MenuItem Text="Shenzhen page" Url="page://SZ?[VESKA.SYMBOL];HtmlKey=SZ"/>
    <MenuItem Text="Taipei page" Url="page://TW?[VESKA.SYMBOL];HtmlKey=TW"/>
    <MenuItem Text="Symbol page" Url="page://S?[VESKA.SYMBOL]"/>
  </Menu></SymbolMenu>
  <Full><SymbolMenu><Menu SymbolType="1"><MenuItem Text="Full page" Url="page://F?[VESKA.SYMBOL]"/></Menu></SymbolMenu></Full>
</Configuration>)";

// The stored login: HTML key CN (Shenzhen and Shanghai) and the full menu key naming the section above.
constexpr const char* kSeamsLogin =
    "<Result><Data Code=\"0\"><HtmlKey>CN</HtmlKey><FullMenuKey>Full</FullMenuKey></Data></Result>";

class FrameMgrSeamsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    programFolder_.emplace("frameseams");
    dir_ = programFolder_->Path();
    std::ofstream(dir_ / "VESKA.XML") << kSeamsAppXml;
    ASSERT_TRUE(CConfig::SetBaseFolder(dir_.string()));
    CConfig::SetModuleFileName("kv.exe");
    KVSTestReset();
    KVSSetConnState(0);
    previousModal_ = SetModalResponder([](const ModalRequest&) { return IDCANCEL; });
    g_pSysParam->GetUserDefExchOrder(previousOrder_);
    CMonitor::SetSource([] { return std::vector<CRect>{CRect(0, 0, 1600, 1000)}; });
    ASSERT_TRUE(CMonitor::Init());
    // The start as StartFrameManager runs it, with the feed's symbol-list groups in place before the frame
    // builds its menus.
    CreateStockMgr();
    frameMgr_ = new CFrameMgr(theApp, KvcMgr());
    ASSERT_TRUE(frameMgr_->Init(0));
    WireMainFrames(*frameMgr_);
    CKVSymbolListMgr* lists = g_pStockMgr->GetSymbolListMgr();
    ASSERT_NE(lists, nullptr);
    lists->AddGroup(kGroupNormal, "Tech", "Chips", {"2330.TW"});
    lists->AddGroup(kGroupNormal, "Tech", "Screens", {"2409.TW"});
    frameMgr_->SetStartFrameCap(1);
    ASSERT_TRUE(frameMgr_->CreateMainFrames(0, nullptr));
    frame_ = frameMgr_->GetMainFrame(0);
    ASSERT_NE(frame_, nullptr);
  }
  void TearDown() override {
    CConfig::SetModuleFileName(std::string());  // the program's own name again for the tests after
    CloseFrameManager(frameMgr_);
    theApp.ForgetRun();  // the order-return account type and the URL services
    if (g_pStockMgr != nullptr && g_pStockMgr->GetSymbolListMgr() != nullptr)
      g_pStockMgr->GetSymbolListMgr()->ClearGroups();
    CPageNoList::ClearSystem();
    CPageNoList::ClearFallback();
    g_pSysParam->SetUserDefExchOrder(previousOrder_);
    SetModalResponder(previousModal_);
    CMonitor::SetSource({});
    KVSSetConnState(0);
    KVSFini();
    KVSTestReset();
    programFolder_.reset();
  }

  static std::vector<std::string> Captions(const CMenu& menu) {
    std::vector<std::string> captions;
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
      captions.push_back(menu.GetMenuString(static_cast<UINT>(i), MF_BYPOSITION));
    return captions;
  }

  std::optional<TestProgramFolder> programFolder_;
  fs::path dir_;
  ScopedBaseFolder base_;  // the install folder as the test found it
  std::vector<UINT> previousOrder_;
  CFrameMgr* frameMgr_ = nullptr;
  CMainFrame* frame_ = nullptr;
  ModalResponder previousModal_;
};

TEST_F(FrameMgrSeamsTest, TheConfigurationsPageNumbersReachThePageNumberTable) {
  struct Row {
    int number;
    bool set;
    const char* address;
    const char* name;
  };
  const Row rows[] = {
      {3, true, "page://Home.kvp", "Home pages"},         // the home document's Code
      {7, true, "page://Numbered.kvp", "Numbered page"},  // the menu entry's Code, from the frame's menu build
      {9, true, "page://Board.kvp", "Board page"},        // a module map node's Code
      {8, false, "", ""},                                 // a number nothing configures
  };
  for (const Row& row : rows) {
    std::string address, name;
    EXPECT_EQ(CPageNoList::Get(row.number, address, name) != FALSE, row.set) << row.number;
    EXPECT_EQ(address, row.address) << row.number;
    EXPECT_EQ(name, row.name) << row.number;
  }
  // A load of the configuration empties the configured numbers before it sets them again.
  CPageNoList::SetSystem(8, "page://Stale.kvp", "Stale");
  ASSERT_TRUE(ConfigXmlMgr().Load());
  std::string address, name;
  EXPECT_FALSE(CPageNoList::Get(8, address, name));
  EXPECT_TRUE(CPageNoList::Get(3, address, name));
}

TEST_F(FrameMgrSeamsTest, TheConfiguredMenuListsTheGroupsListsAndShowsPageNumbers) {
  const CMenu* menu = frame_->GetConfigMenus().GetMenu(0);
  ASSERT_NE(menu, nullptr);
  const std::vector<std::string> captions = Captions(*menu);
  for (const char* caption : {"Chips", "Screens", "Numbered [07]", "Plain"})
    EXPECT_NE(std::find(captions.begin(), captions.end(), caption), captions.end()) << caption;
  EXPECT_EQ(std::find(captions.begin(), captions.end(), "Groups"), captions.end()) << "the group entry is expanded";
}

TEST_F(FrameMgrSeamsTest, ThePlayListsPageChooserListsTheGroupsListsOfItsMenuSource) {
  std::vector<std::string> texts;
  SetModalResponder([&texts](const ModalRequest& request) {
    if (auto* list = dynamic_cast<CAutoPlayDlg*>(request.dialog)) {
      list->SendMessage(WM_COMMAND, static_cast<WPARAM>(IDC_PAGELIST_BUTTON1), 0);  // a new list
      return IDCANCEL;
    }
    if (auto* sheet = dynamic_cast<CPropertySheet*>(request.dialog)) {
      if (auto* chooser = dynamic_cast<CSubAutoDlg*>(sheet->GetPage(0))) {
        chooser->ShowSource(kPlaySourceMenuFirst);
        CTreeCtrl& tree = chooser->GetTree();
        for (HTREEITEM at = tree.GetRootItem(); at != nullptr; at = tree.GetNextItemInOrder(at))
          texts.push_back(tree.GetItemText(at));
      }
    }
    return IDCANCEL;
  });
  const MainFrameServices& services = GetMainFrameServices();
  ASSERT_TRUE(services.pages.runAutoPlayDialog);
  services.pages.runAutoPlayDialog(frame_, 0);
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{"Chips", "Numbered page", "Plain page", "Screens"}));
}

TEST_F(FrameMgrSeamsTest, ASymbolSearchLoadsTheUsersExchangeOrderFirst) {
  const std::vector<UINT> order = {3, 1, 7};
  g_pSysParam->SetUserDefExchOrder(order);
  const MainFrameServices& services = GetMainFrameServices();
  ASSERT_TRUE(services.symbols.symbolSources.loadExchangeOrder);
  services.symbols.symbolSources.loadExchangeOrder();
  EXPECT_EQ(g_pStockMgr->GetSymbolListMgr()->GetDefExchOrder(), order);
}

TEST_F(FrameMgrSeamsTest, ASymbolsMenuFollowsTheLoginsHtmlKeysAndTheSymbolsEntitlement) {
  ASSERT_TRUE(KVSDefaultLogin(kSeamsLogin));
  theApp.CreateUrlServices();
  CSymbolTableMgr* table = g_pStockMgr->GetSymbolTableMgr();
  ASSERT_NE(table, nullptr);
  table->SetAuthorizedExch("TW", TRUE);
  table->SetAuthorizedExch("ZZ", FALSE);
  struct Row {
    const char* id;
    const char* exchange;
    std::vector<std::string> shown;
    std::vector<std::string> left;
  };
  const std::vector<Row> rows = {
      // Entitled: the menu of the login's full menu key.
      {"1111.TW", "TW", {"Full page"}, {"Symbol page"}},
      // Not entitled: the plain menu, with the items of the HTML keys the login holds (CN stands for SZ and SH).
      {"2222.ZZ", "ZZ", {"Shenzhen page", "Symbol page"}, {"Taipei page", "Full page"}},
  };
  for (const Row& row : rows) {
    table->AddSymbol(row.id, row.id);
    table->SetString(row.id, kSymAttrExchange, row.exchange);
    table->SetValue(row.id, kSymbolFieldType, 1);
    std::unique_ptr<CMenu> menu = frame_->CreateSymbolMenuFor(CStockAttr(row.id, 0, 1));
    ASSERT_NE(menu, nullptr) << row.id;
    const std::vector<std::string> captions = Captions(*menu);
    for (const std::string& caption : row.shown)
      EXPECT_NE(std::find(captions.begin(), captions.end(), caption), captions.end()) << row.id << " " << caption;
    for (const std::string& caption : row.left)
      EXPECT_EQ(std::find(captions.begin(), captions.end(), caption), captions.end()) << row.id << " " << caption;
  }
}

TEST_F(FrameMgrSeamsTest, ThePageKeyMapReadsTheLoginsOrderReturnClass) {
  struct Row {
    int accountType;
    bool orderReturnKey;  // "*34" is taken
  };
  const Row rows[] = {{0, false}, {1, true}, {2, true}, {4, false}};
  const std::string key = StrFormat("%c%d", kKeyMapPrefix, kKeyMapOrderReturnCode);
  CKeyBoardMap map;
  ASSERT_TRUE(map.LoadKeyMap(kKeyMapKindPage, 0));
  for (const Row& row : rows) {
    // As the frame manager keeps it at a login.
    theApp.SetOrderReturnAccountType(row.accountType);
    EXPECT_EQ(CKeyBoardMap::GetOrderReturnClass(), row.accountType);
    int number = -1;
    EXPECT_EQ(map.Lookup(key, number) != FALSE, row.orderReturnKey) << row.accountType;
  }
}

}  // namespace
