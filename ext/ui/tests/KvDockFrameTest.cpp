// The floating bars' common base and their frame, on the offscreen platform: the layout answers of a docked and
// a floating bar, the frame's border drag that sizes the bar's content down to its least size, and the close that
// asks the bar and then only hides it.

#include "ext/ui/KvDockFrame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/ui/KvDockBarBase.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"

namespace {

// A bar as the frame's bars derive it; it keeps the content sizes it was laid out at and answers the close as
// told.
class TestBar : public CKvDockBarBase {
 public:
  explicit TestBar(BOOL takesLength) { SetTakesRequestedLength(takesLength); }
  BOOL OnFrameClose() override {
    ++closes;
    return allowClose;
  }
  std::vector<CSize> laid;
  int closes = 0;
  BOOL allowClose = TRUE;

 protected:
  void LayoutControls(int cx, int cy) override { laid.emplace_back(cx, cy); }
};

class KvDockFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(frame.CreateEx(0, "Frame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 1200, 900),
                               nullptr, 0));
  }
  void TearDown() override { frame.DestroyWindow(); }
  // A bar floating in its frame at (300, 200) with a content of 400 by 300, shown.
  void Float(TestBar& bar) {
    ASSERT_TRUE(bar.Create(&frame, "bar", 59429));
    bar.SetSizes(CSize(400, 300), CSize(400, 300), TRUE);
    ASSERT_TRUE(bar.FloatInDockFrame(CPoint(300, 200)));
    ASSERT_NE(Frame(bar), nullptr);
    Frame(bar)->SetClientSize(bar.GetFloatSize());
    bar.ShowFloating(TRUE);
  }
  static CKvDockFrame* Frame(TestBar& bar) { return dynamic_cast<CKvDockFrame*>(bar.GetDockingFrame()); }
  CWnd frame;
};

TEST_F(KvDockFrameTest, ABarAnswersTheLayoutQuestionsFromItsSizes) {
  TestBar fixed(FALSE);
  TestBar taking(TRUE);
  for (TestBar* bar : {&fixed, &taking}) ASSERT_TRUE(bar->Create(&frame, "bar", 59429));
  fixed.SetSizes(CSize(500, 60), CSize(400, 300), FALSE);
  taking.SetSizes(CSize(500, 60), CSize(400, 300), TRUE);
  struct Case {
    const char* what;
    TestBar* bar;
    bool floating;
    int length;
    DWORD mode;
    CSize answer;
  };
  const std::vector<Case> cases = {
      {"docked, stretched along a horizontal side", &fixed, false, 0, LM_STRETCH | LM_HORZ | LM_HORZDOCK,
       CSize(CKvDockBarBase::kStretchedLength, 60)},
      {"docked, stretched along a vertical side", &fixed, false, 0, LM_STRETCH | LM_VERTDOCK,
       CSize(500, CKvDockBarBase::kStretchedLength)},
      {"docked, not stretched", &fixed, false, 900, LM_HORZ | LM_HORZDOCK, CSize(500, 60)},
      {"floating, most recently used", &fixed, true, 0, LM_MRUWIDTH, CSize(400, 300)},
      {"floating, a fixed bar ignores the width asked", &fixed, true, 250, LM_HORZ | LM_COMMIT, CSize(400, 300)},
      {"floating, a taking bar takes the width", &taking, true, 250, LM_HORZ | LM_COMMIT, CSize(250, 300)},
      {"floating, then the height", &taking, true, 120, LM_LENGTHY | LM_COMMIT, CSize(250, 120)},
  };
  for (const Case& c : cases) {
    if (c.floating && c.bar->GetDockingFrame() == nullptr) {
      ASSERT_TRUE(c.bar->FloatInDockFrame(CPoint(10, 10)));
    }
    EXPECT_EQ(c.bar->CalcDynamicLayout(c.length, c.mode), c.answer) << c.what;
  }
  EXPECT_EQ(taking.GetDockedSize(), CSize(250, 120)) << "the docked size follows the floating one";
  EXPECT_EQ(fixed.GetDockedSize(), CSize(500, 60));
  ASSERT_FALSE(fixed.laid.empty());
  EXPECT_EQ(fixed.laid.back(), CSize(400, 300)) << "laid out at the floating size it answered";
}

// The border answers the sizing codes; a drag of an edge sizes the content, never below 160 by 40, and the bar is
// told its new floating size at the release.
TEST_F(KvDockFrameTest, ABorderDragSizesTheContentDownToItsLeastSize) {
  TestBar bar(FALSE);
  Float(bar);
  CKvDockFrame* floating = Frame(bar);
  CRect client;
  floating->GetClientRect(&client);
  const int w = client.Width();
  const int h = client.Height();
  struct Hit {
    CPoint at;  // in the frame's client area
    UINT code;
  };
  const std::vector<Hit> hits = {{{1, h / 2}, HTLEFT},          {{w - 1, h / 2}, HTRIGHT},
                                 {{w / 2, 0}, HTTOP},           {{w / 2, h - 2}, HTBOTTOM},
                                 {{1, 2}, HTTOPLEFT},           {{w - 2, 1}, HTTOPRIGHT},
                                 {{2, h - 1}, HTBOTTOMLEFT},    {{w - 1, h - 1}, HTBOTTOMRIGHT},
                                 {{w / 2, h / 2}, HTCLIENT}};
  for (const Hit& hit : hits) {
    CPoint screen = hit.at;
    ASSERT_TRUE(ClientToScreen(floating->GetSafeHwnd(), &screen));
    EXPECT_EQ(static_cast<UINT>(floating->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y))), hit.code)
        << hit.at.x << "," << hit.at.y;
  }
  struct Drag {
    const char* what;
    UINT edge;
    CPoint by;
    CSize content;
  };
  const std::vector<Drag> drags = {
      {"the left border 100 to the right", HTLEFT, {100, 0}, CSize(300, 300)},
      {"the left border far to the right stops at 160", HTLEFT, {1000, 0}, CSize(160, 300)},
      {"the bottom border far up stops at 40", HTBOTTOM, {0, -1000}, CSize(160, 40)},
      {"the bottom-right corner out", HTBOTTOMRIGHT, {50, 70}, CSize(210, 110)},
  };
  for (const Drag& d : drags) {
    CRect before;
    floating->GetWindowRect(&before);
    const CSize was = bar.GetFloatSize();
    CRect now;
    floating->GetClientRect(&now);
    const CPoint from = d.edge == HTLEFT     ? CPoint(1, now.Height() / 2)
                        : d.edge == HTBOTTOM ? CPoint(now.Width() / 2, now.Height() - 1)
                                             : CPoint(now.Width() - 1, now.Height() - 1);
    floating->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
    EXPECT_TRUE(floating->IsSizing()) << d.what;
    floating->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(from.x + d.by.x, from.y + d.by.y));
    floating->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(from.x + d.by.x, from.y + d.by.y));
    EXPECT_FALSE(floating->IsSizing()) << d.what;
    EXPECT_EQ(bar.GetFloatSize(), d.content) << d.what;
    CRect after;
    floating->GetWindowRect(&after);
    EXPECT_EQ(after.Width() - before.Width(), d.content.cx - was.cx) << d.what << ": the frame follows the content";
    EXPECT_EQ(after.Height() - before.Height(), d.content.cy - was.cy) << d.what << ": the frame follows the content";
    if (d.edge == HTLEFT) {
      EXPECT_EQ(after.right, before.right) << d.what << ": the right edge stays";
    }
    if (d.edge == HTBOTTOM) {
      EXPECT_EQ(after.top, before.top) << d.what << ": the top edge stays";
    }
  }
  // A press inside the border starts no drag.
  floating->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 20));
  EXPECT_FALSE(floating->IsSizing());
}

TEST_F(KvDockFrameTest, ClosingTheFrameAsksTheBarAndOnlyHidesIt) {
  TestBar bar(FALSE);
  Float(bar);
  CKvDockFrame* floating = Frame(bar);
  bar.allowClose = FALSE;
  floating->SendMessage(WM_CLOSE, 0, 0);
  EXPECT_EQ(bar.closes, 1);
  EXPECT_TRUE(bar.IsFloatingShown()) << "a bar that refuses stays";
  bar.allowClose = TRUE;
  floating->SendMessage(WM_CLOSE, 0, 0);
  EXPECT_EQ(bar.closes, 2);
  EXPECT_FALSE(bar.IsFloatingShown());
  EXPECT_NE(floating->GetSafeHwnd(), nullptr);
  EXPECT_NE(bar.GetSafeHwnd(), nullptr);
}

}  // namespace
