// The browser control on the offscreen platform: HTML text loads and shows its title, the page reaches the
// program through the script bridge, scripts answer, and the page prints to a PDF file with a header and a footer
// that stay text whatever they hold.

#include <algorithm>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <QCoreApplication>

#include <httplib.h>

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-page.h>

#include "platform/ui/Accelerator.h"
#include "platform/ui/Wait.h"
#include "platform/ui/testing/BrowserScript.h"
#include "platform/ui/testing/PagePress.h"
#include "platform/ui/WebBrowser.h"
#include "platform/ui/Wnd.h"
#include "testsupport/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// The browser engine's settings for a test run, before the application starts: no sandbox (tests may run as
// root, where the engine refuses one), no GPU, and the shared GL contexts the engine asks for.
const bool kWebEngineTestSettings = [] {
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  return true;
}();

// How long the engine may take to start, load or print on a loaded machine; each wait ends when its event came.
constexpr DWORD kWebWaitMs = 60000;

std::string ScriptResult(CWebBrowser& browser, const std::string& script) {
  return BrowserScriptResult(browser, script, kWebWaitMs);
}

class WebBrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kWebEngineTestSettings);
    ASSERT_TRUE(host_.Create("WebHost", "web", WS_OVERLAPPEDWINDOW, CRect(0, 0, 640, 480), nullptr, 0));
    host_.ShowWindow(SW_SHOW);
    ASSERT_TRUE(browser_.CreateBrowser(&host_, 100, CRect(0, 0, 640, 480)));
    ASSERT_TRUE(browser_.SetBridge("vk", [this](const std::string& method, const std::string& argument) {
      calls_.emplace_back(method, argument);
    }));
    browser_.SetLoadHandler([this](BOOL ok) {
      ++loads_;
      loaded_ = ok != FALSE;
    });
  }
  void TearDown() override {
    browser_.DestroyWindow();
    host_.DestroyWindow();
  }
  void Load(const std::string& html) {
    const int before = loads_;
    ASSERT_TRUE(browser_.LoadHtml(html));
    ASSERT_TRUE(PumpMessagesUntil([&] { return loads_ > before; }, kWebWaitMs));
    ASSERT_TRUE(loaded_);
  }

  CWnd host_;
  CWebBrowser browser_;
  std::vector<std::pair<std::string, std::string>> calls_;
  int loads_ = 0;
  bool loaded_ = false;
};

TEST_F(WebBrowserTest, HtmlTextLoadsAndThePageAnswersThroughTheBridge) {
  Load(
      "<html><head><meta charset='utf-8'><title>報價 2330</title><script>"
      "document.addEventListener('vkready', function() {"
      "  vk.call('title', document.title); vk.call('price', document.getElementById('p').textContent); });"
      "</script></head><body><p id='p'>612.5</p></body></html>");
  EXPECT_EQ(browser_.GetTitle(), "報價 2330");
  ASSERT_TRUE(PumpMessagesUntil([&] { return calls_.size() >= 2; }, kWebWaitMs));
  EXPECT_EQ(calls_[0], std::make_pair(std::string("title"), std::string("報價 2330")));
  EXPECT_EQ(calls_[1], std::make_pair(std::string("price"), std::string("612.5")));
  EXPECT_EQ(ScriptResult(browser_, "document.getElementById('p').textContent"), "612.5");
  EXPECT_FALSE(browser_.SetBridge("not a name", {})) << "a bridge name is a script identifier";
}

TEST_F(WebBrowserTest, PrintsToAPdfWithItsHeaderAndFooterAsText) {
  Load("<html><head><meta charset='utf-8'><title>t</title></head><body><h1>委託回報</h1></body></html>");
  struct PrintCase {
    std::string header;
    std::string footer;
  };
  const PrintCase cases[] = {
      {"Veska 委託回報", "第 1 頁"},
      // Text from outside stays text: quotes, markup and script never run or break the page.
      {"\"');</div><script>vk.call('x','y')</script>", "\\u2028 \n end"},
  };
  TempFolder temp("web-print");
  const fs::path folder = temp.Path();
  int n = 0;
  for (const PrintCase& c : cases) {
    const fs::path pdf = folder / ("page" + std::to_string(n++) + ".pdf");
    bool finished = false;
    BOOL written = FALSE;
    ASSERT_TRUE(browser_.PrintToPdf(pdf.string(), c.header, c.footer, [&](BOOL ok) {
      written = ok;
      finished = true;
    }));
    ASSERT_TRUE(PumpMessagesUntil([&] { return finished; }, kWebWaitMs));
    EXPECT_TRUE(written) << c.header;
    ASSERT_TRUE(fs::exists(pdf));
    std::ifstream in(pdf, std::ios::binary);
    std::string head(5, '\0');
    in.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-");
    EXPECT_GT(fs::file_size(pdf), 1000u);
    EXPECT_EQ(ScriptResult(browser_, "document.getElementById('vk-print-header').textContent"), c.header);
    EXPECT_EQ(ScriptResult(browser_, "document.getElementById('vk-print-footer').textContent"), c.footer);
    EXPECT_EQ(ScriptResult(browser_, "String(document.querySelectorAll('[id^=vk-print-]').length)"), "2")
        << "one header and one footer, however often the page prints";
  }
  EXPECT_TRUE(calls_.empty()) << "no text of a header ran as script";
  fs::remove_all(folder);
}

// Each page's own number and the page count in the header and footer: the page prints once and the numbered
// texts are laid over its pages, which keep their own text.
TEST_F(WebBrowserTest, PageCodesPrintEachPagesNumberAndThePageCount) {
  Load("<html><head><meta charset='utf-8'><title>t</title></head><body>"
       "<div style='break-after:page'>Alpha</div><div style='break-after:page'>Beta</div><div>Gamma</div>"
       "</body></html>");
  TempFolder temp("web-print-codes");
  const fs::path folder = temp.Path();
  const fs::path pdf = folder / "numbered.pdf";
  bool finished = false;
  BOOL written = FALSE;
  ASSERT_TRUE(browser_.PrintToPdf(pdf.string(), "Report of &P pages", "Page &p / &P && more", [&](BOOL ok) {
    written = ok;
    finished = true;
  }));
  ASSERT_TRUE(PumpMessagesUntil([&] { return finished; }, kWebWaitMs));
  ASSERT_TRUE(written);
  std::unique_ptr<poppler::document> document(poppler::document::load_from_file(pdf.string()));
  ASSERT_NE(document, nullptr);
  ASSERT_EQ(document->pages(), 3);
  const char* bodies[] = {"Alpha", "Beta", "Gamma"};
  for (int i = 0; i < 3; ++i) {
    std::unique_ptr<poppler::page> page(document->create_page(i));
    ASSERT_NE(page, nullptr);
    const poppler::byte_array bytes = page->text().to_utf8();
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(text.find(bodies[i]), std::string::npos) << text;
    EXPECT_NE(text.find("Report of 3 pages"), std::string::npos) << text;
    EXPECT_NE(text.find("Page " + std::to_string(i + 1) + " / 3 && more"), std::string::npos) << text;
  }
  fs::remove_all(folder);
}

// A window around the browser that takes some keys before the page, as a view's key rules do.
class KeyTakingHost : public CWnd {
 public:
  std::set<UINT> takes;  // virtual keys taken on key-down (and their key-up)
  std::vector<MSG> offered;
  std::set<UINT> takesChars;  // characters taken
  std::vector<UINT> chars;    // characters offered
  BOOL PreTranslateMessage(MSG* msg) override {
    if (msg->message == WM_CHAR) {
      chars.push_back(static_cast<UINT>(msg->wParam));
      return takesChars.count(static_cast<UINT>(msg->wParam)) != 0 ? TRUE : FALSE;
    }
    if (msg->message != WM_KEYDOWN && msg->message != WM_KEYUP) return FALSE;
    offered.push_back(*msg);
    return takes.count(static_cast<UINT>(msg->wParam)) != 0 ? TRUE : FALSE;
  }
};

// Shows a page in a browser inside the host and waits until it loaded.
void OpenPageInHost(KeyTakingHost& host, CWebBrowser& browser, const char* title, const std::string& html) {
  ASSERT_TRUE(kWebEngineTestSettings);
  ASSERT_TRUE(host.Create("WebKeyHost", title, WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
  host.ShowWindow(SW_SHOW);
  ASSERT_TRUE(browser.CreateBrowser(&host, 100, CRect(0, 0, 400, 300)));
  bool loaded = false;
  browser.SetLoadHandler([&](BOOL ok) { loaded = ok != FALSE; });
  ASSERT_TRUE(browser.LoadHtml(html));
  ASSERT_TRUE(PumpMessagesUntil([&] { return loaded; }, kWebWaitMs));
  browser.SetLoadHandler(nullptr);
}

TEST(WebBrowserKeysTest, KeysOfThePageAreOfferedToTheWindowsAroundItAndATakenKeyNeverReachesThePage) {
  KeyTakingHost host;
  CWebBrowser browser;
  OpenPageInHost(host, browser, "keys",
                 "<html><body><input id='f' autofocus><script>window.seen = [];"
                 "document.addEventListener('keydown', function(e) { seen.push(e.key); });"
                 "</script></body></html>");
  if (HasFatalFailure()) return;
  browser.FocusPage();
  // A page just loaded takes keys only once the engine's input widget has the focus: a 'Q' is sent until the page
  // saw one (a late one is left out of what the page saw below).
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        SendKeyToWindow(&browser, 'Q', 0);
        return ScriptResult(browser, "seen.indexOf('q') >= 0 ? 'q' : ''") == "q";
      },
      kWebWaitMs));
  ScriptResult(browser, "seen = []; document.getElementById('f').value = ''; 'ok'");
  host.offered.clear();
  host.takes = {VK_F5, 'M'};
  struct KeyCase {
    UINT vk;
    bool taken;
  };
  const KeyCase keys[] = {{'A', false}, {VK_F5, true}, {'M', true}, {VK_F6, false}};
  for (const KeyCase& k : keys) ASSERT_TRUE(SendKeyToWindow(&browser, k.vk, 0)) << k.vk;
  // The page's keys arrive in order: once the last untaken one came, every earlier one has too.
  const std::string seen = "seen.filter(function(k) { return k !== 'q'; }).join(',')";
  ASSERT_TRUE(PumpMessagesUntil([&] { return ScriptResult(browser, seen).find("F6") != std::string::npos; },
                                kWebWaitMs));
  EXPECT_EQ(ScriptResult(browser, seen), "a,F6") << "F5 and M were taken before the page";
  EXPECT_EQ(ScriptResult(browser, "document.getElementById('f').value.replace(/q/g, '')"), "a");
  // Each key was offered down and up, as the control's own key messages.
  std::vector<std::pair<UINT, UINT>> offered;
  for (const MSG& m : host.offered) {
    EXPECT_EQ(m.hwnd, browser.GetSafeHwnd());
    offered.emplace_back(m.message, static_cast<UINT>(m.wParam));
  }
  const std::vector<std::pair<UINT, UINT>> expected = {
      {WM_KEYDOWN, 'A'}, {WM_KEYUP, 'A'}, {WM_KEYDOWN, VK_F5}, {WM_KEYUP, VK_F5},
      {WM_KEYDOWN, 'M'}, {WM_KEYUP, 'M'}, {WM_KEYDOWN, VK_F6}, {WM_KEYUP, VK_F6}};
  EXPECT_EQ(offered, expected);
  browser.DestroyWindow();
  host.DestroyWindow();
}

// Offered characters: the character of each key nobody took is offered too; a taken one never reaches the page's
// field, the others type there. Without the offer no character is offered.
TEST(WebBrowserKeysTest, OfferedCharactersAreOfferedAfterTheirKeysAndATakenOneNeverReachesThePage) {
  KeyTakingHost host;
  CWebBrowser browser;
  OpenPageInHost(host, browser, "chars", "<html><body><input id='f' autofocus></body></html>");
  if (HasFatalFailure()) return;
  browser.FocusPage();
  const std::string field = "document.getElementById('f').value";
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        SendKeyToWindow(&browser, 'Q', 0);
        return ScriptResult(browser, field).find('q') != std::string::npos;
      },
      kWebWaitMs));
  EXPECT_TRUE(host.chars.empty()) << "no characters offered unless asked";
  ScriptResult(browser, field + " = ''; 'ok'");
  browser.SetOfferCharacters(TRUE);
  host.takesChars = {' '};
  for (UINT vk : {UINT('A'), UINT(VK_SPACE), UINT('B'), UINT(VK_F6)}) ASSERT_TRUE(SendKeyToWindow(&browser, vk, 0));
  ASSERT_TRUE(PumpMessagesUntil([&] { return ScriptResult(browser, field).find('b') != std::string::npos; },
                                kWebWaitMs));
  // A Q the focus loop above sent again may land after the field was cleared: only what follows it counts.
  const std::string typed = ScriptResult(browser, field);
  EXPECT_EQ(typed.substr(std::min(typed.find_first_not_of('q'), typed.size())), "ab") << "the space was taken";
  std::vector<UINT> offered = host.chars;
  offered.erase(offered.begin(), std::find_if(offered.begin(), offered.end(), [](UINT c) { return c != 'q'; }));
  EXPECT_EQ(offered, (std::vector<UINT>{'a', ' ', 'b'})) << "F6 types no character";
  browser.DestroyWindow();
  host.DestroyWindow();
}

// A click inside the page is told to the program, whether the page takes the focus or not; the page gets it too.
TEST_F(WebBrowserTest, AClickInsideThePageIsToldWhetherOrNotThePageTakesTheFocus) {
  int pressed = 0;
  CWebBrowser::PageEvents events;
  events.pressed = [&pressed] { ++pressed; };
  browser_.SetPageEvents(std::move(events));
  Load("<html><body style='height:400px'><script>window.downs = 0;"
       "document.addEventListener('mousedown', function() { downs++; });</script></body></html>");
  for (bool takesFocus : {true, false}) {
    browser_.SetTakesFocus(takesFocus ? TRUE : FALSE);
    const int before = pressed;
    const std::string downs = ScriptResult(browser_, "String(downs)");
    ASSERT_TRUE(PumpMessagesUntil([&] { return ClickInBrowserPage(&browser_, 50, 50) != FALSE; }, kWebWaitMs));
    EXPECT_EQ(pressed, before + 1) << takesFocus;
    EXPECT_TRUE(PumpMessagesUntil([&] { return ScriptResult(browser_, "String(downs)") != downs; }, kWebWaitMs))
        << "the page saw the click too";
  }
}

// A server's own certificate, trusted by the program, lets its https page of the loopback load; the same name
// under another certificate, no trust at all, or the trusted certificate under a name that is not the
// loopback's refuses the page.
TEST_F(WebBrowserTest, AnHttpsPageLoadsOnlyUnderTheVeryCertificateTheProgramTrusts) {
  // The same server twice: on 127.0.0.1, and on another address of this machine (neither 127.0.0.1 nor
  // localhost), which stands for a host elsewhere presenting the certificate.
  struct Served {
    explicit Served(const char* address) : server(VK_TEST_SERVER_CERT, VK_TEST_SERVER_KEY) {
      server.Get("/page", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("<html><head><title>pinned</title></head><body>ok</body></html>", "text/html");
      });
      port = server.is_valid() ? server.bind_to_any_port(address) : -1;
      if (port > 0) serving = std::thread([this] { server.listen_after_bind(); });
    }
    ~Served() {
      server.stop();
      if (serving.joinable()) serving.join();
    }
    httplib::SSLServer server;
    int port = -1;
    std::thread serving;
  };
  Served loopback("127.0.0.1");
  Served elsewhere("127.0.0.2");
  ASSERT_GT(loopback.port, 0);
  ASSERT_GT(elsewhere.port, 0);
  TempFolder folder("vk-web-cert");
  const std::string other = folder / "other.crt";
  const std::string made = std::string(VK_OPENSSL_TOOL) +
                           " req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1"
                           " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" +
                           (folder / "other.key") + "' -out '" + other + "' 2>/dev/null";
  ASSERT_EQ(std::system(made.c_str()), 0);
  std::ofstream(folder / "empty.pem") << "no certificate\n";
  EXPECT_FALSE(CWebBrowser::TrustServerCertificate(folder / "empty.pem"));
  EXPECT_FALSE(CWebBrowser::TrustServerCertificate(folder / "missing.pem"));

  const struct {
    const char* name;
    std::string trusted;  // empty: none
    std::string host;
    const Served& server;
    bool loads;
  } cases[] = {
      {"no certificate trusted", "", "127.0.0.1", loopback, false},
      {"another certificate of the same name", other, "127.0.0.1", loopback, false},
      {"the server's own", VK_TEST_SERVER_CERT, "127.0.0.1", loopback, true},
      {"the server's own under the loopback's name", VK_TEST_SERVER_CERT, "localhost", loopback, true},
      {"the server's own at an address that is not the loopback's", VK_TEST_SERVER_CERT, "127.0.0.2", elsewhere,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CWebBrowser::ForgetTrustedCertificates();
    if (!c.trusted.empty()) { ASSERT_TRUE(CWebBrowser::TrustServerCertificate(c.trusted)); }
    const int before = loads_;
    ASSERT_TRUE(browser_.Navigate("https://" + c.host + ":" + std::to_string(c.server.port) + "/page"));
    ASSERT_TRUE(PumpMessagesUntil([&] { return loads_ > before; }, kWebWaitMs));
    EXPECT_EQ(loaded_, c.loads);
    EXPECT_EQ(browser_.GetTitle() == "pinned", c.loads) << browser_.GetTitle();
  }
  CWebBrowser::ForgetTrustedCertificates();
}

}  // namespace
