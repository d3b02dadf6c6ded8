// What the frame manager's start hands the configuration, the configured menus and the page side from the
// program's own tables: page numbers of the home document and of menu entries into the page-number table, the
// lists of a symbol-list group into the menus and into the play lists' page chooser, and the user's exchange
// order into the symbol box's searches. A unit test of the frame manager: the test program folder stands in for
// an installation (TestProgramFolder.h), with a configuration of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/FrameMgr.h"
#include "config/Config.h"
#include "config/ConfigXmlMgr.h"
#include "config/SysParam.h"
#include "data/StockMgr.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsTestSwitch.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameServices.h"
#include "frame/Monitor.h"
#include "pages/AutoPlayDlg.h"
#include "pages/PageListConstants.h"
#include "pages/PageNoList.h"
#include "pages/SubAutoDlg.h"
#include "platform/core/Registry.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PropertySheet.h"
#include "app/tests/FrameMgrTestSupport.h"
#include "app/tests/TestProgramFolder.h"

namespace fs = std::filesystem;

namespace {

// A menu entry that lists the lists of the symbol-list group "Tech", one with a page number, and a home document
// with one.
constexpr const char* kSeamsAppXml = R"(<?xml version="1.0" encoding="utf-8"?>
<Configuration>
  <TopMenu><Menu ID="0" name="Lists">
    <MenuItem Text="Groups" Url="page://Group?%s" ExtType="1" ExtParam="Tech"/>
    <MenuItem Text="Numbered" Url="page://Numbered.kvp" Desc="Numbered page" Code="7"/>
    <MenuItem Text="Plain" Url="page://Plain.kvp" Desc="Plain page"/>
  </Menu></TopMenu>
  <HomeDoc HomeDocModule="page://Home.kvp" Desc="Home pages" Code="3"/>
</Configuration>)";

class FrameMgrSeamsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = PrepareTestProgramFolder("frameseams");
    previousBase_ = CConfig::GetBaseFolder();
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
    frameMgr_ = new CFrameMgr();
    ASSERT_TRUE(frameMgr_->Init(0));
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
    CloseFrameManager(frameMgr_);
    if (g_pStockMgr != nullptr && g_pStockMgr->GetSymbolListMgr() != nullptr) g_pStockMgr->GetSymbolListMgr()->ClearGroups();
    CPageNoList::ClearSystem();
    g_pSysParam->SetUserDefExchOrder(previousOrder_);
    SetModalResponder(previousModal_);
    CMonitor::SetSource({});
    KVSSetConnState(0);
    KVSTestReset();
    CConfig::SetBaseFolder(previousBase_);
    SetRegistryFolder("");
    fs::remove_all(dir_);
  }

  static std::vector<std::string> Captions(const CMenu& menu) {
    std::vector<std::string> captions;
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
      captions.push_back(menu.GetMenuString(static_cast<UINT>(i), MF_BYPOSITION));
    return captions;
  }

  fs::path dir_;
  std::string previousBase_;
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
  ASSERT_TRUE(services.runAutoPlayDialog);
  services.runAutoPlayDialog(frame_, 0);
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{"Chips", "Numbered page", "Plain page", "Screens"}));
}

TEST_F(FrameMgrSeamsTest, ASymbolSearchLoadsTheUsersExchangeOrderFirst) {
  const std::vector<UINT> order = {3, 1, 7};
  g_pSysParam->SetUserDefExchOrder(order);
  const MainFrameServices& services = GetMainFrameServices();
  ASSERT_TRUE(services.symbolSources.loadExchangeOrder);
  services.symbolSources.loadExchangeOrder();
  EXPECT_EQ(g_pStockMgr->GetSymbolListMgr()->GetDefExchOrder(), order);
}

}  // namespace
