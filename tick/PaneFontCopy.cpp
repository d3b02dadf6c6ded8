/*
 * Fills a window's own font settings from one of two sources and leaves its other settings alone.
 */
#include "tick/PaneFontCopy.h"

#include <string>

#include "config/SysParam.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

void CopyTickPaneFonts(const CTickPaneWnd* pane, CTickModeData& own) {
  // A pane without settings is treated like no pane, so the defaults below cover both cases.
  const CTickModeData* from = pane != nullptr ? pane->GetTickModeData() : nullptr;
  if (from != nullptr) {
    own.SetFontSize(from->GetFontSize());
    own.SetTextFontFace(from->GetTextFontFace());
    own.SetDigitFontFace(from->GetDigitFontFace());
    return;
  }
  std::string text;
  std::string digit;
  CSysParam::GetDefaultFontFaces(text, digit);
  own.SetFontSize(CSysParam::GetScreenDefaultFontSize());
  own.SetTextFontFace(text);
  own.SetDigitFontFace(digit);
}
