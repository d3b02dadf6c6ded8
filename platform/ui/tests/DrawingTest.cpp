// Drawing: rectangles with Win32 semantics, the memory DC, text layout by DT_* flags, bitmaps with a
// transparent colour, painting of a window and its picture.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/PrintMessage.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Font.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace {

// Checks the GDI-style drawing layer by reading pixels back. Most tests draw into a small memory
// canvas, then compare the bounding box and the number of pixels of one exact colour with values
// worked out by hand; a box whose area equals the count is filled without gaps. Rectangle
// arithmetic is tested by itself, because those boxes are built and compared with it. Text is
// judged by where its ink lies and by comparing cases, since glyph shapes depend on the font. The
// window tests get their pixels through OnPaint instead, by WM_PRINT into a canvas or by a picture
// saved to disk.
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kMagenta = RGB(255, 0, 255);

TEST(RectTest, RightAndBottomAreExclusive) {
  const CRect r(10, 20, 30, 50);
  EXPECT_EQ(r.Width(), 20);
  EXPECT_EQ(r.Height(), 30);
  struct Row {
    CPoint p;
    bool inside;
  };
  // The samples sit on the edges: (29, 49) is the last point inside, while x = 30 equals right and
  // y = 50 equals bottom, so both are outside.
  for (const Row& row : std::vector<Row>{{{10, 20}, true}, {{29, 49}, true}, {{30, 49}, false}, {{29, 50}, false},
                                         {{9, 20}, false}}) {
    EXPECT_EQ(r.PtInRect(row.p), row.inside) << row.p.x << "," << row.p.y;
  }
  struct Pair {
    CRect a, b, intersection, unionRect;
  };
  const std::vector<Pair> pairs = {
      {{0, 0, 10, 10}, {5, 5, 15, 15}, {5, 5, 10, 10}, {0, 0, 15, 15}},
      {{0, 0, 10, 10}, {10, 0, 20, 10}, {0, 0, 0, 0}, {0, 0, 20, 10}},  // touching edges do not overlap
      {{0, 0, 0, 0}, {2, 2, 4, 4}, {0, 0, 0, 0}, {2, 2, 4, 4}},        // an empty one is ignored by the union
  };
  // IntersectRect's return value is derived from the expected rectangle, so a row states it only
  // once. For the touching pair the result must be all zeros, not a degenerate (10, 0, 10, 10),
  // because the rectangles are compared field by field.
  for (const Pair& p : pairs) {
    CRect i;
    CRect u;
    EXPECT_EQ(i.IntersectRect(p.a, p.b), !p.intersection.IsRectEmpty());
    EXPECT_EQ(i, p.intersection);
    u.UnionRect(p.a, p.b);
    EXPECT_EQ(u, p.unionRect);
  }
  CRect grow(10, 10, 20, 20);
  // Inflating moves each side outwards, so the size grows by twice the amount: 10 - 2 = 8 and 20 +
  // 2 = 22 across, 10 - 3 = 7 and 20 + 3 = 23 down.
  grow.InflateRect(2, 3);
  EXPECT_EQ(grow, CRect(8, 7, 22, 23));
  grow.OffsetRect(-8, -7);
  EXPECT_EQ(grow.TopLeft(), CPoint(0, 0));
}

// A memory DC drawing into a fresh black bitmap.
struct Canvas {
  // Declared before the DC on purpose of order: members are destroyed in reverse, so the DC that
  // has the bitmap selected goes first and the bitmap outlives it.
  CBitmap bitmap;
  CDC dc;
  Canvas(int w, int h) {
    bitmap.CreateCompatibleBitmap(nullptr, w, h);
    dc.CreateCompatibleDC(nullptr);
    // Until a bitmap is selected there is no surface of the wanted size to draw on; afterwards
    // whatever dc draws can be read back through GetPixel.
    dc.SelectObject(&bitmap);
  }
  // The bounding box of pixels of one colour (empty when none).
  CRect Extent(COLORREF color) {
    CRect box;
    bool any = false;
    const CSize size = bitmap.GetSize();
    for (int y = 0; y < size.cy; ++y) {
      for (int x = 0; x < size.cx; ++x) {
        // The match is exact, so a blended pixel at the edge of a glyph is not counted as text
        // colour.
        if (dc.GetPixel(x, y) != color) continue;
        if (!any) {
          // Right and bottom are exclusive, hence the + 1: a single pixel at (4, 5) gives (4, 5,
          // 5, 6), which has width and height 1 and is not empty.
          box = CRect(x, y, x + 1, y + 1);
          any = true;
        } else {
          box.UnionRect(box, CRect(x, y, x + 1, y + 1));
        }
      }
    }
    return box;
  }
  // Complements Extent, which cannot see holes: a dotted line and a solid one may share a box but
  // differ in their count.
  int Count(COLORREF color) {
    int n = 0;
    const CSize size = bitmap.GetSize();
    for (int y = 0; y < size.cy; ++y)
      for (int x = 0; x < size.cx; ++x) n += dc.GetPixel(x, y) == color ? 1 : 0;
    return n;
  }
};

TEST(DCTest, FillSolidRectCoversExactlyTheRectangle) {
  Canvas c(20, 10);
  c.dc.FillSolidRect(CRect(2, 3, 7, 8), RGB(255, 0, 0));
  EXPECT_EQ(c.Extent(RGB(255, 0, 0)), CRect(2, 3, 7, 8));
  // The box is 5 wide and 5 high, so 25 matching pixels mean that it has no gaps.
  EXPECT_EQ(c.Count(RGB(255, 0, 0)), 25);
  c.dc.FillSolidRect(0, 0, 3, 2, RGB(0, 0, 255));
  EXPECT_EQ(c.Extent(RGB(0, 0, 255)), CRect(0, 0, 3, 2));
  // The canvas is 20 wide and its columns run from 0 to 19, so x = 20 is the first one outside.
  EXPECT_EQ(c.dc.GetPixel(20, 0), CLR_INVALID);
}

TEST(DCTest, LinesLeaveOutTheirEndPointAndShapesStayInsideTheirRectangle) {
  const COLORREF red = RGB(255, 0, 0);
  struct LineCase {
    CPoint from, to;
    CRect extent;
    int pixels;
  };
  const LineCase lines[] = {
      {{2, 5}, {12, 5}, CRect(2, 5, 12, 6), 10},   // horizontal: x 2..11
      {{4, 1}, {4, 8}, CRect(4, 1, 5, 8), 7},      // vertical: y 1..7
      {{12, 5}, {2, 5}, CRect(3, 5, 13, 6), 10},   // right to left: x 12..3
  };
  // Each line gets a fresh canvas, so pixels of an earlier case cannot widen the box. The start
  // point is drawn and the end point is not, which is why the right-to-left line from 12 to 2 has
  // the box 3 to 13 and not 2 to 12.
  for (const LineCase& l : lines) {
    Canvas c(20, 10);
    CPen pen(PS_SOLID, 1, red);
    c.dc.SelectObject(&pen);
    c.dc.MoveTo(l.from);
    c.dc.LineTo(l.to);
    EXPECT_EQ(c.Extent(red), l.extent);
    EXPECT_EQ(c.Count(red), l.pixels);
  }

  Canvas c(20, 12);
  CPen pen(PS_SOLID, 1, red);
  CBrush brush(RGB(0, 0, 255));
  c.dc.SelectObject(&pen);
  c.dc.SelectObject(&brush);
  // Both a pen and a brush are selected because Rectangle uses the two at once. The outline takes
  // columns 2 to 9 and rows 2 to 7, which leaves columns 3 to 8 and rows 3 to 6 to the brush.
  ASSERT_TRUE(c.dc.Rectangle(CRect(2, 2, 10, 8)));
  EXPECT_EQ(c.Extent(red), CRect(2, 2, 10, 8));             // the outline covers left..right-1
  EXPECT_EQ(c.Extent(RGB(0, 0, 255)), CRect(3, 3, 9, 7));   // the brush fills inside it
}

// Straight lines take a quicker way to the surface than slanted ones; they must cover the same pixels as GDI
// draws whichever way they run, wherever the mapping moves them and however the clip cuts them.
TEST(DCTest, StraightLinesKeepTheirPixelsUnderMappingAndClipping) {
  const COLORREF red = RGB(255, 0, 0);
  struct StraightCase {
    const char* what;
    CPoint viewportOrg;
    CRect clip;  // empty: no clip
    CPoint from, to;
    CRect extent;
    int pixels;
  };
  // The extents are in surface pixels, after mapping and clipping. With the origin at (1, 1), the
  // line from (2, 6) to (2, 0) runs in column 3 from row 7 up to row 2, as row 1 is its omitted
  // end: 6 pixels. The clip from 5 to 10 keeps columns 5 to 9 of a full line, and a line at x = 10
  // lies just outside it.
  const StraightCase cases[] = {
      {"upwards", {0, 0}, {}, {4, 8}, {4, 1}, CRect(4, 2, 5, 9), 7},
      {"one pixel long", {0, 0}, {}, {3, 3}, {4, 3}, CRect(3, 3, 4, 4), 1},
      {"one pixel upwards", {0, 0}, {}, {6, 4}, {6, 3}, CRect(6, 4, 7, 5), 1},
      {"to where it starts", {0, 0}, {}, {3, 3}, {3, 3}, CRect(), 0},
      {"off the surface", {0, 0}, {}, {15, 2}, {30, 2}, CRect(15, 2, 20, 3), 5},
      {"from beyond the surface", {0, 0}, {}, {-5, 6}, {3, 6}, CRect(0, 6, 3, 7), 3},
      {"moved by the viewport", {3, 2}, {}, {0, 0}, {5, 0}, CRect(3, 2, 8, 3), 5},
      {"moved up by the viewport", {1, 1}, {}, {2, 6}, {2, 0}, CRect(3, 2, 4, 8), 6},
      {"cut by the clip", {0, 0}, CRect(5, 0, 10, 10), {0, 4}, {20, 4}, CRect(5, 4, 10, 5), 5},
      {"along the clip's edge", {0, 0}, CRect(5, 0, 10, 10), {10, 1}, {10, 9}, CRect(), 0},
  };
  for (const StraightCase& l : cases) {
    SCOPED_TRACE(l.what);
    Canvas c(20, 10);
    CPen pen(PS_SOLID, 1, red);
    c.dc.SelectObject(&pen);
    // No row combines a moved origin with a clip, so the clip rectangle reads the same in logical
    // and in surface coordinates.
    c.dc.SetViewportOrg(l.viewportOrg.x, l.viewportOrg.y);
    // The guard is needed because intersecting with an empty rectangle would shut out all drawing
    // instead of meaning "no clip".
    if (!l.clip.IsRectEmpty()) c.dc.IntersectClipRect(l.clip);
    c.dc.MoveTo(l.from);
    // Success does not depend on pixels being touched: the zero-length line and the one outside
    // the clip must return true as well.
    EXPECT_TRUE(c.dc.LineTo(l.to));
    EXPECT_EQ(c.Extent(red), l.extent);
    EXPECT_EQ(c.Count(red), l.pixels);
  }

  // A dotted or wide pen keeps its own look along a straight line.
  Canvas dotted(20, 10);
  CPen dots(PS_DOT, 1, red);
  dotted.dc.SelectObject(&dots);
  dotted.dc.MoveTo(0, 4);
  dotted.dc.LineTo(20, 4);
  // Some but not all of the 20 pixels must be red; a solid line in place of the dots would give
  // exactly 20.
  EXPECT_GT(dotted.Count(red), 0);
  EXPECT_LT(dotted.Count(red), 20);
  Canvas wide(20, 10);
  CPen thick(PS_SOLID, 3, red);
  wide.dc.SelectObject(&thick);
  wide.dc.MoveTo(2, 4);
  wide.dc.LineTo(12, 4);
  // Only the thickness is checked, so the shape of the pen's ends does not matter here.
  EXPECT_EQ(wide.Extent(red).Height(), 3);
}

TEST(DCTest, XorLinesDrawnTwiceDisappearAndClippingLimitsDrawing) {
  Canvas c(20, 10);
  CPen pen(PS_SOLID, 1, RGB(255, 255, 255));
  c.dc.SelectObject(&pen);
  // On black, XOR with white gives white (0 ^ 255 = 255), and a second pass gives black again (255
  // ^ 255 = 0). The two lines must therefore cover the very same pixels, or a remainder would stay
  // visible.
  c.dc.SetROP2(R2_XORPEN);
  c.dc.MoveTo(0, 4);
  c.dc.LineTo(20, 4);
  EXPECT_EQ(c.Count(RGB(255, 255, 255)), 20);
  c.dc.MoveTo(0, 4);
  c.dc.LineTo(20, 4);
  EXPECT_EQ(c.Count(RGB(255, 255, 255)), 0);

  c.dc.SetROP2(R2_COPYPEN);
  // Saved before clipping because IntersectClipRect can only narrow the clip; restoring the state
  // is what opens the whole surface again. The second fill proves it by reaching all 20 x 10 = 200
  // pixels.
  int saved = c.dc.SaveDC();
  c.dc.IntersectClipRect(CRect(5, 0, 10, 10));
  c.dc.FillSolidRect(CRect(0, 0, 20, 10), RGB(0, 255, 0));
  EXPECT_EQ(c.Extent(RGB(0, 255, 0)), CRect(5, 0, 10, 10));
  ASSERT_TRUE(c.dc.RestoreDC(saved));
  c.dc.FillSolidRect(CRect(0, 0, 20, 10), RGB(0, 255, 0));
  EXPECT_EQ(c.Count(RGB(0, 255, 0)), 200);
}

TEST(DCTest, DrawTextPlacesTextByItsFlagsAndClipsToTheRectangle) {
  CFont font;
  ASSERT_TRUE(font.CreateFont(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "DejaVu Sans"));
  const CRect box(10, 10, 190, 50);
  struct Row {
    UINT format;
    const char* what;
  };
  std::map<std::string, CRect> extents;
  for (const Row& row : std::vector<Row>{{DT_LEFT | DT_TOP | DT_SINGLELINE, "left"},
                                         {DT_RIGHT | DT_SINGLELINE, "right"},
                                         {DT_CENTER | DT_VCENTER | DT_SINGLELINE, "center"},
                                         {DT_LEFT | DT_BOTTOM | DT_SINGLELINE, "bottom"}}) {
    Canvas c(200, 60);
    c.dc.SelectObject(&font);
    c.dc.SetTextColor(kWhite);
    c.dc.SetBkMode(TRANSPARENT);
    // DrawText takes the rectangle by pointer and can write to it, so each row works on a copy and
    // box stays fit for the comparisons below.
    CRect r = box;
    EXPECT_GT(c.dc.DrawText("Splash", &r, row.format), 0);
    const CRect ink = c.Extent(kWhite);
    ASSERT_FALSE(ink.IsRectEmpty()) << row.what;
    CRect inside;
    inside.IntersectRect(ink, box);
    // Intersecting the ink with the box changes nothing exactly when the ink lies wholly inside
    // the box.
    EXPECT_EQ(inside, ink) << row.what << ": ink outside the rectangle";
    extents[row.what] = ink;
  }
  EXPECT_LT(extents["left"].left, extents["center"].left);
  EXPECT_LT(extents["center"].left, extents["right"].left);
  // Three pixels of slack allow for the blank margin beside the last glyph and for blended edge
  // pixels, which Extent does not count.
  EXPECT_GE(extents["right"].right, box.right - 3);
  EXPECT_LT(extents["left"].top, extents["center"].top);
  EXPECT_LT(extents["center"].top, extents["bottom"].top);

  // Text wider than the rectangle is cut at its edge.
  Canvas clip(200, 60);
  clip.dc.SelectObject(&font);
  clip.dc.SetTextColor(kWhite);
  clip.dc.SetBkMode(TRANSPARENT);
  CRect narrow(10, 10, 40, 50);
  clip.dc.DrawText("A rather long line of text", &narrow, DT_LEFT | DT_SINGLELINE);
  // The box's right edge is exclusive, so a value of 40 means that the last inked column is 39.
  EXPECT_LE(clip.Extent(kWhite).right, 40);
}

TEST(DCTest, CalcRectMeasuresWithoutDrawingAndWordBreakWraps) {
  Canvas c(300, 200);
  CFont font;
  // The size is in tenths of a point, so 100 asks for 10 points.
  ASSERT_TRUE(font.CreatePointFont(100, "DejaVu Sans"));
  c.dc.SelectObject(&font);
  c.dc.SetTextColor(kWhite);
  CRect shortLine(0, 0, 10, 10);
  CRect longLine(0, 0, 10, 10);
  const int h1 = c.dc.DrawText("abc", &shortLine, DT_CALCRECT | DT_SINGLELINE);
  c.dc.DrawText("abc abc abc abc", &longLine, DT_CALCRECT | DT_SINGLELINE);
  EXPECT_GT(h1, 0);
  // With DT_CALCRECT the height comes back twice, as the return value and in the resized
  // rectangle, and the two must agree.
  EXPECT_EQ(shortLine.Height(), h1);
  // The long line holds four words and three spaces, so it must exceed three times the width of
  // one word.
  EXPECT_GT(longLine.Width(), 3 * shortLine.Width());
  EXPECT_EQ(c.Count(kWhite), 0);  // nothing drawn
  // Half the width of the single line cannot hold all four words, so wrapping needs at least two
  // lines. The width given is also the limit that the measured result must keep.
  CRect wrapped(0, 0, longLine.Width() / 2, 10);
  const int h2 = c.dc.DrawText("abc abc abc abc", &wrapped, DT_CALCRECT | DT_WORDBREAK);
  EXPECT_GE(h2, 2 * h1);
  EXPECT_LE(wrapped.Width(), longLine.Width() / 2);
  // A bold font is wider.
  CFont bold;
  bold.CreateFont(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "DejaVu Sans");
  CFont normal;
  normal.CreateFont(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "DejaVu Sans");
  c.dc.SelectObject(&normal);
  const CSize n = c.dc.GetTextExtent("WWWW");
  // The normal font has been measured by now, since text extents follow whichever font is
  // selected. SelectObject hands back the object it replaces, which lets a caller put it back
  // later.
  CFont* previous = c.dc.SelectObject(&bold);
  EXPECT_EQ(previous, &normal);
  EXPECT_GT(c.dc.GetTextExtent("WWWW").cx, n.cx);
}

TEST(DCTest, OpaqueBackgroundFillsBehindTheTextTransparentDoesNot) {
  CFont font;
  ASSERT_TRUE(font.CreateFont(-24, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "DejaVu Sans"));
  for (int mode : {OPAQUE, TRANSPARENT}) {
    Canvas c(120, 40);
    c.dc.SelectObject(&font);
    c.dc.SetBkMode(mode);
    c.dc.SetBkColor(RGB(0, 0, 200));
    c.dc.SetTextColor(kWhite);
    c.dc.TextOut(5, 5, "Hi");
    // The background colour is set in both modes, so the mode alone decides whether it reaches the
    // canvas.
    EXPECT_EQ(c.Count(RGB(0, 0, 200)) > 0, mode == OPAQUE);
    EXPECT_GT(c.Count(kWhite), 0);
    EXPECT_GE(c.Extent(kWhite).top, 5);  // TextOut's y is the top of the text
  }
}

TEST(BitmapTest, LoadsFilesAndDrawsWithATransparentColour) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // A splash-like picture: magenta background, a white square at (4,4)-(8,8).
  QImage picture(12, 10, QImage::Format_RGB32);
  picture.fill(QColor(255, 0, 255));
  for (int y = 4; y < 8; ++y)
    for (int x = 4; x < 8; ++x) picture.setPixel(x, y, qRgb(255, 255, 255));
  // Both formats keep colours exactly, which matters because the transparent colour has to match
  // the picture's pixels.
  for (const char* ext : {"png", "bmp"}) {
    SCOPED_TRACE(ext);
    const QString path = dir.filePath(QString("splash.") + ext);
    ASSERT_TRUE(picture.save(path));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadFromFile(path.toStdString()));
    EXPECT_EQ(bitmap.GetSize(), CSize(12, 10));
    Canvas c(30, 30);
    c.dc.FillSolidRect(CRect(0, 0, 30, 30), RGB(0, 0, 255));
    ASSERT_TRUE(bitmap.DrawTransparent(&c.dc, 10, 10, kMagenta));
    EXPECT_EQ(c.Count(kMagenta), 0);
    // The square at 4 to 8 in the picture moves by the drawing position (10, 10) to 14 to 18. Of
    // the picture's 120 pixels only these 16 are drawn, and the blue shows through the other 104.
    EXPECT_EQ(c.Extent(kWhite), CRect(14, 14, 18, 18));
    EXPECT_EQ(c.Count(RGB(0, 0, 255)), 30 * 30 - 16);
  }
  CBitmap missing;
  // A failed load is reported by the return value and also leaves the bitmap in the unloaded
  // state.
  EXPECT_FALSE(missing.LoadFromFile(dir.filePath("none.png").toStdString()));
  EXPECT_FALSE(missing.IsLoaded());
}

TEST(BitmapTest, BitBltCopiesAMemoryDCPixelForPixel) {
  Canvas src(10, 10);
  src.dc.FillSolidRect(CRect(0, 0, 10, 10), kWhite);
  src.dc.FillSolidRect(CRect(2, 2, 4, 4), RGB(9, 8, 7));
  Canvas dst(20, 20);
  // Copies the source area (1, 1)-(6, 6) to (5, 6), a shift of +4 across and +5 down. The small
  // square at (2, 2) therefore lands at (6, 7), and white remains on all four sides of it, so the
  // white box still spans the whole 5 x 5 destination.
  ASSERT_TRUE(dst.dc.BitBlt(5, 6, 5, 5, &src.dc, 1, 1, SRCCOPY));
  EXPECT_EQ(dst.Extent(kWhite), CRect(5, 6, 10, 11));
  EXPECT_EQ(dst.Extent(RGB(9, 8, 7)), CRect(6, 7, 8, 9));
  // A DC is refused as its own source.
  EXPECT_FALSE(dst.dc.BitBlt(0, 0, 5, 5, &dst.dc, 0, 0, SRCCOPY));
}

TEST(BitmapTest, StretchBltRepeatsEachSourcePixelOverTheDestination) {
  // A 2 x 1 strip (red, green) stretched over 8 x 4: each pixel covers a 4 x 4 block, sharp at the seam.
  Canvas src(4, 4);
  // White surrounds the strip so that smoothing or reading past its edges would mix colours and
  // shrink the exact-colour boxes checked below.
  src.dc.FillSolidRect(CRect(0, 0, 4, 4), kWhite);
  src.dc.FillSolidRect(CRect(1, 1, 2, 2), RGB(200, 0, 0));
  src.dc.FillSolidRect(CRect(2, 1, 3, 2), RGB(0, 200, 0));
  Canvas dst(20, 20);
  dst.dc.FillSolidRect(CRect(0, 0, 20, 20), RGB(0, 0, 255));
  // The scale is 8 / 2 = 4 across and 4 / 1 = 4 down: red takes columns 3 to 6, green 7 to 10,
  // both in rows 5 to 8. Together they replace 32 blue pixels.
  ASSERT_TRUE(dst.dc.StretchBlt(3, 5, 8, 4, &src.dc, 1, 1, 2, 1, SRCCOPY));
  EXPECT_EQ(dst.Extent(RGB(200, 0, 0)), CRect(3, 5, 7, 9));
  EXPECT_EQ(dst.Extent(RGB(0, 200, 0)), CRect(7, 5, 11, 9));
  EXPECT_EQ(dst.Count(RGB(0, 0, 255)), 20 * 20 - 32) << "nothing outside the destination";
  EXPECT_FALSE(dst.dc.StretchBlt(0, 0, 0, 4, &src.dc, 0, 0, 2, 2, SRCCOPY)) << "an empty destination";
  EXPECT_FALSE(dst.dc.StretchBlt(0, 0, 4, 4, &src.dc, 0, 0, 2, 2, PATINVERT)) << "only a plain copy";
}

// A window that fills itself in one colour, to be printed with its children.
class FilledWnd : public CWnd {
 public:
  explicit FilledWnd(COLORREF colour) : colour_(colour) {}

 protected:
  // Draws only through the DC it is handed, which is what lets WM_PRINT send the same painting
  // into a canvas.
  void OnPaint(CDC& dc) override {
    CRect rc;
    GetClientRect(&rc);
    dc.FillSolidRect(rc, colour_);
  }

 private:
  COLORREF colour_;
};

// WM_PRINT paints the window into the DC; with PRF_CHILDREN each visible child at its place (a grandchild with
// it), a hidden child not at all; PRF_CHECKVISIBLE prints nothing of a hidden window.
TEST(DrawingWindowTest, WmPrintPaintsTheWindowAndWithChildrenItsVisibleChildrenInPlace) {
  // Each window has a colour of its own, so a pixel on the canvas tells which window painted it.
  FilledWnd parent(RGB(200, 0, 0)), child(RGB(0, 0, 200)), grandchild(RGB(0, 200, 0)), hidden(RGB(9, 9, 9));
  ASSERT_TRUE(parent.Create("PrintHost", "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 60, 40), nullptr, 0));
  ASSERT_TRUE(child.Create("PrintChild", "", WS_CHILD | WS_VISIBLE, CRect(10, 5, 30, 25), &parent, 1));
  // Positions are relative to the parent window: (2, 3) inside a child at (10, 5) comes out at
  // (12, 8) on the canvas.
  ASSERT_TRUE(grandchild.Create("PrintGrand", "", WS_CHILD | WS_VISIBLE, CRect(2, 3, 6, 7), &child, 2));
  ASSERT_TRUE(hidden.Create("PrintHidden", "", WS_CHILD, CRect(40, 5, 50, 15), &parent, 3));
  // PRF_CLIENT and PRF_CHILDREN act independently: with PRF_CHILDREN alone the children appear
  // while the parent's own area stays unpainted.
  const struct {
    LPARAM flags;
    bool parentShown, childShown;
  } cases[] = {{PRF_CLIENT, true, false}, {PRF_CLIENT | PRF_CHILDREN, true, true}, {PRF_CHILDREN, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.flags));
    Canvas canvas(60, 40);
    canvas.dc.FillSolidRect(CRect(0, 0, 60, 40), kWhite);
    // The WPARAM carries a pointer to the CDC object itself, not a device context handle, so the
    // canvas must live until SendMessage returns.
    parent.SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(&canvas.dc), c.flags);
    EXPECT_EQ(canvas.Count(RGB(200, 0, 0)) > 0, c.parentShown);
    EXPECT_EQ(canvas.Extent(RGB(0, 0, 200)).IsRectEmpty(), !c.childShown);
    if (c.childShown) {
      EXPECT_EQ(canvas.Extent(RGB(0, 200, 0)), CRect(12, 8, 16, 12)) << "the grandchild at its place";
      EXPECT_EQ(canvas.Extent(RGB(0, 0, 200)), CRect(10, 5, 30, 25));
    }
    EXPECT_EQ(canvas.Count(RGB(9, 9, 9)), 0) << "a hidden child prints nothing";
  }
  // Hiding the parent has to suppress the children too, although their own visible style is
  // unchanged: all 2400 pixels must stay white.
  parent.ShowWindow(SW_HIDE);
  Canvas canvas(60, 40);
  canvas.dc.FillSolidRect(CRect(0, 0, 60, 40), kWhite);
  parent.SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(&canvas.dc), PRF_CHECKVISIBLE | PRF_CLIENT | PRF_CHILDREN);
  EXPECT_EQ(canvas.Count(kWhite), 60 * 40) << "a hidden window checked for visibility";
  parent.DestroyWindow();
}

// A window that paints a frame and a line of text; its picture is written for a person to look at.
class PaintedWnd : public CWnd {
 public:
  // Counts the paint calls, so the test can tell a new paint from an earlier one.
  int paints = 0;

 protected:
  void OnPaint(CDC& dc) override {
    ++paints;
    CRect rc;
    GetClientRect(&rc);
    dc.FillSolidRect(rc, RGB(30, 30, 60));
    dc.SetTextColor(kWhite);
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText("Starting...", &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
};

TEST(DrawingWindowTest, OnPaintDrawsTheWindowAndItsPictureCanBeSaved) {
  PaintedWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(WS_EX_TOPMOST, "Splash", "splash", WS_POPUP | WS_VISIBLE, CRect(0, 0, 236, 39), nullptr, 0));
  // The first paint may come only once events are processed, so the test waits for it before
  // taking the count to compare with.
  ASSERT_TRUE(SpinUntil([&] { return wnd.paints > 0; }));
  const int before = wnd.paints;
  wnd.Invalidate();
  // Invalidate marks the window as needing paint and UpdateWindow carries it out before returning,
  // so no waiting is needed before the next check.
  wnd.UpdateWindow();
  EXPECT_GT(wnd.paints, before);
  QTemporaryDir dir;
  const std::string path = dir.filePath("splash.png").toStdString();
  ASSERT_TRUE(RenderToPng(&wnd, path));
  // Reading the file back shows that it holds a real image of the window's size, not just that a
  // path was written.
  const QImage saved(QString::fromStdString(path));
  EXPECT_EQ(saved.width(), 236);
  EXPECT_EQ(saved.height(), 39);
  CWnd hidden;
  ASSERT_TRUE(hidden.CreateHidden("NoPicture"));
  // A window made by CreateHidden has no picture to render, and the caller learns this from the
  // false result.
  EXPECT_FALSE(RenderToPng(&hidden, dir.filePath("none.png").toStdString()));
}

}  // namespace
