// The account report views' key and click routing: which messages the host hears, what it hears instead for
// F5 and Alt+F10, and whether the view's own handling follows, the message goes on to its window or is eaten.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "pages/panes/PaneMessages.h"
#include "platform/ui/Accelerator.h"
#include "platform/ui/Messages.h"
#include "trade/accounts/AccountKeyRoute.h"

namespace {

// A host that keeps what it was sent.
class RecordingHost : public CWnd {
 public:
  std::vector<MSG> heard;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    heard.push_back(MSG{nullptr, message, wParam, lParam});
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

}  // namespace

TEST(AccountKeyRouteTest, TheHostHearsKeysAndClicksAndTheAnswerSaysWhatFollows) {
  RecordingHost host;
  ASSERT_TRUE(host.Create("KeyHost", "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 100, 100), nullptr, 0));
  const struct {
    const char* name;
    UINT message;
    WPARAM wParam;
    int answer;
    UINT heard;  // 0: nothing
    WPARAM heardWParam;
  } kCases[] = {
      {"F5 reloads the host", WM_KEYDOWN, VK_F5, kKeyRouteOwnHandling, WM_PANE_RELOAD, 0},
      {"another key goes to the host", WM_KEYDOWN, 'A', kKeyRouteDispatch, WM_KEYDOWN, 'A'},
      {"a key's release", WM_KEYUP, 'A', kKeyRouteDispatch, WM_KEYUP, 'A'},
      {"a character", WM_CHAR, 'a', kKeyRouteDispatch, WM_CHAR, 'a'},
      {"Alt+F10 is the host's command", WM_SYSKEYDOWN, VK_F10, kKeyRouteEaten, WM_COMMAND, kKeyRouteHostCommand},
      {"another system key stays", WM_SYSKEYDOWN, VK_F5, kKeyRouteOwnHandling, 0, 0},
      {"a left click", WM_LBUTTONDOWN, 0, kKeyRouteOwnHandling, WM_LBUTTONDOWN, 0},
      {"a right click", WM_RBUTTONDOWN, 0, kKeyRouteOwnHandling, WM_RBUTTONDOWN, 0},
      {"a right click's release is the host's", WM_RBUTTONUP, 0, kKeyRouteEaten, WM_RBUTTONUP, 0},
      {"a move stays", WM_MOUSEMOVE, 0, kKeyRouteOwnHandling, 0, 0},
  };
  for (const auto& c : kCases) {
    host.heard.clear();
    EXPECT_EQ(RouteKeyToParent(&host, MSG{nullptr, c.message, c.wParam, 0}), c.answer) << c.name;
    std::vector<MSG> relevant;
    for (const MSG& m : host.heard)
      if (m.message == c.heard || (c.heard == 0 && (m.message == c.message || m.message == WM_COMMAND ||
                                                     m.message == WM_PANE_RELOAD)))
        relevant.push_back(m);
    ASSERT_EQ(relevant.size(), c.heard != 0 ? 1u : 0u) << c.name;
    if (c.heard != 0) { EXPECT_EQ(relevant[0].wParam, c.heardWParam) << c.name; }
  }
  EXPECT_EQ(ForwardKeysToParent(nullptr, MSG{nullptr, WM_KEYDOWN, VK_F5, 0}), kKeyRouteOwnHandling);
  host.DestroyWindow();
}

TEST(AccountKeyRouteTest, AnAccountShowsItsNameElseItsId) {
  AccInfo account{};
  std::strcpy(account.tradeId, "A001");
  EXPECT_EQ(GetAccountDisplayText(account), "A001");
  std::strcpy(account.name, "王小明 A001");
  EXPECT_EQ(GetAccountDisplayText(account), "王小明 A001");
}
