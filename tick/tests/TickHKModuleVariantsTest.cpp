// The Hong Kong page's tab-page variants in a tick pane (offscreen): the related-stock and price-volume pages
// repaint on the tab container's refresh only while they show, and the page's containers hand them that refresh.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Wnd.h"
#include "tick/TickRSInfoWnd.h"
#include "tick/TickNoToolChildWnd.h"
#include "tick/hk/TickHKModulePVHTableWnd1.h"
#include "tick/tests/TickHostFixture.h"

namespace tickhkvariants_test {

class TickHKModuleVariantsTest : public TickHostTest {
 protected:
  void TearDown() override {
    CWnd::SetInvalidateObserver(nullptr);
    TickHostTest::TearDown();
  }
};

TEST_F(TickHKModuleVariantsTest, TheTabPagesRepaintOnTheContainersRefreshOnlyWhileShown) {
  const struct {
    const CRuntimeClass* cls;
    bool shown;
    bool repainted;
  } rows[] = {{RUNTIME_CLASS(CTickHKModulePVHTableWnd1), true, true},
              {RUNTIME_CLASS(CTickHKModulePVHTableWnd1), false, false},
              {RUNTIME_CLASS(CTickRSInfoHKModuleWnd), true, true},
              {RUNTIME_CLASS(CTickRSInfoHKModuleWnd), false, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.cls->m_lpszClassName) + (r.shown ? " shown" : " hidden"));
    if (page && page->GetSafeHwnd() != nullptr) page->DestroyWindow();
    page.reset();
    OpenWith(r.cls, kHostHongKong);
    CTickChildWnd* wnd = Hosted();
    ASSERT_NE(wnd, nullptr);
    ASSERT_TRUE(wnd->IsKindOf(r.cls));
    wnd->MoveWindow(CRect(0, 0, 200, 160));
    wnd->ShowWindow(r.shown ? SW_SHOW : SW_HIDE);
    int marks = 0;
    const HWND hwnd = wnd->GetSafeHwnd();
    CWnd::SetInvalidateObserver([&marks, hwnd](HWND h, const CRect&) {
      if (h == hwnd) ++marks;
    });
    EXPECT_EQ(wnd->SendMessage(WM_TAB_PAGE_REFRESH, 0, 0), 0);
    CWnd::SetInvalidateObserver(nullptr);
    EXPECT_EQ(marks > 0, r.repainted);
  }
}

}  // namespace tickhkvariants_test
