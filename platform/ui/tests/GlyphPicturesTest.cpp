// Texts drawn from their glyphs' pictures: on every surface, font, ink and background, figures of a table drawn
// with the pictures on leave exactly the pixels that blending their glyphs leaves with the pictures off, in cells
// that cut them, at the surface's edges, beside texts whose glyphs share pixels, and over an uneven background;
// and so does the table drawn once more, from the pictures of whole texts that drawing kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "platform/ui/GlyphPictures.h"
#include "platform/ui/TextPictures.h"
#include "platform/ui/WinApp.h"

namespace glyph_pictures_test {

constexpr int kSurfaceWidth = 330;
constexpr int kSurfaceHeight = 260;
constexpr int kCellWidth = 66;
constexpr int kCellHeight = 17;
constexpr COLORREF kStripe = RGB(90, 90, 90);

struct FontRow {
  const char* face;
  int pixels;
  LONG weight;
  bool italic;
};

struct Colours {
  COLORREF ink, background;
};

// The figures of a table (new at each paint), a few texts besides, cells of every alignment at whole and uneven
// places, some too short or too narrow for their text, some at the surface's edges, one over a stripe.
struct Cell {
  std::string text;
  CRect rect;
  UINT format;
  bool stripe;
};

std::vector<Cell> TableCells(int pass) {
  const UINT kFormats[] = {DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX,
                           DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX,
                           DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX,
                           DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS};
  const std::vector<std::string> kOthers = {"+1.25", "(12,345)", "0.0500", "--", "-3.75%", "台積電", "AV Ta",
                                            "委買", "1,111", "ETF/ETN"};
  std::vector<Cell> cells;
  const int columns = kSurfaceWidth / kCellWidth;
  const int rows = kSurfaceHeight / kCellHeight;
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      const int n = row * columns + column;
      std::string text = n % 4 == 3 ? kOthers[static_cast<size_t>(n / 4) % kOthers.size()]
                                    : std::to_string((n + 1) * 7919 * (pass + 3) % 1000003);
      // Odd places and, every fifth cell, a cell lower than the text; the last column ends at the surface's edge.
      const int left = column * kCellWidth + (n % 3);
      const int top = row * kCellHeight + (n % 2);
      const int height = n % 5 == 0 ? kCellHeight - 7 : kCellHeight - 1;
      const int right = column == columns - 1 ? kSurfaceWidth : left + kCellWidth - (n % 7 == 0 ? 30 : 2);
      cells.push_back({text, CRect(left, top, right, top + height), kFormats[n % 4], n % 11 == 0});
    }
  return cells;
}

// The cells drawn on a fresh surface; its pixels.
std::vector<COLORREF> Paint(bool screen, CFont& font, const Colours& colours, const std::vector<Cell>& cells) {
  CBitmap bitmap;
  if (screen)
    EXPECT_TRUE(bitmap.CreateScreenBitmap(kSurfaceWidth, kSurfaceHeight));
  else
    EXPECT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, kSurfaceWidth, kSurfaceHeight));
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&bitmap);
  dc.FillSolidRect(CRect(0, 0, kSurfaceWidth, kSurfaceHeight), colours.background);
  dc.SelectObject(&font);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(colours.ink);
  for (const Cell& cell : cells) {
    if (cell.stripe) {
      const int middle = cell.rect.top + cell.rect.Height() / 2;
      dc.FillSolidRect(CRect(cell.rect.left, middle, cell.rect.right, middle + 1), kStripe);
    }
    CRect rect = cell.rect;
    dc.DrawText(cell.text, &rect, cell.format);
  }
  std::vector<COLORREF> pixels;
  pixels.reserve(static_cast<size_t>(kSurfaceWidth) * kSurfaceHeight);
  for (int y = 0; y < kSurfaceHeight; ++y)
    for (int x = 0; x < kSurfaceWidth; ++x) pixels.push_back(dc.GetPixel(x, y));
  return pixels;
}

// The first pixel (x, y) where two paints differ, or "" when none does.
std::string FirstDifference(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b) {
  for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (a[i] != b[i])
      return std::to_string(i % kSurfaceWidth) + "," + std::to_string(i / kSurfaceWidth) + ": " +
             std::to_string(a[i]) + " against " + std::to_string(b[i]);
  return a.size() == b.size() ? "" : "sizes";
}

TEST(GlyphPicturesTest, FiguresFromTheirGlyphsPicturesAreWhatBlendingTheGlyphsLeaves) {
  EnsureApplicationInstance();
  const FontRow kFonts[] = {{"DejaVu Sans", -13, FW_NORMAL, false},
                            {"Noto Sans CJK TC", -14, FW_NORMAL, false},
                            {"Noto Sans Mono CJK TC", -16, FW_NORMAL, false},
                            {"DejaVu Serif", -15, FW_BOLD, true}};
  const Colours kColours[] = {{RGB(240, 230, 90), RGB(0, 0, 0)}, {RGB(0, 0, 0), RGB(255, 255, 255)},
                              {RGB(255, 60, 60), RGB(20, 20, 40)}};
  long long fromPictures = 0;
  int kept = 0;
  int texts = 0;
  for (const FontRow& row : kFonts) {
    CFont font;
    font.CreateFont(row.pixels, 0, 0, 0, row.weight, row.italic, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, row.face);
    for (const bool screen : {true, false})
      for (const Colours& colours : kColours)
        for (int pass = 0; pass < 2; ++pass) {
          SCOPED_TRACE(std::string(row.face) + (screen ? " screen" : " premultiplied") + " ink " +
                       std::to_string(colours.ink) + " pass " + std::to_string(pass));
          const std::vector<Cell> cells = TableCells(pass);
          SetTextPicturesEnabled(false);
          const std::vector<COLORREF> blended = Paint(screen, font, colours, cells);
          SetTextPicturesEnabled(true);
          const long long before = GlyphPictureLineCount();
          const int keptBefore = TextPictureCount();
          const std::vector<COLORREF> pictured = Paint(screen, font, colours, cells);
          fromPictures += GlyphPictureLineCount() - before;
          kept += TextPictureCount() - keptBefore;
          texts += static_cast<int>(cells.size());
          EXPECT_EQ(FirstDifference(pictured, blended), "") << "the pixels are the glyphs' own";
          const std::vector<COLORREF> again = Paint(screen, font, colours, cells);
          EXPECT_EQ(FirstDifference(again, blended), "") << "the kept texts' pictures are the glyphs' pixels";
          int inked = 0;
          for (COLORREF c : pictured) inked += c != colours.background && c != kStripe;
          EXPECT_GT(inked, 1000) << "the texts were drawn";
        }
  }
  // Most texts came from their glyphs' pictures (the others: glyphs sharing pixels, cut texts, the stripe).
  EXPECT_GT(fromPictures, texts / 3) << fromPictures << " of " << texts;
  // Half the texts' second drawing kept its picture, which the third drew (the others: cut or clipped texts, the
  // stripe, glyphs drawn at positions between phase steps).
  EXPECT_GT(kept, texts / 3) << kept << " of " << texts;
}

}  // namespace glyph_pictures_test
