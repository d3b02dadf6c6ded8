// The workspace's HTML control in a real browser engine (offscreen, no sandbox, no GPU) against pages of a
// loopback server: a trusted page reaches its host through window.external, gets the cookies and the extra
// headers; the same page reached as "localhost" (not a trusted host here) gets neither, a message forged onto
// the channel does nothing, and a trusted page that navigates away leaves the next page without the bridge.
// The trust rule is installed here as start-up installs it (a unit test of the control).

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "ext/ui/HtmlTrustGate.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "ext/ui/UiConstants.h"
#include "ext/ui/tests/WebTestSettings.h"
#include "platform/core/WebAddress.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WebBrowser.h"
#include "platform/ui/Wait.h"

namespace {

const bool kCtrlEngineSettings = PrepareUiWebTests();

// A host that keeps named texts (as the workspace texts of the HTML views) and records what it was told.
class TextHost : public IHtmlCtrlHost {
 public:
  void OnTitleChange(const std::string& url, const std::string& title) override {
    events.push_back("title " + title + " " + url);
  }
  void OnProgressChange(int, int progressMax) override { progressMaxSeen = progressMax; }
  void OnDocumentComplete(const std::string& url) override { events.push_back("complete " + url); }
  void OnBeforeNavigate(const std::string& url) override { events.push_back("before " + url); }
  std::string OnScriptCall(int slot, const std::string& method, const std::vector<std::string>& args) override {
    std::string line = std::to_string(slot) + " " + method;
    for (const std::string& arg : args) line += "|" + arg;
    calls.push_back(line);
    if (method == "SetWorkspaceText" && args.size() == 2) {
      texts[args[0]] = args[1];
      return "null";
    }
    if (method == "GetWorkspaceText" && args.size() == 1) return CWebBrowser::ScriptText(texts[args[0]]);
    return "false";
  }

  std::vector<std::string> events;
  std::vector<std::string> calls;
  std::map<std::string, std::string> texts;
  int progressMaxSeen = 0;
};

// The page the server gives: it writes a named text through the bridge and reads it back, when it can.
constexpr const char* kPage = R"(<html><head><title>Quote page</title><script>
window.result = 'pending';
window.run = function(value) {
  if (!window.external || typeof window.external.SetWorkspaceText !== 'function') { window.result = 'no bridge'; return; }
  window.external.SetWorkspaceText('k', value)
    .then(function() { return window.external.GetWorkspaceText('k'); })
    .then(function(text) { window.result = text; });
};
window.OnSetCSS = function(a, b) { window.fired = [a, b]; };
</script></head><body><p id='b'>body text</p></body></html>)";

class KVHtmlCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kCtrlEngineSettings);
    CHtmlTrustGate::Install(
        [](const std::string& address) { return IsHostInList(WebAddressHost(address), {"127.0.0.1"}); },
        std::string());
    KVHtmlCtrlTestServer();
    ASSERT_TRUE(host_.Create("HtmlCtrlHost", "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 480, 360), nullptr, 0));
    host_.ShowWindow(SW_SHOW);
    ASSERT_TRUE(ctrl_.Create(&host_, 7, CRect(0, 0, 480, 360)));
    ctrl_.SetHtmlExternal(&pageHost_);
    CKVHtmlCtrl::SetCookieSource([](const std::string&) { return std::string("HQ_COOKIE=c1"); });
    ctrl_.SetHeader("VESKAUser: u1\r\nHELPTREE: 1\r\n");
  }
  void TearDown() override {
    ctrl_.DestroyWindow();
    host_.DestroyWindow();
    CKVHtmlCtrl::SetCookieSource(nullptr);
    CHtmlTrustGate::Install(nullptr, std::string());
    server_.stop();
    if (serving_.joinable()) serving_.join();
  }
  void KVHtmlCtrlTestServer() {
    server_.Get("/page", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> hold(lock_);
      seen_.push_back(req.get_header_value("Host") + " cookie=" + req.get_header_value("Cookie") +
                      " user=" + req.get_header_value("VESKAUser"));
      res.set_content(kPage, "text/html; charset=utf-8");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    serving_ = std::thread([this] { server_.listen_after_bind(); });
  }
  std::string Address(const std::string& host) const {
    return "http://" + host + ":" + std::to_string(port_) + "/page";
  }
  // Waits for the load of the address that starts after the event numbered from.
  bool Complete(const std::string& url, size_t from) {
    return PumpMessagesUntil(
        [&] {
          for (size_t i = from; i < pageHost_.events.size(); ++i)
            if (pageHost_.events[i] == "complete " + url) return true;
          return false;
        },
        kUiWebWaitMs);
  }
  std::string Script(const std::string& script) {
    std::string result = "(no answer)";
    bool answered = false;
    if (!ctrl_.RunScript(script, [&](const std::string& value) {
          result = value;
          answered = true;
        }))
      return "(not run)";
    PumpMessagesUntil([&] { return answered; }, kUiWebWaitMs);
    return result;
  }
  // Runs the page's own round trip and waits for its end.
  std::string RoundTrip(const std::string& value) {
    Script("window.run(" + CWebBrowser::ScriptText(value) + ")");
    std::string result;
    PumpMessagesUntil(
        [&] {
          result = Script("window.result");
          return result != "pending";
        },
        kUiWebWaitMs);
    return result;
  }
  std::vector<std::string> Seen() {
    std::lock_guard<std::mutex> hold(lock_);
    return seen_;
  }

  httplib::Server server_;
  std::thread serving_;
  int port_ = 0;
  std::mutex lock_;
  std::vector<std::string> seen_;
  CWnd host_;
  CKVHtmlCtrl ctrl_;
  TextHost pageHost_;
};

TEST_F(KVHtmlCtrlTest, OnlyATrustedPageReachesTheHostAndGetsTheUsersCookies) {
  const std::string trusted = Address("127.0.0.1");
  const std::string untrusted = Address("localhost");
  struct Step {
    std::string url;
    bool bridged;
  };
  // Trusted, then away to the untrusted host (the bridge goes), then back (it comes again).
  // The program opens the first three, the page itself goes to the last two (a script changing its address).
  const Step steps[] = {{trusted, true}, {untrusted, false}, {trusted, true}, {untrusted, false}, {trusted, true}};
  for (size_t i = 0; i < std::size(steps); ++i) {
    const Step& step = steps[i];
    SCOPED_TRACE(step.url);
    const size_t callsBefore = pageHost_.calls.size();
    const size_t seenBefore = Seen().size();
    const size_t eventsBefore = pageHost_.events.size();
    if (i < 3) {
      ASSERT_TRUE(ctrl_.Navigate(step.url, kNavNoHistory, std::string(), std::string(), std::string(), 0));
    } else {
      Script("location.href = " + CWebBrowser::ScriptText(step.url));
    }
    ASSERT_TRUE(Complete(step.url, eventsBefore));
    const std::string value = step.bridged ? "v\"1\\" : "v2";
    EXPECT_EQ(RoundTrip(value), step.bridged ? value : "no bridge");
    EXPECT_EQ(Script("typeof qt"), step.bridged ? "object" : "undefined");
    ASSERT_EQ(Seen().size(), seenBefore + 1);
    const std::string host = step.url.substr(7, step.url.find("/page") - 7);
    EXPECT_EQ(Seen().back(), step.bridged ? host + " cookie=HQ_COOKIE=c1 user=u1" : host + " cookie= user=");
    if (step.bridged) {
      ASSERT_EQ(pageHost_.calls.size(), callsBefore + 2);
      EXPECT_EQ(pageHost_.calls[callsBefore], "16 SetWorkspaceText|k|" + value);
      EXPECT_EQ(pageHost_.calls[callsBefore + 1], "17 GetWorkspaceText|k");
    } else {
      EXPECT_EQ(pageHost_.calls.size(), callsBefore);
    }
  }
  EXPECT_EQ(pageHost_.texts["k"], "v\"1\\");
  EXPECT_EQ(pageHost_.progressMaxSeen, 100);
}

// Text others delivered, shown with outside loads off, asks nothing of any server: its picture stays unloaded;
// with them on the same text loads it.
TEST_F(KVHtmlCtrlTest, WithOutsideLoadsOffAPageReachesNoServer) {
  const std::string picture = "http://127.0.0.1:" + std::to_string(port_) + "/page?picture";
  for (const bool allow : {false, true}) {
    SCOPED_TRACE(allow ? "on" : "off");
    const std::string mark = allow ? "on" : "off";
    const std::string html = "<html><body><p id=\"" + mark + "\">story</p><img src=\"" + picture + "&" + mark +
                             "\"></body></html>";
    const size_t before = Seen().size();
    ctrl_.SetOutsideLoads(allow ? TRUE : FALSE);
    ASSERT_TRUE(ctrl_.SetStaticHtml(html));
    // The new text's picture has been tried (loaded or refused).
    ASSERT_TRUE(PumpMessagesUntil(
        [&] {
          return Script("document.getElementById('" + mark + "') && document.images[0].complete ? 'done' : ''") ==
                 "done";
        },
        kUiWebWaitMs));
    EXPECT_EQ(Seen().size(), before + (allow ? 1u : 0u));
  }
}

TEST_F(KVHtmlCtrlTest, AMessageForgedOntoTheChannelChangesNothing) {
  const std::string trusted = Address("127.0.0.1");
  ASSERT_TRUE(ctrl_.Navigate2(trusted));
  ASSERT_TRUE(Complete(trusted, 0));
  ASSERT_EQ(RoundTrip("kept"), "kept");
  // The page speaks the channel's protocol itself: it asks for the objects, then calls the bridge's method
  // with a guessed secret.
  Script(R"((function() {
    const t = qt.webChannelTransport;
    window.forged = 'pending';
    t.onmessage = function(message) {
      const data = JSON.parse(message.data);
      if (data.id === 1) {
        const methods = data.data.vkExternal.methods;
        let index = -1;
        for (const m of methods) if (m[0] === 'invoke') index = m[1];
        t.send(JSON.stringify({type: 6, object: 'vkExternal', method: index, id: 2,
                               args: ['guess', 'SetWorkspaceText', '["k","forged"]']}));
      } else if (data.id === 2) {
        window.forged = String(data.data);
      }
    };
    t.send(JSON.stringify({type: 3, id: 1}));
  })())");
  std::string forged;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        forged = Script("window.forged");
        return forged != "pending";
      },
      kUiWebWaitMs));
  EXPECT_EQ(forged, "null");
  EXPECT_EQ(pageHost_.texts["k"], "kept");
  EXPECT_EQ(pageHost_.calls.size(), 2u);
}

TEST_F(KVHtmlCtrlTest, HtmlTextIsTrustedOnlyWithATrustedBaseAndEventsReachThePage) {
  struct Case {
    std::string base;
    bool bridged;
  };
  for (const Case& c : {Case{std::string(), false}, Case{"http://localhost/", false},
                        Case{"about:blank", false}, Case{"http://127.0.0.1/", true}}) {
    SCOPED_TRACE(c.base);
    const size_t before = pageHost_.events.size();
    ASSERT_TRUE(ctrl_.SetHtmlText(kPage, c.base));
    ASSERT_TRUE(Complete(c.base, before));
    EXPECT_EQ(pageHost_.events[before], "before " + c.base);
    EXPECT_EQ(RoundTrip("t"), c.bridged ? "t" : "no bridge");
  }
  // Texts reach the page's function as string arguments, whatever they hold; a function the page lacks, or
  // a name that is code, runs nothing.
  ASSERT_TRUE(ctrl_.FireEvent("OnSetCSS", {"a\"b\\c", "</script>\n'"}));
  EXPECT_EQ(Script("JSON.stringify(window.fired)"), R"(["a\"b\\c","</script>\n'"])");
  EXPECT_TRUE(ctrl_.FireEvent("NoSuchFunction", {"x"}));
  EXPECT_TRUE(ctrl_.FireEvent("window.hacked=1", {}));
  EXPECT_FALSE(ctrl_.FireEvent(std::string(), {}));
  EXPECT_EQ(Script("typeof window.hacked + ' ' + JSON.stringify(window.fired)"), R"(undefined ["a\"b\\c","</script>\n'"])");
  // The page's title and markup are read without waiting, as the page reported them at its load.
  PumpMessagesUntil([&] { std::string t; return ctrl_.GetHtmltagContent("title", t) && t == "Quote page"; },
                    kUiWebWaitMs);
  std::string text;
  EXPECT_TRUE(ctrl_.GetHtmltagContent("title", text));
  EXPECT_EQ(text, "Quote page");
  EXPECT_TRUE(ctrl_.GetHtmltagContent("P", text));
  EXPECT_EQ(text, "body text");
  EXPECT_TRUE(ctrl_.GetHtmlBody(text));
  EXPECT_NE(text.find("<p id=\"b\">body text</p>"), std::string::npos);
  EXPECT_FALSE(ctrl_.GetHtmltagContent("table", text));
}

// A block delivered from outside: a script element, an event handler and a script address, each of which would
// retitle the page if it ran.
constexpr const char* kScriptedBlock = R"(<html><head><title>static</title></head><body>
<script>document.title = 'script ran';</script>
<img src="missing.png" onerror="document.title = 'handler ran'">
<iframe src="javascript:parent.document.title = 'address ran'"></iframe>
<p id='b'>block text</p></body></html>)";

TEST_F(KVHtmlCtrlTest, StaticTextRunsNoneOfItsScriptsAndTheNextTextRunsItsOwn) {
  size_t before = pageHost_.events.size();
  ASSERT_TRUE(ctrl_.SetStaticHtml(kScriptedBlock));
  ASSERT_TRUE(Complete(std::string(), before));
  // Give a handler that would run late its chance.
  PumpMessagesUntil([] { return false; }, 300);
  EXPECT_EQ(Script("document.title"), "static");
  EXPECT_EQ(Script("document.getElementById('b').textContent"), "block text") << "the program still reads the page";
  std::string text;
  PumpMessagesUntil([&] { return ctrl_.GetHtmltagContent("title", text) && text == "static"; }, kUiWebWaitMs);
  EXPECT_EQ(text, "static");
  // With a base its pictures resolve against it, and a trusted base runs none of its scripts either.
  const std::string base = "http://127.0.0.1:" + std::to_string(port_) + "/";
  before = pageHost_.events.size();
  ASSERT_TRUE(ctrl_.SetStaticHtml(kScriptedBlock, base));
  ASSERT_TRUE(Complete(base, before));
  EXPECT_EQ(Script("document.images[0].src"), base + "missing.png");
  EXPECT_EQ(Script("document.title"), "static");
  // The same base with the program's own text is trusted: the channel is there.
  before = pageHost_.events.size();
  ASSERT_TRUE(ctrl_.SetHtmlText(kPage, base));
  ASSERT_TRUE(Complete(base, before));
  EXPECT_EQ(RoundTrip("t"), "t");
  // Ordinary text afterwards is a page of the program's again: its scripts run (the bridge stays the trusted
  // base's alone).
  before = pageHost_.events.size();
  ASSERT_TRUE(ctrl_.SetHtmlText(kPage, std::string()));
  ASSERT_TRUE(Complete(std::string(), before));
  EXPECT_EQ(RoundTrip("t"), "no bridge");
}

TEST_F(KVHtmlCtrlTest, ScrollCodesAndKeysMoveThePageAndBarsTakeTheStylesColours) {
  std::string rows;
  for (int i = 0; i < 200; ++i) rows += "<p style='margin:0;height:20px'>row " + std::to_string(i) + "</p>";
  ctrl_.SetMustHaveScroll(TRUE, FALSE);
  ctrl_.SetScrollBarColor(3);
  const size_t before = pageHost_.events.size();
  ASSERT_TRUE(ctrl_.SetStaticHtml("<html><body style='margin:0'>" + rows + "</body></html>"));
  ASSERT_TRUE(Complete(std::string(), before));
  const int page = std::stoi(Script("window.innerHeight")) - kHtmlScrollLinePixels;
  const int bottom = std::stoi(Script("document.documentElement.scrollHeight - window.innerHeight"));
  struct Step {
    UINT code;
    int y;
  };
  const int line = kHtmlScrollLinePixels;
  for (const Step& step : {Step{SB_LINEDOWN, line}, Step{SB_LINEDOWN, 2 * line}, Step{SB_LINEUP, line},
                           Step{SB_PAGEDOWN, line + page}, Step{SB_PAGEUP, line}, Step{SB_BOTTOM, bottom},
                           Step{SB_TOP, 0}, Step{SB_LINEUP, 0}}) {
    SCOPED_TRACE(step.code);
    ctrl_.SendMessage(WM_VSCROLL, step.code, 0);
    EXPECT_EQ(Script("String(window.scrollY)"), std::to_string(step.y));
  }
  EXPECT_FALSE(ctrl_.ScrollPage(SB_THUMBTRACK));
  struct Key {
    UINT key;
    BOOL scrolls;
    UINT code;
  };
  for (const Key& k : {Key{VK_PRIOR, TRUE, SB_PAGEUP}, Key{VK_NEXT, TRUE, SB_PAGEDOWN}, Key{VK_UP, TRUE, SB_LINEUP},
                       Key{VK_DOWN, TRUE, SB_LINEDOWN}, Key{VK_LEFT, FALSE, 0}, Key{VK_RIGHT, FALSE, 0},
                       Key{VK_HOME, FALSE, 0}, Key{VK_END, FALSE, 0}}) {
    UINT code = 99;
    EXPECT_EQ(CKVHtmlCtrl::KeyScrollCode(k.key, &code), k.scrolls) << k.key;
    if (k.scrolls) { EXPECT_EQ(code, k.code) << k.key; }
  }
  // The bars are the style's: their width, and the colours of style 3 in the page's rules.
  EXPECT_EQ(Script("String(window.innerWidth - document.documentElement.clientWidth)"),
            std::to_string(kHtmlScrollBarPixels));
  const std::string rules = Script("document.getElementById('vk-scrollbars').textContent");
  EXPECT_NE(rules.find(CKVHtmlCtrl::GetScrollBarColors(3).thumb), std::string::npos) << rules;
  EXPECT_NE(rules.find(CKVHtmlCtrl::GetScrollBarColors(3).track), std::string::npos) << rules;
  EXPECT_STREQ(CKVHtmlCtrl::GetScrollBarColors(99).thumb, CKVHtmlCtrl::GetScrollBarColors(0).thumb);
}

TEST_F(KVHtmlCtrlTest, AShortPageKeepsItsBarWhenItMust) {
  ctrl_.SetMustHaveScroll(TRUE, FALSE);
  const size_t before = pageHost_.events.size();
  ASSERT_TRUE(ctrl_.SetStaticHtml("<html><body><p>short</p></body></html>"));
  ASSERT_TRUE(Complete(std::string(), before));
  EXPECT_EQ(Script("getComputedStyle(document.documentElement).overflowY"), "scroll");
  EXPECT_NE(Script("String(window.innerWidth - document.documentElement.clientWidth)"), "0");
}

// A window that keeps the keys it is sent and counts the control's focus notices.
class KeyKeeper : public CWnd {
 public:
  std::vector<UINT> keys;
  int focusNotices = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_HTMLCTRL_SETFOCUS) ++focusNotices;
    if (message == WM_KEYDOWN) keys.push_back(static_cast<UINT>(wParam));
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

TEST(KVHtmlCtrlKeysTest, AControlThatTakesNoKeysHandsThemToItsWindow) {
  ASSERT_TRUE(kCtrlEngineSettings);
  KeyKeeper holder;
  ASSERT_TRUE(holder.Create("KeyKeeper", "holder", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 200), nullptr, 0));
  CKVHtmlCtrl ctrl;
  ASSERT_TRUE(ctrl.Create(&holder, 1, CRect(0, 0, 200, 200)));
  MSG down{ctrl.GetSafeHwnd(), WM_KEYDOWN, VK_NEXT, 0};
  EXPECT_FALSE(ctrl.PreTranslateMessage(&down)) << "keys reach the page";
  EXPECT_TRUE(holder.keys.empty());
  ctrl.SetNoKeyDown(TRUE);
  EXPECT_TRUE(ctrl.PreTranslateMessage(&down)) << "the page never sees it";
  EXPECT_EQ(holder.keys, (std::vector<UINT>{VK_NEXT}));
  MSG move{ctrl.GetSafeHwnd(), WM_MOUSEMOVE, 0, 0};
  EXPECT_FALSE(ctrl.PreTranslateMessage(&move));
  ctrl.SetNoFocus(TRUE);
  EXPECT_FALSE(ctrl.GetTakeFocus());
  ctrl.SetNoFocus(FALSE);
  EXPECT_TRUE(ctrl.GetTakeFocus());
  // The page taking the focus tells the window holding the control.
  holder.ShowWindow(SW_SHOW);
  ASSERT_TRUE(ctrl.SetHtmlText("<html><body><p>page</p></body></html>"));
  PumpMessagesUntil([] { return false; }, 300);
  EXPECT_EQ(holder.focusNotices, 0);
  ctrl.SetFocusToDocument();
  EXPECT_TRUE(PumpMessagesUntil([&] { return holder.focusNotices > 0; }, kUiWebWaitMs));
  ctrl.DestroyWindow();
  holder.DestroyWindow();
}

}  // namespace
