#pragma once
// CFont: a font description (face, height, weight, italic, underline) that a CDC draws text with.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class FontCache;

constexpr LONG FW_NORMAL = 400;
constexpr LONG FW_BOLD = 700;
constexpr BYTE DEFAULT_CHARSET = 1;

struct LOGFONT {
  LONG lfHeight = 0;  // negative: character height in pixels; positive: cell height; 0: default size
  LONG lfWidth = 0;
  LONG lfEscapement = 0;
  LONG lfOrientation = 0;
  LONG lfWeight = FW_NORMAL;
  BYTE lfItalic = 0;
  BYTE lfUnderline = 0;
  BYTE lfStrikeOut = 0;
  BYTE lfCharSet = DEFAULT_CHARSET;
  BYTE lfOutPrecision = 0;
  BYTE lfClipPrecision = 0;
  BYTE lfQuality = 0;
  BYTE lfPitchAndFamily = 0;
  std::string lfFaceName;
};

class CFont {
 public:
  BOOL CreateFontIndirect(const LOGFONT* lf);
  BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                  BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                  BYTE pitchAndFamily, const std::string& face);
  // pointSize10 is tenths of a point, as Windows takes it.
  BOOL CreatePointFont(int pointSize10, const std::string& face);
  BOOL DeleteObject();
  int GetLogFont(LOGFONT* lf) const;
  bool IsCreated() const { return m_created; }
  // Tenths of a point when made by CreatePointFont, else 0.
  int PointSize10() const { return m_pointSize10; }
  // What drawing with this font keeps between calls (platform/ui's); copies of the font share it, a font made
  // anew gets its own.
  FontCache* Cache() const { return m_cache.get(); }

 private:
  LOGFONT m_lf;
  int m_pointSize10 = 0;
  bool m_created = false;
  std::shared_ptr<FontCache> m_cache;
};

// number * numerator / denominator with a 64-bit product, rounded half away from zero; -1 for a zero denominator.
constexpr int MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  const long long product = static_cast<long long>(number) * numerator;
  const long long half = (denominator < 0 ? -denominator : denominator) / 2;
  const bool negative = (product < 0) != (denominator < 0);
  const long long magnitude = (product < 0 ? -product : product) + half;
  const long long quotient = magnitude / (denominator < 0 ? -static_cast<long long>(denominator) : denominator);
  return static_cast<int>(negative ? -quotient : quotient);
}

// The screen's logical pixels per inch (vertical), as GetDeviceCaps(LOGPIXELSY) of a screen DC gives it; 96
// without a screen.
int GetScreenLogPixelsY();

// The font the system shows icon titles and small captions in (the desktop's general font): its face, its
// character height in pixels (negative) and weight. Without a GUI application, a 12-pixel font of no face.
LOGFONT GetSystemIconTitleFont();

// A face named with a leading "@" is the vertical form of the face after it: drawn with an escapement of 2700
// its ideographs stand upright one under the other (Chinese read top to bottom) while other characters lie
// along the line.
constexpr char kVerticalFacePrefix = '@';
bool IsVerticalFace(const LOGFONT& lf);
// The face a font's glyphs come from: the face without its vertical mark.
std::string GlyphFaceName(const std::string& face);
// The characters a vertical face sets upright: ideographs, kana, hangul and the full-width forms.
bool IsUprightInVerticalText(char32_t cp);

// The font families the screen offers for drawing at any size (Windows' TrueType families), in the font
// system's order; empty without a GUI application.
std::vector<std::string> GetScalableFontFamilies();
