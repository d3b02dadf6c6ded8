// What the intraday chart draws with: patterned grid lines, shaded label boxes, 3-D frames, clip regions and
// fonts sized by a LOGFONT height, each rendered into a picture whose pixels are checked.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QPainter>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/DCInternal.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Font.h"
#include "platform/ui/Rgn.h"
#include "platform/ui/SysColor.h"

namespace {

constexpr COLORREF kUntouched = RGB(255, 0, 255);
constexpr COLORREF kArtLine = RGB(10, 20, 200);
constexpr COLORREF kArtBack = RGB(240, 240, 240);
constexpr COLORREF kFill = RGB(0, 128, 0);

// A memory DC over a bitmap filled with the untouched colour.
struct ChartCanvas {
  CBitmap bitmap;
  CDC dc;
  ChartCanvas(int w, int h) {
    bitmap.CreateCompatibleBitmap(nullptr, w, h);
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, w, h, kUntouched);
  }
  // The pixels of a rectangle that do not have the colour.
  int CountOther(const CRect& rect, COLORREF color) {
    int n = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
      for (int x = rect.left; x < rect.right; ++x) n += dc.GetPixel(x, y) != color ? 1 : 0;
    return n;
  }
};

TEST(ArtLineTest, PixelsFollowThePatternFromTheFirstPointAndTheLastPointStaysUntouched) {
  struct Row {
    BYTE pattern;
    CPoint from;
    CPoint to;
    std::string on;  // the colour of each pixel from the first point on: '1' the line, '0' the background
  };
  const std::vector<Row> rows = {
      {kArtPatternDot, {2, 5}, {14, 5}, "101010101010"},
      {kArtPatternDash, {2, 5}, {14, 5}, "110011001100"},
      {kArtPatternDash, {14, 5}, {2, 5}, "110011001100"},  // leftwards: the pattern starts at the right end
      {kArtPatternDot, {7, 1}, {7, 10}, "101010101"},
      {kArtPatternDash, {7, 10}, {7, 1}, "110011001"},
      {0xF0, {1, 1}, {11, 11}, "1111000011"},  // a diagonal, one pixel per step
  };
  for (const Row& row : rows) {
    ChartCanvas canvas(20, 14);
    CDrawFunc::DrawArtLine(&canvas.dc, row.from, row.to, row.pattern, kArtLine, kArtBack);
    const int n = static_cast<int>(row.on.size());
    const int sx = (row.to.x > row.from.x) - (row.to.x < row.from.x);
    const int sy = (row.to.y > row.from.y) - (row.to.y < row.from.y);
    for (int i = 0; i < n; ++i) {
      const CPoint p(row.from.x + sx * i, row.from.y + sy * i);
      EXPECT_EQ(canvas.dc.GetPixel(p.x, p.y), row.on[i] == '1' ? kArtLine : kArtBack)
          << int(row.pattern) << " pixel " << i;
    }
    EXPECT_EQ(canvas.dc.GetPixel(row.to.x, row.to.y), kUntouched) << "the end point is left out";
    // Nothing but the line's pixels changed.
    EXPECT_EQ(canvas.CountOther(CRect(0, 0, 20, 14), kUntouched), n) << int(row.pattern);
  }
}

// A DC whose origin is moved (a pane printed at an offset) lays the pattern from the line's first point as well.
TEST(ArtLineTest, ThePatternStartsAtTheFirstPointWhateverTheOrigin) {
  for (const CPoint origin : {CPoint(3, 0), CPoint(0, 5), CPoint(-1, 2)}) {
    ChartCanvas canvas(30, 24);
    canvas.dc.SetViewportOrg(origin.x, origin.y);
    CDrawFunc::DrawArtLine(&canvas.dc, CPoint(14, 5), CPoint(3, 5), 0xE0, kArtLine, kArtBack);
    CDrawFunc::DrawArtLine(&canvas.dc, CPoint(20, 3), CPoint(20, 15), 0xE0, kArtLine, kArtBack);
    canvas.dc.SetViewportOrg(0, 0);
    const std::string on = "11100000111";
    for (int i = 0; i < static_cast<int>(on.size()); ++i) {
      const COLORREF wanted = on[static_cast<size_t>(i)] == '1' ? kArtLine : kArtBack;
      EXPECT_EQ(canvas.dc.GetPixel(origin.x + 14 - i, origin.y + 5), wanted) << origin.x << "," << origin.y << " " << i;
      EXPECT_EQ(canvas.dc.GetPixel(origin.x + 20, origin.y + 3 + i), wanted) << origin.x << "," << origin.y << " " << i;
    }
  }
}

TEST(ArtLineTest, TheGridDotsRepeatEveryTwoPixelsAndTheReferenceDashesEveryFour) {
  ChartCanvas canvas(400, 4);
  CDrawFunc::DrawArtLine(&canvas.dc, CPoint(0, 1), CPoint(400, 1), kArtPatternDot, kArtLine, kArtBack);
  CDrawFunc::DrawArtLine(&canvas.dc, CPoint(0, 2), CPoint(400, 2), kArtPatternDash, kArtLine, kArtBack);
  for (int x = 0; x + 4 < 400; ++x) {
    EXPECT_EQ(canvas.dc.GetPixel(x, 1), canvas.dc.GetPixel(x + 2, 1)) << x;
    EXPECT_NE(canvas.dc.GetPixel(x, 1), canvas.dc.GetPixel(x + 1, 1)) << x;
    EXPECT_EQ(canvas.dc.GetPixel(x, 2), canvas.dc.GetPixel(x + 4, 2)) << x;
  }
  EXPECT_EQ(canvas.CountOther(CRect(0, 2, 4, 3), kArtBack), 2) << "two of every four pixels are the line";
}

TEST(ShadedBoxTest, TheBoxIsFilledButItsCornersAndTheOutsideAreNot) {
  ChartCanvas canvas(20, 20);
  const CRect box(3, 4, 13, 10);
  CDrawFunc::DrawAdumbrate(&canvas.dc, box, kFill);
  for (CPoint corner : {CPoint(3, 4), CPoint(12, 4), CPoint(3, 9), CPoint(12, 9)})
    EXPECT_EQ(canvas.dc.GetPixel(corner.x, corner.y), kUntouched) << corner.x << "," << corner.y;
  EXPECT_EQ(canvas.CountOther(box, kFill), 4) << "all but the corners";
  EXPECT_EQ(canvas.CountOther(CRect(0, 0, 20, 20), kUntouched), box.Width() * box.Height() - 4);
  // A box too small to have corners of its own is filled whole.
  ChartCanvas small(6, 6);
  CDrawFunc::DrawAdumbrate(&small.dc, CRect(1, 1, 3, 3), kFill);
  EXPECT_EQ(small.CountOther(CRect(1, 1, 3, 3), kFill), 0);
}

TEST(ThreeDRectTest, TopAndLeftEdgesTakeTheFirstColourAndTheOtherCornersTheSecond) {
  ChartCanvas canvas(12, 12);
  canvas.dc.Draw3dRect(CRect(2, 2, 10, 8), kArtLine, kFill);
  struct Row {
    CPoint p;
    COLORREF color;
  };
  for (const Row& row : std::vector<Row>{{{2, 2}, kArtLine},
                                         {{8, 2}, kArtLine},
                                         {{9, 2}, kFill},  // top right
                                         {{2, 6}, kArtLine},
                                         {{2, 7}, kFill},  // bottom left
                                         {{9, 7}, kFill},
                                         {{5, 5}, kUntouched},
                                         {{10, 2}, kUntouched}}) {
    EXPECT_EQ(canvas.dc.GetPixel(row.p.x, row.p.y), row.color) << row.p.x << "," << row.p.y;
  }
}

TEST(ClipRegionTest, DrawingStaysInsideTheSelectedRegionAndLeavesTheRestUntouched) {
  ChartCanvas canvas(40, 30);
  CRgn region;
  ASSERT_TRUE(region.CreateRectRgn(5, 6, 25, 20));
  EXPECT_EQ(canvas.dc.SelectClipRgn(&region), SIMPLEREGION);
  // The DC keeps its own copy: the caller may delete the region at once.
  region.DeleteObject();
  CRect box;
  EXPECT_EQ(canvas.dc.GetClipBox(&box), SIMPLEREGION);
  EXPECT_EQ(box, CRect(5, 6, 25, 20));
  canvas.dc.FillSolidRect(0, 0, 40, 30, kFill);
  EXPECT_EQ(canvas.CountOther(CRect(5, 6, 25, 20), kFill), 0);
  EXPECT_EQ(canvas.CountOther(CRect(0, 0, 40, 30), kUntouched), 20 * 14);

  // Reading the picture ends the memory DC's painter; the clip must hold for the next drawing all the same.
  canvas.dc.FillSolidRect(0, 0, 40, 30, kArtLine);
  EXPECT_EQ(canvas.dc.GetPixel(0, 0), kUntouched);
  EXPECT_EQ(canvas.dc.GetPixel(5, 6), kArtLine);

  // Removing the region lets everything be drawn again.
  EXPECT_EQ(canvas.dc.SelectClipRgn(nullptr), SIMPLEREGION);
  EXPECT_EQ(canvas.dc.GetClipBox(&box), SIMPLEREGION);
  EXPECT_EQ(box, CRect(0, 0, 40, 30));
  canvas.dc.FillSolidRect(0, 0, 40, 30, kArtBack);
  EXPECT_EQ(canvas.CountOther(CRect(0, 0, 40, 30), kArtBack), 0);
}

TEST(ClipRegionTest, IntersectingAndExcludingNarrowTheClipAndSaveDCBringsItBack) {
  ChartCanvas canvas(40, 30);
  EXPECT_EQ(canvas.dc.IntersectClipRect(CRect(0, 0, 30, 20)), SIMPLEREGION);
  const int saved = canvas.dc.SaveDC();
  // A hole in the middle leaves a clip of several rectangles.
  EXPECT_EQ(canvas.dc.ExcludeClipRect(CRect(10, 5, 20, 15)), COMPLEXREGION);
  CRect box;
  EXPECT_EQ(canvas.dc.GetClipBox(&box), COMPLEXREGION);
  EXPECT_EQ(box, CRect(0, 0, 30, 20));
  canvas.dc.FillSolidRect(0, 0, 40, 30, kFill);
  EXPECT_EQ(canvas.CountOther(CRect(10, 5, 20, 15), kUntouched), 0) << "the excluded hole";
  EXPECT_EQ(canvas.CountOther(CRect(30, 0, 40, 30), kUntouched), 0) << "outside the intersection";
  EXPECT_EQ(canvas.dc.GetPixel(9, 5), kFill);

  ASSERT_TRUE(canvas.dc.RestoreDC(saved));
  canvas.dc.FillSolidRect(0, 0, 40, 30, kArtLine);
  EXPECT_EQ(canvas.dc.GetPixel(15, 10), kArtLine) << "the hole is gone with the restore";
  EXPECT_EQ(canvas.dc.GetPixel(35, 10), kUntouched) << "the intersection made before the save holds";
  // Excluding everything that is left gives an empty clip that draws nothing.
  EXPECT_EQ(canvas.dc.ExcludeClipRect(CRect(0, 0, 30, 20)), NULLREGION);
  EXPECT_EQ(canvas.dc.GetClipBox(&box), NULLREGION);
  canvas.dc.FillSolidRect(0, 0, 40, 30, kArtBack);
  EXPECT_EQ(canvas.CountOther(CRect(0, 0, 40, 30), kArtBack), 40 * 30);
}

TEST(ClipRegionTest, RectanglesAreLogicalAndTheRegionIsInDevicePixels) {
  ChartCanvas canvas(40, 30);
  canvas.dc.SetViewportOrg(10, 10);
  // Logical (0, 0)-(5, 5) lies at device (10, 10)-(15, 15).
  canvas.dc.IntersectClipRect(CRect(0, 0, 5, 5));
  canvas.dc.FillSolidRect(-10, -10, 40, 30, kFill);
  EXPECT_EQ(canvas.CountOther(CRect(10, 10, 15, 15), kFill), 0);
  EXPECT_EQ(canvas.CountOther(CRect(0, 0, 40, 30), kUntouched), 25);
  // A selected region is taken as device pixels whatever the mapping.
  CRgn region;
  region.CreateRectRgn(0, 0, 4, 4);
  canvas.dc.SelectClipRgn(&region);
  canvas.dc.FillSolidRect(-10, -10, 40, 30, kArtLine);
  EXPECT_EQ(canvas.CountOther(CRect(0, 0, 4, 4), kArtLine), 0);
  EXPECT_EQ(canvas.dc.GetPixel(4, 4), kUntouched);
}

TEST(ClipRegionTest, APaintersOwnClipBoundsTheDCsClipAndOutlivesItsRestore) {
  // A DC over a painter handed in already clipped, as an item delegate's is.
  QImage image(40, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setClipRect(QRect(0, 0, 20, 20));
  auto impl = std::make_unique<DCImpl>();
  impl->painter = &painter;
  CDC dc(std::move(impl));
  auto pixel = [&image](int x, int y) {
    const QColor c = image.pixelColor(x, y);
    return RGB(c.red(), c.green(), c.blue());
  };
  const int saved = dc.SaveDC();
  EXPECT_EQ(dc.IntersectClipRect(CRect(10, 10, 30, 30)), SIMPLEREGION);
  dc.FillSolidRect(0, 0, 40, 40, kFill);
  EXPECT_EQ(pixel(15, 15), kFill);
  EXPECT_EQ(pixel(25, 25), RGB(255, 255, 255)) << "outside the painter's clip";
  EXPECT_EQ(pixel(5, 5), RGB(255, 255, 255)) << "outside the DC's clip";
  ASSERT_TRUE(dc.RestoreDC(saved));
  dc.FillSolidRect(0, 0, 40, 40, kArtLine);
  EXPECT_EQ(pixel(5, 5), kArtLine);
  EXPECT_EQ(pixel(25, 25), RGB(255, 255, 255)) << "the restore keeps the painter's clip";
  dc.SelectClipRgn(nullptr);
  dc.FillSolidRect(0, 0, 40, 40, kArtLine);
  EXPECT_EQ(pixel(30, 30), RGB(255, 255, 255)) << "removing the DC's clip keeps the painter's";
}

TEST(RgnTest, ARectangleRegionKnowsItsBoxAndItsPixels) {
  CRgn region;
  CRect box;
  EXPECT_EQ(region.GetRgnBox(&box), RGN_ERROR);
  ASSERT_TRUE(region.CreateRectRgnIndirect(CRect(2, 3, 8, 9)));
  EXPECT_FALSE(region.CreateRectRgn(0, 0, 1, 1)) << "one region per object";
  EXPECT_EQ(region.GetRgnBox(&box), SIMPLEREGION);
  EXPECT_EQ(box, CRect(2, 3, 8, 9));
  EXPECT_TRUE(region.PtInRegion(2, 3));
  EXPECT_FALSE(region.PtInRegion(8, 5)) << "right edge exclusive";
  CDC noSurface;
  EXPECT_EQ(noSurface.IntersectClipRect(CRect(0, 0, 1, 1)), RGN_ERROR);
  CRgn empty;
  empty.CreateRectRgn(5, 5, 5, 9);
  EXPECT_EQ(empty.GetRgnBox(&box), NULLREGION);
}

TEST(RgnTest, AnEllipticRegionHoldsTheEllipsesPixelsAndNotItsBoxsCorners) {
  CRgn region;
  ASSERT_TRUE(region.CreateEllipticRgnIndirect(CRect(10, 20, 30, 40)));
  EXPECT_FALSE(region.CreateEllipticRgn(0, 0, 4, 4)) << "one region per object";
  CRect box;
  EXPECT_EQ(region.GetRgnBox(&box), COMPLEXREGION);
  CRect inside;
  EXPECT_TRUE(inside.IntersectRect(box, CRect(10, 20, 30, 40)) && inside == box) << "the region stays in its box";
  EXPECT_GE(box.Width(), 19);
  EXPECT_GE(box.Height(), 19);
  struct Case {
    CPoint point;
    bool inside;
  };
  const Case cases[] = {{{20, 30}, true},  {{11, 30}, true},  {{28, 30}, true},  {{20, 21}, true},
                        {{20, 38}, true},  {{10, 20}, false}, {{29, 39}, false}, {{30, 30}, false},
                        {{12, 22}, false}, {{20, 40}, false}};
  for (const Case& c : cases)
    EXPECT_EQ(region.PtInRegion(c.point.x, c.point.y) != FALSE, c.inside) << c.point.x << "," << c.point.y;
  CRgn empty;
  ASSERT_TRUE(empty.CreateEllipticRgn(5, 5, 5, 9));
  EXPECT_EQ(empty.GetRgnBox(&box), NULLREGION);
  EXPECT_FALSE(empty.PtInRegion(5, 6));
}

// Arcs and chords run counter-clockwise on the screen from the ray through the start point to the ray through the
// end, as GDI's default direction does: the same two points in the other order give the other half.
TEST(ArcTest, ArcsAndChordsRunCounterClockwiseFromTheStartRay) {
  const CRect box(10, 10, 51, 51);  // centre (30, 30), radius 20
  const CPoint right(50, 30), left(10, 30), top(30, 10), bottom(30, 50);
  struct Row {
    const char* name;
    CPoint start, end;
    CRect drawn, untouched;  // a strip the arc crosses and one it must not reach
  };
  const Row rows[] = {
      {"right to left: the upper half", right, left, CRect(25, 8, 36, 14), CRect(25, 46, 36, 53)},
      {"left to right: the lower half", left, right, CRect(25, 46, 36, 53), CRect(25, 8, 36, 14)},
      {"top to bottom: the left half", top, bottom, CRect(8, 25, 14, 36), CRect(46, 25, 53, 36)},
      {"bottom to top: the right half", bottom, top, CRect(46, 25, 53, 36), CRect(8, 25, 14, 36)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ChartCanvas canvas(64, 64);
    CPen pen(PS_SOLID, 1, kArtLine);
    canvas.dc.SelectObject(&pen);
    ASSERT_TRUE(canvas.dc.Arc(box, row.start, row.end));
    const int area = row.drawn.Width() * row.drawn.Height();
    EXPECT_GT(canvas.CountOther(row.drawn, kUntouched), 0);
    EXPECT_EQ(canvas.CountOther(row.untouched, kUntouched), 0);
    EXPECT_EQ(canvas.dc.GetPixel(30, 30), kUntouched) << "an arc is not filled";
    EXPECT_LT(canvas.CountOther(row.drawn, kUntouched), area) << "a line, not a fill";

    // The chord over the same rays is filled with the brush on the arc's side of the line between its ends.
    ChartCanvas chord(64, 64);
    CBrush brush(kFill);
    chord.dc.SelectObject(&pen);
    chord.dc.SelectObject(&brush);
    ASSERT_TRUE(chord.dc.Chord(box, row.start, row.end));
    const CPoint inside((row.drawn.left + row.drawn.right) / 2 * 2 / 3 + 10, (row.drawn.top + row.drawn.bottom) / 2 * 2 / 3 + 10);
    const CPoint outside((row.untouched.left + row.untouched.right) / 2 * 2 / 3 + 10,
                         (row.untouched.top + row.untouched.bottom) / 2 * 2 / 3 + 10);
    EXPECT_EQ(chord.dc.GetPixel(inside.x, inside.y), kFill);
    EXPECT_EQ(chord.dc.GetPixel(outside.x, outside.y), kUntouched);
  }
  // Equal rays make the whole ellipse, as GDI draws them.
  ChartCanvas whole(64, 64);
  CPen pen(PS_SOLID, 1, kArtLine);
  whole.dc.SelectObject(&pen);
  ASSERT_TRUE(whole.dc.Arc(box, right, right));
  EXPECT_GT(whole.CountOther(CRect(25, 8, 36, 14), kUntouched), 0);
  EXPECT_GT(whole.CountOther(CRect(25, 46, 36, 53), kUntouched), 0);
  EXPECT_FALSE(whole.dc.Arc(CRect(5, 5, 5, 20), right, left)) << "an empty box";
}

// A hollow brush outlines a shape and leaves its inside as it was.
TEST(ArcTest, AHollowBrushOutlinesWithoutFilling) {
  ChartCanvas canvas(40, 40);
  CPen pen(PS_SOLID, 1, kArtLine);
  CBrush hollow;
  ASSERT_TRUE(hollow.CreateHollowBrush());
  canvas.dc.SelectObject(&pen);
  canvas.dc.SelectObject(&hollow);
  ASSERT_TRUE(canvas.dc.Rectangle(CRect(5, 5, 30, 30)));
  ASSERT_TRUE(canvas.dc.Ellipse(CRect(5, 5, 30, 30)));
  EXPECT_EQ(canvas.dc.GetPixel(5, 17), kArtLine);
  EXPECT_EQ(canvas.dc.GetPixel(17, 17), kUntouched);
  CBrush solid(kFill);
  canvas.dc.SelectObject(&solid);
  canvas.dc.Rectangle(CRect(5, 5, 30, 30));
  EXPECT_EQ(canvas.dc.GetPixel(17, 17), kFill);
}

// A chord region holds what the chord fills; regions combine as GDI's CombineRgn does, so a ring is a disc minus
// a smaller one.
TEST(RgnTest, ChordRegionsAndCombinationsHoldTheirPixels) {
  CRgn upper;
  ASSERT_TRUE(upper.CreateChordRgn(CRect(10, 10, 51, 51), CPoint(50, 30), CPoint(10, 30)));
  EXPECT_FALSE(upper.CreateChordRgn(CRect(0, 0, 4, 4), CPoint(0, 0), CPoint(4, 4))) << "one region per object";
  EXPECT_TRUE(upper.PtInRegion(30, 15));
  EXPECT_FALSE(upper.PtInRegion(30, 45)) << "the lower half";
  EXPECT_FALSE(upper.PtInRegion(12, 12)) << "the box's corner";

  CRgn outer, inner, ring;
  ASSERT_TRUE(outer.CreateEllipticRgn(9, 9, 52, 52));
  ASSERT_TRUE(inner.CreateEllipticRgn(11, 11, 50, 50));
  EXPECT_EQ(ring.CombineRgn(&outer, &inner, RGN_DIFF), COMPLEXREGION);
  EXPECT_TRUE(ring.PtInRegion(30, 10));
  EXPECT_FALSE(ring.PtInRegion(30, 30)) << "the hole";
  EXPECT_FALSE(ring.PtInRegion(30, 14));

  struct Row {
    int mode;
    bool inBoth, inFirstOnly, inSecondOnly;
  };
  const Row rows[] = {{RGN_AND, true, false, false}, {RGN_OR, true, true, true}, {RGN_XOR, false, true, true},
                      {RGN_DIFF, false, true, false}, {RGN_COPY, true, true, false}};
  for (const Row& row : rows) {
    CRgn a, b, result;
    a.CreateRectRgn(0, 0, 10, 10);
    b.CreateRectRgn(5, 0, 15, 10);
    EXPECT_NE(result.CombineRgn(&a, &b, row.mode), RGN_ERROR) << row.mode;
    EXPECT_EQ(result.PtInRegion(7, 5) != FALSE, row.inBoth) << row.mode;
    EXPECT_EQ(result.PtInRegion(2, 5) != FALSE, row.inFirstOnly) << row.mode;
    EXPECT_EQ(result.PtInRegion(12, 5) != FALSE, row.inSecondOnly) << row.mode;
  }
  CRgn a, missing, result;
  a.CreateRectRgn(0, 0, 10, 10);
  EXPECT_EQ(result.CombineRgn(&a, &missing, RGN_OR), RGN_ERROR) << "a source never created";
  EXPECT_EQ(a.CombineRgn(&a, &ring, RGN_OR), COMPLEXREGION) << "a region combined into itself";
  EXPECT_TRUE(a.PtInRegion(30, 10));
  EXPECT_TRUE(a.PtInRegion(2, 2));
  CRgn empty;
  ASSERT_TRUE(empty.CreateChordRgn(CRect(5, 5, 5, 20), CPoint(0, 0), CPoint(1, 1)));
  EXPECT_EQ(empty.GetRgnBox(nullptr), NULLREGION);
}

TEST(LogFontHeightTest, NegativeIsTheCharacterHeightAndPositiveTheCellHeight) {
  for (int height : {11, 13, 20, 32}) {
    CDC dc;
    CFont character;
    CFont cell;
    LOGFONT lf;
    lf.lfHeight = -height;
    ASSERT_TRUE(character.CreateFontIndirect(&lf));
    lf.lfHeight = height;
    ASSERT_TRUE(cell.CreateFontIndirect(&lf));
    dc.SelectObject(&character);
    const int characterCell = dc.GetTextExtent("Hg").cy;
    dc.SelectObject(&cell);
    const int cellCell = dc.GetTextExtent("Hg").cy;
    // The cell holds the internal leading above the character: taller than a character height, and a font asked
    // for by its cell fits in it as closely as whole pixel sizes allow.
    EXPECT_GT(characterCell, height) << height;
    EXPECT_LE(cellCell, height) << height;
    EXPECT_GE(cellCell, height - 2) << height;
    dc.SelectObject(static_cast<CFont*>(nullptr));
  }
}

TEST(SysColorTest, BalloonsAndTipsHaveTheirInfoColours) {
  EXPECT_NE(GetSysColor(COLOR_INFOBK), GetSysColor(COLOR_INFOTEXT));
  EXPECT_NE(GetSysColor(COLOR_INFOBK), RGB(0, 0, 0)) << "a known index, not the unknown one's black";
}

// The grey text of disabled items stands between the text and the window's face, under the application's own
// palette and under a dark one whose placeholder text is the text at half strength, so it is neither lost nor
// taken for ordinary text.
TEST(SysColorTest, GrayTextStandsBetweenTextAndWindow) {
  auto brightness = [](COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); };
  const QPalette own = QApplication::palette();
  QPalette dark = own;
  dark.setColor(QPalette::Base, QColor(30, 30, 30));
  dark.setColor(QPalette::Text, QColor(230, 230, 230));
  dark.setColor(QPalette::PlaceholderText, QColor(230, 230, 230, 128));
  const struct {
    const char* scheme;
    QPalette palette;
  } rows[] = {{"the application's own", own}, {"dark", dark}};
  for (const auto& row : rows) {
    QApplication::setPalette(row.palette);
    const int text = brightness(GetSysColor(COLOR_WINDOWTEXT));
    const int window = brightness(GetSysColor(COLOR_WINDOW));
    const int gray = brightness(GetSysColor(COLOR_GRAYTEXT));
    EXPECT_NE(text, window) << row.scheme;
    const int low = std::min(text, window), high = std::max(text, window);
    EXPECT_GT(gray, low + (high - low) / 10) << row.scheme;
    EXPECT_LT(gray, high - (high - low) / 10) << row.scheme;
  }
  QApplication::setPalette(own);
}

}  // namespace
