// The trade panes' look: the help button's face and question mark by state, the mark's place on a tall button,
// the caption buttons the trade pane manager's panes get (trade-pane-help-button.png), and the tabs' look and
// fonts (trade-pane-tabs.png).

#include "frame/TradePanePaintManager.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "platform/ui/DockingPane.h"
#include "platform/ui/DockingTabPaint.h"
#include "platform/ui/Font.h"
#include "platform/ui/testing/MemoryCanvas.h"
#include "testsupport/PictureFolder.h"

namespace trade_pane_paint_test {

// The tests draw with a fresh paint manager into an in-memory canvas and read single pixels back,
// so no window is needed. Expected button and tab colours come from the managers' own getters,
// which ties the checks to where a colour lands and not to its value. White ground stands for
// "nothing painted here". The help button and the tabs are also saved as pictures, and a failed
// save fails the test.
constexpr COLORREF kGround = MemoryCanvas::kWhite;

TEST(TradePanePaintManagerTest, TheHelpButtonShowsItsMarkAndARoundedFaceOnlyWhileHotOrPressed) {
  CTradePanePaintManager paint;
  EXPECT_EQ(paint.GetCaptionButtonSize(), CTradePanePaintManager::kCaptionButtonSize);
  // Pressed wins over selected: the third row has both set and expects the pressed face. The last
  // row shows that pressed alone is enough to get a face and a frame.
  const struct {
    BOOL selected;
    BOOL pressed;
    COLORREF face;
    COLORREF frame;
  } cases[] = {{FALSE, FALSE, kGround, kGround},
               {TRUE, FALSE, paint.GetSelectedColor(), paint.GetButtonFrameColor()},
               {TRUE, TRUE, paint.GetPressedColor(), paint.GetButtonFrameColor()},
               {FALSE, TRUE, paint.GetPressedColor(), paint.GetButtonFrameColor()}};
  // The four states side by side, for a person to look at.
  MemoryCanvas pictures(40 * static_cast<int>(std::size(cases)), 40);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "selected " << c.selected << " pressed " << c.pressed);
    // A new canvas for each state, so a face left by an earlier case can't pass for this one's.
    MemoryCanvas canvas(40, 40);
    DockingCaptionButton button;
    button.id = kTradePaneHelpButton;
    button.rect = CRect(10, 10, 28, 28);  // centre (19, 19): the marks start at x 17 and 18, y 18
    button.selected = c.selected;
    button.pressed = c.pressed;
    paint.DrawCaptionButton(canvas.dc, button);
    // The two dots under the hook and the hook's top stroke, in the mark's colour.
    for (const CPoint mark : {CPoint(18, 22), CPoint(19, 22), CPoint(19, 15), CPoint(20, 15)})
      EXPECT_EQ(canvas.dc.GetPixel(mark.x, mark.y), paint.GetButtonColor()) << mark.x << "," << mark.y;
    // One pixel under the dots at y 22, so it shows the face's fill, or bare ground in the first
    // case.
    EXPECT_EQ(canvas.dc.GetPixel(19, 23), c.face) << "below the dot";
    EXPECT_EQ(canvas.dc.GetPixel(13, 19), c.face) << "inside the face, away from the mark";
    EXPECT_EQ(canvas.dc.GetPixel(19, 10), c.frame) << "the face's top edge";
    EXPECT_EQ(canvas.dc.GetPixel(10, 10), kGround) << "the corner is rounded off";
    // The loop variable must stay a reference: its distance from the start of the array is the
    // case's index, so the third state lands at x 80.
    pictures.dc.BitBlt(40 * static_cast<int>(&c - cases), 0, 40, 40, &canvas.dc, 0, 0);
  }
  ASSERT_TRUE(pictures.bitmap.SaveToFile((PictureFolder() / "trade-pane-help-button.png").string()));
}

TEST(TradePanePaintManagerTest, ATallHelpButtonIsDrawnOverItsMiddleOnly) {
  // Up to 18 high the rectangle is unchanged; the taller ones become 10 pixels either side of the
  // middle. Height 40 has its middle at 20 and gives 10 to 30. Height 19 halves to 9 in whole
  // numbers and gives -1 to 19, one pixel above the button.
  const struct {
    CRect button;
    CRect mark;
  } cases[] = {{CRect(0, 0, 18, 18), CRect(0, 0, 18, 18)},
               {CRect(0, 0, 18, 19), CRect(0, -1, 18, 19)},
               {CRect(5, 0, 23, 40), CRect(5, 10, 23, 30)},
               {CRect(0, 0, 18, 12), CRect(0, 0, 18, 12)}};
  for (const auto& c : cases) EXPECT_EQ(CTradePanePaintManager::HelpMarkRect(c.button), c.mark) << c.button.Height();

  CTradePanePaintManager paint;
  MemoryCanvas canvas(30, 40);
  DockingCaptionButton button;
  button.id = kTradePaneHelpButton;
  button.rect = CRect(5, 0, 23, 40);
  // Without this there would be neither face nor frame, and the cut's top edge could not be seen.
  button.selected = TRUE;
  paint.DrawCaptionButton(canvas.dc, button);
  EXPECT_EQ(canvas.dc.GetPixel(14, 5), kGround) << "above the cut";
  EXPECT_EQ(canvas.dc.GetPixel(14, 10), paint.GetButtonFrameColor()) << "the cut face's top";
  EXPECT_EQ(canvas.dc.GetPixel(14, 35), kGround) << "below the cut";
}

TEST(TradePanePaintManagerTest, OtherButtonsKeepThePlatformsMarks) {
  CTradePanePaintManager paint;
  for (const int id : {kPaneButtonClose, kPaneButtonHide}) {
    SCOPED_TRACE(id);
    MemoryCanvas canvas(30, 30);
    DockingCaptionButton button;
    button.id = id;
    button.rect = CRect(4, 4, 22, 22);
    paint.DrawCaptionButton(canvas.dc, button);
    // Counts pixels in the mark's colour over the whole button, so the test doesn't depend on the
    // exact shape of the platform's marks.
    int marked = 0;
    for (int y = 4; y < 22; ++y)
      for (int x = 4; x < 22; ++x) marked += canvas.dc.GetPixel(x, y) == paint.GetButtonColor() ? 1 : 0;
    EXPECT_GT(marked, 10);
    EXPECT_EQ(canvas.dc.GetPixel(4, 4), kGround) << "no face while neither hot nor pressed";
  }
}

TEST(TradePanePaintManagerTest, TheTabsAreFlatOfficeTabsThatFitWithTheIconTitleFontAndAVerticalFaceDownTheSides) {
  CTradePanePaintManager paint;
  CDockingTabPaintManager* tabs = paint.GetTabPaintManager();
  ASSERT_EQ(tabs, paint.GetTradeTabPaintManager());
  EXPECT_EQ(tabs->GetAppearance(), xtpTabAppearanceFlat);
  EXPECT_EQ(tabs->GetColor(), xtpTabColorOffice2007);
  EXPECT_EQ(tabs->GetLayout(), xtpTabLayoutSizeToFit);
  // A platform manager given nothing but the colour scheme serves as the reference for the strip
  // and border colours.
  CDockingTabPaintManager plain;
  plain.SetColor(xtpTabColorOffice2007);
  EXPECT_EQ(tabs->GetStripColor(), plain.GetStripColor()) << "the office colours taken";
  EXPECT_EQ(tabs->GetBorderColor(), plain.GetBorderColor());

  // Read from the running system, so the expected face and height follow the machine's own
  // settings.
  const LOGFONT system = GetSystemIconTitleFont();
  LOGFONT font, down, downBold;
  ASSERT_NE(tabs->GetFont(), nullptr);
  ASSERT_NE(tabs->GetVerticalFont(), nullptr);
  tabs->GetFont()->GetLogFont(&font);
  tabs->GetVerticalFont()->GetLogFont(&down);
  paint.GetTradeTabPaintManager()->GetVerticalBoldFont()->GetLogFont(&downBold);
  EXPECT_EQ(font.lfFaceName, system.lfFaceName);
  EXPECT_EQ(font.lfHeight, system.lfHeight);
  EXPECT_EQ(font.lfWeight, FW_NORMAL);
  EXPECT_EQ(font.lfEscapement, 0);
  // In Windows a leading "@" selects the face for vertical writing, whose East Asian glyphs are
  // turned on their side.
  EXPECT_EQ(down.lfFaceName, "@" + system.lfFaceName);
  EXPECT_TRUE(IsVerticalFace(down));
  EXPECT_EQ(down.lfHeight, -12);
  // Tenths of a degree, counted anticlockwise: 2700 is 270 degrees, so the text runs downwards.
  EXPECT_EQ(down.lfEscapement, 2700);
  EXPECT_EQ(down.lfOrientation, 900);
  EXPECT_EQ(down.lfWeight, FW_NORMAL);
  EXPECT_EQ(downBold.lfFaceName, down.lfFaceName);
  EXPECT_EQ(downBold.lfEscapement, 2700);
  EXPECT_EQ(downBold.lfWeight, FW_BOLD);

  // Refreshed again (the system's look changed), the options and fonts stay.
  paint.RefreshMetrics();
  // The pointer was taken before the refresh, so the refresh has to keep the same tab manager
  // alive.
  EXPECT_EQ(tabs->GetAppearance(), xtpTabAppearanceFlat);
  tabs->GetVerticalFont()->GetLogFont(&down);
  EXPECT_EQ(down.lfFaceName, "@" + system.lfFaceName);

  // The trade panes' strip at the bottom: two flat tabs in the icon-title font, for a person to look at.
  MemoryCanvas canvas(300, CDockingPaneManager::kAutoHideStrip);
  // The strip goes down first because the tabs are drawn over it.
  tabs->FillStrip(canvas.dc, CRect(0, 0, 300, CDockingPaneManager::kAutoHideStrip));
  const std::vector<CRect> rects =
      tabs->LayoutTabs({"證券下單", "委託回報"}, FALSE, 300, CDockingPaneManager::kAutoHideStrip);
  // Stops the test here on a wrong count, since both entries are indexed below.
  ASSERT_EQ(rects.size(), 2u);
  tabs->DrawTab(canvas.dc, rects[0], "證券下單", FALSE);
  tabs->DrawTab(canvas.dc, rects[1], "委託回報", FALSE);
  EXPECT_EQ(canvas.dc.GetPixel(rects[0].left, rects[0].top + 3), tabs->GetBorderColor());
  // Just past the last tab the strip must still show, which holds only while the two tabs leave
  // part of the 300 pixels free.
  EXPECT_EQ(canvas.dc.GetPixel(rects[1].right + 1, 5), tabs->GetStripColor());
  ASSERT_TRUE(canvas.bitmap.SaveToFile((PictureFolder() / "trade-pane-tabs.png").string()));
}

}  // namespace trade_pane_paint_test
