// Whether a text is wider than a cell, as the text drawing asks it before it elides: the answer taken from the
// whole-pixel extent where that decides it must be the one the unrounded advance gives, in every font and for
// cells narrower than, as wide as and wider than the text.
#include <gtest/gtest.h>

#include <mutex>
#include <string>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QString>

#include "platform/ui/Font.h"
#include "platform/ui/FontCache.h"

namespace font_cache_width_test {

TEST(FontCacheWidth, AWiderTextIsToldAsItsExactAdvanceTellsIt) {
  const struct {
    const char* face;
    int pixels;
    LONG weight;
    BYTE italic;
  } fonts[] = {{"DejaVu Sans", -13, FW_NORMAL, 0},
               {"Noto Sans CJK TC", -14, FW_NORMAL, 0},
               {"Noto Sans Mono CJK TC", -16, FW_BOLD, 0},
               {"DejaVu Serif", -15, FW_BOLD, 1},
               {"DejaVu Sans", -11, FW_NORMAL, 0}};
  const char* const texts[] = {"0",        "12345",       "-1,234.56", "+0.05%", "國泰金控", "成交量 97",
                               "AV To fi", "iiiiiWWWWW", "1234567.8901", "ー—–"};
  int decidedByExtent = 0;
  for (const auto& f : fonts) {
    CFont font;
    ASSERT_TRUE(font.CreateFont(f.pixels, 0, 0, 0, f.weight, f.italic, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, f.face));
    FontCache& cache = FontCacheOf(&font);
    std::lock_guard<std::mutex> lock(cache.mutex);
    cache.Use(&font, QGuiApplication::font(), -1);
    for (const char* text : texts) {
      SCOPED_TRACE(std::string(f.face) + " " + std::to_string(f.pixels) + ": " + text);
      const qreal exact = QFontMetricsF(cache.Font()).horizontalAdvance(QString::fromUtf8(text));
      TextEntry& entry = cache.Text(text);
      const int extent = cache.Extent(entry);
      // The widths the extent decides first, then the one it cannot (which takes the exact advance), then all again.
      for (const int width : {extent - 1, extent + 1, 0, extent + 7, extent, extent - 1, extent + 1}) {
        if (width != extent && entry.exactAdvance < 0) ++decidedByExtent;
        EXPECT_EQ(cache.WiderThan(entry, width), exact > width) << "width " << width << ", advance " << exact;
      }
    }
  }
  EXPECT_GT(decidedByExtent, 0);
}

}  // namespace font_cache_width_test
