// The device-independent stretched copy, the dialogs' etched separator and the show-state test of windows.

#include <gtest/gtest.h>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/WindowPlacement.h"
#include "util/DlgSeparator.h"
#include "util/TileBlit.h"
#include "util/WindowShowState.h"

namespace {

// A memory DC with its own bitmap.
struct Canvas {
  CDC dc;
  CBitmap bitmap;
  Canvas(int width, int height, COLORREF fill) {
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateCompatibleBitmap(&dc, width, height);
    // The bitmap must be selected before the fill, which paints on whatever surface the DC holds
    // at that moment.
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, width, height, fill);
  }
};

TEST(StretchDCBitmapTest, BitDepthsOfTheCopy) {
  struct Case {
    int bits;
    WORD depth;
  };
  // The depth is the next of 1, 4, 8 and 24 that holds the bits; 0 counts as 1 and 32 falls to 24.
  // The pairs stand on both sides of a step, such as 4 giving 4 and 5 giving 8.
  for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{2, 4}, Case{4, 4}, Case{5, 8}, Case{8, 8}, Case{9, 24},
                        Case{16, 24}, Case{24, 24}, Case{32, 24}}) {
    EXPECT_EQ(DibBitCountFor(c.bits), c.depth) << c.bits;
  }
}

TEST(StretchDCBitmapTest, SourceRowsCountFromTheBottomAndTheCopyStretches) {
  // A source of four 10-pixel bands, top to bottom: red, green, blue, white.
  Canvas source(20, 40, RGB(0, 0, 0));
  const COLORREF bands[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 255)};
  for (int i = 0; i < 4; ++i) source.dc.FillSolidRect(0, i * 10, 20, 10, bands[i]);
  struct Case {
    const char* what;
    int sourceTop, sourceBottom;  // rows counted from the bottom of the source
    COLORREF top, bottom;         // the target's first and last rows
  };
  // In a source 40 rows high, rows 20 to 40 from the bottom are y 0 to 19, so red lies above
  // green; counting from the top would give blue over white.
  const Case cases[] = {
      {"the bottom ten rows are the white band", 0, 10, bands[3], bands[3]},
      {"rows 20 to 40 from the bottom are the red and green bands", 20, 40, bands[0], bands[1]},
      {"rows 10 to 30 are green over blue", 10, 30, bands[1], bands[2]},
  };
  for (const Case& c : cases) {
    Canvas target(40, 80, RGB(9, 9, 9));
    // The source is given by its edges, not its size: left 0, top, right 20, bottom. Twenty source
    // rows become 80, four times as high.
    ASSERT_TRUE(StretchDCBitmap(&target.dc, &source.dc, 0, 0, 40, 80, 0, c.sourceTop, 20, c.sourceBottom)) << c.what;
    EXPECT_EQ(target.dc.GetPixel(39, 0), c.top) << c.what;
    EXPECT_EQ(target.dc.GetPixel(0, 79), c.bottom) << c.what;
  }
  // Stretched twice as wide and four times as high: a 2 x 2 area becomes 4 x 8.
  Canvas dots(4, 4, RGB(0, 0, 0));
  dots.dc.FillSolidRect(0, 0, 2, 2, RGB(200, 10, 10));
  Canvas wide(8, 16, RGB(1, 1, 1));
  // Rows 2 to 4 from the bottom of a 4-row source are y 0 and 1, where the coloured square was
  // painted.
  ASSERT_TRUE(StretchDCBitmap(&wide.dc, &dots.dc, 0, 0, 4, 8, 0, 2, 2, 4));
  // (3, 7) is the last pixel inside the 4 by 8 target; (4, 0) and (0, 8) are the first beyond its
  // right and lower edges.
  EXPECT_EQ(wide.dc.GetPixel(3, 7), RGB(200, 10, 10));
  EXPECT_EQ(wide.dc.GetPixel(4, 0), RGB(1, 1, 1)) << "nothing outside the target rectangle";
  EXPECT_EQ(wide.dc.GetPixel(0, 8), RGB(1, 1, 1));
  // Nothing without a source, or with a source that has no bitmap.
  CDC empty;
  empty.CreateCompatibleDC(nullptr);
  EXPECT_FALSE(StretchDCBitmap(&wide.dc, nullptr, 0, 0, 4, 4, 0, 0, 4, 4));
  EXPECT_FALSE(StretchDCBitmap(&wide.dc, &empty, 0, 0, 4, 4, 0, 0, 4, 4));
  EXPECT_FALSE(StretchDCBitmap(&wide.dc, &dots.dc, 0, 0, 4, 4, 0, 2, 2, 9)) << "rows outside the source";
}

constexpr int kIdMarker = 1151;

// A page with one static control whose rectangle the probes rely on: left edge 20, rows 40 to 50.
class SeparatedDlg : public CDialog {
 public:
  SeparatedDlg() : CDialog(900) {}

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override {
    tpl.Caption("Page").Size(300, 120);
    tpl.Static(kIdMarker, "", CRect(20, 40, 120, 50));
  }
};

TEST(DrawDlgSeparatorTest, AnEtchedLineFromTheControlToTheMarginAtItsMiddle) {
  SeparatedDlg dlg;
  SetModalResponder([&](const ModalRequest&) {
    dlg.GetDlgItem(kIdMarker)->ShowWindow(SW_HIDE);  // a hidden placeholder, as pages keep it
    // The margin is 7 dialog units; mapping it through the dialog gives the pixel column where the
    // line must end, so the test assumes no fixed unit size.
    CRect margin(0, 0, 7, 0);
    dlg.MapDialogRect(&margin);
    const int end = 300 - margin.Width();
    Canvas page(300, 120, RGB(10, 20, 30));
    DrawDlgSeparator(&page.dc, &dlg, kIdMarker, 7);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW), light = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF ground = RGB(10, 20, 30);
    // The upper row is shadow up to end - 2 and highlight in its last pixel, while the lower row
    // is highlight; the pixels just left, right, above and below must keep the ground colour.
    struct Probe {
      int x, y;
      COLORREF expected;
    };
    // The control's middle is row 45: the line covers rows 44 and 45.
    const Probe probes[] = {{20, 44, shadow},      {60, 44, shadow},    {end - 2, 44, shadow}, {end - 1, 44, light},
                            {20, 45, light},       {end - 1, 45, light}, {19, 44, ground},      {end, 44, ground},
                            {60, 43, ground},      {60, 46, ground}};
    for (const Probe& p : probes) EXPECT_EQ(page.dc.GetPixel(p.x, p.y), p.expected) << p.x << "," << p.y;
    // No such control: nothing drawn.
    Canvas other(300, 120, ground);
    DrawDlgSeparator(&other.dc, &dlg, 4242, 7);
    EXPECT_EQ(other.dc.GetPixel(60, 44), ground);
    return IDOK;
  });
  dlg.DoModal();
  // The responder refers to the local dlg and would outlive it if left set.
  SetModalResponder(nullptr);
}

TEST(IsWindowShowStateTest, TellsTheStateAndRestoresOnRequest) {
  CWnd frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
  frame.ShowWindow(SW_SHOWNORMAL);
  EXPECT_TRUE(IsWindowShowState(&frame, SW_SHOWNORMAL, FALSE));
  EXPECT_FALSE(IsWindowShowState(&frame, SW_SHOWMINIMIZED, TRUE));
  // SW_MINIMIZE is the command; the placement then reports SW_SHOWMINIMIZED, which is the value to
  // ask for.
  frame.ShowWindow(SW_MINIMIZE);
  EXPECT_TRUE(IsWindowShowState(&frame, SW_SHOWMINIMIZED, FALSE));
  EXPECT_TRUE(frame.IsIconic()) << "asked without restoring: still minimised";
  // TRUE tells of the state before the restore made by the same call.
  EXPECT_TRUE(IsWindowShowState(&frame, SW_SHOWMINIMIZED, TRUE));
  EXPECT_FALSE(frame.IsIconic());
  EXPECT_TRUE(IsWindowShowState(&frame, SW_SHOWNORMAL, FALSE));
  EXPECT_FALSE(IsWindowShowState(nullptr, SW_SHOWNORMAL, FALSE));
  frame.DestroyWindow();
  // The CWnd object still exists, so this takes the path of the failed placement read, not that of
  // the null window.
  EXPECT_FALSE(IsWindowShowState(&frame, SW_SHOWNORMAL, FALSE)) << "a gone window has no placement";
}

}  // namespace
