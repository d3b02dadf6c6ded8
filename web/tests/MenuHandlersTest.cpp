// The broker menus' handlers apart from their pages: the internal links and the windows they post to (the
// main frame first), the signed link's token and encoded user id, the certificate pages' check values, and the
// form fillers' origin rule.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "frame/MenuCustomHandler.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"
#include "platform/core/WebAddress.h"
#include "web/LoginFormFiller.h"
#include "web/MenuCAHandler.h"
#include "web/MenuCommandLink.h"
#include "web/MenuVELTCustomHandler.h"

namespace {

TEST(MenuCommandLinkTest, ReadsTheTargetsAndTheNumber) {
  const struct {
    const char* link;
    bool parsed;
    bool frameManager;
    bool mainFrame;
    bool caWeb;
    int number;
  } cases[] = {
      {"command://MainFrame?1927", true, false, true, false, 1927},
      {"command://FrameMgr?MainFrame?33", true, true, true, false, 33},
      {"command://FrameMgr?1927", true, true, false, false, 1927},
      {"command://sz_InvokeCaWeb?3", true, false, false, true, 3},
      {"command://MainFrame?FrameMgr?5", false, false, false, false, 0},  // the order is frame manager first
      {"command://MainFrame?", false, false, false, false, 0},
      {"command://MainFrame?12x", false, false, false, false, 0},
      {"command://MainFrame?-1", false, false, false, false, 0},
      {"https://broker.example/?command://1", false, false, false, false, 0},
  };
  for (const auto& c : cases) {
    const std::optional<MenuCommandLink> link = ParseMenuCommandLink(c.link);
    ASSERT_EQ(link.has_value(), c.parsed) << c.link;
    if (!link) continue;
    EXPECT_EQ(link->frameManager, c.frameManager) << c.link;
    EXPECT_EQ(link->mainFrame, c.mainFrame) << c.link;
    EXPECT_EQ(link->caWeb, c.caWeb) << c.link;
    EXPECT_EQ(link->number, c.number) << c.link;
  }
}

// A window that notes the commands it gets, in one list shared by both.
class CommandWnd : public CWnd {
 public:
  CommandWnd(const char* name, std::vector<std::string>& heard) : m_name(name), m_heard(heard) {}
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_COMMAND) m_heard.push_back(m_name + std::to_string(wParam));
    return CWnd::WindowProc(message, wParam, lParam);
  }

 private:
  std::string m_name;
  std::vector<std::string>& m_heard;
};

TEST(MenuCommandLinkTest, PostsToTheMainFrameFirstThenTheFrameManager) {
  std::vector<std::string> heard;
  CommandWnd frame("frame:", heard), manager("manager:", heard);
  ASSERT_TRUE(frame.CreateEx(0, "CmdFrame", "f", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  ASSERT_TRUE(manager.CreateEx(0, "CmdManager", "m", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  MenuHandlerServices services;
  services.firstMainFrameWnd = [&] { return frame.GetSafeHwnd(); };
  services.frameManagerWnd = [&] { return manager.GetSafeHwnd(); };
  SetMenuHandlerServices(std::move(services));
  const auto run = [&](const char* link) {
    heard.clear();
    const BOOL posted = PostMenuCommand(*ParseMenuCommandLink(link));
    PumpMessagesUntil([] { return false; }, 50);
    return posted;
  };
  EXPECT_TRUE(run("command://MainFrame?1927"));
  EXPECT_EQ(heard, std::vector<std::string>{"frame:1927"});
  EXPECT_TRUE(run("command://FrameMgr?MainFrame?33"));
  EXPECT_EQ(heard, (std::vector<std::string>{"frame:33", "manager:33"}));
  EXPECT_FALSE(run("command://77")) << "a link that names no window posts nothing";
  EXPECT_TRUE(heard.empty());
  SetMenuHandlerServices({});
  frame.DestroyWindow();
  manager.DestroyWindow();
}

TEST(MenuVELTCustomHandlerTest, TheSignedLinksTokenAndEncodedUserId) {
  EXPECT_EQ(CMenuVELTCustomHandler::DailyToken(20270102, "20270101"), "2DFA73B0B648EB800E8655AD2B24ED63");
  std::string codes;
  for (int i = 0; i < 36; ++i) codes += std::string(1, static_cast<char>('A' + i % 26)) + "x" + std::to_string(i % 10);
  EXPECT_EQ(CMenuVELTCustomHandler::EncodeUserId("aB9", codes), std::optional<std::string>("Ax0Bx1Jx5"));
  EXPECT_EQ(CMenuVELTCustomHandler::EncodeUserId("", codes), std::optional<std::string>(""));
  EXPECT_FALSE(CMenuVELTCustomHandler::EncodeUserId("A-1", codes)) << "a character without a code";
  EXPECT_FALSE(CMenuVELTCustomHandler::EncodeUserId("A", "")) << "no table, no code";
  EXPECT_EQ(CMenuVELTCustomHandler::SignLink("https://b.example/p?[MD5ENC]&[UIDENC]&x=[MD5ENC]", "T", "U"),
            "https://b.example/p?MD5=T&UID=U&x=MD5=T");
  EXPECT_EQ(CMenuVELTCustomHandler::SignLink("https://b.example/p?a=1", "T", "U"), "https://b.example/p?a=1");
}

// The check values are of local time: the cases run in UTC.
class MenuCAHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    m_hadTz = tz != nullptr;
    if (m_hadTz) m_tz = tz;
    setenv("TZ", "UTC", 1);
    tzset();
  }
  void TearDown() override {
    if (m_hadTz)
      setenv("TZ", m_tz.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  bool m_hadTz = false;
  std::string m_tz;
};

TEST_F(MenuCAHandlerTest, TheCheckValuesOfTheCertificatePages) {
  MenuHandlerSettings settings;
  settings.caDivisor = 7;
  settings.caModulus = 100000;
  settings.caPurchaseParts = "MDNS";
  const std::int64_t moment = 1804136767;  // 4 March 2027 05:06:07
  const std::string link = "https://b.example/ca?u=%s&d=%s&t=%s&k=%s";
  EXPECT_EQ(CMenuCAHandler::BuildCALink(link, 7001, "A123456789", moment, settings),
            std::optional<std::string>("https://b.example/ca?u=A123456789&d=20270304&t=050607&k="
                                       "d8f45084bf8d158f19d4f0b58640129f"));
  for (int id : {7005, 7006})
    EXPECT_EQ(CMenuCAHandler::BuildCALink(link, id, "A123456789", moment, settings),
              std::optional<std::string>("https://b.example/ca?u=A123456789&d=20270304&t=050607&k="
                                         "840b3c96fad34c1bc64bb26038c3841e"))
        << id;
  EXPECT_FALSE(CMenuCAHandler::BuildCALink(link, 7009, "A123456789", moment, settings)) << "no rule: unchanged";
  EXPECT_FALSE(CMenuCAHandler::BuildCALink(link, 7005, "AB1", moment, settings)) << "a user id that is no number";
  settings.caDivisor = 0;
  EXPECT_FALSE(CMenuCAHandler::BuildCALink(link, 7005, "A123456789", moment, settings)) << "no divisor set";
  EXPECT_FALSE(CMenuCAHandler::BuildCALink("javascript:%s", 7001, "A123456789", moment, settings));
}

TEST(WebAddressOriginTest, IsTheSchemeTheHostAndThePort) {
  const struct {
    const char* address;
    const char* origin;
  } cases[] = {
      {"https://B.example/login?x=1", "https://b.example:443"},
      {"https://b.example:443/", "https://b.example:443"},
      {"https://user@b.example:8443/p", "https://b.example:8443"},
      {"http://b.example", "http://b.example:80"},
      {"b.example/login", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(WebAddressOrigin(c.address), c.origin) << c.address;
  EXPECT_NE(WebAddressOrigin("https://b.example.evil/"), WebAddressOrigin("https://b.example/"));
}

TEST(LoginFormFillerTest, TheLoginValuesGoOnlyToHttpsPagesOfTrustedHosts) {
  MenuHandlerServices services;
  services.isTrustedHttps = [](const std::string& url) { return url.rfind("https://trusted.example/", 0) == 0; };
  SetMenuHandlerServices(std::move(services));
  for (const char* link : {"http://trusted.example/login", "https://other.example/login", ""})
    EXPECT_FALSE(CDayReporFiller::Start(link, "A123", "secret")) << link;
  EXPECT_EQ(CLoginFormFiller::Running(), 0) << "nothing opened, no filler left";
  SetMenuHandlerServices({});
  EXPECT_FALSE(CGQXFormFiller::Start("https://trusted.example/login", "A123", "secret"))
      << "without the program's rule no page is trusted";
}

}  // namespace
