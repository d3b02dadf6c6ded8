// The HTML message window on the offscreen platform: text and pages show, followed links go to the desktop's
// browser only when they are web addresses, and identifying headers never travel to a plain http address.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "ext/ui/HtmlMessageWnd.h"
#include "ext/ui/tests/WebTestSettings.h"
#include "platform/ui/DesktopBrowser.h"
#include "platform/ui/Wait.h"

namespace {

// Drives one CHtmlMessageWnd inside a shown host window, first with literal markup, then with a
// page from a loopback HTTP server that runs on its own thread. The fixture turns callbacks into
// state a test can poll: the load handler counts in loads_, the desktop browser handler collects
// addresses in opened_, and Script brings back a value from the page. Waiting is done by pumping
// messages with a time limit, so a test notes loads_ first, starts the load, then pumps until the
// count moves. The engine settings are prepared by this initialiser, and SetUp refuses to go on
// without them.
const bool kHtmlWndEngineSettings = PrepareUiWebTests();

class HtmlMessageWndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kHtmlWndEngineSettings);
    ASSERT_TRUE(host_.Create("HtmlHost", "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 480, 360), nullptr, 0));
    host_.ShowWindow(SW_SHOW);
    ASSERT_TRUE(wnd_.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 480, 360), &host_, 235));
    wnd_.SetLoadHandler([this](BOOL ok) {
      ++loads_;
      loaded_ = ok != FALSE;
    });
    // The handler captures this fixture, so the one it replaces is kept and TearDown puts it back
    // before the fixture goes away.
    previous_ = SetDesktopBrowserHandler([this](const std::string& url) {
      opened_.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    SetDesktopBrowserHandler(previous_);
    wnd_.DestroyWindow();
    host_.DestroyWindow();
  }
  // The caller must read loads_ before it starts the load: with before at 0, the first report
  // makes the count 1 and ends the wait. A load that reports failure and a wait that runs out both
  // give false.
  bool WaitLoad(int before) { return PumpMessagesUntil([&] { return loads_ > before; }, kUiWebWaitMs) && loaded_; }
  // Makes the asynchronous RunScript look like a plain call by pumping until the callback has
  // stored its value. The two fixed texts tell the failures apart: "(not run)" when the script was
  // not accepted, "(no answer)" when the time ran out.
  std::string Script(const std::string& script) {
    std::string result = "(no answer)";
    bool answered = false;
    if (!wnd_.RunScript(script, [&](const std::string& value) {
          result = value;
          answered = true;
        }))
      return "(not run)";
    PumpMessagesUntil([&] { return answered; }, kUiWebWaitMs);
    return result;
  }

  CWnd host_;
  CHtmlMessageWnd wnd_;
  DesktopBrowserHandler previous_;
  std::vector<std::string> opened_;
  int loads_ = 0;
  bool loaded_ = false;
};

TEST_F(HtmlMessageWndTest, FollowedLinksOpenInTheDesktopBrowserOnlyForWebAddresses) {
  const int before = loads_;
  ASSERT_TRUE(wnd_.SetHtmlText(
      "<html><head><meta charset='utf-8'><title>公告</title></head><body><p id='t'>風險預告書</p>"
      "<a id='http' href='http://broker.example/notice?id=1'>a</a>"
      "<a id='https' href='https://broker.example/risk'>b</a>"
      "<a id='blank' target='_blank' href='https://broker.example/new'>c</a>"
      "<a id='file' href='file:///etc/passwd'>d</a>"
      "<a id='ftp' href='ftp://broker.example/x'>e</a>"
      "<a id='mail' href='mailto:desk@broker.example'>f</a>"
      "</body></html>"));
  ASSERT_TRUE(WaitLoad(before));
  EXPECT_EQ(Script("document.getElementById('t').textContent"), "風險預告書");
  EXPECT_EQ(wnd_.GetShownHtml().empty(), false);
  EXPECT_TRUE(wnd_.GetShownUrl().empty());

  struct LinkCase {
    const char* id;
    const char* opened;  // what the desktop gets; null: nothing
  };
  const LinkCase cases[] = {
      {"http", "http://broker.example/notice?id=1"},
      {"https", "https://broker.example/risk"},
      {"blank", "https://broker.example/new"},
      {"file", nullptr},
      {"ftp", nullptr},
      {"mail", nullptr},
  };
  for (const LinkCase& c : cases) {
    opened_.clear();
    // click() yields undefined, so the trailing 1 gives the script a definite value to answer
    // with.
    Script(std::string("document.getElementById('") + c.id + "').click(); 1");
    if (c.opened != nullptr) {
      ASSERT_TRUE(PumpMessagesUntil([&] { return !opened_.empty(); }, kUiWebWaitMs)) << c.id;
      EXPECT_EQ(opened_.front(), c.opened) << c.id;
    } else {
      // Nothing signals that a link was not opened, so this pumps for 300 ms on a condition that
      // never holds, which gives a wrong opening time to show up in opened_.
      PumpMessagesUntil([] { return false; }, 300);
      EXPECT_TRUE(opened_.empty()) << c.id << " went to " << (opened_.empty() ? "" : opened_.front());
    }
    // The window itself never follows a link: the notice stays.
    EXPECT_EQ(Script("document.getElementById('t') ? 'kept' : 'gone'"), "kept") << c.id;
  }
  EXPECT_EQ(Script("typeof qt"), "undefined") << "the page gets no bridge into the program";
}

TEST_F(HtmlMessageWndTest, AddressesLoadAndIdentifyingHeadersGoOnlyOverHttps) {
  httplib::Server server;
  // Atomic because the handlers count on the server's side while the test thread reads.
  std::atomic<int> requests{0};
  server.Get("/notice", [&](const httplib::Request&, httplib::Response& res) {
    ++requests;
    res.set_content("<html><body><p id='n'>Broker notice</p></body></html>", "text/html");
  });
  // Shares the counter with the GET handler, so a refused call that got through with a body would
  // also push the final count above 1.
  server.Post("/notice", [&](const httplib::Request&, httplib::Response& res) {
    ++requests;
    res.set_content("<html><body>posted</body></html>", "text/html");
  });
  const int port = server.bind_to_any_port("127.0.0.1");
  ASSERT_GT(port, 0);
  std::thread serving([&] { server.listen_after_bind(); });
  const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/notice";

  struct RefusedCase {
    std::string headers;
    std::string post;
  };
  const RefusedCase refused[] = {{"X-YV-UID: A123456789\r\n", ""}, {"", "time=1&pwd=2"}, {"X-YV-UID: u\r\n", "b"}};
  // The cases are a header alone, a body alone and both together, so each is shown to be enough
  // for a refusal over plain http.
  for (const RefusedCase& c : refused) EXPECT_FALSE(wnd_.SetHtmlUrl(url, c.headers, c.post)) << c.headers << c.post;
  EXPECT_TRUE(wnd_.GetShownUrl().empty()) << "a refused address is not shown";

  const int before = loads_;
  ASSERT_TRUE(wnd_.SetHtmlUrl(url));
  ASSERT_TRUE(WaitLoad(before));
  EXPECT_EQ(Script("document.getElementById('n').textContent"), "Broker notice");
  EXPECT_EQ(requests.load(), 1) << "only the plain request reached the server";
  EXPECT_EQ(wnd_.GetShownUrl(), url);
  // The serving thread stays inside listen_after_bind until the server is stopped, so stop has to
  // come before join.
  server.stop();
  serving.join();
}

}  // namespace
