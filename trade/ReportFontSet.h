#pragma once
// CReportFontSet: the two font pairs (a text face and a digit face, each with its size) of panels that show a
// block of labels and values, and the line heights and character widths measured from them. The report painters
// and the strategy-tracking windows take their fonts from it.

#include <string>

#include "config/FontRef.h"

class CReportFontSet {
 public:
  // Both face pairs the system parameters' default faces, every size the user's default size.
  CReportFontSet();
  CReportFontSet(std::string firstText, std::string firstDigit, std::string secondText, std::string secondDigit,
                 int firstTextSize, int firstDigitSize, int secondTextSize, int secondDigitSize);
  CReportFontSet(const CReportFontSet& other) = default;
  CReportFontSet& operator=(const CReportFontSet& other);
  void Swap(CReportFontSet& other) noexcept;

  const std::string& GetFirstTextFace() const { return m_firstText; }
  const std::string& GetFirstDigitFace() const { return m_firstDigit; }
  const std::string& GetSecondTextFace() const { return m_secondText; }
  const std::string& GetSecondDigitFace() const { return m_secondDigit; }
  int GetFirstTextSize() const { return m_firstTextSize; }
  int GetFirstDigitSize() const { return m_firstDigitSize; }
  int GetSecondTextSize() const { return m_secondTextSize; }
  int GetSecondDigitSize() const { return m_secondDigitSize; }

  // The fonts of the shared font manager (an empty face takes the manager's face of the kind, a size of 0 or less
  // its default size); empty when the manager cannot make the font. The manager keeps them.
  CFontRef GetFirstTextFont() const;
  CFontRef GetFirstDigitFont() const;
  CFontRef GetSecondTextFont() const;
  CFontRef GetSecondDigitFont() const;

  // The taller of "國" in the pair's text font and "W" in its digit font.
  static int GetFirstLineHeight(const CReportFontSet& settings);
  static int GetSecondLineHeight(const CReportFontSet& settings);
  // The width of "8" in the first digit font, and of "國" in the first text font.
  static int GetDigitWidth(const CReportFontSet& settings);
  static int GetGlyphWidth(const CReportFontSet& settings);
  // The width of a text in a font; 0 for an empty text. Without a font, the measuring DC's own font measures.
  static int GetTextWidth(const std::string& text, const CFontRef& font);

 private:
  static int LineHeight(const CFontRef& text, const CFontRef& digit);

  std::string m_firstText;
  std::string m_firstDigit;
  std::string m_secondText;
  std::string m_secondDigit;
  int m_firstTextSize = 0;
  int m_firstDigitSize = 0;
  int m_secondTextSize = 0;
  int m_secondDigitSize = 0;
};
