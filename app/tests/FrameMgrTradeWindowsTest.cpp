// The trade windows the frame manager keeps above its frames: the five quick-trade windows and their settings
// slots (opening, reuse, the risk warning, changes spread between slots, closing, the settings file), the trade
// book and order folder toggles, the mini trade window, and how a trade login reaches them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "app/AppConstants.h"
#include "app/FrameMgr.h"
#include "app/KvcLogin.h"
#include "app/kvApp.h"
#include "controls/AnnounceDlg.h"
#include "config/Config.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsTestSwitch.h"
#include "ext/trade/Order.h"
#include "ext/trade/QuickBarBase4.h"
#include "ext/trade/TradeBarConstants.h"
#include "ext/trade/TradeDlg.h"
#include "frame/FrameConstants.h"
#include "frame/MainFrame.h"
#include "frame/Monitor.h"
#include "frame/TradeWorkspaceIds.h"
#include "platform/core/CodePage.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/Icon.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "trade/buckets/OrderFolderDlg.h"
#include "trade/minitrade/MiniTradeDlg.h"
#include "trade/quicktrade/QTModeData4.h"
#include "trade/quicktrade/QuickTradeConstants.h"
#include "trade/quicktrade/QuickBarWnd4.h"
#include "trade/quicktrade/QuickTradeDlg4.h"
#include "trade/quicktrade/QTPriceWnd4.h"
#include "trade/quicktrade/QTSettingDlg4.h"
#include "trade/quicktrade/QTStockInfo4.h"
#include "trade/quicktrade/QuickTradeWnd4.h"
#include "trade/quicktrade/TradeBookBar.h"
#include "trade/quicktrade/TradeBookDlg.h"
#include "app/tests/FrameMgrTestSupport.h"
#include "app/tests/TestProgramFolder.h"
#include "controls/tests/WindowPicture.h"
#include "testsupport/ScopedBaseFolder.h"

namespace fs = std::filesystem;

namespace trade_windows_test {

// These two kinds go to both OnTradeLoginChanged and CQuickTradeDlg4::ResetRiskWarning. For the
// latter the logged-in kind changes nothing and answers the pending flag, so the tests use it as a
// plain read; the logged-out kind sets the flag and answers 1.
constexpr int kLoggedIn = 2;
constexpr int kLoggedOut = 0;
// Stands in asked_ for the risk warning, which the responder knows by its dialog class and not by
// a text.
constexpr const char* kRiskWarningAsked = "risk warning";

// Fixture with one started frame manager on one monitor. Its modal responder writes down each box
// or dialog in asked_ and answers it with answer_, so a test can count the questions of a step and
// choose the reply without a user.
class FrameMgrTradeWindowsTest : public ::testing::Test {
 protected:
  // The order matters: the program folder and the base folder come first because the settings path
  // is built from them, and the responder and the monitors must be in place before
  // OpenFrameManager creates windows. A fatal failure here makes gtest skip the test body, yet
  // TearDown still runs.
  void SetUp() override {
    programFolder_.emplace("tradewindows");
    ASSERT_TRUE(CConfig::SetBaseFolder(programFolder_->Path().string()));
    KVSTestReset();
    // The risk warning is asked once per run and again after a logout: each test starts as a new run does.
    CQuickTradeDlg4::ResetRiskWarning(0);
    // answer_ is read when a modal is raised, not when the responder is installed, so a test may
    // change the reply between two steps.
    previousModal_ = SetModalResponder([this](const ModalRequest& request) {
      const bool warning = request.kind == ModalRequest::Kind::Dialog && dynamic_cast<CAnnounceDlg*>(request.dialog) != nullptr;
      asked_.push_back(warning ? kRiskWarningAsked : request.text);
      return answer_;
    });
    // The sizes the trade book test expects come from this one desktop: 90 % of 1600 is 1440 and
    // 60 % of 1000 is 600.
    CMonitor::SetSource([] { return std::vector<CRect>{CRect(0, 0, 1600, 1000)}; });
    ASSERT_TRUE(CMonitor::Init());
    OpenFrameManager(frameMgr_, 1);
  }
  // The frame manager is closed while the responder still stands, because a window that raises a
  // modal as it ends needs an answer. The responder captures this fixture, so it must be replaced
  // before the fixture goes. CloseFrameManager accepts a null pointer, which covers a SetUp that
  // stopped early. The folder goes last, after its users.
  void TearDown() override {
    SetServiceConnState(0);
    CloseFrameManager(frameMgr_);
    SetModalResponder(previousModal_);
    CMonitor::SetSource({});
    theApp.ForgetRun();
    KVSTestReset();
    programFolder_.reset();
  }
  std::string SettingsPath() const {
    return ResolveWinPath(CConfig::GetUserDataPath(), kQuickTradeSettingsFile);
  }
  // Reads in binary so that Big5 bytes and line ends come back unchanged; a file that can't be
  // opened gives an empty string.
  static std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::optional<TestProgramFolder> programFolder_;
  ScopedBaseFolder base_;
  CFrameMgr* frameMgr_ = nullptr;
  ModalResponder previousModal_;
  std::vector<std::string> asked_;
  // Accepting is the default; a test that wants a refusal sets IDCANCEL and then has to set IDOK
  // back for its later steps.
  int answer_ = IDOK;
};

// Walks the five entries in order: 0, 1 and 2 are opened, 2 is hidden and shown again, 3 and 4
// follow after a logout, and a sixth opening fails. asked_ is cleared before a step so that its
// size counts that step alone.
TEST_F(FrameMgrTradeWindowsTest, QuickTradeWindowsOpenPerFreeSlotAndAHiddenOneIsReused) {
  ASSERT_NE(frameMgr_, nullptr);
  // Not connected: the message and no window.
  EXPECT_TRUE(frameMgr_->OpenQuickTradeWindow(nullptr));
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_EQ(asked_[0], LoadString(57602));
  EXPECT_EQ(frameMgr_->GetQuickTradeWindow(0), nullptr);

  // The openings below get past the connection check only in this state; TearDown sets it back to
  // 0.
  ASSERT_TRUE(SetServiceConnState(3));
  // The risk warning refused: nothing opens, and TRUE.
  answer_ = IDCANCEL;
  asked_.clear();
  EXPECT_TRUE(frameMgr_->OpenQuickTradeWindow(nullptr));
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_EQ(asked_[0], kRiskWarningAsked);
  EXPECT_EQ(frameMgr_->GetQuickTradeWindow(0), nullptr);

  // Accepted at the first opening: the next ones open without it.
  answer_ = IDOK;
  asked_.clear();
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(frameMgr_->OpenQuickTradeWindow(nullptr));
  // One question for three openings. It also shows that the refusal above didn't count as an
  // answer: the warning was still pending.
  EXPECT_EQ(asked_.size(), 1u);
  CQuickTradeDlg4* third = frameMgr_->GetQuickTradeWindow(2);
  ASSERT_NE(third, nullptr);
  third->ShowWindow(SW_HIDE);
  ASSERT_TRUE(frameMgr_->OpenQuickTradeWindow(nullptr));
  EXPECT_EQ(frameMgr_->GetQuickTradeWindow(2), third) << "the hidden entry 2 is shown again, not a new window";
  EXPECT_TRUE(third->IsWindowVisible());
  // The title carries the entry's number counted from 1, so entry 2 shows a 3. The next check
  // makes sure the number replaced the placeholder and wasn't added beside it.
  EXPECT_NE(third->GetWindowText().find('3'), std::string::npos) << third->GetWindowText();
  EXPECT_EQ(third->GetWindowText().find("%d"), std::string::npos);
  // Had the hidden window not been reused, the fourth opening would have filled entry 3.
  EXPECT_EQ(frameMgr_->GetQuickTradeWindow(3), nullptr);
  EXPECT_EQ(frameMgr_->GetQuickTradeSlot(2)->GetDlgShow(), 1);

  // A trade logout asks the warning again at the next opening; with all five shown there is no sixth.
  EXPECT_EQ(CQuickTradeDlg4::ResetRiskWarning(kLoggedIn), 0);
  // The read just before gave 0 because the warning had been accepted; the logout kind makes it
  // pending again.
  EXPECT_EQ(CQuickTradeDlg4::ResetRiskWarning(kLoggedOut), 1);
  asked_.clear();
  ASSERT_TRUE(frameMgr_->OpenQuickTradeWindow(nullptr));
  EXPECT_EQ(asked_.size(), 1u);
  ASSERT_TRUE(frameMgr_->OpenQuickTradeWindow(nullptr));
  // The count stays at 1 from the opening before: accepting the warning for entry 3 also covers
  // entry 4.
  EXPECT_EQ(asked_.size(), 1u);
  for (int i = 0; i < kQuickTradeSlots; ++i) ASSERT_NE(frameMgr_->GetQuickTradeWindow(i), nullptr) << i;
  // FALSE is the answer for a full list. The missing connection and the refused warning above open
  // no window either but answer TRUE, so a caller can't take TRUE to mean that a window exists.
  EXPECT_FALSE(frameMgr_->OpenQuickTradeWindow(nullptr));
}

// The place is put in slot 1 before its window exists, since the opening is what reads it. Two
// openings are needed because entry 0 is filled first, and its untouched slot serves as the
// comparison.
TEST_F(FrameMgrTradeWindowsTest, ASavedSizePlacesTheWindowAndNoSizeKeepsTheTemplates) {
  ASSERT_NE(frameMgr_, nullptr);
  ASSERT_TRUE(SetServiceConnState(3));
  CQTModeData4* second = frameMgr_->GetQuickTradeSlot(1);
  second->SetDlgPos(120, 140);
  second->SetDlgSize(420, 260);
  ASSERT_TRUE(frameMgr_->OpenQuickTradeWindow(nullptr));
  ASSERT_TRUE(frameMgr_->OpenQuickTradeWindow(nullptr));
  CRect first, placed;
  frameMgr_->GetQuickTradeWindow(0)->GetWindowRect(&first);
  frameMgr_->GetQuickTradeWindow(1)->GetWindowRect(&placed);
  // The slot holds a position and a size while CRect takes edges: 120 + 420 = 540 and 140 + 260 =
  // 400.
  EXPECT_EQ(placed, CRect(120, 140, 540, 400));
  EXPECT_GT(first.Width(), 0);
  EXPECT_NE(first.Size(), placed.Size()) << "0 x 0 saved: the template's size";
}

// Settings travel as a pointer in LPARAM. SendMessage returns after the handler has run, so a
// local object is enough; a posted message would outlive it. The slot whose index matches the
// sender's takes everything, the others just the shared fields.
TEST_F(FrameMgrTradeWindowsTest, AChangeFromOneSlotReachesTheOthersWithTheSharedPartOnly) {
  ASSERT_NE(frameMgr_, nullptr);
  ASSERT_TRUE(SetServiceConnState(3));
  ASSERT_TRUE(frameMgr_->OpenQuickTradeWindow(nullptr));
  CQuickTradeDlg4* window0 = frameMgr_->GetQuickTradeWindow(0);
  ASSERT_NE(window0, nullptr);

  // Index 3 names the sending slot. The com, double-click and spread settings are the shared part;
  // the last order, position, size and last stock belong to slot 3 alone.
  CQTModeData4 from(3);
  from.SetLastOrder(7, 4, 32, 0, 0);
  from.SetShowCom(1);
  from.SetDblClk(0);
  from.SetSpreadNum(4);
  from.SetDlgPos(11, 0);
  from.SetDlgSize(333, 0);
  from.SetLastStock("2330.TW", 0);
  struct Row {
    UINT message;
    const char* name;
  };
  // Both messages must have the same effect on the slots, so one body checks them in turn.
  for (const Row& row : {Row{WM_QUICKTRADE_SETTINGS_CHANGED, "settings"}, Row{WM_QUICKTRADE_SLOT_CHANGED, "slot"}}) {
    SCOPED_TRACE(row.name);
    // Slots go back to defaults before each message. Otherwise the second round would pass on the
    // values the first one left behind.
    for (int i = 0; i < kQuickTradeSlots; ++i) {
      const int slot = i;
      frameMgr_->GetQuickTradeSlot(i)->Copy(CQTModeData4(slot));
    }
    EXPECT_EQ(frameMgr_->SendMessage(row.message, 0, reinterpret_cast<LPARAM>(&from)), 1);
    for (int i = 0; i < kQuickTradeSlots; ++i) {
      SCOPED_TRACE(i);
      const CQTModeData4* slot = frameMgr_->GetQuickTradeSlot(i);
      // The copy must not carry the sender's index along, or five slots would end up claiming to
      // be slot 3.
      EXPECT_EQ(slot->GetIndex(), i);
      EXPECT_EQ(slot->GetShowCom(), 1);
      EXPECT_EQ(slot->GetDblClk(), 0);
      EXPECT_EQ(slot->GetSpreadNum(), 4);
      int vol = 0, x = 0, y = 0, cx = 0, cy = 0, deal = 0;
      std::string product;
      slot->GetLastOrder(&vol, nullptr, nullptr, nullptr, nullptr);
      slot->GetDlgPos(&x, &y);
      slot->GetDlgSize(&cx, &cy);
      slot->GetLastStock(&product, &deal);
      EXPECT_EQ(vol, i == 3 ? 7 : 0);
      EXPECT_EQ(x, i == 3 ? 11 : 0);
      EXPECT_EQ(cx, i == 3 ? 333 : 0);
      EXPECT_EQ(product, i == 3 ? "2330.TW" : "");
    }
    // The open window takes the shared settings it was given and keeps its own last quantity.
    int vol = -1;
    // vol starts at -1, so the 0 expected here proves that the call wrote it and that the window
    // didn't take the sender's 7.
    window0->GetSlot().GetLastOrder(&vol, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(vol, 0);
    EXPECT_EQ(window0->GetSlot().GetShowCom(), 1);
    EXPECT_EQ(window0->GetSlot().GetSpreadNum(), 4);
  }
  // Null settings change nothing.
  EXPECT_EQ(frameMgr_->SendMessage(WM_QUICKTRADE_SETTINGS_CHANGED, 0, 0), 1);
  // Still the 1 from the last round: a null pointer is answered with 1 like a good one, but leaves
  // the slots alone.
  EXPECT_EQ(frameMgr_->GetQuickTradeSlot(0)->GetShowCom(), 1);

  // Window 0's settings change (as its settings sheet ends with OK): its slot takes them whole, every other
  // slot the shared part.
  CQuickTradeWnd4* quick = window0->GetQuickTradeWnd();
  ASSERT_NE(quick, nullptr);
  // The edit starts as a copy of the window's own settings, index included, so that exactly two
  // things differ: one shared field and one that belongs to the slot.
  CQTModeData4 edited;
  edited.Copy(*quick->GetSettings());
  edited.SetShowCom(0);
  edited.SetLastOrder(12, 4, 32, 0, 0);
  EXPECT_EQ(quick->SetSettings(&edited, 1), 1);
  const auto lastVol = [](const CQTModeData4* slot) {
    int v = 0;
    slot->GetLastOrder(&v, nullptr, nullptr, nullptr, nullptr);
    return v;
  };
  for (int i = 0; i < kQuickTradeSlots; ++i) {
    EXPECT_EQ(frameMgr_->GetQuickTradeSlot(i)->GetShowCom(), 0) << i;
    // Slot 0 has the 12 just set, slot 3 still the 7 from the message rounds above, and the rest
    // their default 0. A whole copy to every slot would give 12 everywhere.
    EXPECT_EQ(lastVol(frameMgr_->GetQuickTradeSlot(i)), i == 0 ? 12 : (i == 3 ? 7 : 0)) << i;
  }
}

// Row by row, the window's height follows the font size from a table, while its width follows the
// order bar, which doesn't shrink with the font.
TEST_F(FrameMgrTradeWindowsTest, TheFontSizeSizesTheDialogAndAMinimisedOneKeepsNoPlace) {
  ASSERT_NE(frameMgr_, nullptr);
  ASSERT_TRUE(SetServiceConnState(3));
  const struct {
    int fontSize;
    CSize size;
    int toolBar;
  } sizes[] = {{0, CSize(541, 750), 75}, {1, CSize(449, 650), 70}, {2, CSize(365, 600), 65}, {3, CSize(285, 600), 65}};
  // Row i uses slot i, because each opening takes the next free entry and the earlier windows stay
  // open. The font size has to be in the slot before its window is made.
  for (int i = 0; i < static_cast<int>(std::size(sizes)); ++i) {
    SCOPED_TRACE(sizes[i].fontSize);
    frameMgr_->GetQuickTradeSlot(i)->SetFontSize(sizes[i].fontSize);
    ASSERT_TRUE(frameMgr_->OpenQuickTradeWindow(nullptr));
    CQuickTradeDlg4* window = frameMgr_->GetQuickTradeWindow(i);
    ASSERT_NE(window, nullptr);
    CRect rect;
    window->GetWindowRect(&rect);
    int width = 0, height = 0;
    ASSERT_TRUE(CQuickTradeDlg4::TableSize(sizes[i].fontSize, &width, &height));
    EXPECT_EQ(CSize(width, height), sizes[i].size);
    EXPECT_EQ(rect.Height(), sizes[i].size.cy);
    // The order bar keeps its fonts: its fields and send button set the width, whatever the font size.
    CQuickBarWnd4* toolBar = window->GetQuickTradeWnd()->GetToolBar();
    // A precondition for the width checks: the order bar is wider than 541, the widest entry of
    // the table, so the table's width can't be what sizes the window.
    ASSERT_GT(toolBar->GetReportWidth(), sizes[0].size.cx);
    CRect body;
    window->GetQuickTradeWnd()->GetClientRect(&body);
    // The ladder keeps the order bar's width (to the rounding of the side bar's share).
    CRect ladder;
    window->GetQuickTradeWnd()->GetLadder()->GetClientRect(&ladder);
    EXPECT_NEAR(ladder.Width(), toolBar->GetReportWidth(), 3);
    EXPECT_GT(body.Width(), ladder.Width()) << "the side bar beside it";
    // A missing active bar becomes a null form, so the assertion below reports it instead of the
    // test crashing.
    CTradeDlg* form = toolBar->GetActiveBar() != nullptr ? toolBar->GetActiveBar()->GetActiveTradeDlgInterface() : nullptr;
    ASSERT_NE(form, nullptr);
    CRect send;
    // GetWindowRect gives screen coordinates for the button and for the dialog alike, so their
    // right edges compare directly.
    form->GetDlgItem(kTradeBarSendId)->GetWindowRect(&send);
    EXPECT_LE(send.right, rect.right) << "the send button shows";
    EXPECT_EQ(CQuickTradeWnd4::ToolBarHeight(window->GetQuickTradeWnd()->GetSettings()), sizes[i].toolBar);
  }
  // A window no higher than its tool bar shows no ladder; a higher one the ladder under the bar.
  CQuickTradeWnd4* quick = frameMgr_->GetQuickTradeWindow(0)->GetQuickTradeWnd();
  const auto ladderHeight = [quick] {
    CRect rect;
    quick->GetLadder()->GetClientRect(&rect);
    return rect.Height();
  };
  // 75 is the tool bar's height at font size 0, the size window 0 was opened with, so nothing is
  // left for the ladder.
  quick->MoveWindow(CRect(0, 0, 300, 75));
  EXPECT_EQ(ladderHeight(), 0);
  quick->MoveWindow(CRect(0, 0, 300, 200));
  // While a stock is traded on the securities order bar the stock-information box stands between them.
  const bool box = quick->GetMarketKind() == 0 && !quick->GetSymbol().empty() &&
                   quick->GetToolBar()->GetCurrentCommand() == CQuickBarWnd4::kCmdFirstSlot;
  // 200 - 75 = 125 is left under the tool bar; the stock-information box, when it stands there,
  // takes its own height from that.
  EXPECT_EQ(ladderHeight(), 125 - (box ? CQTStockInfo4::kHeight : 0));

  // Closed while minimised: no place is kept, so the next one opens where the default puts it.
  CQuickTradeDlg4* window = frameMgr_->GetQuickTradeWindow(1);
  window->ShowWindow(SW_MINIMIZE);
  window->SendMessage(WM_CLOSE, 0, 0);
  // The entry is emptied while messages are being pumped, not necessarily inside the WM_CLOSE
  // call, so the test waits up to three seconds for it.
  ASSERT_TRUE(PumpMessagesUntil([&] { return frameMgr_->GetQuickTradeWindow(1) == nullptr; }, 3000));
  // Starting at -1 tells a stored 0 from a value that was never written. A size of 0 x 0 is how a
  // slot says that it has no saved place.
  int cx = -1, cy = -1;
  frameMgr_->GetQuickTradeSlot(1)->GetDlgSize(&cx, &cy);
  EXPECT_EQ(cx, 0);
  EXPECT_EQ(cy, 0);
}

// The responder plays the user: it edits the sheet's settings and then ends the sheet with the
// answer of the round.
TEST_F(FrameMgrTradeWindowsTest, TheSettingsDialogsOKSharesTheEditedSettingsAndCancelKeepsThem) {
  ASSERT_NE(frameMgr_, nullptr);
  ASSERT_TRUE(SetServiceConnState(3));
  ASSERT_TRUE(frameMgr_->OpenQuickTradeWindow(nullptr));
  CQuickTradeWnd4* quick = frameMgr_->GetQuickTradeWindow(0)->GetQuickTradeWnd();
  // Cancel has to come first. The slots then still hold spread 1 and font size 1, which the checks
  // expect; after an OK they would already hold the edited values.
  for (int answer : {IDCANCEL, IDOK}) {
    SCOPED_TRACE(answer);
    int dialogs = 0;
    // This responder captures locals of the loop, so the fixture's own one is kept and put back
    // before the round ends.
    const ModalResponder before = SetModalResponder([&](const ModalRequest& request) {
      auto* sheet = dynamic_cast<CQTSettingDlg4*>(request.dialog);
      if (request.kind != ModalRequest::Kind::Dialog || sheet == nullptr) return static_cast<int>(IDCANCEL);
      ++dialogs;
      EXPECT_EQ(sheet->GetWindowText(), LoadString(59700));
      sheet->GetSettings().SetSpreadNum(6);
      sheet->GetSettings().SetFontSize(3);
      return answer;
    });
    // The command runs the modal sheet, so by the time SendMessage returns the sheet has ended and
    // its result is in the slots.
    quick->SendMessage(WM_COMMAND, CQuickTradeWnd4::kCmdSettings, 0);
    SetModalResponder(before);
    EXPECT_EQ(dialogs, 1);
    for (int i = 0; i < kQuickTradeSlots; ++i)
      EXPECT_EQ(frameMgr_->GetQuickTradeSlot(i)->GetSpreadNum(), answer == IDOK ? 6 : 1) << i;
    EXPECT_EQ(frameMgr_->GetQuickTradeSlot(0)->GetFontSize(), answer == IDOK ? 3 : 1);
    EXPECT_EQ(frameMgr_->GetQuickTradeSlot(1)->GetFontSize(), 1) << "the font size stays the slot's own";
  }
}

TEST_F(FrameMgrTradeWindowsTest, TheSystemMenuPinsTheWindowShowsTheHelpAndOpensTheSettings) {
  ASSERT_NE(frameMgr_, nullptr);
  // The caption buttons' pictures as the program ships them.
  SetResBitmapFolder(std::string(VK_SOURCE_DIR) + "/res/bitmaps");
  // A destructor resets the picture folder, so it happens even when an ASSERT leaves the test
  // early. The setting is global and would otherwise reach the tests that follow.
  struct PicturesBack {
    ~PicturesBack() { SetResBitmapFolder(std::string()); }
  } picturesBack;
  ASSERT_TRUE(SetServiceConnState(3));
  // Set before the windows open, since the pin state is taken from the slot. Slot 0 keeps its
  // default, which is pinned.
  frameMgr_->GetQuickTradeSlot(1)->SetTopMost(0);
  ASSERT_TRUE(frameMgr_->OpenQuickTradeWindow(nullptr));
  ASSERT_TRUE(frameMgr_->OpenQuickTradeWindow(nullptr));
  CQuickTradeDlg4* pinned = frameMgr_->GetQuickTradeWindow(0);
  EXPECT_TRUE(pinned->IsTopmost());
  EXPECT_FALSE(frameMgr_->GetQuickTradeWindow(1)->IsTopmost()) << "its slot keeps it below";
  // The stay-on-top item flips the switch and the slot keeps it.
  pinned->SendMessage(WM_SYSCOMMAND, kCaptionPinCommand, 0);
  EXPECT_FALSE(pinned->IsTopmost());
  EXPECT_EQ(frameMgr_->GetQuickTradeSlot(0)->GetTopMost(), 0);
  // Without a trade service there is no help page to show: nothing is asked and the warning stays pending.
  CQuickTradeDlg4::ResetRiskWarning(kLoggedOut);
  asked_.clear();
  pinned->SendMessage(WM_SYSCOMMAND, CQuickTradeDlg4::kSysHelp, 0);
  EXPECT_TRUE(asked_.empty());
  // Reads the flag that the logout kind set before the help command. The 1 shows that the command
  // neither asked the warning nor used it up.
  EXPECT_EQ(CQuickTradeDlg4::ResetRiskWarning(kLoggedIn), 1);
  // The settings item opens the settings dialog.
  asked_.clear();
  pinned->SendMessage(WM_SYSCOMMAND, CQuickTradeDlg4::kSysSettings, 0);
  EXPECT_EQ(asked_.size(), 1u);

  // The caption's settings and help buttons, left of the pin, drawn from their pictures; under the pointer a
  // button shows its second picture, and a press on the settings button opens the settings dialog.
  const CRect pin = pinned->GetPinRect();
  const CRect settings = pinned->GetSettingsButtonRect();
  const CRect help = pinned->GetHelpButtonRect();
  // Together with the next check this fixes the order from left to right: settings, help, pin.
  EXPECT_LT(help.right, pin.left);
  EXPECT_LT(settings.right, help.left);
  EXPECT_EQ(settings.Height(), pin.Height());
  // The button rectangles count from the window's corner, but non-client mouse messages carry
  // screen coordinates, so the window's place is added to the button's centre.
  const auto screenPoint = [&](const CRect& rect) {
    CRect place;
    pinned->GetWindowRect(&place);
    return MAKELPARAM(place.left + rect.CenterPoint().x, place.top + rect.CenterPoint().y);
  };
  pinned->SendMessage(WM_NCMOUSEMOVE, HTCAPTION, screenPoint(settings));
  // True asks for the settings button and false for the help button. The pointer is over the
  // first, so the second must keep its normal picture.
  EXPECT_EQ(pinned->GetButtonCell(true), 16);
  EXPECT_EQ(pinned->GetButtonCell(false), 0);
  {
    WindowPicture picture(pinned);
    ASSERT_TRUE(picture.ok);
    int ink = 0;
    // Counts the pixels of one light grey inside the button's rectangle. A bare minimum is enough
    // to tell a drawn picture from an empty caption and doesn't depend on its exact shape.
    for (int x = settings.left; x < settings.right; ++x)
      for (int y = settings.top; y < settings.bottom; ++y) ink += picture.At(x, y) == RGB(240, 240, 240) ? 1 : 0;
    EXPECT_GT(ink, 20) << "the settings picture is drawn";
  }
  asked_.clear();
  pinned->SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, screenPoint(settings));
  EXPECT_EQ(asked_.size(), 1u) << "the settings dialog";
}

// Closing does three things: it stores the window's place in the slot, clears the slot's show flag
// and empties the entry in the frame manager's list.
TEST_F(FrameMgrTradeWindowsTest, AClosedQuickTradeWindowLeavesItsPlaceInItsSlotAndIsFreed) {
  ASSERT_NE(frameMgr_, nullptr);
  ASSERT_TRUE(SetServiceConnState(3));
  ASSERT_TRUE(frameMgr_->OpenQuickTradeWindow(nullptr));
  CQuickTradeDlg4* window = frameMgr_->GetQuickTradeWindow(0);
  ASSERT_NE(window, nullptr);
  window->MoveWindow(CRect(200, 210, 530, 390));
  window->SendMessage(WM_CLOSE, 0, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return frameMgr_->GetQuickTradeWindow(0) == nullptr; }, 3000));
  const CQTModeData4* slot = frameMgr_->GetQuickTradeSlot(0);
  EXPECT_EQ(slot->GetDlgShow(), 0);
  int x = 0, y = 0, cx = 0, cy = 0;
  slot->GetDlgPos(&x, &y);
  slot->GetDlgSize(&cx, &cy);
  // The slot keeps position and size, here 200, 210 and 330 x 180, so the edges are put together
  // again for the comparison.
  EXPECT_EQ(CRect(x, y, x + cx, y + cy), CRect(200, 210, 530, 390));
  // A handle that is no window of the list changes nothing.
  EXPECT_EQ(frameMgr_->SendMessage(WM_QUICKTRADE_CLOSED, 0, 0), 1);
}

// Follows the file through a whole cycle: left alone before a login, read at the login, written at
// the logout and read again at the next login.
TEST_F(FrameMgrTradeWindowsTest, TheSettingsFileHoldsOneResultWithFiveSlotsAndReadsBackAtTheNextLogin) {
  ASSERT_NE(frameMgr_, nullptr);
  const std::string path = SettingsPath();
  // Before any login the slots hold defaults: nothing is written over the user's file.
  fs::create_directories(fs::path(path).parent_path());
  // One slot element only, with an apostrophe, an escaped ampersand and a Chinese character, so
  // that the escaping and the Big5 conversion are tested in both directions.
  ASSERT_TRUE(WriteFileAtomic(path, FromUtf8("<?xml version='1.0' encoding='big5' ?>\n<Result>\n<QTModeData Index='2'>"
                                             "<LastStock LastVol=\"9\" LastProdID=\"O'Neil &amp; 台\" />"
                                             "</QTModeData>\n</Result>",
                                             CodePage::Big5)));
  frameMgr_->SaveQuickTradeSettings();
  EXPECT_NE(ReadAll(path).find("LastVol=\"9\""), std::string::npos);

  // Gives a slot's last product and, through vol, its last quantity. In the file both are
  // attributes of LastStock, but the slot hands the quantity out with the last order.
  const auto lastStock = [this](int slot, int* vol) {
    std::string product;
    frameMgr_->GetQuickTradeSlot(slot)->GetLastStock(&product, nullptr);
    frameMgr_->GetQuickTradeSlot(slot)->GetLastOrder(vol, nullptr, nullptr, nullptr, nullptr);
    return product;
  };
  const auto width = [this](int slot) {
    int cx = 0;
    frameMgr_->GetQuickTradeSlot(slot)->GetDlgSize(&cx, nullptr);
    return cx;
  };
  frameMgr_->OnTradeLoginChanged(kLoggedIn, "VELT");
  int vol = 0;
  EXPECT_EQ(lastStock(2, &vol), "O'Neil & 台");
  EXPECT_EQ(vol, 9);
  EXPECT_EQ(lastStock(1, &vol), "");
  EXPECT_EQ(vol, 0) << "a slot without an element keeps its defaults";
  // Changed in memory alone; it reaches the file because the logout below saves the slots.
  frameMgr_->GetQuickTradeSlot(4)->SetDlgSize(480, 0);
  frameMgr_->OnTradeLoginChanged(kLoggedOut, "VELT");

  const std::string bytes = ReadAll(path);
  // rfind with position 0 can match at the very start only, so this tests that the file begins
  // with exactly these bytes, quotes and line ends included.
  EXPECT_EQ(bytes.rfind("<?xml version='1.0' encoding='big5' ?>\n<Result>\n", 0), 0u);
  pugi::xml_document doc;
  // Converted first because load_string expects UTF-8, whatever encoding the declaration names.
  ASSERT_TRUE(doc.load_string(ToUtf8(bytes, CodePage::Big5).c_str()));
  int results = 0;
  // The root elements are counted by hand because pugixml accepts a document with several of them,
  // so a second Result would not fail the load.
  for (pugi::xml_node node : doc.children()) results += std::string(node.name()) == "Result" ? 1 : 0;
  EXPECT_EQ(results, 1);
  int slots = 0;
  for (pugi::xml_node node : doc.child("Result").children("QTModeData")) {
    // slots is at once the count so far and the index expected next, so the elements must come as
    // 0 to 4 in order. A missing attribute reads as -1 and fails.
    EXPECT_EQ(node.attribute("Index").as_int(-1), slots);
    ++slots;
  }
  EXPECT_EQ(slots, kQuickTradeSlots);

  // Changed in the run, read again at the next login.
  frameMgr_->GetQuickTradeSlot(4)->SetDlgSize(0, 0);
  frameMgr_->OnTradeLoginChanged(kLoggedIn, "VELT");
  // The 0 set after the logout was never saved, so the login replaces it with the 480 from the
  // file.
  EXPECT_EQ(width(4), 480);
  EXPECT_EQ(lastStock(2, &vol), "O'Neil & 台");
}

TEST_F(FrameMgrTradeWindowsTest, TheTradeBookTogglesAndAMinimisedOneIsRestored) {
  ASSERT_NE(frameMgr_, nullptr);
  EXPECT_EQ(frameMgr_->GetTradeBookDlg(), nullptr);
  // The first call creates the dialog, and the odd number of calls leaves it visible for the
  // measurements below.
  for (bool shown : {true, false, true}) {
    ASSERT_TRUE(frameMgr_->ToggleTradeBook());
    EXPECT_EQ(frameMgr_->GetTradeBookDlg()->IsWindowVisible() != FALSE, shown);
  }
  CRect rect;
  frameMgr_->GetTradeBookDlg()->GetWindowRect(&rect);
  EXPECT_EQ(rect.Width(), 1440) << "90 % of the desktop's width";
  EXPECT_EQ(rect.Height(), 600) << "60 % of its height";
  frameMgr_->GetTradeBookDlg()->ShowWindow(SW_MINIMIZE);
  // A plain toggle would hide a window that counts as shown; a minimised one has to come back
  // instead.
  ASSERT_TRUE(frameMgr_->ToggleTradeBook());
  EXPECT_FALSE(frameMgr_->GetTradeBookDlg()->IsIconic());
  EXPECT_TRUE(frameMgr_->GetTradeBookDlg()->IsWindowVisible());
  // The status bar's button reaches the same toggle.
  frameMgr_->SendMessage(WM_STATUSBAR_CMD, 0, 0);
  EXPECT_FALSE(frameMgr_->GetTradeBookDlg()->IsWindowVisible());
}

TEST_F(FrameMgrTradeWindowsTest, TheTradeBookStartsPinnedAboveAndMinimisingHidesIt) {
  ASSERT_NE(frameMgr_, nullptr);
  ASSERT_TRUE(frameMgr_->ToggleTradeBook());
  CTradeBookDlg* book = frameMgr_->GetTradeBookDlg();
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(GetWindowIcon(book, TRUE), LoadResIcon(IDR_MAINFRAME)) << "the program's own icon";
  EXPECT_EQ(GetWindowIcon(book, FALSE), LoadResIcon(IDR_MAINFRAME));
  // The pin and the system menu's item show one state, whichever of the two flips it.
  const auto menuChecked = [book] {
    // GetMenuState returns a set of flags, so the check mark is masked out before the comparison.
    return (book->GetSystemMenu(FALSE)->GetMenuState(kCaptionPinCommand, MF_BYCOMMAND) & MF_CHECKED) != 0;
  };
  CPoint pin = book->GetPinRect().CenterPoint();
  // The pin's centre is turned into screen coordinates because WM_NCLBUTTONDOWN carries those.
  ASSERT_TRUE(ClientToScreen(book->GetSafeHwnd(), &pin));
  const struct {
    const char* how;
    bool topmost;
  } steps[] = {{"new", true}, {"menu", false}, {"pin", true}, {"pin", false}, {"menu", true}};
  for (const auto& step : steps) {
    // A "new" step sends nothing and checks the starting state. Every other step flips the state
    // once, by one way or the other, so the expected values alternate.
    if (std::string(step.how) == "menu") book->SendMessage(WM_SYSCOMMAND, kCaptionPinCommand, 0);
    if (std::string(step.how) == "pin") book->SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(pin.x, pin.y));
    EXPECT_EQ(book->IsTopmost(), step.topmost) << step.how;
    // Asks the window itself and not the dialog's own flag, so a flag that changed without the
    // window being moved would show up.
    EXPECT_EQ(IsWindowTopMost(book->GetSafeHwnd()) != FALSE, step.topmost) << step.how;
    EXPECT_EQ(menuChecked(), step.topmost) << step.how;
    EXPECT_EQ(book->GetPinCell(), step.topmost ? kCaptionPinCellOn : kCaptionPinCellOff) << step.how;
  }
  // Minimised by the user it hides, not iconic; the status bar's command shows it again, then hides it.
  ASSERT_TRUE(book->IsWindowVisible());
  // Sent as the system command that the minimise button gives, which the dialog handles itself.
  // The test before this one minimises through ShowWindow and doesn't pass that way.
  book->SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_FALSE(book->IsWindowVisible());
  EXPECT_FALSE(book->IsIconic());
  for (bool shown : {true, false}) {
    frameMgr_->SendMessage(WM_STATUSBAR_CMD, 0, 0);
    EXPECT_EQ(book->IsWindowVisible() != FALSE, shown);
  }
  EXPECT_EQ(frameMgr_->GetTradeBookDlg(), book) << "one dialog, kept while hidden";
}

TEST_F(FrameMgrTradeWindowsTest, TheTradeBookPassesOnOnlyALoginStateThatChanged) {
  ASSERT_NE(frameMgr_, nullptr);
  ASSERT_TRUE(frameMgr_->ToggleTradeBook());
  CTradeBookDlg* book = frameMgr_->GetTradeBookDlg();
  ASSERT_NE(book, nullptr);
  // The state starts as unknown, not as logged out. That is why the first logout below counts as a
  // change and is relayed.
  EXPECT_EQ(book->GetLoginState(), kTradeBookLoginUnknown);
  // Each row: the change the frame manager gets, then the relays the book window has had and its state.
  const struct {
    // The relay counts add up over the steps: logout 1, repeated logout still 1, login 2, repeated
    // login still 2, logout 3.
    int kind;
    int relays;
    bool loggedIn;
  } steps[] = {{kLoggedOut, 1, false}, {kLoggedOut, 1, false}, {kLoggedIn, 2, true},
               {kLoggedIn, 2, true},   {kLoggedOut, 3, false}};
  // The floating bar, made hidden at the start, hears the same changes.
  CTradeBookBar* bar = frameMgr_->GetTradeBookBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->IsCreated());
  EXPECT_FALSE(bar->IsFloatingShown());
  EXPECT_EQ(bar->GetLoginState(), kTradeBookLoginUnknown);
  for (const auto& step : steps) {
    // One call serves the book and the bar, and each drops repeats by its own last state, so their
    // counts must stay equal.
    frameMgr_->OnTradeLoginChanged(step.kind, "VELT");
    EXPECT_EQ(book->GetLoginRelayCount(), step.relays) << step.kind;
    EXPECT_EQ(book->IsTradeLoggedIn() != FALSE, step.loggedIn) << step.kind;
    EXPECT_EQ(bar->GetLoginRelayCount(), step.relays) << step.kind;
    EXPECT_EQ(bar->GetLoginState(), step.loggedIn ? TRUE : FALSE) << step.kind;
  }
}

TEST_F(FrameMgrTradeWindowsTest, TheOrderFolderTogglesIsForcedOpenAndTakesTheViewsCommands) {
  ASSERT_NE(frameMgr_, nullptr);
  ASSERT_TRUE(frameMgr_->ToggleOrderFolder(nullptr, FALSE));
  COrderFolderDlg* folder = frameMgr_->GetOrderFolderDlg();
  ASSERT_NE(folder, nullptr);
  EXPECT_TRUE(folder->IsWindowVisible());
  // The second argument forces the folder open. Without it, this call on a visible folder would
  // hide it, as the next one does.
  ASSERT_TRUE(frameMgr_->ToggleOrderFolder(nullptr, TRUE));
  EXPECT_TRUE(folder->IsWindowVisible()) << "forced: stays shown";
  ASSERT_TRUE(frameMgr_->ToggleOrderFolder(nullptr, FALSE));
  EXPECT_FALSE(folder->IsWindowVisible());
  // Sent with open: shown first, then the folder gets the command.
  EXPECT_TRUE(frameMgr_->SendToOrderFolder(WM_TRADE_VIEW_COMMAND, static_cast<WPARAM>(-2), 0, nullptr, TRUE));
  EXPECT_TRUE(folder->IsWindowVisible());
  // Exactly one: the toggles before it showed and hid the folder without sending it a command.
  EXPECT_EQ(folder->GetCommandCount(), 1);
  EXPECT_EQ(folder->GetLastCommand(), -2);
  // Minimising hides it; Enter does nothing.
  folder->SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_FALSE(folder->IsWindowVisible());
  EXPECT_FALSE(folder->IsIconic());
  frameMgr_->SendMessage(WM_STATUSBAR_ACTIVATE, 0, 0);
  EXPECT_TRUE(folder->IsWindowVisible());
  // Enter in a dialog arrives as IDOK, whose default handling would close the folder.
  folder->SendMessage(WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(folder->IsWindowVisible());
}

// Opens one window of each kind, then checks that a login hides them without destroying them, and
// that the hidden ones still hear of the change.
TEST_F(FrameMgrTradeWindowsTest, ALoginChangeHidesTheTradeWindowsAndTellsThem) {
  ASSERT_NE(frameMgr_, nullptr);
  ASSERT_TRUE(SetServiceConnState(3));
  ASSERT_TRUE(frameMgr_->OpenQuickTradeWindow(nullptr));
  ASSERT_TRUE(frameMgr_->ToggleTradeBook());
  ASSERT_TRUE(frameMgr_->ToggleOrderFolder(nullptr, FALSE));
  ASSERT_TRUE(frameMgr_->ToggleMiniTrade(nullptr));
  EXPECT_TRUE(frameMgr_->GetMiniTradeDlg()->IsWindowVisible());
  COrder order;
  order.account = "no-such-account";
  order.symbolId = "2330.TW";
  // No trade service, so no pane takes it: the window still answers that it was handed the order.
  EXPECT_TRUE(frameMgr_->OpenMiniTradeWithOrder(&order, nullptr));
  EXPECT_EQ(frameMgr_->GetMiniTradeDlg()->GetTradeTabCount(), 0);
  // A null order is the case answered with FALSE, unlike an order that finds no pane for its
  // account.
  EXPECT_FALSE(frameMgr_->OpenMiniTradeWithOrder(nullptr, nullptr));

  frameMgr_->OnTradeLoginChanged(kLoggedIn, "VELT");
  EXPECT_FALSE(frameMgr_->GetQuickTradeWindow(0)->IsWindowVisible());
  EXPECT_FALSE(frameMgr_->GetTradeBookDlg()->IsWindowVisible());
  EXPECT_FALSE(frameMgr_->GetOrderFolderDlg()->IsWindowVisible());
  EXPECT_FALSE(frameMgr_->GetMiniTradeDlg()->IsWindowVisible());
  // The book was hidden by the same call and has the new state all the same, so it's right when it
  // is next shown.
  EXPECT_TRUE(frameMgr_->GetTradeBookDlg()->IsTradeLoggedIn());
  frameMgr_->OnTradeLoginChanged(kLoggedOut, "VELT");
  EXPECT_FALSE(frameMgr_->GetTradeBookDlg()->IsTradeLoggedIn());
  EXPECT_EQ(frameMgr_->GetMiniTradeDlg()->GetTradeTabCount(), 0);
}

}  // namespace trade_windows_test
