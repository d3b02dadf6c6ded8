// The frame manager's main frames as real windows on the offscreen platform: how many open at start-up for a
// monitor layout, the frame limit and its message, the numbers new frames get, the last-frame rule, and what
// the frame manager writes to the registry when it goes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/AppConstants.h"
#include "app/FrameMgr.h"
#include "app/kvApp.h"
#include "app/KvcMgr.h"
#include "controls/UnLoginAnnounceDlg.h"
#include "data/StockMgr.h"
#include "ext/base/ErrorSlot.h"
#include "ext/base/RcFile.h"
#include "ext/base/RegConfig.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsTestSwitch.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/TradeProxy.h"
#include "frame/MainFrame.h"
#include "frame/Monitor.h"
#include "platform/core/Registry.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/ActiveWindow.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "services/AccountMgr.h"
#include "app/tests/FrameMgrTestSupport.h"
#include "app/tests/TestProgramFolder.h"

namespace fs = std::filesystem;

namespace {

class FrameMgrFramesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    programFolder_.emplace("framemgr");
    dir_ = programFolder_->Path();
    KVSTestReset();
    _kvClearErr();
    previous_ = SetModalResponder([this](const ModalRequest& request) {
      shown_.push_back(request.text);
      return IDOK;
    });
  }
  void TearDown() override {
    if (frameMgr_ != nullptr) {
      if (frameMgr_->GetSafeHwnd() != nullptr) frameMgr_->DestroyWindow();
      delete frameMgr_;
    }
    SetModalResponder(previous_);
    CMonitor::SetSource({});
    KVSTestReset();
    programFolder_.reset();
  }

  // Starts a frame manager as the start-up does: monitors, Init, the start cap, the start-up frames.
  void Start(int monitors, int addOnFrames, int cap) {
    CMonitor::SetSource([monitors] { return Monitors(monitors); });
    ASSERT_TRUE(CMonitor::Init());
    StartFrameManager(frameMgr_, addOnFrames, cap);
  }
  std::vector<int> Numbers() const {
    std::vector<int> numbers;
    for (int i = 0; i < frameMgr_->GetMainFrameCount(); ++i)
      numbers.push_back(frameMgr_->GetMainFrame(i)->GetFrameNumber());
    return numbers;
  }
  // A window of a frame goes as a person would close it.
  void CloseFrameNumber(int number) {
    for (int i = 0; i < frameMgr_->GetMainFrameCount(); ++i) {
      CMainFrame* frame = frameMgr_->GetMainFrame(i);
      if (frame->GetFrameNumber() == number) {
        frame->SendMessage(WM_CLOSE);
        return;
      }
    }
    FAIL() << "no frame " << number;
  }

  std::optional<TestProgramFolder> programFolder_;
  fs::path dir_;
  CFrameMgr* frameMgr_ = nullptr;
  std::vector<std::string> shown_;
  ModalResponder previous_;
};

struct StartCase {
  int monitors;
  int addOnFrames;
  int cap;
  int opened;
};

TEST_F(FrameMgrFramesTest, StartUpOpensTheAllowedFramesUpToTheCap) {
  const StartCase cases[] = {
      {1, 0, 0, 1}, {2, 1, 2, 2}, {2, 1, 0, 3}, {1, 4, 0, 5}, {3, 0, 1, 1}, {2, 0, 5, 2},
  };
  for (const StartCase& c : cases) {
    Start(c.monitors, c.addOnFrames, c.cap);
    EXPECT_EQ(frameMgr_->GetMainFrameCount(), c.opened) << c.monitors << " monitors, AddAP " << c.addOnFrames;
    std::vector<int> expected;
    for (int n = 1; n <= c.opened; ++n) expected.push_back(n);
    EXPECT_EQ(Numbers(), expected);
    for (int i = 0; i < frameMgr_->GetMainFrameCount(); ++i)
      EXPECT_TRUE(frameMgr_->GetMainFrame(i)->IsWindowVisible());
    frameMgr_->DestroyWindow();
    delete frameMgr_;
    frameMgr_ = nullptr;
  }
  EXPECT_TRUE(shown_.empty());
}

TEST_F(FrameMgrFramesTest, OneMonitorAllowsTwoFramesThenRefusesWithTheLimitMessage) {
  Start(1, 0, 0);
  EXPECT_EQ(Numbers(), std::vector<int>{1});
  // A second instance asks the running one for a frame.
  EXPECT_EQ(frameMgr_->SendMessage(WM_OPEN_MAIN_FRAME), 1);
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 2}));
  EXPECT_TRUE(shown_.empty());
  EXPECT_EQ(_kvGetErrCode(), 0u);

  EXPECT_EQ(frameMgr_->SendMessage(WM_OPEN_MAIN_FRAME), 0);
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 2}));
  EXPECT_EQ(_kvGetErrCode(), kErrFrameLimit);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0], FormatResource(LoadString(IDS_FRAME_LIMIT), {"2", LoadString(IDS_APP_TITLE)}));
  EXPECT_NE(shown_[0].find('2'), std::string::npos);
}

struct NumberCase {
  std::vector<int> closed;
  std::vector<int> nextNumbers;  // the numbers of the frames opened one by one afterwards
};

TEST_F(FrameMgrFramesTest, ANewFrameTakesTheSmallestFreeNumber) {
  const NumberCase cases[] = {
      {{2}, {2, 4}},
      {{1}, {1, 4}},
      {{1, 3}, {1, 3}},
      {{3, 2}, {2, 3}},
  };
  for (const NumberCase& c : cases) {
    // Two monitors allow four frames: 1 and 2 at start, then 3.
    Start(2, 0, 0);
    ASSERT_TRUE(frameMgr_->CreateMainFrames(1, nullptr));
    ASSERT_EQ(Numbers(), (std::vector<int>{1, 2, 3}));
    for (int number : c.closed) CloseFrameNumber(number);
    EXPECT_EQ(frameMgr_->GetMainFrameCount(), 3 - static_cast<int>(c.closed.size()));
    for (int expected : c.nextNumbers) {
      EXPECT_EQ(frameMgr_->GetFreeFrameNumber(), expected);
      ASSERT_TRUE(frameMgr_->CreateMainFrames(1, nullptr));
      EXPECT_EQ(Numbers().back(), expected);
    }
    frameMgr_->DestroyWindow();
    delete frameMgr_;
    frameMgr_ = nullptr;
  }
}

TEST_F(FrameMgrFramesTest, ClosingTheLastFrameClosesTheFrameManager) {
  Start(2, 0, 0);
  ASSERT_EQ(frameMgr_->GetMainFrameCount(), 2);
  CloseFrameNumber(1);
  EXPECT_NE(frameMgr_->GetSafeHwnd(), nullptr);  // one frame is still open
  EXPECT_EQ(frameMgr_->GetMainFrame(0)->GetFrameNumber(), 2);
  size_t asked = shown_.size();
  CloseFrameNumber(2);
  // The last frame asks whether the program ends (answered OK) and hands the close to the frame manager,
  // whose close of its first frame is posted. No other program uses the login service: the frame manager
  // closes itself once that close has run, and opens nothing more.
  EXPECT_EQ(shown_.size(), asked + 1);
  EXPECT_TRUE(PumpMessagesUntil([&] { return frameMgr_->GetSafeHwnd() == nullptr; }, 5000));
  EXPECT_EQ(frameMgr_->GetSafeHwnd(), nullptr);
  EXPECT_EQ(frameMgr_->GetMainFrameCount(), 0);
  EXPECT_FALSE(frameMgr_->CreateMainFrames(1, nullptr));
}

TEST_F(FrameMgrFramesTest, TheAccountManagerAndTheLotSizesServeTheTradeLibraryFromInitToTheClose) {
  Start(1, 0, 0);
  CAccountMgr* accounts = frameMgr_->GetAccountMgr();
  ASSERT_NE(accounts, nullptr);
  ASSERT_NE(DealMgr(), nullptr);
  EXPECT_EQ(DealMgr()->GetAccMgrIF(), accounts);
  EXPECT_EQ(HVGetIHVLotSize(), DealMgr()->GetLotSizeIF()) << "the plug-in asks the trade library's lot sizes";
  frameMgr_->SendMessage(WM_CLOSE);
  EXPECT_TRUE(PumpMessagesUntil([&] { return frameMgr_->GetSafeHwnd() == nullptr; }, 5000));
  EXPECT_EQ(frameMgr_->GetAccountMgr(), nullptr);
  EXPECT_EQ(DealMgr(), nullptr) << "the trade library ended with the frame manager";
  EXPECT_EQ(HVGetIHVLotSize(), nullptr);
}

TEST_F(FrameMgrFramesTest, TheBrokersStartMessageShowsWithoutAModalLoopOnlyWhenTheServiceHasOne) {
  Start(1, 0, 0);
  HVFini();
  HVSetProgramFolder(dir_.string());
  fs::create_directories(dir_ / "System");
  std::ofstream(dir_ / HVP_SERVER_FILE)
      << "<TradeServers><Server TSID=\"SIMB\" Name=\"b\" Server=\"127.0.0.1:1\" Path=\"trade\">"
         "<Value Name=\"StartMessage\">&lt;p&gt;Welcome&lt;/p&gt;</Value><Value Name=\"StartMessage.Size\">400,300"
         "</Value></Server><Server TSID=\"BARE\" Name=\"c\" Server=\"127.0.0.1:2\" Path=\"trade\"/>"
         "</TradeServers>";
  ASSERT_TRUE(HVInit(nullptr, "trade", "trade proxy", nullptr));
  ASSERT_TRUE(HVPInit(nullptr, "trade", 1));
  CUnLoginAnnounceDlg* window = frameMgr_->GetStartMessageDlg();
  ASSERT_NE(window, nullptr);
  // A service without a message, and one the list does not name, show nothing.
  EXPECT_FALSE(frameMgr_->ShowStartMessage("BARE"));
  EXPECT_FALSE(frameMgr_->ShowStartMessage("NONE"));
  EXPECT_EQ(window->GetSafeHwnd(), nullptr);

  const size_t modals = shown_.size();
  EXPECT_TRUE(frameMgr_->ShowStartMessage("SIMB"));
  ASSERT_NE(window->GetSafeHwnd(), nullptr) << "the window stays up after the call: no modal loop ran";
  EXPECT_TRUE(window->IsWindowVisible());
  EXPECT_EQ(shown_.size(), modals);
  CRect rect;
  window->GetClientRect(&rect);
  EXPECT_EQ(rect.Width(), 400);
  EXPECT_EQ(rect.Height(), 300);
  EXPECT_TRUE(frameMgr_->ShowStartMessage("SIMB")) << "shown again, the same window";
  HVPFini();
  HVFini();
  HVSetProgramFolder(std::string());
}

TEST_F(FrameMgrFramesTest, FramesStillOpenGoWithTheFrameManager) {
  Start(1, 1, 0);
  ASSERT_EQ(frameMgr_->GetMainFrameCount(), 2);
  std::vector<HWND> windows = {frameMgr_->GetMainFrame(0)->GetSafeHwnd(), frameMgr_->GetMainFrame(1)->GetSafeHwnd()};
  frameMgr_->DestroyWindow();
  for (HWND hwnd : windows) EXPECT_FALSE(::IsWindow(hwnd));
  EXPECT_EQ(frameMgr_->GetMainFrameCount(), 0);
}

TEST_F(FrameMgrFramesTest, AFrameComesBackAtThePlaceItsNumberLeft) {
  Start(1, 1, 0);
  ASSERT_EQ(frameMgr_->GetMainFrameCount(), 2);
  frameMgr_->GetMainFrame(1)->MoveWindow(CRect(300, 200, 1100, 800));
  CRect left;
  frameMgr_->GetMainFrame(1)->GetWindowRect(&left);
  CloseFrameNumber(2);
  ASSERT_TRUE(frameMgr_->CreateMainFrames(1, nullptr));
  CMainFrame* again = frameMgr_->GetMainFrame(1);
  EXPECT_EQ(again->GetFrameNumber(), 2);
  EXPECT_EQ(again->GetSettingsKey(), "Software\\Veska\\Terminal\\TEST\\2-Simple");
  CRect back;
  again->GetWindowRect(&back);
  EXPECT_EQ(back, left);
}

TEST_F(FrameMgrFramesTest, TheActiveFrameIsTheOneWithTheFocus) {
  Start(1, 1, 0);
  ASSERT_EQ(frameMgr_->GetMainFrameCount(), 2);
  for (int index : {1, 0, 1}) {
    CMainFrame* frame = frameMgr_->GetMainFrame(index);
    frame->SetForegroundWindow();
    PumpMessagesUntil([frame] { return ::GetActiveWindow() == frame->GetSafeHwnd(); }, 1000);
    ASSERT_EQ(::GetActiveWindow(), frame->GetSafeHwnd());
    EXPECT_EQ(frameMgr_->GetActiveMainFrame(), frame) << index;
  }
  // Another window of the program has the focus: the first frame stands in.
  CWnd other;
  ASSERT_TRUE(other.CreateEx(0, "Other", "other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
  other.SetForegroundWindow();
  PumpMessagesUntil([&other] { return ::GetActiveWindow() == other.GetSafeHwnd(); }, 1000);
  ASSERT_EQ(::GetActiveWindow(), other.GetSafeHwnd());
  EXPECT_EQ(frameMgr_->GetActiveMainFrame(), frameMgr_->GetMainFrame(0));
  other.DestroyWindow();
}

TEST_F(FrameMgrFramesTest, InitFailsWithoutTheStockManagerAndThenOpensNoFrame) {
  CMonitor::SetSource([] { return Monitors(1); });
  ASSERT_TRUE(CMonitor::Init());
  DestroyStockMgr();
  frameMgr_ = new CFrameMgr(theApp, KvcMgr());
  EXPECT_FALSE(frameMgr_->Init(0));
  frameMgr_->DestroyWindow();
  EXPECT_FALSE(frameMgr_->CreateMainFrames(0, nullptr));
  EXPECT_EQ(frameMgr_->GetMainFrameCount(), 0);
}

struct AppTypeCase {
  bool fails;
  const char* info;        // the login service's user information 31 (when it does not fail)
  const char* stored;      // ZRAPType before the run
  const char* written;     // ZRAPType after the frame manager went
};

TEST_F(FrameMgrFramesTest, TheAppTypeIsWrittenFromTheLoginServiceAndKeptWhenItCannotBeRead) {
  const AppTypeCase cases[] = {
      {false, "Normal", "", "EC"},
      {false, "<ECCenter/>", "EC", ""},
      {false, "<eccenter/>", "EC", ""},
      {false, "", "EC", ""},
      // A failed call is no answer: what the last run stored stays.
      {true, "", "EC", "EC"},
      {true, "", "", ""},
  };
  for (const AppTypeCase& c : cases) {
    CRegConfig user;
    ASSERT_TRUE(user.Open(REGCONFIG_ROOT_USER));
    ASSERT_TRUE(user.SaveString("Settings", "ZRAPType", c.stored));
    ASSERT_TRUE(user.SaveDword("Settings", "VerType", 7));
    KVSSetUserInfo(kUserInfoAppType, c.info, "");
    Start(1, 0, 0);
    KVSTestSetFail(KvsOp::GetUserInfo, c.fails);
    frameMgr_->DestroyWindow();
    KVSTestSetFail(KvsOp::GetUserInfo, false);
    delete frameMgr_;
    frameMgr_ = nullptr;

    CRegConfig after;
    ASSERT_TRUE(after.Open(REGCONFIG_ROOT_USER));
    std::string written = "unset";
    ASSERT_TRUE(after.GetString("Settings", "ZRAPType", written));
    EXPECT_EQ(written, c.written) << c.info << (c.fails ? " (failing)" : "");
    DWORD verType = 0;
    ASSERT_TRUE(after.GetDword("Settings", "VerType", &verType));
    EXPECT_EQ(verType, 1u);  // the trade-bar state of every start
  }
}

}  // namespace
