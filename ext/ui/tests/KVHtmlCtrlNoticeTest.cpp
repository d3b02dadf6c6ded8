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

// The parent: the notices it got, as "symbol CODE" or "url ADDRESS".
class NoticeHost : public CWnd {
 public:
  std::vector<std::string> notices;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_HTMLCTRL_SYMBOL_LINK || message == WM_HTMLCTRL_URL_LINK) {
      notices.push_back(std::string(message == WM_HTMLCTRL_SYMBOL_LINK ? "symbol " : "url ") +
                        reinterpret_cast<const char*>(wParam));
      return 1;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

constexpr const char* kBlock = "position:absolute;left:10px;width:200px;height:40px;display:block";

TEST(KVHtmlCtrlNoticeTest, LinksOfAReadOnlyPageReachTheParentAndThePageStays) {
  ASSERT_TRUE(kNoticeEngineSettings);
  NoticeHost host;
  ASSERT_TRUE(host.Create("NoticeHost", "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
  host.ShowWindow(SW_SHOW);
  CKVHtmlCtrl ctrl;
  ASSERT_TRUE(ctrl.Create(&host, 9081, CRect(0, 0, 400, 300)));
  ctrl.SetNoticeParent(TRUE);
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
  ctrl.DestroyWindow();
  host.DestroyWindow();
}

}  // namespace
