// The broker's web-login option and the link-command text of the command line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/AppConstants.h"
#include "app/AppLogs.h"
#include "app/WebLaunchOption.h"
#include "ext/base/KVLog.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wnd.h"
#include "testsupport/TempFolder.h"
#include "web/LinkCommand.h"

namespace fs = std::filesystem;

namespace {

// Checks how the broker's web-login option on the command line is handled, how its argument is
// masked, and how command-line arguments become one link command. The parameterised test passes a
// command line and a hidden window's handle to HandleWebLaunchOptions, then compares what three
// places recorded: the window's messages, the modal responder's boxes and the log files in a
// temporary folder. The masking and link tests are plain tables that need neither window nor log.
class WebLoginWnd : public CWnd {
 public:
  std::vector<std::string> texts;
  std::vector<WPARAM> codes;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_BROKER_WEB_LOGIN) {
      codes.push_back(wParam);
      // lParam points to the sender's string, so the text is copied here; the test compares it
      // only after the sending call has returned.
      texts.push_back(*reinterpret_cast<const std::string*>(lParam));
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

struct LaunchCase {
  const char* commandLine;
  BOOL handled;
  std::vector<std::string> sent;
};

// GoogleTest finds this through the namespace of LaunchCase and names a failing row by its command
// line.
void PrintTo(const LaunchCase& c, std::ostream* os) { *os << '"' << c.commandLine << '"'; }

class WebLaunchOptionTest : public ::testing::TestWithParam<LaunchCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(OpenProgramLogs(folder_.string(), 0xFFFF, false, 30));
    previous_ = SetModalResponder([this](const ModalRequest& request) {
      boxes_.push_back(request);
      return IDOK;
    });
    ASSERT_TRUE(wnd_.CreateHidden("WebLoginWnd"));
  }
  void TearDown() override {
    wnd_.DestroyWindow();
    // The responder installed in SetUp captures this fixture, so it must be replaced before the
    // fixture is destroyed.
    SetModalResponder(previous_);
    KVLogFini();
  }
  // Called while the logs are still open; KVLogFini runs only in TearDown.
  std::string AllLogText() {
    std::string all;
    for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
      std::string content;
      if (entry.is_regular_file() && ReadFileContent(entry.path().string(), &content)) all += content;
    }
    return all;
  }

  TempFolder temp_{"weblaunch"};  // removed with what the test left in it
  // Initialised from temp_, so it must stay declared after it.
  const fs::path folder_ = temp_.Path();
  WebLoginWnd wnd_;
  std::vector<ModalRequest> boxes_;
  ModalResponder previous_;
};

TEST_P(WebLaunchOptionTest, ShowsTheWordSendsTheArgumentAndLogsItMasked) {
  const LaunchCase& c = GetParam();
  EXPECT_EQ(HandleWebLaunchOptions(c.commandLine, wnd_.GetSafeHwnd()), c.handled);
  EXPECT_EQ(wnd_.texts, c.sent);
  for (WPARAM code : wnd_.codes) EXPECT_EQ(code, 0u);
  // One box per message sent, so a command line that sends nothing must show none.
  ASSERT_EQ(boxes_.size(), c.sent.size());
  for (const ModalRequest& box : boxes_) {
    EXPECT_EQ(box.text, "launchOvai");
    EXPECT_EQ(box.owner, nullptr);
    // The mask 0xF0 keeps only the icon bits of the message box type.
    EXPECT_EQ(box.type & 0xF0u, static_cast<UINT>(MB_ICONEXCLAMATION));
  }
  std::string log = AllLogText();
  // The search is case-sensitive: the -LaunchOvai and /Install rows skip this check, while
  // /launchOvai without an argument must still be logged.
  if (std::string(c.commandLine).find("launchOvai") != std::string::npos) {
    EXPECT_NE(log.find("--YVL Cmd: login--"), std::string::npos) << log;
  }
  for (const std::string& secret : c.sent) EXPECT_EQ(log.find(secret), std::string::npos) << log;
  // Covers the row whose s3cr is never sent, which the loop over c.sent cannot see.
  EXPECT_EQ(log.find("s3cr"), std::string::npos) << log;
}

// Two options give two messages in order, but an argument of commas alone also keeps the later
// option from being sent.
INSTANTIATE_TEST_SUITE_P(
    Table, WebLaunchOptionTest,
    ::testing::Values(LaunchCase{"veskavelt -launchOvai a,b", TRUE, {"a,b"}},
                      LaunchCase{"veskavelt /launchOvai", FALSE, {}},
                      LaunchCase{"veskavelt -launchOvai tok=s3cr,x -launchOvai zq9w", TRUE, {"tok=s3cr,x", "zq9w"}},
                      LaunchCase{"veskavelt -LaunchOvai a,b", FALSE, {}},
                      LaunchCase{"veskavelt -launchOvai ,,, -launchOvai s3cr", FALSE, {}},
                      LaunchCase{"veskavelt /Install x,k,2330", FALSE, {}}));

TEST(WebLaunchMask, HidesTheArgumentInEveryForm) {
  struct Row {
    std::string text, masked;
  };
  // In a text each piece between commas is masked with its own length and the commas stay; in an
  // argument list a,b is hidden whole, as 3 characters.
  const std::vector<Row> rows = {
      {"veskavelt -launchOvai a,b", "veskavelt -launchOvai <hidden, 1 characters>,<hidden, 1 characters>"},
      {"ShellCmd:-launchOvai,tok,x,", "ShellCmd:-launchOvai,<hidden, 3 characters>,<hidden, 1 characters>,"},
      {"veskavelt /launchOvai s3cr /Install", "veskavelt /launchOvai <hidden, 4 characters> /Install"},
      {"veskavelt x,k,2330", "veskavelt x,k,2330"},
  };
  for (const Row& r : rows) {
    std::string masked = MaskWebLaunchArguments(r.text);
    EXPECT_EQ(masked, r.masked) << r.text;
  }
  // The argument list as the program logs it at start.
  EXPECT_EQ(MaskWebLaunchArguments(std::vector<std::string>{"veskavelt", "-launchOvai", "a,b", "x,k,1"}),
            (std::vector<std::string>{"veskavelt", "-launchOvai", "<hidden, 3 characters>", "x,k,1"}));
}

TEST(LinkArguments, JoinedArgumentsReadAsOneLinkCommand) {
  struct Row {
    std::vector<std::string> args;
    bool link;
    int view;
    std::string symbol;
  };
  const std::vector<Row> rows = {
      {{"veskavelt", "x,K,2330"}, true, kLinkViewK, "2330"},
      {{"veskavelt", "x,k", "2330"}, true, kLinkViewK, "2330"},
      {{"veskavelt", "x,tick,2317"}, true, kLinkViewTick, "2317"},
      {{"veskavelt", "x,chart,2330"}, false, 0, ""},
      {{"veskavelt"}, false, 0, ""},
  };
  for (const Row& r : rows) {
    std::string joined = JoinLinkArguments(r.args);
    LinkRecord record;
    ASSERT_EQ(ParseLinkCommand(joined, record), r.link) << joined;
    // The view and symbol of a rejected row are placeholders and are not compared.
    if (!r.link) continue;
    EXPECT_EQ(record.view, r.view) << joined;
    EXPECT_EQ(record.symbol, r.symbol) << joined;
  }
  // The program name is dropped and a comma follows each argument, so a link split at a space
  // still parses.
  EXPECT_EQ(JoinLinkArguments({"veskavelt", "x,k", "2330"}), "x,k,2330,");
}

}  // namespace
