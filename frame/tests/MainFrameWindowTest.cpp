// A main frame as a real window on the offscreen platform, with its menus, bars, workspaces and symbol box:
// the connection gate, the caption, the closing questions, the road of a typed symbol to the active view, the
// custom bars kept in the frame's key, the bar layout and values kept at closing and restored by a new frame,
// the menu rules and hot-key shortcuts, the default symbol pages, and its picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "config/BaseXMLInfo.h"
#include "config/SysParam.h"
#include "controls/KVSymbolEditToolBar.h"
#include "controls/NUXSymbolComboBox.h"
#include "controls/SymbolBoxIds.h"
#include "ext/base/RegConfig.h"
#include "frame/BarStateStore.h"
#include "frame/FrameConstants.h"
#include "frame/FrameLayoutRules.h"
#include "frame/KVMap.h"
#include "frame/KVToolBar.h"
#include "frame/MapMgr.h"
#include "frame/Node.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/MainFrameServices.h"
#include "frame/MenuControlState.h"
#include "frame/Monitor.h"
#include "platform/core/Registry.h"
#include "platform/core/RegistryStore.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Accelerator.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Screenshot.h"
#include "pages/model/TradeReportModeData.h"
#include "pages/model/MultiPageData.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/DC.h"
#include "platform/ui/Bitmap.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "pages/panes/PaneFrame.h"
#include "config/ColorIndex.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/testing/Spin.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "pages/modules/ChildFrame.h"
#include "pages/modules/NullViewWnd.h"
#include "pages/panes/PaneMessages.h"
#include "pages/modules/ChildViewWnd.h"
#include "pages/window/PageViewWnd.h"
#include "frame/tests/PageTestSupport.h"
#include "pages/PageNoList.h"
#include "pages/ModeNames.h"
#include "config/ColorSet.h"
#include "ext/base/RcFile.h"
#include "frame/FrameSettings.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneWnd.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "pages/model/ModeData.h"
#include "pages/model/PageModelConstants.h"
#include "pages/modules/ModuleConstants.h"
#include "pages/modules/PageSetDlg.h"
#include "testsupport/ScopedGlobal.h"
#include "testsupport/TempFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kKey = "Software\\Veska\\Terminal\\TEST\\1";
constexpr const char* kKey2 = "Software\\Veska\\Terminal\\TEST\\2";

class MainFrameWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetRegistryFolder(dir_.string());
    // The frames' settings open "<user key>\<n>" below this program key, the key kKey names for frame 1.
    CRegConfig::SetProgramKey("Veska", "Terminal", "TEST");
    CMonitor::SetSource([] { return std::vector<CRect>{CRect(0, 0, 1280, 1000)}; });
    ASSERT_TRUE(CMonitor::Init());

    RegisterPageViewClasses();
    twPage_ = WriteTestPageFile((dir_ / "tw.kvp").string(), "tw");
    newsPage_ = WriteTestPageFile((dir_ / "news.kvp").string(), "news");
    ASSERT_FALSE(twPage_.empty());
    quotes_ = std::make_unique<CBaseXMLInfo>();
    quotes_->SetText("Quotes");
    quotes_->AddChild(CBaseXMLInfo::CreateItem("Taiwan", twPage_, "Taiwan quotes"));
    news_ = std::make_unique<CBaseXMLInfo>();
    news_->SetText("News");
    news_->AddChild(CBaseXMLInfo::CreateItem("Headlines", newsPage_, ""));

    MainFrameServices services;
    services.menus.loadString = [](UINT id) { return StrFormat("<%u>", id); };
    services.login.isServiceConnected = [this] { return connected_; };
    services.login.loginState = [this] { return loginState_; };
    services.login.loginName = [this] { return loginName_; };
    services.login.loginText = [] { return std::string("demo"); };
    services.login.appInitDone = [this] { return appInitDone_; };
    services.manager.frameCount = [this] { return frameCount_; };
    services.manager.closingAll = [this] { return closingAll_; };
    services.manager.closeAllFrames = [this] { ++closeAllCalls_; };
    services.menus.mainMenus = [this] { return std::vector<const CBaseXMLInfo*>{quotes_.get(), news_.get()}; };
    services.symbols.lookUpSymbol = [](const std::string& text, std::string& id) {
      if (text != "2330" && text != "2330.TW") return false;
      id = "2330.TW";
      return true;
    };
    // Searching as the user types is not under test here: the search work is never run.
    services.symbols.symbolSources.submit = [](std::function<void()>) { return TRUE; };
    services.symbols.symbolSources.recentSymbols = [] { return std::vector<std::string>(); };
    services.manager.firstPainted = [this](CMainFrame*) { ++paints_; };
    // The frame manager's display-mode switch: with it every item of the frame's own menu has its work.
    services.manager.setDisplayMode = [](int) {};
    SetMainFrameServices(std::move(services));
    SetModalResponderRequired(true);
  }
  void TearDown() override {
    SetModalResponder({});
    SetModalResponderRequired(false);
    SetMainFrameServices({});
    CMonitor::SetSource({});
    CRegConfig::SetProgramKey("", "", "");
    SetRegistryFolder("");
  }

  CMainFrame* Open(int number = 1, const std::string& key = kKey,
                   const std::function<void(CMainFrame*)>& beforeLoad = {}) {
    auto* frame = new CMainFrame();
    if (beforeLoad) beforeLoad(frame);
    frame->SetDestroyedHandler([this](CMainFrame* gone) { destroyed_.push_back(gone->GetFrameNumber()); });
    return ShowTestMainFrame(frame, number, key);
  }


  // Every command item of the frame's menu bar with its state after the update the menu bar runs.
  static std::vector<std::pair<UINT, bool>> MenuStates(CMainFrame* frame) {
    CMenu* menu = frame->GetMenuBarMenu();
    menu->UpdateCommandUI([frame](CCmdUI& ui) { frame->UpdateCommand(ui); });
    std::vector<std::pair<UINT, bool>> states;
    for (int p = 0; p < menu->GetMenuItemCount(); ++p) {
      CMenu* popup = menu->GetSubMenu(p);
      if (popup == nullptr) continue;
      for (int i = 0; i < popup->GetMenuItemCount(); ++i) {
        const UINT id = popup->GetMenuItemID(i);
        if (id == 0 || id == static_cast<UINT>(-1)) continue;
        states.emplace_back(id, (popup->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) == 0);
      }
    }
    return states;
  }

  // Closes a frame as the user does while the frame manager closes them all (no question asked).
  void CloseByUser(CMainFrame* frame) {
    closingAll_ = true;
    frame->SendMessage(WM_CLOSE);
    closingAll_ = false;
  }
  // Rectangles on the screen: the tests compare the frame's children with each other.
  static CRect ScreenRect(CWnd* window) {
    CRect rect;
    window->GetWindowRect(&rect);
    return rect;
  }
  static CToolBar* Bar(CMainFrame* frame, UINT id) {
    for (int slot = 0; slot < kToolBarSlotCount; ++slot) {
      CKVToolBar* bar = frame->GetToolBar(slot);
      if (bar != nullptr && static_cast<UINT>(bar->GetDlgCtrlID()) == id) return bar;
    }
    return nullptr;
  }

  // The address the document of a workspace shows (empty without one).
  static std::string Address(CMainFrame* frame, int key) {
    CkvDoc* document = frame->GetWorkspaceDocument(key);
    return document != nullptr ? document->GetPageURL().GetText() : std::string();
  }
  TempFolder temp_{"mainframe-window"};  // removed with what the test left in it
  const fs::path dir_ = temp_.Path();
  std::string twPage_;
  std::string newsPage_;
  std::unique_ptr<CBaseXMLInfo> quotes_;
  std::unique_ptr<CBaseXMLInfo> news_;
  bool connected_ = false;
  bool appInitDone_ = true;
  int loginState_ = 0;
  std::string loginName_ = "A123456789";
  int frameCount_ = 1;
  bool closingAll_ = false;
  int closeAllCalls_ = 0;
  int paints_ = 0;
  std::vector<int> destroyed_;
};

TEST_F(MainFrameWindowTest, DisconnectedOnlySixMenuCommandsStayEnabled) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  const std::vector<UINT> kept = {1912, 1940, 6258, 6270, 7007, 7008};
  std::vector<std::pair<UINT, bool>> states = MenuStates(frame);
  // The frame's own commands and the configured menus' links are all there.
  ASSERT_GE(states.size(), 11u);
  EXPECT_NE(std::find(states.begin(), states.end(), std::make_pair(kMainMenuFirstId + 1, false)), states.end());
  for (const auto& [id, enabled] : states) {
    const bool expected = std::find(kept.begin(), kept.end(), id) != kept.end();
    EXPECT_EQ(enabled, expected) << id;
  }
  // The menu bar refuses what is disabled, as a user's click on a grey item does nothing.
  EXPECT_FALSE(frame->GetMenuBar()->Choose(kMainMenuFirstId + 1));

  connected_ = true;
  for (const auto& [id, enabled] : MenuStates(frame)) EXPECT_TRUE(enabled) << id;
  frame->DestroyWindow();
}

struct SentCommand {
  UINT id;
  bool connected;
  bool runs;
};

TEST_F(MainFrameWindowTest, CommandsSentDirectlyPassTheGateOnlyWhenAllowed) {
  // A main-menu link command opens its link in the workspace; a workspace command switches the workspace.
  const SentCommand cases[] = {
      {kMainMenuFirstId + 1, false, false},
      {kMainMenuFirstId + 1, true, true},
      {kCmdFirstWorkspace + 1, false, true},  // always available
      {kCmdFirstWorkspace + 1, true, true},
  };
  for (const SentCommand& c : cases) {
    CMainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    connected_ = c.connected;
    frame->SendMessage(WM_COMMAND, c.id, 0);
    if (c.id == kMainMenuFirstId + 1) {
      EXPECT_EQ(Address(frame, 0) == twPage_, c.runs) << c.connected;
    } else {
      EXPECT_EQ(frame->GetCurWorkspace() == 1, c.runs) << c.connected;
    }
    frame->DestroyWindow();
  }
}

TEST_F(MainFrameWindowTest, TheMenuBarCarriesTheConfiguredMenusOnTheirControls) {
  connected_ = true;
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  CMenu* menu = frame->GetMenuBarMenu();
  EXPECT_EQ(menu->FindPopupControl(kMenuBarPopupFirstId), 1);
  EXPECT_EQ(menu->FindPopupControl(kMenuBarPopupFirstId + 1), 2);
  EXPECT_EQ(menu->FindPopupControl(kMenuBarPopupFirstId + 2), -1);
  EXPECT_EQ(menu->GetMenuString(2, MF_BYPOSITION), "News");
  ASSERT_TRUE(frame->GetMenuBar()->Choose(kMainMenuFirstId + 2));
  EXPECT_EQ(Address(frame, 0), newsPage_);
  EXPECT_EQ(frame->GetWindowText().rfind("news", 0), 0u) << frame->GetWindowText();
  frame->DestroyWindow();
}

struct CaptionCase {
  int loginState;
  const char* name;
  int workspace;
  const char* expected;
};

TEST_F(MainFrameWindowTest, TheCaptionFollowsLoginAndWorkspace) {
  const CaptionCase cases[] = {
      {2, "A123456789", 0, " [<59401> VESKA][A1234*****:demo][1]"},
      {2, "A123456789", 1, " [<59401> VESKA][A1234*****:demo][2]"},
      {2, "abcde", 0, " [<59401> VESKA][*****:demo][1]"},
      {1, "A123456789", 0, " [<59401> VESKA][demo][1]"},
  };
  for (const CaptionCase& c : cases) {
    loginState_ = c.loginState;
    loginName_ = c.name;
    CMainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    frame->ActivateWorkspace(c.workspace, FALSE, FALSE);
    EXPECT_EQ(frame->GetCurWorkspace(), c.workspace);
    EXPECT_EQ(frame->GetWindowText(), c.expected) << c.name;
    frame->DestroyWindow();
  }
}

TEST_F(MainFrameWindowTest, ClosingTheOnlyFrameAsksTheExitQuestion) {
  struct Case {
    int answer;
    int closeAllCalls;
  };
  for (const Case c : {Case{IDNO, 0}, Case{IDYES, 1}}) {
    closeAllCalls_ = 0;
    CMainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    std::vector<ModalRequest::Kind> asked;
    SetModalResponder([&](const ModalRequest& request) {
      asked.push_back(request.kind);
      EXPECT_EQ(request.text, "<230>");
      return c.answer;
    });
    frame->SendMessage(WM_CLOSE);
    SetModalResponder({});
    EXPECT_EQ(asked, std::vector<ModalRequest::Kind>{ModalRequest::Kind::MessageBox});
    EXPECT_EQ(closeAllCalls_, c.closeAllCalls);
    // The frame manager closes all frames; until it does, this one stays.
    EXPECT_TRUE(destroyed_.empty());
    EXPECT_FALSE(frame->IsClosing() && c.answer == IDNO);
    frame->DestroyWindow();
    destroyed_.clear();
  }
}

struct SeveralCase {
  const char* what;
  int pick;    // 0: leave the preselection
  int result;  // the dialog's answer
  int exitAnswer;
  bool destroyed;
  int closeAllCalls;
};

TEST_F(MainFrameWindowTest, ClosingOneOfSeveralFramesShowsTheExitDialog) {
  frameCount_ = 2;
  const SeveralCase cases[] = {
      {"cancelled", 0, IDCANCEL, 0, false, 0},
      {"this window only", 0, IDOK, 0, true, 0},
      {"exit the program", kExitProgram, IDOK, IDYES, false, 1},
      {"exit the program, then cancelled", kExitProgram, IDCANCEL, IDYES, false, 0},
  };
  for (const SeveralCase& c : cases) {
    closeAllCalls_ = 0;
    destroyed_.clear();
    CMainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    std::vector<std::string> seen;
    SetModalResponder([&](const ModalRequest& request) {
      if (request.kind == ModalRequest::Kind::MessageBox) {
        seen.push_back(request.text);
        return c.exitAnswer;
      }
      auto* dialog = dynamic_cast<CDialog*>(request.dialog);
      EXPECT_NE(dialog, nullptr);
      if (dialog == nullptr) return static_cast<int>(IDCANCEL);
      seen.push_back(StrFormat("dialog %u", dialog->GetTemplateId()));
      EXPECT_EQ(dialog->IsDlgButtonChecked(kExitCloseWindowOnly), BST_CHECKED);
      EXPECT_EQ(dialog->IsDlgButtonChecked(kExitProgram), BST_UNCHECKED);
      if (c.pick != 0) {
        dialog->GetDlgItemAs<CButton>(c.pick)->Click();
        EXPECT_EQ(dialog->IsDlgButtonChecked(kExitCloseWindowOnly), BST_UNCHECKED);
      }
      return c.result;
    });
    frame->SendMessage(WM_CLOSE);
    SetModalResponder({});
    // Without a trade service's exit message, exiting from the dialog asks nothing more.
    EXPECT_EQ(seen, std::vector<std::string>{"dialog 228"}) << c.what;
    EXPECT_EQ(!destroyed_.empty(), c.destroyed) << c.what;
    EXPECT_EQ(closeAllCalls_, c.closeAllCalls) << c.what;
    if (destroyed_.empty()) frame->DestroyWindow();
  }
}

TEST_F(MainFrameWindowTest, WhileTheFrameManagerClosesAllNothingIsAsked) {
  frameCount_ = 3;
  closingAll_ = true;
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  frame->SendMessage(WM_CLOSE);  // a modal run would abort: the responder is required and none is set
  EXPECT_EQ(destroyed_, std::vector<int>{1});
}

TEST_F(MainFrameWindowTest, TheTradeReportSettingsComeWithTheFrameAndAreKeptInItsKeyOnClosing) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  CTradeReportModeData* data = frame->GetTradeReportModeData();
  ASSERT_NE(data, nullptr);
  // Nothing kept yet: combined, no splitter places.
  EXPECT_EQ(data->GetLayout(), kTradeReportCombined);
  EXPECT_EQ(data->GetVerticalRatio(), 0.0);
  data->SetVerticalRatio(0.35);
  data->SetHorizontalRatio(0.6);
  data->SetLayout(kTradeReportHorizontal);
  CloseByUser(frame);
  ASSERT_EQ(destroyed_, std::vector<int>{1});

  CMainFrame* again = Open();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetRegConfig().RegConfigLoadString("Setting", "PaneRatio", "none"), "0.350000,0.600000");
  const CTradeReportModeData* loaded = again->GetTradeReportModeData();
  ASSERT_NE(loaded, nullptr);
  EXPECT_DOUBLE_EQ(loaded->GetVerticalRatio(), 0.35);
  EXPECT_DOUBLE_EQ(loaded->GetHorizontalRatio(), 0.6);
  EXPECT_EQ(loaded->GetLayout(), kTradeReportHorizontal);
  // Another frame has settings of its own.
  CMainFrame* second = Open(2, kKey2);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetTradeReportModeData()->GetLayout(), kTradeReportCombined);
  second->DestroyWindow();
  again->DestroyWindow();
}

TEST_F(MainFrameWindowTest, ATypedSymbolReachesTheActiveWorkspacesView) {
  connected_ = true;
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  CNUXSymbolComboBox* box = frame->GetSymbolBox();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(frame->GetToolBar(kQuickBarSlot)->IsWindowVisible());

  // The empty module takes no symbol; module 7's window takes every symbol.
  box->SetEditText("2330");
  box->PressKey(VK_RETURN);
  EXPECT_EQ(ModuleSymbol(frame, 0), "");
  ASSERT_TRUE(frame->OpenPageURL("module://7", 0));
  frame->ActivateWorkspace(1, FALSE, FALSE);
  ASSERT_TRUE(frame->OpenPageURL("module://7", 0));
  frame->ActivateWorkspace(0, FALSE, FALSE);

  box->SetEditText(" 2330 ");
  box->PressKey(VK_RETURN);
  EXPECT_EQ(ModuleSymbol(frame, 0), "2330.TW");
  EXPECT_EQ(ModuleSymbol(frame, 1), "");

  frame->ActivateWorkspace(1, FALSE, FALSE);
  box->SetEditText("2330.TW");
  frame->SendMessage(WM_COMMAND, kSymbolGoId, 0);
  EXPECT_EQ(ModuleSymbol(frame, 1), "2330.TW");

  // Blank text clears the box and reaches no view.
  box->SetEditText("   ");
  box->PressKey(VK_RETURN);
  EXPECT_EQ(box->GetEditText(), "");
  frame->DestroyWindow();
}

// The symbol edit bar the panes borrow: made hidden on first demand as tool bar 8163, the same bar after that,
// and it enters nothing when it loses the focus; what is typed there resolves as the symbol box's text does.
// The inspector toggle (6231) belongs to a page's panes; a module window with tools of its own takes it as its
// inspector tool command (7163), and only the active workspace's module sees it.
TEST_F(MainFrameWindowTest, TheInspectorToggleReachesAModuleWindowAsItsToolCommand) {
  connected_ = true;
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(frame->OpenPageURL("module://7", 0));
  frame->ActivateWorkspace(1, FALSE, FALSE);
  ASSERT_TRUE(frame->OpenPageURL("module://7", 0));
  frame->ActivateWorkspace(0, FALSE, FALSE);
  pagetest::CBaseAttrViewWnd* active = AttrModuleWindow(frame, 0);
  pagetest::CBaseAttrViewWnd* other = AttrModuleWindow(frame, 1);
  ASSERT_NE(active, nullptr);
  ASSERT_NE(other, nullptr);

  frame->SendMessage(WM_COMMAND, kCmdToggleInspectorTool, 0);
  EXPECT_EQ(active->commands, std::vector<UINT>{ID_DRAW_TOOL_INSPECTOR});
  EXPECT_TRUE(other->commands.empty());
  frame->DestroyWindow();
}

TEST_F(MainFrameWindowTest, TheSymbolEditBarIsMadeOnDemandAndTypedSymbolsResolve) {
  connected_ = true;
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  CKVSymbolEditToolBar* bar = frame->GetSymbolEditToolBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(frame->GetSymbolEditToolBar(), bar);
  EXPECT_EQ(bar->GetParent(), frame);
  EXPECT_EQ(bar->GetDlgCtrlID(), static_cast<int>(kFrameSymbolBarId));
  EXPECT_FALSE(bar->IsWindowVisible());
  EXPECT_EQ(bar->GetExecuteOnKillFocus(), 0);
  EXPECT_NE(bar->GetSymbolBox(), nullptr);
  const struct {
    const char* typed;
    BOOL resolved;
    const char* id;
  } cases[] = {{" 2330 ", TRUE, "2330.TW"}, {"2330.TW", TRUE, "2330.TW"}, {"   ", FALSE, ""}};
  for (const auto& c : cases) {
    std::string id;
    EXPECT_EQ(frame->ResolveSymbolInput(c.typed, id), c.resolved) << c.typed;
    if (c.resolved) { EXPECT_EQ(id, c.id) << c.typed; }
  }
  frame->DestroyWindow();
}

TEST_F(MainFrameWindowTest, KeyboardAcceleratorsSwitchWorkspacesAndFollowTheKeyboardType) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(frame->GetCurWorkspace(), 0);
  // Ctrl+2 is the second workspace in both tables; workspace keys pass the gate while disconnected.
  ASSERT_TRUE(SendKeyToWindow(frame, '2', FCONTROL));
  EXPECT_EQ(frame->GetCurWorkspace(), 1);

  // The system parameters changed to keyboard type 1: the frame loads the other table, once.
  {
    ScopedSetting<BOOL> keyBoardType(g_pSysParam, &CSysParam::GetKeyBoardType, &CSysParam::SetKeyBoardType, 1);
    frame->SendMessage(WM_COMMAND, 9253, 0);
    ASSERT_TRUE(SendKeyToWindow(frame, '1', FCONTROL));
    EXPECT_EQ(frame->GetCurWorkspace(), 0);
  }
  frame->DestroyWindow();
}

TEST_F(MainFrameWindowTest, CustomBarsComeFromTheFramesKey) {
  CRegistryStore* store = GetRegistryStore(HKEY_CURRENT_USER);
  ASSERT_NE(store, nullptr);
  store->SetValue(std::string(kKey) + "\\CustomBar0", "Data", RegValue::Text(CommandIdsToString({6001, 0, 6203})));
  store->SetValue(std::string(kKey) + "\\CustomBar0", "TextOpt", RegValue::Dword(2));
  ASSERT_TRUE(store->Save());

  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetCustomBarIds(0), (std::vector<UINT>{6001, 0, 6203}));
  EXPECT_EQ(frame->GetCustomBarTextOption(0), 2);
  ASSERT_NE(frame->GetToolBar(3), nullptr);
  EXPECT_EQ(frame->GetToolBar(3)->GetCommandIds(), (std::vector<UINT>{6001, 0, 6203}));
  EXPECT_EQ(frame->GetToolBar(4), nullptr) << "a custom bar without buttons is not created";

  // Customising and cancelling changes nothing; what the frame keeps goes back to its key on closing.
  connected_ = true;
  SetModalResponder([](const ModalRequest&) { return static_cast<int>(IDCANCEL); });
  frame->SendMessage(WM_COMMAND, kCmdCustomizeBars, 0);
  SetModalResponder({});
  EXPECT_EQ(frame->GetCustomBarIds(0), (std::vector<UINT>{6001, 0, 6203}));
  frame->DestroyWindow();
}

TEST_F(MainFrameWindowTest, TheBarCommandsShowAndHideTheirSlotsBarAndAreGreyWithoutIt) {
  connected_ = true;
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  const struct {
    UINT command;
    int slot;
    bool present;
  } cases[] = {{6211, 0, true},  {6214, 0, true},  {6212, 1, true},  {6213, 2, true},
               {6222, 6, true},  {6215, 3, false}, {6216, 4, false}};
  auto state = [frame](UINT command) {
    CCmdUI ui;
    ui.m_nID = command;
    frame->UpdateCommand(ui);
    return ui;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    EXPECT_EQ(state(c.command).m_enabled != FALSE, c.present);
    CKVToolBar* bar = frame->GetToolBar(c.slot);
    if (!c.present) {
      EXPECT_EQ(bar, nullptr) << "a custom bar without buttons is not made";
      frame->SendMessage(WM_COMMAND, c.command, 0);  // nothing to show: harmless
      continue;
    }
    ASSERT_NE(bar, nullptr);
    const bool shown = bar->IsWindowVisible() != FALSE;
    EXPECT_EQ(state(c.command).m_checked != FALSE, shown);
    frame->SendMessage(WM_COMMAND, c.command, 0);
    EXPECT_EQ(bar->IsWindowVisible() != FALSE, !shown);
    EXPECT_EQ(state(c.command).m_checked != FALSE, !shown);
    frame->SendMessage(WM_COMMAND, c.command, 0);
    EXPECT_EQ(bar->IsWindowVisible() != FALSE, shown) << "the second toggle puts it back";
  }
  frame->DestroyWindow();
}

TEST_F(MainFrameWindowTest, TheFramePaintsAndRendersToAPicture) {
  connected_ = true;
  loginState_ = 2;
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  frame->GetSymbolBox()->SetEditText("2330.TW");
  EXPECT_TRUE(SpinUntil([this] { return paints_ > 0; }, 3000));
  EXPECT_EQ(paints_, 1);
  const std::string png = (dir_ / "main-frame.png").string();
  ASSERT_TRUE(frame->WriteScreenshot(png));
  EXPECT_GT(fs::file_size(png), 0u);
  // A copy for a person to look at, beside the other pictures of the tests.
  fs::copy_file(png, fs::current_path() / "main-frame.png", fs::copy_options::overwrite_existing);
  EXPECT_FALSE(frame->WriteScreenshot((dir_ / "missing" / "x.png").string()));
  frame->ShowWindow(SW_HIDE);
  EXPECT_FALSE(frame->WriteScreenshot(png)) << "a hidden frame has no picture";
  frame->DestroyWindow();
}

TEST_F(MainFrameWindowTest, AFreshFrameTakesTheDefaultLayoutWithItsMenuBarShown) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  CToolBar* quick = Bar(frame, kBarQuick);
  CToolBar* left = Bar(frame, kBarLeftEdge);
  CToolBar* html = Bar(frame, kBarHtml);
  ASSERT_NE(quick, nullptr);
  ASSERT_NE(left, nullptr);
  ASSERT_NE(html, nullptr);
  EXPECT_TRUE(quick->IsWindowVisible());
  EXPECT_TRUE(left->IsWindowVisible());
  EXPECT_FALSE(html->IsWindowVisible());
  for (UINT id : {6993u, 6994u, 6995u, 7000u, 6999u, 7001u}) {
    if (CToolBar* bar = Bar(frame, id)) {
      EXPECT_FALSE(bar->IsWindowVisible()) << id;
    }
  }
  EXPECT_EQ(frame->GetBarState().GetBarPosition(kBarQuick), kBarPositionTop);
  EXPECT_EQ(frame->GetBarState().GetBarPosition(kBarLeftEdge), kBarPositionLeft);
  ASSERT_NE(frame->GetMenuBar(), nullptr);
  EXPECT_TRUE(frame->GetMenuBar()->IsVisible()) << "the menu bar carries the configured menus";

  // The quick bar is a row under the menu bar; 6992 is a column at the left edge beneath it, and the workspace
  // begins right of that column (after the help pane's auto-hide strip).
  const CRect quickRect = ScreenRect(quick);
  const CRect leftRect = ScreenRect(left);
  const CRect viewRect = ScreenRect(frame->GetWorkspaceWindow(0));
  EXPECT_EQ(leftRect.top, quickRect.bottom);
  EXPECT_EQ(leftRect.left, quickRect.left);
  EXPECT_GE(viewRect.left, leftRect.right);
  EXPECT_GT(leftRect.Width(), 0);
  EXPECT_EQ(viewRect.top, quickRect.bottom);
  frame->DestroyWindow();
}

TEST_F(MainFrameWindowTest, BarsHiddenAndMovedComeBackInTheNextFrameOfTheSameNumber) {
  CMainFrame* frame = Open(1);
  ASSERT_NE(frame, nullptr);
  // The user hides 6992, shows 7011 and drags the quick bar to the bottom, where it goes outermost.
  Bar(frame, kBarLeftEdge)->ShowWindow(SW_HIDE);
  ASSERT_TRUE(frame->GetBarState().ShowBar(kBarHtml, TRUE));
  ASSERT_TRUE(frame->GetBarState().SetBarPosition(kBarQuick, kBarPositionBottom, 0));
  CloseByUser(frame);
  ASSERT_EQ(destroyed_, std::vector<int>{1});

  CMainFrame* again = Open(1);
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(Bar(again, kBarLeftEdge)->IsWindowVisible());
  EXPECT_TRUE(Bar(again, kBarHtml)->IsWindowVisible());
  EXPECT_TRUE(Bar(again, kBarQuick)->IsWindowVisible());
  EXPECT_EQ(again->GetBarState().GetBarPosition(kBarQuick), kBarPositionBottom);
  EXPECT_EQ(again->GetBarState().GetBarsAt(kBarPositionBottom), std::vector<UINT>{kBarQuick});
  EXPECT_TRUE(again->GetMenuBar()->IsVisible());
  // Laid out where the layout docks it: right above the status bar, below the workspace.
  const CRect quickRect = ScreenRect(Bar(again, kBarQuick));
  EXPECT_EQ(quickRect.bottom, ScreenRect(again->GetStatusBar()).top);
  EXPECT_EQ(ScreenRect(again->GetWorkspaceWindow(0)).bottom, quickRect.top);
  EXPECT_EQ(ScreenRect(again->GetWorkspaceWindow(0)).top, ScreenRect(Bar(again, kBarHtml)).bottom);

  // Another frame number has a key of its own and starts with the default layout.
  CMainFrame* other = Open(2, kKey2);
  ASSERT_NE(other, nullptr);
  EXPECT_TRUE(Bar(other, kBarLeftEdge)->IsWindowVisible());
  EXPECT_FALSE(Bar(other, kBarHtml)->IsWindowVisible());
  EXPECT_EQ(other->GetBarState().GetBarPosition(kBarQuick), kBarPositionTop);
  other->DestroyWindow();
  again->DestroyWindow();
}

struct SectionCase {
  const char* user;
  BOOL byAccount;
  const char* section;  // where the frame's values go
  const char* notThere;
};

TEST_F(MainFrameWindowTest, TheFramesValuesGoToTheAccountsSectionWhenKeptPerAccount) {
  const SectionCase rows[] = {
      {"A123", TRUE, "A123-Setting", "Setting"},
      {"A123", FALSE, "Setting", "A123-Setting"},
      {"", TRUE, "Setting", "-Setting"},
  };
  for (const SectionCase& row : rows) {
    SCOPED_TRACE(row.section);
    CRegistryStore* store = GetRegistryStore(HKEY_CURRENT_USER);
    ASSERT_NE(store, nullptr);
    store->DeleteTree(kKey);
    ASSERT_TRUE(store->Save());
    const std::string user = row.user;
    const BOOL byAccount = row.byAccount;
    const MainFrameServices kept = GetMainFrameServices();
    MainFrameServices services = kept;
    services.login.settingsUserId = [user] { return user; };
    services.login.settingsByAccount = [byAccount] { return byAccount != FALSE; };
    SetMainFrameServices(services);
    CMainFrame* frame = Open(1, kKey);
    ASSERT_NE(frame, nullptr);
    CloseByUser(frame);
    SetMainFrameServices(kept);
    store->Refresh();
    const std::optional<RegValue> easy = store->GetValue(std::string(kKey) + "\\" + row.section, kValShowEasyBar);
    ASSERT_TRUE(easy.has_value());
    EXPECT_EQ(easy->AsDword(), std::optional<DWORD>(kDefShowEasyBar));
    EXPECT_TRUE(store->GetValue(std::string(kKey) + "\\" + row.section, kValBarSaved).has_value());
    EXPECT_FALSE(store->GetValue(std::string(kKey) + "\\" + row.notThere, kValShowEasyBar).has_value());
  }
}

TEST_F(MainFrameWindowTest, HotKeysShowOnTheDisplayModeItems) {
  // The frame manager's hot keys F2 and F3 reach the menu bar as it is built.
  MainFrameServices services = GetMainFrameServices();
  services.menus.loadString = [](UINT id) {
    return id == IDS_HOTKEY_SHORTCUT ? std::string("F%d") : StrFormat("<%u>", id);
  };
  services.manager.frameMgrHotKeys = [](UINT keys[2]) {
    keys[0] = 113;
    keys[1] = 114;
    return true;
  };
  SetMainFrameServices(services);
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(GetMenuItemShortcut(*frame->GetMenuBarMenu(), kCmdDisplayMode1), "F2");
  EXPECT_EQ(GetMenuItemShortcut(*frame->GetMenuBarMenu(), kCmdDisplayMode2), "F3");
  // A change of the hot keys: the item shows the new key; key 0 leaves it as it was.
  EXPECT_TRUE(frame->SetMenuBarHotKeyShortcut(kCmdDisplayMode1, 117));
  EXPECT_EQ(GetMenuItemShortcut(*frame->GetMenuBarMenu(), kCmdDisplayMode1), "F6");
  EXPECT_FALSE(frame->SetMenuBarHotKeyShortcut(kCmdDisplayMode1, 0));
  EXPECT_EQ(GetMenuItemShortcut(*frame->GetMenuBarMenu(), kCmdDisplayMode1), "F6");
  EXPECT_FALSE(frame->SetMenuBarHotKeyShortcut(59999, 113)) << "a command the menu bar lacks";
  frame->DestroyWindow();
}

TEST_F(MainFrameWindowTest, HiddenPopupsAreForgottenWhenTheMenuBarIsBuiltAgain) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  CMenu* bar = frame->GetMenuBarMenu();
  const int count = bar->GetMenuItemCount();
  // The configured "Quotes" pop-up holds the first registered link.
  EXPECT_TRUE(frame->SetPopupVisibleFor(*bar, kMainMenuFirstId + 1, FALSE));
  EXPECT_EQ(bar->GetMenuItemCount(), count - 1);
  EXPECT_TRUE(frame->GetMenuState().IsPopupHidden(*bar, kMainMenuFirstId + 1));
  for (int i = 0; i < bar->GetMenuItemCount(); ++i) EXPECT_NE(bar->GetMenuString(i, MF_BYPOSITION), "Quotes");
  EXPECT_TRUE(frame->SetPopupVisibleFor(*bar, kMainMenuFirstId + 1, TRUE));
  EXPECT_EQ(bar->GetMenuItemCount(), count);

  EXPECT_TRUE(frame->SetPopupVisibleFor(*bar, kMainMenuFirstId + 1, FALSE));
  ASSERT_TRUE(frame->RebuildConfigMenus());
  EXPECT_EQ(frame->GetMenuState().GetHiddenCount(), 0) << "the hidden pop-up belonged to the old menu";
  EXPECT_EQ(frame->GetMenuBarMenu()->GetMenuItemCount(), count);
  frame->DestroyWindow();
}

TEST_F(MainFrameWindowTest, TheSymbolPagesComeFromTheDefaultPageAndTheCustomPage) {
  connected_ = true;
  const std::string first = WriteTestPageFile((dir_ / "first.kvp").string(), "first");
  const std::string second = WriteTestPageFile((dir_ / "second.kvp").string(), "second");
  const std::string mine = WriteTestPageFile((dir_ / "mine.kvp").string(), "mine");
  MainFrameServices services = GetMainFrameServices();
  services.pages.defaultSymbolPage = [first, second](const std::string& symbol, int kind) {
    return (kind == 1 ? first : second) + "?" + symbol;
  };
  services.addresses.expandUrlMacros = [](const std::string& text, const char* symbol) {
    std::string out = text;
    const std::string macro = "[VESKA.SYMBOL]";
    const size_t at = out.find(macro);
    if (at != std::string::npos) out.replace(at, macro.size(), symbol != nullptr ? symbol : "");
    return out;
  };
  SetMainFrameServices(services);
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  CNUXSymbolComboBox* box = frame->GetSymbolBox();
  ASSERT_NE(box, nullptr);
  frame->GetSymbolInput().Settings().customPage0.clear();
  frame->GetSymbolInput().Settings().customPage1.clear();
  box->SetEditText("2330");
  frame->SendMessage(WM_COMMAND, kSymbolPage1Id, 0);
  EXPECT_EQ(Address(frame, 0), first + "?2330.TW");
  box->SetEditText("2330");
  frame->SendMessage(WM_COMMAND, kSymbolPage2Id, 0);
  EXPECT_EQ(Address(frame, 0), second + "?2330.TW");
  // A custom first page takes the symbol through the frame's macro expansion.
  frame->GetSymbolInput().Settings().customPage0 = (dir_ / "mine.kvp").string();
  box->SetEditText("2330");
  frame->SendMessage(WM_COMMAND, kSymbolPage1Id, 0);
  EXPECT_EQ(Address(frame, 0), mine + "?2330.TW");
  frame->DestroyWindow();
}

TEST_F(MainFrameWindowTest, TheIdleUpdateGatesTheQuickBarsCommandsUnlessTheFrameIsDisabled) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  CKVToolBar* quick = frame->GetToolBar(kQuickBarSlot);
  ASSERT_NE(quick, nullptr);
  connected_ = true;
  EXPECT_TRUE(frame->OnIdleUpdate(TRUE));
  EXPECT_TRUE(quick->IsButtonEnabled(6001));
  connected_ = false;
  // A frame under a modal dialog keeps its states.
  frame->EnableWindow(FALSE);
  EXPECT_FALSE(frame->OnIdleUpdate(TRUE));
  EXPECT_TRUE(quick->IsButtonEnabled(6001));
  frame->EnableWindow(TRUE);
  EXPECT_TRUE(frame->OnIdleUpdate(TRUE));
  EXPECT_FALSE(quick->IsButtonEnabled(6001));
  frame->DestroyWindow();
}

TEST_F(MainFrameWindowTest, AFrameClosedWhileItsPictureSettlesWritesNone) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  const std::string png = (dir_ / "closing.png").string();
  // The program ends while the picture waits for the frame to paint: the close is already queued.
  closingAll_ = true;
  frame->PostMessage(WM_CLOSE);
  EXPECT_FALSE(frame->WriteScreenshot(png));
  EXPECT_EQ(destroyed_, std::vector<int>{1});
  EXPECT_FALSE(fs::exists(png));
}

}  // namespace

// --- Workspaces as child frames ---

TEST_F(MainFrameWindowTest, AWorkspaceSwitchActivatesTheOtherChildFrameOnItsEmptyModule) {
  // Before start-up is done no start page opens: the workspaces stay on their empty module.
  appInitDone_ = false;
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(frame->GetWorkspaceCount(), 2);
  CChildFrame* first = frame->GetWorkspaceWindow(0);
  CChildFrame* second = frame->GetWorkspaceWindow(1);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(frame->GetWorkspaceWindow(2), nullptr);
  for (CChildFrame* child : {first, second}) {
    // Every workspace starts on the empty module, whose window fills the view.
    ASSERT_NE(child->GetDocument(), nullptr);
    EXPECT_TRUE(child->GetDocument()->IsNullModule());
    EXPECT_NE(dynamic_cast<CNullViewWnd*>(child->GetActiveView()->GetContentWnd()), nullptr);
  }
  EXPECT_TRUE(first->IsActive());
  EXPECT_TRUE(first->IsWindowVisible());
  EXPECT_FALSE(second->IsActive());
  EXPECT_FALSE(second->IsWindowVisible());

  // The activation message tells both frames; the one gaining it makes its workspace current.
  frame->ActivateWorkspace(1, FALSE, FALSE);
  EXPECT_EQ(frame->GetCurWorkspace(), 1);
  EXPECT_FALSE(first->IsActive());
  EXPECT_FALSE(first->IsWindowVisible());
  EXPECT_TRUE(second->IsActive());
  EXPECT_TRUE(second->IsWindowVisible());
  EXPECT_EQ(frame->GetActiveView(), second->GetActiveView());

  // A document frame can be neither closed nor cycled through its system commands.
  constexpr WPARAM kScClose = 0xF060;
  second->SendMessage(WM_SYSCOMMAND, kScClose, 0);
  EXPECT_TRUE(frame->HasWorkspaceChild(1));
  frame->DestroyWindow();
}

TEST_F(MainFrameWindowTest, OnceStartUpIsDoneAPageWorkspaceOpensItsStartPageWhenFirstShown) {
  const std::string home = WriteTestPageFile((dir_ / "home.kvp").string(), "home");
  MainFrameServices services = GetMainFrameServices();
  services.menus.moduleMap = [home](int id, CKVMap& map) {
    if (id != kMapHomePages) return false;
    map.id = id;
    CNode node;
    node.name = "Home";
    node.link = home;
    map.Add(node);
    return true;
  };
  SetMainFrameServices(services);
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(Address(frame, 0), home);
  EXPECT_TRUE(frame->GetWorkspaceDocument(1)->IsNullModule()) << "workspace 1 has not been shown yet";
  frame->ActivateWorkspace(1, FALSE, FALSE);
  EXPECT_EQ(Address(frame, 1), home);
  // A workspace that shows a page keeps it when shown again.
  ASSERT_TRUE(frame->OpenPageURL(twPage_, 0));
  frame->ActivateWorkspace(0, FALSE, FALSE);
  frame->ActivateWorkspace(1, FALSE, FALSE);
  EXPECT_EQ(Address(frame, 1), twPage_);
  frame->DestroyWindow();
}

TEST_F(MainFrameWindowTest, APageFileOpensInTheCurrentWorkspaceAndItsFrameShowsWhetherItChanged) {
  appInitDone_ = false;
  const std::string file = (dir_ / "set.kvp").string();
  ASSERT_FALSE(WriteTestPageFile(file, "Set", {PM_TICK, PM_KCHART}).empty());
  MainFrameServices services = GetMainFrameServices();
  services.pages.resolvePageFile = [](const std::string& path, std::string& link) {
    if (path.size() < 4 || path.compare(path.size() - 4, 4, ".kvp") != 0) return false;
    link = "page://" + path;
    return true;
  };
  SetMainFrameServices(services);
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  frame->ActivateWorkspace(1, FALSE, FALSE);
  ASSERT_TRUE(frame->OpenPageURL(file, 0));
  EXPECT_EQ(Address(frame, 1), "page://" + file);
  EXPECT_TRUE(frame->GetWorkspaceDocument(0)->IsNullModule()) << "the other workspace keeps its document";
  CChildFrame* child = frame->GetWorkspaceWindow(1);
  ASSERT_NE(dynamic_cast<CPageViewWnd*>(child->GetActiveView()->GetContentWnd()), nullptr);

  // A missing file keeps the page shown, and the user is told which file did not open.
  std::vector<std::string> told;
  SetModalResponder([&told](const ModalRequest& request) {
    told.push_back(request.text);
    return IDOK;
  });
  EXPECT_FALSE(frame->OpenPageURL((dir_ / "missing.kvp").string(), 0));
  SetModalResponder({});
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("<35042>"), std::string::npos);
  EXPECT_EQ(Address(frame, 1), "page://" + file);

  CkvDoc* document = child->GetDocument();
  const std::string title = document->GetTitle();
  ASSERT_FALSE(title.empty());
  EXPECT_EQ(child->GetWindowText(), title);

  // The caption carries a star per modified level; with the mode, the active pane's mode name.
  const struct {
    int level;
    BOOL withMode;
    std::string caption;
  } rows[] = {
      {0, FALSE, title},
      {1, FALSE, title + "*"},
      {2, FALSE, title + "**"},
      {1, TRUE, title + "*-" + LoadString(kIdsModeTitleFirst + PM_TICK)},
  };
  for (const auto& row : rows) {
    document->SetModifiedLevel(row.level, FALSE, TRUE);
    child->UpdateTitle(row.withMode);
    EXPECT_EQ(child->GetWindowText(), row.caption) << row.level;
  }
  // Activating another frame of the page changes the page: its child frame's caption gets a star.
  document->SetModifiedLevel(0, TRUE, TRUE);
  EXPECT_EQ(child->GetWindowText(), title);
  auto* page = dynamic_cast<CPageViewWnd*>(child->GetActiveView()->GetContentWnd());
  ASSERT_TRUE(page->SetActiveFrame(1, FALSE));
  EXPECT_EQ(child->GetWindowText(), title + "*");
  EXPECT_EQ(frame->GetWindowText().rfind(title + " ", 0), 0u) << "the main frame's caption shows the bare title";
  frame->DestroyWindow();
}

TEST_F(MainFrameWindowTest, PanesOfTwoFramesDrawWithTheirOwnFramesColourSet) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  // Frame 1 keeps scheme 0, frame 2 scheme 1 (its ColorSet setting).
  CRegistryStore* store = GetRegistryStore(HKEY_CURRENT_USER);
  ASSERT_NE(store, nullptr);
  ASSERT_TRUE(store->SetValue(std::string(kKey2) + "\\Setting", kValColorSet, RegValue::Dword(1)));
  ASSERT_TRUE(store->Save());
  const std::string file = (dir_ / "panes.kvp").string();
  const std::string address = WriteTestPageFile(file, "Panes", {PM_TICK});
  CMainFrame* frames[] = {Open(1, kKey), Open(2, kKey2)};
  CPaneWnd* panes[2] = {};
  for (int i = 0; i < 2; ++i) {
    ASSERT_NE(frames[i], nullptr);
    ASSERT_TRUE(frames[i]->OpenPageURL(address, 0));
    auto* page = dynamic_cast<CPageViewWnd*>(frames[i]->GetActiveView()->GetContentWnd());
    ASSERT_NE(page, nullptr);
    panes[i] = page->GetActivePane();
    ASSERT_NE(panes[i], nullptr);
  }
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(GetWndColorSet(panes[i]), &frames[i]->GetColorSet()) << i;
    CColorSet scheme;
    ASSERT_TRUE(scheme.LoadScheme(i));
    EXPECT_EQ(GetWndColorSet(panes[i])->GetColor(20), scheme.GetColor(20)) << i;
  }
  EXPECT_NE(GetWndColorSet(panes[0])->GetColor(20), GetWndColorSet(panes[1])->GetColor(20))
      << "the two schemes must differ for the case to show anything";
  // A pane of a workspace the frame does not show is outside the active workspace, and has released its data
  // until its workspace shows again.
  EXPECT_TRUE(frames[0]->IsInActiveWorkspace(panes[0]));
  EXPECT_TRUE(panes[0]->IsDataActive());
  frames[0]->ActivateWorkspace(1, FALSE, FALSE);
  EXPECT_FALSE(frames[0]->IsInActiveWorkspace(panes[0]));
  EXPECT_FALSE(panes[0]->IsDataActive());
  frames[0]->ActivateWorkspace(0, FALSE, FALSE);
  EXPECT_TRUE(panes[0]->IsDataActive());
  for (CMainFrame* frame : frames) frame->DestroyWindow();
  kvRCFileFini();
}

TEST_F(MainFrameWindowTest, ATypedUserPageNumberOpensItsPageSetInTheCurrentWorkspace) {
  connected_ = true;
  const std::string address = WriteTestPageFile((dir_ / "numbered.kvp").string(), "numbered", {PM_TICK, PM_QUOTE});
  CPageNoList::SetUser(CPageNoList::kFirstUserNumber, address);
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  CNUXSymbolComboBox* box = frame->GetSymbolBox();
  ASSERT_NE(box, nullptr);
  box->SetEditText("500");
  box->PressKey(VK_RETURN);
  EXPECT_EQ(Address(frame, 0), address);
  auto* page = dynamic_cast<CPageViewWnd*>(frame->GetActiveView()->GetContentWnd());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->GetPaneFrameCount(), 2);
  CPageNoList::SetUser(CPageNoList::kFirstUserNumber, std::string());
  frame->DestroyWindow();
}

namespace {

// Whether a drawn pixel stands out from the colour under it enough for a reader to see it (a dark grey on black
// or a white on a pale grey does not).
bool StandsOutFrom(COLORREF pixel, COLORREF under) {
  constexpr int kVisibleChannelGap = 96;
  return std::abs(GetRValue(pixel) - GetRValue(under)) >= kVisibleChannelGap ||
         std::abs(GetGValue(pixel) - GetGValue(under)) >= kVisibleChannelGap ||
         std::abs(GetBValue(pixel) - GetBValue(under)) >= kVisibleChannelGap;
}

// The pixels of a rectangle of a DC that stand out from a colour.
int CountStandingOut(const CDC& dc, const CRect& r, COLORREF under) {
  int count = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if (StandsOutFrom(dc.GetPixel(x, y), under)) ++count;
  return count;
}

}  // namespace

// The demo user's page set on the default (dark) scheme: every page tab shows its page's name and every
// placeholder pane its mode name, in pixels a reader can see; the picture is for a person to look at.
TEST_F(MainFrameWindowTest, TheDemoPageSetShowsItsTabNamesAndPaneTextsAndRendersToAPicture) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  LoadModeNames(kIdsModeTitleFirst);  // as start-up does
  // Its first page has four frames, three of them with two tabs; its second one frame.
  const fs::path file = dir_ / "Demo.kvp";
  fs::copy_file(fs::path(VK_SOURCE_DIR) / "install" / "User" / "Page" / "Demo.kvp", file);
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  frame->GetColorSet().LoadScheme(0);
  ASSERT_TRUE(frame->OpenPageURL("page://" + file.string(), 0));
  auto* page = dynamic_cast<CPageViewWnd*>(frame->GetActiveView()->GetContentWnd());
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->GetPaneFrameCount(), 4);
  // The frames lay themselves out once their size is known.
  ASSERT_TRUE(SpinUntil([page] {
    for (int j = 0; j < page->GetPaneFrameCount(); ++j)
      if (page->GetPaneFrame(j)->GetTabCount() > 1 && !page->GetPaneFrame(j)->IsTabStripShown()) return false;
    return true;
  }));

  CMultiDocTabCtrl* tabs = page->GetTabCtrl();
  CMultiPageData* set = frame->GetActiveView()->GetDocument()->GetMultiPageData();
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(tabs->GetItemCount(), 2);
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 1200, 1000));
  dc.SelectObject(&bitmap);
  ASSERT_TRUE(tabs->Printing(&dc, 1, 0, 0));
  for (int i = 0; i < tabs->GetItemCount(); ++i) {
    EXPECT_EQ(tabs->GetItemText(i), set->GetPage(i)->GetName()) << i;
    EXPECT_FALSE(tabs->GetItemText(i).empty()) << i;
    CRect inner = tabs->GetItemRect(i);
    inner.DeflateRect(2, 2);
    const COLORREF face = tabs->GetColor(i == tabs->GetCurSel() ? CMultiDocTabCtrl::kColorActiveFace
                                                                  : CMultiDocTabCtrl::kColorFace);
    EXPECT_GT(CountStandingOut(dc, inner, face), 0) << "page tab " << i << " shows no readable label";
  }
  for (int j = 0; j < page->GetPaneFrameCount(); ++j) {
    CPaneWnd* pane = page->GetPaneFrame(j)->GetCurPane();
    auto* placeholder = dynamic_cast<CPlaceholderPaneWnd*>(pane);
    ASSERT_NE(placeholder, nullptr) << j;
    ASSERT_FALSE(placeholder->GetModeName().empty()) << j;
    EXPECT_EQ(placeholder->GetDisplayText().rfind(placeholder->GetModeName(), 0), 0u) << j;
    CRect client;
    pane->GetClientRect(&client);
    ASSERT_FALSE(client.IsRectEmpty()) << j;
    const COLORREF back = GetWndColorSet(pane)->GetColor(CLR_BACKGROUND);
    dc.FillSolidRect(client, RGB(128, 0, 128));
    pane->PrintPane(&dc, 1, 0, client, 0, 0);
    EXPECT_EQ(dc.GetPixel(client.right - 1, client.bottom - 1), back) << "pane " << j << " fills its background";
    EXPECT_GT(CountStandingOut(dc, client, back), 0) << "pane " << j << " shows no readable text";
  }

  // For a person to look at, in the working folder.
  const std::string png = (fs::current_path() / "page-window.png").string();
  ASSERT_TRUE(RenderToPng(frame, png));
  EXPECT_GT(fs::file_size(png), 0u);
  frame->DestroyWindow();
  kvRCFileFini();
  LoadModeNames(kIdsModeTitleFirst);  // empty again without the resources
}

namespace {

// The page window of a frame's active view (null without one).
CPageViewWnd* ActivePageWindow(CMainFrame* frame) {
  CkvView* view = frame->GetActiveView();
  return view != nullptr ? dynamic_cast<CPageViewWnd*>(view->GetContentWnd()) : nullptr;
}

std::string PaneSymbol(CPageViewWnd* page, int frameIndex) {
  std::string symbol;
  CPaneWnd* pane = page->GetPaneFrame(frameIndex)->GetCurPane();
  if (pane != nullptr) pane->GetSymbol(symbol);
  return symbol;
}

// A pane that keeps what its view told it about being visible.
class CVisibilityPane : public CPlaceholderPaneWnd {
  DECLARE_DYNCREATE(CVisibilityPane, CPlaceholderPaneWnd)
  std::vector<BOOL> visible;
  void OnViewVisible(BOOL shown) override { visible.push_back(shown); }
};

}  // namespace

TEST_F(MainFrameWindowTest, ASymbolAPanePicksReachesItsLinkGroupAndTheSymbolBox) {
  const std::string address = WriteTestPageFile((dir_ / "linked.kvp").string(), "linked",
                                                {PM_TICK, PM_QUOTE, PM_NEWS}, {0, 0, kNoLinkGroup});
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(frame->OpenPageURL(address, 0));
  CPageViewWnd* page = ActivePageWindow(frame);
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->GetPaneFrameCount(), 3);
  CPaneWnd* source = page->GetActivePane();
  ASSERT_EQ(source, page->GetPaneFrame(0)->GetCurPane());

  source->SyncSymbol("2330.TW");
  EXPECT_EQ(PaneSymbol(page, 1), "2330.TW") << "the pane of the same link group takes it";
  EXPECT_NE(PaneSymbol(page, 2), "2330.TW") << "a pane outside the group keeps its own";
  EXPECT_EQ(frame->GetSymbolBox()->GetEditText(), "2330.TW");
  EXPECT_EQ(frame->GetSymbolBoxText(), "2330.TW");
  frame->DestroyWindow();
}

TEST_F(MainFrameWindowTest, ATypedModeKeySwitchesTheActiveFramesMode) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  connected_ = true;
  const std::string address = WriteTestPageFile((dir_ / "keys.kvp").string(), "keys", {PM_NEWS, PM_NEWS});
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(frame->OpenPageURL(address, 0));
  CPageViewWnd* page = ActivePageWindow(frame);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->SetActiveFrame(1, TRUE));
  // Keyboard type 0: commands start with "*", as the page's key map writes its keys.
  frame->GetSymbolInput().Settings().keyBoardType = 0;
  CNUXSymbolComboBox* box = frame->GetSymbolBox();
  box->SetEditText("*21");
  box->PressKey(VK_RETURN);
  EXPECT_EQ(page->GetPaneFrame(1)->GetCurPaneData()->GetModeNo(), PM_TICK);
  EXPECT_EQ(page->GetPaneFrame(0)->GetCurPaneData()->GetModeNo(), PM_NEWS);
  // A key the map does not know changes nothing.
  box->SetEditText("*99");
  box->PressKey(VK_RETURN);
  EXPECT_EQ(page->GetPaneFrame(1)->GetCurPaneData()->GetModeNo(), PM_TICK);
  frame->DestroyWindow();
  kvRCFileFini();
}

TEST_F(MainFrameWindowTest, TypedWorkspaceKeysSwitchTheWorkspaceThroughTheFramesKeyMap) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  frame->GetSymbolInput().Settings().keyBoardType = 0;
  CNUXSymbolComboBox* box = frame->GetSymbolBox();
  ASSERT_NE(box, nullptr);
  const struct {
    const char* text;
    int workspace;  // the current one afterwards
  } steps[] = {{"*2", 1}, {"*1", 0}, {"*4", 0}, {"*2", 1}, {"*3", 1}};  // the frame has two workspaces
  for (const auto& step : steps) {
    box->SetEditText(step.text);
    box->PressKey(VK_RETURN);
    EXPECT_EQ(frame->GetCurWorkspace(), step.workspace) << step.text;
  }
  // The map is loaded again with the bars: after the system parameters changed it still answers.
  frame->SendMessage(WM_COMMAND, 9253, 0);
  box->SetEditText("*1");
  box->PressKey(VK_RETURN);
  EXPECT_EQ(frame->GetCurWorkspace(), 0);
  frame->DestroyWindow();
}

TEST_F(MainFrameWindowTest, PanesHearWhenTheirWorkspacesViewIsHiddenAndShownAgain) {
  ASSERT_TRUE(RegisterPaneWndClass(PM_TICK, RUNTIME_CLASS(CVisibilityPane)));
  const std::string address = WriteTestPageFile((dir_ / "visible.kvp").string(), "visible", {PM_TICK});
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  const bool opened = frame->OpenPageURL(address, 0);
  ASSERT_TRUE(RegisterPaneWndClass(PM_TICK, RUNTIME_CLASS(CPlaceholderPaneWnd)));
  ASSERT_TRUE(opened);
  CPageViewWnd* page = ActivePageWindow(frame);
  ASSERT_NE(page, nullptr);
  auto* pane = dynamic_cast<CVisibilityPane*>(page->GetPaneFrame(0)->GetCurPane());
  ASSERT_NE(pane, nullptr);
  pane->visible.clear();
  frame->ActivateWorkspace(1, FALSE, FALSE);
  EXPECT_EQ(pane->visible, std::vector<BOOL>{FALSE});
  frame->ActivateWorkspace(0, FALSE, FALSE);
  EXPECT_EQ(pane->visible, (std::vector<BOOL>{FALSE, TRUE}));
  frame->DestroyWindow();
}

TEST_F(MainFrameWindowTest, NumberedFunctionsRunTheirCommandsOnceHandled) {
  const std::string first = WriteTestPageFile((dir_ / "first.kvp").string(), "first");
  const std::string second = WriteTestPageFile((dir_ / "second.kvp").string(), "second");
  connected_ = true;
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  // Function 50 opens its text as an address when the posted command runs, not before.
  frame->PostFunction(50, first);
  EXPECT_NE(Address(frame, 0), first);
  EXPECT_TRUE(SpinUntil([&] { return Address(frame, 0) == first; }));
  // A number without a command posts nothing: only the later function's address opens.
  frame->PostFunction(3, second);
  frame->PostFunction(50, second);
  EXPECT_TRUE(SpinUntil([&] { return Address(frame, 0) == second; }));
  frame->DestroyWindow();
}

TEST_F(MainFrameWindowTest, ThePaneSetCommandEditsTheActivePanesSwitches) {
  const std::string address = WriteTestPageFile((dir_ / "set.kvp").string(), "set", {PM_QUOTE});
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(frame->OpenPageURL(address, 0));
  CPageViewWnd* page = ActivePageWindow(frame);
  ASSERT_NE(page, nullptr);
  CModeData* mode = page->GetActivePane()->GetCurModeData();
  ASSERT_NE(mode, nullptr);
  ASSERT_FALSE(mode->GetUseUserSymbol());
  int shown = 0;
  SetModalResponder([&](const ModalRequest& request) {
    auto* dialog = dynamic_cast<CPageSetDlg*>(request.dialog);
    if (dialog == nullptr) return IDCANCEL;
    ++shown;
    dialog->CheckDlgButton(kPageSetUserSymbol, BST_CHECKED);
    dialog->SendMessage(WM_COMMAND, IDOK, 0);
    return IDOK;
  });
  page->SendMessage(WM_COMMAND, ID_PANE_SET, 0);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(mode->GetUseUserSymbol());
  frame->DestroyWindow();
}

TEST_F(MainFrameWindowTest, ASymbolTypedOnADefaultSystemPageOpensTheSymbolsLinkedPage) {
  connected_ = true;
  const fs::path system = dir_ / "System";
  const fs::path user = dir_ / "UserData";
  fs::create_directories(system);
  fs::create_directories(user);
  kvRcSetSysFilePath(system.string());
  kvRcSetUserPath(user.string());
  ASSERT_FALSE(WriteTestPageFile((system / "Stock.kvp").string(), "Stock", {PM_TICK}).empty());
  ASSERT_FALSE(WriteTestPageFile((system / "Other.kvp").string(), "Other", {PM_TICK}).empty());
  MainFrameServices services = GetMainFrameServices();
  services.pages.isDefaultSystemPage = [](const std::string& name) { return name == "Stock.kvp"; };
  std::vector<std::string> asked;
  services.pages.defaultSymbolPage = [&](const std::string& link, int kind) {
    asked.push_back(StrFormat("%s/%d", link.c_str(), kind));
    return twPage_;
  };
  SetMainFrameServices(services);
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  CNUXSymbolComboBox* box = frame->GetSymbolBox();
  const struct {
    const char* page;
    bool linked;
  } rows[] = {{"page://[VESKA.RCFILE]\\Other.kvp", false}, {"page://[VESKA.RCFILE]\\Stock.kvp", true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.page);
    asked.clear();
    ASSERT_TRUE(frame->OpenPageURL(row.page, 0));
    box->SetEditText("2330");
    box->PressKey(VK_RETURN);
    // A default page of the system hands the symbol on to the page configured for it and stays as it is.
    EXPECT_EQ(Address(frame, 0), row.linked ? twPage_ : std::string(row.page));
    EXPECT_EQ(asked, row.linked ? std::vector<std::string>{"2330.TW/1"} : std::vector<std::string>{});
  }
  frame->DestroyWindow();
  kvRcSetSysFilePath(std::string());
  kvRcSetUserPath(std::string());
}

// The frame makes its HTML bars with itself, through the makers handed down: a kind without a maker has no bar,
// and a bar its maker cannot make fails the frame's creation before the bars after it are asked for.
TEST_F(MainFrameWindowTest, ABarItsMakerCannotMakeFailsTheFramesCreation) {
  CMainFrame* bare = Open();
  ASSERT_NE(bare, nullptr) << "no makers, no bars: the frame still opens";
  EXPECT_EQ(bare->GetNewsBar(), nullptr);
  EXPECT_EQ(bare->GetNoticeBar(), nullptr);
  EXPECT_EQ(bare->GetDockNewsBar(), nullptr);
  bare->DestroyWindow();

  std::string asked;
  FrameBarFactory factory;
  factory.noticeBar = [&asked](CWnd*) -> std::unique_ptr<INoticeBar> {
    asked += "notice ";
    return nullptr;
  };
  factory.dockNewsBar = [&asked](CWnd*) -> std::unique_ptr<IDockNewsBar> {
    asked += "bottom ";
    return nullptr;
  };
  CMainFrame::SetNewsBarFactory(factory);
  EXPECT_EQ(Open(2, kKey2), nullptr) << "the notice bar was not made: no frame";
  CMainFrame::SetNewsBarFactory({});
  EXPECT_EQ(asked, "notice ") << "the bottom news bar comes after the notice bar";
}
