#pragma once
// A created font with its measured widths, shared by reference: the font manager's cache holds one count, every
// window that draws with it another, so the cache frees only fonts nobody uses.

#include <memory>
#include <string>

#include "platform/ui/Font.h"

class CFontRefObject {
 public:
  CFont& GetFont() { return m_font; }
  int GetHeight() const { return m_height; }
  // Widths per character (digits, Latin) and per byte of a double-byte character, rounded up.
  int GetDigitWidth() const { return m_digitWidth; }
  int GetEnglishWidth() const { return m_englishWidth; }
  int GetChineseWidth() const { return m_chineseWidth; }
  const std::string& GetKey() const { return m_key; }
  // Filled by the font manager when it creates the font.
  void SetMetrics(int height, int digitWidth, int englishWidth, int chineseWidth) {
    m_height = height;
    m_digitWidth = digitWidth;
    m_englishWidth = englishWidth;
    m_chineseWidth = chineseWidth;
  }
  void SetKey(const std::string& key) { m_key = key; }

 private:
  CFont m_font;
  int m_height = 0;
  int m_digitWidth = 0;
  int m_englishWidth = 0;
  int m_chineseWidth = 0;
  std::string m_key;
};

using CFontRef = std::shared_ptr<CFontRefObject>;
