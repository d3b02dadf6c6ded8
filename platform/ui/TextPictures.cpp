#include "platform/ui/TextPictures.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <vector>

#include <QGlyphRun>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QTransform>

#include "platform/ui/FontCache.h"
#include "platform/ui/GlyphPictures.h"

namespace {

// Pictures a thread keeps before it lets all of them go, and the pixels they may hold together (about 16 MB). A
// picture holds only what its glyphs reach (a figure of a 12-pixel font, about 300 pixels): a quote table of
// 2,000 rows keeps one for each of its 6,000 or so symbols and figures within both bounds.
constexpr size_t kMaxPictures = 16384;
constexpr long long kMaxPixels = 4'000'000;

std::atomic<bool> g_enabled{true};

// A line at a fraction of a pixel on a kind of surface (its format and the painter's hints decide which pixels the
// glyphs reach).
struct Place {
  std::uint64_t line = 0;
  int phaseX = 0, phaseY = 0;
  int format = 0, hints = 0;
  bool operator==(const Place&) const = default;
};

struct PlaceHash {
  size_t operator()(const Place& p) const noexcept {
    return std::hash<std::uint64_t>()(p.line * 1000003u + static_cast<std::uint64_t>(p.phaseX) * 4099u +
                                      static_cast<std::uint64_t>(p.phaseY) +
                                      (static_cast<std::uint64_t>(p.format) << 48) +
                                      (static_cast<std::uint64_t>(p.hints) << 56));
  }
};

struct Picture {
  TextPictureAttempt::Key key;
  QImage image;  // opaque, of the place's box
};

// What one line drawn at one fraction of a pixel reaches (relative to the whole-pixel origin) and the pictures
// it left on the backgrounds it was drawn on.
struct Placed {
  QRect box;
  std::vector<Picture> pictures;
};

struct Store {
  std::unordered_map<Place, Placed, PlaceHash> places;
  size_t pictures = 0;
  long long pixels = 0;
};

Store& ThreadStore() {
  thread_local Store store;
  return store;
}


// Where the line's glyphs can reach from a whole-pixel origin at that fraction: the pixels their measured coverage
// reaches, or, where that cannot be told, their outlines' bounds with the room antialiasing may take. The tighter
// the box, the fewer pixels a picture holds and must find plain: a text right against the surface's edge or a
// mark drawn beside it keeps its picture.
QRect Reach(const CachedLine& line, const QPointF& fraction, QImage::Format format, QPainter::RenderHints hints) {
  QRect covered;
  if (GlyphLineCoverage(line, fraction, format, hints, covered)) return covered;
  QRectF reach;
  for (const QGlyphRun& run : line.runs) {
    const QRawFont font = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
      reach |= font.boundingRect(glyphs[i]).translated(fraction + positions[i]);
  }
  if (reach.isEmpty()) return QRect();
  return reach.toAlignedRect().adjusted(-kGlyphReach, -kGlyphReach, kGlyphReach, kGlyphReach);
}

}  // namespace

int PictureTextPhase(double value, double& whole) {
  whole = std::floor(value);
  const double steps = (value - whole) * kPhaseSteps;
  return steps == std::floor(steps) ? static_cast<int>(steps) : -1;
}

bool PlainIn(const QImage& image, const QRect& box, std::uint32_t& colour) {
  const auto* first = reinterpret_cast<const QRgb*>(image.constScanLine(box.top())) + box.left();
  if (qAlpha(*first) != 255) return false;
  const QRgb plain = *first;
  // Each row compared whole with a row of the colour: the library's comparison reads many pixels at a time.
  thread_local std::vector<QRgb> plainRow;
  if (plainRow.size() < static_cast<size_t>(box.width())) plainRow.resize(static_cast<size_t>(box.width()));
  std::fill(plainRow.begin(), plainRow.begin() + box.width(), plain);
  const uchar* bits = image.constBits();
  const qsizetype stride = image.bytesPerLine();
  const size_t rowBytes = static_cast<size_t>(box.width()) * sizeof(QRgb);
  for (int y = box.top(); y <= box.bottom(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(bits + y * stride) + box.left();
    if (std::memcmp(row, plainRow.data(), rowBytes) != 0) return false;
  }
  colour = plain;
  return true;
}

bool TextPicturesEnabled() { return g_enabled.load(std::memory_order_relaxed); }

bool SetTextPicturesEnabled(bool enabled) { return g_enabled.exchange(enabled); }

int TextPictureCount() { return static_cast<int>(ThreadStore().pictures); }

bool TryDrawTextPicture(QPainter* painter, const CachedLine& line, const QPointF& origin, const QRect* clipArea,
                        TextPictureAttempt& attempt) {
  attempt = TextPictureAttempt();
  // A text is worth a picture from its second drawing on: a figure that changes at every paint never repeats.
  if (line.drawings < 2) ++line.drawings;
  if (line.drawings < 2 || !g_enabled.load(std::memory_order_relaxed) || line.id == 0) return false;
  QPaintDevice* device = painter->device();
  if (device == nullptr || device->devType() != QInternal::Image) return false;
  auto* image = static_cast<QImage*>(device);
  if ((image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied) ||
      image->devicePixelRatio() != 1.0)
    return false;
  if (painter->compositionMode() != QPainter::CompositionMode_SourceOver || painter->opacity() != 1.0) return false;
  const QPen& pen = painter->pen();
  if (pen.style() != Qt::SolidLine || pen.brush().style() != Qt::SolidPattern) return false;
  const QTransform& transform = painter->deviceTransform();
  if (transform.type() > QTransform::TxTranslate || transform.dx() != std::floor(transform.dx()) ||
      transform.dy() != std::floor(transform.dy()))
    return false;
  const QPoint shift(static_cast<int>(transform.dx()), static_cast<int>(transform.dy()));
  double wholeX = 0, wholeY = 0;
  const Place place{line.id, PictureTextPhase(origin.x() + shift.x(), wholeX),
                    PictureTextPhase(origin.y() + shift.y(), wholeY), static_cast<int>(image->format()),
                    static_cast<int>(painter->renderHints())};
  if (place.phaseX < 0 || place.phaseY < 0) return false;
  const QPoint whole(static_cast<int>(wholeX), static_cast<int>(wholeY));

  Store& store = ThreadStore();
  auto found = store.places.find(place);
  if (found == store.places.end()) {
    if (store.places.size() >= 2 * kMaxPictures) {
      store.places.clear();
      store.pictures = 0;
      store.pixels = 0;
    }
    const QRect reach = Reach(line, QPointF(place.phaseX / kPhaseSteps, place.phaseY / kPhaseSteps),
                              image->format(), painter->renderHints());
    if (reach.isEmpty()) return false;
    found = store.places.emplace(place, Placed{reach, {}}).first;
  }
  const QRect deviceBox = found->second.box.translated(whole);
  // Only the pixels the glyphs may change must be of the background: those outside the picture or the cut stay.
  QRect target = deviceBox & image->rect();
  if (clipArea != nullptr) target &= clipArea->translated(shift);
  if (target.isEmpty()) return false;
  std::uint32_t background = 0;
  if (!PlainIn(*image, target, background)) return false;
  attempt.key = TextPictureAttempt::Key{place.line,
                                        place.phaseX,
                                        place.phaseY,
                                        static_cast<std::uint32_t>(pen.color().rgba()),
                                        background,
                                        static_cast<int>(image->format()),
                                        static_cast<int>(painter->renderHints())};
  for (const Picture& picture : found->second.pictures) {
    if (!(picture.key == attempt.key)) continue;
    // The picture is opaque and without alpha: drawn over, it replaces what was there, so without a clip its
    // rows are copied straight into the surface the painter draws into.
    const QRect from = target.translated(-deviceBox.topLeft());
    if (painter->hasClipping()) {
      painter->drawImage(QPointF(target.topLeft() - shift), picture.image, QRectF(from));
    } else {
      uchar* bits = const_cast<uchar*>(image->constBits());
      const qsizetype stride = image->bytesPerLine();
      const size_t rowBytes = static_cast<size_t>(target.width()) * sizeof(QRgb);
      for (int y = 0; y < target.height(); ++y)
        std::memcpy(bits + (target.top() + y) * stride + target.left() * sizeof(QRgb),
                    picture.image.constScanLine(from.top() + y) + from.left() * sizeof(QRgb), rowBytes);
    }
    return true;
  }
  // Kept only from a drawing that nothing cuts: the picture must hold everything the glyphs leave.
  attempt.keep = deviceBox == target && !painter->hasClipping();
  attempt.image = image;
  attempt.deviceBox = deviceBox;
  attempt.whole = whole;
  return false;
}

void KeepTextPicture(const TextPictureAttempt& attempt) {
  if (!attempt.keep || attempt.image == nullptr) return;
  Store& store = ThreadStore();
  const long long pixels = static_cast<long long>(attempt.deviceBox.width()) * attempt.deviceBox.height();
  if (store.pictures >= kMaxPictures || store.pixels + pixels > kMaxPixels) {
    store.places.clear();
    store.pictures = 0;
    store.pixels = 0;
  }
  const Place place{attempt.key.line, attempt.key.phaseX, attempt.key.phaseY, attempt.key.format,
                    attempt.key.hints};
  auto found = store.places.find(place);
  // The store may have been emptied just now: the place comes back with the box the attempt found.
  if (found == store.places.end())
    found = store.places.emplace(place, Placed{attempt.deviceBox.translated(-attempt.whole), {}}).first;
  QImage picture = attempt.image->copy(attempt.deviceBox).convertToFormat(QImage::Format_RGB32);
  found->second.pictures.push_back(Picture{attempt.key, std::move(picture)});
  ++store.pictures;
  store.pixels += pixels;
}
