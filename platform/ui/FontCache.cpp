#include "platform/ui/FontCache.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdlib>

#include <QPainter>
#include <QRect>
#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>

#include "platform/ui/Font.h"

namespace {

// Characters Qt's rectangle drawing rewrites or breaks lines at (controls, U+009C length variants, the line and
// paragraph separators): such texts keep going through Qt's general text drawing.
bool NeedsGeneralDrawing(const QString& text) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u < 0x20 || u == 0x7F || u == 0x9C || u == 0x2028 || u == 0x2029) return true;
  }
  return false;
}

int CellHeightAt(QFont font, int pixelSize) {
  font.setPixelSize(pixelSize);
  return QFontMetrics(font).height();
}

// The largest pixel size (Qt's character height) whose cell, ascent plus descent, is no taller than the height.
int PixelSizeForCell(const QFont& font, int cell) {
  const int measured = std::max(CellHeightAt(font, cell), 1);
  int size = std::max(1, static_cast<int>(std::lround(static_cast<double>(cell) * cell / measured)));
  while (size > 1 && CellHeightAt(font, size) > cell) --size;
  while (CellHeightAt(font, size + 1) <= cell) ++size;
  return size;
}

}  // namespace

QFont ToQFont(const CFont* font, const QFont& base) {
  QFont f = base;
  if (!font || !font->IsCreated()) return f;
  LOGFONT lf;
  font->GetLogFont(&lf);
  return ToQFont(lf, font->PointSize10(), base);
}

QFont ToQFont(const LOGFONT& lf, int pointSize10, const QFont& base) {
  QFont f = base;
  if (!lf.lfFaceName.empty()) f.setFamily(QString::fromStdString(GlyphFaceName(lf.lfFaceName)));
  if (lf.lfWeight > 0) f.setWeight(static_cast<QFont::Weight>(std::clamp<int>(lf.lfWeight, 100, 900)));
  f.setItalic(lf.lfItalic != 0);
  f.setUnderline(lf.lfUnderline != 0);
  f.setStrikeOut(lf.lfStrikeOut != 0);
  // The size last: a cell height is measured in the face and weight the text is drawn in.
  if (pointSize10 > 0) {
    f.setPointSizeF(pointSize10 / 10.0);
  } else if (lf.lfHeight < 0) {
    // Negative: the character height, which is what Qt calls the pixel size.
    f.setPixelSize(-static_cast<int>(lf.lfHeight));
  } else if (lf.lfHeight > 0) {
    // Positive: the cell height, internal leading included, as Windows reads it.
    f.setPixelSize(PixelSizeForCell(f, static_cast<int>(lf.lfHeight)));
  }
  return f;
}

FontCache& FontCacheOf(const CFont* font) {
  if (font != nullptr && font->IsCreated() && font->Cache() != nullptr) return *font->Cache();
  static FontCache none;
  return none;
}

bool FontCache::SameBase(const FontContext& c, const QFont& base, int baseDpi) {
  return c.used != 0 && baseDpi == c.baseDpi && (base.isCopyOf(c.base) || base == c.base);
}

void FontCache::Use(const CFont* description, const QFont& base, int baseDpi) {
  ++m_clock;
  if (!SameBase(*m_cur, base, baseDpi)) {
    FontContext* found = nullptr;
    FontContext* oldest = &m_contexts[0];
    for (FontContext& c : m_contexts) {
      if (SameBase(c, base, baseDpi)) found = &c;
      if (c.used < oldest->used) oldest = &c;
    }
    m_cur = found != nullptr ? found : oldest;
    if (found == nullptr) {
      // A new base takes the place of the one used longest ago.
      FontContext& c = *m_cur;
      c.base = base;
      c.baseDpi = baseDpi;
      c.font = ToQFont(description, base);
      c.metrics.emplace(c.font);
      c.height = c.metrics->height();
      c.deviceDpi = 0;
      c.texts.Clear();
    }
  }
  // Keep the copy just seen so the next call matches it by identity.
  if (!base.isCopyOf(m_cur->base)) m_cur->base = base;
  m_cur->used = m_clock;
}

TextEntry& FontCache::Text(const std::string& text) {
  if (TextEntry* hit = m_cur->texts.Find(text)) return *hit;
  TextEntry& entry = m_cur->texts.Add(text);
  entry.text = QString::fromStdString(text);
  entry.rightToLeft = entry.text.isRightToLeft();
  entry.lengthVariants = entry.text.contains(QChar(0x9C));
  entry.ampersand = entry.text.contains(QLatin1Char('&'));
  return entry;
}

int FontCache::Extent(TextEntry& entry) {
  if (entry.extent < 0) entry.extent = m_cur->metrics->horizontalAdvance(entry.text);
  return entry.extent;
}

// As on Windows, a text is wider than a rectangle when its extent (what GetTextExtent answers) is: a cell sized
// to a text's extent shows the text whole, where the exact advance, a fraction of a pixel more, would cut it.
bool FontCache::WiderThan(TextEntry& entry, int width) { return Extent(entry) > width; }

QSize FontCache::Box(int flags, TextEntry& entry) {
  for (const TextEntry::Box& box : entry.boxes)
    if (box.flags == flags) return box.size;
  // The measuring rectangle is so large that its place only shifts the result by whole pixels: the size holds
  // wherever the caller's rectangle lies.
  const QSize size = m_cur->metrics->boundingRect(QRect(0, 0, INT_MAX / 4, INT_MAX / 4), flags, entry.text).size();
  entry.boxes[entry.nextBox] = {flags, size};
  entry.nextBox = (entry.nextBox + 1) % 2;
  return size;
}

const CachedLine* FontCache::Line(QPainter* painter, int deviceDpi, Qt::LayoutDirection direction,
                                  TextEntry& entry) {
  FontContext& c = *m_cur;
  if (c.deviceDpi != deviceDpi || c.direction != direction) {
    // The font as this painter draws it: resolved against the device's own font and resolution.
    painter->save();
    painter->setFont(c.font);
    c.deviceFont = painter->font();
    painter->restore();
    c.deviceDpi = deviceDpi;
    c.direction = direction;
    c.texts.ForEach([](TextEntry& e) {
      e.lineTried = false;
      e.lineUsable = false;
      e.line = CachedLine();
    });
  }
  if (entry.lineTried) return entry.lineUsable ? &entry.line : nullptr;
  entry.lineTried = true;
  if (entry.text.isEmpty() || NeedsGeneralDrawing(entry.text)) return nullptr;
  // Laid out as Qt lays out a single line it draws in a rectangle: in the painter's direction, unaligned (the
  // caller places it), on a line wide enough never to wrap.
  QTextLayout layout(entry.text, c.deviceFont);
  layout.setCacheEnabled(true);
  QTextOption option = layout.textOption();
  option.setTextDirection(direction);
  option.setAlignment(Qt::AlignLeft);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(0x01000000);
  line.setPosition(QPointF(0, 0));
  const bool oneLine = !layout.createLine().isValid();
  layout.endLayout();
  if (!oneLine) return nullptr;
  entry.line.width = line.naturalTextWidth();
  entry.line.height = line.ascent() + line.descent();
  entry.line.advance = line.horizontalAdvance();
  entry.line.runs = layout.glyphRuns();
  static std::atomic<std::uint64_t> layouts{0};
  entry.line.id = ++layouts;
  entry.lineUsable = true;
  return &entry.line;
}
