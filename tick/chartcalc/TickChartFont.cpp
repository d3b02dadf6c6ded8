/*
 * Measures text in the chart font, through the caller's DC or a temporary screen one. MeasureText
 * clears size first, so a call that fails leaves it at zero.
 */
#include "tick/chartcalc/TickChartFont.h"

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "platform/ui/DC.h"
#include "tick/TickModeData.h"

CFontRef CTickChartFont::GetChartFont() const {
  if (m_settings == nullptr) return nullptr;
  constexpr int kDigitFace = 1;
  return m_settings->GetSmallerFontRef(kDigitFace);
}

bool CTickChartFont::MeasureText(CDC* dc, const std::string& text, CSize& size) const {
  size = CSize(0, 0);
  const CFontRef font = GetChartFont();
  if (font == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_DEBUG, "tick chart: no chart font to measure \"%s\"", text.c_str());
    return false;
  }
  if (dc != nullptr) {
    size = font->CalcTextSizeCached(dc, text);
    return true;
  }
  // A null source asks for a DC compatible with the screen, so text can be measured outside any
  // drawing.
  CDC screen;
  if (!screen.CreateCompatibleDC(nullptr)) {
    KVLogLine(KVLOG_MAIN, KVLOG_DEBUG, "tick chart: no screen DC to measure \"%s\"", text.c_str());
    return false;
  }
  size = font->CalcTextSizeCached(&screen, text);
  return true;
}
