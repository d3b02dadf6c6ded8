// A link command on the demo's command line, or handed over by a second start, opens its view in the program's
// active main frame: the one given at start waits for the login and opens once; one handed over while logged in
// opens at once. The program is the demo installation started through its own start-up.

#include <gtest/gtest.h>

#include <string>

#include "app/AppConstants.h"
#include "app/kvApp.h"
#include "frame/MainFrame.h"
#include "pages/document/kvDoc.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wait.h"
#include "ext/login/KvsProxy.h"
#include "services/LoginBLTTradeDlg.h"
#include "testsupport/DemoProgram.h"
#include "web/LinkCommand.h"

namespace {

// The address the active document of the frame shows (empty without one).
std::string ShownAddress(CMainFrame* frame) {
  CkvDoc* document = frame != nullptr ? frame->GetActiveDocument() : nullptr;
  return document != nullptr ? document->GetPageURL().GetText() : std::string();
}

bool Shows(CMainFrame* frame, const std::string& page, const std::string& symbol) {
  const std::string address = ShownAddress(frame);
  return address.find(page) != std::string::npos && address.find(symbol) != std::string::npos;
}

// What a second start sends the running program: the joined arguments behind the shell-command word.
void HandOver(CFrameMgr* frameMgr, const std::string& joined) {
  const std::string text = kShellCmdPrefix + joined;
  COPYDATASTRUCT data{};
  data.cbData = static_cast<DWORD>(text.size());
  data.lpData = const_cast<char*>(text.data());
  frameMgr->SendMessage(WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
}

TEST(LinkCommandStartTest, TheCommandLinesLinkOpensAfterTheLoginAndAHandedOverOneAtOnce) {
  DemoProgram program("link-command-start");
  program.SetArguments({"x,k,2330"});
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  // The K-line page of the symbol opens in the active frame once the login is done, and the link is used up.
  EXPECT_TRUE(PumpMessagesUntil([&] { return Shows(frame, "KChart.kvp", "2330"); }, kDemoWaitMs))
      << ShownAddress(frame);
  EXPECT_FALSE(TakePendingLink().has_value());

  // A second start with a tick link while logged in: the tick page of that symbol, at once.
  HandOver(program.FrameMgr(), "x,tick,2454,");
  EXPECT_TRUE(PumpMessagesUntil([&] { return Shows(frame, "Ticks.kvp", "2454"); }, kDemoWaitMs))
      << ShownAddress(frame);
  EXPECT_FALSE(TakePendingLink().has_value());

  // A text that is no link command opens nothing.
  const std::string before = ShownAddress(frame);
  HandOver(program.FrameMgr(), "hello,");
  PumpMessagesUntil([] { return false; }, 300);
  EXPECT_EQ(ShownAddress(frame), before);
}

// A second start before the login: its link waits for the login (a view word in capitals is read, the symbol
// kept as given); of two links handed over meanwhile only the later one opens, in the active frame, once the
// user is logged in.
TEST(LinkCommandStartTest, ALinkHandedOverBeforeTheLoginOpensAfterIt) {
  DemoProgram program("link-before-login");
  bool handed = false;
  bool loggedInAfterHandOver = true;
  CMainFrame* frame = program.StartLoggedIn([&](const ModalRequest& request) {
    // The start-up is still running (the program's start has not returned): the frame manager is the
    // application's.
    CFrameMgr* frameMgr = ::GetFrameMgr();
    if (!handed && dynamic_cast<CLoginBLTTradeDlg*>(request.dialog) != nullptr && frameMgr != nullptr) {
      handed = true;
      HandOver(frameMgr, "x,k,2317.TW,");
      HandOver(frameMgr, "x,TICK,2330.TW,");
      // The frame manager takes the handed-over texts in its own time, while the login dialog is still up and
      // not yet sent.
      PumpMessagesUntil([] { return false; }, 300);
      loggedInAfterHandOver = KVSIsLogin() != FALSE;
    }
    return AnswerDemoStart(request);
  });
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(handed) << "the login dialog was shown";
  EXPECT_FALSE(loggedInAfterHandOver) << "the links came before the login";
  EXPECT_TRUE(PumpMessagesUntil([&] { return Shows(frame, "Ticks.kvp", "2330"); }, kDemoWaitMs))
      << ShownAddress(frame);
  EXPECT_FALSE(TakePendingLink().has_value()) << "the link is used up";
  PumpMessagesUntil([] { return false; }, 500);
  EXPECT_TRUE(Shows(frame, "Ticks.kvp", "2330")) << "the earlier link never opens: " << ShownAddress(frame);
}

}  // namespace
