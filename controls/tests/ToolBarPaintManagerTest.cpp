/*
 * Checks how the tool bar painter measures and draws, using memory bitmaps instead of real tool
 * bars. For sizes, small helpers measure the same fonts independently and the tests build the
 * expected numbers from them, so the results do not hang on particular font metrics. For drawing,
 * each table row gets a fresh canvas in a marker colour and single pixels are probed after the
 * call. Manager() supplies clearly different colours, so a probe shows which fill or frame ended
 * on top, or that nothing was drawn.
 */
#include "controls/ToolBarPaintManager.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "platform/ui/ToolBarPaint.h"

namespace {

// Manager() sets this as the back colour and kT as the text colour; the B and T in the case names
// below refer to them.
constexpr COLORREF kB = RGB(0, 0, 64);
constexpr COLORREF kT = RGB(68, 162, 255);
constexpr COLORREF kUntouched = RGB(255, 0, 255);

LOGFONT FontOf(int pixels) {
  LOGFONT lf;
  // A negative height asks for the character height without internal leading; a positive one would
  // mean the whole cell.
  lf.lfHeight = -pixels;
  return lf;
}

// A memory DC over a bitmap filled with a colour nothing draws, so untouched pixels show.
class Canvas {
 public:
  Canvas(int width, int height) {
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateCompatibleBitmap(&dc, width, height);
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, width, height, kUntouched);
  }
  COLORREF At(int x, int y) const { return dc.GetPixel(x, y); }
  // Right and bottom are excluded, as usual for a CRect, so CRect(101, 0, 120, 22) covers columns
  // 101 to 119.
  int Count(const CRect& r, COLORREF color) const {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x)
        if (At(x, y) == color) ++n;
    return n;
  }
  CDC dc;

 private:
  CBitmap bitmap;
};

// The " " height + 2 and the average width of a font, measured here on their own.
int SpaceHeight(const LOGFONT& lf) {
  CDC dc;
  CFont font;
  font.CreateFontIndirect(&lf);
  // The font must be selected before measuring, because text extents come from whatever font the
  // DC holds.
  dc.SelectObject(&font);
  return dc.GetTextExtent(" ").cy + 2;
}
int TextWidth(const LOGFONT& lf, const std::string& text) {
  CDC dc;
  CFont font;
  font.CreateFontIndirect(&lf);
  dc.SelectObject(&font);
  return dc.GetTextExtent(text).cx;
}
int AverageWidth(const LOGFONT& lf) {
  CDC dc;
  CFont font;
  font.CreateFontIndirect(&lf);
  dc.SelectObject(&font);
  return GetAverageCharWidth(dc);
}

CToolBarPaintManager Manager() {
  CToolBarPaintManager m;
  m.SetBackColor(kB);
  // No drawing test expects this colour, so a face painted with it instead of the back colour
  // fails its probe.
  m.SetEditBackColor(RGB(1, 2, 3));
  m.SetTextColor(kT);
  return m;
}

}  // namespace

TEST(ToolBarPaintManagerTest, StartsInTheThemeColoursAndKeepsWhatItIsGiven) {
  CToolBarPaintManager m;
  EXPECT_EQ(m.GetBackColor(), kBarThemeColor30);
  EXPECT_EQ(m.GetEditBackColor(), kBarThemeColor30);
  EXPECT_EQ(m.GetTextColor(), kBarThemeColor15);
  EXPECT_FALSE(m.GetDrawEditText());
  // Replaces the whole object, so every value checked below comes from Manager() and none from the
  // defaults above.
  m = Manager();
  EXPECT_EQ(m.GetBackColor(), kB);
  EXPECT_EQ(m.GetControlEditBackColor(), RGB(1, 2, 3)) << "the edit line's background is E, not B";
  EXPECT_EQ(m.GetTextColor(), kT);
}

TEST(ToolBarPaintManagerTest, MnemonicsAreStrippedFromCaptions) {
  struct Row {
    const char* in;
    const char* out;
  } rows[] = {{"&Symbol", "Symbol"}, {"A&&B", "A&B"}, {"", ""}, {"End&", "End"}, {"&&&x", "&x"}};
  // A pair of ampersands becomes one and a single one vanishes. In "&&&x" the first two give "&"
  // and the third is dropped, leaving "&x"; a lone one at the end has nothing after it and is
  // dropped as well.
  for (const Row& r : rows) EXPECT_EQ(CToolBarPaintManager::StripMnemonics(r.in), r.out) << r.in;
}

TEST(ToolBarPaintManagerTest, ThumbIsTwiceTheAverageWidthPlusFourButNeverBelowFifteen) {
  for (int pixels : {4, 12, 40}) {
    CToolBarPaintManager m;
    m.SetStandardFont(FontOf(pixels));
    CDC dc;
    // An average width of 5 gives 14, which is raised to 15; a width of 6 gives 16 and passes
    // unchanged.
    const int expected = std::max(2 * AverageWidth(FontOf(pixels)) + 4, 15);
    // The DC arrives with no font selected by the test, so the result is right only if the painter
    // measures with its own standard font.
    EXPECT_EQ(m.CalcThumbWidth(dc), expected) << pixels;
    // The combo size has to report the same thumb even when every other measure is left at its
    // default.
    EXPECT_EQ(m.CalcComboBoxSize(dc, {}).thumbWidth, expected) << pixels;
  }
  CToolBarPaintManager tiny;
  tiny.SetStandardFont(FontOf(4));
  CDC dc;
  // Fixes which side of the limit each font falls on, so the loop above is known to cover both the
  // raised and the computed width.
  EXPECT_EQ(tiny.CalcThumbWidth(dc), 15) << "a tiny font still gets a usable button";
  CToolBarPaintManager big;
  big.SetStandardFont(FontOf(40));
  EXPECT_GT(big.CalcThumbWidth(dc), 15);
}

// The icon font sets the base height. A visible caption raises it to the regular font's height,
// and a visible image raises it to the button height, which the "bare" row shows is otherwise
// ignored. The label grows with image and caption while the total width stays at the control's
// 110. A pop-up bar adds its gripper to the width, always reserves the caption and ignores the
// button height.
TEST(ToolBarPaintManagerTest, ComboSizeFollowsCaptionImageAndBarKind) {
  const LOGFONT icon = FontOf(10);
  const LOGFONT regular = FontOf(24);
  const int iconH = SpaceHeight(icon);
  const int regularH = SpaceHeight(regular);
  // Measured without the ampersand although the painter is given "&Symbol", so the mnemonic must
  // be stripped before the width is taken. The 5 is the space added to the caption.
  const int caption = TextWidth(regular, "Symbol") + 5;
  // With equal heights the row in which the caption raises the height would prove nothing.
  ASSERT_GT(regularH, iconH);
  struct Row {
    const char* name;
    BOOL captionVisible;
    BOOL imageVisible;
    BOOL popupBar;
    int buttonHeight;
    int width, height, labelWidth;
  } rows[] = {
      {"bare", FALSE, FALSE, FALSE, 60, 110, iconH, 0},
      {"caption raises the height", TRUE, FALSE, FALSE, 0, 110, regularH, caption},
      {"image and caption", TRUE, TRUE, FALSE, 0, 110, regularH, 16 + 4 + caption},
      {"image needs the button height", FALSE, TRUE, FALSE, 60, 110, 60, 16 + 4},
      {"pop-up bar", FALSE, TRUE, TRUE, 60, kBarThemePopupGripperWidth + 110, iconH,
       kBarThemePopupGripperWidth + kBarThemePopupLabelMargin + caption},
  };
  CToolBarPaintManager m;
  m.SetIconFont(icon);
  m.SetRegularFont(regular);
  for (const Row& r : rows) {
    ToolBarComboMeasure in;
    in.caption = "&Symbol";
    in.captionVisible = r.captionVisible;
    in.imageVisible = r.imageVisible;
    in.iconWidth = 16;
    in.controlWidth = 110;
    // Only the last row sets this. It expects a label with room for the caption even though
    // captionVisible is FALSE there.
    in.popupBar = r.popupBar;
    in.buttonHeight = r.buttonHeight;
    CDC dc;
    const ToolBarComboSize size = m.CalcComboBoxSize(dc, in);
    EXPECT_EQ(size.width, r.width) << r.name;
    EXPECT_EQ(size.height, r.height) << r.name;
    EXPECT_EQ(size.labelWidth, r.labelWidth) << r.name;
  }
}

TEST(ToolBarPaintManagerTest, ComboFaceByState) {
  // A 120 x 22 combo with a 15-pixel thumb: the button spans x 105-119, y 1-21; the arrow's tip row is y 12.
  const CRect rect(0, 0, 120, 22);
  // (0, 0) hits the outer frame, (60, 11) the middle of the edit area, (108, 5) the button beside
  // the arrow, and (112, 10) and (112, 12) the arrow itself.
  struct Probe {
    int x, y;
    COLORREF color;
  };
  // The pop-up row depends on drawing order: the button reaches down to row 21 and covers the
  // frame's lower right corner, so (119, 21) is B while (119, 0), above the button, keeps the
  // frame colour. The last two rows show that a disabled combo still gets the T face when selected
  // is 2.
  struct Row {
    const char* name;
    BOOL enabled;
    int selected;
    BOOL popupBar;
    std::vector<Probe> probes;
  } rows[] = {
      {"plain: edit area B, arrow T", TRUE, 0, FALSE, {{0, 0, kB}, {60, 11, kB}, {108, 5, kB}, {112, 10, kT}, {112, 12, kT}}},
      {"selected: T framed with B, button T framed B",
       TRUE,
       1,
       FALSE,
       {{0, 0, kB}, {0, 11, kB}, {1, 1, kT}, {60, 11, kT}, {119, 21, kB}, {105, 5, kB}, {108, 5, kT}}},
      {"pop-up bar: theme frame, button B",
       TRUE,
       0,
       TRUE,
       {{0, 0, kBarThemeColor53}, {119, 0, kBarThemeColor53}, {60, 21, kBarThemeColor53}, {60, 11, kB}, {108, 5, kB},
        {119, 21, kB}, {112, 10, kT}}},
      {"disabled: B framed with B", FALSE, 0, FALSE, {{0, 0, kB}, {60, 11, kB}, {112, 10, kT}}},
      {"disabled, keyboard-selected: T framed with B", FALSE, 2, FALSE, {{0, 0, kB}, {60, 11, kT}}},
  };
  for (const Row& r : rows) {
    // A new canvas for each state, so colours left by an earlier one cannot satisfy a probe.
    Canvas canvas(120, 22);
    ToolBarComboDraw draw;
    draw.rect = rect;
    // Given by the caller, not measured by DrawComboBox, which keeps the probe positions the same
    // for any font.
    draw.thumbWidth = 15;
    draw.enabled = r.enabled;
    draw.selected = r.selected;
    draw.popupBar = r.popupBar;
    Manager().DrawComboBox(canvas.dc, draw);
    for (const Probe& p : r.probes) EXPECT_EQ(canvas.At(p.x, p.y), p.color) << r.name << " at " << p.x << "," << p.y;
  }
}

TEST(ToolBarPaintManagerTest, LabelStaysOutsideTheEditArea) {
  Canvas canvas(150, 22);
  ToolBarComboDraw draw;
  draw.rect = CRect(0, 0, 150, 22);
  draw.labelWidth = 30;
  draw.thumbWidth = 15;
  // Selection fills the edit area with T, which makes its left border visible: column 30 is the
  // frame and column 31 the first one filled.
  draw.selected = 1;
  Manager().DrawComboBox(canvas.dc, draw);
  EXPECT_EQ(canvas.Count(CRect(0, 0, 30, 22), kT), 0) << "no caption, nothing drawn in the label";
  EXPECT_EQ(canvas.At(30, 0), kB) << "the frame starts at the label's right edge";
  EXPECT_EQ(canvas.At(31, 1), kT);
}

TEST(ToolBarPaintManagerTest, EditTextIsPaintedOnlyWithDrawEditText) {
  // Differs from the painter's own text colour, so counted pixels can come only from the colour
  // passed with the combo.
  constexpr COLORREF kTextColor = RGB(220, 0, 0);
  for (BOOL drawText : {FALSE, TRUE}) {
    Canvas canvas(120, 22);
    CToolBarPaintManager m = Manager();
    m.SetStandardFont(FontOf(14));
    m.SetDrawEditText(drawText);
    ToolBarComboDraw draw;
    draw.rect = CRect(0, 0, 120, 22);
    draw.thumbWidth = 15;
    // Text, colour and rectangle are handed over in both passes, so the flag alone decides whether
    // they are used.
    draw.editText = "2330.TW";
    draw.editTextColor = kTextColor;
    draw.editRect = CRect(2, 1, 101, 21);
    m.DrawComboBox(canvas.dc, draw);
    const int inked = canvas.Count(CRect(0, 0, 105, 22), kTextColor);
    if (drawText) {
      // Smoothed glyph edges have blended colours and do not match exactly, so a modest minimum is
      // asked for.
      EXPECT_GT(inked, 10) << "the text is drawn in the box's text colour";
    } else {
      EXPECT_EQ(inked, 0);
    }
    EXPECT_EQ(canvas.Count(CRect(101, 0, 120, 22), kTextColor), 0) << "the text stays left of the thumb";
  }
}

TEST(ToolBarPaintManagerTest, DrawRectangleStates) {
  // The letter before the f is the fill and the one after it the frame: TfB is filled with T and
  // framed with B. None means the canvas stays as it was.
  enum Face { None, TfB, BfB, TfT };
  // When disabled, selected 2 or 3 draws the highlight by itself, but selected 1 needs checked as
  // well. When enabled, a popped-up item takes T for both fill and frame, a checked one at rest is
  // B throughout, and pressed 2 is highlighted even without selection.
  struct Row {
    int selected, pressed;
    BOOL enabled, checked, poppedUp;
    Face face;
  } rows[] = {
      {0, 0, FALSE, FALSE, FALSE, None}, {2, 0, FALSE, FALSE, FALSE, TfB}, {3, 0, FALSE, FALSE, FALSE, TfB},
      {1, 0, FALSE, TRUE, FALSE, TfB},   {1, 0, FALSE, FALSE, FALSE, None}, {0, 0, TRUE, FALSE, TRUE, TfT},
      {1, 0, TRUE, TRUE, FALSE, TfB},    {0, 0, TRUE, TRUE, FALSE, BfB},   {1, 1, TRUE, TRUE, FALSE, None},
      {0, 0, TRUE, FALSE, FALSE, None},  {1, 0, TRUE, FALSE, FALSE, TfB},  {0, 2, TRUE, FALSE, FALSE, TfB},
  };
  for (const Row& r : rows) {
    Canvas canvas(20, 20);
    // The rectangle leaves a two-pixel border free. (2, 2) and (17, 10) are its first and last
    // columns and (1, 1) lies just outside, so a frame that is one pixel too large is noticed.
    Manager().DrawRectangle(canvas.dc, CRect(2, 2, 18, 18), r.selected, r.pressed, r.enabled, r.checked,
                            r.poppedUp);
    const COLORREF fill = r.face == None ? kUntouched : r.face == BfB ? kB : kT;
    const COLORREF frame = r.face == None ? kUntouched : r.face == TfT ? kT : kB;
    // The rows have no names, so a failure is labelled with its inputs: "1/0/0/1/0" is selected 1,
    // not pressed, disabled, checked, not popped up.
    const std::string name = std::to_string(r.selected) + "/" + std::to_string(r.pressed) + "/" +
                             std::to_string(r.enabled) + "/" + std::to_string(r.checked) + "/" +
                             std::to_string(r.poppedUp);
    EXPECT_EQ(canvas.At(10, 10), fill) << name;
    EXPECT_EQ(canvas.At(2, 2), frame) << name;
    EXPECT_EQ(canvas.At(17, 10), frame) << name;
    EXPECT_EQ(canvas.At(1, 1), kUntouched) << name;
  }
}

// Floating bars take frame and fill from the theme and ignore the painter's colours, while docked
// and pop-up bars are filled with B. Flat bars use kBarThemeColor15 in both the floating and the
// docked form.
TEST(ToolBarPaintManagerTest, BarBackgroundByKind) {
  struct Probe {
    int x, y;
    COLORREF color;
  };
  struct Row {
    const char* name;
    ToolBarBackground bar;
    std::vector<Probe> probes;
  };
  const CRect client(0, 0, 80, 24);
  // The values are matched by position and four of them are BOOLs, so reordering the struct's
  // members would change these cases without an error. The third flag is what separates each flat
  // bar from its plain twin.
  ToolBarBackground floating{client, TRUE, FALSE, FALSE, FALSE, CRect()};
  ToolBarBackground floatingFlat{client, TRUE, FALSE, TRUE, FALSE, CRect()};
  // The last rectangle is where the bar meets its owner: (40, 2) lies inside and takes the theme
  // colour, (40, 6) is below it and stays B.
  ToolBarBackground popup{client, FALSE, TRUE, FALSE, TRUE, CRect(30, 0, 60, 5)};
  ToolBarBackground docked{client, FALSE, FALSE, FALSE, FALSE, CRect()};
  ToolBarBackground dockedFlat{client, FALSE, FALSE, TRUE, FALSE, CRect()};
  // The floating frame is two pixels thick, with one more pixel in each inner corner: (2, 2) still
  // has the frame colour, while its neighbours (3, 2) and (2, 3) are already fill.
  const Row rows[] = {
      {"floating: double frame, corners, theme fill",
       floating,
       {{0, 0, kBarThemeColor61},
        {79, 23, kBarThemeColor61},
        {1, 1, kBarThemeColor61},
        {78, 22, kBarThemeColor61},
        {2, 2, kBarThemeColor61},
        {77, 2, kBarThemeColor61},
        {2, 21, kBarThemeColor61},
        {77, 21, kBarThemeColor61},
        {3, 2, kBarThemeColor30},
        {2, 3, kBarThemeColor30},
        {40, 12, kBarThemeColor30}}},
      {"floating flat", floatingFlat, {{0, 0, kBarThemeColor61}, {2, 2, kBarThemeColor61}, {40, 12, kBarThemeColor15}}},
      {"pop-up: B, gripper, joint with the owner control",
       popup,
       {{40, 12, kB}, {5, 12, kBarThemeGripperColor}, {40, 2, kBarThemeColor30}, {40, 6, kB}}},
      {"docked: B", docked, {{0, 0, kB}, {40, 12, kB}, {79, 23, kB}}},
      {"docked flat", dockedFlat, {{0, 0, kBarThemeColor15}, {40, 12, kBarThemeColor15}}},
  };
  for (const Row& r : rows) {
    Canvas canvas(80, 24);
    Manager().FillCommandBarEntry(canvas.dc, r.bar);
    for (const Probe& p : r.probes) EXPECT_EQ(canvas.At(p.x, p.y), p.color) << r.name << " at " << p.x << "," << p.y;
  }
}

TEST(ToolBarPaintManagerTest, FillAndFrameSkipsNoColourAndEqualFrames) {
  struct Row {
    COLORREF fill, frame;
    // kBarNoColor switches off one part without affecting the other: with no fill the centre stays
    // untouched inside a drawn frame, and with no frame the fill reaches the edge.
    COLORREF centre, edge;
  } rows[] = {{kB, kT, kB, kT}, {kB, kB, kB, kB}, {kBarNoColor, kT, kUntouched, kT}, {kB, kBarNoColor, kB, kB}};
  for (const Row& r : rows) {
    Canvas canvas(10, 10);
    // A static call, so only the two colours passed in can appear, not those of a manager.
    CToolBarPaintManager::FillAndFrame(canvas.dc, CRect(0, 0, 10, 10), r.fill, r.frame);
    EXPECT_EQ(canvas.At(5, 5), r.centre);
    EXPECT_EQ(canvas.At(0, 5), r.edge);
  }
}
