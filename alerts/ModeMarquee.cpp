/*
 * Answers the marquee's requests for fonts, cursors and background, looking the pane's mode
 * settings and colour set up anew on each call. The pointer form of a font goes through the
 * reference form, so both name the same face.
 */
#include "alerts/ModeMarquee.h"

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "pages/model/ModeData.h"
#include "platform/ui/DC.h"

CFontRef CModeMarquee::GetItemFontRef(int kind) {
  CModeData* settings = GetFontSettings();
  // Any kind other than 0 gets the digit face.
  return settings != nullptr ? settings->GetFontRef(kind == 0 ? kFontKindText : kFontKindDigit) : CFontRef();
}

CFont* CModeMarquee::GetItemFont(int kind) {
  CFontRef font = GetItemFontRef(kind);
  // The settings hold the font for as long as the pane lives.
  return font ? &font->GetFont() : nullptr;
}

HCURSOR CModeMarquee::LoadGroupCursor(int id) { return LoadCursorResource(id); }

void CModeMarquee::DrawBackground(CDC* dc) {
  CRect client;
  GetClientRect(&client);
  CColorSet* colors = GetColors();
  dc->FillSolidRect(client, colors != nullptr ? colors->GetColor(CLR_BACKGROUND) : RGB(0, 0, 0));
}
