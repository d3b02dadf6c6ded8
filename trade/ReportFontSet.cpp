/*
 * Holds two pairs of face names and sizes and turns them into fonts only when asked. Each font
 * getter goes to the font manager, and the static measures fetch the fonts from a given set and
 * measure sample characters in a temporary device context. Nothing measured is stored, so a result
 * follows the settings passed in, at the cost of a new measurement on each call.
 */
#include "trade/ReportFontSet.h"

#include <algorithm>
#include <utility>

#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "platform/ui/DC.h"

namespace {

// The samples the measures take: a wide character of the text faces, a tall letter and a digit of the digit faces.
constexpr const char* kWideSample = "國";
constexpr const char* kTallSample = "W";
constexpr const char* kDigitSample = "8";

// Gives an empty reference when the manager reports failure, which the measuring below accepts.
CFontRef FontOf(int kind, const std::string& face, int size) {
  CFontRef font;
  if (!CFontMgr2::GetFontRefByKind(kind, face, size, &font)) return CFontRef();
  return font;
}

// The extent of a text in a font, or in the measuring DC's own font without one.
CSize Extent(const std::string& text, const CFontRef& font) {
  // Empty text is answered before a device context is made.
  if (text.empty()) return CSize(0, 0);
  CDC dc;
  // A null argument makes a memory context compatible with the screen, so text can be measured
  // without a window.
  dc.CreateCompatibleDC(nullptr);
  if (font) return font->CalcTextSize(&dc, text);
  return dc.GetTextExtent(text);
}

}  // namespace

CReportFontSet::CReportFontSet() {
  // Fills the first pair; the second is then copied from it, so both start out alike.
  CSysParam::GetDefaultFontFaces(m_firstText, m_firstDigit);
  m_secondText = m_firstText;
  m_secondDigit = m_firstDigit;
  m_firstTextSize = m_firstDigitSize = m_secondTextSize = m_secondDigitSize = CFontMgr2::GetUserDefaultSize();
}

CReportFontSet::CReportFontSet(std::string firstText, std::string firstDigit, std::string secondText,
                               std::string secondDigit, int firstTextSize, int firstDigitSize, int secondTextSize,
                               int secondDigitSize)
    : m_firstText(std::move(firstText)),
      m_firstDigit(std::move(firstDigit)),
      m_secondText(std::move(secondText)),
      m_secondDigit(std::move(secondDigit)),
      m_firstTextSize(firstTextSize),
      m_firstDigitSize(firstDigitSize),
      m_secondTextSize(secondTextSize),
      m_secondDigitSize(secondDigitSize) {}

CReportFontSet& CReportFontSet::operator=(const CReportFontSet& other) {
  // The copy is made before anything changes, so a failed allocation leaves this object as it was,
  // and assigning an object to itself works.
  CReportFontSet copy(other);
  Swap(copy);
  return *this;
}

// Assignment relies on this exchange, so a new member must be added here too or assignment would
// leave it at its old value.
void CReportFontSet::Swap(CReportFontSet& other) noexcept {
  m_firstText.swap(other.m_firstText);
  m_firstDigit.swap(other.m_firstDigit);
  m_secondText.swap(other.m_secondText);
  m_secondDigit.swap(other.m_secondDigit);
  std::swap(m_firstTextSize, other.m_firstTextSize);
  std::swap(m_firstDigitSize, other.m_firstDigitSize);
  std::swap(m_secondTextSize, other.m_secondTextSize);
  std::swap(m_secondDigitSize, other.m_secondDigitSize);
}

CFontRef CReportFontSet::GetFirstTextFont() const { return FontOf(kFontKindText, m_firstText, m_firstTextSize); }
CFontRef CReportFontSet::GetFirstDigitFont() const { return FontOf(kFontKindDigit, m_firstDigit, m_firstDigitSize); }
CFontRef CReportFontSet::GetSecondTextFont() const { return FontOf(kFontKindText, m_secondText, m_secondTextSize); }
CFontRef CReportFontSet::GetSecondDigitFont() const {
  return FontOf(kFontKindDigit, m_secondDigit, m_secondDigitSize);
}

int CReportFontSet::LineHeight(const CFontRef& text, const CFontRef& digit) {
  // Labels and values share a line, so the taller sample decides: 18 for the text face and 15 for
  // the digit face give 18.
  return std::max(static_cast<int>(Extent(kWideSample, text).cy), static_cast<int>(Extent(kTallSample, digit).cy));
}

int CReportFontSet::GetFirstLineHeight(const CReportFontSet& settings) {
  return LineHeight(settings.GetFirstTextFont(), settings.GetFirstDigitFont());
}

int CReportFontSet::GetSecondLineHeight(const CReportFontSet& settings) {
  return LineHeight(settings.GetSecondTextFont(), settings.GetSecondDigitFont());
}

int CReportFontSet::GetDigitWidth(const CReportFontSet& settings) {
  // One digit stands for all of them, which fits faces whose digits are equally wide.
  return static_cast<int>(Extent(kDigitSample, settings.GetFirstDigitFont()).cx);
}

int CReportFontSet::GetGlyphWidth(const CReportFontSet& settings) {
  return static_cast<int>(Extent(kWideSample, settings.GetFirstTextFont()).cx);
}

int CReportFontSet::GetTextWidth(const std::string& text, const CFontRef& font) {
  return static_cast<int>(Extent(text, font).cx);
}
