// The broker's web pages a trade service names in its view settings, in the demo program after its trade login:
// the custom menu pages and the broker page get the logged-in user's account in their address (the account
// macros of the trade library, each value percent-encoded); a page the service does not name is greyed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/FrameAddressServices.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "pages/document/kvDoc.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/DesktopBrowser.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoTradeStart.h"

namespace broker_pages_test {

// The service's view settings, as the trade-service entry keeps them: id|0|0|address|0|replacement data|0.
constexpr const char* kViewSettings =
    "10019|0|0|https://web.broker.example/menu/one?src=9615|0|ac=[ACC.ACNO]&kind=[ACC.KIND]&name=[ACC.NAME]|0;"
    "10020|0|0|https://web.broker.example/menu/two/[ACC.TRADEID]|0||0;"
    "6000|0|0|http://web.broker.example/broker?id=[ACC.UID]|0|ignored=[ACC.ACNO]|0";

bool NameTheBrokersPages(DemoProgram& program) {
  const std::string path = (program.Install() / "System" / "TradeServers.xml").string();
  std::string xml;
  if (!ReadFileContent(path, &xml)) return false;
  const std::string anchor = "<Text Kind=\"3\">";
  const size_t at = xml.find(anchor);
  if (at == std::string::npos) return false;
  xml.insert(at, std::string("<Value Name=\"ViewSettings\">") + kViewSettings + "</Value>\n    ");
  return WriteFileAtomic(path, xml);
}

// The addresses handed to the desktop browser while it lives.
class OpenedPages {
 public:
  OpenedPages()
      : previous_(SetDesktopBrowserHandler([this](const std::string& url) {
          urls.push_back(url);
          return true;
        })) {}
  ~OpenedPages() { SetDesktopBrowserHandler(previous_); }
  std::vector<std::string> urls;

 private:
  DesktopBrowserHandler previous_;
};

bool Enabled(const CMainFrame& frame, UINT id) {
  CCmdUI ui;
  ui.m_nID = id;
  frame.UpdateCommand(ui);
  return ui.m_enabled != FALSE;
}

TEST(BrokerPagesEndToEndTest, TheNamedPagesOpenForTheUsersAccountAndAnUnnamedOneIsGreyed) {
  DemoProgram program{"broker-pages"};
  ASSERT_TRUE(NameTheBrokersPages(program));
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  OpenedPages pages;
  std::vector<std::string>& opened = pages.urls;
  // The demo user's first account is its securities account 9801234 (DemoLogin.ini).
  struct Row {
    UINT command;
    bool enabled;
    const char* opened;  // in the desktop browser; null: nothing there
  } rows[] = {
      {9615, true,
       "https://web.broker.example/menu/one?src=9615&ac=9801234&kind=1&name=%E7%8E%8B%E5%B0%8F%E6%98%8E"},
      {9616, true, "https://web.broker.example/menu/two/9801234"},
      {9617, false, nullptr},
  };
  for (const Row& row : rows) {
    opened.clear();
    EXPECT_EQ(Enabled(*frame, row.command), row.enabled) << row.command;
    frame->SendMessage(WM_COMMAND, row.command, 0);
    if (row.opened == nullptr) {
      EXPECT_TRUE(opened.empty()) << row.command;
    } else {
      EXPECT_EQ(opened, std::vector<std::string>{row.opened}) << row.command;
    }
  }
  // The broker page opens as a page of the frame, with the account's identity and no replacement data.
  opened.clear();
  EXPECT_TRUE(Enabled(*frame, 6499));
  frame->SendMessage(WM_COMMAND, 6499, 0);
  std::string page;
  PumpMessagesUntil(
      [&] {
        CkvDoc* document = frame->GetActiveDocument();
        page = document != nullptr ? document->GetPageURL().GetText() : std::string();
        return page.find("web.broker.example") != std::string::npos;
      },
      kDemoWaitMs);
  EXPECT_NE(page.find("web.broker.example/broker?id=A123456789"), std::string::npos) << page;
  EXPECT_EQ(page.find("ignored"), std::string::npos) << page;

  // The program's own texts take the account macros too (a local text is trusted with them).
  const FrameAddressServices& addresses = GetFrameAddressServices();
  ASSERT_TRUE(addresses.expandUrlMacros);
  EXPECT_EQ(addresses.expandUrlMacros("page://trade?acc=[ACC.TRADEID]", nullptr), "page://trade?acc=9801234");
}

TEST(BrokerPagesEndToEndTest, WithoutViewSettingsTheBrokersPagesAreGreyedAndOpenNothing) {
  DemoProgram program{"broker-pages-none"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  OpenedPages pages;
  std::vector<std::string>& opened = pages.urls;
  for (UINT id : {9615u, 9616u, 9617u, 6499u}) {
    EXPECT_FALSE(Enabled(*frame, id)) << id;
    frame->SendMessage(WM_COMMAND, id, 0);
  }
  EXPECT_TRUE(opened.empty());
}

}  // namespace broker_pages_test
