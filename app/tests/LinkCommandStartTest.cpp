// A link command on the demo's command line, or handed over by a second start, opens its view in the program's
// active main frame: the one given at start waits for the login and opens once; one handed over while logged in
// opens at once. The program is the demo installation started through its own start-up.

#include <gtest/gtest.h>

#include <string>

#include "app/AppConstants.h"
#include "frame/MainFrame.h"
#include "pages/document/kvDoc.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wait.h"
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

}  // namespace
