// Whether a text is wider than a cell, as the text drawing asks it before it elides: as on Windows, by the text's
// whole-pixel extent, so a cell exactly as wide as the extent shows the text whole even where the unrounded
// advance is a fraction of a pixel more; in every font and for cells narrower than, as wide as and wider than it.
#include <gtest/gtest.h>

#include <mutex>
#include <string>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QString>

#include "platform/ui/Font.h"
#include "platform/ui/FontCache.h"

namespace font_cache_width_test {

TEST(FontCacheWidth, ATextIsWiderThanACellOnlyWhenItsExtentIs) {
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
  int roundedDown = 0;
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
      if (exact > extent) ++roundedDown;
      for (const int width : {extent - 1, extent, extent + 1, 0, extent + 7})
        EXPECT_EQ(cache.WiderThan(entry, width), extent > width) << "width " << width << ", advance " << exact;
    }
  }
  // Some texts are a fraction wider than their extent: the cells as wide as those extents are the case that cut.
  EXPECT_GT(roundedDown, 0);
}

}  // namespace font_cache_width_test
