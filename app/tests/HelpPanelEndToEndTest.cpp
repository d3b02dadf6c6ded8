// The help panel of the demo's main frame: the help-pane command of the application menu shows it beside the
// page, with the tabs of an ordinary page; its lists tab opens the user's list down to its symbols and sends
// a chosen symbol to the page's active pane, its groups tab sends a group's list, and its arrow narrows the
// pane to a strip. On a web page the panel shows the page's own menu (handed over through the script bridge),
// and an entry chosen there opens its page in the web view.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/HtmlPageScript.h"
#include "data/DataConstants.h"
#include "config/FontMgr2.h"
#include "data/StockMgr.h"
#include "ext/login/KvsConstants.h"
#include "ext/login/KvsProxy.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/ListID.h"
#include "web/ZRHelpTreeDataStockUser.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/ZRPaneManager.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "pages/model/ModeData.h"
#include "pages/panes/PaneWnd.h"
#include "pages/window/PageViewWnd.h"
#include "platform/core/Registry.h"
#include "platform/core/RegistryStore.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "web/HtmlViewWnd.h"
#include "web/WebConstants.h"
#include "web/ZRHelpDialog.h"

namespace {

const bool kHelpPanelEngineSettings = SetTestBrowserEngine();

constexpr DWORD kHelpPanelPageWaitMs = 60000;

class HelpPanelEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kHelpPanelEngineSettings);
    frame_ = program_.StartLoggedIn();
    ASSERT_NE(frame_, nullptr);
    panes_ = frame_->GetDockingPaneManager();
    ASSERT_NE(panes_, nullptr);
    panel_ = dynamic_cast<CZRHelpDialog*>(panes_->GetHelpPanel());
    ASSERT_NE(panel_, nullptr) << "the program registered the panel, the frame made it";
  }

  HTREEITEM FindItem(const std::string& text, bool suffix = false) const {
    CZRHelpTreeCtrl& tree = panel_->GetTree();
    for (HTREEITEM item = tree.GetRootItem(); item != nullptr; item = tree.GetNextItemInOrder(item)) {
      const std::string t = tree.GetItemText(item);
      if (suffix ? t.size() >= text.size() && t.compare(t.size() - text.size(), text.size(), text) == 0 : t == text)
        return item;
    }
    return nullptr;
  }
  // The user's press on an item's label.
  void Press(HTREEITEM item) {
    CZRHelpTreeCtrl& tree = panel_->GetTree();
    CRect label;
    ASSERT_TRUE(tree.EnsureVisible(item));
    ASSERT_TRUE(tree.GetItemRect(item, &label, TRUE));
    tree.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(label.left + 2, label.top + label.Height() / 2));
  }
  std::vector<std::string> TabTexts() {
    std::vector<std::string> texts;
    for (int i = 0; i < panel_->GetTabs().GetItemCount(); ++i) texts.push_back(panel_->GetTabs().GetItemText(i));
    return texts;
  }

  static std::string Ask(CHtmlViewWnd* view, const std::string& call) {
    return HtmlPageAsk(view, call, kHelpPanelPageWaitMs);
  }

  DemoProgram program_{"help-panel"};
  CMainFrame* frame_ = nullptr;
  CZRPaneManager* panes_ = nullptr;
  CZRHelpDialog* panel_ = nullptr;
};

TEST_F(HelpPanelEndToEndTest, TheHelpPaneCommandShowsTheListsTabWhoseSymbolGoesToTheActivePane) {
  ASSERT_TRUE(WaitForDataService());
  CPageViewWnd* page = OpenDemoPage(frame_, "502");
  ASSERT_NE(page, nullptr);
  CPaneWnd* pane = page->GetActivePane();
  ASSERT_NE(pane, nullptr);

  // The application menu's 說明窗格 runs this command.
  EXPECT_FALSE(panes_->IsPaneShown(IDP_ZR_HELP_PANE));
  frame_->SendMessage(WM_COMMAND, kCmdShowHelpPane, 0);
  ASSERT_TRUE(panes_->IsPaneShown(IDP_ZR_HELP_PANE));
  EXPECT_TRUE(panel_->IsWindowVisible());
  EXPECT_EQ(TabTexts(), (std::vector<std::string>{"自選", "類股", "指標", "最愛"})) << "an ordinary page's tabs";
  EXPECT_EQ(panel_->GetCurrentProviderId(), kHelpProviderUserList);
  CRect tree;
  panel_->GetTree().GetClientRect(&tree);
  EXPECT_GT(tree.Height(), 100) << "the tree fills the panel below the tabs";

  // The lists folder, the user's list in it, the list's symbols as name(ID).
  HTREEITEM folder = panel_->GetTree().GetRootItem();
  ASSERT_NE(folder, nullptr);
  EXPECT_EQ(panel_->GetTree().GetItemText(folder), "自選股");
  Press(folder);
  HTREEITEM list = panel_->GetTree().GetChildItem(folder);
  ASSERT_NE(list, nullptr) << "the folder opened";
  EXPECT_EQ(panel_->GetTree().GetItemText(list), "自選股") << "the demo's list";
  Press(list);
  HTREEITEM symbol = FindItem("(2454.TW)", true);
  ASSERT_NE(symbol, nullptr);
  EXPECT_EQ(panel_->GetTree().GetItemText(symbol), "聯發科(2454.TW)");
  EXPECT_EQ(panel_->GetTree().GetImage(symbol), kHelpImageListLeaf);
  Press(symbol);
  std::string shown;
  ASSERT_TRUE(pane->GetSymbol(shown));
  EXPECT_EQ(shown, "2454.TW") << "the page's active pane took the chosen symbol";
  EXPECT_TRUE(panes_->GetUserActivated());

  // The user's lists change on disk (another list saved): the stock manager's notice rebuilds the lists folder
  // with the new list and opens the list that was open again.
  CKVSymbolListMgr* userLists = g_pStockMgr->GetSymbolListMgr();
  ASSERT_NE(userLists, nullptr);
  ASSERT_TRUE(userLists->AddSymbolList("HELP2", 1, "電子", "2317.TW,2308.TW", 0));
  ASSERT_TRUE(userLists->SaveSymbolList());
  g_pStockMgr->SendMessage(kWmSymbolListChanged, kListChangeWParam, kListKindUpdate);
  folder = panel_->GetTree().GetRootItem();
  ASSERT_NE(folder, nullptr);
  EXPECT_EQ(panel_->GetTree().GetItemText(folder), "自選股");
  std::vector<std::string> listed;
  for (HTREEITEM item = panel_->GetTree().GetChildItem(folder); item != nullptr;
       item = panel_->GetTree().GetNextSiblingItem(item))
    listed.push_back(panel_->GetTree().GetItemText(item));
  EXPECT_EQ(listed, (std::vector<std::string>{"自選股", "系統清單", "電子"}));
  EXPECT_NE(FindItem("聯發科(2454.TW)"), nullptr) << "the open list is open again";
  EXPECT_EQ(FindItem("鴻海(2317.TW)"), nullptr) << "the new list stays closed";
  // The market's groups beside the lists go by their names: the exchange's, the warrants' and the futures
  // market's, never by their codes.
  for (const char* name : {"台灣證券", "權證標的股", "期貨市場"}) EXPECT_NE(FindItem(name), nullptr) << name;
  for (const char* code : {"TW", "WRT", "G01010"}) EXPECT_EQ(FindItem(code), nullptr) << code;

  // The groups tab: a sub-group of a group sends that group's list.
  ASSERT_TRUE(panel_->GetTabs().SelectAsUser(1));
  EXPECT_EQ(panel_->GetCurrentProviderId(), kHelpProviderUserGroup);
  EXPECT_EQ(panes_->GetHelpTabForKind(kZRPageKindOrdinary), kHelpProviderUserGroup) << "remembered for the kind";
  CKVSymbolListMgr* lists = g_pStockMgr->GetSymbolListMgr();
  ASSERT_NE(lists, nullptr);
  std::string group;
  std::vector<std::string> subs;
  for (int i = 0; i < lists->GetGroupCount(kGroupNormal) && subs.empty(); ++i) {
    ASSERT_TRUE(lists->GetGroupInfo(kGroupNormal, i, group));
    subs = lists->GetSubGroups(kGroupNormal, group);
  }
  ASSERT_FALSE(subs.empty()) << "the demo market's groups";
  // Groups and sub-groups show the names a person reads, not the market's codes.
  const std::string groupName = lists->GetGroupTitle(kGroupNormal, group);
  const std::string subName = lists->GetSubGroupTitle(kGroupNormal, group, subs.front());
  EXPECT_NE(groupName, group) << "the demo market names its groups";
  EXPECT_EQ(FindItem(group), nullptr) << "no group shows its code";
  HTREEITEM groupItem = FindItem(groupName);
  ASSERT_NE(groupItem, nullptr);
  Press(groupItem);
  HTREEITEM sub = panel_->GetTree().GetChildItem(groupItem);
  ASSERT_NE(sub, nullptr);
  ASSERT_EQ(panel_->GetTree().GetItemText(sub), subName);
  Press(sub);
  CListID* taken = pane->GetCurModeData() != nullptr ? pane->GetCurModeData()->GetListID(0) : nullptr;
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(taken->GetType(), 2);
  EXPECT_EQ(taken->GetText(), group + "," + subs.front());

  // The market adds a group and tells the type changed: the tab's groups of that type are made again, the
  // new one after the others of its type.
  lists->AddGroup(kGroupNormal, "熱門", "今日", {"2330.TW", "2317.TW"});
  std::vector<char> notice(2 + 20, '\0');
  const std::int16_t groupType = kGroupNormal;
  std::memcpy(notice.data(), &groupType, sizeof(groupType));
  std::memcpy(notice.data() + 2, "熱門", std::strlen("熱門"));
  panel_->SendMessage(WM_HQ_DATA_NOTIFY, kHelpNotifyGroupType, reinterpret_cast<LPARAM>(notice.data()));
  std::vector<std::string> roots;
  for (HTREEITEM item = panel_->GetTree().GetRootItem(); item != nullptr;
       item = panel_->GetTree().GetNextSiblingItem(item))
    roots.push_back(panel_->GetTree().GetItemText(item));
  ASSERT_FALSE(roots.empty());
  EXPECT_EQ(roots.front(), "自選股") << "the lists folder stays first";
  const auto hot = std::find(roots.begin(), roots.end(), "熱門");
  ASSERT_NE(hot, roots.end());
  EXPECT_EQ(std::count(roots.begin(), roots.end(), groupName), 1) << "the groups were made again, not added twice";
  EXPECT_LT(std::find(roots.begin(), roots.end(), groupName) - roots.begin(), hot - roots.begin());

  // The arrow narrows the pane to a strip and widens it again.
  CArrowButton& arrow = panel_->GetArrow();
  arrow.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(2, 2));
  arrow.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
  EXPECT_TRUE(panel_->IsCollapsed());
  EXPECT_EQ(arrow.GetDirection(), 3) << "pointing right";
  EXPECT_EQ(panes_->GetHelpPane()->GetDockSize(), kZRHelpPaneCollapsedWidth);
  panel_->OnArrowClicked();
  EXPECT_FALSE(panel_->IsCollapsed());
  EXPECT_EQ(panes_->GetHelpPane()->GetDockSize(), kZRHelpPaneDefaultWidth);
}

TEST_F(HelpPanelEndToEndTest, ThePanelsStateIsKeptInTheFramesKey) {
  CRegistryStore* store = GetRegistryStore(HKEY_CURRENT_USER);
  ASSERT_NE(store, nullptr);
  const std::string key = "Software\\HelpPanelTest";
  panel_->SetTabOrder({0, 1, 2, 3});
  panel_->SelectProvider(kHelpProviderFavorite);
  ASSERT_TRUE(panel_->SaveState(*store, key));
  EXPECT_EQ(store->GetValue(key + "\\Setting", kZRHelpStateValue)->data, "1:0,1,2,3:3");
  EXPECT_EQ(store->GetValue(key + "\\Setting", kZRHelpModeValue)->AsDword(), 3u);

  struct Row {
    const char* state;
    bool tabsVisible;
    std::vector<UINT> order;
    int provider;
    int currentTab;
  };
  const Row rows[] = {
      {"0::2", false, {}, 2, 0},                 // tabs hidden, no order: the notices go to position 0
      {"1:0,,4:4:9", true, {0, 0, 4}, 4, -1},    // an empty number is 0 (one tab fewer than the order); a fourth piece is not read
      {"0:0,4:0", false, {0, 4}, 0, 1},          // tabs hidden: the page menu's position
      {"1:0,1,2,3:3", true, {0, 1, 2, 3}, 3, 3},
  };
  for (const Row& row : rows) {
    ASSERT_TRUE(store->SetValue(key + "\\Setting", kZRHelpStateValue, RegValue::Text(row.state)));
    ASSERT_TRUE(panel_->LoadState(*store, key));
    EXPECT_EQ(panel_->AreTabsVisible() != FALSE, row.tabsVisible) << row.state;
    EXPECT_EQ(panel_->GetTabOrder(), row.order) << row.state;
    EXPECT_EQ(panel_->GetCurrentProviderId(), row.provider) << row.state;
    if (row.currentTab >= 0) {
      EXPECT_EQ(panel_->GetCurrentTab(), row.currentTab) << row.state;
    }
  }
}

TEST_F(HelpPanelEndToEndTest, AWebPagesMenuShowsInThePanelAndAChosenEntryOpensItsPage) {
  ASSERT_TRUE(frame_->OpenPageURL("http://[VESKA.HTMLSERVER]/VESKAWeb/quote.htm?ids=2330.TW", 0));
  CkvView* kv = frame_->GetActiveView();
  auto* view = kv != nullptr ? dynamic_cast<CHtmlViewWnd*>(kv->GetContentWnd()) : nullptr;
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return view->PageQuotes().HasQuoteList() != FALSE; }, kHelpPanelPageWaitMs));
  EXPECT_EQ(TabTexts(), (std::vector<std::string>{"自選", "選單"})) << "a web page's tabs";
  EXPECT_FALSE(view->IsMenuShown());

  // The page's menu: the pane docks with the page-menu tab, the document shows a menu.
  Ask(view, "window.external.SetMenuReplaceRules('[SYM]$2317.TW')");
  Ask(view,
      "window.external.SetMenuXml('<Menu><PopupMenu Text=\"個股\">"
      "<MenuItem Text=\"基本資料\" Url=\"/VESKAWeb/baseinfo.htm?s=[SYM]\" Code=\"11\"/>"
      "<MenuItem Text=\"權證\" Url=\"/VESKAWeb/warrant.htm?s=[SYM]\" Code=\"12\"/></PopupMenu></Menu>')");
  EXPECT_TRUE(view->IsMenuShown());
  EXPECT_TRUE(panes_->IsPaneShown(IDP_ZR_HELP_PANE));
  EXPECT_EQ(panel_->GetCurrentProviderId(), kHelpProviderHtml);
  ASSERT_NE(frame_->GetActiveDocument(), nullptr);
  EXPECT_TRUE(frame_->GetActiveDocument()->IsHelp());
  HTREEITEM folder = FindItem("個股");
  ASSERT_NE(folder, nullptr);

  // The user opens the folder and chooses an entry: the view shows its page, the rules applied. (The warrant
  // page, as it hands the panel no menu of its own: the base page's would replace the one under test.)
  Press(folder);
  HTREEITEM entry = FindItem("權證");
  ASSERT_NE(entry, nullptr);
  Press(entry);
  EXPECT_TRUE(PumpMessagesUntil(
      [&] { return view->GetHtmlCtrl()->GetUrl().find("/VESKAWeb/warrant.htm?s=2317.TW") != std::string::npos; },
      kHelpPanelPageWaitMs))
      << view->GetHtmlCtrl()->GetUrl();
  // The address changes when the page is asked for; its script talks to the panel once it has loaded.
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        return HtmlPageEval(view,
                            "location.href.indexOf('/VESKAWeb/warrant.htm') >= 0 && document.readyState === "
                            "'complete' && typeof (window.external && window.external.SetMenuSelection) === "
                            "'function' ? 'ready' : 'loading'",
                            kHelpPanelPageWaitMs) == "ready";
      },
      kHelpPanelPageWaitMs))
      << "the warrant page loads with the bridge";

  // A code the page hands over selects its entry and opens nothing.
  const std::string before = view->GetHtmlCtrl()->GetUrl();
  EXPECT_EQ(Ask(view, "window.external.SetMenuSelection('11')"), "null") << "the call was answered";
  EXPECT_EQ(panel_->GetTree().GetSelectedItem(), FindItem("基本資料"));
  EXPECT_EQ(view->GetHtmlCtrl()->GetUrl(), before);

  // A menu the panel cannot show hides the pane again.
  Ask(view, "window.external.SetMenuXml('<Menu></Menu>')");
  EXPECT_FALSE(panes_->IsPaneShown(IDP_ZR_HELP_PANE));
  EXPECT_FALSE(frame_->GetActiveDocument()->IsHelp());
}

}  // namespace

namespace {

// The demo's base page (508) hands the panel the menu of its symbol's pages.
TEST_F(HelpPanelEndToEndTest, TheBasePageOfTheDemoShowsItsSymbolsPagesInThePanel) {
  ASSERT_TRUE(frame_->OpenPageURL("http://[VESKA.HTMLSERVER]/VESKAWeb/baseinfo.htm?a=TW&s=2330.TW&m=", 0));
  CkvView* kv = frame_->GetActiveView();
  auto* view = kv != nullptr ? dynamic_cast<CHtmlViewWnd*>(kv->GetContentWnd()) : nullptr;
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return FindItem("相關權證") != nullptr; }, kHelpPanelPageWaitMs));
  EXPECT_TRUE(panes_->IsPaneShown(IDP_ZR_HELP_PANE));
  EXPECT_EQ(panel_->GetTree().GetItemText(panel_->GetTree().GetRootItem()), "台積電");
  ASSERT_TRUE(PumpMessagesUntil([&] { return panel_->GetTree().GetSelectedItem() == FindItem("基本資料"); },
                                kHelpPanelPageWaitMs))
      << "the page chose its own entry";
  // On another workspace the user turns the panel to the lists; back on this one, the page's menu shows again.
  const int web = frame_->GetCurWorkspace();
  const int other = web == 0 ? 1 : 0;
  frame_->SendMessage(WM_COMMAND, kCmdActivateWorkspaceFirst + static_cast<UINT>(other), 0);
  ASSERT_EQ(frame_->GetCurWorkspace(), other);
  ASSERT_TRUE(panel_->GetTabs().SelectAsUser(0));
  ASSERT_EQ(panel_->GetCurrentProviderId(), kHelpProviderUserList);
  ASSERT_EQ(FindItem("相關權證"), nullptr);
  frame_->SendMessage(WM_COMMAND, kCmdActivateWorkspaceFirst + static_cast<UINT>(web), 0);
  ASSERT_EQ(frame_->GetCurWorkspace(), web);
  EXPECT_TRUE(panes_->IsPaneShown(IDP_ZR_HELP_PANE));
  EXPECT_EQ(panel_->GetCurrentProviderId(), kHelpProviderHtml);
  EXPECT_EQ(panel_->GetTree().GetSelectedItem(), FindItem("基本資料"));

  Press(FindItem("相關權證"));
  EXPECT_TRUE(PumpMessagesUntil(
      [&] { return view->GetHtmlCtrl()->GetUrl().find("/VESKAWeb/warrant.htm?s=2330.TW") != std::string::npos; },
      kHelpPanelPageWaitMs))
      << view->GetHtmlCtrl()->GetUrl();
}

}  // namespace

namespace help_panel_faces {

std::vector<std::string> RootTexts(CZRHelpTreeCtrl& tree) {
  std::vector<std::string> roots;
  for (HTREEITEM item = tree.GetRootItem(); item != nullptr; item = tree.GetNextSiblingItem(item))
    roots.push_back(tree.GetItemText(item));
  return roots;
}

// The panel as the user sees it: the tabs with their pictures, their tips and the text face at size 15, the
// tree in the panel's font with rows 5 pixels higher than its own.
TEST_F(HelpPanelEndToEndTest, TheTabsShowTheirPicturesAndTipsAndTheTreeTakesThePanelsFont) {
  frame_->SendMessage(WM_COMMAND, kCmdShowHelpPane, 0);
  ASSERT_TRUE(panes_->IsPaneShown(IDP_ZR_HELP_PANE));
  CTabCtrl& tabs = panel_->GetTabs();
  const CImageList* pictures = tabs.GetImageList();
  ASSERT_NE(pictures, nullptr) << "the tab pictures are the tabs' image list";
  EXPECT_EQ(pictures->GetImageSize().cx, 32);
  ASSERT_EQ(tabs.GetItemCount(), 4);
  for (int tab = 0; tab < tabs.GetItemCount(); ++tab) {
    SCOPED_TRACE(tab);
    EXPECT_GE(tabs.GetItemImage(tab), 0);
    EXPECT_LT(tabs.GetItemImage(tab), pictures->GetImageCount());
    // The tab's tip, where the pointer rests on it: the provider's tip text.
    CRect rect;
    ASSERT_TRUE(tabs.GetItemRect(tab, &rect));
    const CPoint centre(rect.left + rect.Width() / 2, rect.top + rect.Height() / 2);
    EXPECT_EQ(panel_->GetTabTips().GetTipTextAt(centre), tabs.GetItemText(tab));
    ASSERT_TRUE(panel_->GetTabTips().ShowTipAt(centre));
    EXPECT_EQ(CToolTipCtrl::GetShownTipText(), tabs.GetItemText(tab));
    CToolTipCtrl::HideTip();
  }
  CFontRef tabFace;
  ASSERT_TRUE(CFontMgr2::GetTextFontRef(15, &tabFace));
  EXPECT_EQ(panel_->GetTabFont(), tabFace);
  CFontRef panelFace;
  ASSERT_TRUE(CFontMgr2::GetTextFontRef(0, &panelFace));
  EXPECT_EQ(panel_->GetTreeFont(), panelFace);
  const int rowHeight = panel_->GetTree().GetItemHeight();
  EXPECT_EQ(rowHeight, 18 + 5);
  panel_->UpdateFonts();
  EXPECT_EQ(panel_->GetTree().GetItemHeight(), rowHeight) << "applied again, the rows do not grow";
  // The tree sits below the tab row, whatever height the pictures gave it.
  CRect tabRow;
  ASSERT_TRUE(tabs.GetItemRect(0, &tabRow));
  CRect tree;
  CRect panel;
  panel_->GetTree().GetWindowRect(&tree);
  panel_->GetWindowRect(&panel);
  EXPECT_EQ(tree.top - panel.top, 5 + tabRow.Height() + 5);
}

// Another text face chosen in the system parameters (the sheet sets it and tells every frame): the panel's tree
// and tabs draw in it, the rows still 5 pixels higher than the tree's own; the face set back reaches them again
// through the frame's appearance.
TEST_F(HelpPanelEndToEndTest, AChangedTextFaceReachesTheTreeAndTheTabs) {
  frame_->SendMessage(WM_COMMAND, kCmdShowHelpPane, 0);
  ASSERT_TRUE(panes_->IsPaneShown(IDP_ZR_HELP_PANE));
  const std::string before = CFontMgr2::GetTextFace();
  const int rows = panel_->GetTree().GetItemHeight();
  ASSERT_EQ(rows, 18 + 5);
  const std::string face = before == "DejaVu Serif" ? "DejaVu Sans" : "DejaVu Serif";
  CFontMgr2::SetTextFace(face);
  ASSERT_TRUE(KVSCall("", -1, kKvsKindStatusRefresh, ""));
  CFontRef treeFace;
  CFontRef tabFace;
  ASSERT_TRUE(CFontMgr2::GetTextFontRef(0, &treeFace));
  ASSERT_TRUE(CFontMgr2::GetTextFontRef(15, &tabFace));
  EXPECT_TRUE(PumpMessagesUntil([&] { return panel_->GetTreeFont() == treeFace; }, kDemoWaitMs));
  EXPECT_EQ(panel_->GetTree().GetFont(), &treeFace->GetFont());
  EXPECT_EQ(panel_->GetTabFont(), tabFace);
  EXPECT_EQ(panel_->GetTabs().GetFontFace(), face);
  EXPECT_EQ(panel_->GetTree().GetItemHeight(), rows);

  CFontMgr2::SetTextFace(before);
  frame_->ApplyAppearance();
  EXPECT_EQ(panel_->GetTabs().GetFontFace(), CFontMgr2::GetTextFace());
  ASSERT_TRUE(CFontMgr2::GetTextFontRef(0, &treeFace));
  EXPECT_EQ(panel_->GetTree().GetFont(), &treeFace->GetFont());
  EXPECT_EQ(panel_->GetTree().GetItemHeight(), rows);
}

// The login service's notices to the lists tab: the profile data notice "2" fills the tree again, another
// number leaves it; the holdings notices (types 8 and 9) make the named-lists folder again; and the market's
// notice of one changed group (14) makes that type's groups again on the groups tab.
TEST_F(HelpPanelEndToEndTest, LoginAndGroupNoticesRebuildWhatTheyName) {
  frame_->SendMessage(WM_COMMAND, kCmdShowHelpPane, 0);
  ASSERT_TRUE(panes_->IsPaneShown(IDP_ZR_HELP_PANE));
  CZRHelpTreeCtrl& tree = panel_->GetTree();
  ASSERT_EQ(panel_->GetCurrentProviderId(), kHelpProviderUserList);
  HTREEITEM folder = tree.GetRootItem();
  ASSERT_NE(folder, nullptr);
  Press(folder);
  const auto folderOpen = [&] {
    HTREEITEM first = tree.GetRootItem();
    HTREEITEM child = first != nullptr ? tree.GetChildItem(first) : nullptr;
    return child != nullptr && tree.GetItemText(child) == "自選股";
  };
  ASSERT_TRUE(folderOpen());
  struct ProfileNotice {
    std::int32_t command;
    const char* text;
    bool refills;  // the tree filled again: the folder closed
  };
  const ProfileNotice notices[] = {
      {kKvsCommandProfileData, "3", false},
      {kKvsCommandProfileData, "x", false},
      {kKvsCommandProfileData + 1, "2", false},
      {kKvsCommandProfileData, "2", true},
  };
  for (const ProfileNotice& notice : notices) {
    SCOPED_TRACE(testing::Message() << notice.command << " " << notice.text);
    std::vector<char> record(KVS_NOTIFY_SIZE, '\0');
    std::memcpy(record.data() + KVS_NOTIFY_COMMAND_OFFSET, &notice.command, sizeof notice.command);
    std::memcpy(record.data() + KVS_NOTIFY_TEXT_OFFSET, notice.text, std::strlen(notice.text));
    panel_->SendMessage(WM_KVS_NOTIFY, KVS_NOTIFY_COMMAND, reinterpret_cast<LPARAM>(record.data()));
    EXPECT_EQ(folderOpen(), !notice.refills);
    EXPECT_EQ(RootTexts(tree).front(), "自選股");
  }

  // The holdings become a named list: each holdings notice makes the folder of named lists again.
  CKVSymbolListMgr* lists = g_pStockMgr->GetSymbolListMgr();
  ASSERT_NE(lists, nullptr);
  const std::vector<std::string> before = RootTexts(tree);
  EXPECT_EQ(std::count(before.begin(), before.end(), "庫存股"), 0) << "the demo user has no named list yet";
  ASSERT_TRUE(lists->AddSymbolList("HOLD1", 6, "庫存", "2330.TW,2454.TW", 0));
  for (const int type : {8, 9}) {
    SCOPED_TRACE(type);
    panel_->SendMessage(WM_KVS_NOTIFY, type, 0);
    const std::vector<std::string> roots = RootTexts(tree);
    ASSERT_GE(roots.size(), 2u);
    EXPECT_EQ(roots[0], "自選股");
    EXPECT_EQ(roots[1], "庫存股") << "after the lists folder";
    EXPECT_EQ(std::count(roots.begin(), roots.end(), "庫存股"), 1);
  }
  HTREEITEM named = tree.GetNextSiblingItem(tree.GetRootItem());
  Press(named);
  HTREEITEM holding = tree.GetChildItem(named);
  ASSERT_NE(holding, nullptr);
  EXPECT_EQ(tree.GetItemText(holding), "庫存");

  // One group of the market changed.
  ASSERT_TRUE(panel_->GetTabs().SelectAsUser(1));
  ASSERT_EQ(panel_->GetCurrentProviderId(), kHelpProviderUserGroup);
  lists->AddGroup(kGroupNormal, "權值", "前十", {"2330.TW", "2317.TW"});
  EXPECT_EQ(FindItem("權值"), nullptr);
  std::vector<char> notice(2 + 20, '\0');
  const std::int16_t groupType = kGroupNormal;
  std::memcpy(notice.data(), &groupType, sizeof(groupType));
  std::memcpy(notice.data() + 2, "權值", std::strlen("權值"));
  panel_->SendMessage(WM_HQ_DATA_NOTIFY, kHelpNotifyGroup, reinterpret_cast<LPARAM>(notice.data()));
  const std::vector<std::string> roots = RootTexts(tree);
  EXPECT_EQ(std::count(roots.begin(), roots.end(), "權值"), 1);
  EXPECT_EQ(roots.back(), "權值") << "after the other groups of its type";
}

}  // namespace help_panel_faces
