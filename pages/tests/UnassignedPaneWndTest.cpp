// The unassigned pane on real offscreen windows: the size its mode name is drawn at for the pane's width, the
// box that turns from raised to sunken on every blink but not while a bar of the page is dragged, and the
// click, double click and Enter that ask the frame for the mode wizard.
#include <gtest/gtest.h>

#include <string>

#include "config/FontMgr2.h"
#include "config/FontRef.h"
#include "pages/panes/ModeWizardSheet.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/panes/UnassignedPaneWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/MessageBox.h"

namespace {

class UnassignedPaneWndTest : public PageWindowTestBase {
 protected:
  void SetUp() override {
    PageWindowTestBase::SetUp();
    CFontMgr2::ReleaseAll();
    CFontMgr2::SetTextFace("DejaVu Sans");
  }
  void TearDown() override {
    SetModalResponder(nullptr);
    PageWindowTestBase::TearDown();
    CFontMgr2::ReleaseAll();
  }
  CUnassignedPaneWnd* Pane(int frame) const {
    return dynamic_cast<CUnassignedPaneWnd*>(page->Frame(frame)->GetCurPane());
  }
  // The extent of the mode name in the text font of a size.
  static CSize NameExtent(int size, CSize* reference = nullptr) {
    CDC dc;
    CBitmap bitmap;
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateCompatibleBitmap(&dc, 1, 1);
    dc.SelectObject(&bitmap);
    CFontRef font;
    if (!CFontMgr2::GetTextFontRef(size, &font)) return CSize(0, 0);
    if (reference != nullptr) *reference = font->CalcTextSize(&dc, kUnassignedReferenceChar);
    return font->CalcTextSize(&dc, GetModeName(PM_NONE));
  }
  static void Resize(CUnassignedPaneWnd* pane, int width, int height) {
    pane->MoveWindow(CRect(0, 0, width, height));
    pane->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(width, height));
  }
  // The pane drawn into a picture of its size.
  struct Picture {
    CDC dc;
    CBitmap bitmap;
  };
  static void Draw(CUnassignedPaneWnd* pane, Picture& picture) {
    CRect client;
    pane->GetClientRect(&client);
    ASSERT_TRUE(picture.dc.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(picture.bitmap.CreateCompatibleBitmap(&picture.dc, client.Width(), client.Height()));
    picture.dc.SelectObject(&picture.bitmap);
    pane->OnDraw(&picture.dc);
  }
  COLORREF Color(int index) const { return main.colors.GetColor(index); }
};

TEST_F(UnassignedPaneWndTest, TheNameTakesTheLargestSizeThatFitsTwoThirdsOfTheWidthAndTheBoxPadsItByOneCharacter) {
  Open({{PM_NONE}});
  CUnassignedPaneWnd* pane = Pane(0);
  ASSERT_NE(pane, nullptr);
  EXPECT_FALSE(GetModeName(PM_NONE).empty());
  const CSize at20 = NameExtent(20);
  const CSize at32 = NameExtent(32);
  ASSERT_GT(at20.cx, 0);
  ASSERT_GT(at32.cx, at20.cx);
  // Widths at which two thirds of the pane hold: nothing but the smallest size, 20 but not 32, and 32.
  const int narrow = at20.cx;
  const int middle = at20.cx * 3 / 2 + 2;
  const int wide = at32.cx * 3 / 2 + 2;
  ASSERT_LT(middle * 2, at32.cx * 3) << "the middle width must not hold size 32";
  struct Row {
    const char* name;
    int width;
    int size;
  };
  const Row rows[] = {{"narrow", narrow, 10}, {"middle", middle, 20}, {"wide", wide, 32}};
  ASSERT_EQ(pane->GetFontSize(), pane->ChooseFontSize(nullptr)) << "chosen at the first resize";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Resize(pane, row.width, 200);
    EXPECT_EQ(pane->GetFontSize(), row.size);

    // The box spans the name plus one reference character on each side and one more pixel for the outer line.
    CSize reference;
    const CSize text = NameExtent(row.size, &reference);
    Picture picture;
    Draw(pane, picture);
    const int y = (200 - text.cy) / 2 - reference.cy - 1;  // the outer line's top edge
    const int x = (row.width - text.cx) / 2 - reference.cx - 1;
    const COLORREF back = Color(kColorUnassignedBack);
    if (x >= 0) {
      EXPECT_NE(picture.dc.GetPixel(x + 2, y), back);
      EXPECT_EQ(picture.dc.GetPixel(x + 2, y - 1), back);
    }
  }
}

TEST_F(UnassignedPaneWndTest, TheBoxSwapsRaisedAndSunkenEveryBlinkButNotWhileABarIsDragged) {
  Open({{PM_NONE}, {PM_NONE}});
  CUnassignedPaneWnd* pane = Pane(0);
  ASSERT_NE(pane, nullptr);
  const COLORREF light = Color(kColorUnassignedEdgeLight);
  const COLORREF dark = Color(kColorUnassignedEdgeDark);
  ASSERT_NE(light, dark);
  // The first line from the left at mid-height that is not background: the outer line's left edge.
  auto leftEdge = [&] {
    Picture picture;
    Draw(pane, picture);
    CRect client;
    pane->GetClientRect(&client);
    const COLORREF back = Color(kColorUnassignedBack);
    for (int x = 0; x < client.Width(); ++x) {
      const COLORREF c = picture.dc.GetPixel(x, client.Height() / 2);
      if (c != back) return c;
    }
    return CLR_INVALID;
  };
  const BOOL start = pane->IsBlinkOn();
  EXPECT_EQ(leftEdge(), start ? light : dark);
  pane->SendMessage(WM_TIMER, kUnassignedBlinkTimerId, 0);
  EXPECT_NE(pane->IsBlinkOn(), start);
  EXPECT_EQ(leftEdge(), start ? dark : light);
  pane->SendMessage(WM_TIMER, kUnassignedBlinkTimerId, 0);
  EXPECT_EQ(pane->IsBlinkOn(), start);
  EXPECT_EQ(leftEdge(), start ? light : dark);

  // Pressing on the bar between the two frames starts a drag: the blink holds still until it ends.
  const CRect first = page->split.GetPaneRect(0);
  const LPARAM onBar = MAKELPARAM(first.right, first.top + first.Height() / 2);
  page->split.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, onBar);
  ASSERT_TRUE(page->split.IsTracking());
  pane->SendMessage(WM_TIMER, kUnassignedBlinkTimerId, 0);
  pane->SendMessage(WM_TIMER, kUnassignedBlinkTimerId, 0);
  pane->SendMessage(WM_TIMER, kUnassignedBlinkTimerId, 0);
  EXPECT_EQ(pane->IsBlinkOn(), start);
  EXPECT_EQ(leftEdge(), start ? light : dark);
  page->split.SendMessage(WM_LBUTTONUP, 0, onBar);
  ASSERT_FALSE(page->split.IsTracking());
  pane->SendMessage(WM_TIMER, kUnassignedBlinkTimerId, 0);
  EXPECT_NE(pane->IsBlinkOn(), start);
}

TEST_F(UnassignedPaneWndTest, AClickADoubleClickAndEnterAskTheFrameForTheWizard) {
  struct Row {
    const char* name;
    UINT message;
    WPARAM wParam;
    BOOL initDone;
    int wizards;
  };
  const Row rows[] = {
      {"click", WM_LBUTTONDOWN, MK_LBUTTON, TRUE, 1},
      {"click before start-up is done", WM_LBUTTONDOWN, MK_LBUTTON, FALSE, 0},
      {"double click", WM_LBUTTONDBLCLK, MK_LBUTTON, TRUE, 1},
      {"Enter", WM_KEYDOWN, VK_RETURN, TRUE, 1},
      {"another key", WM_KEYDOWN, VK_ESCAPE, TRUE, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PaneServices services;
    services.isAppInitDone = [&] { return row.initDone; };
    SetPaneServices(services);
    const int before = stockMgr.GetNotifyWndCount();
    Open({{PM_NONE}});
    EXPECT_EQ(stockMgr.GetNotifyWndCount(), before) << "the unassigned pane takes no market data";
    CPaneFrame* frame = page->Frame(0);
    CUnassignedPaneWnd* pane = Pane(0);
    ASSERT_NE(pane, nullptr);
    int wizards = 0;
    SetModalResponder([&](const ModalRequest& request) {
      if (dynamic_cast<CWizardPropertySheet*>(request.dialog) != nullptr) ++wizards;
      return IDCANCEL;
    });
    pane->SendMessage(row.message, row.wParam, 0);
    // The request is posted to the frame; a blink posted after it arrives after it, so once the box has
    // blinked the wizard has run if it was asked for.
    const BOOL blink = pane->IsBlinkOn();
    pane->PostMessage(WM_TIMER, kUnassignedBlinkTimerId, 0);
    ASSERT_TRUE(SpinUntil([&] { return pane->IsBlinkOn() != blink; }));
    EXPECT_EQ(wizards, row.wizards);
    EXPECT_EQ(frame->GetCurPane(), pane) << "a cancelled wizard changes nothing";
    SetModalResponder(nullptr);
    page->DestroyWindow();
  }
}

}  // namespace
