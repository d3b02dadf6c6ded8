#pragma once
// What drawing text in one font keeps from call to call (platform/ui only): the Qt font made from the description,
// its metrics and, per text, the converted string, the measured extents and the shaped line. A quote table paints
// the same few thousand texts every second; without this each cell rebuilt its font and shaped its text up to six
// times.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QList>
#include <QSize>
#include <QString>

class CFont;
class QPainter;
struct LOGFONT;

// Text to what was worked out for it, bounded: when the newer half reaches its limit it becomes the older half and
// the previous older half is dropped; a text found in the older half moves back to the newer one. Texts a window
// keeps painting stay, texts that stopped appearing fall out, and the map never holds more than twice its limit.
template <class Value>
class TextMap {
 public:
  explicit TextMap(size_t limit) : m_limit(limit) {}

  Value* Find(const std::string& text) {
    auto hit = m_new.find(text);
    if (hit != m_new.end()) return &hit->second;
    auto old = m_old.find(text);
    if (old == m_old.end()) return nullptr;
    auto node = m_old.extract(old);
    Rotate();
    return &m_new.insert(std::move(node)).position->second;
  }
  // A new entry for a text that Find did not return.
  Value& Add(const std::string& text) {
    Rotate();
    return m_new.try_emplace(text).first->second;
  }
  void Clear() {
    m_new.clear();
    m_old.clear();
  }
  template <class F>
  void ForEach(F&& f) {
    for (auto& e : m_new) f(e.second);
    for (auto& e : m_old) f(e.second);
  }

 private:
  void Rotate() {
    if (m_new.size() < m_limit) return;
    m_old = std::move(m_new);
    m_new.clear();
  }

  size_t m_limit;
  std::unordered_map<std::string, Value> m_new;
  std::unordered_map<std::string, Value> m_old;
};

// A text laid out on one line in the font a painter draws with, kept as its positioned glyphs so it can be drawn
// again anywhere without shaping. The figures are the ones Qt's own rectangle drawing places the line by.
struct CachedLine {
  QList<QGlyphRun> runs;  // one per font the text needs (a fallback font draws what the first one lacks)
  qreal width = 0;        // natural width: the bounds of the drawn text
  qreal height = 0;       // ascent plus descent
  qreal advance = 0;      // horizontal advance: where right alignment puts the line
  std::uint64_t id = 0;   // never the same for two layouts in a run (0: not laid out), so a kept picture of
                          // the line cannot be taken for another text's that came to stand at the same place
  mutable int drawings = 0;  // how often it was drawn: a text drawn once (a figure that changes) keeps no picture
};

struct TextEntry {
  QString text;
  bool rightToLeft = false;     // its first strong character runs right to left
  bool lengthVariants = false;  // holds U+009C, which separates variants of the text in Qt
  bool ampersand = false;       // a mnemonic marker when mnemonics are shown
  int extent = -1;          // whole-pixel advance (GetTextExtent)
  bool lineTried = false;   // whether the text was laid out for the cached line
  bool lineUsable = false;  // false: the text needs Qt's general text drawing
  CachedLine line;
  // DT_CALCRECT sizes by Qt flags; a text is measured with one or two sets of flags.
  struct Box {
    int flags = -1;
    QSize size;
  };
  Box boxes[2];
  int nextBox = 0;
};

// The texts a font keeps per base before the older half goes.
constexpr size_t kFontTextLimit = 8192;

// What a font gives over one base font (FontCache keeps one per base it was used with).
struct FontContext {
  QFont base;
  int baseDpi = 0;
  QFont font;
  std::optional<QFontMetrics> metrics;
  int height = 0;
  int deviceDpi = 0;  // 0: no device font yet
  QFont deviceFont;
  Qt::LayoutDirection direction = Qt::LayoutDirectionAuto;  // the painter's, which the lines were laid out in
  TextMap<TextEntry> texts{kFontTextLimit};
  unsigned long long used = 0;  // when it was last made current (0: never)
};

class FontCache {
 public:
  std::mutex mutex;

  // Makes the Qt font current for the description drawn over a base font (the painter's, or the application's
  // when the DC has no painter yet); baseDpi tells painters on devices of different resolution apart. What was
  // worked out is kept per base, for the last few bases: a window that measures on a DC without a surface and
  // then paints on its picture uses two, and switching between them keeps both.
  void Use(const CFont* description, const QFont& base, int baseDpi);
  const QFont& Font() const { return m_cur->font; }
  const QFontMetrics& Metrics() const { return *m_cur->metrics; }
  int Height() const { return m_cur->height; }

  TextEntry& Text(const std::string& text);
  int Extent(TextEntry& entry);
  // Whether the text's whole-pixel extent is wider than the width (then it needs an ellipsis to fit).
  bool WiderThan(TextEntry& entry, int width);
  // The size DT_CALCRECT reports for a text that does not wrap, by its Qt flags.
  QSize Box(int flags, TextEntry& entry);
  // The text's line in the font the painter draws with, in the painter's layout direction, or null when the text
  // needs Qt's general text drawing (several lines, tabs, mnemonics).
  const CachedLine* Line(QPainter* painter, int deviceDpi, Qt::LayoutDirection direction, TextEntry& entry);

 private:
  static bool SameBase(const FontContext& c, const QFont& base, int baseDpi);

  static constexpr int kContextCount = 3;
  FontContext m_contexts[kContextCount];
  FontContext* m_cur = &m_contexts[0];
  unsigned long long m_clock = 0;
};

// The cache of a created font, or the one shared by DCs that draw with no font selected.
FontCache& FontCacheOf(const CFont* font);
// The Qt font for a description over a base font (the base as it is when the description is not created). The
// height keeps its Windows meaning: negative the character height in pixels, positive the cell height, 0 the
// base's size; a point size (tenths, from CreatePointFont) wins over it.
QFont ToQFont(const CFont* font, const QFont& base);
QFont ToQFont(const LOGFONT& lf, int pointSize10, const QFont& base);
