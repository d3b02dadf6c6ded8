#pragma once
// A created font with its measured widths, shared by reference: the font manager's cache holds one count, every
// window that draws with it another, so the cache frees only fonts nobody uses.

#include <map>
#include <memory>
#include <string>

#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "platform/ui/Size.h"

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

  // The extent of a single-line text drawn in this font on the DC; the DC's own font is put back afterwards.
  // Without a DC, or before the font exists, the size is empty.
  CSize CalcTextSize(CDC* dc, const std::string& text) {
    if (dc == nullptr || !m_font.IsCreated() || text.empty()) return CSize(0, 0);
    CFont* old = dc->SelectObject(&m_font);
    const CSize size = dc->GetTextExtent(text);
    dc->SelectObject(old);
    return size;
  }
  // The same measurement remembered per text: painting code measures the same fixed texts ("0", "00:00") many
  // times per frame, and a font's extents never change once it is made.
  CSize CalcTextSizeCached(CDC* dc, const std::string& text) {
    if (dc == nullptr || !m_font.IsCreated() || text.empty()) return CSize(0, 0);
    auto it = m_sizeCache.find(text);
    if (it != m_sizeCache.end()) return it->second;
    const CSize size = CalcTextSize(dc, text);
    if (m_sizeCache.size() >= kMaxCachedSizes) m_sizeCache.clear();  // callers passing ever-new texts stay bounded
    m_sizeCache.emplace(text, size);
    return size;
  }

 private:
  static constexpr size_t kMaxCachedSizes = 1024;
  CFont m_font;
  int m_height = 0;
  int m_digitWidth = 0;
  int m_englishWidth = 0;
  int m_chineseWidth = 0;
  std::string m_key;
  std::map<std::string, CSize> m_sizeCache;
};

using CFontRef = std::shared_ptr<CFontRefObject>;
