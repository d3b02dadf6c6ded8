// The dialog that draws its own caption, on the offscreen platform: what lies where along the caption and the
// borders, the mouse there turned into the non-client messages and the system commands they give (close,
// minimise, the system menu), the tips of the caption's buttons, and the picture of the caption.

#include "ext/ui/OwnerDrawCaptionDlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ToolBarPaint.h"
#include "platform/ui/WindowPlacement.h"

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 160;
constexpr int kBodyEditId = 1001;

// A floating window as the trade windows derive it: one control in the body; it keeps the system commands and
// the non-client clicks it got.
class CaptionHost : public COwnerDrawCaptionDlg {
 public:
  CaptionHost() : COwnerDrawCaptionDlg(1) {}
  std::vector<UINT> sysCommands;
  std::vector<UINT> ncClicks;
  int detailDrawn = 0;
  CRect detailRect;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override {
    tpl.Caption("Caption").Style(kCaptionDlgStyle | WS_VISIBLE).Size(kWidth, kHeight);
    tpl.Edit(kBodyEditId, CRect(10, kOwnerCaptionHeight + 10, 200, kOwnerCaptionHeight + 32));
  }
  void DrawTitleBarDetail(CDC&, const CRect& rect) override {
    ++detailDrawn;
    detailRect = rect;
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_SYSCOMMAND) sysCommands.push_back(static_cast<UINT>(wParam) & 0xFFF0);
    if (message == WM_NCLBUTTONDOWN) ncClicks.push_back(static_cast<UINT>(wParam));
    return COwnerDrawCaptionDlg::WindowProc(message, wParam, lParam);
  }
};

class OwnerDrawCaptionDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    ASSERT_TRUE(dlg.Create(1, nullptr));
    dlg.MoveWindow(CRect(100, 100, 100 + kWidth, 100 + kHeight));
  }
  void TearDown() override {
    dlg.DestroyWindow();
    kvRCFileFini();
  }
  static CPoint Centre(const CRect& r) { return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2); }
  // A press of the left button at a client point, as the window system delivers it.
  void Click(CPoint point) { dlg.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(point.x, point.y)); }

  CaptionHost dlg;
};

TEST_F(OwnerDrawCaptionDlgTest, TheCaptionAndTheBordersAnswerTheHitTestAndTheBodyIsTheClients) {
  const CRect close = dlg.GetCloseButtonRect();
  const CRect minimise = dlg.GetMinimizeButtonRect();
  EXPECT_EQ(close, CRect(kWidth - 3 - 16, 3, kWidth - 3, 19));
  EXPECT_EQ(minimise.right, close.left - kOwnerCaptionButtonGap);
  EXPECT_EQ(dlg.GetTitleBarDetailRect(), CRect(0, 0, minimise.left - kOwnerCaptionButtonGap, kOwnerCaptionHeight));
  EXPECT_EQ(dlg.GetBodyRect(), CRect(3, kOwnerCaptionHeight, kWidth - 3, kHeight - 3));
  const struct { CPoint point; UINT hit; } cases[] = {
      {Centre(close), HTCLOSE},           {Centre(minimise), HTMINBUTTON},
      {CPoint(150, 10), HTCAPTION},       {CPoint(8, 10), HTSYSMENU},
      {CPoint(150, 80), HTCLIENT},        {CPoint(1, 80), HTLEFT},
      {CPoint(kWidth - 1, 80), HTRIGHT},  {CPoint(150, 1), HTTOP},
      {CPoint(150, kHeight - 1), HTBOTTOM}, {CPoint(0, 0), HTTOPLEFT},
      {CPoint(kWidth - 1, kHeight - 1), HTBOTTOMRIGHT}, {CPoint(0, kHeight - 1), HTBOTTOMLEFT},
      {CPoint(kWidth - 1, 0), HTTOPRIGHT}, {CPoint(kWidth + 5, 80), HTNOWHERE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dlg.HitTest(c.point), c.hit) << c.point.x << "," << c.point.y;
    CPoint screen = c.point;
    ASSERT_TRUE(ClientToScreen(dlg.GetSafeHwnd(), &screen));
    EXPECT_EQ(static_cast<UINT>(dlg.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y))), c.hit)
        << "the message answers as the test does at " << c.point.x << "," << c.point.y;
  }
}

TEST_F(OwnerDrawCaptionDlgTest, AClickOnTheCaptionsButtonsGivesTheirSystemCommands) {
  dlg.ShowWindow(SW_SHOW);
  Click(Centre(dlg.GetMinimizeButtonRect()));
  EXPECT_EQ(dlg.ncClicks, std::vector<UINT>({HTMINBUTTON}));
  EXPECT_EQ(dlg.sysCommands, std::vector<UINT>({SC_MINIMIZE}));
  EXPECT_TRUE(dlg.IsIconic());
  dlg.ShowWindow(SW_RESTORE);
  Click(Centre(dlg.GetCloseButtonRect()));
  EXPECT_EQ(dlg.sysCommands, std::vector<UINT>({SC_MINIMIZE, SC_CLOSE}));
  EXPECT_FALSE(dlg.IsWindowVisible()) << "the close command closes a plain dialog";
  // A click in the body is the client's: no non-client message.
  dlg.ShowWindow(SW_SHOW);
  Click(CPoint(150, 120));
  EXPECT_EQ(dlg.ncClicks.size(), 2u);
}

TEST_F(OwnerDrawCaptionDlgTest, TheSystemMenuOpensFromTheCaptionAndRunsTheChosenCommand) {
  dlg.ShowWindow(SW_SHOW);
  std::vector<UINT> offered;
  CMenu::TrackResponder old = CMenu::SetTrackResponder([&](const CMenu& menu) -> UINT {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) offered.push_back(menu.GetMenuItemID(i));
    return SC_CLOSE;
  });
  // A right click on the caption.
  dlg.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(150, 10));
  CMenu::SetTrackResponder(old);
  EXPECT_EQ(offered, std::vector<UINT>({SC_MINIMIZE, 0, SC_CLOSE}));
  EXPECT_EQ(dlg.sysCommands, std::vector<UINT>({SC_CLOSE}));
  EXPECT_FALSE(dlg.IsWindowVisible());
  EXPECT_EQ(dlg.GetSystemMenu(FALSE)->GetMenuString(SC_CLOSE, MF_BYCOMMAND), LoadString(IDS_OWNER_CAPTION_CLOSE));
}

TEST_F(OwnerDrawCaptionDlgTest, TheButtonsHaveTipsAndShowHotUnderThePointer) {
  EXPECT_EQ(dlg.GetCaptionTipAt(Centre(dlg.GetCloseButtonRect())), "關閉");
  EXPECT_EQ(dlg.GetCaptionTipAt(Centre(dlg.GetMinimizeButtonRect())), "最小化");
  EXPECT_EQ(dlg.GetCaptionTipAt(CPoint(150, 10)), "");
  const CPoint over = Centre(dlg.GetCloseButtonRect());
  dlg.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(over.x, over.y));
  EXPECT_EQ(dlg.GetHotButton(), HTCLOSE);
  dlg.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(150, 100));
  EXPECT_EQ(dlg.GetHotButton(), HTNOWHERE) << "leaving the caption cools its buttons";
}

TEST_F(OwnerDrawCaptionDlgTest, TheCaptionIsDrawnWithTheTitleAndTheSubclassDrawsItsPart) {
  dlg.ShowWindow(SW_SHOW);
  dlg.detailDrawn = 0;
  CBitmap bitmap;
  ASSERT_TRUE(RenderWindowToBitmap(&dlg, &bitmap));
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&bitmap);
  EXPECT_GE(dlg.detailDrawn, 1);
  EXPECT_EQ(dlg.detailRect, dlg.GetTitleBarDetailRect());
  const COLORREF band = dc.GetPixel(150, 2);
  const COLORREF body = dc.GetPixel(150, 100);
  EXPECT_NE(band, body) << "the caption is a band of its own";
  // The close cross crosses the middle of its button; the title's letters differ from the band somewhere.
  const CPoint cross = Centre(dlg.GetCloseButtonRect());
  EXPECT_NE(dc.GetPixel(cross.x, cross.y), band);
  bool lettered = false;
  for (int x = 20; x < 80 && !lettered; ++x)
    for (int y = 4; y < kOwnerCaptionHeight - 4 && !lettered; ++y) lettered = dc.GetPixel(x, y) != band;
  EXPECT_TRUE(lettered);
}

}  // namespace
