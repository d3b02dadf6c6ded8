// Text and triangles drawn by a DC are the pictures Qt's own drawing gives, pixel for pixel, however often the
// same text or shape is drawn again: what the DC keeps between calls changes speed, never the picture.

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Font.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/TextPictures.h"
#include "platform/ui/ToolBarPaint.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace {

constexpr COLORREF kBack = RGB(20, 20, 40);
constexpr COLORREF kInk = RGB(240, 230, 90);
constexpr COLORREF kBk = RGB(200, 100, 0);

QColor Q(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// A font as the DC is given it and as Qt is expected to draw it.
struct FontRow {
  const char* face;
  int pixels;       // CreateFont height (negative: character height in pixels)
  int pointSize10;  // CreatePointFont size, when pixels is 0
  LONG weight;
  bool italic;
  bool underline;
};

void Make(CFont& font, const FontRow& f) {
  if (f.pixels != 0)
    font.CreateFont(f.pixels, 0, 0, 0, f.weight, f.italic, f.underline, 0, DEFAULT_CHARSET, 0, 0, 0, 0, f.face);
  else
    font.CreatePointFont(f.pointSize10, f.face);
}

QFont QtFont(const FontRow& f, const QFont& base) {
  QFont q = base;
  q.setFamily(QString::fromUtf8(f.face));
  if (f.pixels != 0)
    q.setPixelSize(-f.pixels);
  else
    q.setPointSizeF(f.pointSize10 / 10.0);
  q.setWeight(static_cast<QFont::Weight>(f.weight));
  q.setItalic(f.italic);
  q.setUnderline(f.underline);
  q.setStrikeOut(false);
  return q;
}

// DT_* formats and the Qt flags they mean.
struct FormatRow {
  UINT format;
  int qt;
};

const std::vector<FontRow> kFonts = {
    {"DejaVu Sans", -13, 0, FW_NORMAL, false, false},
    {"DejaVu Sans", 0, 95, FW_NORMAL, false, false},
    {"DejaVu Serif", -15, 0, FW_BOLD, true, false},
    {"Noto Sans CJK TC", -14, 0, FW_NORMAL, false, false},
    {"DejaVu Sans", -12, 0, FW_NORMAL, false, true},
};

const std::vector<std::string> kTexts = {
    "2330.TW", "台積電", "-1.25%", "AV Ta", " lead", "trail  ", "A&B", "שלום", "abc שלום 123", "", "x",
    "mixed 台積 2330 abc", "tab\there", "two\nlines",
};

const std::vector<FormatRow> kFormats = {
    {DT_LEFT | DT_SINGLELINE | DT_VCENTER,
     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic},
    {DT_RIGHT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine},
    {DT_CENTER | DT_SINGLELINE | DT_BOTTOM | DT_NOPREFIX, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine},
    {DT_CENTER | DT_VCENTER, Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic},
    {DT_RIGHT | DT_NOCLIP | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX,
     Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip},
    {DT_LEFT | DT_WORDBREAK | DT_NOPREFIX, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap},
    {DT_RIGHT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS,
     Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine},
    {DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS,
     Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic},
};

const std::vector<CSize> kSizes = {{7, 9}, {40, 16}, {81, 21}};

constexpr int kCell = 90;  // each case gets a kCell x kCell square
constexpr int kColumns = 12;

struct Case {
  const FontRow* font;
  const std::string* text;
  const FormatRow* format;
  CSize size;
  int mode;
};

// Every font, text and format; the rectangle sizes and background modes take turns.
std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const FontRow& f : kFonts)
    for (const std::string& t : kTexts)
      for (const FormatRow& fr : kFormats) {
        const size_t n = cases.size();
        cases.push_back({&f, &t, &fr, kSizes[n % kSizes.size()], (n / kSizes.size()) % 2 ? OPAQUE : TRANSPARENT});
      }
  return cases;
}

// Where a case is drawn: its square, shifted by a pass so the repeat lands on other coordinates.
CRect Place(size_t index, int pass, const CSize& size) {
  const int x = static_cast<int>(index % kColumns) * kCell + pass * 3;
  const int y = static_cast<int>(index / kColumns) * kCell + pass * 5;
  return CRect(x, y, x + size.cx, y + size.cy);
}

std::string Describe(const Case& c) {
  return std::string(c.font->face) + " " + std::to_string(c.font->pixels) + "/" +
         std::to_string(c.font->pointSize10) + " text '" + *c.text + "' format " + std::to_string(c.format->format) +
         " size " + std::to_string(c.size.cx) + "x" + std::to_string(c.size.cy) +
         (c.mode == OPAQUE ? " opaque" : " transparent");
}

// The reference of one pass: Qt's text drawing with the same font, flags, ellipsis, background and colour.
// Returns the heights of the text's bounds, which DrawText returns.
std::vector<int> PaintWithQt(QImage& image, const std::vector<Case>& cases, int pass) {
  std::vector<int> heights;
  image.fill(Q(kBack));
  QPainter p(&image);
  const QFont base = p.font();
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const CRect place = Place(i, pass, c.size);
    const QRect r(place.left, place.top, place.Width(), place.Height());
    const QFont font = QtFont(*c.font, base);
    QString text = QString::fromStdString(*c.text);
    // Cut only when the text's extent passes the rectangle, as GetTextExtent measures it.
    if ((c.format->format & DT_END_ELLIPSIS) && QFontMetrics(font).horizontalAdvance(text) > r.width())
      text = QFontMetrics(font).elidedText(text, Qt::ElideRight, r.width());
    p.save();
    p.setFont(font);
    const QRect bound = p.boundingRect(r, c.format->qt, text);
    if (c.mode == OPAQUE) p.fillRect(bound & r, Q(kBk));
    p.setPen(Q(kInk));
    p.drawText(r, c.format->qt, text);
    p.restore();
    heights.push_back(bound.height());
  }
  return heights;
}

TEST(TextDrawingTest, DrawTextPaintsWhatQtDrawsAndDrawingAgainChangesNothing) {
  EnsureApplicationInstance();
  const std::vector<Case> cases = Cases();
  const int rows = static_cast<int>((cases.size() + kColumns - 1) / kColumns);
  const int width = kColumns * kCell + 8;
  const int height = rows * kCell + 8;
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, width, height));
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&bitmap);
  std::vector<CFont> fonts(kFonts.size());
  for (size_t f = 0; f < kFonts.size(); ++f) Make(fonts[f], kFonts[f]);
  QImage expected(width, height, QImage::Format_ARGB32_Premultiplied);
  // The second pass draws every text again, now known to its font, at other coordinates.
  for (int pass = 0; pass < 2; ++pass) {
    const std::vector<int> heights = PaintWithQt(expected, cases, pass);
    dc.FillSolidRect(CRect(0, 0, width, height), kBack);
    for (size_t i = 0; i < cases.size(); ++i) {
      const Case& c = cases[i];
      CRect r = Place(i, pass, c.size);
      dc.SelectObject(&fonts[static_cast<size_t>(c.font - kFonts.data())]);
      dc.SetBkMode(c.mode);
      dc.SetBkColor(kBk);
      dc.SetTextColor(kInk);
      const int h = dc.DrawText(*c.text, &r, c.format->format);
      EXPECT_EQ(h, c.text->empty() ? 0 : heights[i]) << Describe(c);
    }
    int wrong = 0;
    for (size_t i = 0; i < cases.size() && wrong < 5; ++i) {
      // The rectangle and what unclipped text may cover beside it.
      CRect area = Place(i, pass, cases[i].size);
      area.InflateRect(40, 6);
      area.IntersectRect(area, CRect(0, 0, width, height));
      for (int y = area.top; y < area.bottom; ++y) {
        bool same = true;
        for (int x = area.left; x < area.right && same; ++x) {
          const QRgb want = expected.pixel(x, y);
          same = dc.GetPixel(x, y) == RGB(qRed(want), qGreen(want), qBlue(want));
        }
        if (!same) {
          ADD_FAILURE() << "pass " << pass << ": pixels differ from Qt's in row " << y - area.top << " of "
                        << Describe(cases[i]);
          ++wrong;
          break;
        }
      }
    }
  }
}

TEST(TextDrawingTest, MeasuresMatchQtsAndFollowAFontMadeAnew) {
  EnsureApplicationInstance();
  QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  const QFont base = painter.font();
  painter.end();
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, 10, 10));
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&bitmap);

  // One CFont object remade with other sizes (and a copy of an earlier one) measures as each font does.
  CFont font;
  CFont copy;
  for (const FontRow& row : kFonts) {
    Make(font, row);
    if (&row == &kFonts[1]) copy = font;
    const QFontMetrics fm(QtFont(row, base));
    dc.SelectObject(&font);
    for (int round = 0; round < 2; ++round) {
      for (const std::string& t : kTexts) {
        const QString q = QString::fromStdString(t);
        EXPECT_EQ(dc.GetTextExtent(t), CSize(fm.horizontalAdvance(q), fm.height())) << row.face << " " << t;
        for (const FormatRow& f : kFormats) {
          CRect r(3, 4, 3 + 40, 4 + 10);
          const QRect want =
              fm.boundingRect(QRect(3, 4, (f.format & DT_WORDBREAK) ? 40 : INT_MAX / 4, INT_MAX / 4), f.qt, q);
          EXPECT_EQ(dc.DrawText(t, &r, f.format | DT_CALCRECT), want.height()) << row.face << " " << t;
          EXPECT_EQ(r, CRect(3, 4, 3 + want.width(), 4 + want.height())) << row.face << " " << t;
        }
      }
    }
  }
  const QFontMetrics copied(QtFont(kFonts[1], base));
  dc.SelectObject(&copy);
  EXPECT_EQ(dc.GetTextExtent("2330.TW").cx, copied.horizontalAdvance("2330.TW"));
  font.DeleteObject();
  dc.SelectObject(&font);  // a deleted font draws as the DC's own
  const QFontMetrics own(base);
  EXPECT_EQ(dc.GetTextExtent("2330.TW").cx, own.horizontalAdvance("2330.TW"));
}

TEST(TextDrawingTest, TextAfterShapesKeepsItsColourAndShapesAfterTextKeepTheirPen) {
  EnsureApplicationInstance();
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, 60, 20));
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&bitmap);
  dc.FillSolidRect(CRect(0, 0, 60, 20), kBack);
  CFont font;
  font.CreateFont(-13, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "DejaVu Sans");
  dc.SelectObject(&font);
  dc.SetBkMode(TRANSPARENT);
  CPen blue(PS_SOLID, 1, RGB(0, 0, 255));
  auto count = [&](int left, COLORREF c) {
    int n = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = left; x < left + 20; ++x) n += dc.GetPixel(x, y) == c;
    return n;
  };
  for (int i = 0; i < 3; ++i) {
    const COLORREF ink = i == 1 ? RGB(0, 255, 0) : RGB(255, 0, 0);
    dc.SetTextColor(ink);
    CRect r(i * 20, 0, i * 20 + 20, 20);
    dc.DrawText("M", &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    EXPECT_GT(count(i * 20, ink), 5) << i;
    CPen* old = dc.SelectObject(&blue);
    dc.MoveTo(i * 20, 19);
    dc.LineTo(i * 20 + 20, 19);
    dc.SelectObject(old);
    EXPECT_EQ(count(i * 20, RGB(0, 0, 255)), 20) << i;
  }
}

// Where a text left ink on a canvas: the box around every pixel that is not the ground.
CRect InkBox(CDC& dc, const CRect& area) {
  CRect box(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) {
      if (dc.GetPixel(x, y) == kBack) continue;
      box.left = std::min<LONG>(box.left, x);
      box.top = std::min<LONG>(box.top, y);
      box.right = std::max<LONG>(box.right, x + 1);
      box.bottom = std::max<LONG>(box.bottom, y + 1);
    }
  return box.left == INT_MAX ? CRect() : box;
}

TEST(TextDrawingTest, ATurnedFontWritesDownTheLineAndAVerticalFaceKeepsIdeographsUpright) {
  EnsureApplicationInstance();
  const std::string face = GetSystemIconTitleFont().lfFaceName;
  const struct {
    const char* text;
    bool vertical;
    LONG escapement;
    bool tall;  // the ink stands taller than it is wide
  } cases[] = {
      {"一", false, 0, false},       // a level stroke
      {"一", false, 2700, true},     // turned with its line
      {"一", true, 2700, false},     // a vertical face turns the ideograph back upright
      {"一二三", true, 2700, true},  // upright, one under the other
      {"--", true, 2700, true},      // other characters follow the line
      {"一", false, 3600, false},    // a whole turn is none
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << (c.vertical ? " vertical" : "") << " " << c.escapement);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, 120, 120));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(CRect(0, 0, 120, 120), kBack);
    CFont font;
    font.CreateFont(-24, 0, c.escapement, c.escapement == 2700 ? 900 : 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0,
                    0, 0, (c.vertical ? "@" : "") + face);
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kInk);
    const CPoint origin(60, 10);
    ASSERT_TRUE(dc.TextOut(origin.x, origin.y, c.text));
    const CRect ink = InkBox(dc, CRect(0, 0, 120, 120));
    ASSERT_FALSE(ink.IsRectEmpty());
    EXPECT_EQ(ink.Height() > ink.Width(), c.tall) << ink.Width() << " x " << ink.Height();
    const CSize extent = dc.GetTextExtent(c.text);
    if (c.escapement == 2700) {
      // The line runs down from the origin with the text's top on the right: the ink lies left of the origin.
      EXPECT_LE(ink.right, origin.x + 1);
      EXPECT_GE(ink.left, origin.x - extent.cy - 1);
      EXPECT_GE(ink.top, origin.y - 1);
      EXPECT_LE(ink.bottom, origin.y + extent.cx + 1);
    } else {
      EXPECT_GE(ink.left, origin.x - 1);
      EXPECT_LE(ink.bottom, origin.y + extent.cy + 1);
    }
  }
}

// A child window that draws the same text twice: once through Qt's general text drawing (a doubled ampersand
// shown as one, so the laid-out text is the same) and once as a plain text.
class TwiceTextWnd : public CWnd {
 public:
  int paints = 0;
  CFont font;

 protected:
  void OnPaint(CDC& dc) override {
    ++paints;
    dc.FillSolidRect(CRect(0, 0, 200, 60), kBack);
    dc.SelectObject(&font);
    dc.SetTextColor(kInk);
    dc.SetBkColor(kBk);
    dc.SetBkMode(OPAQUE);
    CRect general(4, 4, 94, 27);
    dc.DrawText("Ab&&c 2330", &general, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    CRect plain(4, 32, 94, 55);
    dc.DrawText("Ab&c 2330", &plain, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
};

TEST(TextDrawingTest, AChildWindowAwayFromItsParentsCornerDrawsKeptTextInPlace) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, "TextParent", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 260, 120), nullptr,
                              0));
  TwiceTextWnd child;
  child.font.CreateFont(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "DejaVu Sans");
  ASSERT_TRUE(child.Create("TextChild", "", WS_CHILD | WS_VISIBLE, CRect(37, 23, 237, 83), &parent, 1));
  ASSERT_TRUE(SpinUntil([&] { return child.paints > 0; }));
  // Painted twice, so the second paint draws the plain text from what the font kept.
  child.Invalidate();
  child.UpdateWindow();
  CBitmap picture;
  ASSERT_TRUE(RenderWindowToBitmap(&parent, &picture));
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&picture);
  int differing = 0, inked = 0;
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < 100; ++x) {
      const COLORREF general = dc.GetPixel(37 + x, 23 + 2 + y);
      differing += general != dc.GetPixel(37 + x, 23 + 30 + y);
      inked += general != kBk && general != kBack;
    }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(inked, 40);
  child.DestroyWindow();
  parent.DestroyWindow();
}

// The triangle inside a box: apex at the middle of the top (pointing up) or of the bottom (pointing down), base
// along the opposite edge, drawn as a polygon with a pen and brush of its colour.
void PolygonTriangle(CDC& dc, const CRect& box, BOOL up, COLORREF colour) {
  CPen pen(PS_SOLID, 1, colour);
  CBrush brush(colour);
  CPen* oldPen = dc.SelectObject(&pen);
  CBrush* oldBrush = dc.SelectObject(&brush);
  const int mid = (box.left + box.right - 1) / 2;
  const CPoint upPoints[3] = {{mid, box.top}, {box.right - 1, box.bottom - 1}, {box.left, box.bottom - 1}};
  const CPoint downPoints[3] = {{box.left, box.top}, {box.right - 1, box.top}, {mid, box.bottom - 1}};
  dc.Polygon(up ? upPoints : downPoints, 3);
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
}

TEST(TextDrawingTest, TrianglesAreTheirPolygonsAtEverySizePlaceAndClip) {
  EnsureApplicationInstance();
  constexpr int kW = 400, kH = 200;
  CBitmap polygonBitmap, triangleBitmap;
  ASSERT_TRUE(polygonBitmap.CreateCompatibleBitmap(nullptr, kW, kH));
  ASSERT_TRUE(triangleBitmap.CreateCompatibleBitmap(nullptr, kW, kH));
  CDC polygons, triangles;
  polygons.CreateCompatibleDC(nullptr);
  triangles.CreateCompatibleDC(nullptr);
  polygons.SelectObject(&polygonBitmap);
  triangles.SelectObject(&triangleBitmap);
  polygons.FillSolidRect(CRect(0, 0, kW, kH), kBack);
  triangles.FillSolidRect(CRect(0, 0, kW, kH), kBack);
  const COLORREF colours[] = {RGB(255, 40, 40), RGB(40, 255, 40)};
  // Every size twice, the second time at other coordinates.
  int x = 1, y = 1;
  for (int round = 0; round < 2; ++round) {
    for (int w = 1; w <= 13; w += 2) {
      for (int h = 1; h <= 11; h += 3) {
        for (BOOL up : {TRUE, FALSE}) {
          const CRect box(x, y, x + w, y + h);
          PolygonTriangle(polygons, box, up, colours[up]);
          CDrawFunc::DrawTriangle(&triangles, box, up, colours[up]);
          x += w + 4;
          if (x > kW - 20) {
            x = 1 + round;
            y += 14;
          }
        }
      }
    }
  }
  // Clipped: only what lies inside the clip shows.
  polygons.SaveDC();
  triangles.SaveDC();
  polygons.IntersectClipRect(CRect(5, 170, 23, 176));
  triangles.IntersectClipRect(CRect(5, 170, 23, 176));
  for (int i = 0; i < 4; ++i) {
    const CRect box(3 + i * 5, 168, 12 + i * 5, 180);
    PolygonTriangle(polygons, box, i % 2, colours[0]);
    CDrawFunc::DrawTriangle(&triangles, box, i % 2, colours[0]);
  }
  polygons.RestoreDC(-1);
  triangles.RestoreDC(-1);
  int differing = 0, drawn = 0;
  for (int py = 0; py < kH; ++py)
    for (int px = 0; px < kW; ++px) {
      const COLORREF a = polygons.GetPixel(px, py);
      differing += a != triangles.GetPixel(px, py);
      drawn += a != kBack;
    }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(drawn, 500);
}

// A text drawn again on the same plain colour at another whole-pixel place takes the picture its first drawing
// left, which is what drawing its glyphs gives there: compared, pixel for pixel, with drawing with pictures off, on
// both kinds of surface, for a text cut at its rectangle and a text over a line that makes its background uneven
// (those draw their glyphs), and for texts whose pictures hold only the pixels their glyphs reach: one against
// the surface's left or right edge and one right beside a mark of another colour, as a change triangle stands
// beside its figure.
TEST(TextDrawingTest, AKeptTextPictureIsWhatDrawingTheGlyphsGives) {
  EnsureApplicationInstance();
  struct Row {
    bool screen;     // the opaque screen format, else the premultiplied one
    const char* text;
    UINT format;
    int width;       // the rectangle's width: narrow ones cut the text
    bool uneven;     // a line of another colour runs through the text
    bool mark;       // a mark of another colour ends a pixel left of the rectangle
    bool edge;       // the rectangle lies against the surface's edge on the side the text is aligned to
    bool kept;       // whether the first drawing keeps a picture (the second then takes it)
  };
  const Row kRows[] = {
      {true, "12,345,600", DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, 111, false, false, false, true},
      {false, "12,345,600", DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, 111, false, false, false, true},
      {true, "委買張數", DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, 80, false, false, false, true},
      {false, "+1.25", DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, 57, false, false, false, true},
      {true, "(9,876,543)", DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, 31, false, false, false, false},
      {true, "0.0500", DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, 60, true, false, false, false},
      {true, "1000.TW", DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, 80, false, false, true, true},
      {false, "4,537", DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, 70, false, false, true, true},
      {true, "-463", DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, 60, false, true, false, true},
      {false, "-463", DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, 60, false, true, false, true},
  };
  constexpr int kW = 260, kH = 64;
  constexpr COLORREF kLine = RGB(90, 90, 90);
  CFont font;
  font.CreateFont(-15, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "DejaVu Sans");
  // The text drawn at a place on a fresh surface; the surface's pixels.
  const auto paint = [&](const Row& row, CPoint at) {
    CBitmap bitmap;
    if (row.screen)
      EXPECT_TRUE(bitmap.CreateScreenBitmap(kW, kH));
    else
      EXPECT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, kW, kH));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(CRect(0, 0, kW, kH), kBack);
    const int left = !row.edge ? at.x : (row.format & DT_RIGHT) ? kW - row.width : 0;
    CRect r(left, at.y, left + row.width, at.y + 27);
    const int middle = r.top + r.Height() / 2;
    if (row.uneven) dc.FillSolidRect(CRect(r.left, middle, r.right, middle + 1), kLine);
    if (row.mark) dc.FillSolidRect(CRect(r.left - 4, r.top, r.left - 1, r.bottom), kLine);
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kInk);
    dc.DrawText(row.text, &r, row.format);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) pixels.push_back(dc.GetPixel(x, y));
    return pixels;
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(std::string(row.text) + (row.screen ? " screen" : " premultiplied"));
    const CPoint first(11, 7), second(120, 31);
    SetTextPicturesEnabled(false);
    const std::vector<COLORREF> drawn = paint(row, second);
    SetTextPicturesEnabled(true);
    const int start = TextPictureCount();
    paint(row, first);
    const int kept = TextPictureCount();
    EXPECT_EQ(kept - start, row.kept ? 1 : 0) << "kept from a drawing nothing cuts, on a plain background";
    const std::vector<COLORREF> again = paint(row, second);
    EXPECT_EQ(TextPictureCount(), kept) << "taken, not kept again";
    EXPECT_TRUE(again == drawn) << "the pixels are the glyphs' own";
    int inked = 0;
    for (COLORREF c : again) inked += c != kBack && c != kLine;
    EXPECT_GT(inked, 20) << "the text was drawn";
  }
}

}  // namespace
