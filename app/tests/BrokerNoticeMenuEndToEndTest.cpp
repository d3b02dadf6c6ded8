// The broker layout's notice items in the running program after the demo's trade login: the account menu's
// account notices (entry 7001) show the login notice dialog over the first main frame, and its important
// notice (entry 7008) shows the trade service's HTML message in an announcement dialog of the service's size,
// under the notice title, with OK alone. A service without the message shows nothing.

#include <gtest/gtest.h>

#include <string>

#include "controls/AnnounceDlg.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DemoBroker.h"
#include "ext/ui/HtmlMessageWnd.h"
#include "frame/MainFrame.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "services/LoginAlertDlg.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/DemoTradeStart.h"
#include "testsupport/MenuBarCommand.h"

namespace brokernoticemenu_test {

constexpr const char* kLoginNoticeItem = "帳務公告";
constexpr const char* kWarningItem = "券商重要訊息";
// The announcement's title, and the size the demo's service gives its message (the dialog's inside).
constexpr UINT kNoticeTitle = 63748;
constexpr int kWarningWidth = 420;
constexpr int kWarningHeight = 260;

struct Shown {
  int dialogs = 0;
  bool loginNotice = false;
  bool announcement = false;
  HWND owner = nullptr;
  std::string caption;
  std::string html;
  CRect window;
  bool cancelShown = true;
};

TEST(BrokerNoticeMenuEndToEndTest, TheAccountMenusNoticesShowTheLoginNoticeAndTheServicesMessage) {
  DemoProgram program{"broker-notice-menu"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  const UINT loginNotice = MenuBarCommand(frame->GetMenuBarMenu(), kLoginNoticeItem);
  const UINT warning = MenuBarCommand(frame->GetMenuBarMenu(), kWarningItem);
  ASSERT_NE(loginNotice, 0u) << "the layout's account menu names the account notices";
  ASSERT_NE(warning, 0u);

  Shown shown;
  const ModalResponder previous = SetModalResponder([&](const ModalRequest& request) {
    if (request.kind != ModalRequest::Kind::Dialog) return IDCANCEL;
    ++shown.dialogs;
    shown.owner = request.owner;
    shown.caption = request.caption;
    if (dynamic_cast<LoginAlertDlg*>(request.dialog) != nullptr) shown.loginNotice = true;
    if (auto* announce = dynamic_cast<CAnnounceDlg*>(request.dialog)) {
      shown.announcement = true;
      if (announce->GetHtmlWnd() != nullptr) shown.html = announce->GetHtmlWnd()->GetShownHtml();
      announce->GetClientRect(&shown.window);
      shown.caption = announce->GetWindowText();
      CWnd* cancel = announce->GetDlgItem(IDCANCEL);
      shown.cancelShown = cancel != nullptr && cancel->IsWindowVisible();
    }
    return IDOK;
  });

  frame->SendMessage(WM_COMMAND, loginNotice, 0);
  EXPECT_EQ(shown.dialogs, 1);
  EXPECT_TRUE(shown.loginNotice) << "the login notice dialog";
  EXPECT_EQ(shown.owner, frame->GetSafeHwnd()) << "over the first main frame";

  shown = Shown{};
  frame->SendMessage(WM_COMMAND, warning, 0);
  EXPECT_EQ(shown.dialogs, 1);
  EXPECT_TRUE(shown.announcement);
  EXPECT_EQ(shown.owner, frame->GetSafeHwnd());
  EXPECT_EQ(shown.caption, LoadString(kNoticeTitle));
  EXPECT_FALSE(shown.caption.empty());
  EXPECT_NE(shown.html.find("id=\"warning\""), std::string::npos) << shown.html;
  EXPECT_EQ(shown.window.Width(), kWarningWidth);
  EXPECT_EQ(shown.window.Height(), kWarningHeight);
  EXPECT_FALSE(shown.cancelShown) << "OK alone";
  SetModalResponder(previous);
}

TEST(BrokerNoticeMenuEndToEndTest, AServiceWithoutItsMessageShowsNoAnnouncement) {
  DemoProgram program{"broker-notice-none"};
  // The demo's service without its important notice.
  const std::string path = (program.Install() / "System" / "TradeServers.xml").string();
  std::string xml;
  ASSERT_TRUE(ReadFileContent(path, &xml));
  const size_t at = xml.find("<Value Name=\"Warning\">");
  ASSERT_NE(at, std::string::npos);
  xml.erase(at, xml.find("</Value>", at) + std::string("</Value>").size() - at);
  ASSERT_TRUE(WriteFileAtomic(path, xml));
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  const UINT warning = MenuBarCommand(frame->GetMenuBarMenu(), kWarningItem);
  ASSERT_NE(warning, 0u);
  int dialogs = 0;
  const ModalResponder previous = SetModalResponder([&](const ModalRequest&) {
    ++dialogs;
    return IDOK;
  });
  frame->SendMessage(WM_COMMAND, warning, 0);
  SetModalResponder(previous);
  EXPECT_EQ(dialogs, 0);
}

}  // namespace brokernoticemenu_test
