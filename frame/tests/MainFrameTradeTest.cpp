// The main frame's trading part on a real offscreen frame over the trade library started with three trade
// servers: the trade panes it makes and hands to the status bar, the report window, the report placement
// commands and their settings, the commands and requests whose windows do not exist yet, and the spreadsheet
// exports written as CSV files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <filesystem>
#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "ext/excel/ExcelAp.h"
#include "ext/login/KvsRecords.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealHelper.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/TradeBar.h"
#include "ext/trade/TradeBarConstants.h"
#include "ext/trade/TradeDlg.h"
#include "ext/trade/TradeCenter.h"
#include "ext/trade/TradeProxy.h"
#include "frame/KVStatusBar.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/ModuleLink.h"
#include "frame/Monitor.h"
#include "frame/MainFrameServices.h"
#include "frame/RIZavirPane.h"
#include "frame/TradePaneManager.h"
#include "frame/tests/LoginNotices.h"
#include "frame/tests/TradeServiceSupport.h"
#include "frame/TradeReportDlgFace.h"
#include "pages/model/TradeReportModeData.h"
#include "frame/TradeReportPane.h"
#include "frame/TradeWorkspaceIds.h"
#include "frame/tests/PageTestSupport.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/Spin.h"
#include "testsupport/TempFolder.h"
#include "testsupport/TempFolder.h"

namespace {

constexpr const char* kTradeFrameKey = "Software\\Veska\\Terminal\\TEST\\1";

// The frame manager's window as far as the trade requests reach it: the messages posted to it.
class TradeRequestFrameMgr : public CWnd {
 public:
  std::vector<UINT> messages;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message >= WM_USER) messages.push_back(message);
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

LRESULT SendTradeRequest(CMainFrame* frame, int code, LPARAM payload) {
  return frame->SendMessage(WM_TRADE_VIEW_COMMAND, static_cast<WPARAM>(static_cast<INT_PTR>(code)), payload);
}

COrder* NewOrder(const char* symbol, const char* tsid) {
  auto* order = new COrder();
  order->symbolId = symbol;
  order->tsid = tsid;
  return order;
}

class MainFrameTradeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MainFrameServices services = TradeTestFrameServices();
    services.login.isServiceConnected = [this] { return connected_; };
    services.manager.frameManagerWindow = [this] { return frameMgr_.GetSafeHwnd(); };
    SetMainFrameServices(std::move(services));
    SetModalResponderRequired(true);
    ASSERT_TRUE(StartTradeServices(trade_,
                 "<TradeServers>"
                 "<Server TSID=\"SEC\" Name=\"Securities\" Server=\"127.0.0.1:1\" Path=\"t\"/>"
                 "<Server TSID=\"FUT\" Name=\"Futures\" Server=\"127.0.0.1:1\" Path=\"t\"/>"
                 "<Server TSID=\"OVS\" Name=\"Overseas\" Server=\"127.0.0.1:1\" Path=\"t\"/>"
                 "</TradeServers>"));
    ASSERT_TRUE(frameMgr_.CreateHidden("TradeRequestFrameMgr"));
    frame_ = ShowTestMainFrame(new CMainFrame(), 1, kTradeFrameKey);
    ASSERT_NE(frame_, nullptr);
  }
  void TearDown() override {
    if (frame_ != nullptr) frame_->DestroyWindow();
    frameMgr_.DestroyWindow();
    SetModalResponderRequired(false);
    SetMainFrameServices({});
    StopTradeServices();
  }
  bool Enabled(UINT id) const {
    CCmdUI ui;
    ui.m_nID = id;
    frame_->UpdateCommand(ui);
    return ui.m_enabled != FALSE;
  }
  bool Checked(UINT id) const {
    CCmdUI ui;
    ui.m_nID = id;
    frame_->UpdateCommand(ui);
    return ui.m_checked != FALSE;
  }

  MainFrameTestWorld world_{"frame-trade-"};
  TempFolder trade_;
  CMainFrame* frame_ = nullptr;
  TradeRequestFrameMgr frameMgr_;
  bool connected_ = true;
};

TEST_F(MainFrameTradeTest, TheFrameDocksOnePanePerTradeServerAndHandsTheManagerToTheStatusBar) {
  ASSERT_TRUE(frame_->CreateTradePanes());
  CTradePaneManager* manager = frame_->GetTradePaneManager();
  ASSERT_NE(manager, nullptr);
  std::vector<int> ids;
  for (const CTradePane* pane : manager->GetTradePanes()) ids.push_back(pane->GetID());
  EXPECT_EQ(ids, (std::vector<int>{6600, 6601, 6602, 6703}));
  EXPECT_EQ(manager->GetCurrentPaneId(), 6600);
  EXPECT_EQ(frame_->GetStatusBar()->GetTradePaneManager(), manager);
  EXPECT_TRUE(manager->IsTradePaneShown(6600)) << "the trade pane shows by default";
  EXPECT_TRUE(manager->IsTradePaneShown(6703)) << "a frame that never saved its panes shows the report pane too";
  EXPECT_EQ(manager->FindPane(6703)->GetDirection(), dockBottom);
  ASSERT_NE(manager->FindPane(6703)->GetReportPane(), nullptr);
  EXPECT_EQ(manager->FindPane(6703)->GetReportPane()->GetTitle(), "Securities");
  CTradeReportDlgFace* report = frame_->GetTradeReportDlg();
  ASSERT_NE(report, nullptr);
  EXPECT_FALSE(report->IsWindowVisible());
  EXPECT_EQ(report->GetWindowText(), "<37173>");
  EXPECT_EQ(report->GetTSID(), "SEC");
  EXPECT_EQ(report->GetConnState(), 0);
  // It names the service and says its state in words, never as a number.
  const struct {
    const char* tsid;
    int state;
    const char* text;
  } kLines[] = {
      {"SEC", kTradeStateLoggedOut, "Securities <60110>"},
      {"FUT", kTradeStateChanging, "Futures <37375>"},
      {"OVS", kTradeStateLoggedIn, "Overseas <38993>"},
      {"OVS", kTradeStateOnline, "Overseas <38993>"},
      {"NONE", kTradeStateLoggedIn, "NONE <38993>"},
  };
  for (const auto& line : kLines) {
    report->Init(line.tsid, line.state);
    EXPECT_EQ(report->GetStatusText(), line.text) << line.tsid << " " << line.state;
    EXPECT_EQ(report->GetDlgItemText(1001), line.text);
  }
}

// Floating, the report window sits on the desktop with its layout's size: first 80 % of the desktop's width and
// 240 high, centred 50 pixels above its bottom, or in the vertical layout 240 wide and 80 % of its height,
// centred 50 pixels from its right edge; docked again, it keeps the size the user gave it and saves it with
// the frame.
TEST_F(MainFrameTradeTest, TheFloatingReportWindowPlacesItselfOnTheDesktop) {
  CMonitor::SetSource([] { return std::vector<CRect>{CRect(0, 0, 1000, 800), CRect(1000, 0, 2000, 800)}; });
  ASSERT_TRUE(CMonitor::Init());
  ASSERT_TRUE(frame_->CreateTradePanes());
  frame_->SendMessage(WM_COMMAND, 5091, 0);
  CTradeReportDlgFace* report = frame_->GetTradeReportDlg();
  ASSERT_TRUE(report->IsWindowVisible());
  // The sizes the frame's settings keep (made by the frame's earlier trade panes); their defaults are the
  // sizes' own test's.
  const CTradeReportDlgSizes sizes = report->GetSizes();
  CRect outer;
  report->GetWindowRect(&outer);
  EXPECT_EQ(outer.Size(), CSize(sizes.width, sizes.height));
  EXPECT_EQ(outer.bottom, 800 - kTradeReportDesktopMargin);
  EXPECT_NEAR(outer.CenterPoint().x, 500, 1);
  report->Place(kTradeReportVertical);
  report->GetWindowRect(&outer);
  EXPECT_EQ(outer.Size(), CSize(sizes.vWidth, sizes.vHeight));
  EXPECT_EQ(outer.right, 1000 - kTradeReportDesktopMargin);
  EXPECT_NEAR(outer.CenterPoint().y, 400, 1);
  // The user makes it larger; docking again remembers it, and the frame's registry settings keep it.
  report->Place(kTradeReportCombined);
  report->GetWindowRect(&outer);
  CRect client;
  report->GetClientRect(&client);
  const CSize frame(outer.Width() - client.Width(), outer.Height() - client.Height());
  report->MoveWindow(CRect(CPoint(100, 100), CSize(700 - frame.cx, 300 - frame.cy)));
  frame_->SendMessage(WM_COMMAND, 5087, 0);
  EXPECT_FALSE(report->IsWindowVisible());
  EXPECT_EQ(report->GetSizes().width, 700);
  EXPECT_EQ(report->GetSizes().height, 300);
  // The trade panes made again: the old window saved its sizes and the new one takes them, hidden.
  ASSERT_TRUE(frame_->CreateTradePanes());
  EXPECT_EQ(frame_->GetRegConfig().RegConfigLoadInt("ReportDlgProp", "Width", -1), 700);
  EXPECT_EQ(frame_->GetRegConfig().RegConfigLoadInt("ReportDlgProp", "Visible", -1), 0);
  EXPECT_EQ(frame_->GetTradeReportDlg()->GetSizes().height, 300);
  EXPECT_FALSE(frame_->GetTradeReportDlg()->IsWindowVisible());
  // Saved while shown, it comes back floating.
  frame_->SendMessage(WM_COMMAND, 5091, 0);
  ASSERT_TRUE(frame_->CreateTradePanes());
  EXPECT_EQ(frame_->GetRegConfig().RegConfigLoadInt("ReportDlgProp", "Visible", -1), 1);
  EXPECT_TRUE(frame_->GetTradeReportDlg()->IsWindowVisible());
  EXPECT_TRUE(frame_->IsTradeReportFloating());
  EXPECT_FALSE(frame_->GetTradePaneManager()->IsTradePaneShown(CTradePaneManager::kReportPaneId));
  frame_->SendMessage(WM_COMMAND, 5087, 0);
  CMonitor::SetSource({});
  CMonitor::Init();
}

// The floating report window's caption: its stay-on-top pin and the system menu's item 16 switch together and
// back again; the caption's close only hides the window, which the frame then saves as not shown; Escape asks
// the frame to hide it, and a window closed while minimised keeps the default sizes.
TEST_F(MainFrameTradeTest, TheFloatingReportWindowsCaptionSwitchesStayOnTopAndHidesTheWindow) {
  // The tips' texts come from the language's string table.
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  struct TableGivenBack {
    ~TableGivenBack() { kvRCFileFini(); }
  } tableGivenBack;
  CMonitor::SetSource([] { return std::vector<CRect>{CRect(0, 0, 1920, 1080)}; });
  ASSERT_TRUE(CMonitor::Init());
  ASSERT_TRUE(frame_->CreateTradePanes());
  frame_->SendMessage(WM_COMMAND, 5091, 0);
  CTradeReportDlgFace* report = frame_->GetTradeReportDlg();
  ASSERT_TRUE(report->IsWindowVisible());
  const auto menuChecked = [&] {
    return (report->GetSystemMenu(FALSE)->GetMenuState(kReportDlgTopmostCommand, MF_BYCOMMAND) & MF_CHECKED) != 0;
  };
  const CRect pin = report->GetPinRect();
  const CRect detail = report->GetTitleBarDetailRect();
  EXPECT_EQ(pin.Size(), CSize(16, 16));
  EXPECT_EQ(pin.right, detail.right - 3);
  EXPECT_EQ(pin.top, (detail.Height() - 16) / 2);
  CPoint pinScreen = pin.CenterPoint();
  ASSERT_TRUE(ClientToScreen(report->GetSafeHwnd(), &pinScreen));
  const LPARAM atPin = MAKELPARAM(pinScreen.x, pinScreen.y);
  // Each row: how the switch is worked, then the state it leaves: on, the pin's cell and its tip.
  const struct {
    const char* how;
    bool topmost;
    int cell;
    const char* tip;
  } steps[] = {
      {"at first", true, kReportDlgPinCellOn, "取消視窗置頂"},
      {"pin", false, kReportDlgPinCellOff, "視窗置頂"},
      {"pin", true, kReportDlgPinCellOn, "取消視窗置頂"},
      {"menu", false, kReportDlgPinCellOff, "視窗置頂"},
      {"menu", true, kReportDlgPinCellOn, "取消視窗置頂"},
  };
  for (const auto& step : steps) {
    if (std::strcmp(step.how, "pin") == 0) report->SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, atPin);
    if (std::strcmp(step.how, "menu") == 0) report->SendMessage(WM_SYSCOMMAND, kReportDlgTopmostCommand, 0);
    EXPECT_EQ(report->IsTopmost(), step.topmost) << step.how;
    EXPECT_EQ(IsWindowTopMost(report->GetSafeHwnd()) != FALSE, step.topmost) << step.how;
    EXPECT_EQ(menuChecked(), step.topmost) << step.how;
    EXPECT_EQ(report->GetPinCell(), step.cell) << step.how;
    EXPECT_EQ(report->GetCaptionTipAt(pin.CenterPoint()), step.tip) << step.how;
  }
  // The pointer over the pin while the switch is off shows the hot cell, away from it the plain one.
  report->SendMessage(WM_SYSCOMMAND, kReportDlgTopmostCommand, 0);
  report->SendMessage(WM_NCMOUSEMOVE, HTCAPTION, atPin);
  EXPECT_EQ(report->GetPinCell(), kReportDlgPinCellHot);
  report->SendMessage(WM_NCMOUSEMOVE, HTCAPTION, MAKELPARAM(pinScreen.x - 40, pinScreen.y));
  EXPECT_EQ(report->GetPinCell(), kReportDlgPinCellOff);

  // The caption's close button: hidden, not destroyed; the frame saves it as not shown.
  const CPoint close = report->GetCloseButtonRect().CenterPoint();
  report->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(close.x, close.y));
  EXPECT_FALSE(report->IsWindowVisible());
  EXPECT_NE(report->GetSafeHwnd(), nullptr);
  ASSERT_TRUE(frame_->CreateTradePanes());
  EXPECT_EQ(frame_->GetRegConfig().RegConfigLoadInt("ReportDlgProp", "Visible", -1), 0);

  // Escape on a minimised window: the frame hides it and it keeps 80 % of the desktop's width and 240.
  frame_->SendMessage(WM_COMMAND, 5091, 0);
  report = frame_->GetTradeReportDlg();
  ASSERT_TRUE(report->IsWindowVisible());
  report->MoveWindow(CRect(10, 10, 700, 310));
  report->ShowWindow(SW_MINIMIZE);
  report->SendMessage(WM_COMMAND, IDCANCEL, 0);
  EXPECT_FALSE(report->IsWindowVisible());
  EXPECT_EQ(report->GetSizes().width, 1536);
  EXPECT_EQ(report->GetSizes().height, 240);
  CMonitor::SetSource({});
  CMonitor::Init();
}

TEST_F(MainFrameTradeTest, ReportPlacementCommandsDockOrFloatTheReportAndTheSidesOutliveTheManager) {
  ASSERT_TRUE(frame_->CreateTradePanes());
  frame_->SendMessage(WM_COMMAND, 5091, 0);
  EXPECT_TRUE(frame_->IsTradeReportFloating());
  EXPECT_TRUE(frame_->GetTradeReportDlg()->IsWindowVisible());
  EXPECT_TRUE(Checked(5091));
  frame_->SendMessage(WM_COMMAND, 5087, 0);
  EXPECT_FALSE(frame_->IsTradeReportFloating());
  EXPECT_FALSE(frame_->GetTradeReportDlg()->IsWindowVisible()) << "docked again, the window hides";
  CTradePaneManager* manager = frame_->GetTradePaneManager();
  EXPECT_EQ(manager->GetReportPaneDirection(), 0);
  EXPECT_TRUE(manager->IsTradePaneShown(6703));
  EXPECT_EQ(manager->FindPane(6703)->GetReportPane()->GetLayout(), kTradeReportLayoutSide);
  EXPECT_TRUE(Checked(5087));
  EXPECT_FALSE(Checked(5090));
  // A new manager reads what the old one saved: the report pane shown at the left.
  ASSERT_TRUE(frame_->CreateTradePanes());
  manager = frame_->GetTradePaneManager();
  EXPECT_EQ(frame_->GetStatusBar()->GetTradePaneManager(), manager) << "the status bar's buttons follow";
  EXPECT_EQ(frame_->GetStatusBar()->GetTradeButtons()->GetManager(), manager);
  EXPECT_EQ(manager->GetReportPaneDirection(), 0);
  EXPECT_TRUE(manager->IsTradePaneShown(6703));
  int visible = -1;
  int direction = -1;
  frame_->LoadTradeBarProp(kTradeBarPropReport, &visible, &direction);
  EXPECT_EQ(visible, 1);
  EXPECT_EQ(direction, 0);
}

// 5085 and 5086 put the current trade pane at the top or the bottom (its bar mode); while the report floats they
// set the mode, lay nothing out and keep pane 6703 hidden. Then 5087 docks the report again and hides its window.
TEST_F(MainFrameTradeTest, BarModeCommandsPlaceTheCurrentTradePaneAndKeepTheReportFloating) {
  ASSERT_TRUE(frame_->CreateTradePanes());
  CTradePaneManager* manager = frame_->GetTradePaneManager();
  CTradePane* current = manager->FindPane(-1);
  ASSERT_NE(current, nullptr);
  const struct {
    UINT id;
    int mode;
  } kModes[] = {{5085, CTradePaneManager::kDockTop}, {5086, CTradePaneManager::kDockBottom},
                {5085, CTradePaneManager::kDockTop}};
  for (const auto& c : kModes) {
    EXPECT_TRUE(Enabled(c.id)) << c.id;
    frame_->SendMessage(WM_COMMAND, c.id, 0);
    EXPECT_EQ(manager->GetBarMode(), c.mode) << c.id;
    EXPECT_EQ(static_cast<int>(current->GetDirection()), c.mode) << c.id;
    EXPECT_TRUE(manager->IsTradePaneShown(current->GetID()));
    EXPECT_TRUE(Checked(c.id));
    EXPECT_FALSE(Checked(c.id == 5085 ? 5086 : 5085));
  }
  EXPECT_TRUE(manager->IsTradePaneShown(6703)) << "the bar mode leaves the report pane as it was";
  EXPECT_EQ(manager->FindPane(6703)->GetDirection(), dockBottom);

  frame_->SendMessage(WM_COMMAND, 5091, 0);
  frame_->SendMessage(WM_COMMAND, 5086, 0);
  EXPECT_TRUE(frame_->IsTradeReportFloating()) << "the bar mode keeps the report floating";
  EXPECT_TRUE(frame_->GetTradeReportDlg()->IsWindowVisible());
  EXPECT_EQ(manager->GetBarMode(), CTradePaneManager::kDockBottom);
  EXPECT_EQ(static_cast<int>(current->GetDirection()), CTradePaneManager::kDockTop) << "not laid out while floating";
  EXPECT_FALSE(manager->IsTradePaneShown(6703));

  frame_->SendMessage(WM_COMMAND, 5087, 0);
  EXPECT_FALSE(frame_->IsTradeReportFloating());
  EXPECT_FALSE(frame_->GetTradeReportDlg()->IsWindowVisible());
  EXPECT_TRUE(manager->IsTradePaneShown(6703));
  EXPECT_EQ(manager->GetReportPaneDirection(), 0);
  EXPECT_EQ(manager->GetBarMode(), CTradePaneManager::kDockBottom) << "the report's side is not the bar mode";

  // While the active document is module map 23 the bar modes are greyed and do nothing.
  ASSERT_TRUE(frame_->OpenPageURL(FormatModuleLink(23), 0));
  EXPECT_FALSE(Enabled(5085));
  EXPECT_FALSE(Enabled(5086));
  frame_->SendMessage(WM_COMMAND, 5085, 0);
  EXPECT_EQ(manager->GetBarMode(), CTradePaneManager::kDockBottom);
  ASSERT_TRUE(frame_->OpenPageURL(FormatModuleLink(24), 0));
  EXPECT_TRUE(Enabled(5085));
  frame_->SendMessage(WM_COMMAND, 5085, 0);
  EXPECT_EQ(manager->GetBarMode(), CTradePaneManager::kDockTop);
}

TEST_F(MainFrameTradeTest, CommandsWhoseWindowsComeLaterAreGreyedAndDoNothing) {
  ASSERT_TRUE(frame_->CreateTradePanes());
  // 11075 and 1937 are the frame manager's identity manager now (the demo's tests run them).
  // 25178 opens the MAC address dialog now (the demo's log watcher test runs it).
  for (UINT id : {6423u, 6424u, 6265u, 6274u, 6293u, 9763u}) {
    EXPECT_FALSE(Enabled(id)) << id;
    frame_->SendMessage(WM_COMMAND, id, 0);  // an unexpected dialog would fail the test
  }
  EXPECT_TRUE(Enabled(5087));
  // Requests for windows that do not exist answer 0; the order handed over is the frame's to free.
  EXPECT_EQ(frame_->SendMessage(WM_TRADE_VIEW_COMMAND, static_cast<WPARAM>(-24), 0), 0);
  // The quick-trade window is the frame manager's: the request goes on to it.
  EXPECT_EQ(frame_->SendMessage(WM_TRADE_VIEW_COMMAND, static_cast<WPARAM>(-9), 0), 1);
  auto* order = new COrder();
  order->symbolId = "2330.TW";
  EXPECT_EQ(frame_->SendMessage(WM_TRADE_VIEW_COMMAND, static_cast<WPARAM>(-22), reinterpret_cast<LPARAM>(order)), 0);
  // Request -8 hides a trade pane through the manager.
  frame_->GetTradePaneManager()->ShowPane(6601, TRUE);
  EXPECT_EQ(frame_->SendMessage(WM_TRADE_VIEW_COMMAND, static_cast<WPARAM>(-8), 6601), 1);
  EXPECT_FALSE(frame_->GetTradePaneManager()->IsTradePaneShown(6601));
}

TEST_F(MainFrameTradeTest, SpreadsheetExportsAreRecordedAndWrittenAsCsvFiles) {
  const std::string downloads = (world_.dir() / "Downloads").string();
  const char* old = std::getenv("XDG_DOWNLOAD_DIR");
  const std::string saved = old != nullptr ? old : "";
  setenv("XDG_DOWNLOAD_DIR", downloads.c_str(), 1);
  ClearDDETARequests();
  for (UINT id : {6427u, 6428u, 6429u, 26047u}) frame_->SendMessage(WM_COMMAND, id, 0);
  if (old != nullptr) setenv("XDG_DOWNLOAD_DIR", saved.c_str(), 1);
  else unsetenv("XDG_DOWNLOAD_DIR");
  const std::vector<DDETARequest>& requests = GetDDETARequests();
  ASSERT_EQ(requests.size(), 4u);
  const char* names[] = {"DDEQuote", "DDEKLine", "DDEHist", "DDEMacroIndustry"};
  for (size_t i = 0; i < requests.size(); ++i) {
    EXPECT_EQ(requests[i].name, names[i]);
    EXPECT_EQ(requests[i].title, "<47300>");
    ASSERT_FALSE(requests[i].file.empty()) << names[i];
    EXPECT_EQ(ReadWholeFile(requests[i].file).substr(0, 29), "export,title,caption,folder\r\n");
  }
  EXPECT_NE(ReadWholeFile(requests[0].file).find("DDEQuote,<47300>,<10022>,"), std::string::npos);
  ClearDDETARequests();
}

// Requests without a trade view: what each does here, whether it goes on to the trade-pane manager (which
// answers 1), and that the orders and records they carry are the frame's to free (the sanitizer build finds a
// payload left behind).
TEST_F(MainFrameTradeTest, TradeRequestsActOrPassOnAndFreeWhatTheyCarry) {
  ASSERT_TRUE(frame_->CreateTradePanes());
  struct Row {
    int code;
    LPARAM payload;
    LRESULT result;
  };
  const Row rows[] = {
      {-28, 0, 1},                     // the multi-account dialog is greyed; then the manager
      {-19, 1, 1},                     // the trade settings, greyed; then the manager
      {-19, 0, 1},                     // the safety settings, greyed; then the manager
      {-15, 0, 1},                     // logging in again is not available; then the manager
      {-26, MAKELONG(5, 2), 1},        // a deal kind without a group posts nothing; then the manager
      {-14, 0, 0},                     // no trade view has a selection to make again: nothing
      {-2, 0, 0},
      {-18, 0, 0},                     // carrying nothing
      {-11, 0, 0},
      {-10, 0, 0},
  };
  for (const Row& row : rows) EXPECT_EQ(SendTradeRequest(frame_, row.code, row.payload), row.result) << row.code;

  // -18: the order's symbol goes into the symbol box.
  EXPECT_EQ(SendTradeRequest(frame_, -18, reinterpret_cast<LPARAM>(NewOrder("2330.TW", "SEC"))), 0);
  EXPECT_EQ(frame_->GetSymbolBoxText(), "2330.TW");

  // -11: outside the trade workspace the manager turns to the order's service; only while data flows.
  CTradePaneManager* manager = frame_->GetTradePaneManager();
  connected_ = false;
  SendTradeRequest(frame_, -11, reinterpret_cast<LPARAM>(NewOrder("TXFA7", "FUT")));
  EXPECT_EQ(manager->GetCurrentPaneId(), 6600) << "no data service: nothing";
  connected_ = true;
  SendTradeRequest(frame_, -11, reinterpret_cast<LPARAM>(NewOrder("TXFA7", "FUT")));
  EXPECT_EQ(manager->GetCurrentPaneId(), 6601);

  // -10: view 2 asks the frame manager for its trade book window; a deal kind without a group does nothing.
  SendTradeRequest(frame_, -10, reinterpret_cast<LPARAM>(new TradeViewShowRequest{99, 0}));
  SendTradeRequest(frame_, -10, reinterpret_cast<LPARAM>(new TradeViewShowRequest{1, 2}));
  ASSERT_TRUE(SpinUntil([&] { return !frameMgr_.messages.empty(); }));
  EXPECT_EQ(frameMgr_.messages, std::vector<UINT>{WM_STATUSBAR_CMD});
}

}  // namespace

// The account messages act only in a frame whose current trade pane belongs to the service. Announced: the pane
// shows and the orders kept stay. Made: the orders of the accounts left go, and the pane's order-entry bar offers
// the service's accounts as they are now.
TEST_F(MainFrameTradeTest, AccountMessagesActOnlyForTheCurrentPanesService) {
  ASSERT_TRUE(frame_->CreateTradePanes());
  CTradePaneManager* manager = frame_->GetTradePaneManager();
  CTradePane* pane = manager->FindPane(6600);
  ASSERT_NE(pane->GetTradeBar(), nullptr);
  CDealHelper* helper = pane->GetTradeBar()->GetActiveTradeDlgDealHelper();
  ASSERT_NE(helper, nullptr);
  CTradeCenter* centre = DealMgr()->GetTradeCenter();
  COrder order;
  order.dealType = kDealTypeStock;
  order.account = "A001";
  order.orderNo = "N1";
  order.tsid = "SEC";
  centre->UpdateOrder(order);
  auto kept = [centre] {
    std::vector<std::unique_ptr<COrder>> out;
    return centre->GetQueryData("", kDealTypeStock, kTradeQueryOrders, "", out);
  };
  manager->ShowPane(6600, FALSE);

  const struct {
    UINT message;
    const char* tsid;
  } kOthers[] = {{WM_SET_TRADE_ACCOUNT, "FUT"}, {WM_SWITCH_TRADE_ACCOUNT, "FUT"}, {WM_SWITCH_TRADE_ACCOUNT, "sec"},
                 {WM_SET_TRADE_ACCOUNT, ""}};
  for (const auto& c : kOthers) {
    TradeAccountPair pair{c.tsid, "U2"};
    EXPECT_EQ(frame_->SendMessage(c.message, 0, reinterpret_cast<LPARAM>(&pair)), 1) << c.tsid;
    EXPECT_FALSE(manager->IsTradePaneShown(6600)) << c.tsid;
    EXPECT_EQ(kept(), 1) << c.tsid;
  }
  EXPECT_EQ(frame_->SendMessage(WM_SWITCH_TRADE_ACCOUNT, 0, 0), 1);
  EXPECT_EQ(kept(), 1);

  TradeAccountPair pair{"SEC", "U2"};
  EXPECT_EQ(frame_->SendMessage(WM_SET_TRADE_ACCOUNT, 0, reinterpret_cast<LPARAM>(&pair)), 1);
  EXPECT_TRUE(manager->IsTradePaneShown(6600));
  EXPECT_EQ(kept(), 1) << "announced only";
  EXPECT_TRUE(helper->GetAccounts().empty());

  // The bridge gave the service the new identity's account.
  ASSERT_TRUE(AddServiceAccount("SEC", kAccountKindStock, "B002"));
  EXPECT_EQ(frame_->SendMessage(WM_SWITCH_TRADE_ACCOUNT, 0, reinterpret_cast<LPARAM>(&pair)), 1);
  EXPECT_EQ(kept(), 0);
  ASSERT_EQ(helper->GetAccounts().size(), 1u);
  EXPECT_EQ(helper->GetAccounts()[0].id, "B002");
}

// The active service's trade pane shows the keyboard trade bar when the settings' pane type is 1, else the
// order-entry bar.
TEST_F(MainFrameTradeTest, TheTradeBarPaneTypeChoosesTheActiveServicesPaneContent) {
  ASSERT_TRUE(frame_->CreateTradePanes());
  CTradePane* pane = frame_->GetTradePaneManager()->FindPane(6600);
  const struct {
    const char* paneType;
    int kind;
  } kCases[] = {{"1", CTradePaneManager::kKindKBBar}, {"2", CTradePaneManager::kKindOrder},
                {"1", CTradePaneManager::kKindKBBar}, {"0", CTradePaneManager::kKindOrder}};
  for (const auto& c : kCases) {
    trade_.Write("Data/TradeSetting.xml", std::string("<TradeSetting TradeBarPaneType='") + c.paneType + "'/>");
    ASSERT_TRUE(DealMgr()->LoadSetting(std::string(trade_.Path()) + "/Data"));
    frame_->ChangeTradeBarPaneType();
    EXPECT_EQ(pane->GetKind(), c.kind) << c.paneType;
    CWnd* shown = c.kind == CTradePaneManager::kKindKBBar ? static_cast<CWnd*>(pane->GetKBTradeBar())
                                                          : static_cast<CWnd*>(pane->GetTradeBar());
    ASSERT_NE(shown, nullptr) << c.paneType;
    EXPECT_TRUE(shown->IsWindowVisible()) << c.paneType;
  }
}

// A report pane that counts the frame's commands to lay itself out again.
class CountingReportPane : public CTradeReportPaneFace {
 public:
  int relayouts = 0;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (LOWORD(wParam) != kCmdTradeReportRelayout) return CTradeReportPaneFace::OnCommand(wParam, lParam);
    ++relayouts;
    return TRUE;
  }
};

TEST_F(MainFrameTradeTest, TheReportPaneLaysItselfOutAgainAfterTheFrameRestoredItsBars) {
  auto pane = std::make_shared<CountingReportPane>();
  MainFrameServices services = GetMainFrameServices();
  services.trade.createTradeReportPane = [pane](CMainFrame*) { return pane; };
  SetMainFrameServices(std::move(services));
  ASSERT_TRUE(frame_->CreateTradePanes());
  ASSERT_EQ(frame_->GetTradePaneManager()->FindPane(6703)->GetReportPane().get(), pane.get());
  struct Step {
    WPARAM code;
    int relayouts;
  };
  // Only the bar layout's restore (code 2) reads the settings again.
  const Step steps[] = {{kTradeBarStateRestoreLayout, 1}, {1, 1}, {kTradeBarStateRestoreLayout, 2}};
  for (const Step& s : steps) {
    frame_->SendMessage(WM_TRADEBAR_STATE, s.code, 0);
    SpinFor(100);
    EXPECT_EQ(pane->relayouts, s.relayouts) << s.code;
  }
}

// The pane made when the frame opened, before any trade login, deals once its service's login is told: its form
// lists the account the login brought and enables sending; a logout takes sending away again. The login state of
// the pane's own service, not another's, shows in the status bar's login indicator. (The trade library is started
// by the fixture and the notices are sent to the frame as the stock manager relays them: a unit test of the frame.)
TEST_F(MainFrameTradeTest, TheTradePaneAndTheLoginIndicatorFollowTheTradeLoginOfTheirService) {
  ASSERT_TRUE(frame_->CreateTradePanes());
  CTradePane* pane = frame_->GetTradePaneManager()->FindPane(6600);
  ASSERT_NE(pane, nullptr);
  ASSERT_EQ(pane->GetTSID(), "SEC");
  CTradeDlg* form = pane->GetTradeBar()->GetActiveTradeDlgInterface();
  ASSERT_NE(form, nullptr);
  auto* accounts = form->GetDlgItemAs<CComboBox>(kTradeBarAccountId);
  CWnd* send = form->GetDlgItem(kTradeBarSendId);
  ASSERT_NE(accounts, nullptr);
  ASSERT_NE(send, nullptr);
  EXPECT_EQ(accounts->GetCount(), 0);
  EXPECT_FALSE(send->IsWindowEnabled());
  CKVStatusBar* bar = frame_->GetStatusBar();
  auto loginPane = [bar] { return bar->GetPaneText(bar->CommandToIndex(kPaneLogin)); };
  EXPECT_EQ(loginPane(), "<43782>");

  // The bridge logged the service in with one securities account.
  ASSERT_TRUE(AddServiceAccount("SEC", kAccountKindStock, "9801234"));
  ITSObject* object = CDealMgr::GetTSObject("SEC");
  ASSERT_NE(object, nullptr);
  ASSERT_TRUE(object->SetState(kTradeStateLoggedIn));
  const struct {
    std::string text;
    const char* expected;
  } kStates[] = {{"2 FUT", "<43782>"}, {"2 sec", "<43781>"}, {"0 SEC", "<43782>"}, {"2 SEC", "<43781>"}};
  for (const auto& c : kStates) {
    std::vector<BYTE> record = LoginStateNotice(c.text);
    frame_->SendMessage(WM_KVS_NOTIFY, kKvsTypeCommand, reinterpret_cast<LPARAM>(record.data()));
    EXPECT_EQ(loginPane(), c.expected) << c.text;
  }

  std::vector<BYTE> notice = TradeLoginNotice("FUT", 1);
  frame_->SendMessage(WM_KVS_NOTIFY, kKvsTypeTradeLogin, reinterpret_cast<LPARAM>(notice.data()));
  EXPECT_EQ(accounts->GetCount(), 0) << "another service's login";
  notice = TradeLoginNotice("SEC", 1);
  frame_->SendMessage(WM_KVS_NOTIFY, kKvsTypeTradeLogin, reinterpret_cast<LPARAM>(notice.data()));
  ASSERT_EQ(accounts->GetCount(), 1);
  EXPECT_EQ(accounts->GetCurSel(), 0);
  EXPECT_NE(accounts->GetLBText(0).find("9801234"), std::string::npos) << accounts->GetLBText(0);
  EXPECT_TRUE(send->IsWindowEnabled());

  ASSERT_TRUE(object->SetState(kTradeStateLoggedOut));
  object->Release();
  notice = TradeLoginNotice("SEC", 0);
  frame_->SendMessage(WM_KVS_NOTIFY, kKvsTypeTradeLogin, reinterpret_cast<LPARAM>(notice.data()));
  EXPECT_FALSE(send->IsWindowEnabled());
}

