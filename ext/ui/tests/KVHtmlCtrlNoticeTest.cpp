// The HTML control that notices its parent, in a real browser engine (offscreen): a read-only page's symbol link
// and web link, clicked as the user clicks, reach the parent as their notices with the symbol's code and the
// resolved address, and the page stays where it is; the page's own script never runs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/ui/KVHtmlCtrl.h"
#include "ext/ui/UiConstants.h"
#include "ext/ui/tests/WebTestSettings.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wait.h"
#include "platform/ui/testing/PagePress.h"

namespace {

const bool kNoticeEngineSettings = PrepareUiWebTests();

// The parent: the notices it got, as "symbol CODE", "url ADDRESS", "symbol menu CODE" or "menu selection" and
// "menu" (a right click elsewhere, over selected text or not).
class NoticeHost : public CWnd {
 public:
  std::vector<std::string> notices;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_HTMLCTRL_SYMBOL_LINK || message == WM_HTMLCTRL_URL_LINK) {
      notices.push_back(std::string(message == WM_HTMLCTRL_SYMBOL_LINK ? "symbol " : "url ") +
                        reinterpret_cast<const char*>(wParam));
      return 1;
    }
    if (message == WM_HTMLCTRL_SYMBOL_MENU) {
      notices.push_back(std::string("symbol menu ") + reinterpret_cast<const char*>(wParam));
      return 1;
    }
    if (message == WM_CONTEXTMENU) {
      notices.push_back(wParam == kHtmlMenuKindSelection ? "menu selection" : "menu");
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
  bool Got(const std::string& notice) const {
    for (const std::string& got : notices)
      if (got == notice) return true;
    return false;
  }
};

constexpr const char* kBlock = "position:absolute;left:10px;width:200px;height:40px;display:block";

// A shown parent with a noticing control over its whole client; the page is shown read only.
class KVHtmlCtrlNoticeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kNoticeEngineSettings);
    ASSERT_TRUE(host.Create("NoticeHost", "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
    host.ShowWindow(SW_SHOW);
    ASSERT_TRUE(ctrl.Create(&host, 9081, CRect(0, 0, 400, 300)));
    ctrl.SetNoticeParent(TRUE);
  }
  void TearDown() override {
    ctrl.DestroyWindow();
    host.DestroyWindow();
  }
  NoticeHost host;
  CKVHtmlCtrl ctrl;
};

TEST_F(KVHtmlCtrlNoticeTest, LinksOfAReadOnlyPageReachTheParentAndThePageStays) {
  const std::string page = std::string("<html><body><p id=mark>story</p>") + "<a href=\"" +
                           CKVHtmlCtrl::SymbolLinkAddress("2330.TW") + "\" style=\"" + kBlock +
                           ";top:60px\">sym</a><a href=\"https://example.invalid/x?a=1\" style=\"" + kBlock +
                           ";top:160px\">web</a><script>document.title='ran'</script></body></html>";
  ASSERT_TRUE(ctrl.SetStaticHtml(page));
  std::string body;
  ASSERT_TRUE(PumpMessagesUntil([&] { return ctrl.GetHtmlBody(body) && body.find("story") != std::string::npos; },
                                kUiWebWaitMs));

  const struct {
    int y;
    const char* notice;
  } clicks[] = {{80, "symbol 2330.TW"}, {180, "url https://example.invalid/x?a=1"}};
  // Each link is clicked until its notice comes (the engine takes input once its page is laid out).
  for (const auto& click : clicks) {
    const auto noticed = [&] {
      for (const std::string& notice : host.notices)
        if (notice == click.notice) return true;
      return false;
    };
    ASSERT_TRUE(PumpMessagesUntil([&] { return noticed() || (ClickInBrowserPage(&ctrl, 60, click.y) && false); },
                                  kUiWebWaitMs))
        << click.notice;
  }
  for (const std::string& notice : host.notices)
    EXPECT_TRUE(notice == clicks[0].notice || notice == clicks[1].notice) << notice;
  EXPECT_EQ(ctrl.GetUrl().find("example.invalid"), std::string::npos) << "the page stays: " << ctrl.GetUrl();
  EXPECT_TRUE(ctrl.GetHtmlBody(body));
  EXPECT_NE(body.find("story"), std::string::npos);
  EXPECT_NE(ctrl.GetTitle(), "ran");
}

// Without a menu of its own a right click is the parent's to answer: on a symbol link with the link's code,
// elsewhere as a context menu that says whether text is selected. The page tells its laid-out size.
TEST_F(KVHtmlCtrlNoticeTest, RightClicksOfAControlWithoutItsOwnMenuReachTheParent) {
  ctrl.SetContextMenu(FALSE);
  const std::string page = std::string("<html><body style=\"margin:0\"><p id=mark>story</p><a href=\"") +
                           CKVHtmlCtrl::SymbolLinkAddress("2330.TW") + "\" style=\"" + kBlock +
                           ";top:60px\">sym</a><div style=\"position:absolute;top:120px;height:1200px;width:900px\">"
                           "long text</div></body></html>";
  ASSERT_TRUE(ctrl.SetStaticHtml(page));
  std::string body;
  ASSERT_TRUE(PumpMessagesUntil([&] { return ctrl.GetHtmlBody(body) && body.find("story") != std::string::npos; },
                                kUiWebWaitMs));
  CSize size;
  ASSERT_TRUE(PumpMessagesUntil([&] { return ctrl.GetHtmlDocSize(&size) && size.cy >= 1320; }, kUiWebWaitMs))
      << size.cx << " x " << size.cy;
  EXPECT_GE(size.cx, 900);
  EXPECT_FALSE(ctrl.IsSelectedNow());

  const auto rightClickUntil = [&](int y, const std::string& notice) {
    return PumpMessagesUntil([&] { return host.Got(notice) || (ClickInBrowserPage(&ctrl, 60, y, TRUE) && false); },
                             kUiWebWaitMs);
  };
  EXPECT_TRUE(rightClickUntil(80, "symbol menu 2330.TW")) << "a right click on the symbol link";
  EXPECT_TRUE(rightClickUntil(200, "menu")) << "a right click on the text, nothing selected";
  ASSERT_TRUE(ctrl.SelectAll());
  ASSERT_TRUE(PumpMessagesUntil([&] { return ctrl.IsSelectedNow() != FALSE; }, kUiWebWaitMs));
  EXPECT_TRUE(rightClickUntil(200, "menu selection")) << "a right click over the selected text";
  EXPECT_FALSE(host.Got("symbol 2330.TW")) << "a right click follows no link";
}

}  // namespace
