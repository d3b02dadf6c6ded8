// The section bar: the period page's address filled from its template with every insert URL-encoded and opened
// only as an http or https address, and the page itself shown from the simulated market's page server.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ext/base/RcFile.h"
#include "ext/ui/HtmlTrustGate.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "ext/ui/tests/WebTestSettings.h"
#include "platform/core/WebAddress.h"
#include "platform/ui/Wait.h"
#include "platform/ui/WinApp.h"
#include "sim/market/SimPageServer.h"
#include "web/HtmlViewServices.h"
#include "platform/ui/MiniDockFrameWnd.h"
#include "web/KvSectionBar.h"

namespace {

const bool kSectionBarEngineSettings = PrepareUiWebTests();

// The program's host macro, as the demo's expansion replaces it.
CKvSectionBar::Expand HostExpansion(const std::string& host) {
  return [host](const std::string& text, const std::string& /*symbol*/) {
    std::string out = text;
    const std::string macro = "[VESKA.HTMLSERVER]";
    for (size_t at = out.find(macro); at != std::string::npos; at = out.find(macro, at + host.size()))
      out.replace(at, macro.size(), host);
    return out;
  };
}

TEST(KvSectionBarTest, TheAddressTakesTheSymbolAndDatesEncodedAndIsOnlyEverAWebAddress) {
  const std::string web = "http://[VESKA.HTMLSERVER]/VESKAWeb/period.htm?s=%s&from=%s&to=%s";
  struct Row {
    const char* name;
    std::string pattern;
    const char* symbol;
    const char* to;
    CKvSectionBar::Expand expand;
    const char* address;
  };
  const Row rows[] = {
      {"plain", web, "2330.TW", "2026-12-15", HostExpansion("127.0.0.1:8080"),
       "http://127.0.0.1:8080/VESKAWeb/period.htm?s=2330.TW&from=2026-11-02&to=2026-12-15"},
      {"an ampersand and a space stay in the symbol", web, "A&B C.TW", "2026-12-15", HostExpansion("h"),
       "http://h/VESKAWeb/period.htm?s=A%26B%20C.TW&from=2026-11-02&to=2026-12-15"},
      {"a symbol cannot add a parameter or a path", web, "x/../y?to=1#", "2026-12-15", HostExpansion("h"),
       "http://h/VESKAWeb/period.htm?s=x%2F..%2Fy%3Fto%3D1%23&from=2026-11-02&to=2026-12-15"},
      {"a symbol naming the macro is not expanded", web, "[VESKA.HTMLSERVER]", "2026-12-15", HostExpansion("h"),
       "http://h/VESKAWeb/period.htm?s=%5BVESKA.HTMLSERVER%5D&from=2026-11-02&to=2026-12-15"},
      {"https", "HTTPS://h/p?s=%s", "2330.TW", "", nullptr, "HTTPS://h/p?s=2330.TW"},
      {"a file address opens nothing", "file:///tmp/%s", "2330.TW", "", nullptr, ""},
      {"a script address opens nothing", "javascript:open('%s')", "2330.TW", "", nullptr, ""},
      {"an expansion that is no web address opens nothing", web, "2330.TW", "2026-12-15",
       [](const std::string&, const std::string&) { return std::string("ftp://h/p"); }, ""},
      {"no template opens nothing", "", "2330.TW", "2026-12-15", HostExpansion("h"), ""},
  };
  for (const Row& row : rows)
    EXPECT_EQ(CKvSectionBar::PeriodPageAddress(row.pattern, row.symbol, "2026-11-02", row.to, row.expand), row.address)
        << row.name;
}

// The bar on the page server of the simulated market: the language table's template opens the symbol's period
// page, and without a template the bar stays blank.
TEST(KvSectionBarTest, ThePeriodPageShowsFromThePageServerAndNoTemplateLeavesTheBarBlank) {
  EnsureApplicationInstance();
  CSimPageServer server;
  ASSERT_TRUE(server.Start());
  const HtmlViewServices saved = GetHtmlViewServices();
  HtmlViewServices services;
  const CKvSectionBar::Expand expand = HostExpansion(server.HostAndPort());
  services.expandUrlMacros = expand;
  SetHtmlViewServices(services);
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, "SectionBarFrame", "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1000, 700), nullptr, 0));
  CKvSectionBar bar;
  ASSERT_TRUE(bar.Create(&frame));

  kvRCFileFini();
  EXPECT_FALSE(bar.ShowPeriodPage("2330.TW", "2026-11-02", "2026-12-15"));
  EXPECT_TRUE(bar.GetPeriodAddress().empty());
  EXPECT_FALSE(bar.IsWindowVisible()) << "no page, no title: the bar stays hidden";

  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  ASSERT_TRUE(bar.ShowPeriodPage("2330.TW", "2026-11-02", "2026-12-15"));
  EXPECT_EQ(bar.GetPeriodAddress(),
            "http://" + server.HostAndPort() + "/VESKAWeb/period.htm?s=2330.TW&from=2026-11-02&to=2026-12-15");
  EXPECT_EQ(bar.GetWindowText(), LoadString(40000));
  // The page reports its title through the bar's window.external: the bar shows under that caption.
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return bar.IsWindowVisible() != FALSE && bar.GetWindowText().find("區間資料") != std::string::npos; },
      kUiWebWaitMs))
      << bar.GetWindowText();
  EXPECT_EQ(bar.GetDockingFrame()->GetWindowText(), bar.GetWindowText());
  std::string body;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        return bar.GetHtmlCtrl()->GetHtmlBody(body) && body.find("台積電 (2330) 區間資料") != std::string::npos;
      },
      kUiWebWaitMs));
  EXPECT_NE(body.find("2026-11-02"), std::string::npos);
  EXPECT_NE(body.find("2026-12-15"), std::string::npos);

  kvRCFileFini();
  bar.DestroyWindow();
  frame.DestroyWindow();
  SetHtmlViewServices(saved);
}

// The page's script bridge: on a trusted host the page takes the program's style sheet at its load and again on
// each restyle the bar fires; the same page on a host the program does not trust gets no window.external (its
// note says so) and asks the program for nothing.
TEST(KvSectionBarTest, ATrustedPageRestylesOnTheBarsAskAndAnUntrustedOneGetsNoBridge) {
  EnsureApplicationInstance();
  CSimPageServer server;
  ASSERT_TRUE(server.Start());
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  const HtmlViewServices saved = GetHtmlViewServices();
  int sheets = 0;
  HtmlViewServices services;
  services.expandUrlMacros = HostExpansion(server.HostAndPort());
  services.styleSheet = [&sheets](const CFontSize&, const CColorSet*) {
    return "body{background:#" + std::to_string(100000 + ++sheets) + "}";
  };
  SetHtmlViewServices(services);
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, "SectionBarFrame", "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1000, 700), nullptr, 0));
  auto pageText = [](CKvSectionBar& bar, const std::string& script) {
    auto text = std::make_shared<std::string>("<no answer>");
    auto done = std::make_shared<bool>(false);
    if (!bar.GetHtmlCtrl()->RunScript(script, [text, done](const std::string& t) {
          *text = t;
          *done = true;
        }))
      return std::string("<not run>");
    PumpMessagesUntil([done] { return *done; }, kUiWebWaitMs);
    return *text;
  };
  const std::string css = "document.getElementById('vkcss').textContent";
  const std::string note = "document.getElementById('vknote').textContent";
  struct Row {
    const char* name;
    const char* trustedHost;
  };
  for (const Row& row : {Row{"trusted", "127.0.0.1"}, Row{"untrusted", "broker.example"}}) {
    SCOPED_TRACE(row.name);
    const std::string host = row.trustedHost;
    CHtmlTrustGate::Install([host](const std::string& address) { return WebAddressHost(address) == host; },
                            std::string());
    sheets = 0;
    CKvSectionBar bar;
    ASSERT_TRUE(bar.Create(&frame));
    ASSERT_TRUE(bar.ShowPeriodPage("2330.TW", "2026-11-02", "2026-12-15"));
    ASSERT_TRUE(PumpMessagesUntil([&] { return bar.IsWindowVisible() != FALSE; }, kUiWebWaitMs));
    if (host == "127.0.0.1") {
      ASSERT_TRUE(PumpMessagesUntil([&] { return pageText(bar, css).find("#100001") != std::string::npos; },
                                    kUiWebWaitMs))
          << pageText(bar, css);
      bar.ApplyCss();
      EXPECT_TRUE(PumpMessagesUntil([&] { return pageText(bar, css).find("#100002") != std::string::npos; },
                                    kUiWebWaitMs))
          << "the page did not restyle on the bar's ask: " << pageText(bar, css);
    } else {
      ASSERT_TRUE(PumpMessagesUntil([&] { return !pageText(bar, note).empty() && pageText(bar, note) != "<no answer>"; },
                                    kUiWebWaitMs));
      EXPECT_NE(pageText(bar, note).find("看盤程式內"), std::string::npos) << pageText(bar, note);
      bar.ApplyCss();
      EXPECT_EQ(pageText(bar, css), "");
      EXPECT_EQ(sheets, 0) << "an untrusted page asked the program for its style sheet";
    }
    bar.DestroyWindow();
  }
  CHtmlTrustGate::Install(nullptr, std::string());
  kvRCFileFini();
  frame.DestroyWindow();
  SetHtmlViewServices(saved);
}

}  // namespace
