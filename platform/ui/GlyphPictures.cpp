#include "platform/ui/GlyphPictures.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include <QColorSpace>
#include <QGlyphRun>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QTransform>

#include "platform/ui/FontCache.h"
#include "platform/ui/TextPictures.h"

namespace {

// Glyphs of this many pixels or more are filled as outlines together, not blended one by one from Qt's glyph
// cache: their pixels are not each glyph's own.
constexpr qreal kLargestBlendedGlyph = 64;
// A glyph's reach is kept as one 64-bit mask a row.
constexpr int kWidestReach = 64;
// Pixels a glyph's picture is drawn beyond its reach, to see a glyph that leaves it.
constexpr int kPictureMargin = 6;
// Glyphs (at a fraction, in a format) and fonts a thread keeps before it lets all of them go.
constexpr size_t kMostGlyphs = 8192;
constexpr size_t kMostFonts = 64;
// The backgrounds and inks a glyph's coverage is read on: every pixel it reaches changes on one of them.
constexpr QRgb kCoverageInks[2][2] = {{0xFFFFFFFFu, 0xFF000000u}, {0xFF000000u, 0xFFFFFFFFu}};

struct GlyphKey {
  int font = 0;
  quint32 glyph = 0;
  int phaseX = 0, phaseY = 0;
  int format = 0, hints = 0;
  bool operator==(const GlyphKey&) const = default;
};

struct GlyphKeyHash {
  size_t operator()(const GlyphKey& k) const noexcept {
    std::uint64_t h = static_cast<std::uint64_t>(k.font) * 0x9E3779B97F4A7C15ull;
    h ^= (static_cast<std::uint64_t>(k.glyph) << 20) ^ (static_cast<std::uint64_t>(k.phaseX) << 7) ^
         static_cast<std::uint64_t>(k.phaseY) * 131u ^ static_cast<std::uint64_t>(k.format) * 7919u ^
         static_cast<std::uint64_t>(k.hints) * 104729u;
    return std::hash<std::uint64_t>()(h);
  }
};

struct Pixel {
  int dx, dy;  // from the glyph's whole-pixel place
  QRgb value;
};

// What one glyph leaves in one ink on one background.
struct Inked {
  QRgb ink, background;
  std::vector<Pixel> pixels;
};

struct Glyph {
  bool usable = false;
  QRect reach;                     // where its coverage may lie, from its whole-pixel place
  QRect covered;                   // the box of the pixels its coverage does reach (empty for a blank glyph)
  std::vector<std::uint64_t> rows;  // those pixels, a mask a row of the box, bit 0 its left column
  std::vector<Inked> inked;
};

struct GlyphStore {
  std::vector<QRawFont> fonts;
  std::unordered_map<GlyphKey, Glyph, GlyphKeyHash> glyphs;
  long long lines = 0;
};

GlyphStore& ThreadGlyphs() {
  thread_local GlyphStore store;
  return store;
}

int FontIndex(GlyphStore& store, const QRawFont& font) {
  for (size_t i = 0; i < store.fonts.size(); ++i)
    if (store.fonts[i] == font) return static_cast<int>(i);
  store.fonts.push_back(font);
  return static_cast<int>(store.fonts.size() - 1);
}

// The box a glyph's pictures are drawn in: its reach with room around it.
QRect PictureBox(const QRect& reach) {
  return reach.adjusted(-kPictureMargin, -kPictureMargin, kPictureMargin, kPictureMargin);
}

// The glyph drawn alone by Qt at the fraction of a pixel, on the background in the ink, into a picture of the box
// (from the glyph's whole-pixel place).
QImage DrawAlone(const QRawFont& font, quint32 glyph, const QPointF& fraction, const QRect& box,
                 QImage::Format format, QPainter::RenderHints hints, const QPen& pen, QRgb background) {
  QImage picture(box.size(), format);
  picture.fill(background);
  QPainter p(&picture);
  p.setRenderHints(QPainter::RenderHints(~0), false);
  p.setRenderHints(hints, true);
  p.setPen(pen);
  QGlyphRun run;
  run.setRawFont(font);
  run.setGlyphIndexes({glyph});
  run.setPositions({QPointF(0, 0)});
  p.drawGlyphRun(QPointF(fraction.x() - box.left(), fraction.y() - box.top()), run);
  p.end();
  return picture;
}

// A new glyph: where its coverage lies, read by drawing it on two backgrounds. Unusable when that leaves its reach
// or its reach is too wide for the masks.
Glyph Measure(const QRawFont& font, quint32 glyph, const QPointF& fraction, QImage::Format format,
              QPainter::RenderHints hints) {
  Glyph made;
  made.reach = font.boundingRect(glyph).translated(fraction).toAlignedRect().adjusted(-kGlyphReach, -kGlyphReach,
                                                                                      kGlyphReach, kGlyphReach);
  if (made.reach.isEmpty() || made.reach.width() > kWidestReach) return made;
  const QRect box = PictureBox(made.reach);
  std::vector<std::vector<bool>> reached(static_cast<size_t>(box.height()),
                                         std::vector<bool>(static_cast<size_t>(box.width()), false));
  for (const auto& [ink, background] : kCoverageInks) {
    const QImage picture = DrawAlone(font, glyph, fraction, box, format, hints, QPen(QColor::fromRgb(ink)), background);
    for (int y = 0; y < box.height(); ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
      for (int x = 0; x < box.width(); ++x)
        if (row[x] != background) reached[static_cast<size_t>(y)][static_cast<size_t>(x)] = true;
    }
  }
  for (int y = 0; y < box.height(); ++y)
    for (int x = 0; x < box.width(); ++x)
      if (reached[static_cast<size_t>(y)][static_cast<size_t>(x)]) made.covered |= QRect(box.left() + x, box.top() + y, 1, 1);
  if (!made.covered.isEmpty() && !made.reach.contains(made.covered)) return made;
  made.rows.assign(static_cast<size_t>(made.covered.height()), 0);
  for (int y = made.covered.top(); y <= made.covered.bottom(); ++y)
    for (int x = made.covered.left(); x <= made.covered.right(); ++x)
      if (reached[static_cast<size_t>(y - box.top())][static_cast<size_t>(x - box.left())])
        made.rows[static_cast<size_t>(y - made.covered.top())] |= std::uint64_t{1} << (x - made.covered.left());
  made.usable = true;
  return made;
}

// What the glyph leaves in the ink on the background: the pixels its coverage changes. Drawn with the same room
// around it as where it was measured, so that Qt blends it whole there as it does in a text well inside a picture.
const Inked& InkedOn(Glyph& glyph, const QRawFont& font, quint32 index, const QPointF& fraction,
                     QImage::Format format, QPainter::RenderHints hints, const QPen& pen, QRgb background) {
  const QRgb ink = pen.color().rgba();
  for (const Inked& known : glyph.inked)
    if (known.ink == ink && known.background == background) return known;
  Inked made{ink, background, {}};
  if (!glyph.covered.isEmpty()) {
    const QRect box = PictureBox(glyph.reach);
    const QImage picture = DrawAlone(font, index, fraction, box, format, hints, pen, background);
    for (int y = glyph.covered.top(); y <= glyph.covered.bottom(); ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y - box.top())) - box.left();
      for (int x = glyph.covered.left(); x <= glyph.covered.right(); ++x)
        if (row[x] != background) made.pixels.push_back({x, y, row[x]});
    }
  }
  glyph.inked.push_back(std::move(made));
  return glyph.inked.back();
}

// Whether two placed glyphs reach a pixel in common.
bool Touch(const Glyph& a, const QPoint& atA, const Glyph& b, const QPoint& atB) {
  const QRect boxA = a.covered.translated(atA), boxB = b.covered.translated(atB);
  const QRect common = boxA & boxB;
  if (common.isEmpty()) return false;
  for (int y = common.top(); y <= common.bottom(); ++y) {
    const std::uint64_t rowA = a.rows[static_cast<size_t>(y - boxA.top())] >> (common.left() - boxA.left());
    const std::uint64_t rowB = b.rows[static_cast<size_t>(y - boxB.top())] >> (common.left() - boxB.left());
    if ((rowA & rowB) != 0) return true;
  }
  return false;
}

struct Placed {
  Glyph* glyph;
  int font;
  quint32 index;
  QPointF fraction;
  QPoint whole;
};

// The line's glyphs at origin (the painter's coordinates) shifted by the device's whole-pixel shift, each with its
// measured coverage, and the box of all their coverage; false when a glyph is unusable or not at a whole number of
// phase steps.
bool PlaceGlyphs(GlyphStore& store, const CachedLine& line, const QPointF& origin, const QPointF& shift,
                 QImage::Format format, QPainter::RenderHints hints, std::vector<Placed>& placed, QRect& covered) {
  if (store.glyphs.size() >= kMostGlyphs || store.fonts.size() >= kMostFonts) {
    store.glyphs.clear();
    store.fonts.clear();
  }
  placed.clear();
  covered = QRect();
  for (const QGlyphRun& run : line.runs) {
    const QRawFont font = run.rawFont();
    if (!font.isValid() || font.pixelSize() >= kLargestBlendedGlyph) return false;
    const int fontIndex = FontIndex(store, font);
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    if (glyphs.size() != positions.size()) return false;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
      // As Qt maps a glyph's position: the run's origin plus its position, then the device's shift.
      const QPointF logical = origin + positions[i];
      const QPointF at(logical.x() + shift.x(), logical.y() + shift.y());
      double wholeX = 0, wholeY = 0;
      const int phaseX = PictureTextPhase(at.x(), wholeX), phaseY = PictureTextPhase(at.y(), wholeY);
      if (phaseX < 0 || phaseY < 0) return false;
      const QPointF fraction(phaseX / kPhaseSteps, phaseY / kPhaseSteps);
      const GlyphKey key{fontIndex, glyphs[i], phaseX, phaseY, static_cast<int>(format), static_cast<int>(hints)};
      auto found = store.glyphs.find(key);
      if (found == store.glyphs.end())
        found = store.glyphs.emplace(key, Measure(font, glyphs[i], fraction, format, hints)).first;
      if (!found->second.usable) return false;
      const QPoint whole(static_cast<int>(wholeX), static_cast<int>(wholeY));
      placed.push_back({&found->second, fontIndex, glyphs[i], fraction, whole});
      covered |= found->second.covered.translated(whole);
    }
  }
  return true;
}

}  // namespace

bool TryDrawGlyphPictures(QPainter* painter, const CachedLine& line, const QPointF& origin, const QRect* clipArea) {
  if (!TextPicturesEnabled() || painter == nullptr) return false;
  QPaintDevice* device = painter->device();
  if (device == nullptr || device->devType() != QInternal::Image) return false;
  auto* image = static_cast<QImage*>(device);
  if ((image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied) ||
      image->devicePixelRatio() != 1.0 || image->colorSpace().isValid())
    return false;
  if (painter->compositionMode() != QPainter::CompositionMode_SourceOver || painter->opacity() != 1.0 ||
      painter->hasClipping())
    return false;
  const QPen& pen = painter->pen();
  if (pen.style() != Qt::SolidLine || pen.brush().style() != Qt::SolidPattern) return false;
  // Qt places cached glyphs at their positions mapped to the device: only a whole-pixel shift keeps each glyph's
  // fraction of a pixel, and so its picture.
  const QTransform& transform = painter->deviceTransform();
  if (transform.type() > QTransform::TxTranslate || transform != painter->combinedTransform() ||
      transform.dx() != std::floor(transform.dx()) || transform.dy() != std::floor(transform.dy()))
    return false;
  const QImage::Format format = image->format();
  const QPainter::RenderHints hints = painter->renderHints();

  GlyphStore& store = ThreadGlyphs();
  thread_local std::vector<Placed> placed;
  QRect covered;
  if (!PlaceGlyphs(store, line, origin, QPointF(transform.dx(), transform.dy()), format, hints, placed, covered))
    return false;
  // Every pixel a glyph reaches lies inside the picture and the cut, so that neither takes anything away.
  if (placed.empty()) return false;
  if (!image->rect().contains(covered)) return false;
  if (clipArea != nullptr) {
    const QRect cut = clipArea->translated(static_cast<int>(transform.dx()), static_cast<int>(transform.dy()));
    if (!cut.contains(covered)) return false;
  }
  for (size_t a = 0; a < placed.size(); ++a)
    for (size_t b = a + 1; b < placed.size(); ++b)
      if (Touch(*placed[a].glyph, placed[a].whole, *placed[b].glyph, placed[b].whole)) return false;
  // Only the background under what the glyphs reach decides what they leave there.
  QRgb background = 0;
  if (!covered.isEmpty() && !PlainIn(*image, covered, background)) return false;
  // Every glyph's picture first (making one draws with a painter of its own), then the pixels.
  std::vector<const Inked*> inked;
  inked.reserve(placed.size());
  for (const Placed& g : placed)
    inked.push_back(&InkedOn(*g.glyph, store.fonts[static_cast<size_t>(g.font)], g.index, g.fraction, format, hints,
                             pen, background));
  // The painter draws straight into the picture's memory; the glyphs' pixels go there too, without a copy.
  auto* bits = const_cast<uchar*>(image->constBits());
  const qsizetype stride = image->bytesPerLine();
  for (size_t i = 0; i < placed.size(); ++i)
    for (const Pixel& px : inked[i]->pixels) {
      auto* row = reinterpret_cast<QRgb*>(bits + (placed[i].whole.y() + px.dy) * stride);
      row[placed[i].whole.x() + px.dx] = px.value;
    }
  ++store.lines;
  return true;
}

bool GlyphLineCoverage(const CachedLine& line, const QPointF& fraction, QImage::Format format,
                       QPainter::RenderHints hints, QRect& covered) {
  thread_local std::vector<Placed> placed;
  return PlaceGlyphs(ThreadGlyphs(), line, fraction, QPointF(0, 0), format, hints, placed, covered);
}

long long GlyphPictureLineCount() { return ThreadGlyphs().lines; }
