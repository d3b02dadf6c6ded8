/*
 * Stores font descriptions and answers questions about faces and the screen; no QFont is built
 * from a description here. CreateFont and CreatePointFont go through CreateFontIndirect, which
 * keeps the values and attaches the drawing cache that copies then share. The free functions that
 * ask Qt for fonts or the screen first check for a GUI application and fall back to fixed or empty
 * answers without one.
 */
#include "platform/ui/Font.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

#include "platform/ui/FontCache.h"

BOOL CFont::CreateFontIndirect(const LOGFONT* lf) {
  if (!lf) return FALSE;
  m_lf = *lf;
  m_pointSize10 = 0;
  m_created = true;
  // A new cache, not a cleared one: copies of the previous font may still share the old cache,
  // whose contents fit their description.
  m_cache = std::make_shared<FontCache>();
  return TRUE;
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, const std::string& face) {
  LOGFONT lf;
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfEscapement = escapement;
  lf.lfOrientation = orientation;
  lf.lfWeight = weight;
  lf.lfItalic = italic;
  lf.lfUnderline = underline;
  lf.lfStrikeOut = strikeOut;
  lf.lfCharSet = charSet;
  lf.lfOutPrecision = outPrecision;
  lf.lfClipPrecision = clipPrecision;
  lf.lfQuality = quality;
  lf.lfPitchAndFamily = pitchAndFamily;
  lf.lfFaceName = face;
  return CreateFontIndirect(&lf);
}

BOOL CFont::CreatePointFont(int pointSize10, const std::string& face) {
  if (pointSize10 <= 0) return FALSE;
  LOGFONT lf;
  lf.lfFaceName = face;
  CreateFontIndirect(&lf);
  // Must follow CreateFontIndirect, which zeroes it. lfHeight stays 0, so the size rests on this
  // value alone: 90 gives 9 points.
  m_pointSize10 = pointSize10;
  return TRUE;
}

BOOL CFont::DeleteObject() {
  if (!m_created) return FALSE;
  m_lf = LOGFONT{};
  m_pointSize10 = 0;
  m_created = false;
  // Gives up only this object's share; copies keep the cache alive.
  m_cache.reset();
  return TRUE;
}

int CFont::GetLogFont(LOGFONT* lf) const {
  if (!m_created || !lf) return 0;
  *lf = m_lf;
  return static_cast<int>(sizeof(LOGFONT));
}

bool IsVerticalFace(const LOGFONT& lf) {
  return !lf.lfFaceName.empty() && lf.lfFaceName.front() == kVerticalFacePrefix;
}

std::string GlyphFaceName(const std::string& face) {
  return !face.empty() && face.front() == kVerticalFacePrefix ? face.substr(1) : face;
}

// Both ends of a range count. U+3042 lies in 0x2E80 to 0xA4CF and is upright; half-width U+FF71
// falls between 0xFF60 and 0xFFE0 and is not.
bool IsUprightInVerticalText(char32_t cp) {
  struct Range {
    char32_t first;
    char32_t last;
  };
  // Hangul jamo; CJK radicals to Yi (punctuation, kana, bopomofo, ideographs); hangul syllables; compatibility
  // ideographs; vertical and compatibility forms; full-width forms and signs; the supplementary ideographs.
  static constexpr Range kUpright[] = {{0x1100, 0x11FF}, {0x2E80, 0xA4CF}, {0xAC00, 0xD7AF}, {0xF900, 0xFAFF},
                                       {0xFE10, 0xFE1F}, {0xFE30, 0xFE4F}, {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6},
                                       {0x20000, 0x3FFFD}};
  for (const Range& range : kUpright)
    if (cp >= range.first && cp <= range.last) return true;
  return false;
}

std::vector<std::string> GetScalableFontFamilies() {
  std::vector<std::string> families;
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return families;
  for (const QString& family : QFontDatabase::families())
    if (QFontDatabase::isScalable(family)) families.push_back(family.toStdString());
  return families;
}

LOGFONT GetSystemIconTitleFont() {
  constexpr int kFallbackHeight = 12;
  constexpr double kPointsPerInch = 72.0;
  LOGFONT lf;
  lf.lfHeight = -kFallbackHeight;
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return lf;
  const QFont font = QGuiApplication::font();
  lf.lfFaceName = font.family().toStdString();
  // Qt reports a pixel size of -1 for a font set in points, so it is converted: 9 points at 96 per
  // inch give 12.5 after the added half, cut to 12.
  const int pixels = font.pixelSize() > 0
                         ? font.pixelSize()
                         : static_cast<int>(font.pointSizeF() * GetScreenLogPixelsY() / kPointsPerInch + 0.5);
  // Without a usable size the 12-pixel fallback height stays.
  if (pixels > 0) lf.lfHeight = -pixels;
  lf.lfWeight = font.bold() ? FW_BOLD : FW_NORMAL;
  return lf;
}

int GetScreenLogPixelsY() {
  constexpr int kDefaultLogPixels = 96;
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return kDefaultLogPixels;
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? static_cast<int>(screen->logicalDotsPerInchY() + 0.5) : kDefaultLogPixels;
}
